// SPDX-License-Identifier: MIT
// The machine information and adjustment window: odds setting, jackpot
// symbols and the nails (spins per 1000 yen) of one machine or an island.
#include "screens/machine_window.h"

#include <array>
#include <cmath>

#include "machine/clock.h"
#include "machine/colours.h"
#include "machine/format.h"
#include "machine/keyboard.h"
#include "machine/machine.h"
#include "machine/screen.h"
#include "machine/sound.h"
#include "machine/windows.h"
#include "rules/game_state.h"
#include "rules/random.h"
#include "screens/advice.h"
#include "screens/graphs.h"
#include "screens/guide.h"
#include "screens/hall_display.h"
#include "screens/pages.h"
#include "storage/model_file.h"
#include "texts/machines_texts.h"

namespace {

// Lets the player edit one machine or a whole island on working copies and writes them to the game
// state only on RETURN. adjustMachines fills a Working from the cursor's slot, and its outer loop
// reprints the values while the inner one waits for a key; editItem passes TAB to the editor of
// the chosen item. RETURN goes through apply, which brings the hall back and sends the manager to
// each machine whose spins differ from the request. ESC only brings the hall back, so the edits
// are dropped with the Working.
constexpr MachinesText kItemNames[4] = {MachinesText::oddsItem, MachinesText::symbolsItem,
                                        MachinesText::normalSpinsItem, MachinesText::kakuhenSpinsItem};

constexpr int kTop = 6, kLeft = 13, kBottom = 20, kRight = 68;
// Nails set the spins per 1000 yen within 1 ... kMaxSpins.
constexpr int kMaxSpins = kBallsPer1000Yen;
// The manager stays at a machine while its tones sound (three ticks), and a
// little longer after each triple.
constexpr int kToneTicks = 1;
const int kTriplePauseMs = static_cast<int>(3 * kToneTicks * kTickSeconds * 1000) + 60;

// The working copies of one visit.
struct Working {
    int type = 0;
    int slot = 0;       // the cursor's slot
    // The slots the visit changes, both ends included; equal when a single machine is adjusted.
    int first = 0, last = 0;
    int setting = 0;
    int lucky = 0, exchange = 0;
    bool pointerOnLucky = false;  // which percentage 大当り絵柄 edits
    int spinsNormal = 0, spinsKakuhen = 0;
    // The spin targets before the visit, indexed by slot minus first: [0] normal, [1] kakuhen.
    // apply compares against them to find the machines that need the manager.
    std::array<std::array<int16_t, 2>, kSlotsPerIsland> snapshot{};
};

// Decides three things that have to agree: whether item 3 can be edited, whether its value or
// dashes are shown, and whether adjustMachine stores a kakuhen request.
bool kakuhenSpinsAdjustable(int type) { return (type >= 2 && type <= 5) || type == 8; }

std::string oddsText(const Working& w) {
    return formatUsing(text(MachinesText::oddsChange),
                       {game.slotJackpotOdds[w.slot][0][w.setting], game.slotJackpotOdds[w.slot][1][w.setting]});
}
std::string luckyText(const Working& w) { return formatUsing("###", {w.lucky}); }
std::string exchangeText(const Working& w) { return formatUsing("###", {w.exchange}); }
std::string normalText(const Working& w) { return formatUsing("###", {w.spinsNormal}); }
std::string kakuhenText(const Working& w) {
    return kakuhenSpinsAdjustable(w.type) ? formatUsing("###", {w.spinsKakuhen}) : std::string("---");
}

void drawWindow(const Working& w) {
    const int island = w.slot / kSlotsPerIsland;
    setTextColour(kWindowText);
    const Frame& f = frame(MachinesFrame::machineWindow);
    printFrame(f.lines, f.row, f.column);
    printAt(7, 24, kWindowText, shownModelFeature(game.islandModelFeature[island]));
    printAt(9, 24, kWindowText, formatUsing("###", {game.islandPopularity[island][0] * 100}));
    printAt(9, 50, kWindowText, formatUsing("##", {game.nailLevel}));
    printAt(9, 62, kWindowText, formatUsing("####", {game.nailExperience}));
    printAt(13, 59, kWindowText, formatUsing("####", {game.islandJackpotPayout[island]}));
}

// Runs at the start of each pass of the outer loop, so it also puts a value that an editor left
// highlighted back into the window's colour.
void printValues(const Working& w) {
    const int t = w.type;
    printAt(11, 38, kWindowText, t == 1 || t == 6 || t == 7 ? "----" : text(MachinesText::kakuhenGateOpens));
    // Types 2 to 5 show the lucky percentage here as well as in row 15; types 1 and 6 have no
    // figure, and the remaining types show a fixed 100.
    if (t == 1 || t == 6)
        printAt(11, 60, kWindowText, "---");
    else if (t >= 2 && t <= 5)
        printAt(11, 60, kWindowText, luckyText(w));
    else
        printAt(11, 60, kWindowText, "100");
    printAt(19, 53, kWindowText, kakuhenText(w));
    printAt(13, 28, kWindowText, oddsText(w));
    printAt(15, 42, kWindowText, luckyText(w));
    printAt(15, 60, kWindowText, exchangeText(w));
    printAt(17, 53, kWindowText, normalText(w));
}

// Items 0 to 3 stand on rows 13, 15, 17 and 19, the same rows printValues uses for their values.
int itemRow(int item) { return 13 + 2 * item; }

// Down and up on a value that wraps from low to 250 and back.
void stepSpins(int& value, int low, const KeyCode& key) {
    if (key == kKeyDown) value = value > low ? value - 1 : kMaxSpins;
    if (key == kKeyUp) value = value < kMaxSpins ? value + 1 : low;
}

// All three keys keep the edited value; there is no cancelling of a single edit, only ESC in the
// window itself, which drops the whole visit.
bool endsEdit(const KeyCode& key) { return key == kKeyEsc || key == kKeyTab || key == kKeyReturn; }

void editOdds(Working& w) {
    showGuide(kGuideMachineValue);
    for (;;) {
        printAt(13, 28, kPromptText, oddsText(w));
        const KeyCode key = waitKey();
        if (key == kKeyDown) w.setting = (w.setting + 1) % 3;
        // Adding 2 modulo 3 steps back without going negative: 0 becomes 2, 2 becomes 1.
        if (key == kKeyUp) w.setting = (w.setting + 2) % 3;
        if (endsEdit(key)) return;
    }
}

// Edits two percentages that together may not exceed 100; the loop is left only when they fit. TAB
// goes from lucky to exchange, and from exchange out of the editor. With lucky 60 and exchange 50,
// TAB on exchange moves the pointer back to lucky and explains the refusal instead. For types 2 to
// 5 the pointer stays on exchange.
void editSymbols(Working& w) {
    const bool luckyEditable = !(w.type >= 2 && w.type <= 5);
    showGuide(kGuideSymbols);
    for (;;) {
        printAt(15, 42, w.pointerOnLucky ? 4 : 0, luckyText(w));
        printAt(15, 60, w.pointerOnLucky ? 0 : 4, exchangeText(w));
        const KeyCode key = waitKey();
        int& value = w.pointerOnLucky ? w.lucky : w.exchange;
        // Taken before the key is handled, which is still current for the leaving keys because
        // they change neither value.
        const bool fits = w.lucky + w.exchange <= 100;
        if (key == kKeyDown) value = value > 0 ? value - 1 : 90;
        if (key == kKeyUp) value = value < 90 ? value + 1 : 0;
        if (key == kKeyTab) {
            if (w.pointerOnLucky) {
                w.pointerOnLucky = false;
                continue;
            }
            if (luckyEditable) w.pointerOnLucky = true;
            if (fits) return;
        }
        if ((key == kKeyEsc || key == kKeyReturn) && fits) return;
        if (!fits && (key == kKeyEsc || key == kKeyReturn || key == kKeyTab)) explainRefusal(kRefuseSymbolsOver);
    }
}

void editNormalSpins(Working& w) {
    showGuide(kGuideMachineValue);
    for (;;) {
        printAt(17, 53, kPromptText, normalText(w));
        const KeyCode key = waitKey();
        stepSpins(w.spinsNormal, 1, key);
        if (endsEdit(key)) return;
    }
}

void editKakuhenSpins(Working& w) {
    // Only types 2 to 5 and 8 get here, so the lower limit of 50 is that of types 2 to 5.
    const int low = w.type == 8 ? 1 : 50;
    showGuide(kGuideMachineValue);
    for (;;) {
        printAt(19, 53, kPromptText, kakuhenText(w));
        const KeyCode key = waitKey();
        stepSpins(w.spinsKakuhen, low, key);
        if (endsEdit(key)) return;
    }
}

// TAB on an item: the edit the machine type allows, or nothing.
void editItem(Working& w, int item) {
    // The odds can be changed on type 4 only, and the kakuhen spins only where the type has them;
    // symbols and normal spins are open to every type.
    if ((item == 0 && w.type != 4) || (item == 3 && !kakuhenSpinsAdjustable(w.type))) {
        explainRefusal(kRefuseFixedItem);
        return;
    }
    // Takes the highlight off the item's name while its value carries it; the outer loop
    // highlights the name again afterwards.
    printAt(itemRow(item), 15, kWindowText, text(kItemNames[item]));
    if (item == 0) editOdds(w);
    if (item == 1) editSymbols(w);
    if (item == 2) editNormalSpins(w);
    if (item == 3) editKakuhenSpins(w);
}

// If graphs were shown during the visit, the hall is drawn anew from the game state together with
// its status line; otherwise flipping the page is enough.
void restoreHall(bool graphsShown, int islandMode, int fundsMode) {
    if (graphsShown) {
        redrawHall();
        clearTextWindow();
        setTextWindow();
        showStatus(
            {.cursor = true, .clock = StatusClock::nameAndDate, .islandRow = islandMode == 1, .funds = fundsMode == 1});
    } else {
        clearTextWindow();
        setTextWindow();
        flipPage();
    }
}

int clampSpins(int value, int low) { return value < low ? low : (value > kMaxSpins ? kMaxSpins : value); }

void pauseWithTones() {
    playTone(3000, kToneTicks);
    playTone(3500, kToneTicks);
    playTone(4000, kToneTicks);
    pauseMs(kTriplePauseMs);
}

// The manager walks to the machine and adjusts its nails to the request.
void adjustMachine(int s, const Working& w) {
    // A character outside 0 to 3 falls back to 0. Image 0 is the machine itself, put back at the
    // end, so the characters start at image 1.
    const int character = game.managerCharacter >= 0 && game.managerCharacter < 4 ? game.managerCharacter : 0;
    putImage(game.slotX[s], game.slotY[s], game.machineImage[character + 1].data(), kMachineImageWords);
    pauseWithTones();
    pauseWithTones();

    // Each adjusted machine earns 0.2 experience until the top level, and the next level is
    // reached at 1.58489 to the power of level + 1. From nothing, level 1 needs about 1.58, so the
    // eighth machine (1.6) brings it. A level gained here already counts for the deviation below.
    if (game.nailLevel < kMaxNailLevel) {
        game.nailExperience += 0.2f;
        if (std::pow(1.58489f, static_cast<float>(game.nailLevel + 1)) <= game.nailExperience) ++game.nailLevel;
    }
    game.slotSpinsTarget[s][0] = static_cast<int16_t>(w.spinsNormal);
    // The request is kept as the target, which the window shows and compares next time; the spins
    // the machine really gives are the request plus a random error, held within 1 and kMaxSpins.
    game.slotSpinsPer1000[s][0] = static_cast<int16_t>(clampSpins(w.spinsNormal + nailDeviation(game.nailLevel), 1));
    if (kakuhenSpinsAdjustable(w.type)) {
        game.slotSpinsTarget[s][1] = static_cast<int16_t>(w.spinsKakuhen);
        // Clamped at 1 as well: the simulation divides by the spins.
        game.slotSpinsPer1000[s][1] = static_cast<int16_t>(clampSpins(w.spinsKakuhen + nailDeviation(game.nailLevel), 1));
        game.slotSpinsPer1000[s][2] = game.slotSpinsPer1000[s][1];
    } else if (w.type == 6 || w.type == 7) {
        // These types have no kakuhen request of their own, so the normal result, error included,
        // serves for all three entries.
        game.slotSpinsPer1000[s][1] = game.slotSpinsPer1000[s][0];
        game.slotSpinsPer1000[s][2] = game.slotSpinsPer1000[s][0];
    }
    putImage(game.slotX[s], game.slotY[s], game.machineImage[0].data(), kMachineImageWords);
}

// The hall has to be back before the loop, because adjustMachine draws the manager at the
// machines' places in it. Odds and symbols are stored without a visit; only changed spins cost
// one.
void apply(const Working& w, bool graphsShown, int islandMode, int fundsMode) {
    restoreHall(graphsShown, islandMode, fundsMode);
    const int island = w.slot / kSlotsPerIsland;
    game.islandLuckyPercent[island] = static_cast<int16_t>(w.lucky);
    // The limit is cumulative: lucky 30 and exchange 20 are stored as 30 and 50. adjustMachines
    // subtracts again when it loads them.
    game.islandLuckyExchangeLimit[island] = static_cast<int16_t>(w.lucky + w.exchange);
    int adjusted = 0;
    for (int s = w.first; s <= w.last; ++s) {
        game.slotOddsSetting[s] = static_cast<int16_t>(w.setting);
        const auto& before = w.snapshot[s - w.first];
        // A machine already at both requested targets is skipped and keeps its present spins,
        // without a new random error.
        if (before[0] != w.spinsNormal || before[1] != w.spinsKakuhen) {
            adjustMachine(s, w);
            ++adjusted;
        }
    }
    if (adjusted > 0) showGuideMessage(nailNotice(w.first, w.last, adjusted));
}

}  // namespace

const std::vector<std::string>& machineWindowFrame() { return frame(MachinesFrame::machineWindow).lines; }

// Draws whether the nails come out exact, low or high, then the size of the miss. The level only
// raises the chance of an exact result; a miss is never more than 2 spins.
int nailDeviation(int level) {
    if (level < 0) level = 0;
    if (level > kMaxNailLevel) level = kMaxNailLevel;
    reseedRandom(seedClockNanoseconds());
    // With rnd() from 0 up to but not including 1, level 0 gives 41 whole numbers from -20 to 20;
    // each level takes one off both ends, making 0 more likely.
    const int x = static_cast<int>(std::floor(rnd() * static_cast<float>(41 - 2 * level) - static_cast<float>(20 - level)));
    if (x == 0) return 0;
    // Gives -2, -1 or 0, so a low draw can still end exact: 0.5 becomes floor(-0.5), which is -1.
    // The high side mirrors it with 0, 1 or 2.
    if (x < 0) return static_cast<int>(std::floor(rnd() * 3.0f - 2.0f));
    return static_cast<int>(std::floor(rnd() * 3.0f));
}

void adjustMachines(int& islandMode, int& fundsMode) {
    Working w;
    w.slot = game.currentSlot;
    const int island = w.slot / kSlotsPerIsland;
    w.type = game.islandMachineType[island];
    w.first = islandMode ? island * kSlotsPerIsland : w.slot;
    w.last = islandMode ? w.first + kSlotsPerIsland - 1 : w.slot;
    w.setting = game.slotOddsSetting[w.slot];
    w.lucky = game.islandLuckyPercent[island];
    w.exchange = game.islandLuckyExchangeLimit[island] - game.islandLuckyPercent[island];
    // In island mode the cursor's slot supplies the request for the whole island, so RETURN
    // without any edit still brings slots with other targets into line with it.
    w.spinsNormal = game.slotSpinsTarget[w.slot][0];
    w.spinsKakuhen = game.slotSpinsTarget[w.slot][1];
    for (int s = w.first; s <= w.last; ++s) w.snapshot[s - w.first] = game.slotSpinsTarget[s];

    setTextWindow(5, 25);
    drawWindow(w);
    bool graphsShown = false;
    int item = 0;
    flushKeyboard();
    for (;;) {
        // Set again on each pass, so every edit of the symbols starts on lucky where it can be
        // edited, and on exchange for types 2 to 5.
        w.pointerOnLucky = !(w.type >= 2 && w.type <= 5);
        printValues(w);
        printAt(itemRow(item), 15, kPromptText, text(kItemNames[item]));
        for (;;) {
            showGuide(kGuideMachine);
            const KeyCode key = waitKey();
            if (key == kKeyDown || key == kKeyUp) {
                printAt(itemRow(item), 15, kWindowText, text(kItemNames[item]));
                item = key == kKeyDown ? (item + 1) % 4 : (item + 3) % 4;
                break;
            }
            if (key == kKeyTab) {
                editItem(w, item);
                break;
            }
            if (key == " ") {
                int graphKind = 1;
                showGraphs(islandMode, graphKind, kTop, kLeft, kBottom, kRight);
                // Stays set for the rest of the visit, so that leaving redraws the hall rather
                // than flipping the page.
                graphsShown = true;
                // The graphs fill the window area: the window is drawn anew.
                openWindow(kWindowBackdrop, kTop, kLeft, kBottom, kRight);
                clearTextWindow();
                drawWindow(w);
                break;
            }
            if (key == kKeyReturn) {
                apply(w, graphsShown, islandMode, fundsMode);
                setTextColour(kWindowText);
                return;
            }
            if (key == kKeyEsc) {
                restoreHall(graphsShown, islandMode, fundsMode);
                setTextColour(kWindowText);
                return;
            }
        }
    }
}
