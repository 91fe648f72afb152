# SPDX-License-Identifier: MIT
# Runs the random specimens through both builds and compares what they show.
#
#   cmake "-DWASM=<node;args;random_specimens.js>" -DNATIVE=<program> -DCOUNT=<n> -DSEED=<s> -DOUT=<dir> -P compare_specimens.cmake
foreach(build WASM NATIVE)
    execute_process(COMMAND ${${build}} ${SEED} ${COUNT}
        OUTPUT_FILE ${OUT}/specimens-${build}.txt
        RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "the ${build} build's random_specimens ended with ${status}")
    endif()
endforeach()

file(STRINGS ${OUT}/specimens-WASM.txt wasm ENCODING UTF-8)
file(STRINGS ${OUT}/specimens-NATIVE.txt native ENCODING UTF-8)
list(LENGTH native lines)
if(NOT lines EQUAL COUNT)
    message(FATAL_ERROR "the native build wrote ${lines} lines for ${COUNT} specimens")
endif()
if(NOT wasm STREQUAL native)
    # The first few specimens that differ, for the one who mends it.
    set(shown 0)
    math(EXPR last "${lines} - 1")
    foreach(i RANGE ${last})
        list(GET wasm ${i} w)
        list(GET native ${i} n)
        if(NOT w STREQUAL n)
            message("specimen ${i}:\n  WebAssembly: ${w}\n  native:      ${n}")
            math(EXPR shown "${shown} + 1")
            if(shown EQUAL 5)
                break()
            endif()
        endif()
    endforeach()
    message(FATAL_ERROR "the WebAssembly core differs from the native one (seed ${SEED})")
endif()

# Each way a calculation ends must have turned up, or the specimens test too
# little: rates written, a message shown, an error box.
foreach(ending "rates;^[^|]*[0-9]/[0-9]" "messages;^[^|]*\\|[^|]*\\|[^|]*\\|[^|]+\\|" "errors;\\|[^|]+$")
    list(GET ending 0 name)
    list(GET ending 1 pattern)
    set(found ${native})
    list(FILTER found INCLUDE REGEX "${pattern}")
    list(LENGTH found n)
    if(n EQUAL 0)
        message(FATAL_ERROR "no specimen ended with ${name}")
    endif()
    message(STATUS "${n} of the specimens with ${name}")
endforeach()
message(STATUS "${COUNT} specimens: the WebAssembly core shows what the native one shows")
