// SPDX-License-Identifier: MIT
// The cost of one frame: composing the screen model into pixels, and
// presenting it in a window (SDL's dummy video driver, software rendering).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "machine/machine.h"
#include "machine/render.h"
#include "machine/screen.h"

namespace {

// A busy screen: every row full of Japanese text over boxes, some blinking.
void fillScreen() {
    for (int i = 0; i < 16; ++i) fillBox(i * 40, 0, i * 40 + 39, 399, i);
    for (int row = 1; row <= kTextRows; ++row) {
        locate(row, 1);
        setTextColour(row % 3 == 0 ? 20 : row % 8);
        printText("┃営業終了 パチンコ ﾃﾞｰﾀ ABC 123 ┃大当り 確変 店の評判 客付度 シマ ０１２３┃");
    }
}

void BM_ComposeFrame(benchmark::State& state) {
    Options o;
    o.headless = true;
    if (!startPlatform(o).empty()) state.SkipWithError("fonts missing");
    fillScreen();
    std::vector<uint32_t> rgb;
    bool blink = false;
    for (auto _ : state) {
        composeFrame(rgb, blink, true);
        blink = !blink;
        benchmark::DoNotOptimize(rgb.data());
    }
    stopPlatform();
}
BENCHMARK(BM_ComposeFrame)->Unit(benchmark::kMicrosecond);

void BM_ComposeAndPresentFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    Options o;
    o.mute = true;
    o.scale = static_cast<int>(state.range(0));
    std::string error = startPlatform(o);
    if (!error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    fillScreen();
    for (auto _ : state) {
        ++screen.changeCount;
        presentFrameNow();
    }
    stopPlatform();
}
BENCHMARK(BM_ComposeAndPresentFrame)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace

// main() comes from bench_main.cpp.
