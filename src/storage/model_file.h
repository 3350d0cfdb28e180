// SPDX-License-Identifier: MIT
// The new-machine data file: one record per model after a "%" line, every
// value line led by a 28-byte label.
#pragma once

#include <cstdint>
#include <string>

#include "rules/format_texts.h"
#include "rules/model_record.h"

constexpr int kModelLabelBytes = 28;
// A model's English name and feature are optional lines of their own right
// after the record's last value, in either order, led by the labels
// kEnglishNameLabel and kEnglishFeatureLabel. Items a reader may skip keep
// one file for both languages: a model and its English texts stay in one
// record, an older program reads the values and passes over the lines as it
// passes over every line outside a record's values, and a file without them
// reads as before. (A file beside this one would have to follow the path
// setting of this one and keep its names in step by hand.)
// Value lines of a record after the "%" line: name, feature, price, the 13
// figures and the 9 odds.
constexpr int kModelValueLines = 25;

// Scans newMachineDataPath for "%" items and fills modelCount and
// modelFilePos (at most 999 records), then modelName and modelFeature from
// each record's first two lines and modelEnglishName and
// modelEnglishFeature from the lines after its values (empty when the
// record ends before). A damaged record is found only when it is read; no
// file gives no models.
void buildModelIndex();
// Reads model k (1..modelCount). A missing file, a record that ends early, an
// unreadable value or one beyond its range ends the program with a message
// naming the file, the line and the field.
void readModelRecord(int k, ModelRecord& record);

// A model name as the player sees it: in English, the English name of the
// indexed model whose name this is (both padded to 30 bytes), else the name
// itself. What is stored stays as it is.
std::string shownModelName(const std::string& name);
// The same for a name as a column of columns bytes holds it (the report's
// island rows): the model names cut and padded as that column cuts them.
std::string shownModelName(const std::string& shown, int columns);
// A model feature as the player sees it, in the same way (42 bytes).
std::string shownModelFeature(const std::string& feature);
