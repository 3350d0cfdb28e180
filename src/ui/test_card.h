// The test card shown at start until the title menu takes its place:
// palette, a window, frames, Japanese text and blinking text.
#pragma once

// Draws the card and reads keys until Esc or "q" (then returns). "b" beeps,
// "t" plays a short tune; every other key is shown with its code.
void runTestCard();
