// SPDX-License-Identifier: MIT
#include "machine/sound.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include "machine/machine.h"

namespace {

// Tests the mixer and the WAV output by the samples they produce. The Mixer tests reset the shared
// sound state, queue tones, beeps or music, pull samples through mix, and let shapeOf reduce them
// to where sound starts and ends, how often its sign flips and how loud it gets. The AudioOut test
// runs the platform headless instead, reads the finished file with readWav and measures it the
// same way.
struct Shape {
    long long firstSound = -1, lastSound = -1;
    int signChanges = 0;
    float peak = 0;
};

template <typename Sample>
Shape shapeOf(const std::vector<Sample>& samples) {
    // Silence leaves both positions at -1, so a length taken as last - first + 1 would give 1, not
    // 0; the peak tells silence.
    Shape s;
    int lastSign = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        double v = samples[i];
        s.peak = std::max(s.peak, static_cast<float>(std::fabs(v)));
        if (v == 0) continue;
        if (s.firstSound < 0) s.firstSound = static_cast<long long>(i);
        s.lastSound = static_cast<long long>(i);
        int sign = v > 0 ? 1 : -1;
        // Zeros were skipped above, so 0.2, 0, -0.2 counts as one change and 0.2, 0, 0.2 as none.
        if (lastSign != 0 && sign != lastSign) ++s.signChanges;
        lastSign = sign;
    }
    return s;
}

std::vector<float> mix(int count) {
    std::vector<float> out(count);
    mixAudio(out.data(), count);
    return out;
}

TEST(Mixer, TonesLastTheirTicksAtTheirFrequency) {
    struct Case {
        int hz, ticks;
    } cases[] = {{440, 18}, {1000, 5}, {2500, 1}};
    for (const Case& c : cases) {
        resetSound();
        playTone(c.hz, c.ticks);
        // Three seconds outlast the longest case, 18 ticks or about 0.99 s, so the mixer must be
        // idle afterwards.
        Shape s = shapeOf(mix(3 * kSampleRate));
        double seconds = c.ticks / 18.2;
        double length = static_cast<double>(s.lastSound - s.firstSound + 1);
        EXPECT_NEAR(length, seconds * kSampleRate, 3) << c.hz;
        // A wave changes sign twice a period: 440 Hz for 0.989 s gives about 870 changes.
        EXPECT_NEAR(s.signChanges, 2 * c.hz * seconds, 2) << c.hz;
        EXPECT_LE(s.peak, 1.0f);
        EXPECT_TRUE(soundIdle());
    }
}

TEST(Mixer, QueuedTonesSoundOneAfterAnotherWithRampedEdges) {
    resetSound();
    playTone(500, 2);
    playTone(0, 2);  // a rest
    playTone(500, 2);
    EXPECT_TRUE(tonesSounding());
    std::vector<float> out = mix(4 * kSampleRate / 10 * 2);
    // Two ticks are about 4846 samples at 44100 a second; three such parts end well within the 0.8
    // s mixed.
    long long tone = std::llround(2 / 18.2 * kSampleRate);
    // First tone, rest, second tone.
    Shape first = shapeOf(std::vector<float>(out.begin(), out.begin() + tone));
    Shape rest = shapeOf(std::vector<float>(out.begin() + tone, out.begin() + 2 * tone));
    Shape second = shapeOf(std::vector<float>(out.begin() + 2 * tone, out.begin() + 3 * tone));
    EXPECT_GT(first.signChanges, 100);
    EXPECT_EQ(rest.peak, 0.0f);
    EXPECT_GT(second.signChanges, 100);
    // No click: the first and last samples of a tone are near silence.
    EXPECT_LT(std::fabs(out[0]), first.peak / 10);
    EXPECT_LT(std::fabs(out[tone - 1]), first.peak / 10);
    EXPECT_FALSE(tonesSounding());
}

TEST(Mixer, BeepIsAShortHighSquare) {
    resetSound();
    beep();
    Shape s = shapeOf(mix(kSampleRate));
    double seconds = static_cast<double>(s.lastSound - s.firstSound + 1) / kSampleRate;
    EXPECT_NEAR(seconds, 0.1, 0.01);
    // Dividing by the measured length keeps the duration's tolerance out of the frequency: 400
    // changes in 0.1 s are 2000 Hz.
    EXPECT_NEAR(s.signChanges / seconds / 2, 2000, 50);
}

TEST(Mixer, MusicBlocksPlayInOrder) {
    resetSound();
    queueMusicSamples(std::vector<float>(100, 0.5f));
    queueMusicSamples(std::vector<float>(50, -0.5f));
    EXPECT_EQ(musicSamplesQueued(), 150);
    std::vector<float> out = mix(200);
    // The blocks must join without a gap: 99 is the last index of the first, 100 the first of the
    // second.
    EXPECT_EQ(out[99], 0.5f);
    EXPECT_EQ(out[100], -0.5f);
    EXPECT_EQ(out[150], 0.0f);
    EXPECT_EQ(musicSamplesQueued(), 0);
}

TEST(Mixer, MuteGivesSilence) {
    resetSound();
    setSoundMuted(true);
    playTone(440, 4);
    beep();
    queueMusicSamples(std::vector<float>(100, 0.5f));
    EXPECT_EQ(shapeOf(mix(kSampleRate)).peak, 0.0f);
    resetSound();
}

// A file shorter than the 44-byte header leaves rate, channels and bits untouched, so the caller's
// zeros then fail its checks.
std::vector<int16_t> readWav(const std::string& path, int& rate, int& channels, int& bits) {
    std::ifstream in(path, std::ios::binary);
    std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Little-endian; the casts stop a signed char from spreading its sign bit. Bytes 44 AC (hex)
    // give 0xAC44, or 44100.
    auto u16 = [&](size_t at) { return static_cast<uint8_t>(data[at]) | static_cast<uint8_t>(data[at + 1]) << 8; };
    auto u32 = [&](size_t at) { return static_cast<uint32_t>(u16(at)) | static_cast<uint32_t>(u16(at + 2)) << 16; };
    EXPECT_GE(data.size(), 44u);
    if (data.size() < 44) return {};
    EXPECT_EQ(data.substr(0, 4), "RIFF");
    EXPECT_EQ(data.substr(8, 8), "WAVEfmt ");
    // Offset 36 holds only if the format chunk has 16 bytes and the data chunk follows it
    // directly.
    EXPECT_EQ(data.substr(36, 4), "data");
    channels = u16(22);
    rate = static_cast<int>(u32(24));
    bits = u16(34);
    uint32_t bytes = u32(40);
    EXPECT_EQ(bytes, data.size() - 44);
    std::vector<int16_t> samples(bytes / 2);
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int16_t>(u16(44 + 2 * i));
    return samples;
}

// Headless with an audio file: sounds land in the WAV at their virtual time.
TEST(AudioOut, HeadlessRunWritesWhatSoundedByVirtualTime) {
    std::string path = (std::filesystem::temp_directory_path() / ("nebo-audio-" + std::to_string(getpid()) + ".wav")).string();
    for (bool mute : {false, true}) {
        Options o;
        o.headless = true;
        o.mute = mute;
        o.audioOut = path;
        ASSERT_EQ(startPlatform(o), "");
        pauseMs(500);
        playTone(1000, 9);  // 9 ticks, about 0.49 s, from 0.5 s on
        // Stops about 0.39 s before the tone's end, so the file is complete only if stopping
        // renders the remainder.
        pauseMs(100);
        ASSERT_TRUE(stopPlatform());  // the rest of the tone is rendered at the end
        int rate = 0, channels = 0, bits = 0;
        std::vector<int16_t> samples = readWav(path, rate, channels, bits);
        EXPECT_EQ(rate, 44100);
        EXPECT_EQ(channels, 1);
        EXPECT_EQ(bits, 16);
        Shape s = shapeOf(samples);
        if (mute) {
            EXPECT_EQ(s.peak, 0.0f);
            continue;
        }
        EXPECT_NEAR(s.firstSound, kSampleRate / 2, 2);
        EXPECT_NEAR(s.lastSound - s.firstSound + 1, 9 / 18.2 * kSampleRate, 3);
        EXPECT_NEAR(s.signChanges, 2 * 1000 * 9 / 18.2, 2);
    }
    std::filesystem::remove(path);
    resetSound();
}

}  // namespace
