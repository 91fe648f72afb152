# SPDX-License-Identifier: MIT
# Fails if the program holds a name of the tests' hooks, as 8-bit text or as
# UTF-16 (the wide strings of the Windows API): the window message through
# which any process could once set the decimal separator, and the variable
# that names the tests' stand-in for it. The window class, which the program
# must hold, shows that the search sees the program's strings.
#   cmake -DPROGRAM=... -P no_test_hook.cmake
cmake_minimum_required(VERSION 3.25)
file(READ "${PROGRAM}" bytes HEX)
if(bytes STREQUAL "")
    message(FATAL_ERROR "nothing read from ${PROGRAM}")
endif()

# Where the text stands in the program, in either form; -1 where it does not.
function(find_text text result)
    string(HEX "${text}" narrow)
    string(REGEX REPLACE "(..)" "\\100" wide "${narrow}")
    string(FIND "${bytes}" "${narrow}" at)
    if(at EQUAL -1)
        string(FIND "${bytes}" "${wide}" at)
    endif()
    set(${result} ${at} PARENT_SCOPE)
endfunction()

find_text("TForm1" at)
if(at EQUAL -1)
    message(FATAL_ERROR "the window class TForm1 not found in ${PROGRAM}: the search sees nothing")
endif()
foreach(hook "gbt4334 stand-in decimal symbol" "GBT4334_STAND_IN_SEPARATOR")
    find_text("${hook}" at)
    if(NOT at EQUAL -1)
        message(FATAL_ERROR "${PROGRAM} holds \"${hook}\"")
    endif()
endforeach()
