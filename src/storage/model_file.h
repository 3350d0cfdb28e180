// SPDX-License-Identifier: MIT
// The new-machine data file: one record per model after a "%" line, every
// value line led by a 28-byte label.
#pragma once

#include <cstdint>
#include <string>

#include "rules/model_record.h"

constexpr int kModelLabelBytes = 28;

// Scans newMachineDataPath for "%" items and fills modelCount and
// modelFilePos (at most 999 records); no file gives no models.
void buildModelIndex();
// Reads model k (1..modelCount). A missing file, a record that ends early, an
// unreadable value or one beyond its range ends the program with a message
// naming the file, the line and the field.
void readModelRecord(int k, ModelRecord& record);
