#include "rules/run_settings.h"

RunSettings runSettings;
