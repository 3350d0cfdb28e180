// SPDX-License-Identifier: MIT
// The system texts in English, in the order of their keys; nullptr where a
// text is still the Japanese one.
#include "texts/system_texts.h"

#include <cstddef>
#include <iterator>

namespace {

constexpr const char* kEnglish[] = {
    nullptr,  // messagePrompt
    nullptr,  // screenshotFailed
    nullptr,  // cannotOpen
    nullptr,  // cannotRead
    nullptr,  // cannotWrite
    nullptr,  // cannotSeek
    nullptr,  // lengthUnknown
    nullptr,  // cannotMakeFolder
    nullptr,  // cannotRemove
    nullptr,  // lineTooLong
    nullptr,  // notRegularFile
    nullptr,  // symbolicLink
    nullptr,  // storeBeingSaved
    nullptr,  // paceQuarter
    nullptr,  // paceHalf
    nullptr,  // paceNormal
    nullptr,  // paceTwice
    nullptr,  // paceFourTimes
    nullptr,  // paceEightTimes
    nullptr,  // paceFastest
    nullptr,  // pausedPace
    nullptr,  // paceKeys
    nullptr,  // itemErrorAt
    nullptr,  // lineTooLongAt
    nullptr,  // itemMissing
    nullptr,  // numberOutOfRange
    nullptr,  // numberUnreadable
    nullptr,  // dataFileNotFound
    nullptr,  // dataFileNotFoundIn
    nullptr,  // dataFileChanged
    nullptr,  // pathSettingsUnreadable
    nullptr,  // pathHeaderOddLength
    nullptr,  // modelUnreadable
    nullptr,  // saveFailed
    nullptr,  // csvLogStopped
    nullptr,  // modelFileSetting
    nullptr,  // musicFolderSetting
    nullptr,  // saveFolderSetting
    nullptr,  // reportFolderSetting
    nullptr,  // settingsSeparator
    nullptr,  // pathSettingsReplaced
    nullptr,  // linesAfterEndItem
    nullptr,  // endItemMissing
    nullptr,  // endItemMismatch
};
static_assert(std::size(kEnglish) == static_cast<size_t>(SystemText::count), "one text per key");

}  // namespace

const char* englishText(SystemText id) { return kEnglish[static_cast<size_t>(id)]; }
