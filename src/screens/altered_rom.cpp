// SPDX-License-Identifier: MIT
// The altered ROM ("裏ロム") purchase window for the machine under the cursor.
#include "screens/altered_rom.h"

#include <cmath>
#include <string>
#include <vector>

#include "rules/game_state.h"
#include "machine/format.h"
#include "machine/guide.h"
#include "machine/keyboard.h"
#include "machine/screen.h"
#include "machine/sound.h"

namespace {

const std::vector<std::string> kFrame = {
    "┌─────┬────────┐",
    "│ロムの種類│                │",
    "├─────┼────────┤",
    "│ロム購入費│                │",
    "├─────┼────────┤",
    "│大当り確率│                │",
    "│          │                │",
    "│          │                │",
    "└─────┴────────┘",
};

constexpr float kRevisedRomStep = 0.1f;
// Under the revised rules a ROM costs 25,000 yen for each tenth it adds to
// the jackpots. At the original 100,000 and 150,000 yen a ROM of the
// revised rules never paid back its price: the customers its jackpots
// draw bring in about what the jackpots pay out, and the price comes on top.
constexpr int32_t kRevisedRomPricePerVersion = 25000;

}  // namespace

int32_t romPrice(int romVersion) {
    if (game.ruleSet == kRevisedRules) return romVersion * kRevisedRomPricePerVersion;
    return romVersion * 50000 + 50000;
}

int16_t alteredOdds(int oldOdds, int romVersion) {
    // Under the revised rules a ROM shortens the odds by a tenth a version:
    // with version + 0.4 (1.4, 2.4) the island pays back far more than it
    // takes, and the customers it draws never make up for that.
    const float version = static_cast<float>(romVersion);
    const float divisor = game.ruleSet == kRevisedRules ? 1.0f + kRevisedRomStep * version : version + 0.4f;
    const float divided = static_cast<float>(oldOdds) / divisor;
    return static_cast<int16_t>(std::floor(divided));
}

void buyRom() {
    const int slot = game.currentSlot;
    const int offer = game.romOffer;
    const int32_t price = romPrice(offer);
    int16_t newOdds[3];
    for (int setting = 0; setting < 3; ++setting) newOdds[setting] = alteredOdds(game.slotJackpotOdds[slot][0][setting], offer);

    setTextColour(0);
    printFrame(kFrame, 9, 25);
    printAt(10, 40, offer == 1 ? "関東バージョン" : "関西バージョン");
    printAt(12, 40, formatUsing("######円 / 1個", {price}));
    for (int setting = 0; setting < 3; ++setting)
        printAt(14 + setting, 40, formatUsing("1/### → 1/###", {game.slotJackpotOdds[slot][0][setting], newOdds[setting]}));

    flushKeyboard();
    showGuide(kGuideAlteredRom);
    for (;;) {
        const KeyCode key = waitKey();
        if (key == kKeyEsc) return;
        if (key != kKeyReturn) continue;
        if (!(price < game.funds)) {
            refuse(kRefuseFundsShort);
            continue;
        }
        game.funds -= price;
        game.slotRomFlag[slot] = static_cast<int16_t>(offer);
        for (int setting = 0; setting < 3; ++setting) game.slotJackpotOdds[slot][0][setting] = newOdds[setting];
        return;
    }
}
