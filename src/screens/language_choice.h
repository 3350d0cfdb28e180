// SPDX-License-Identifier: MIT
// The language of the game's texts, switched as a whole: the texts' tables
// and the few texts the machine shows of its own.
#pragma once

#include "machine/machine_texts.h"
#include "texts/language.h"

// The machine's own texts in the language in use.
MachineTexts machineTextsInUse();
// Shows every text from now on in the language.
void useLanguage(Language language);
