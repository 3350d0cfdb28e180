// SPDX-License-Identifier: MIT
#include "machine/program_end.h"

// Throwing, unlike exit, destroys the callers' local objects on the way.
void endProgram(int status) { throw ProgramEnd{status}; }
