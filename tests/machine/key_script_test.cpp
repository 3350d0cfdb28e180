// SPDX-License-Identifier: MIT
#include "machine/key_script.h"

#include <gtest/gtest.h>

#include "../support/screen_text.h"

#include <string>
#include <vector>

namespace {

using test_support::utf8;

// Key script text is turned into key codes, or refused with the line and column of the first
// fault. Good scripts go through parseKeyScript and are then installed with useKeyScriptText and
// taken key by key, and both ways must give the same list. Bad ones must fail at the stated place
// with a telling message. An installed script is shared state that outlives its last key, so each
// case clears it before the next.
struct ScriptCase {
    const char* name;
    const char8_t* script;
    std::vector<KeyCode> keys;
};

TEST(KeyScript, ParsesCharactersNamesAndLineEnds) {
    // A doubled < stands for one literal <, so in the fourth case Up is two letters and the >
    // after it an ordinary key.
    const ScriptCase cases[] = {
        {"plain", u8"ay1 ", {"a", "y", "1", " "}},
        {"names",
         u8"<Up><Down><Left><Right><Return><Esc><Tab><BS><Home><End><Ins><Del><PgUp><PgDn><Help><Space><F2>",
         {kKeyUp, kKeyDown, kKeyLeft, kKeyRight, kKeyReturn, kKeyEsc, kKeyTab, kKeyBackspace, kKeyHome, kKeyEnd,
          kKeyInsert, kKeyDelete, kKeyPageUp, kKeyPageDown, kKeyHelp, " ", kKeyF2}},
        {"names in any case", u8"<f2><help>", {kKeyF2, kKeyHelp}},
        {"literal <", u8"<<Up>", {"<", "U", "p", ">"}},
        {"line ends skipped", u8"a\nb\r\nc\rd\n", {"a", "b", "c", "d"}},
        {"full-width is one double-byte key", u8"Ａ店", {"Ａ", "店"}},
        {"half-width katakana is one byte", u8"ﾃﾞ", {"ﾃ", "ﾞ"}},
        {"empty", u8"", {}},
    };
    for (const ScriptCase& c : cases) {
        std::vector<KeyCode> keys;
        KeyScriptError error;
        EXPECT_TRUE(parseKeyScript(utf8(c.script), keys, error)) << c.name << ": " << error.message;
        EXPECT_EQ(keys, c.keys) << c.name;
        // Installed from the text, the program is typed the same keys.
        ASSERT_TRUE(useKeyScriptText(utf8(c.script), error)) << c.name;
        std::vector<KeyCode> typed;
        while (keyScriptHasNext()) {
            // Peeking must show the key that the next take returns without using it up;
            // typed.size() is the index of that key.
            EXPECT_EQ(peekScriptKey(), c.keys[typed.size()]) << c.name;
            typed.push_back(takeScriptKey());
        }
        // A script whose keys have run out, or that had none, still counts as active and hands out
        // empty keys until it is cleared.
        EXPECT_EQ(typed, c.keys) << c.name;
        EXPECT_TRUE(keyScriptActive());
        EXPECT_EQ(takeScriptKey(), "") << "used up";
        clearKeyScript();
    }
    // A bad script installs nothing.
    KeyScriptError error;
    // The good keys before the fault are not installed either. Columns count from 1, so the <
    // after "ab" is column 3.
    EXPECT_FALSE(useKeyScriptText("ab<Bogus>", error));
    EXPECT_EQ(error.column, 3);
    EXPECT_FALSE(keyScriptActive());
}

struct BadCase {
    const char* name;
    const char8_t* script;
    // Both count from 1 and point at the start of the fault: the opening < of a name, or the first
    // byte of a bad sequence even when it is a later byte that breaks it.
    int line, column;
    const char* mentions;
};

TEST(KeyScript, RefusesBadScriptsWithLineAndColumn) {
    // Columns count characters, not bytes: two kanji of three bytes each put <Bar> at column 3.
    // Some literals are split before a letter, as in "\x80" u8"b", because a hex escape takes in
    // every hex digit that follows and would swallow the b.
    const BadCase cases[] = {
        {"unknown name", u8"ab\ncd<Foo>x", 2, 3, "<Foo>"},
        {"column counts characters", u8"店店<Bar>", 1, 3, "<Bar>"},
        {"lone <", u8"a<b", 1, 2, "<<"},
        {"unclosed at line end", u8"<Up\n>", 1, 1, "<<"},
        {"bad UTF-8", u8"ab\n\xFF", 2, 1, "UTF-8"},
        {"encoded surrogate", u8"a\xED\xA0\x80" u8"b", 1, 2, "UTF-8"},
        {"last surrogate", u8"a\xED\xBF\xBF", 1, 2, "UTF-8"},
        {"overlong three bytes", u8"a\xE0\x80\x80" u8"b", 1, 2, "UTF-8"},
        {"overlong two bytes", u8"\xC0\xAF", 1, 1, "UTF-8"},
        {"overlong two bytes C1", u8"\xC1\xBF", 1, 1, "UTF-8"},
        {"overlong four bytes", u8"\xF0\x8F\xBF\xBF", 1, 1, "UTF-8"},
        {"above U+10FFFF", u8"a\xF4\x90\x80\x80", 1, 2, "UTF-8"},
        {"lead byte F5", u8"\xF5\x80\x80\x80", 1, 1, "UTF-8"},
        {"stray continuation byte", u8"ab\x80", 1, 3, "UTF-8"},
        {"cut at the end", u8"ab\xE3\x81", 1, 3, "UTF-8"},
        {"cut by a line end", u8"\xE3\x81\nb", 1, 1, "UTF-8"},
        {"cut by a plain character", u8"\xF0\x9F\x98" u8"a", 1, 1, "UTF-8"},
        // The values beside the refused ranges are well-formed: refused only
        // for want of a Shift-JIS form, as any such character is.
        {"U+D7FF is UTF-8", u8"\xED\x9F\xBF", 1, 1, "no Shift-JIS form"},
        {"U+10FFFF is UTF-8", u8"\xF4\x8F\xBF\xBF", 1, 1, "no Shift-JIS form"},
        {"a character the converter drops", u8"a\U000E0041", 1, 2, "no Shift-JIS form"},
    };
    for (const BadCase& c : cases) {
        std::vector<KeyCode> keys;
        KeyScriptError error;
        EXPECT_FALSE(parseKeyScript(utf8(c.script), keys, error)) << c.name;
        EXPECT_EQ(error.line, c.line) << c.name;
        EXPECT_EQ(error.column, c.column) << c.name;
        // Only a part of the message is fixed, so its wording may change around it. For a lone or
        // unclosed < that part is <<, the way to write the character itself.
        EXPECT_NE(error.message.find(c.mentions), std::string::npos) << c.name << ": " << error.message;
    }
}

}  // namespace
