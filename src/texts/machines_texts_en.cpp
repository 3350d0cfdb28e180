// SPDX-License-Identifier: MIT
// The machines texts in English, in the order of their keys; nullptr where a
// text is still the Japanese one.
#include "texts/machines_texts.h"

#include <cstddef>
#include <iterator>

namespace {

constexpr const char* kEnglish[] = {
    nullptr,  // oddsChange
    nullptr,  // kakuhenGateOpens
    nullptr,  // oddsItem
    nullptr,  // symbolsItem
    nullptr,  // normalSpinsItem
    nullptr,  // kakuhenSpinsItem
    nullptr,  // oddsAdjustable
    nullptr,  // oddsFixed
    nullptr,  // islandSlots
    nullptr,  // kantoRom
    nullptr,  // kansaiRom
    nullptr,  // romPrice
};
static_assert(std::size(kEnglish) == static_cast<size_t>(MachinesText::count), "one text per key");

// A frame with no lines is still the Japanese one.
const Frame kEnglishFrames[] = {
    {},  // machineWindow
    {},  // replacement
    {},  // alteredRom
};
static_assert(std::size(kEnglishFrames) == static_cast<size_t>(MachinesFrame::count), "one frame per key");

}  // namespace

const char* englishText(MachinesText id) { return kEnglish[static_cast<size_t>(id)]; }

const Frame* englishFrame(MachinesFrame id) {
    const Frame& f = kEnglishFrames[static_cast<size_t>(id)];
    return f.lines.empty() ? nullptr : &f;
}
