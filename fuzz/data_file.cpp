// SPDX-License-Identifier: MIT
// The program data file reader: the header, business parameters, images and
// slot labels, then the starting store with its hall, and the in-place
// rewrite of the path settings.
#include "rules/run_settings.h"
#include "fuzz_folder.h"
#include "storage/data_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    enterFuzzFolder();
    runSettings.dataFolder.clear();
    setFuzzFile("NEBO31.INT", data, size);
    runExpectingEnd([] {
        loadDataFile();
        loadStartingStore(1);
        writePathSettings();
    });
    endFuzzInput();
    return 0;
}
