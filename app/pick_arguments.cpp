/*
 * Gathers the pick's options as state, one Read for each argument the caller offers. Read answers
 * NotOurs to anything else, so that the caller can try its own options. Whether the options go
 * together is settled by Finish after the last Read, since --copy may stand before --pick.
 */
#include "app/pick_arguments.h"

namespace tintwright::app {
namespace {

constexpr std::string_view kFormatOption = "--format";

}  // namespace

PickArguments::Reading PickArguments::Read(std::span<const std::string_view> args, std::size_t& i) {
    const std::string_view arg = args[i];
    if (arg == "--pick") {
        pick = true;
        return Reading::Taken;
    }
    if (arg == "--copy") {
        copy = true;
        return Reading::Taken;
    }
    std::string_view name;
    if (arg == kFormatOption) {
        if (i + 1 == args.size()) {
            problem = "option --format needs a value (FORM: " + PickFormatNames() + ")";
            return Reading::Wrong;
        }
        // Leaves `i` on the value, so the caller's own step goes past it.
        name = args[++i];
    } else if (arg.starts_with(kFormatOption) && arg.size() > kFormatOption.size() &&
               arg[kFormatOption.size()] == '=') {
        name = arg.substr(kFormatOption.size() + 1);
    } else {
        return Reading::NotOurs;
    }
    const PickFormatEntry* entry = FindPickFormat(name);
    if (entry == nullptr) {
        problem = "unknown format \"" + std::string(name) + "\" (one of " + PickFormatNames() + ")";
        return Reading::Wrong;
    }
    format = entry->format;
    formatName = name;
    return Reading::Taken;
}

bool PickArguments::Finish() {
    // A stored name shows that --format was given, so even "--format html", the default, is
    // refused without --pick.
    if (!pick && (copy || !formatName.empty())) {
        problem = std::string(copy ? "--copy" : "--format") + " goes with --pick";
        return false;
    }
    return true;
}

}  // namespace tintwright::app
