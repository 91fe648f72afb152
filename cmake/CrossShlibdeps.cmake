# SPDX-License-Identifier: MIT
# Run by cpack for the .deb of a cross build: the libraries the programs link,
# as Debian packages with the versions they need. dpkg-shlibdeps reads the
# programs built for the other processor, finds their libraries in the cross
# tree (-l) and names the packages by the shlibs of Debian's cross packages,
# which name each package with its architecture, as a qualifier ("libc6:arm64")
# or, from a symbols file, as the cross package's name
# ("libgcc-s1-arm64-cross"); in the package's own Depends the architecture is
# the package's, so both become the plain name.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
    return()
endif()
include(${CPACK_GBT4334_PROGRAMS_FILE})  # gbt4334_programs

# dpkg-shlibdeps wants a source package's folder to run in.
set(work ${CPACK_PACKAGE_DIRECTORY}/_CPack_Packages/shlibdeps)
file(MAKE_DIRECTORY ${work}/debian)
file(TOUCH ${work}/debian/control)
set(library_options ${CPACK_GBT4334_CROSS_LIBRARIES})
list(TRANSFORM library_options PREPEND -l)
execute_process(COMMAND dpkg-shlibdeps -O ${library_options} ${gbt4334_programs}
    WORKING_DIRECTORY ${work}
    OUTPUT_VARIABLE shlibs ERROR_VARIABLE complaints
    RESULT_VARIABLE failed OUTPUT_STRIP_TRAILING_WHITESPACE)
if(failed OR NOT shlibs MATCHES "^shlibs:Depends=")
    message(FATAL_ERROR "dpkg-shlibdeps failed: ${complaints}")
endif()
string(REGEX REPLACE "^shlibs:Depends=" "" depends "${shlibs}")
string(REGEX REPLACE ":${CPACK_DEBIAN_PACKAGE_ARCHITECTURE}|-${CPACK_DEBIAN_PACKAGE_ARCHITECTURE}-cross" "" depends "${depends}")
if(CPACK_DEBIAN_PACKAGE_DEPENDS)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "${depends}, ${CPACK_DEBIAN_PACKAGE_DEPENDS}")
else()
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "${depends}")
endif()
