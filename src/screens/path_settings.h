// SPDX-License-Identifier: MIT
// The four path settings of the program data file, edited from the title menu.
#pragma once

// Return writes them into the data file; Esc keeps the edits for this run.
void editPathSettings();
