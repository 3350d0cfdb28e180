// SPDX-License-Identifier: MIT
// The rules and the bookkeeping of equipping an island with a new model.
#pragma once

#include <string>

#include "rules/model_record.h"

// Types 4 and 5 need a CR unit.
bool isCrType(int machineType);
// What the CR unit adds to the price of a model of newType on an island now
// carrying oldType: crUnitCost when the island gets its first CR unit, else 0.
int32_t crUnitCharge(int newType, int oldType);
// Price plus CR unit charge of putting the model on the island.
double purchaseCost(const ModelRecord& model, int island);
// Whether the model may be bought for the island: the funds must exceed the
// cost, and in ＣＲ機導入物語 a non-CR model needs more than three CR islands
// or a CR model bought since the last business day.
bool purchaseAllowed(const ModelRecord& model, int island);
// Why the purchase is refused; short funds are told first.
enum class PurchaseRefusal { none, fundsShort, crOnly };
PurchaseRefusal purchaseRefusal(const ModelRecord& model, int island);
// Installs the model, under the name given (as stored: kModelNameBytes
// bytes), on all fifteen slots of the island: CR bookkeeping, new-opening
// days, payment, cleared histories and the model's factory values.
void commitPurchase(const ModelRecord& model, const std::string& name, int island);

// The normal-play odds denominator a ROM version (1 関東, 2 関西) turns
// oldOdds into: INT(oldOdds / (version + 0.4)) in single precision; under
// the revised rules (game.ruleSet) INT(oldOdds / (1 + version / 10)).
int16_t alteredOdds(int oldOdds, int romVersion);
// The price of one ROM of a version: 50,000 yen a version plus 50,000; under
// the revised rules 25,000 yen a version.
int32_t romPrice(int romVersion);
