// SPDX-License-Identifier: MIT
#include "screens/guide.h"

#include "rules/game_state.h"
#include "texts/hall_texts.h"
#include "texts/text_format.h"

// Turns screen numbers, refusals and notices into text and hands them to the guide bar, where
// hints go out with the screen's keys and messages go out alone. hallHint only builds its line;
// the caller passes the result to showGuide, as handleDayKey does.
void showGuide(int guideScreen) { showGuide(guideScreen, guideHint(guideScreen)); }

void showGuide(int guideScreen, const std::string& hint) { setGuideScreen(guideScreen, guideKeys(guideScreen), hint); }

void refuse(int refusal) { refuseWithReason(refusalText(refusal)); }

void explainRefusal(int refusal) { showGuideMessage(refusalText(refusal)); }

void showGuideNotice(int notice, const std::string& sjis) { showGuideMessage(noticeText(notice) + sjis); }

std::string bankruptHint() { return text(HallText::bankrupt); }

std::string hallHint(bool businessDay, bool spinTargets) {
    if (!businessDay && game.funds < 0) return bankruptHint();
    // A page outside 0 to 2 counts as 0, which keeps both label indexes within the 180 slots: page
    // 2 names slots 120 and 179.
    const int page = game.hallPage >= 0 && game.hallPage < 3 ? game.hallPage : 0;
    auto pageText = [page](HallText pattern) {
        return textWith(text(pattern), {std::to_string(page + 1), game.slotLabel[page * 60], game.slotLabel[page * 60 + 59]});
    };
    if (businessDay) return pageText(HallText::dayPage) + text(HallText::lampLegend);
    std::string hint = pageText(HallText::pageOfHall);
    int empty = 0;
    for (int i = 0; i < kIslandCount; ++i)
        if (game.islandMachineType[i] == 0) ++empty;
    // Islands without machines take the room first; the colour legend appears only when none is
    // empty.
    if (empty > 0) hint += textWith(text(HallText::emptyIslands), {std::to_string(empty)});
    else if (spinTargets) hint += text(HallText::spinTargetLegend);
    return hint;
}
