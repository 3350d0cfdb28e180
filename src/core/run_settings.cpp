/*
 * Defines the one shared settings object, holding its defaults until set.
 */
#include "core/run_settings.h"

RunSettings runSettings;
