// SPDX-License-Identifier: MIT
#include "platform/web/web_audio.h"

#include <emscripten.h>

#include <algorithm>
#include <vector>

#include "platform/audio_format.h"

namespace {

// Queued ahead of what sounds now: enough for the longest the program goes
// without looking at the page (a frame or two of a busy day), little enough
// that a key's beep is heard at once.
constexpr double kAheadSeconds = 0.12;
// Samples mixed in one block.
constexpr int kBlockSamples = 1024;

AudioSource audioSource = nullptr;
bool audioMuted = false;
int audioVolume = 100;
std::vector<float> block;

}  // namespace

// The page's audio: its clock (seconds, -1 until the first key started it)
// and a queue of blocks played one after another.
EM_JS(double, pageAudioTime, (), { return NeboPage.audioTime(); });
EM_JS(double, pageAudioQueuedUntil, (), { return NeboPage.audioQueuedUntil(); });
EM_JS(void, pageAudioQueue, (const float* samples, int count, int rate),
      { NeboPage.audioQueue(HEAPF32.subarray(samples >> 2, (samples >> 2) + count), rate); });
EM_JS(void, pageAudioReset, (), { NeboPage.audioReset(); });

void startPageAudio(AudioSource source, bool muted, int volume) {
    audioSource = source;
    audioMuted = muted;
    audioVolume = std::clamp(volume, 0, 100);
    block.assign(kBlockSamples, 0.0f);
}

void stopPageAudio() {
    audioSource = nullptr;
    pageAudioReset();
}

void feedPageAudio() {
    if (audioSource == nullptr) return;
    const double now = pageAudioTime();
    if (now < 0) return;
    double until = std::max(pageAudioQueuedUntil(), now);
    // The curve the ear hears as even steps, as in the window.
    const float gain = audioMuted ? 0.0f : static_cast<float>(audioVolume * audioVolume) / 10000.0f;
    while (until < now + kAheadSeconds) {
        audioSource(block.data(), kBlockSamples);
        if (gain < 1.0f)
            for (float& s : block) s *= gain;
        pageAudioQueue(block.data(), kBlockSamples, kSampleRate);
        until += static_cast<double>(kBlockSamples) / kSampleRate;
    }
}

void setWindowVolume(int volume) { audioVolume = std::clamp(volume, 0, 100); }

void setWindowMuted(bool muted) { audioMuted = muted; }
