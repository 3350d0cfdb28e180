// SPDX-License-Identifier: MIT
// The headless backend: no window and no sound device. Time is virtual: it
// moves only when the program waits, and with --audio-out the sound of the
// waited time is mixed then and written as a WAV file at the end.
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <vector>

#include "machine/backend.h"
#include "platform/host.h"
#include "platform/host_files.h"
#include "machine/sound.h"

namespace {

// The WAV of a headless run keeps at most this much sound.
constexpr long long kMaxRecordedSamples = 20LL * 60 * kSampleRate;
// At exit, tones and music still queued are rendered for at most this long.
constexpr long long kMaxTailSamples = 60LL * kSampleRate;

const Backend* active = &headlessBackend;

long long virtualMs = 0;
bool recording = false;
std::string recordPath;
std::vector<int16_t> recorded;
long long renderedSamples = 0;  // samples of virtual time mixed so far
bool recordingFull = false;

void recordSamples(long long count) {
    std::vector<float> block(4096);
    while (count > 0) {
        int n = static_cast<int>(std::min<long long>(count, static_cast<long long>(block.size())));
        mixAudio(block.data(), n);
        for (int i = 0; i < n; ++i) {
            if (static_cast<long long>(recorded.size()) >= kMaxRecordedSamples) {
                if (!recordingFull) std::fprintf(stderr, "nebo: %s: the recording stops at 20 minutes\n", recordPath.c_str());
                recordingFull = true;
                break;
            }
            recorded.push_back(static_cast<int16_t>(std::lround(block[i] * 32767.0f)));
        }
        count -= n;
    }
}

// Time moves only when the program waits, and the sound of the waited time
// is mixed then.
void advanceVirtualClock(int ms) {
    if (ms <= 0) return;
    virtualMs += ms;
    if (!recording) return;
    long long target = virtualMs * kSampleRate / 1000;
    if (target > renderedSamples) {
        recordSamples(target - renderedSamples);
        renderedSamples = target;
    }
}

std::string startHeadless(const Options& o) {
    virtualMs = 0;
    recorded.clear();
    renderedSamples = 0;
    recordingFull = false;
    recording = !o.audioOut.empty();
    recordPath = o.audioOut;
    return {};
}

bool stopHeadless() {
    if (!recording) return true;
    bool ok = true;
    // What is still queued would have sounded on: render it to its end.
    long long tail = 0;
    while (!soundIdle() && tail < kMaxTailSamples && !recordingFull) {
        recordSamples(kSampleRate / 10);
        tail += kSampleRate / 10;
    }
    if (!writeWav(recordPath, recorded)) {
        const int error = errno;
        std::fprintf(stderr, "nebo: %s: cannot write the WAV file (%s)\n", recordPath.c_str(), hostOutputError(error).c_str());
        ok = false;
    }
    recording = false;
    recorded.clear();
    return ok;
}

long long virtualMillis() { return virtualMs; }
void nothingToShow() {}
void noInputMethod(bool) {}
void nobodyToSee(int) {}

}  // namespace

const Backend headlessBackend = {true, startHeadless, stopHeadless, advanceVirtualClock, advanceVirtualClock, virtualMillis,
                                 noInputMethod, nothingToShow, nobodyToSee};

const Backend& activeBackend() { return *active; }

void setActiveBackend(const Backend& backend) { active = &backend; }
