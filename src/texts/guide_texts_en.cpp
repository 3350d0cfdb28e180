// SPDX-License-Identifier: MIT
// The guide bar's texts in English; nullptr where a text is still the
// Japanese one.
#include "texts/guide_texts.h"

namespace {

struct GuideText {
    int screen;
    const char* keys;
    const char* hint;
};

// In the order of GuideScreen.
constexpr GuideText kTexts[kGuideScreenCount] = {
    {kGuideNone, nullptr, nullptr},
    {kGuideTitleMenu, nullptr, nullptr},
    {kGuidePathSettings, nullptr, nullptr},
    {kGuideLocation, nullptr, nullptr},
    {kGuideStoreName, nullptr, nullptr},
    {kGuideStoreFiles, nullptr, nullptr},
    {kGuideHoliday, nullptr, nullptr},
    {kGuideManager, nullptr, nullptr},
    {kGuideContinue, nullptr, nullptr},
    {kGuideLoading, nullptr, nullptr},
    {kGuideHall, nullptr, nullptr},
    {kGuideHallIslands, nullptr, nullptr},
    {kGuideDay, nullptr, nullptr},
    {kGuideMenu, nullptr, nullptr},
    {kGuideBusinessFormat, nullptr, nullptr},
    {kGuideRateEdit, nullptr, nullptr},
    {kGuideHoursEdit, nullptr, nullptr},
    {kGuideReports, nullptr, nullptr},
    {kGuideMusic, nullptr, nullptr},
    {kGuideNewMachine, nullptr, nullptr},
    {kGuideModelName, nullptr, nullptr},
    {kGuideAlteredRom, nullptr, nullptr},
    {kGuideMachine, nullptr, nullptr},
    {kGuideMachineValue, nullptr, nullptr},
    {kGuideSymbols, nullptr, nullptr},
    {kGuidePlaySettings, nullptr, nullptr},
    {kGuideDayResult, nullptr, nullptr},
    {kGuideDayResultAuto, nullptr, nullptr},
    {kGuideGraphs, nullptr, nullptr},
    {kGuideQuitQuestion, nullptr, nullptr},
    {kGuideDayQuitQuestion, nullptr, nullptr},
    {kGuideMessage, nullptr, nullptr},
    {kGuideChangedSave, nullptr, nullptr},
};

constexpr bool inOrder() {
    for (int k = 0; k < kGuideScreenCount; ++k)
        if (kTexts[k].screen != k) return false;
    return true;
}
static_assert(inOrder(), "one guide text per screen, in the order of GuideScreen");

const char* const kRefusals[kRefusalCount] = {
    nullptr,  // kRefuseNotEquipped
    nullptr,  // kRefuseBankrupt
    nullptr,  // kRefuseFundsShort
    nullptr,  // kRefuseCrOnly
    nullptr,  // kRefuseNoModels
    nullptr,  // kRefuseRomFitted
    nullptr,  // kRefuseEmptyIsland
    nullptr,  // kRefuseNoSaves
    nullptr,  // kRefuseNoReports
    nullptr,  // kRefusePathCharacter
    nullptr,  // kRefuseFixedItem
    nullptr,  // kRefuseHoursOrder
    nullptr,  // kRefuseSymbolsOver
    nullptr,  // kRefuseMenuInIslands
    nullptr,  // kRefuseNoRecovery
    nullptr,  // kRefuseNoBackup
};

const char* const kNotices[kNoticeCount] = {
    nullptr,  // kNoticeSaved
    nullptr,  // kNoticeScreenshot
    nullptr,  // kNoticeNoModelFile
};

bool inTable(int index, int count) { return index >= 0 && index < count; }

}  // namespace

const char* englishGuideKeys(int guideScreen) { return inTable(guideScreen, kGuideScreenCount) ? kTexts[guideScreen].keys : ""; }
const char* englishGuideHint(int guideScreen) { return inTable(guideScreen, kGuideScreenCount) ? kTexts[guideScreen].hint : ""; }
const char* englishRefusalText(int refusal) { return inTable(refusal, kRefusalCount) ? kRefusals[refusal] : ""; }
const char* englishNoticeText(int notice) { return inTable(notice, kNoticeCount) ? kNotices[notice] : ""; }
