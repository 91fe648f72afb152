# SPDX-License-Identifier: MIT
# Running the cross-built Windows programs under Wine, for the tests.
#
# CMake starts every test program (and the listing of GoogleTest cases) through
# cmake/wine.sh with the build's own prefix, never ~/.wine. The prefix and its
# persistent server belong to the test fixture `wine_prefix`: a setup test
# makes them, a cleanup test stops the server. Every test that starts Wine
# requires that fixture.
set(GBT4334_WINE_PREFIX ${PROJECT_BINARY_DIR}/wineprefix)
set(GBT4334_WINE ${PROJECT_SOURCE_DIR}/cmake/wine.sh)
set(CMAKE_CROSSCOMPILING_EMULATOR ${GBT4334_WINE} ${GBT4334_WINE_PREFIX})

# Adds the fixture's two tests; called where testing is enabled.
function(gbt4334_wine_fixture)
    add_test(NAME wine.prefix_start COMMAND ${GBT4334_WINE} ${GBT4334_WINE_PREFIX} --start)
    add_test(NAME wine.prefix_stop COMMAND ${GBT4334_WINE} ${GBT4334_WINE_PREFIX} --stop)
    set_tests_properties(wine.prefix_start PROPERTIES FIXTURES_SETUP wine_prefix TIMEOUT 300)
    set_tests_properties(wine.prefix_stop PROPERTIES FIXTURES_CLEANUP wine_prefix TIMEOUT 60)
endfunction()
