// SPDX-License-Identifier: MIT
// Background music: data/bgm/NAME.mml sources, one music-macro-language
// string a line, into NAME.MCS files.
#pragma once

#include <string>
#include <vector>

struct Tune {
    std::string fileName;            // "NAME.MCS"
    std::vector<std::string> lines;  // as written to the file
    double seconds = 0;              // playing time of all lines
};

// Reads every *.mml of the folder. Each source line is one line of the file
// and should sound about one second, because the game hands the player one
// line a second: the running total may run at most a second ahead of the
// line count and a third of a second behind it. "_" alone is an empty line
// (silence while a long note of the line before sounds on); blank lines and
// lines starting with ';' are comments, and a line that only sets tempo,
// octave or length is not a line of the file. Every line of the file starts by
// restating tempo, octave and length, so it sounds the same whether the
// player keeps them from string to string or not.
std::vector<Tune> readTunes(const std::string& folder);
