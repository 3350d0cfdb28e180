// SPDX-License-Identifier: MIT
// Exchange rate and opening hours of the five kinds of business day.
#pragma once

// Edits exchangeRate, openingMinutes and closingMinutes in place.
void editBusinessFormat();
