// SPDX-License-Identifier: MIT
// The store save-file reader: the name check of the continue dialog, then the
// whole load, music file included (the private folder holds BGM/MARCH.MCS).
#include "fuzz_folder.h"
#include "screens/continue_store.h"
#include "storage/store_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = [] {
        enterFuzzFolder();
        std::filesystem::create_directory("BGM");
        setFuzzFile("BGM/MARCH.MCS", std::string("MBT120O4L8CDEFGAB>C\r\nT150L16CCGGAAG8\r\n"));
        return true;
    }();
    (void)ready;
    game.bgmPath = "BGM\\";
    setFuzzFile("STORE.DAT", data, size);
    std::string storeName;
    if (readSaveFileName("STORE.DAT", storeName)) runExpectingEnd([] { loadStore("STORE.DAT"); });
    endFuzzInput();
    return 0;
}
