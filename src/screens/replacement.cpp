// SPDX-License-Identifier: MIT
// The new-machine replacement screen ("新台の入れ替え").
#include "screens/replacement.h"

#include <string>
#include <vector>

#include "machine/colours.h"
#include "machine/edit_line.h"
#include "machine/files.h"
#include "machine/format.h"
#include "machine/keyboard.h"
#include "machine/screen.h"
#include "machine/sound.h"
#include "machine/windows.h"
#include "rules/game_state.h"
#include "rules/purchase_rules.h"
#include "screens/advice.h"
#include "screens/guide.h"
#include "screens/pages.h"
#include "storage/item_writer.h"
#include "storage/model_file.h"
#include "texts/machines_texts.h"
#include "texts/text_format.h"

namespace {

constexpr int kTop = 6, kLeft = 13, kBottom = 20, kRight = 68;
constexpr int kNameRow = 7, kNameColumn = 24;

// Five steps of the browse, each one wrapping at the ends.
int stepModel(int k, int step) {
    // Wraps to the opposite end whatever the size of the step, so callers pass only 1 or -1. With
    // 7 models, 7 + 1 gives 1 and 1 - 1 gives 7.
    k += step;
    if (k > game.modelCount) k = 1;
    if (k < 1) k = game.modelCount;
    return k;
}

void showModel(int k, const ModelRecord& model, int island) {
    const int type = model.machineType;
    setTextColour(kWindowText);
    // Keeps the last three characters, so the number is zero-filled: 7 gives "007", and 12 gives
    // "0012" and then "012".
    const std::string number = "00" + std::to_string(k);
    printAt(7, 62, number.substr(number.size() - 3));
    printAt(kNameRow, kNameColumn, shownModelName(model.name));
    printAt(9, 24, shownModelFeature(model.feature));
    printAt(13, 38, type == 1 || type == 6 || type == 7 ? "----" : text(MachinesText::kakuhenGateOpens));
    // Only types 2 to 5 show the model's own percentage. Types 1 and 6 have none to show, and the
    // remaining types, such as 7, show a fixed 100.
    if (type == 1 || type == 6)
        printAt(13, 60, "---");
    else if (type >= 2 && type <= 5)
        printAt(13, 60, formatUsing("###", {model.luckyPercent}));
    else
        printAt(13, 60, "100");
    printAt(15, 62, text(type == 4 ? MachinesText::oddsAdjustable : MachinesText::oddsFixed));
    printAt(11, 59, formatUsing("####", {model.jackpotPayout}));
    printAt(15, 32, formatUsing("##########", {game.funds}));
    printAt(17, 32, formatUsing("##########", {model.price}));
    // The charge depends on the island's present machine type as well as the model's, so the same
    // model can show different amounts on different islands.
    printAt(19, 32, formatUsing("##########", {crUnitCharge(type, game.islandMachineType[island])}));
    const char* odds = text(MachinesText::oddsChange);
    // The six odds are two groups of three, paired by setting: row 17 shows entries 0 and 3, row
    // 18 entries 1 and 4, row 19 entries 2 and 5.
    for (int setting = 0; setting < 3; ++setting)
        printAt(17 + setting, 52, formatUsing(odds, {model.jackpotOdds[setting], model.jackpotOdds[3 + setting]}));
}

// The name editor of a purchase. True with the name on Return, false on Esc.
bool editModelName(std::string& name) {
    showGuide(kGuideModelName);
    // Any other key that ends the edit reopens the field with the text typed so far.
    for (;;) {
        locate(kNameRow, kNameColumn);
        EditResult edit = editLine(4, 0, name, 30, kAnyWidth);
        name = storableText(edit.text);
        if (edit.lastKey == kKeyReturn) return true;
        if (edit.lastKey == kKeyEsc) return false;
    }
}

}  // namespace

// True only after a purchase. The caller's browseIndex is moved directly, so the next visit opens
// on the model last shown. The checks before openWindow return with no window drawn; the later
// returns do not close it here.
bool replaceMachines(int& browseIndex) {
    int attribute = 0, counter = 0;
    if (findFile(game.newMachineDataPath, attribute, sharedSearchBuffer.data(), counter).empty()) {
        showGuideNotice(kNoticeNoModelFile, game.newMachineDataPath);
        return false;
    }
    if (game.modelCount < 1) return false;
    // An index left from an earlier visit may lie outside the present model list, so it falls back
    // to the first record.
    if (browseIndex < 1 || browseIndex > game.modelCount) browseIndex = 1;

    const int island = game.currentSlot / kSlotsPerIsland;
    const int first = island * kSlotsPerIsland, last = first + kSlotsPerIsland - 1;
    openWindow(kWindowBackdrop, kTop, kLeft, kBottom, kRight);
    setTextColour(kWindowText);
    const Frame& f = frame(MachinesFrame::replacement);
    printFrame(f.lines, f.row, f.column);
    printAt(11, 30, textWith(text(MachinesText::islandSlots), {game.slotLabel[first], game.slotLabel[last]}));

    ModelRecord model;
    // Each outer pass reads and draws one record. In the key loop, break leads to a redraw and
    // continue waits for another key on the same picture.
    for (;;) {
        readModelRecord(browseIndex, model);
        showModel(browseIndex, model, island);
        flushKeyboard();
        showGuide(kGuideNewMachine);
        for (;;) {
            const KeyCode key = waitKey();
            int step = 0;
            if (key == kKeyDown) step = 1;
            else if (key == kKeyUp) step = -1;
            else if (key == kKeyPageUp) step = 5;
            else if (key == kKeyPageDown) step = -5;
            if (step != 0) {
                // Single steps make a page move wrap without a jump: with 7 models, PageUp from 5
                // passes 6, 7, 1, 2 and ends on 3.
                for (int n = 0; n < (step > 0 ? step : -step); ++n) browseIndex = stepModel(browseIndex, step > 0 ? 1 : -1);
                break;
            }
            if (key == kKeyEsc) return false;
            if (key != kKeyReturn) continue;
            const PurchaseRefusal refusal = purchaseRefusal(model, island);
            if (refusal != PurchaseRefusal::none) {
                refuse(refusal == PurchaseRefusal::fundsShort ? kRefuseFundsShort : kRefuseCrOnly);
                continue;
            }
            // Taken afresh from the record at each attempt, so an edit abandoned with Esc leaves
            // nothing behind.
            std::string name = shownModelName(model.name);  // the name offered in the language in use
            if (editModelName(name)) {
                // The cost is worked out before commitPurchase changes the island; the notice
                // afterwards reads the island's new name.
                const double cost = purchaseCost(model, island);
                commitPurchase(model, padToBytes(name, kModelNameBytes), island);
                showGuideMessage(purchaseNotice(island, game.islandModelName[island], cost));
                setTextColour(kWindowText);
                return true;
            }
            break;  // abandoned: the same model is shown again
        }
    }
}
