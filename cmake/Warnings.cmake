# Flags shared by every target of the project.
#
# The arithmetic must be bit-exact: no -ffast-math or anything of its family,
# and no contraction of a multiply and an add into one rounding.
add_compile_options(-ffp-contract=off -fno-fast-math)

function(gbt4334_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
    if(GBT4334_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

if(GBT4334_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
