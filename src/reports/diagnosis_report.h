// The diagnosis report: one 1762-byte block per reported day.
#pragma once

// mode 0 appends the current day's block to reportFileName; any other value
// shows the report file.
void diagnosisReport(int mode);
