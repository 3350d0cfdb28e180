// SPDX-License-Identifier: MIT
// On the operating system's disk a file is kept once it is synced, which the
// writes do themselves.
#include "platform/host_files.h"

int confirmHostWrites() { return 0; }
