// SPDX-License-Identifier: MIT
// The music player: each line of the input is one string of music macro
// language, played in turn with one player state, as the lines of a music
// file. Every sample must be a number within -1..1, no string may give more
// than the samples asked for, and the state must stay within its ranges.
// A line renders its first 2,048 samples only, about a twentieth of a second
// (the game's cap is 16 seconds): every command is still read and changes
// the state, and the notes that start within that time sound, cut with the
// release of a note at the cap, so a run checks thousands of inputs a second
// instead of dozens.
#include <cmath>
#include <string_view>

#include "fuzz_folder.h"
#include "machine/mml_player.h"

constexpr long long kFuzzSamples = 2048;

static void check(bool condition) {
    if (!condition) __builtin_trap();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    MmlState state;
    for (int line = 0; line < 4 && !text.empty(); ++line) {
        size_t end = text.find('\n');
        std::string_view mml = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        std::vector<float> samples = renderMml(state, mml, kFuzzSamples);
        check(static_cast<long long>(samples.size()) <= kFuzzSamples);
        for (float s : samples) check(std::isfinite(s) && s >= -1.0f && s <= 1.0f);
        check(state.octave >= 1 && state.octave <= 8);
        check(state.length >= 1 && state.length <= 64);
        check(state.tempo >= 32 && state.tempo <= 255);
        check(state.volume >= 0 && state.volume <= 15);
        check(state.soundingEighths >= 6 && state.soundingEighths <= 8);
        check(state.phase >= 0 && state.phase < 1);
        check(state.clock >= 0 && state.clock < 1);
    }
    return 0;
}
