// SPDX-License-Identifier: MIT
// The texts of the machine the game runs on and of its files: the message
// window, file errors, the pace of a business day, the data and save files'
// messages. The machine holds none of them itself; the game hands them over
// at start (machine/machine_texts.h).
#pragma once

enum class SystemText {
    messagePrompt,  // under the text of a message window
    screenshotFailed,  // before the path of a screenshot that could not be written
    cannotOpen,  // file errors: "what: file: reason"
    cannotRead,
    cannotWrite,
    cannotSeek,
    lengthUnknown,
    cannotMakeFolder,
    cannotRemove,
    lineTooLong,  // the reason of a line beyond the longest one read
    notRegularFile,  // the reasons of the game's own file errors
    symbolicLink,
    storeBeingSaved,
    paceQuarter,  // the speeds of a business day on the guide bar
    paceHalf,
    paceNormal,
    paceTwice,
    paceFourTimes,
    paceEightTimes,
    paceFastest,
    pausedPace,  // before the speed while the day is paused
    paceKeys,  // after the speed: the keys that change it
    itemErrorAt,  // a data or save file that cannot be read: file, line, problem
    lineTooLongAt,  // the longest line read
    itemMissing,  // the item the file ended before
    numberOutOfRange,  // item, the text read
    numberUnreadable,  // item, the text read
    dataFileNotFound,
    dataFileNotFoundIn,  // {1}: the folder given on the command line
    dataFileChanged,
    pathSettingsUnreadable,
    pathHeaderOddLength,  // data file, line
    modelUnreadable,  // model file, model number
    saveFailed,  // the file error
    csvLogStopped,
    modelFileSetting,  // the four path settings, named as the path dialog names them
    musicFolderSetting,
    saveFolderSetting,
    reportFolderSetting,
    settingsSeparator,     // between settings named together
    pathSettingsReplaced,
    linesAfterEndItem,  // what is wrong with a save changed outside the game
    endItemMissing,
    endItemMismatch,  // {1}: the settings of the data file that are replaced by the shipped ones  // the CSV file's error
    count
};

const char* text(SystemText id);

// The tables of the languages (system_texts_ja.cpp, system_texts_en.cpp); the
// English one gives nullptr for a text it lacks.
const char* japaneseText(SystemText id);
const char* englishText(SystemText id);
