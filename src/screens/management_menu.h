// SPDX-License-Identifier: MIT
// The management phase between business days: the hall view and its menu.
#pragma once

// Returns when the player continues business; ends the program on 営業終了.
// Skipped (returns at once) in the automatic play modes while funds are positive.
void runManagement();
