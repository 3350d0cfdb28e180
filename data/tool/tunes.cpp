// SPDX-License-Identifier: MIT
#include "tunes.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "source_text.h"

namespace {

// Turns a folder of tune sources into checked Tune values. readTunes sorts the paths and calls
// readTune for each, which walks the lines with one MusicState carried from line to line. For each
// music line statePrefix spells out the state before it, then lineSeconds parses the line, adds up
// its playing time and updates the state. readTune compares the running time with the number of
// lines written so far, and the first broken rule ends the whole reading with a SourceError.
struct MusicState {
    int tempo = 120;   // quarter notes a minute
    int octave = 4;
    int length = 4;    // default note length (4 = quarter)
    int volume = -1;   // -1: never set
    char articulation = 'N';
};

// Plays one line on paper: its seconds, and the state after it.
double lineSeconds(const SourceFile& file, int lineNumber, const std::string& text, MusicState& s) {
    // The position is shared with the lambdas below: number and duration move it past what they
    // read, and fail reports it as a column.
    size_t i = 0;
    double seconds = 0;
    auto fail = [&](const std::string& why) {
        throw SourceError(file.path, lineNumber, "column " + std::to_string(i + 1) + ": " + why);
    };
    auto number = [&](int low, int high, int fallback, const char* what) {
        // Without a digit the fallback comes back unchecked, so callers pass -1 to learn that a
        // required number is absent.
        if (i >= text.size() || !std::isdigit(static_cast<unsigned char>(text[i]))) return fallback;
        int value = 0;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
            value = value * 10 + (text[i] - '0');
            // Stopping at the first value above 1000 keeps a long row of digits from overflowing
            // the int.
            if (value > 1000) fail(std::string(what) + " is too large");
            ++i;
        }
        if (value < low || value > high)
            fail(std::string(what) + " " + std::to_string(value) + " is outside " + std::to_string(low) + ".." +
                 std::to_string(high));
        return value;
    };
    auto duration = [&](int length) {
        // Each dot adds half of what was added before. At tempo 120 a quarter note lasts 1 * 60 /
        // 120 = 0.5 s, with one dot 1.5 beats or 0.75 s, with two dots 1.75 beats or 0.875 s.
        double beats = 4.0 / length, add = beats / 2, total = beats;
        while (i < text.size() && text[i] == '.') {
            total += add;
            add /= 2;
            ++i;
        }
        return total * 60.0 / s.tempo;
    };
    while (i < text.size()) {
        char c = static_cast<char>(std::toupper(static_cast<unsigned char>(text[i])));
        ++i;
        if (c == ' ') continue;
        if (c >= 'A' && c <= 'G') {
            // A sharp or flat changes only the pitch, so it is stepped over and does not count in
            // the time.
            if (i < text.size() && (text[i] == '#' || text[i] == '+' || text[i] == '-')) ++i;
            int length = number(1, 64, s.length, "note length");
            seconds += duration(length);
            // The octave is checked when a note sounds, not at O, < or >, so a line may pass
            // through octave 0 or 8 as long as no lettered note is played there.
            if (s.octave < 1 || s.octave > 7) fail("note outside octaves 1..7");
        } else if (c == 'R' || c == 'P') {
            seconds += duration(number(1, 64, s.length, "rest length"));
        } else if (c == 'N') {
            // The note number is checked and then dropped, since only the time matters here; the
            // note lasts the default length.
            number(0, 84, 0, "note number");
            seconds += duration(s.length);
        } else if (c == 'L') {
            s.length = number(1, 64, -1, "length");
            if (s.length < 0) fail("L needs a length");
        } else if (c == 'O') {
            s.octave = number(0, 8, -1, "octave");
            if (s.octave < 0) fail("O needs an octave");
        } else if (c == '<') {
            --s.octave;
        } else if (c == '>') {
            ++s.octave;
        } else if (c == 'T') {
            s.tempo = number(32, 255, -1, "tempo");
            if (s.tempo < 0) fail("T needs a tempo");
        } else if (c == 'V') {
            s.volume = number(0, 15, -1, "volume");
            if (s.volume < 0) fail("V needs a volume");
        } else if (c == 'M') {
            // At the end of the text m is 0, which matches no letter and so ends in the error.
            char m = i < text.size() ? static_cast<char>(std::toupper(static_cast<unsigned char>(text[i]))) : 0;
            if (m == 'L' || m == 'N' || m == 'S') s.articulation = m;
            else fail("only ML, MN and MS belong in a tune line");
            ++i;
        } else {
            // Steps back to the refused character, so that both the message and its column point
            // at it.
            --i;
            fail(std::string("'") + text[i] + "' is not music macro language");
        }
    }
    return seconds;
}

// A fresh state gives "T120O4L4". Volume is left out until a line has set it, and articulation
// while it is the normal one.
std::string statePrefix(const MusicState& s) {
    std::string p = "T" + std::to_string(s.tempo) + "O" + std::to_string(s.octave) + "L" + std::to_string(s.length);
    if (s.volume >= 0) p += "V" + std::to_string(s.volume);
    if (s.articulation != 'N') p += std::string("M") + s.articulation;
    return p;
}

Tune readTune(const std::string& path) {
    SourceFile file = readSourceFile(path);
    std::string stem = std::filesystem::path(path).stem().string();
    std::string upper;
    for (char c : stem) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // The length is tested after upper-casing, on the stem alone; the extension .MCS comes on top
    // of the eight characters.
    bool plain = !upper.empty() && upper.size() <= 8 &&
                 std::all_of(upper.begin(), upper.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
    if (!plain) throw SourceError(path, 0, "a tune's file name must be 1-8 letters, digits or _ (it becomes NAME.MCS)");
    Tune tune;
    tune.fileName = upper + ".MCS";
    MusicState state;
    for (const SourceLine& line : file.lines) {
        std::string text = line.text;
        text.erase(0, text.find_first_not_of(" \t") == std::string::npos ? text.size() : text.find_first_not_of(" \t"));
        while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
        if (text.empty() || text[0] == ';') continue;
        if (text == "_") {
            // Adds a line but no time, which uses up a lead: after a first line of 2 s the tune is
            // 1 s ahead, and after "_" it is level.
            tune.lines.push_back("");
        } else {
            std::string compact;
            for (char c : text)
                if (c != ' ') compact += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            // Must come before lineSeconds, which changes the state: the prefix has to say what
            // held at the start of the line.
            std::string prefix = statePrefix(state);
            double seconds = lineSeconds(file, line.number, compact, state);
            // A line that only sets tempo, octave or length sounds nothing:
            // the next line's restated state carries it.
            if (seconds == 0) continue;
            tune.seconds += seconds;
            tune.lines.push_back(prefix + compact);
        }
        // Positive means more music than lines. A first line of 2 s is 1.0 ahead and passes; one
        // of 0.5 s is 0.5 behind and fails. The 1e-9 keeps rounding in the sums from failing a
        // tune that sits exactly on a limit.
        double ahead = tune.seconds - static_cast<double>(tune.lines.size());
        if (ahead > 1.0 + 1e-9 || ahead < -1.0 / 3 - 1e-9) {
            char why[160];
            std::snprintf(why, sizeof why,
                          "after this line the tune has played %.2f s over %zu lines: it runs %.2f s %s the "
                          "one-second timer",
                          tune.seconds, tune.lines.size(), std::fabs(ahead), ahead > 0 ? "ahead of" : "behind");
            throw SourceError(path, line.number, why);
        }
        if (tune.lines.size() > 99) throw SourceError(path, line.number, "the game plays at most 99 lines");
    }
    if (tune.lines.empty()) throw SourceError(path, 0, "has no music lines");
    // Tighter than the limits inside the loop: a tune of 8 lines and 8.5 s may pass each line and
    // still fail here, because the difference would return with each repeat.
    if (std::fabs(tune.seconds - static_cast<double>(tune.lines.size())) > 0.25)
        throw SourceError(path, 0, "the whole tune should last as many seconds as it has lines, so that it repeats in step");
    return tune;
}

}  // namespace

std::vector<Tune> readTunes(const std::string& folder) {
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".mml") paths.push_back(entry.path().string());
    // The directory iterator gives no fixed order; sorting makes the order of the tunes the same
    // on each run.
    std::sort(paths.begin(), paths.end());
    std::vector<Tune> tunes;
    for (const std::string& path : paths) {
        tunes.push_back(readTune(path));
        // Compares the new tune with those before it, not with itself. Names that differ only in
        // case, such as march.mml and March.mml, meet here because readTune upper-cases them.
        for (size_t k = 0; k + 1 < tunes.size(); ++k)
            if (tunes[k].fileName == tunes.back().fileName)
                throw SourceError(path, 0, "two tunes would both be " + tunes.back().fileName);
    }
    if (tunes.size() < 3) throw SourceError(folder, 0, "ship at least three tunes");
    return tunes;
}
