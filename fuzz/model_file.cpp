// SPDX-License-Identifier: MIT
// The new-machine data file reader: the index of "%" records over the whole
// file with every record's names, then the first records and the last ones,
// and their names and features as shown in English. Each record is found by
// walking the file's lines from its start, so reading every record of a big
// file costs its length times the records; the records in between are read
// by the same code as those, and a run checks thousands of inputs a second.
#include "fuzz_folder.h"
#include "storage/model_file.h"
#include "texts/language.h"

constexpr int kFirstRecords = 6;
constexpr int kLastRecords = 2;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    enterFuzzFolder();
    game.newMachineDataPath = "SHINDAI.DAT";
    setFuzzFile("SHINDAI.DAT", data, size);
    runExpectingEnd([] {
        buildModelIndex();
        ModelRecord record;
        for (int k = 1; k <= game.modelCount; ++k)
            if (k <= kFirstRecords || k > game.modelCount - kLastRecords) {
                readModelRecord(k, record);
                // The names and features in English, as the screens show them.
                setTextLanguage(Language::english);
                shownModelName(record.name);
                shownModelName(record.name.substr(0, 14), 14);
                shownModelFeature(record.feature);
                setTextLanguage(Language::japanese);
            }
    });
    endFuzzInput();
    return 0;
}
