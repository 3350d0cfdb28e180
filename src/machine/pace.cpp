// SPDX-License-Identifier: MIT
#include "machine/pace.h"

#include <algorithm>

#include "machine/guide.h"
#include "machine/machine_texts.h"

namespace {

// The wait of a step at each speed, as a fraction of the set one.
struct PaceStep {
    int times, per;
};
// The index is the speed: kNormalPace meets {1, 1}, and the zero in the last entry makes the wait
// 0.
constexpr PaceStep kPaces[kPaceCount] = {{4, 1}, {2, 1}, {1, 1}, {1, 2}, {1, 4}, {1, 8}, {0, 1}};

int pace = kNormalPace;
bool paused = false;
bool underWay = false;

void showPace() { setGuidePace(paceText()); }

}  // namespace

int paceIndex() { return pace; }

void setPaceIndex(int index) {
    pace = std::clamp(index, 0, kFastestPace);
    showPace();
}

bool pacePaused() { return paused; }

void setPacePaused(bool on) {
    paused = on;
    showPace();
}

int pacedStepMs(int stepMs) {
    const PaceStep& p = kPaces[pace];
    // Multiplied as long long so that four times a large wait cannot overflow. The division drops
    // fractions: 120 ms at index 5 gives 120 * 1 / 8 = 15, and 5 ms there gives 0.
    return static_cast<int>(static_cast<long long>(stepMs) * p.times / p.per);
}

bool dayUnderWay() { return underWay; }

void setDayUnderWay(bool on) {
    underWay = on;
    // A pause ends with its day, whereas the chosen speed carries over to the next one.
    if (!on) paused = false;
    showPace();
}

std::string paceText() {
    if (!underWay) return {};
    const MachineTexts& texts = machineTexts();
    std::string text = texts.paceNames[static_cast<size_t>(pace)];
    if (paused) text = texts.pausedPace + text;
    return text + texts.paceKeys;
}

void resetPace() {
    pace = kNormalPace;
    paused = false;
    underWay = false;
    showPace();
}
