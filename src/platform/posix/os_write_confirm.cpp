// SPDX-License-Identifier: MIT
// On the operating system's disk a file is kept once it is synced, which the
// writes do themselves, and the desktop lists no stores beside the game.
#include "platform/host_files.h"

int confirmHostWrites() { return 0; }

void announceStoreFolders(const std::string&, const std::string&) {}
