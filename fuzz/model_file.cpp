// The new-machine data file reader: the index of "%" records, then each
// record in turn (at most 64, so that one input stays small work).
#include "fuzz_folder.h"
#include "machines/model_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    enterFuzzFolder();
    resetGameState();
    game.newMachineDataPath = "SHINDAI.DAT";
    setFuzzFile("SHINDAI.DAT", data, size);
    runExpectingEnd([] {
        buildModelIndex();
        ModelRecord record;
        for (int k = 1; k <= game.modelCount && k <= 64; ++k) readModelRecord(k, record);
    });
    return 0;
}
