// SPDX-License-Identifier: MIT
// Preloaded into a program (LD_PRELOAD), this makes its floating-point start
// as hostile as it can be at the moment main is entered: every exception
// unmasked, the x87 at 24-bit precision, rounding toward zero. A program whose
// start-up resets the environment before its first floating-point step runs
// as usual; any other dies of SIGFPE at the first inexact step.
//
// It wraps main through the C library's start routine, so that the dynamic
// loader and the libraries' own constructors run before it, as they would.
#include <cfenv>
#include <cstdint>
#include <dlfcn.h>

namespace {

using Main = int (*)(int, char**, char**);
Main realMain = nullptr;

int HostileMain(int argc, char** argv, char** environment) {
    std::feclearexcept(FE_ALL_EXCEPT); // as in a new process
    std::fesetround(FE_TOWARDZERO);
    feenableexcept(FE_ALL_EXCEPT);
    std::uint16_t control;
    asm volatile("fnstcw %0" : "=m"(control));
    control = static_cast<std::uint16_t>(control & ~0x0300); // 24-bit precision
    asm volatile("fldcw %0" : : "m"(control));
    return realMain(argc, argv, environment);
}

} // namespace

extern "C" int __libc_start_main(Main main, int argc, char** argv, void (*init)(), void (*fini)(),
                                 void (*loaderFini)(), void* stackEnd) {
    using Start = int (*)(Main, int, char**, void (*)(), void (*)(), void (*)(), void*);
    const auto start = reinterpret_cast<Start>(dlsym(RTLD_NEXT, "__libc_start_main"));
    realMain = main;
    return start(HostileMain, argc, argv, init, fini, loaderFini, stackEnd);
}
