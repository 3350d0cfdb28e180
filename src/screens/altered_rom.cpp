// SPDX-License-Identifier: MIT
// The altered ROM ("裏ロム") purchase window for the machine under the cursor.
#include "screens/altered_rom.h"

#include <cmath>
#include <string>
#include <vector>

#include "machine/colours.h"
#include "machine/format.h"
#include "machine/keyboard.h"
#include "machine/screen.h"
#include "machine/sound.h"
#include "rules/game_state.h"
#include "rules/purchase_rules.h"
#include "screens/advice.h"
#include "screens/guide.h"
#include "texts/machines_texts.h"

// Shows the price of the offered ROM and the machine's odds before and after it, then waits for
// Return or Esc. Price and new odds are worked out once, before drawing, so a purchase stores
// exactly the figures on the screen. Nothing in game changes until the funds check has passed.
void buyRom() {
    const int slot = game.currentSlot;
    const int offer = game.romOffer;
    const int32_t price = romPrice(offer);
    int16_t newOdds[3];
    for (int setting = 0; setting < 3; ++setting) newOdds[setting] = alteredOdds(game.slotJackpotOdds[slot][0][setting], offer);

    setTextColour(kWindowText);
    const Frame& f = frame(MachinesFrame::alteredRom);
    printFrame(f.lines, f.row, f.column);
    printAt(10, 40, text(offer == 1 ? MachinesText::kantoRom : MachinesText::kansaiRom));
    printAt(12, 40, formatUsing(text(MachinesText::romPrice), {price}));
    const char* odds = text(MachinesText::oddsChange);
    for (int setting = 0; setting < 3; ++setting)
        printAt(14 + setting, 40, formatUsing(odds, {game.slotJackpotOdds[slot][0][setting], newOdds[setting]}));

    // Drops keys typed ahead, so that a leftover Return does not buy at once.
    flushKeyboard();
    showGuide(kGuideAlteredRom);
    for (;;) {
        const KeyCode key = waitKey();
        if (key == kKeyEsc) return;
        if (key != kKeyReturn) continue;
        // Funds equal to the price are refused too. A refusal keeps the window open, and Esc still
        // leaves.
        if (!(price < game.funds)) {
            refuse(kRefuseFundsShort);
            continue;
        }
        game.funds -= price;
        game.slotRomFlag[slot] = static_cast<int16_t>(offer);
        for (int setting = 0; setting < 3; ++setting) game.slotJackpotOdds[slot][0][setting] = newOdds[setting];
        // Comes after the deduction because romNotice reads game.funds for the amount left.
        showGuideMessage(romNotice(slot, offer, price));
        return;
    }
}
