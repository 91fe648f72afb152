# SPDX-License-Identifier: MIT
# The package gbt4334-<version>-web.zip: the site folder, a short README in
# Chinese and English, the licence and the third-party notices.
#
#   gbt4334-<version>-web/site/...
#   gbt4334-<version>-web/README.txt
#   gbt4334-<version>-web/LICENSE.txt
#   gbt4334-<version>-web/THIRD-PARTY-NOTICES.txt
set(GBT4334_EMSCRIPTEN_COPYRIGHT_FILE /usr/share/doc/emscripten/copyright CACHE FILEPATH
    "Debian's copyright file of emscripten, quoted in the notices")
set(GBT4334_MUSL_COPYRIGHT_FILE ${EMSCRIPTEN_ROOT_PATH}/system/lib/libc/musl/COPYRIGHT CACHE FILEPATH
    "musl's COPYRIGHT, quoted in the notices")
set(GBT4334_LGPL_FILE /usr/share/common-licenses/LGPL-2.1 CACHE FILEPATH "The LGPL 2.1's text, for the font")
find_program(GBT4334_ZIP zip REQUIRED)

set(GBT4334_VERSION ${PROJECT_VERSION})
file(READ ${GBT4334_EMSCRIPTEN_COPYRIGHT_FILE} GBT4334_EMSCRIPTEN_COPYRIGHT)
file(READ ${GBT4334_MUSL_COPYRIGHT_FILE} GBT4334_MUSL_COPYRIGHT)
file(READ ${GBT4334_LGPL_FILE} GBT4334_LGPL_TEXT)
file(READ ${EMSCRIPTEN_ROOT_PATH}/emscripten-version.txt GBT4334_EMSCRIPTEN_VERSION)
string(STRIP "${GBT4334_EMSCRIPTEN_VERSION}" GBT4334_EMSCRIPTEN_VERSION)
string(REPLACE "\"" "" GBT4334_EMSCRIPTEN_VERSION "${GBT4334_EMSCRIPTEN_VERSION}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${GBT4334_EMSCRIPTEN_COPYRIGHT_FILE} ${GBT4334_MUSL_COPYRIGHT_FILE} ${GBT4334_LGPL_FILE})

set(name gbt4334-${PROJECT_VERSION}-web)
set(staging ${CMAKE_CURRENT_BINARY_DIR}/package)
set(folder ${staging}/${name})
configure_file(package/README.txt.in ${staging}/README.txt @ONLY)
configure_file(package/THIRD-PARTY-NOTICES.txt.in ${staging}/THIRD-PARTY-NOTICES.txt @ONLY)

set(GBT4334_WEB_ZIP ${PROJECT_BINARY_DIR}/${name}.zip)
add_custom_command(OUTPUT ${GBT4334_WEB_ZIP}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${folder} ${GBT4334_WEB_ZIP}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${site} ${folder}/site
    COMMAND ${CMAKE_COMMAND} -E copy ${staging}/README.txt ${staging}/THIRD-PARTY-NOTICES.txt ${folder}
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/LICENSE ${folder}/LICENSE.txt
    # Stored in a fixed order, without the builder's user and group.
    COMMAND ${GBT4334_ZIP} -q -r -X -D ${GBT4334_WEB_ZIP} ${name}
    WORKING_DIRECTORY ${staging}
    DEPENDS ${GBT4334_WEB_SITE_FILES} ${staging}/README.txt ${staging}/THIRD-PARTY-NOTICES.txt
        ${PROJECT_SOURCE_DIR}/LICENSE
    COMMENT "Packing ${name}.zip"
    VERBATIM)
add_custom_target(web_package ALL DEPENDS ${GBT4334_WEB_ZIP})
set_property(GLOBAL PROPERTY GBT4334_WEB_ZIP ${GBT4334_WEB_ZIP})
