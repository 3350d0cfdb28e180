// SPDX-License-Identifier: MIT
#include "machine/mml_player.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <mutex>

namespace {

constexpr int kLowestOctave = 1, kHighestOctave = 8;
constexpr int kHighestNote = 96;
constexpr int kA4Note = 46;
constexpr int kMaxLength = 64;
constexpr int kMinTempo = 32, kMaxTempo = 255;
constexpr int kMaxVolume = 15;
constexpr long kNumberCap = 1000000;  // longer digit strings saturate here

// The voice: a square wave (50 % duty, as the sound chips of the time gave)
// with a fast attack, a short decay to a sustain level and a release ramp.
// The edges of the square are band-limited (polyBLEP) so that high notes do
// not alias; the ramps at both ends of a note keep it from clicking.
constexpr float kPeakLevel = 0.3f;      // V15
constexpr long long kAttackSamples = 88;    // 2 ms
constexpr long long kReleaseSamples = 132;  // 3 ms
constexpr double kSustain = 0.7;
constexpr double kDecaySeconds = 0.04;  // time constant of the decay to sustain

// Semitone of C, D, E, F, G, A, B above C.
constexpr int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // indexed from 'A'

MmlState playerState;

std::mutex queueMutex;
std::deque<std::vector<float>> musicBlocks;
size_t musicPosition = 0;  // within musicBlocks.front()
long long musicQueued = 0;

// Correction of a unit step's edge at phase t for a phase step dt.
double polyBlep(double t, double dt) {
    if (t < dt) {
        double x = t / dt;
        return x + x - x * x - 1.0;
    }
    if (t > 1.0 - dt) {
        double x = (t - 1.0) / dt;
        return x * x + x + x + 1.0;
    }
    return 0.0;
}

struct Render {
    MmlState& state;
    std::string_view text;
    size_t at = 0;
    std::vector<float>* out;  // nullptr: only the state changes
    double clock;             // position in samples, fractional
    long long limit;          // samples rendered at most
};

char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool atEnd(const Render& r) { return r.at >= r.text.size(); }
char peek(const Render& r) { return atEnd(r) ? '\0' : upper(r.text[r.at]); }

// Reads an unsigned number after optional blanks; -1 when there is none.
long readNumber(Render& r) {
    size_t i = r.at;
    while (i < r.text.size() && r.text[i] == ' ') ++i;
    if (i >= r.text.size() || r.text[i] < '0' || r.text[i] > '9') return -1;
    long n = 0;
    for (; i < r.text.size() && r.text[i] >= '0' && r.text[i] <= '9'; ++i) n = std::min(n * 10 + (r.text[i] - '0'), kNumberCap);
    r.at = i;
    return n;
}

int readDots(Render& r) {
    int dots = 0;
    while (peek(r) == '.') {
        ++dots;
        ++r.at;
    }
    return dots;
}

// Seconds of a note or rest of length 1/length with dots.
double noteSeconds(const MmlState& s, int length, int dots) {
    double quarters = 4.0 / length;
    double added = quarters;
    for (int i = 0; i < dots && added > 1e-9; ++i) {
        added /= 2;
        quarters += added;
    }
    return quarters * 60.0 / s.tempo;
}

// The sounding part of a note: the square wave under its envelope.
void renderTone(MmlState& s, std::vector<float>& out, long long from, long long count, double frequency) {
    float level = kPeakLevel * static_cast<float>(s.volume) / kMaxVolume;
    if (level <= 0 || count <= 0) return;
    long long attack = std::min(kAttackSamples, count / 2);
    long long release = std::min(kReleaseSamples, count / 2);
    double dt = frequency / kSampleRate;
    double decay = (1.0 - kSustain) * level;
    const double decayStep = std::exp(-1.0 / (kDecaySeconds * kSampleRate));
    const double sustain = kSustain * level;
    double phase = s.phase;
    float* p = out.data() + from;
    for (long long i = 0; i < count; ++i) {
        double v = phase < 0.5 ? 1.0 : -1.0;
        if (phase < dt || phase > 1.0 - dt) v += polyBlep(phase, dt);
        double half = phase < 0.5 ? phase + 0.5 : phase - 0.5;
        if (half < dt || half > 1.0 - dt) v -= polyBlep(half, dt);
        p[i] = static_cast<float>(v * (sustain + decay));
        decay *= decayStep;
        phase += dt;
        if (phase >= 1.0) phase -= 1.0;
    }
    for (long long i = 0; i < attack; ++i) p[i] *= static_cast<float>(i + 1) / static_cast<float>(attack + 1);
    for (long long i = 1; i <= release; ++i) p[count - i] *= static_cast<float>(i) / static_cast<float>(release + 1);
    s.phase = phase;
}

// A note (note number 1..96) or a rest (0) lasting seconds.
void play(Render& r, int note, double seconds) {
    long long start = static_cast<long long>(std::floor(r.clock));
    r.clock += seconds * kSampleRate;
    if (!r.out) return;
    long long end = std::min(static_cast<long long>(std::floor(r.clock)), r.limit);
    if (end <= start) return;
    r.out->resize(static_cast<size_t>(end), 0.0f);
    if (note < 1) return;
    long long sounding = std::llround((end - start) * r.state.soundingEighths / 8.0);
    renderTone(r.state, *r.out, start, sounding, mmlNoteFrequency(note));
}

// The length after a note or rest; the default one when missing or out of range.
int readLength(Render& r) {
    long n = readNumber(r);
    return (n >= 1 && n <= kMaxLength) ? static_cast<int>(n) : r.state.length;
}

void noteCommand(Render& r, char letter) {
    MmlState& s = r.state;
    int note = 12 * (s.octave - 1) + kSemitone[letter - 'A'] + 1;
    char c = peek(r);
    if (c == '#' || c == '+') {
        ++note;
        ++r.at;
    } else if (c == '-') {
        --note;
        ++r.at;
    }
    int length = readLength(r);
    int dots = readDots(r);
    if (note > kHighestNote) note = 0;  // beyond the range: a rest
    play(r, note, noteSeconds(s, length, dots));
}

void modeCommand(Render& r) {
    switch (peek(r)) {
        case 'B': r.state.background = true; break;
        case 'F': r.state.background = false; break;
        case 'L': r.state.soundingEighths = 8; break;
        case 'N': r.state.soundingEighths = 7; break;
        case 'S': r.state.soundingEighths = 6; break;
        default: return;  // an unknown M: only the M is skipped
    }
    ++r.at;
}

// Sets field to the command's number when it lies in lo..hi.
void setInRange(Render& r, int& field, long lo, long hi) {
    long n = readNumber(r);
    if (n >= lo && n <= hi) field = static_cast<int>(n);
}

void interpret(Render& r) {
    MmlState& s = r.state;
    while (!atEnd(r)) {
        char c = peek(r);
        ++r.at;
        switch (c) {
            case 'A': case 'B': case 'C': case 'D': case 'E': case 'F': case 'G':
                noteCommand(r, c);
                break;
            case 'N': {
                long n = readNumber(r);
                int dots = readDots(r);
                if (n >= 0 && n <= kHighestNote) play(r, static_cast<int>(n), noteSeconds(s, s.length, dots));
                break;
            }
            case 'R': case 'P': {
                int length = readLength(r);
                int dots = readDots(r);
                play(r, 0, noteSeconds(s, length, dots));
                break;
            }
            case 'L': setInRange(r, s.length, 1, kMaxLength); break;
            case 'O': setInRange(r, s.octave, kLowestOctave, kHighestOctave); break;
            case 'T': setInRange(r, s.tempo, kMinTempo, kMaxTempo); break;
            case 'V': setInRange(r, s.volume, 0, kMaxVolume); break;
            case '<': s.octave = std::max(s.octave - 1, kLowestOctave); break;
            case '>': s.octave = std::min(s.octave + 1, kHighestOctave); break;
            case 'M': modeCommand(r); break;
            default: break;  // blanks and anything unknown
        }
    }
}

// Runs a string; at most limit samples go to out unless it is nullptr.
void run(MmlState& state, std::string_view mml, std::vector<float>* out, long long limit) {
    Render r{state, mml, 0, out, state.clock, limit};
    interpret(r);
    long long total = static_cast<long long>(std::floor(r.clock));
    if (out) out->resize(static_cast<size_t>(std::min(total, limit)), 0.0f);
    state.clock = r.clock - std::floor(r.clock);
}

}  // namespace

double mmlNoteFrequency(int note) { return 440.0 * std::exp2((note - kA4Note) / 12.0); }

std::vector<float> renderMml(MmlState& state, std::string_view mml, long long maxSamples) {
    std::vector<float> samples;
    run(state, mml, &samples, std::max(maxSamples, 0LL));
    return samples;
}

bool queueMmlLine(std::string_view mml) {
    if (musicSamplesQueued() >= kMusicQueueLimit) {
        run(playerState, mml, nullptr, kMaxMmlSamples);
        return false;
    }
    queueMusicSamples(renderMml(playerState, mml));
    return true;
}

void resetMmlPlayer() {
    playerState = MmlState{};
    std::lock_guard<std::mutex> lock(queueMutex);
    musicBlocks.clear();
    musicPosition = 0;
    musicQueued = 0;
}

void queueMusicSamples(std::vector<float> samples) {
    if (samples.empty()) return;
    std::lock_guard<std::mutex> lock(queueMutex);
    musicQueued += static_cast<long long>(samples.size());
    musicBlocks.push_back(std::move(samples));
}

long long musicSamplesQueued() {
    std::lock_guard<std::mutex> lock(queueMutex);
    return musicQueued;
}

void pullMusicSamples(float* out, int count) {
    std::lock_guard<std::mutex> lock(queueMutex);
    for (int i = 0; i < count; ++i) {
        if (musicBlocks.empty()) {
            out[i] = 0.0f;
            continue;
        }
        out[i] = musicBlocks.front()[musicPosition++];
        --musicQueued;
        if (musicPosition >= musicBlocks.front().size()) {
            musicBlocks.pop_front();
            musicPosition = 0;
        }
    }
}
