// SPDX-License-Identifier: MIT
#include "screens/advice.h"

#include <algorithm>
#include <string>
#include <vector>

#include "machine/charset.h"
#include "machine/format.h"
#include "machine/guide.h"
#include "rules/game_state.h"
#include "screens/guide.h"
#include "storage/model_file.h"
#include "texts/advice_texts.h"
#include "texts/machines_texts.h"
#include "texts/text_format.h"

namespace {

std::string percentText(double share, int places) { return placesText(share * 100.0, places); }

// An exchange rate (tenths of a yen) in yen.
std::string rateText(int rate) { return placesText(rate / 10.0, 1); }

std::string trimmed(const std::string& text) {
    const size_t end = text.find_last_not_of(' ');
    const size_t begin = text.find_first_not_of(' ');
    return end == std::string::npos ? std::string() : text.substr(begin, end - begin + 1);
}

std::string label(int slot) { return trimmed(game.slotLabel[static_cast<size_t>(slot)]); }

// Machines first ... last by their numbers; one machine by its own.
std::string machinesText(int first, int last) {
    if (first == last) return textWith(text(AdviceText::oneMachine), {label(first)});
    return textWith(text(AdviceText::machineRange), {label(first), label(last)});
}

std::string islandText(int island) {
    const int first = island * kSlotsPerIsland;
    return machinesText(first, first + kSlotsPerIsland - 1);
}

// The columns of a Shift-JIS text: one a byte.
int columns(const std::string& sjis) { return static_cast<int>(sjis.size()); }

// The head of text that fits in room columns, cut between characters.
std::string cutToColumns(const std::string& text, int room) {
    return charactersWithin(text, static_cast<size_t>(std::max(room, 0)));
}

std::string ratioItem(const DayExplanation& d) {
    return textWith(text(AdviceText::ratioItem),
                    {percentText(d.ballRatio, 1), percentText(d.breakEvenRatio, 1), rateText(d.exchangeRate)});
}

std::string attendanceItem(const DayExplanation& d) {
    if (!d.hasDayBefore) return textWith(text(AdviceText::attendanceFirstItem), {percentText(d.attendance, 0)});
    return textWith(text(AdviceText::attendanceItem),
                    {percentText(d.attendance, 0), percentText(d.attendanceBefore, 0)});
}

// The islands that lost most, the first count of them.
std::string worstIslandsItem(const DayExplanation& d, int count) {
    std::string islands;
    for (int k = 0; k < count && k < d.worstIslandCount; ++k) {
        if (k > 0) islands += text(AdviceText::islandJoin);
        islands += textWith(text(AdviceText::islandLoss),
                            {islandText(d.worstIslands[k]), groupedNumber(-static_cast<double>(d.worstIslandLoss[k]))});
    }
    return textWith(text(AdviceText::worstIslandsItem), {islands});
}

// The island the player equips next: the first without machines below the
// cursor's island, else the first above it; -1 when every island has them.
int nextEmptyIsland(int from) {
    for (int i = from + 1; i < kIslandCount; ++i)
        if (game.islandMachineType[i] == 0) return i;
    for (int i = 0; i < from; ++i)
        if (game.islandMachineType[i] == 0) return i;
    return -1;
}

// What the notice of new machines says after its figures: how to reach the
// next island without machines (Esc to the hall, the cursor keys down or up
// as many times as it lies away, Esc for the menu), or that none is left.
std::string afterPurchase(int island) {
    const int next = nextEmptyIsland(island);
    if (next < 0) return text(AdviceText::hallEquipped);
    const int steps = next > island ? next - island : island - next;
    std::string moves = text(next > island ? AdviceText::moveDown : AdviceText::moveUp);
    if (steps > 1) moves += textWith(text(AdviceText::moveTimes), {std::to_string(steps)});
    return textWith(text(AdviceText::nextEmptyIsland), {moves, islandText(next)});
}

}  // namespace

std::string dayVerdict(const DayExplanation& d) {
    switch (d.outcome) {
    case DayOutcome::won:
        return textWith(text(AdviceText::dayWon), {groupedNumber(static_cast<double>(d.ballMargin)), groupedNumber(d.fixedCost)});
    case DayOutcome::ballRatio: return text(AdviceText::dayLostBallRatio);
    case DayOutcome::attendance:
        if (d.ballRatio == 0) return textWith(text(AdviceText::dayLostNobody), {groupedNumber(d.fixedCost)});
        if (!d.hasDayBefore) break;
        return textWith(text(AdviceText::dayLostAttendance),
                        {percentText(d.attendance, 0), percentText(d.attendanceBefore, 0)});
    case DayOutcome::fixedCost: break;
    }
    return textWith(text(AdviceText::dayLostFixedCost),
                    {groupedNumber(static_cast<double>(d.ballMargin)), groupedNumber(d.fixedCost)});
}

std::string dayDetails(const DayExplanation& d) {
    // Each item with its shorter forms, the longest first.
    std::vector<std::vector<std::string>> items;
    if (d.fundsWarning)
        items.push_back({textWith(text(AdviceText::fundsWarning),
                                  {std::to_string(d.daysLeft), std::to_string(d.trendDays), groupedNumber(d.trendPerDay)})});
    items.push_back({ratioItem(d)});
    std::vector<std::string> islands;
    for (int count = d.worstIslandCount; count > 0; --count) islands.push_back(worstIslandsItem(d, count));
    // Where the balls lost, the islands tell where first.
    const bool islandsFirst = d.outcome == DayOutcome::ballRatio;
    if (islandsFirst && !islands.empty()) items.push_back(islands);
    if (d.outcome != DayOutcome::attendance || d.ballRatio == 0) items.push_back({attendanceItem(d)});
    // The fixed cost where the verdict does not name it.
    if (d.outcome == DayOutcome::ballRatio || (d.outcome == DayOutcome::attendance && d.ballRatio != 0))
        items.push_back({textWith(text(AdviceText::fixedCostItem), {groupedNumber(d.fixedCost)})});
    if (!islandsFirst && !islands.empty()) items.push_back(islands);
    // Whole items while they fit, each in its longest form that does; the
    // first is cut if it alone does not.
    std::string line;
    const std::string gap = text(AdviceText::itemGap);
    for (const std::vector<std::string>& forms : items) {
        if (line.empty()) {
            line = cutToColumns(forms.front(), kGuideColumns);
            continue;
        }
        for (const std::string& form : forms) {
            if (columns(line) + columns(gap) + columns(form) > kGuideColumns) continue;
            line += gap + form;
            break;
        }
    }
    return line;
}

void showDayAdvice(int guideScreen) {
    const DayExplanation day = explainDay();
    const std::string keys = guideKeys(guideScreen);
    setGuideScreen(guideScreen, keys + text(AdviceText::itemGap) + dayVerdict(day), dayDetails(day));
}

std::string purchaseNotice(int island, const std::string& modelName, double cost) {
    const std::string after = afterPurchase(island);
    const std::string name = trimmed(shownModelName(modelName));
    auto notice = [&](const std::string& shownName) {
        return textWith(text(AdviceText::machinesBought), {islandText(island), shownName, groupedNumber(cost), groupedNumber(game.funds)}) +
               after;
    };
    // A long name gives way, so that the figures and the way on stay whole.
    const int over = columns(notice(name)) - kGuideColumns;
    if (over <= 0) return notice(name);
    return notice(cutToColumns(name, columns(name) - over));
}

std::string romNotice(int slot, int version, int32_t price) {
    const char* name = text(version == kKantoRom ? MachinesText::kantoRom : MachinesText::kansaiRom);
    return textWith(text(AdviceText::romBought), {machinesText(slot, slot), trimmed(name), groupedNumber(price),
                                                  groupedNumber(game.funds), text(AdviceText::moveRight)});
}

std::string nailNotice(int first, int last, int adjusted) {
    // The next machines: the next island row, or the machine to the right.
    const AdviceText move = first == last ? AdviceText::moveRight : AdviceText::moveDown;
    return textWith(text(AdviceText::nailsChanged),
                    {machinesText(first, last), std::to_string(adjusted), groupedNumber(game.funds), text(move)});
}
