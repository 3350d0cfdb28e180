// SPDX-License-Identifier: MIT
// A rule set by name in a test's messages.
#pragma once

#include <ostream>

#include "rules/game_codes.h"

inline std::ostream& operator<<(std::ostream& out, RuleSet rules) {
    return out << (rules == RuleSet::revised ? "revised rules" : "original rules");
}
