// The one uniform random source of the game.
#pragma once

#include <cstdint>

// Uniform in [0, 1) in single precision; never 1.0, so INT(rnd() * 15 + k)
// always stays below k + 15.
float rnd();
void seedRandom(uint64_t seed);
// Reseeds from the clock (each reseed differs; fixed sequence with --seed).
void reseedRandom();
