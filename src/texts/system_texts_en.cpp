// SPDX-License-Identifier: MIT
// The system texts in English, in the order of their keys; nullptr where a
// text is still the Japanese one.
#include "texts/system_texts.h"

#include <cstddef>
#include <iterator>

namespace {

constexpr const char* kEnglish[] = {
    "Press any key",  // messagePrompt
    "Cannot save the screenshot: ",  // screenshotFailed
    "Cannot open the file",  // cannotOpen
    "Cannot read the file",  // cannotRead
    "Cannot write the file",  // cannotWrite
    "Cannot move in the file",  // cannotSeek
    "Cannot tell the file's length",  // lengthUnknown
    "Cannot make the folder",  // cannotMakeFolder
    "Cannot remove the file",  // cannotRemove
    "The line is too long",  // lineTooLong
    "Not a regular file",  // notRegularFile
    "Will not write through a symbolic link",  // symbolicLink
    "Another game is saving the same file",  // storeBeingSaved
    "Speed x1/4",  // paceQuarter
    "Speed x1/2",  // paceHalf
    "Speed x1",  // paceNormal
    "Speed x2",  // paceTwice
    "Speed x4",  // paceFourTimes
    "Speed x8",  // paceEightTimes
    "Speed max",  // paceFastest
    "Paused  ",  // pausedPace
    " (P -+)",  // paceKeys
    "{1}, line {2}: {3}",  // itemErrorAt
    "The line is too long ({1} bytes at most)",  // lineTooLongAt
    "The file ends before {1}",  // itemMissing
    "{1} is out of range ({2})",  // numberOutOfRange
    "{1} is not a readable number ({2})",  // numberUnreadable
    "Cannot find NEBO31.INT",  // dataFileNotFound
    "Cannot find NEBO31.INT ({1})",  // dataFileNotFoundIn
    "The data of NEBO31.INT has been changed",  // dataFileChanged
    "The path settings cannot be read",  // pathSettingsUnreadable
    "{1}, line {2}: not of the set length, so the path settings cannot be written",  // pathHeaderOddLength
    "{1}: cannot read model {2}",  // modelUnreadable
    "The data could not be saved\n{1}",  // saveFailed
    "{1}\nThe log of each business day's figures stops here.",  // csvLogStopped
    "New models",  // modelFileSetting
    "Music",  // musicFolderSetting
    "Saves",  // saveFolderSetting
    "Reports",  // reportFolderSetting
    ", ",  // settingsSeparator
    "NEBO31.INT: {1} has unusable characters, the standard setting is used",  // pathSettingsReplaced
    "Lines after the last item",  // linesAfterEndItem
    "No last item (the check value)",  // endItemMissing
    "The check value does not match",  // endItemMismatch
};
static_assert(std::size(kEnglish) == static_cast<size_t>(SystemText::count), "one text per key");

}  // namespace

const char* englishText(SystemText id) { return kEnglish[static_cast<size_t>(id)]; }
