// SPDX-License-Identifier: MIT
#include "rules/purchase_rules.h"

#include "rules/game_state.h"
#include "storage/item_writer.h"
#include "machine/charset.h"
#include "machine/guide.h"

bool isCrType(int machineType) { return machineType == 4 || machineType == 5; }

int32_t crUnitCharge(int newType, int oldType) {
    return isCrType(newType) && !isCrType(oldType) ? game.crUnitCost : 0;
}

double purchaseCost(const ModelRecord& model, int island) {
    return static_cast<double>(model.price) + crUnitCharge(model.machineType, game.islandMachineType[island]);
}

int purchaseRefusal(const ModelRecord& model, int island) {
    if (!(purchaseCost(model, island) < game.funds)) return kRefuseFundsShort;
    if (game.scenario < kCrScenario || game.crIslandCount > 3 || isCrType(model.machineType) || game.crBoughtFlag == kFlagSet)
        return kNoRefusal;
    return kRefuseCrOnly;
}

bool purchaseAllowed(const ModelRecord& model, int island) { return purchaseRefusal(model, island) == kNoRefusal; }

void commitPurchase(const ModelRecord& model, const std::string& name, int island) {
    const int oldType = game.islandMachineType[island];
    const double cost = purchaseCost(model, island);
    const int first = island * kSlotsPerIsland;

    if (isCrType(model.machineType)) {
        game.crBoughtFlag = kFlagSet;
        if (!isCrType(oldType)) ++game.crIslandCount;
    } else if (isCrType(oldType)) {
        --game.crIslandCount;
    }
    game.newOpeningCounter = 0;
    game.funds -= cost;

    game.islandModelAge[island] = 0;
    game.islandJackpotsTotal[island] = 0;
    for (int s = first; s < first + kSlotsPerIsland; ++s) game.slotJackpotsToday[s] = 0;
    for (int d = 0; d < kHistoryDays; ++d) {
        game.islandDailyMeasure[island][d] = 0;
        game.islandPopularity[island][d] = 0;
        game.islandDayLabel[island][d] = "";
        game.islandDailyBallsOut[island][d] = 0;
        game.islandDailyBallsIn[island][d] = 0;
        for (int s = first; s < first + kSlotsPerIsland; ++s) {
            game.slotDailyBallsOut[s][d] = 0;
            game.slotDailyBallsIn[s][d] = 0;
        }
    }
    game.islandSpinSeconds[island] = {model.spinSeconds0, model.spinSeconds1, model.spinSeconds1};

    for (int s = first; s < first + kSlotsPerIsland; ++s) {
        game.slotOddsSetting[s] = 0;
        game.slotRomFlag[s] = kNoRom;
        game.slotSpinsPer1000[s] = {model.spinsPer1000Normal, model.spinsPer1000Kakuhen, model.spinsPer1000Kakuhen};
        game.slotSpinsTarget[s] = {model.spinsPer1000Normal, model.spinsPer1000Kakuhen};
        for (int count = 0; count < 3; ++count)
            for (int setting = 0; setting < 3; ++setting)
                game.slotJackpotOdds[s][count][setting] = model.jackpotOdds[count * 3 + setting];
    }

    game.islandModelName[island] = padToBytes(name, kModelNameBytes);
    game.islandModelFeature[island] = model.feature;
    game.islandMachineType[island] = model.machineType;
    game.islandSpinsAfterJackpot[island] = model.spinsAfterJackpot;
    game.islandPopularityBase[island] = model.popularityBase;
    game.islandPopularity[island][0] = model.initialPopularity;
    game.islandJackpotPayout[island] = model.jackpotPayout;
    game.islandKakuhenCount[island] = model.kakuhenCount;
    game.islandJackpotSeconds[island] = model.jackpotSeconds;
    game.islandLuckyPercent[island] = model.luckyPercent;
    game.islandLuckyExchangeLimit[island] = static_cast<int16_t>(model.luckyPercent + model.exchangePercent);
}
