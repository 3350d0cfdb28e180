// SPDX-License-Identifier: MIT
// The background music player: strings of music macro language (the command
// set of the BASIC PLAY statement) rendered into samples for the mixer's
// music channel.
//
// Commands (lowercase works as uppercase; blanks and anything unknown are
// skipped without a sound):
//   A..G   a note; then an optional # or + (sharp) or - (flat), an optional
//          length and dots. Without a length the default length L is used.
//   N n    note number n, 0..96 (0 = a rest of the default length); dots.
//   R n, P n  a rest; length and dots as for a note.
//   L n    default length, 1..64 (1 = whole, 4 = quarter, 3 = half-note
//          triplet, 12 = eighth triplet ...).
//   O n    octave 1..8;  < and > one octave down and up (kept within 1..8).
//   T n    tempo in quarter notes per minute, 32..255.
//   V n    volume 0..15 (0 = silent).
//   MB, MF background and foreground: both queue here, the game never waits.
//   ML, MN, MS  legato, normal, staccato: 8/8, 7/8, 6/8 of a note's length
//          sounds, the rest of it is silence.
// A number out of range makes its command do nothing (an out-of-range note
// length falls back to the default length).
//
// Pitch: equal temperament with A of octave 4 at 440 Hz. An octave runs
// from C to B; O4 starts at C4 = 261.63 Hz, so O1 C = 32.70 Hz and O8 B =
// 7902 Hz. Note numbers: N = 12 * (octave - 1) + semitone + 1, semitone 0 for
// C .. 11 for B, so N1 = O1 C, N46 = O4 A (440 Hz), N96 = O8 B. A sharp or
// flat that leaves 1..96 (O1 C-, O8 B+) is a rest of the note's length.
//
// Length: a note of length n lasts 4/n quarter notes, a quarter 60/T
// seconds. Each dot adds half of what the one before added: C4. = 1.5
// quarters, C4.. = 1.75.
#pragma once

#include <string_view>
#include <vector>

#include "platform/audio_format.h"

// Player state; it carries over from one string to the next.
struct MmlState {
    int octave = 4;
    int length = 4;        // default note length
    int tempo = 120;
    int volume = 8;
    int soundingEighths = 7;  // ML 8, MN 7, MS 6
    bool background = false;  // MB / MF: recorded, queueing is the same
    double phase = 0;         // of the wave, 0..1: continuous across notes
    double clock = 0;         // fraction of a sample, 0..1, owed to the next string
};

// Music queued beyond this is a full queue: the next line is dropped.
constexpr long long kMusicQueueLimit = 4LL * kSampleRate;
// One string renders at most this much sound; the rest of a longer one
// still changes the state but gives no samples.
constexpr long long kMaxMmlSamples = 16LL * kSampleRate;

// Renders one string (mono, -1..1, 44100 Hz) and updates the state. At most
// maxSamples samples are rendered, the rest of the string as beyond
// kMaxMmlSamples: the game plays with that cap, a caller that only checks
// the sound may take a smaller one.
std::vector<float> renderMml(MmlState& state, std::string_view mml, long long maxSamples = kMaxMmlSamples);
// Frequency in Hz of note number 1..96.
double mmlNoteFrequency(int note);

// The music channel's player: renders the string with the player's state and
// appends it to the player's queue of samples, unless the queue is full; then the string is dropped (its
// commands still change the state, so that later lines keep their octave,
// tempo and volume). False when dropped.
bool queueMmlLine(std::string_view mml);
// Back to the state at start-up (O4, L4, T120, V8, MN), the queue empty.
void resetMmlPlayer();

// The queue the mixer pulls from. Thread-safe: the audio device's callback
// pulls while the game queues.
// Appends a block of rendered music (mono, -1..1, 44100 Hz) after the blocks
// still queued; they sound one after another.
void queueMusicSamples(std::vector<float> samples);
// Samples of music still to sound: the player tops the queue up from this.
long long musicSamplesQueued();
// Takes the next count samples of music into out; 0 where none is queued.
void pullMusicSamples(float* out, int count);
