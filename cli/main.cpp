// tintwright-convert: the main window's panel handlers without a window.

#include <unistd.h>

#include <iostream>
#include <string_view>
#include <vector>

#include "cli/convert.h"
#include "cli/descriptor_input.h"

int main(int argc, char** argv) {
    // The batch mode reads and writes large streams; C stdio is not used alongside.
    std::ios::sync_with_stdio(false);
    tintwright::cli::DescriptorInput standardInput(STDIN_FILENO);
    std::istream in(&standardInput);
    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    return tintwright::cli::RunConvert(args, in, std::cout, std::cerr);
}
