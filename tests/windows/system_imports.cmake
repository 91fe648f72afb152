# SPDX-License-Identifier: MIT
# Fails unless the program imports only DLLs that every Windows from 7 on has,
# and none of the functions those DLLs gained after Windows 7. Wine provides
# every function, so only the import table shows a program that would not start
# on an older Windows.
#   cmake -DOBJDUMP=... -DPROGRAM=... -P system_imports.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${OBJDUMP} -p ${PROGRAM}
    OUTPUT_VARIABLE table RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "${OBJDUMP} -p ${PROGRAM} failed")
endif()

# The DLLs of Windows 7 a console or window program may need. The C runtime is the
# system's msvcrt.dll; a DLL of MinGW's own runtime (libstdc++, libgcc,
# winpthread) or of the newer universal C runtime (api-ms-win-*) is not allowed.
set(allowed kernel32.dll msvcrt.dll user32.dll gdi32.dll comctl32.dll advapi32.dll shell32.dll ole32.dll
    ws2_32.dll
    # Accessibility: the system's accessible objects and the BSTRs they pass.
    oleacc.dll oleaut32.dll)
# Functions of those DLLs that first came with Windows 8 or later and that a
# runtime library might call directly.
set(too_new GetSystemTimePreciseAsFileTime CreateFile2 GetCurrentThreadStackLimits
    SetThreadDescription GetThreadDescription WaitOnAddress WakeByAddressSingle WakeByAddressAll
    SetDefaultDllDirectories AddDllDirectory PrefetchVirtualMemory GetOverlappedResultEx
    # The window's: per-monitor DPI came with Windows 8.1 and 10.
    GetDpiForWindow GetDpiForSystem SetProcessDpiAwarenessContext SetThreadDpiAwarenessContext
    AdjustWindowRectExForDpi GetSystemMetricsForDpi EnableNonClientDpiScaling)

string(REGEX MATCHALL "DLL Name: [^\n]+" dlls "${table}")
if(NOT dlls)
    message(FATAL_ERROR "no import table read from ${PROGRAM}")
endif()
set(faults)
foreach(line ${dlls})
    string(REGEX REPLACE "DLL Name: " "" dll "${line}")
    string(TOLOWER "${dll}" dll)
    message(STATUS "imports ${dll}")
    if(NOT dll IN_LIST allowed)
        list(APPEND faults "${dll}")
    endif()
endforeach()
foreach(function ${too_new})
    if(table MATCHES "[ \t]${function}\n")
        list(APPEND faults "${function}")
    endif()
endforeach()
if(faults)
    message(FATAL_ERROR "${PROGRAM} needs what Windows 7 does not have: ${faults}")
endif()
