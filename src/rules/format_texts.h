// Texts that are part of the game's files and of the state read from them:
// the same bytes in every language, since files written in one language are
// read in another. The texts the player sees are the texts layer's.
#pragma once

// The weekday names of the game state (weekdayName), Monday first, as the
// data file's loading sets them and the report files record them.
inline constexpr const char* kWeekdayNames[7] = {"月", "火", "水", "木", "金", "土", "日"};
