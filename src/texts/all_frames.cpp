#include "texts/frame.h"

#include "texts/machines_texts.h"
#include "texts/management_texts.h"

std::vector<NamedFrame> allFrames() {
    std::vector<NamedFrame> frames;
    for (auto area : {managementFrames, machinesFrames})
        for (const NamedFrame& f : area()) frames.push_back(f);
    return frames;
}
