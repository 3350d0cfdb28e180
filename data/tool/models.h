// SPDX-License-Identifier: MIT
// The models of the new-machine data file, read from data/models.txt.
#pragma once

#include <string>
#include <vector>

#include "storage/model_file.h"

struct SourceModel {
    std::string key;    // the source's name of the model, used by the starting hall
    int line = 0;       // where its block starts in the source
    ModelRecord record; // texts in Shift-JIS, unpadded
    std::string englishName;     // the optional "english:" name, unpadded; empty without one
    std::string englishFeature;  // the optional "englishFeature:", likewise
};

// Reads and checks every model; throws SourceError naming file and line.
std::vector<SourceModel> readModels(const std::string& path, long crUnitCost);

// The new-machine data file: a title line, then per model a "%" line and
// its 25 value lines, each led by its 28-byte label, and the lines of its
// English name and feature when it has them.
std::string modelFileText(const std::vector<SourceModel>& models);

// Expected balls paid out per ball shot over a long run, from the odds, the
// payouts and the 確変 rules of the model's type.
double ballRatio(const ModelRecord& record);
// One line per model of the figures above, for reviewing the balance (UTF-8).
std::string modelReport(const std::vector<SourceModel>& models, long crUnitCost);
