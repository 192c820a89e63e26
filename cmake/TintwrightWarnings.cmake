# Strict warnings for our own targets, and no contraction of a*b+c into one fused step:
# every product and sum must round exactly as the color formulas say.
add_library(tintwright_build_flags INTERFACE)
add_library(tintwright::build_flags ALIAS tintwright_build_flags)
if(MSVC)
    target_compile_options(tintwright_build_flags INTERFACE /W4 /fp:precise)
else()
    target_compile_options(tintwright_build_flags INTERFACE -Wall -Wextra -Wpedantic -Wconversion
                           -Wshadow -ffp-contract=off)
endif()
