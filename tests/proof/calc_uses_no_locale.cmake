# SPDX-License-Identifier: MIT
# Fails when the calculation core calls anything that reads the C or C++
# locale: the C library's number conversions and formatting, its character
# classes, or the iostreams and locale facets. Run as
#   cmake -DNM=nm -DLIBRARY=libcalc.a -P calc_uses_no_locale.cmake
execute_process(COMMAND ${NM} -C -u ${LIBRARY} OUTPUT_VARIABLE symbols RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR symbols STREQUAL "")
    message(FATAL_ERROR "cannot list the symbols of ${LIBRARY}")
endif()
set(locale_dependent
    "strto[a-z]*" "ato[fil]+" "[a-z]*printf[a-z_]*" "[a-z]*scanf[a-z_]*" "setlocale" "localeconv" "newlocale"
    "uselocale" "nl_langinfo" "__ctype_[a-z_]*" "is(alnum|alpha|digit|space|punct|upper|lower|xdigit)"
    "to(upper|lower)" "strcoll" "strxfrm" "std::locale" "std::ctype" "std::num_get" "std::num_put"
    "std::numpunct" "std::basic_[io]?stream" "std::basic_[io]?stringstream" "std::sto[a-z]+")
foreach(pattern IN LISTS locale_dependent)
    string(REGEX MATCHALL "U [^\n]*[^a-zA-Z_:]?${pattern}[^\n]*" found "${symbols}")
    if(found)
        message(FATAL_ERROR "the core calls locale-dependent code: ${found}")
    endif()
endforeach()
message(STATUS "no locale-dependent call in ${LIBRARY}")
