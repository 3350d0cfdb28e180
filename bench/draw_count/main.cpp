// SPDX-License-Identifier: MIT
// The program itself, which also prints on standard error, as it exits, how
// many draws its business days made: bench/run times a whole run against
// that many draws alone (its floor), as nebo_bench does for one day.
#include <cstdio>
#include <cstdlib>

#include "rules/draw_hooks.h"

#define main programMain
#include "../../src/main.cpp"
#undef main

namespace {

void printDraws() {
    std::fprintf(stderr, "business-day draws: %llu\n", static_cast<unsigned long long>(drawHooks.drawCount));
}

}  // namespace

int main(int argc, char** argv) {
    std::atexit(printDraws);  // also when the run ends by exit()
    return programMain(argc, argv);
}
