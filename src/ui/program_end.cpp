/*
 * Throws rather than exits, so local objects are destroyed during unwinding.
 */
#include "ui/program_end.h"

void endProgram(int status) { throw ProgramEnd{status}; }
