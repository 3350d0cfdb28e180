// SPDX-License-Identifier: MIT
#include "rules/run_settings.h"

RunSettings runSettings;
