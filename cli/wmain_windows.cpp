// SPDX-License-Identifier: MIT
// The Windows entry point. The arguments come as UTF-16 (wmain, linked with
// -municode): argv in the ANSI code page would lose a Chinese field text or
// file name. They reach the tool as UTF-8, its own text.
#include "cli/Main.h"
#include "text/Utf16_windows.h"

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <string>
#include <vector>

int wmain(int argc, wchar_t** argv) {
    // Bytes in, bytes out, on all three streams: CRLF is the CSV's business,
    // and in text mode every "\n" of a message would become CRLF.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);

    std::vector<std::string> arguments;
    for (int i = 0; i < argc; ++i) arguments.push_back(gbt4334::text::Utf8FromWide(argv[i]));
    std::vector<char*> pointers;
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    return gbt4334::cli::Main(argc, pointers.data(), argv);
}
