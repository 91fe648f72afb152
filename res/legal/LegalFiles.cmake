# SPDX-License-Identifier: MIT
# Writing the licence files of the packages; see CMakeLists.txt beside this file.

# Writes TEXT to PATH when it differs from what PATH holds, so that a new
# configure run does not make the packages anew; with CRLF, each line end
# becomes CR LF.
function(gbt4334_write_text path text)
    if(ARGV2 STREQUAL "CRLF")
        string(REPLACE "\r\n" "\n" text "${text}")
        string(REPLACE "\n" "\r\n" text "${text}")
    endif()
    if(EXISTS ${path})
        file(READ ${path} old)
        if(old STREQUAL text)
            return()
        endif()
    endif()
    file(WRITE ${path} "${text}")
endfunction()

# The Debian copyright file (the machine-readable format, 1.0) of the package:
# every file is ours, under the licence of LICENSE, whose text it quotes.
function(gbt4334_debian_copyright licence_text out)
    if(NOT licence_text MATCHES "\nCopyright \\(c\\) ([^\n]+)\n(.*)$")
        message(FATAL_ERROR "LICENSE has no line \"Copyright (c) ...\"")
    endif()
    set(holders "${CMAKE_MATCH_1}")
    string(STRIP "${CMAKE_MATCH_2}" body)
    # Debian's format names the MIT licence of LICENSE "Expat": "MIT" names
    # several licences there.
    set(name ${GBT4334_LICENSE})
    if(name STREQUAL "MIT")
        set(name Expat)
    endif()
    # A license text in a field: each line indented by one blank, an empty
    # line written as " ." (twice, for empty lines that follow each other).
    string(REPLACE "\n" "\n " quoted " ${body}")
    string(REPLACE "\n \n" "\n .\n" quoted "${quoted}")
    string(REPLACE "\n \n" "\n .\n" quoted "${quoted}")
    gbt4334_write_text(${out} "\
Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: ${PROJECT_NAME}
Upstream-Contact: ${GBT4334_MAKER_NAME} <${GBT4334_MAKER_EMAIL}>
Source: ${PROJECT_HOMEPAGE_URL}

Files: *
Copyright: ${holders}
License: ${name}
${quoted}
")
endfunction()

# The offset in TEXT of the line that starts with LINE; stops the
# configuration when there is none (FILE names the text in the message).
function(gbt4334_line_offset text line file out)
    string(FIND "${text}" "\n${line}" at)
    if(at LESS 0)
        message(FATAL_ERROR "${file}: no line \"${line}\"")
    endif()
    math(EXPR at "${at} + 1")
    set(${out} ${at} PARENT_SCOPE)
endfunction()

# The text of FILE from the line that starts with FIRST to the end of the
# next line that starts with LAST; stops the configuration when either is
# missing, so that a changed file is noticed rather than quoted in part.
function(gbt4334_quote_lines file first last out)
    file(READ ${file} text)
    gbt4334_line_offset("${text}" "${first}" ${file} begin)
    string(SUBSTRING "${text}" ${begin} -1 text)
    gbt4334_line_offset("${text}" "${last}" ${file} last_line)
    string(SUBSTRING "${text}" ${last_line} -1 rest)
    string(FIND "${rest}" "\n" length)
    math(EXPR length "${last_line} + ${length} + 1")
    string(SUBSTRING "${text}" 0 ${length} quoted)
    set(${out} "${quoted}" PARENT_SCOPE)
endfunction()

# The notices of the Windows packages: what the programs and the installer
# carry of others' work, then the licences as Debian's copyright files of
# those parts give them.
function(gbt4334_windows_notices template out)
    set(doc /usr/share/doc)
    set(mingw ${doc}/mingw-w64-common/copyright)
    set(gcc ${doc}/gcc-mingw-w64-base/copyright)
    set(nsis ${doc}/nsis/copyright)
    foreach(file ${mingw} ${gcc} ${nsis})
        if(NOT EXISTS ${file})
            message(FATAL_ERROR "${file} is missing: the Windows packages quote it in their notices "
                "(install the packages of .ci/packages/windows.txt with their documentation)")
        endif()
    endforeach()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${template} ${mingw} ${gcc} ${nsis})

    file(READ ${template} text)
    string(CONFIGURE "${text}" text @ONLY)
    file(READ ${mingw} mingw_text)
    gbt4334_quote_lines(${gcc} "The following runtime libraries are licensed" " - libvtv" gcc_libraries)
    gbt4334_quote_lines(${gcc} "GCC RUNTIME LIBRARY EXCEPTION" "requirements of the license of GCC." gcc_exception)
    file(READ ${nsis} nsis_text)
    set(rule "================================================================================")
    string(APPEND text "
${rule}
MinGW-w64 run time and winpthreads: Debian's copyright file of mingw-w64
${rule}

${mingw_text}
${rule}
GCC's run-time libraries: from Debian's copyright file of gcc-mingw-w64
${rule}

${gcc_libraries}
${gcc_exception}
${rule}
NSIS (the installer and the uninstaller): Debian's copyright file of nsis
${rule}

${nsis_text}")
    gbt4334_write_text(${out} "${text}" CRLF)
endfunction()
