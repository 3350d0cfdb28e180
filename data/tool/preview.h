// SPDX-License-Identifier: MIT
// A review sheet of the pictures: each one enlarged, and hall rows drawn
// with the game's own block and fill operations on each scenario's colour.
#pragma once

#include <string>

#include "pictures.h"

// Writes the sheet as a PNG; false with a message on failure.
bool writePreview(const PictureSet& pictures, const std::string& pngPath, std::string& error);
