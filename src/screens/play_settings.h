// SPDX-License-Identifier: MIT
// Play mode, machine-state display and automatic reports.
#pragma once

// Edits playMode, showMachineStates and autoReportMode in place; returns -1
// when the machine-state display was switched off (the caller redraws the
// hall), else 0.
int editPlaySettings();
