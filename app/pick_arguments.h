#pragma once
// The options of the pick from the frozen desktop, read among the window program's others:
// --pick, --format FORM (or --format=FORM) and --copy. The last --format given counts; --format
// and --copy go with --pick only.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "app/pick_output.h"

namespace tintwright::app {

struct PickArguments {
    enum class Reading { Taken, Wrong, NotOurs };

    // Reads args[i], and its value after it; `i` is left on the last argument read.
    Reading Read(std::span<const std::string_view> args, std::size_t& i);
    // Once every argument is read: false, with `problem` set, for options that do not go together
    // or a form that cannot be written yet.
    bool Finish();

    bool pick = false;
    bool copy = false;
    PickFormat format = PickFormat::Html;
    std::string formatName;  // as given; empty for the default
    std::string problem;
};

}  // namespace tintwright::app
