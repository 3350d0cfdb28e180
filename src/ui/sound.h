// Sound through one mixer: the beep, tones, and a channel for background
// music. A tick is one clock tick of the old machine, 1/18.2 s (about 55 ms).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr int kSampleRate = 44100;
constexpr double kTickSeconds = 1.0 / 18.2;

void beep();
// Queues a tone after any tones still sounding; returns at once.
void playTone(int frequencyHz, int ticks);

// Music channel: queues one music-macro-language string in background mode.
void queueMusic(const std::string& mml);
void stopMusicPlayback();

// Mixes the next count samples (mono, -1..1) of everything that sounds.
void mixAudio(float* out, int count);
void resetSound();
