// tintwright-convert: the main window's panel handlers without a window.

#include <iostream>
#include <string_view>
#include <vector>

#include "cli/convert.h"

int main(int argc, char** argv) {
    // The batch mode reads and writes large streams; C stdio is not used alongside.
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    return tintwright::cli::RunConvert(args, std::cin, std::cout, std::cerr);
}
