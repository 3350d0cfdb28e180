// SPDX-License-Identifier: MIT
// The machines texts in English, in the order of their keys; nullptr where a
// text is still the Japanese one.
#include "texts/machines_texts.h"

#include <cstddef>
#include <iterator>

#include "texts/box_characters.h"

namespace {

// Holds the English texts and window frames of the machines' windows, in tables indexed by their
// enums. A gap in either is passed on as a null pointer, which makes the lookup by language fall
// back to the Japanese entry.
constexpr const char* kEnglish[] = {
    "1/### -> 1/###",  // oddsChange
    "Yes ",  // kakuhenGateOpens
    "Odds      ",  // oddsItem
    "Symbols   ",  // symbolsItem
    "Nails (digital spins), normal     ",  // normalSpinsItem
    "Nails (digital spins), kakuhen    ",  // kakuhenSpinsItem
    "Yes ",  // oddsAdjustable
    "No  ",  // oddsFixed
    "Nos. {1}-{2}",  // islandSlots
    "Kanto version ",  // kantoRom
    "Kansai version",  // kansaiRom
    "###### yen each",  // romPrice
};
// A text not yet translated still needs its nullptr entry, or the later ones would move up a key.
static_assert(std::size(kEnglish) == static_cast<size_t>(MachinesText::count), "one text per key");

// A frame with no lines is still the Japanese one.
const Frame kEnglishFrames[] = {
    {6, 13,
     {
         "┌───┬──────────────────────┐",
         "│Notes │                                            │",
         "├───┼────┬───┬─────────────┤",
         "│Popul.│    %   │Skill │ Level       Exp.         │",
         "├───┴────┴─┬─┴─┬──────┬────┤",
         "│Tulip open (kakuhen)│      │Kakuhen rate│    %   │",
         "├─────" BOX_LEFT_LIGHT_RIGHT_DOWN_HEAVY "━━━━┷━━━" BOX_LEFT_DOWN_HEAVY_RIGHT_UP_LIGHT "─────┬┴────┤",
         "│Odds      ┃                ┃Payout    │          │",
         "├─────╂────────" BOX_LEFT_LIGHT_RIGHT_UP_HEAVY "━━━━━┷━━━━━" BOX_UP_LIGHT_LEFT_DOWN_HEAVY,
         "│Symbols   ┃ Lucky            %    Exchange     %   ┃",
         "├─────" BOX_LEFT_LIGHT_RIGHT_UP_HEAVY "━━━━━━━━━━━" BOX_RIGHT_LIGHT_LEFT_DOWN_HEAVY "────────┨",
         "│Nails (digital spins), normal     ┃      / 1000 yen┃",
         "├─────────────────╂────────┨",
         "│Nails (digital spins), kakuhen    ┃      / 1000 yen┃",
         "└─────────────────" BOX_LEFT_LIGHT_RIGHT_UP_HEAVY "━━━━━━━━┛",
     }},
    {6, 13,
     {
         "┌───┬────────────────┬─────┐",
         "│Model │                                │ [No.   ] │",
         "├───┼────────────────┴─────┤",
         "│Notes │                                            │",
         "├───┴──┬───────┬─────┬─────┤",
         "│Island      │              │Payout    │          │",
         "├──────┴───┬───┼─────┴┬────┤",
         "│Tulip open (kakuhen)│      │Kakuhen rate│    %   │",
         "├───────┬──┴───┼──────┴┬───┤",
         "│Current funds │            │Odds settable │      │",
         "├───────┼──────┼──┬────┴───┤",
         "│Machine price │            │Odds│                │",
         "├───────┼──────┤    │                │",
         "│CR unit cost  │            │    │                │",
         "└───────┴──────┴──┴────────┘",
     }},
    {9, 25,
     {
         "┌─────┬────────┐",
         "│ROM type  │                │",
         "├─────┼────────┤",
         "│ROM price │                │",
         "├─────┼────────┤",
         "│Odds      │                │",
         "│          │                │",
         "│          │                │",
         "└─────┴────────┘",
     }},
};
// Counts the frames, not their lines: one without lines passes and keeps its place.
static_assert(std::size(kEnglishFrames) == static_cast<size_t>(MachinesFrame::count), "one frame per key");

}  // namespace

// May give null where the table does; callers go through the lookup by language, which handles it.
const char* englishText(MachinesText id) { return kEnglish[static_cast<size_t>(id)]; }

const Frame* englishFrame(MachinesFrame id) {
    // Has to be a reference: the address of a local copy would be invalid once the function
    // returns.
    const Frame& f = kEnglishFrames[static_cast<size_t>(id)];
    // No lines means not translated, and null is what the callers test for. The table has static
    // lifetime, so the pointer stays good.
    return f.lines.empty() ? nullptr : &f;
}
