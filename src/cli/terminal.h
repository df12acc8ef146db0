// What mirax-cli needs from the operating system around it: its arguments, its standard
// streams and its own folder, the same on POSIX and on Windows.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace mirax::cli {

// The program's arguments after its name, as UTF-8. On Windows they are taken from the wide
// command line: `argv` there is in the ANSI code page, which has no room for most names.
std::vector<std::string> ProgramArguments(int argc, char** argv);

// Makes the standard streams carry our bytes unchanged: on Windows they would otherwise turn
// every "\n" into "\r\n" and show UTF-8 in the console's code page.
void SetUpStandardStreams();

// True when `stream` is a terminal (then progress is shown on it).
bool IsTerminal(std::FILE* stream);

// The folder of the running program, "" when the system does not say.
std::string ProgramFolder();

}  // namespace mirax::cli
