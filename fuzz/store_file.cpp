// SPDX-License-Identifier: MIT
// The store save-file reader: the name check of the continue dialog, then the
// whole load, music file included (the private folder holds BGM/MARCH.MCS),
// and the load of the store saved again, whose end item must match.
#include <cstdlib>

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
    if (readSaveFileName("STORE.DAT", storeName)) {
        runExpectingEnd([] {
            loadStore("STORE.DAT");
            // Whatever store loaded, changed outside the game or not, its
            // save as the game writes it reads back as intact.
            setFuzzFile("AGAIN.DAT", storeFileText());
            if (!loadStore("AGAIN.DAT").intact) std::abort();
        });
    }
    endFuzzInput();
    return 0;
}
