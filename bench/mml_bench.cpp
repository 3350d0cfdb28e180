// SPDX-License-Identifier: MIT
// The cost of rendering one line of background music: the one-second timer
// hands the player a line, and the game goes on once it is rendered.
#include <benchmark/benchmark.h>

#include "machine/mml_player.h"

namespace {

void BM_RenderOneSecondLine(benchmark::State& state) {
    MmlState mml;
    for (auto _ : state) {
        std::vector<float> samples = renderMml(mml, "T120 L16 O4 CEG>C<B-GEC");  // 1 s
        benchmark::DoNotOptimize(samples.data());
    }
}
BENCHMARK(BM_RenderOneSecondLine)->Unit(benchmark::kMicrosecond);

}  // namespace
