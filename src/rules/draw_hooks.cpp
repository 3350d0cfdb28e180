// SPDX-License-Identifier: MIT
#include "rules/draw_hooks.h"

DrawHooks drawHooks;

namespace {

std::vector<float> forcedDraws;

}  // namespace

void forceDraws(const std::vector<float>& values) {
    // Copied first, because forcedNext points into this vector's own storage. A new call replaces
    // values still queued.
    forcedDraws = values;
    drawHooks.forcedNext = forcedDraws.data();
    drawHooks.forcedLeft = static_cast<int>(forcedDraws.size());
}

int forcedDrawsRemaining() { return drawHooks.forcedLeft; }

void resetDrawHooks() {
    forcedDraws.clear();
    // Also drops the pointer into the cleared vector.
    drawHooks = DrawHooks{};
}
