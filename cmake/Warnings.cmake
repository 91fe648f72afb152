# SPDX-License-Identifier: MIT
# The warnings of every target we write, and the sanitizers.

function(gbt4334_warnings target)
    target_compile_options(${target} PRIVATE
        -Wall -Wextra -Wpedantic
        -Wconversion -Wsign-conversion -Wshadow -Wdouble-promotion -Wold-style-cast)
    if(GBT4334_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

if(GBT4334_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
