// SPDX-License-Identifier: MIT
// The end-of-day result window.
#pragma once

// Shows the day's result, asks whether to write a report, writes it on Y.
void dayResultWindow();
void drawDayResultFrame(int autoReportMode);
