// SPDX-License-Identifier: MIT
// The rules and the bookkeeping of equipping an island with a new model.
#pragma once

#include <string>

#include "storage/model_file.h"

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
// Why the purchase is refused (machine/guide.h GuideRefusal: short funds first),
// or kNoRefusal.
int purchaseRefusal(const ModelRecord& model, int island);
// Installs the model, under the name given, on all fifteen slots of the
// island: CR bookkeeping, new-opening days, payment, cleared histories and
// the model's factory values.
void commitPurchase(const ModelRecord& model, const std::string& name, int island);
