// SPDX-License-Identifier: MIT
// The box-drawing characters of the frames that Shift-JIS lacks.
#pragma once

// Five box-drawing characters of mixed light and heavy lines that Shift-JIS
// lacks. They live in the user-defined area (0xF040 on); the source writes them
// as the private-use code points that CP932 maps to that area, so the literal
// conversion at compile time turns them into the right two bytes.
#define BOX_LEFT_LIGHT_RIGHT_DOWN_HEAVY "\uE000"       // U+2532
#define BOX_LEFT_DOWN_HEAVY_RIGHT_UP_LIGHT "\uE001"    // U+2545
#define BOX_LEFT_LIGHT_RIGHT_UP_HEAVY "\uE002"         // U+253A
#define BOX_UP_LIGHT_LEFT_DOWN_HEAVY "\uE003"          // U+252A
#define BOX_RIGHT_LIGHT_LEFT_DOWN_HEAVY "\uE004"       // U+2531
