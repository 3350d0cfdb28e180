// SPDX-License-Identifier: MIT
// Sound through one mixer: the beep, tones, and a channel for background
// music. A tick is one clock tick of the old machine, 1/18.2 s (about 55 ms).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio_format.h"
#include "machine/mml_player.h"

constexpr double kTickSeconds = 1.0 / 18.2;

// A short square beep of about 2 kHz and 0.1 s; a new beep restarts it.
void beep();
// Queues a tone after any tones still sounding; returns at once. A square
// wave of frequencyHz for ticks clock ticks (ticks * 44100 / 18.2 samples,
// rounded). A frequency below 20 Hz or above 20000 Hz is a rest of that
// length.
void playTone(int frequencyHz, int ticks);
bool tonesSounding();  // tones still queued or sounding

// Music channel: queues one music-macro-language string in background mode.
// The music player renders each string into its queue of samples
// (machine/mml_player.h), which the mixer pulls from.
void queueMusic(const std::string& mml);

// Mixes the next count samples (mono, -1..1) of everything that sounds.
// Thread-safe: the audio device's callback calls it.
void mixAudio(float* out, int count);
// True when nothing sounds or waits to sound.
bool soundIdle();
// --mute: mixAudio gives silence (sounds still run their course).
void setSoundMuted(bool muted);
bool soundMuted();
void resetSound();
