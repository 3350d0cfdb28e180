// SPDX-License-Identifier: MIT
// End of a business day: accounts, automatic report, day result.
#pragma once

void runEndOfDay();
