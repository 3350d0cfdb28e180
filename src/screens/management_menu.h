// SPDX-License-Identifier: MIT
// The management phase between business days: the hall view and its menu.
#pragma once

// How the management phase ended.
enum class ManagementEnd {
    nextDay,   // the player continued business (or the phase was skipped)
    newStore,  // a store below zero was closed for a new one from the title
};

// Returns when the player continues business, or closes a store whose funds
// are below zero for a new one; ends the program on 営業終了.
// Skipped (returns at once) in the automatic play modes while funds are positive.
ManagementEnd runManagement();
