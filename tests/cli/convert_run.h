#pragma once
// tintwright-convert run in-process on given arguments and input, for the command line's tests.

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/convert.h"

namespace tintwright::cli {

struct Result {
    int status;
    std::string out;
    std::string err;
};

inline Result Convert(std::vector<std::string_view> args, const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunConvert(args, in, out, err);
    return {status, out.str(), err.str()};
}

inline std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

}  // namespace tintwright::cli
