// SPDX-License-Identifier: MIT
#include "machine/machine_texts.h"

namespace {

// Holds the one set of texts the machine reads, replaced whole.
MachineTexts texts;

}  // namespace

const MachineTexts& machineTexts() { return texts; }

void setMachineTexts(const MachineTexts& newTexts) { texts = newTexts; }
