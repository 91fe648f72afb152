# SPDX-License-Identifier: MIT
# The web package: exactly its files, the site as built, the README in both
# languages, the notices of every third-party part, and a page that loads
# nothing from elsewhere under its policy.
#
#   cmake -DZIP=<gbt4334-<version>-web.zip> -DSITE=<build/web/site> -DWORK=<dir> -P package_contents.cmake
get_filename_component(name ${ZIP} NAME_WE)
string(REGEX REPLACE "\\.zip$" "" name "${ZIP}")
get_filename_component(name ${name} NAME)

find_program(UNZIP unzip REQUIRED)
execute_process(COMMAND ${UNZIP} -Z1 ${ZIP} OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "unzip cannot list ${ZIP}")
endif()
string(REGEX REPLACE "\n$" "" listing "${listing}")
string(REPLACE "\n" ";" entries "${listing}")
list(FILTER entries EXCLUDE REGEX "/$") # folders
list(SORT entries)

set(expected
    README.txt LICENSE.txt THIRD-PARTY-NOTICES.txt
    site/index.html site/page.css site/page.js site/description.js site/gbt4334.js site/gbt4334-wasm.js
    site/ImageMore.gif site/fonts/tahoma.woff2 site/fonts/tahomabd.woff2 site/fonts/LICENSE.txt)
list(TRANSFORM expected PREPEND ${name}/)
list(SORT expected)
if(NOT entries STREQUAL expected)
    message(FATAL_ERROR "${name}.zip holds\n  ${entries}\nnot\n  ${expected}")
endif()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${UNZIP} -q ${ZIP} -d ${WORK} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "unzip cannot unpack ${ZIP}")
endif()
set(root ${WORK}/${name})

# The site as the build wrote it.
foreach(entry ${expected})
    if(entry MATCHES "^${name}/site/(.*)$")
        execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${root}/site/${CMAKE_MATCH_1} ${SITE}/${CMAKE_MATCH_1}
            RESULT_VARIABLE differs)
        if(differs)
            message(FATAL_ERROR "site/${CMAKE_MATCH_1} in the package is not the one built")
        endif()
    endif()
endforeach()

function(expect_in file)
    file(READ ${root}/${file} text)
    foreach(needle ${ARGN})
        string(FIND "${text}" "${needle}" at)
        if(at EQUAL -1)
            message(FATAL_ERROR "${file} does not say \"${needle}\"")
        endif()
    endforeach()
endfunction()

expect_in(README.txt "site/index.html" "双击" "double-click" "static web server" "LICENSE.txt"
    "THIRD-PARTY-NOTICES.txt")
expect_in(LICENSE.txt "MIT License")
expect_in(THIRD-PARTY-NOTICES.txt "Emscripten" "libc++" "musl" "Tahoma" "Wine"
    "GNU LESSER GENERAL PUBLIC LICENSE" "Version 2.1")
expect_in(site/fonts/LICENSE.txt "GNU Lesser General Public License" "version 2.1")

# The page's policy, as a meta element.
expect_in(site/index.html
    "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; img-src 'self' data:; font-src 'self'\">")

# Nothing from elsewhere: every address in the page and its style sheet is
# a file of the site; no inline script or style (the policy would refuse it);
# no eval or new Function in the scripts (the policy refuses those too).
file(READ ${root}/site/index.html page)
file(READ ${root}/site/page.css css)
string(REGEX MATCHALL "(src|href)=\"[^\"]*\"" addresses "${page}")
string(REGEX MATCHALL "url\\(\"[^\"]*\"\\)" urls "${css}")
foreach(address ${addresses} ${urls})
    string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*$" "\\1" file "${address}")
    if(NOT EXISTS ${root}/site/${file})
        message(FATAL_ERROR "the page loads ${file}, which is not a file of the site")
    endif()
endforeach()
if(page MATCHES "<script>|<style|style=\"| on[a-z]+=")
    message(FATAL_ERROR "index.html has an inline script or style, which its policy refuses")
endif()
# The loader (gbt4334.js) keeps Emscripten's fetch of a separate .wasm file,
# never taken: the page hands it the module's bytes.
foreach(script page.js description.js gbt4334-wasm.js gbt4334.js)
    file(READ ${root}/site/${script} code)
    set(forbidden "new Function|[^a-zA-Z_.]eval\\(|localStorage|sessionStorage|indexedDB|document\\.cookie")
    if(NOT script STREQUAL "gbt4334.js")
        string(APPEND forbidden "|fetch\\(|XMLHttpRequest|WebSocket|sendBeacon")
    endif()
    if(code MATCHES "${forbidden}")
        message(FATAL_ERROR "site/${script} evaluates code, makes a request or stores something: \"${CMAKE_MATCH_0}\"")
    endif()
endforeach()
