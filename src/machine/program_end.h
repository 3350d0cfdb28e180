// SPDX-License-Identifier: MIT
// How the program ends, for every module: endProgram throws ProgramEnd,
// which main catches to write the dumps and exit with the status.
#pragma once

#include <string>

struct ProgramEnd {
    int status;
};

[[noreturn]] void endProgram(int status);
// Reports an error that ends the program: on the screen and on stderr; in a
// window it stays up until a key is pressed or a few seconds pass; status 1.
// Defined with the backends (platform.cpp), which show it.
[[noreturn]] void fatalError(const std::string& sjisMessage);
