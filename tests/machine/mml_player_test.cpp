// SPDX-License-Identifier: MIT
#include "machine/mml_player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "machine/sound.h"

namespace {

// Frequency from the upward zero crossings (interpolated) of samples[from, to).
double pitchOf(const std::vector<float>& s, size_t from = 0, size_t to = SIZE_MAX) {
    // The default end of SIZE_MAX stands for the whole vector; clamping it here keeps the loop
    // inside the samples.
    to = std::min(to, s.size());
    double first = -1, last = -1;
    int crossings = 0;
    for (size_t i = from + 1; i < to; ++i) {
        if (s[i - 1] < 0 && s[i] >= 0) {
            // Places the crossing between the two samples by a straight line: from -0.2 to 0.6 it
            // lies 0.2 / 0.8 = 0.25 past sample i - 1. The divisor cannot be zero, since the first
            // sample is below zero and the second is not.
            double at = static_cast<double>(i - 1) + s[i - 1] / (s[i - 1] - s[i]);
            if (first < 0) first = at;
            last = at;
            ++crossings;
        }
    }
    // One crossing spans no period, so silence and very short sounds report a pitch of 0.
    if (crossings < 2) return 0;
    // n crossings enclose n - 1 whole periods: 441 crossings over 44000 samples at 44100 Hz give
    // 440 * 44100 / 44000 = 441 Hz.
    return (crossings - 1) * kSampleRate / (last - first);
}

// One past the last sample that sounds; 0 when all is silence.
size_t soundEnd(const std::vector<float>& s) {
    for (size_t i = s.size(); i > 0; --i)
        if (s[i - 1] != 0) return i;
    return 0;
}

// Takes the largest magnitude in [from, to), with the end clamped as in pitchOf; an empty range
// gives 0.
float peakOf(const std::vector<float>& s, size_t from = 0, size_t to = SIZE_MAX) {
    float peak = 0;
    for (size_t i = from; i < std::min(to, s.size()); ++i) peak = std::max(peak, std::fabs(s[i]));
    return peak;
}

// Starts from a fresh state on every call, so no octave, tempo or volume leaks from one case into
// another.
std::vector<float> render(std::string_view mml) {
    MmlState state;
    return renderMml(state, mml);
}

// The cases pin the numbering too: N1 is O1C and numbers rise by semitones, so N37 is C in octave
// 4 and N46 the A nine semitones above it, whatever octave is set. Octave steps stop at 1 and 8,
// which is why O8>A stays at 7040 Hz.
TEST(MmlPlayer, NotesSoundAtTheirPitch) {
    struct Case {
        const char* mml;
        double hz;
    } cases[] = {
        {"A", 440.0},        {"O5C", 523.251},   {"O2A", 110.0},     {"C", 261.626},
        {"C#", 277.183},     {"C+", 277.183},    {"D-", 277.183},    {"B-", 466.164},
        {"O1C", 32.703},     {"O8B", 7902.13},   {"O3G#", 207.652},  {"N46", 440.0},
        {"N1", 32.703},      {"N96", 7902.13},   {"N37", 261.626},   {"O7N46", 440.0},
        {"a", 440.0},        {"o5c", 523.251},   {">A", 880.0},      {"<A", 220.0},
        {"O3>>A", 880.0},    {"O1<<A", 55.0},    {"O8>A", 7040.0},   {"O2 A", 110.0},
        {"F-", 329.628},     {"E#", 349.228},
    };
    for (const Case& c : cases) {
        // A whole note at the default tempo lasts two seconds, 88200 samples, so even the lowest
        // note gives pitchOf dozens of periods to average over.
        std::vector<float> s = render(std::string("L1 ") + c.mml);
        ASSERT_EQ(s.size(), 88200u) << c.mml;
        // The tolerance is 0.1 %, while neighbouring semitones lie about 6 % apart, so a note off
        // by one step fails.
        EXPECT_NEAR(pitchOf(s), c.hz, c.hz * 0.001) << c.mml;
    }
    EXPECT_NEAR(mmlNoteFrequency(1), 32.703, 0.001);
    EXPECT_NEAR(mmlNoteFrequency(96), 7902.13, 0.01);
}

// The expected counts follow 44100 * 240 / (tempo * length): T120 C4 gives 22050. Each dot adds
// half of the part before it, so C4.. is 22050 * 1.75 = 38587.5. N0 acts as a rest of the current
// length, and V0 keeps a note's time but silences it.
TEST(MmlPlayer, NotesAndRestsLastTheirLengthAtTheTempo) {
    struct Case {
        const char* mml;
        size_t samples;
        bool sounds;
    } cases[] = {
        {"T120 C4", 22050, true},      {"T60 C4", 44100, true},       {"T240 C8", 5512, true},
        {"T150 C2", 35280, true},      {"T120 C1", 88200, true},      {"T120 C3", 29400, true},
        {"T32 C1", 330750, true},      {"T255 C64", 648, true},       {"T120 C4.", 33075, true},
        {"T120 C4..", 38587, true},    {"T120 C2.", 66150, true},     {"T120 C8...", 20671, true},
        {"R4", 22050, false},          {"P8", 11025, false},          {"R4.", 33075, false},
        {"T60 P2", 88200, false},      {"L8 C", 11025, true},         {"L8 C4", 22050, true},
        {"L16 R", 5512, false},        {"L3 C", 29400, true},         {"N46", 22050, true},
        {"L2 N46.", 66150, true},      {"N0", 22050, false},          {"L8 N0", 11025, false},
        {"C8 D8 E8 F8", 44100, true},  {"L16 CDEFGAB>C<BAGFEDC", 82687, true},
        {"T200 L12 CCC", 13230, true}, {"V0 C", 22050, false},
    };
    for (const Case& c : cases) {
        std::vector<float> s = render(c.mml);
        // One sample of slack covers lengths that are not whole, such as 5512.5 for T240 C8.
        EXPECT_NEAR(static_cast<double>(s.size()), static_cast<double>(c.samples), 1) << c.mml;
        EXPECT_EQ(soundEnd(s) > 0, c.sounds) << c.mml;
        EXPECT_LE(peakOf(s), 1.0f) << c.mml;
    }
}

// The fraction is of the note's full length, which the buffer keeps: silence fills the rest. Where
// two articulations follow each other, the later one counts.
TEST(MmlPlayer, ArticulationSoundsItsFractionThenSilence) {
    struct Case {
        const char* mml;
        double sounding;
    } cases[] = {{"C", 7.0 / 8}, {"MN C", 7.0 / 8}, {"ML C", 1.0}, {"MS C", 3.0 / 4}, {"ms c2", 3.0 / 4},
                 {"MS ML C", 1.0}, {"MS MN C", 7.0 / 8}};
    for (const Case& c : cases) {
        std::vector<float> s = render(c.mml);
        ASSERT_FALSE(s.empty()) << c.mml;
        EXPECT_NEAR(static_cast<double>(soundEnd(s)), c.sounding * s.size(), 2) << c.mml;
    }
    // The staccato note sounds throughout its three quarters, not just at its ends.
    std::vector<float> s = render("MS C");
    EXPECT_NEAR(pitchOf(s, 0, s.size() * 3 / 4), 261.626, 0.3);
    // The window runs from 5/8 of the note to 200 samples before the sound stops, which leaves out
    // the final fade to silence.
    EXPECT_GT(peakOf(s, s.size() * 5 / 8, s.size() * 3 / 4 - 200), 0.05f);
}

TEST(MmlPlayer, VolumeScalesTheLevel) {
    // "A" without a V command stands for volume 8, the default.
    float v15 = peakOf(render("V15 A")), v8 = peakOf(render("A")), v1 = peakOf(render("V1 A"));
    EXPECT_EQ(peakOf(render("V0 A")), 0.0f);
    EXPECT_GT(v15, v8);
    EXPECT_GT(v8, v1);
    EXPECT_GT(v1, 0.0f);
    EXPECT_LE(v15, 1.0f);
}

TEST(MmlPlayer, NotesStartAndEndWithoutClicks) {
    // Normal articulation: note ends before its length; legato: the next note
    // follows at once. Either way each note rises from and falls to silence.
    for (const char* mml : {"O6 CD", "ML O6 CD", "ML V15 O8 B O1 C"}) {
        std::vector<float> s = render(mml);
        ASSERT_EQ(s.size(), 44100u) << mml;
        float peak = peakOf(s);
        // Cuts off the second note first; otherwise soundEnd would report the end of the whole
        // string.
        size_t firstEnd = soundEnd(std::vector<float>(s.begin(), s.begin() + 22050));
        // These are the first and last sounding samples of both notes; a jump to a tenth of the
        // peak or more there would be heard as a click.
        for (size_t i : {size_t{0}, firstEnd - 1, size_t{22050}, soundEnd(s) - 1})
            EXPECT_LT(std::fabs(s[i]), peak / 10) << mml << " at " << i;
    }
}

TEST(MmlPlayer, StateCarriesFromOneStringToTheNext) {
    MmlState state;
    // A string of settings alone yields no samples but still changes the state that the next calls
    // use.
    EXPECT_TRUE(renderMml(state, "O5 L8 T60 MS V15 MB").empty());
    std::vector<float> s = renderMml(state, "C");
    ASSERT_EQ(s.size(), 22050u);  // an eighth at 60
    EXPECT_NEAR(pitchOf(s), 523.251, 0.5);
    EXPECT_NEAR(static_cast<double>(soundEnd(s)), 22050 * 0.75, 2);
    EXPECT_GT(peakOf(s), peakOf(render("O5 L8 T60 MS C")));  // V15 over V8
    EXPECT_TRUE(state.background);
    // Two steps down take the octave from 5 to 3, so the next C is expected at 130.813 Hz, a
    // quarter of the earlier pitch.
    renderMml(state, "<<");
    EXPECT_NEAR(pitchOf(renderMml(state, "ML C")), 130.813, 0.2);
    // Fractions of a sample carry over: three strings of a 64th at 255 add
    // up to the length of one string holding all three.
    MmlState split;
    size_t total = 0;
    // One such note lasts 648.53 samples. Three make 1945.59, while dropping the fraction every
    // time would give 3 * 648 = 1944.
    for (int i = 0; i < 3; ++i) total += renderMml(split, "T255 C64").size();
    EXPECT_EQ(total, render("T255 C64 C64 C64").size());
}

// Out-of-range numbers leave the setting as it was, and unknown characters are skipped. N97 and
// above take no time at all, but a sharp or flat that leaves the note range, as in O8B#, keeps its
// length in silence.
TEST(MmlPlayer, MalformedStringsRenderSensiblyWithoutCrash) {
    struct Case {
        const char* mml;
        size_t samples;
        double hz;  // 0: silence; -1: several pitches, only the length counts
    } cases[] = {
        {"", 0, 0},
        {"HIJKQSUWXYZ!?;=,$%&*()[]{}", 0, 0},
        {"O99A", 22050, 440.0},
        {"O0A", 22050, 440.0},
        {"T0C", 22050, 261.626},
        {"T31 T256 C", 22050, 261.626},
        {"T99999999999999999999999999C", 22050, 261.626},
        {"L0C", 22050, 261.626},
        {"L65C", 22050, 261.626},
        {"L99999999999999999999C", 22050, 261.626},
        {"C999", 22050, 261.626},
        {"C0", 22050, 261.626},
        {"N200", 0, 0},
        {"N97", 0, 0},
        {"N999999999999999999999", 0, 0},
        {"V99A", 22050, 440.0},
        {"O", 0, 0},
        {"T", 0, 0},
        {"L", 0, 0},
        {"N", 0, 0},
        {"V", 0, 0},
        {"M", 0, 0},
        {"MZC", 22050, 261.626},
        {"A#", 22050, 466.164},
        {"A-", 22050, 415.305},
        {"O1C-", 22050, 0},
        {"O8B#", 22050, 0},
        {"O1<<<<<<<<<C", 22050, 32.703},
        {"O8>>>>>>>>>C", 22050, 4186.01},
        {"T 60 C", 44100, 261.626},
        {"C4..........................................", 44099, 261.626},
        {"\x82\xa0\x82\xa2 A", 22050, 440.0},
        {"...###+++---<>", 0, 0},
        {"c4e8g8", 44100, -1},
    };
    for (const Case& c : cases) {
        std::vector<float> s = render(c.mml);
        EXPECT_NEAR(static_cast<double>(s.size()), static_cast<double>(c.samples), 1) << c.mml;
        if (c.hz > 0) {
            EXPECT_NEAR(pitchOf(s), c.hz, c.hz * 0.002) << c.mml;
        } else if (c.hz == 0) {
            EXPECT_EQ(peakOf(s), 0.0f) << c.mml;
        } else {
            // With several notes in the string the crossings would average to a meaningless pitch,
            // so it is enough that something sounds.
            EXPECT_GT(peakOf(s), 0.0f) << c.mml;
        }
    }
    // An unterminated command does not disturb the state.
    MmlState state;
    renderMml(state, "O");
    renderMml(state, "T");
    EXPECT_EQ(render("A").size(), renderMml(state, "A").size());
}

TEST(MmlPlayer, LongStringsStopAtTheLimitButKeepTheirState) {
    MmlState state;
    std::string longLine = "T32";
    // A whole note at tempo 32 lasts 7.5 s, so the twenty go well past the limit and the settings
    // added after them lie beyond the cut.
    for (int i = 0; i < 20; ++i) longLine += " C1";  // 150 s
    longLine += " O6 T240";
    EXPECT_EQ(renderMml(state, longLine).size(), static_cast<size_t>(kMaxMmlSamples));
    // A quarter at 240 is 11025 samples and A in octave 6 is 1760 Hz, so both values prove that
    // the tail was still read.
    std::vector<float> s = renderMml(state, "A");
    EXPECT_EQ(s.size(), 11025u);
    EXPECT_NEAR(pitchOf(s), 1760.0, 2);
}

// A smaller cap renders the sound up to the note it cuts as the whole
// string does, and moves the state through the whole string.
TEST(MmlPlayer, ASmallerCapRendersTheStartOfTheSameSound) {
    struct Case {
        const char* mml;
        long long cap;
        size_t sameUpTo;  // the start of the note the cap cuts, or the cap
    };
    // The second cap, 30000, falls inside the note that starts at 22050; 700 falls inside the
    // first note, which starts at 0. A cap of 0 leaves the state as the thing to check.
    const Case cases[] = {
        {"T120 L4 CDEF", 22050, 22050},  // a quarter is 22050 samples
        {"T120 L4 CDEF", 30000, 22050},
        {"MS V15 C4. D8 N46 R4 E2 T200 L16 O5", 0, 0},
        {"ML T32 O1 C1 MB V3 A1 <<G", 700, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mml) + " cap " + std::to_string(c.cap));
        MmlState whole, capped;
        // A clock that starts off zero shows that both runs carry the same fraction of a sample.
        whole.clock = capped.clock = 0.25;
        const std::vector<float> full = renderMml(whole, c.mml);
        const std::vector<float> start = renderMml(capped, c.mml, c.cap);
        ASSERT_EQ(start.size(), std::min(full.size(), static_cast<size_t>(c.cap)));
        // The comparison stops where the cut note starts, because that note's own samples may
        // differ from the full rendering.
        EXPECT_TRUE(std::equal(start.begin(), start.begin() + static_cast<long>(c.sameUpTo), full.begin()));
        if (c.cap > static_cast<long long>(c.sameUpTo)) {
            EXPECT_GT(peakOf(start, c.sameUpTo), 0.1f) << "the cut note sounds";
        }
        // From here on the capped run must end in the same state as the whole one, clock included,
        // even though it left out notes.
        EXPECT_EQ(capped.octave, whole.octave);
        EXPECT_EQ(capped.length, whole.length);
        EXPECT_EQ(capped.tempo, whole.tempo);
        EXPECT_EQ(capped.volume, whole.volume);
        EXPECT_EQ(capped.soundingEighths, whole.soundingEighths);
        EXPECT_EQ(capped.background, whole.background);
        EXPECT_EQ(capped.clock, whole.clock);
    }
}

TEST(MmlPlayer, RandomStringsStayInBounds) {
    const std::string alphabet = "ABCDEFGNRPLOTVM<>#+-. 0123456789xyz,;abcdefgmnlst";
    // The fixed seed repeats the same strings on every run, so a failure can be reproduced from
    // the printed string.
    std::mt19937 random(12345);
    // One state serves all hundred strings, so settings pile up and the ranges below must hold
    // after any mixture of them.
    MmlState state;
    for (int n = 0; n < 100; ++n) {
        std::string mml;
        int length = static_cast<int>(random() % 40);
        for (int i = 0; i < length; ++i) mml += alphabet[random() % alphabet.size()];
        std::vector<float> s = renderMml(state, mml);
        EXPECT_LE(s.size(), static_cast<size_t>(kMaxMmlSamples)) << mml;
        EXPECT_LE(peakOf(s), 1.0f) << mml;
        EXPECT_GE(state.octave, 1);
        EXPECT_LE(state.octave, 8);
        EXPECT_GE(state.tempo, 32);
        EXPECT_LE(state.tempo, 255);
        // The clock holds the part of a sample left over, so it stays below one whole sample.
        EXPECT_GE(state.clock, 0.0);
        EXPECT_LT(state.clock, 1.0);
    }
}

// Pulls count samples through the mixer, which also plays that much off the music queue.
std::vector<float> mix(long long count) {
    std::vector<float> out(static_cast<size_t>(count));
    mixAudio(out.data(), static_cast<int>(count));
    return out;
}

TEST(MmlPlayer, AFullQueueDropsTheLineButKeepsItsState) {
    // The mixer and the player keep their state between calls, so the test resets both here and
    // again at the end.
    resetSound();
    resetMmlPlayer();
    queueMusic("MB");  // the music channel hands strings to the player
    EXPECT_EQ(musicSamplesQueued(), 0);
    queueMusic("T120 L1 C C");  // 4 s
    EXPECT_EQ(musicSamplesQueued(), 4LL * kSampleRate);
    // The refused line adds no samples, yet its O2 takes effect, which the pitch at the end
    // confirms.
    EXPECT_FALSE(queueMmlLine("O2 A"));  // full: dropped
    EXPECT_EQ(musicSamplesQueued(), 4LL * kSampleRate);
    mix(kSampleRate);  // one second plays
    EXPECT_TRUE(queueMmlLine("A"));
    // The accepted A inherits T120 and L1 from the queued string and so adds two seconds to the
    // three still waiting.
    EXPECT_EQ(musicSamplesQueued(), 3LL * kSampleRate + 2 * kSampleRate);
    // A just-accepted line may take the queue past the limit; the next waits.
    EXPECT_FALSE(queueMmlLine("C"));
    // Plays out the rest of the two Cs, so that the next two seconds hold the A alone.
    mix(3LL * kSampleRate);
    std::vector<float> last = mix(2LL * kSampleRate);
    EXPECT_NEAR(pitchOf(last), 110.0, 0.2);  // the dropped line's octave holds
    EXPECT_TRUE(soundIdle());
    resetSound();
    resetMmlPlayer();
}

}  // namespace
