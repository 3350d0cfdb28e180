// SPDX-License-Identifier: MIT
#include "machine/pace.h"

#include <algorithm>

#include "machine/guide.h"

namespace {

// The wait of a step at each speed, as a fraction of the set one.
struct PaceStep {
    int times, per;
    const char* name;
};
constexpr PaceStep kPaces[kPaceCount] = {
    {4, 1, "速度×1/4"}, {2, 1, "速度×1/2"}, {1, 1, "速度×1"},    {1, 2, "速度×2"},
    {1, 4, "速度×4"},   {1, 8, "速度×8"},   {0, 1, "速度 最高"},
};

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
    return static_cast<int>(static_cast<long long>(stepMs) * p.times / p.per);
}

bool dayUnderWay() { return underWay; }

void setDayUnderWay(bool on) {
    underWay = on;
    if (!on) paused = false;
    showPace();
}

std::string paceText() {
    if (!underWay) return {};
    std::string text = kPaces[pace].name;
    if (paused) text = "一時停止中  " + text;
    return text + " (P －＋)";
}

void resetPace() {
    pace = kNormalPace;
    paused = false;
    underWay = false;
    showPace();
}
