// SPDX-License-Identifier: MIT
// The one audio format of the program: mono float samples, -1..1, at this
// rate. Below the mixer, the music player and the audio backends.
#pragma once

constexpr int kSampleRate = 44100;
