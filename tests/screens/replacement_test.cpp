// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "rules/game_state.h"
#include "screens/hall_display.h"
#include "screens/replacement.h"
#include "../support/machines_fixture.h"
#include "storage/store_file.h"
#include "texts/language.h"

using namespace machines_test;

namespace {

std::vector<ModelRecord> numberedModels(int count) {
    std::vector<ModelRecord> models;
    for (int k = 1; k <= count; ++k) models.push_back(model("機種" + std::to_string(k), k % 8 + 1, 1000000 * k));
    return models;
}

class Replacement : public MachinesTest {
protected:
    // Runs the screen with the keys; the status the program ended with, or
    // -1 when the screen returned.
    int run(const std::string& keys, int& browseIndex) {
        return runKeys(keys, [&] { replaceMachines(browseIndex); });
    }
};

struct BrowseCase {
    int models;
    int start;
    const char* keys;
    int shown;
};

const BrowseCase kBrowseCases[] = {
    {5, 1, "<Up>", 5},         {5, 5, "<Down>", 1},           {5, 2, "<Down><Down>", 4},
    {7, 7, "<PgUp>", 5},       {3, 3, "<PgUp>", 2},           {7, 2, "<PgDn>", 4},
    {3, 1, "<PgDn>", 2},       {7, 1, "<PgUp><PgUp>", 4},     {1, 1, "<Up><PgDn><Down>", 1},
    {7, 3, "x<Left><Home>", 3},
};

}  // namespace

TEST_F(Replacement, BrowsingWrapsOneStepAtATime) {
    for (const BrowseCase& c : kBrowseCases) {
        SCOPED_TRACE(std::to_string(c.models) + " models from " + std::to_string(c.start) + " with " + c.keys);
        writeModels(numberedModels(c.models));
        int browseIndex = c.start;
        EXPECT_EQ(run(c.keys, browseIndex), 3);  // still browsing when the keys ran out
        EXPECT_EQ(browseIndex, c.shown);
        const std::string number = std::string(c.shown < 10 ? "00" : "0") + std::to_string(c.shown);
        EXPECT_EQ(textAt(7, 62, 3), number);
        EXPECT_EQ(textAt(7, 24, 30), utf8(padToBytes("機種" + std::to_string(c.shown), 30)));
        EXPECT_EQ(run("<Esc>", browseIndex), -1);
        EXPECT_EQ(browseIndex, c.shown);
    }
}

TEST_F(Replacement, ShowsTheModelAndTheCharges) {
    std::vector<ModelRecord> models = numberedModels(2);
    models[1] = model("ＣＲ機種", 4, 3000000);
    writeModels(models);
    game.currentSlot = 17;  // island 1: slots 16 to 30 by their labels
    game.funds = 12345678;
    int browseIndex = 2;
    EXPECT_EQ(run("<Esc>", browseIndex), -1);
    expectFrameJoins(6, 13, 20, 56);
    EXPECT_EQ(textAt(11, 30, 10), utf8("16～30番台"));
    EXPECT_EQ(textAt(9, 24, 10), utf8("よく回る台"));
    EXPECT_EQ(textAt(13, 38, 4), utf8("有り"));
    EXPECT_EQ(textAt(13, 60, 3), " 30");
    EXPECT_EQ(textAt(15, 62, 4), utf8(" 可 "));
    EXPECT_EQ(textAt(11, 59, 4), "2300");
    EXPECT_EQ(textAt(15, 32, 10), "  12345678");
    EXPECT_EQ(textAt(17, 32, 10), "   3000000");
    EXPECT_EQ(textAt(19, 32, 10), "    200000");  // the island has no CR unit yet
    EXPECT_EQ(textAt(17, 52, 14), utf8("1/315 → 1/ 63"));
    EXPECT_EQ(textAt(18, 52, 14), utf8("1/330 → 1/ 66"));
    EXPECT_EQ(textAt(19, 52, 14), utf8("1/345 → 1/ 69"));

    game.islandMachineType[1] = 5;  // a CR unit is there already
    EXPECT_EQ(run("<Esc>", browseIndex), -1);
    EXPECT_EQ(textAt(19, 32, 10), "         0");
}

TEST_F(Replacement, PurchaseEquipsTheCursorIslandUnderTheTypedName) {
    std::vector<ModelRecord> models = numberedModels(3);
    models[1].feature = "\"fun, fun\"";  // the model file's quotes keep the comma
    writeModels(models);
    game.currentSlot = 40;  // island 2
    int browseIndex = 1;
    // Into the name editor, type in front of the name, then Return.
    EXPECT_EQ(run("<Down><Return>N,<Return>", browseIndex), -1);
    EXPECT_DOUBLE_EQ(game.funds, 50000000 - 2000000);
    EXPECT_EQ(game.islandMachineType[2], 3);
    EXPECT_EQ(utf8(game.islandModelName[2]), utf8(padToBytes("N\xA4機種2", 30)));
    EXPECT_EQ(game.islandModelFeature[2], padToBytes("fun, fun", kModelFeatureBytes));
    EXPECT_EQ(game.slotSpinsTarget[30][0], 28);
    EXPECT_EQ(game.islandMachineType[1], 0);
    EXPECT_EQ(browseIndex, 2);

    // The name and the feature go through the save file and back with the
    // fields after them; the feature's comma is stored as "､". The store
    // gets the date and the rate that a started store has.
    game.year = 1995;
    game.month = 4;
    game.day = 10;
    game.exchangeRate = 25;
    saveStore();
    const auto kept = game;
    resetGameState();
    loadStore(kept.storeFileName);
    EXPECT_EQ(utf8(game.islandModelName[2]), utf8(kept.islandModelName[2]));
    EXPECT_EQ(utf8(game.islandModelFeature[2]), utf8(padToBytes("fun\xA4 fun", kModelFeatureBytes)));
    EXPECT_EQ(game.islandMachineType[2], 3);
    EXPECT_EQ(game.islandModelAge[2], kept.islandModelAge[2]);
    EXPECT_EQ(game.slotJackpotOdds[179], kept.slotJackpotOdds[179]);
}

TEST_F(Replacement, RefusedAndAbandonedPurchasesChangeNothing) {
    writeModels(numberedModels(2));
    game.currentSlot = 0;
    int browseIndex = 2;
    game.funds = 2000000;  // equal to the price of model 2
    EXPECT_EQ(run("<Return>", browseIndex), 3);
    EXPECT_FALSE(soundIdle());  // the refusal beeped
    EXPECT_EQ(game.islandMachineType[0], 0);
    EXPECT_DOUBLE_EQ(game.funds, 2000000);

    // Esc in the name editor abandons and shows the model again in black.
    game.funds = 2000001;
    resetSound();
    EXPECT_EQ(run("<Return>XY<Esc>", browseIndex), 3);
    EXPECT_TRUE(soundIdle());
    EXPECT_EQ(game.islandMachineType[0], 0);
    EXPECT_DOUBLE_EQ(game.funds, 2000001);
    EXPECT_EQ(textAt(7, 24, 30), utf8(padToBytes("機種2", 30)));
    EXPECT_EQ(cellColour(7, 24), 0);

    // Another ending key runs the editor again on the edited text, from its start.
    EXPECT_EQ(run("<Return>Z<Up>Q<Return>", browseIndex), -1);
    EXPECT_EQ(utf8(game.islandModelName[0]), utf8(padToBytes("QZ機種2", 30)));
    EXPECT_DOUBLE_EQ(game.funds, 1);
}

TEST_F(Replacement, MissingDataFileReturnsAtOnce) {
    writeModels(numberedModels(2));
    std::filesystem::remove(game.newMachineDataPath);
    int browseIndex = 1;
    EXPECT_EQ(run("", browseIndex), -1);
    for (int row = 6; row <= 20; ++row) EXPECT_EQ(readRow(row), std::string(80, ' '));
}

// In English the screen shows a model's English name and feature and the
// rename editor offers the name; a model without one shows its own name. A store's island keeps
// the name as saved, and a saved Japanese name of a model is shown by its
// English name in the status row. In Japanese nothing of it shows.
TEST_F(Replacement, EnglishNamesInEnglishOnly) {
    std::string file = modelFileText(numberedModels(2));
    const size_t second = file.find("%\r\n", file.find("%\r\n") + 3);
    file.insert(second, padToBytes(kEnglishNameLabel, kModelLabelBytes) + "Lucky Cat\r\n" +
                            padToBytes(kEnglishFeatureLabel, kModelLabelBytes) + "Spins well\r\n");
    game.newMachineDataPath = folder + "NEW.DAT";
    setup_test::writeHostFile(game.newMachineDataPath, file);
    buildModelIndex();
    ASSERT_EQ(game.modelCount, 2);
    struct Case {
        Language language;
        const char* first;  // model 1's name as shown and bought
    };
    for (const Case& c : {Case{Language::japanese, "機種1"}, Case{Language::english, "Lucky Cat"}}) {
        SCOPED_TRACE(languageCode(c.language));
        setTextLanguage(c.language);
        game.funds = 50000000;
        int browseIndex = 2;
        EXPECT_EQ(run("", browseIndex), 3);
        EXPECT_EQ(textAt(7, 24, 30), utf8(padToBytes("機種2", 30)));
        EXPECT_EQ(run("<Down>", browseIndex), 3);
        EXPECT_EQ(textAt(7, 24, 30), utf8(padToBytes(c.first, 30)));
        EXPECT_EQ(textAt(9, 24, 10), c.language == Language::english ? "Spins well" : utf8("よく回る台"));
        browseIndex = 2;
        EXPECT_EQ(run("<Down><Return><Return>", browseIndex), -1);
        EXPECT_EQ(utf8(game.islandModelName[0]), utf8(padToBytes(c.first, 30)));
    }
    setTextLanguage(Language::english);
    game.islandModelName[0] = padToBytes("機種1", 30);
    game.currentSlot = 0;
    showStatus({.islandRow = true});
    EXPECT_EQ(textAt(2, 31, 20), "Nos. 1-15  Lucky Cat");
    EXPECT_EQ(utf8(game.islandModelName[0]), utf8(padToBytes("機種1", 30)));
    setTextLanguage(Language::japanese);
    showStatus({.islandRow = true});
    EXPECT_EQ(textAt(2, 31, 16), utf8("1～15番台  機種1"));
}
