// Every text the player sees that is not the guide bar's (texts/guide_texts.h),
// keyed, from the table of the player's language.
#pragma once

enum class TextId {
    messagePrompt,  // under the text of a message window
    count
};

// The text (Shift-JIS) of a key.
const char* text(TextId id);
