// SPDX-License-Identifier: MIT
#include "machine/sound.h"

#include <cmath>
#include <deque>
#include <mutex>
#include <vector>

#include "machine/mml_player.h"

namespace {

// Mixes queued tones, one beep and the music player's samples into a single mono stream. playTone
// and beep only set up voices and return; mixAudio later advances them sample by sample, so sound
// time passes only as samples are pulled. soundMutex guards the state they share. It is not
// recursive, so nothing called while it is held may call back into a function here that locks it.
constexpr double kBeepHz = 2000.0;
constexpr double kBeepSeconds = 0.1;
constexpr float kToneLevel = 0.25f;
constexpr float kBeepLevel = 0.25f;
// Attack and release ramps keep the square waves from clicking.
constexpr int kRampSamples = 88;  // 2 ms

struct Voice {
    double frequency = 0;  // 0: a rest
    long long length = 0;  // samples
    long long position = 0;
    double phase = 0;      // 0..1
};

std::mutex soundMutex;
std::deque<Voice> tones;
Voice beepVoice;
bool beepActive = false;
std::vector<float> musicBuffer;  // the music of the block being mixed
bool muted = false;

long long ticksToSamples(int ticks) { return std::llround(ticks * kTickSeconds * kSampleRate); }

// One sample of a square voice with ramps at both ends; advances the voice.
float voiceSample(Voice& v, float level) {
    float s = 0;
    if (v.frequency > 0) {
        long long fromEnd = v.length - 1 - v.position;
        // Distance to the nearer end of the voice: at 0 the ramp is 1/89, at 87 it is 88/89, from
        // 88 on full level.
        long long edge = v.position < fromEnd ? v.position : fromEnd;
        float ramp = edge < kRampSamples ? static_cast<float>(edge + 1) / (kRampSamples + 1) : 1.0f;
        s = (v.phase < 0.5 ? level : -level) * ramp;
        v.phase += v.frequency / kSampleRate;
        // Keeps only the fraction, so the wave runs on smoothly when a period is not a whole
        // number of samples.
        v.phase -= std::floor(v.phase);
    }
    // A rest advances too, and so holds its place in the queue for its full length.
    ++v.position;
    return s;
}

}  // namespace

void beep() {
    std::lock_guard<std::mutex> lock(soundMutex);
    beepVoice = Voice{kBeepHz, std::llround(kBeepSeconds * kSampleRate), 0, 0};
    beepActive = true;
}

void playTone(int frequencyHz, int ticks) {
    // Each queued tone thus has a positive length: one tick gives 2423 samples at 44100 Hz.
    if (ticks <= 0) return;
    double frequency = (frequencyHz < 20 || frequencyHz > 20000) ? 0.0 : frequencyHz;
    std::lock_guard<std::mutex> lock(soundMutex);
    tones.push_back(Voice{frequency, ticksToSamples(ticks), 0, 0});
}

bool tonesSounding() {
    std::lock_guard<std::mutex> lock(soundMutex);
    return !tones.empty();
}

void queueMusic(const std::string& mml) { queueMmlLine(mml); }

void mixAudio(float* out, int count) {
    std::lock_guard<std::mutex> lock(soundMutex);
    musicBuffer.resize(static_cast<size_t>(count > 0 ? count : 0));
    pullMusicSamples(musicBuffer.data(), count);
    for (int i = 0; i < count; ++i) {
        float s = 0;
        if (!tones.empty()) {
            s += voiceSample(tones.front(), kToneLevel);
            // The next tone starts on the following sample, without a gap.
            if (tones.front().position >= tones.front().length) tones.pop_front();
        }
        if (beepActive) {
            s += voiceSample(beepVoice, kBeepLevel);
            if (beepVoice.position >= beepVoice.length) beepActive = false;
        }
        s += musicBuffer[i];
        if (s > 1.0f) s = 1.0f;
        if (s < -1.0f) s = -1.0f;
        // Muting comes last, after the voices have advanced and music was pulled.
        out[i] = muted ? 0.0f : s;
    }
}

bool soundIdle() {
    std::lock_guard<std::mutex> lock(soundMutex);
    return tones.empty() && !beepActive && musicSamplesQueued() == 0;
}

void setSoundMuted(bool on) {
    std::lock_guard<std::mutex> lock(soundMutex);
    muted = on;
}

bool soundMuted() {
    std::lock_guard<std::mutex> lock(soundMutex);
    return muted;
}

void resetSound() {
    resetMmlPlayer();
    std::lock_guard<std::mutex> lock(soundMutex);
    tones.clear();
    beepActive = false;
    muted = false;
}
