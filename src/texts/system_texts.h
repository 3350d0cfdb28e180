// The texts of the machine the game runs on and of its files: the message
// window, file errors, the pace of a business day. The machine holds none
// of them itself; the game hands them over at start (machine/machine_texts.h).
#pragma once

enum class SystemText {
    messagePrompt,  // under the text of a message window
    count
};

const char* text(SystemText id);
