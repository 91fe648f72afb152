# SPDX-License-Identifier: MIT
# Configures the source tree with the window, the tool, the tests and the
# benchmarks off and Qt unfindable, builds the core `calc` and the window's
# description `gbt4334_form` (which every front end, Qt or not, builds on),
# and checks that nothing in calc/ or form/ includes a Qt header or is
# compiled against Qt's include folders. Run by CTest as a script: cmake -D... -P core_without_qt.cmake
foreach(var SOURCE_DIR BUILD_DIR GENERATOR CXX_COMPILER)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "core_without_qt.cmake needs -D${var}=...")
    endif()
endforeach()

set(make_program)
if(MAKE_PROGRAM)
    set(make_program -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM})
endif()

execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${BUILD_DIR} -G ${GENERATOR} ${make_program}
        -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
        -DCMAKE_BUILD_TYPE=
        -DGBT4334_BUILD_APP=OFF -DGBT4334_BUILD_CLI=OFF
        -DGBT4334_BUILD_TESTS=OFF -DGBT4334_BUILD_BENCH=OFF
        -DGBT4334_WERROR=ON
        -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON
        -DCMAKE_EXPORT_COMPILE_COMMANDS=ON
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "configuring the core without Qt failed")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target calc gbt4334_form -j 2 RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "building `calc` and `gbt4334_form` without Qt failed")
endif()

# No source of the core or the description is compiled against Qt.
file(READ ${BUILD_DIR}/compile_commands.json commands)
string(JSON count LENGTH "${commands}")
math(EXPR last "${count} - 1")
set(compiled 0)
foreach(i RANGE ${last})
    string(JSON file GET "${commands}" ${i} file)
    string(JSON command GET "${commands}" ${i} command)
    if(file MATCHES "/(calc|form)/[^/]+$")
        math(EXPR compiled "${compiled} + 1")
        string(TOLOWER "${command}" lower)
        if(lower MATCHES "qt[56]|/qt/|qtcore|qtgui|qtwidgets")
            message(FATAL_ERROR "${file} is compiled against Qt:\n${command}")
        endif()
    endif()
endforeach()
if(compiled EQUAL 0)
    message(FATAL_ERROR "no source of calc/ or form/ in ${BUILD_DIR}/compile_commands.json")
endif()

# No file of the core or the description includes a Qt header, even one that
# would happen to be found.
file(GLOB sources ${SOURCE_DIR}/calc/*.h ${SOURCE_DIR}/calc/*.cpp ${SOURCE_DIR}/form/*.h ${SOURCE_DIR}/form/*.cpp)
foreach(source IN LISTS sources)
    file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"][Qq]")
    if(includes)
        message(FATAL_ERROR "${source} includes Qt: ${includes}")
    endif()
endforeach()
message(STATUS "calc and form: ${compiled} sources built without Qt")
