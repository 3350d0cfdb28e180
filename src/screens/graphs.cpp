// SPDX-License-Identifier: MIT
// Seven-day line graphs: a black panel with axes, ticks and legend boxes on
// the hidden page, the series drawn as points joined by lines, one tick per
// dated day from the oldest to today.
#include "screens/graphs.h"

#include <cmath>
#include <string>

#include "machine/colours.h"
#include "machine/format.h"
#include "machine/keyboard.h"
#include "machine/screen.h"
#include "rules/game_state.h"
#include "screens/guide.h"
#include "screens/pages.h"
#include "texts/report_texts.h"

namespace {

constexpr int kGraphKinds = 4;
constexpr int kMaxSeries = 3;
constexpr int kSeriesColour[kMaxSeries] = {2, 11, 15};
constexpr int kAxisColour = 7;
constexpr int kPanelColour = 8;
constexpr int kLegendOutlineColour = 14;

struct GraphKind {
    ReportText unitLabel;
    ReportText seriesName[kMaxSeries];  // the first seriesCount of them
    int seriesCount;
    int initialMaximum;
};

using T = ReportText;
const GraphKind kKinds[kGraphKinds] = {
    {T::percentUnit, {T::reputation, T::popularity, T::attendance}, 3, 100},
    {T::ballsUnit, {T::ballsPaidOut, T::ballsLent}, 2, 10000},
    {T::thousandYenUnit, {T::islandSales, T::islandExpenses}, 2, 400},
    {T::tenThousandYenUnit, {T::totalSales, T::totalExpenses}, 2, 400},
};

// The pixel corner of the panel for a window of text rows and columns.
struct Panel {
    int x0, y0, x1, y1;
};

Panel panelOf(int top, int left, int bottom, int right) {
    return {8 * left - 10, 16 * top - 17, 8 * right - 1, 16 * bottom};
}

// The value of series s on day l (days back from today), brought to the
// nearest whole number with halves to the even neighbour.
long long seriesValue(int islandMode, int kind, int s, int l) {
    const int slot = game.currentSlot;
    const int island = game.slotIsland[slot];
    double value = 0;
    switch (kind) {
    case 0:
        value = s == 0   ? game.reputationLevel[l] * 100.0f
                : s == 1 ? game.islandPopularity[island][l] * 100.0f
                         : game.islandAttendance[island][l] * 100.0f;
        break;
    case 1:
        if (islandMode != 0)
            value = s == 0 ? game.islandDailyBallsOut[island][l] : game.islandDailyBallsIn[island][l];
        else
            value = s == 0 ? game.slotDailyBallsOut[slot][l] : game.slotDailyBallsIn[slot][l];
        break;
    case 2:
        value = (s == 0 ? game.islandSales[island][l] : game.islandExpenses[island][l]) / 1000.0;
        break;
    default:
        value = (s == 0 ? game.dailySales[l] : game.dailyExpenses[l]) / 10000.0;
        break;
    }
    // A damaged figure (a huge popularity, say) is drawn at the edge of the
    // range; the bounds keep the differences of the scale within 64 bits.
    constexpr double kLimit = 1e15;
    if (!(value == value)) return 0;
    value = value > kLimit ? kLimit : value < -kLimit ? -kLimit : value;
    return static_cast<long long>(std::nearbyint(value));
}

void drawLegendBox(const Panel& p, int offset, int colour) {
    drawBox(p.x0 + offset, p.y0 + 21, p.x0 + offset + 8, p.y0 + 29, kLegendOutlineColour);
    floodFill(p.x0 + offset + 1, p.y0 + 22, colour, kLegendOutlineColour);
}

void drawPanel(const Panel& p, int kind) {
    fillBox(p.x0, p.y0, p.x1, p.y1, kPanelColour);
    drawLine(p.x0 + 80, p.y0 + 40, p.x0 + 80, p.y0 + 200, kAxisColour);
    drawLine(p.x0 + 80, p.y0 + 200, p.x0 + 424, p.y0 + 200, kAxisColour);
    for (int t = 56; t <= 184; t += 32) drawLine(p.x0 + 80, p.y0 + t, p.x0 + 83, p.y0 + t, kAxisColour);
    for (int t = 108; t <= 396; t += 48) drawLine(p.x0 + t, p.y0 + 200, p.x0 + t, p.y0 + 195, kAxisColour);
    drawLegendBox(p, 116, kSeriesColour[0]);
    drawLegendBox(p, 221, kSeriesColour[1]);
    if (kKinds[kind].seriesCount == 3) drawLegendBox(p, 325, kSeriesColour[2]);
}

// Draws the graph on the page drawn on, page, and shows it.
void drawGraph(int page, int islandMode, int kind, int top, int left, int bottom, int right) {
    const GraphKind& k = kKinds[kind];
    const Panel p = panelOf(top, left, bottom, right);
    setTextColour(kTextWhite);
    clearTextWindow();
    drawPanel(p, kind);
    showPage(page);

    long long value[kHistoryDays][kMaxSeries] = {};
    long long maximum = k.initialMaximum, minimum = 0;
    for (int l = 0; l < kHistoryDays; ++l) {
        for (int s = 0; s < k.seriesCount; ++s) {
            value[l][s] = seriesValue(islandMode, kind, s, l);
            if (value[l][s] > maximum) maximum = value[l][s];
            if (value[l][s] < minimum) minimum = value[l][s];
        }
    }
    const double scale = 128.0 / static_cast<double>(maximum - minimum);
    const long long step = static_cast<long long>(std::floor(static_cast<double>(maximum - minimum) / 4 + 0.5));

    printAt(top + 1, left + (kind <= 1 ? 5 : 3), text(k.unitLabel));
    for (int s = 0; s < k.seriesCount; ++s) printAt(top + 1, left + 17 + 13 * s, text(k.seriesName[s]));
    for (int i = 0; i < 5; ++i) printAt(top + 3 + 2 * i, left + 2, formatUsing("#######", {minimum + (4 - i) * step}));

    const int island = game.slotIsland[game.currentSlot];
    int j = 0;
    int lastX = 0;
    int lastY[kMaxSeries] = {};
    for (int l = kHistoryDays - 1; l >= 0; --l) {
        const std::string& label = game.islandDayLabel[island][l];
        if (label.empty()) continue;
        ++j;
        printAt(top + 13, left + 5 + 6 * j, label);
        const int x = p.x0 + 60 + 48 * j;
        for (int s = 0; s < k.seriesCount; ++s) {
            const int y = p.y0 + 184 - static_cast<int>(std::nearbyint(static_cast<double>(value[l][s] - minimum) * scale));
            drawPoint(x, y, kSeriesColour[s]);
            if (j > 1) drawLine(lastX, lastY[s], x, y, kSeriesColour[s]);
            lastY[s] = y;
        }
        lastX = x;
    }
}

}  // namespace

void showGraphs(int islandMode, int& graphKind, int top, int left, int bottom, int right) {
    graphKind = ((graphKind % kGraphKinds) + kGraphKinds) % kGraphKinds;
    // The graphs go on the hidden page over a copy of the shown picture.
    const int oldPage = game.displayPage;
    const int newPage = otherPage(oldPage);
    setDrawPage(newPage);
    copyPage(oldPage, newPage);
    const GuideState guideBefore = guideState();
    showGuide(kGuideGraphs);
    for (;;) {
        drawGraph(newPage, islandMode, graphKind, top, left, bottom, right);
        for (;;) {
            const KeyCode key = waitKey();
            if (key == kKeyUp || key == kKeyTab) {
                graphKind = (graphKind + 1) % kGraphKinds;
            } else if (key == kKeyDown) {
                graphKind = (graphKind + kGraphKinds - 1) % kGraphKinds;
            } else if (key == kKeyEsc) {
                restoreGuideState(guideBefore);
                return;
            } else {
                continue;
            }
            break;
        }
    }
}
