# SPDX-License-Identifier: MIT
# The Windows packages, made by CPack from the install rules of Packaging.cmake:
#
#   gbt4334-<version>-windows-x64.zip         the portable archive: unpack and run
#   gbt4334-<version>-windows-x64-setup.exe   the installer (NSIS, Debian's makensis)
#
# The installer shows the licence, puts the tree into Program Files for every
# user of the PC, Start-menu shortcuts to the window (which shows the window's
# own icon) and to the Chinese user guide, an entry
# in Apps & Features, and, when chosen on its options page (or /PATH=ALL or
# /PATH=USER with /S), the bin folder on the PATH; its uninstaller takes all of
# it away again.
set(CPACK_GENERATOR ZIP NSIS)
# Every value reaches cpack as it is written here (quotes, backslashes, "$").
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PACKAGE_FILE_NAME gbt4334-${PROJECT_VERSION}-windows-x64)
# The installer's name gets "-setup" (see CPackWindows.cmake).
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/nsis/CPackWindows.cmake)

# The project's copy of CPack's template: a 64-bit installer (wine64 runs no
# 32-bit program), its version data, and a safe PATH option.
list(PREPEND CMAKE_MODULE_PATH ${PROJECT_SOURCE_DIR}/cmake/nsis)

set(CPACK_PACKAGE_INSTALL_DIRECTORY gbt4334)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY gbt4334)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
# The installer's title, and the name in Apps & Features.
set(CPACK_NSIS_PACKAGE_NAME "${PROJECT_DESCRIPTION}")
set(CPACK_NSIS_DISPLAY_NAME "${PROJECT_DESCRIPTION}")
set(CPACK_NSIS_URL_INFO_ABOUT "${PROJECT_HOMEPAGE_URL}")
set(CPACK_NSIS_CONTACT "${GBT4334_MAKER_EMAIL}")
set(CPACK_NSIS_INSTALLED_ICON_NAME "bin\\gbt4334.exe")
set(GBT4334_ICO_FILE ${PROJECT_SOURCE_DIR}/res/icon/gbt4334.ico)
set(CPACK_NSIS_MUI_ICON ${GBT4334_ICO_FILE})
set(CPACK_NSIS_MUI_UNIICON ${GBT4334_ICO_FILE})
set(CPACK_NSIS_MODIFY_PATH ON)
# The Start-menu entry of the window: a file name cannot hold the "/" of the
# display name.
set(GBT4334_SHORTCUT_NAME "GBT4334.4晶间腐蚀计算")
set(CPACK_PACKAGE_EXECUTABLES gbt4334 "${GBT4334_SHORTCUT_NAME}")
# Beside it, the user guide in Chinese (docs/ installs it).
set(GBT4334_GUIDE_SHORTCUT_NAME "用户指南")
set(CPACK_NSIS_MENU_LINKS "doc/user-guide.zh-CN.html" "${GBT4334_GUIDE_SHORTCUT_NAME}")
# The Start-menu folder that holds it (and the uninstaller's shortcut); NSIS would
# name it after the display name, and its "/" would make two folders.
set(CPACK_NSIS_DEFINES "  !define MUI_STARTMENUPAGE_DEFAULTFOLDER \"${GBT4334_SHORTCUT_NAME}\"")
