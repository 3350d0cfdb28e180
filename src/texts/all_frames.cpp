// SPDX-License-Identifier: MIT
#include "texts/frame.h"

#include "texts/machines_texts.h"
#include "texts/management_texts.h"
#include "texts/report_texts.h"
#include "texts/setup_texts.h"

std::vector<NamedFrame> allFrames() {
    std::vector<NamedFrame> frames;
    for (auto area : {machinesFrames, managementFrames, reportFrames, setupFrames})
        for (const NamedFrame& f : area()) frames.push_back(f);
    return frames;
}
