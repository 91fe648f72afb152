# SPDX-License-Identifier: MIT
# Installing and packaging: where `cmake --install` puts each file, and the .deb that
# CPack makes of the same tree.
#
#   bin/gbt4334, bin/gbt4334-calc                   the window and the command-line tool
#   share/applications/<id>.desktop                 the desktop entry
#   share/metainfo/<id>.metainfo.xml                the AppStream metainfo
#   share/icons/hicolor/<N>x<N>/apps/gbt4334.png    the icon at each size of res/icon/sizes.txt
#   share/icons/hicolor/scalable/apps/gbt4334.svg   the icon's drawing
#   share/doc/gbt4334/user-guide.{zh-CN,en}.html    the user guides (docs/)
#   share/doc/gbt4334/copyright                     the licence, in Debian's format (res/legal/)
#   share/doc/gbt4334/THIRD-PARTY-NOTICES           what the programs use of others' work
#   share/man/man1/gbt4334-calc.1.gz                the tool's man page (docs/)
#
# On Windows the tree is the one of the .zip and of the installer:
#
#   bin/gbt4334.exe, bin/gbt4334-calc.exe           the window and the command-line tool
#   README.txt                                      what each is, in Chinese and English
#   doc/user-guide.{zh-CN,en}.html                  the user guides
#   LICENSE.txt, THIRD-PARTY-NOTICES.txt            the licence, and the third-party parts'
#
# The programs are built in app/ (win/ on Windows) and cli/; each is installed if its
# target exists.

foreach(program gbt4334 gbt4334-calc)
    if(TARGET ${program})
        install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    endif()
endforeach()

# The desktop integration of a freedesktop.org desktop (Linux and the BSDs): the
# window's, so a build of the tool alone has none.
if(UNIX AND NOT APPLE AND TARGET gbt4334)
    get_property(desktop_file GLOBAL PROPERTY GBT4334_DESKTOP_FILE)
    get_property(metainfo_file GLOBAL PROPERTY GBT4334_METAINFO_FILE)
    if(desktop_file)
        install(FILES ${desktop_file} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    endif()
    if(metainfo_file)
        install(FILES ${metainfo_file} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    endif()

    set(icon_dir ${PROJECT_SOURCE_DIR}/res/icon)
    get_property(icon_sizes GLOBAL PROPERTY GBT4334_ICON_SIZES)
    foreach(size IN LISTS icon_sizes)
        install(FILES ${icon_dir}/gbt4334-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME gbt4334.png)
    endforeach()
    install(FILES ${icon_dir}/gbt4334.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endif()

if(WIN32)
    get_property(windows_readme GLOBAL PROPERTY GBT4334_WINDOWS_README)
    install(FILES ${windows_readme} DESTINATION .)
endif()

# The packages: the `package` target, or `cpack` in the build folder. What every
# package says of itself comes first; then the Debian package's own settings, or the
# Windows packages'.
set(CPACK_PACKAGE_NAME gbt4334)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR ${GBT4334_MAKER_NAME})
set(CPACK_PACKAGE_CONTACT "${GBT4334_MAKER_NAME} <${GBT4334_MAKER_EMAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}: intergranular-corrosion calculator")
set(CPACK_PACKAGE_DESCRIPTION
    "Computes a tube strip specimen's surface area, the two corrosion rates of an
as-delivered and of a sensitized specimen, and the ratio of the summed sensitized
rates to the summed as-delivered rates, for the intergranular-corrosion test of
stainless-steel tubes by GB/T4334.4. The window gbt4334 is for the bench; the
command-line tool gbt4334-calc makes the same calculations for scripts.")
set(CPACK_PACKAGE_HOMEPAGE_URL ${PROJECT_HOMEPAGE_URL})
set(CPACK_STRIP_FILES ON)
# The licence, as res/legal gives it to the packages: the installer shows it
# on its licence page.
get_property(CPACK_RESOURCE_FILE_LICENSE GLOBAL PROPERTY GBT4334_LICENCE_FILE)

if(WIN32)
    include(cmake/PackagingWindows.cmake)
    include(CPack)
    return()
endif()

# The Debian package: `cpack -G DEB`. With the window it is gbt4334; a build of
# the tool alone (as for another processor, without Qt) makes gbt4334-calc.
set(CPACK_GENERATOR DEB)
if(NOT TARGET gbt4334)
    set(CPACK_DEBIAN_PACKAGE_NAME gbt4334-calc)
    set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
        "Computes a tube strip specimen's surface area, the two corrosion rates of an
as-delivered and of a sensitized specimen, and the ratio of the summed sensitized
rates to the summed as-delivered rates, for the intergranular-corrosion test of
stainless-steel tubes by GB/T4334.4. This package holds the command-line tool
gbt4334-calc alone, for scripts: it prints exactly what the window gbt4334 shows.")
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # <package>_<version>_<arch>.deb
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# dpkg-shlibdeps names the libraries the programs link (libqt6core6, libqt6gui6 -
# which also holds the xcb platform plugin -, libqt6widgets6, libc6, libstdc++6) with
# the versions they need. Nothing links the fonts: the window's Tahoma comes with
# Wine's fonts and its Chinese text needs a CJK font.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(TARGET gbt4334)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk, fonts-wine")
endif()
if(CMAKE_CROSSCOMPILING)
    # Debian's name of the processor built for: cpack would name the host's.
    set(debian_architectures aarch64=arm64 x86_64=amd64)
    list(FILTER debian_architectures INCLUDE REGEX "^${CMAKE_SYSTEM_PROCESSOR}=")
    if(NOT debian_architectures)
        message(FATAL_ERROR "No Debian architecture known for ${CMAKE_SYSTEM_PROCESSOR}")
    endif()
    string(REGEX REPLACE "^.*=" "" CPACK_DEBIAN_PACKAGE_ARCHITECTURE "${debian_architectures}")
    # The cross tree's libraries are not installed as that architecture's
    # packages, so cpack's own dpkg-shlibdeps finds none of them: cpack runs it
    # itself, on the staged programs, with the cross tree's libraries and the
    # shlibs of Debian's cross packages (cmake/CrossShlibdeps.cmake).
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
    set(CPACK_GBT4334_CROSS_LIBRARIES ${CMAKE_FIND_ROOT_PATH})
    list(TRANSFORM CPACK_GBT4334_CROSS_LIBRARIES APPEND /lib)
    set(programs)
    foreach(program gbt4334 gbt4334-calc)
        if(TARGET ${program})
            list(APPEND programs "$<TARGET_FILE:${program}>")
        endif()
    endforeach()
    set(CPACK_GBT4334_PROGRAMS_FILE ${PROJECT_BINARY_DIR}/CPackPrograms.cmake)
    file(GENERATE OUTPUT ${CPACK_GBT4334_PROGRAMS_FILE} CONTENT "set(gbt4334_programs \"${programs}\")\n")
    set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/CrossShlibdeps.cmake)
endif()

include(CPack)
