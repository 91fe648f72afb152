# SPDX-License-Identifier: MIT
# Run by cpack for each generator of the Windows packages: the installer's file
# name says what it is, beside the archive of the same name.
if(CPACK_GENERATOR STREQUAL "NSIS")
    set(CPACK_PACKAGE_FILE_NAME "${CPACK_PACKAGE_FILE_NAME}-setup")
endif()
