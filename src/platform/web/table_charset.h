// SPDX-License-Identifier: MIT
// Character conversion (CP932 <-> UTF-8) through the build's table of
// glibc's iconv: the same results as the desktop's converter, refusals
// included, on a host that has no CP932 converter (the browser). The browser
// build's convertCharacter (platform/host.h) is this.
#pragma once

#include <string>
#include <string_view>

#include "platform/host.h"

bool tableConvertCharacter(CharacterCodec codec, std::string_view in, std::string& out);
