// SPDX-License-Identifier: MIT
#include "rules/purchase_rules.h"

#include <cmath>

#include "rules/game_state.h"

namespace {

constexpr float kRevisedRomStep = 0.1f;
// Under the revised rules a ROM costs 25,000 yen for each tenth it adds to
// the jackpots. At the original 100,000 and 150,000 yen a ROM of the
// revised rules never paid back its price: the customers its jackpots
// draw bring in about what the jackpots pay out, and the price comes on top.
constexpr int32_t kRevisedRomPricePerVersion = 25000;

}  // namespace

bool isCrType(int machineType) { return machineType == 4 || machineType == 5; }

int32_t crUnitCharge(int newType, int oldType) {
    return isCrType(newType) && !isCrType(oldType) ? game.crUnitCost : 0;
}

double purchaseCost(const ModelRecord& model, int island) {
    return static_cast<double>(model.price) + crUnitCharge(model.machineType, game.islandMachineType[island]);
}

PurchaseRefusal purchaseRefusal(const ModelRecord& model, int island) {
    if (!(purchaseCost(model, island) < game.funds)) return PurchaseRefusal::fundsShort;
    if (game.scenario < kCrScenario || game.crIslandCount > 3 || isCrType(model.machineType) || game.crBoughtFlag == kFlagSet)
        return PurchaseRefusal::none;
    return PurchaseRefusal::crOnly;
}

bool purchaseAllowed(const ModelRecord& model, int island) {
    return purchaseRefusal(model, island) == PurchaseRefusal::none;
}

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
        for (int count = 0; count < kKakuhenCounts; ++count)
            for (int setting = 0; setting < kOddsSettings; ++setting)
                game.slotJackpotOdds[s][count][setting] = model.jackpotOdds[count * kOddsSettings + setting];
    }

    game.islandModelName[island] = name;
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

int32_t romPrice(int romVersion) {
    if (game.ruleSet == RuleSet::revised) return romVersion * kRevisedRomPricePerVersion;
    return romVersion * 50000 + 50000;
}

int16_t alteredOdds(int oldOdds, int romVersion) {
    // Under the revised rules a ROM shortens the odds by a tenth a version:
    // with version + 0.4 (1.4, 2.4) the island pays back far more than it
    // takes, and the customers it draws never make up for that.
    const float version = static_cast<float>(romVersion);
    const float divisor = game.ruleSet == RuleSet::revised ? 1.0f + kRevisedRomStep * version : version + 0.4f;
    const float divided = static_cast<float>(oldOdds) / divisor;
    return static_cast<int16_t>(std::floor(divided));
}
