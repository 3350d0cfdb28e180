#include "screens/guide.h"

#include "rules/game_state.h"

void showGuide(int guideScreen) { showGuide(guideScreen, guideHint(guideScreen)); }

void showGuide(int guideScreen, const std::string& hint) { setGuideScreen(guideScreen, guideKeys(guideScreen), hint); }

void refuse(int refusal) { refuseWithReason(refusalText(refusal)); }

void explainRefusal(int refusal) { showGuideMessage(refusalText(refusal)); }

void showGuideNotice(int notice, const std::string& sjis) { showGuideMessage(noticeText(notice) + sjis); }

std::string bankruptHint() { return "資金がマイナスです：営業は続けられません（設定・保存・営業終了はできます）"; }

std::string hallHint(bool businessDay, bool spinTargets) {
    if (!businessDay && game.funds < 0) return bankruptHint();
    const int page = game.hallPage >= 0 && game.hallPage < 3 ? game.hallPage : 0;
    std::string hint = std::to_string(page + 1) + "/3ページ（" + game.slotLabel[page * 60] + "～" + game.slotLabel[page * 60 + 59] +
                       "番台）";
    if (businessDay) return hint + "  ランプ 赤:大当り 橙:確変中  箱印:出玉で遊技中";
    int empty = 0;
    for (int i = 0; i < kIslandCount; ++i)
        if (game.islandMachineType[i] == 0) ++empty;
    if (empty > 0) hint += "  台のないシマ " + std::to_string(empty) + "（絵は空き台です）";
    else if (spinTargets) hint += "  回転数の目標 赤:ふつうの台 青:裏ロム付き";
    return hint;
}
