// SPDX-License-Identifier: MIT
// The sound through the page's Web Audio: the samples of the next moments
// are mixed ahead and queued, whenever the program looks at the page's
// events. Browsers start audio only after the player's first key, which
// the page waits for.
#pragma once

#include "platform/host.h"

void startPageAudio(AudioSource source, bool muted, int volume);
void stopPageAudio();
// Mixes and queues what is due to sound until a little ahead of now.
void feedPageAudio();
