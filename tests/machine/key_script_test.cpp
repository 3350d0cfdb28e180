// SPDX-License-Identifier: MIT
#include "machine/key_script.h"

#include <gtest/gtest.h>

#include "../support/screen_text.h"

#include <string>
#include <vector>

namespace {

using test_support::utf8;

struct ScriptCase {
    const char* name;
    const char8_t* script;
    std::vector<KeyCode> keys;
};

TEST(KeyScript, ParsesCharactersNamesAndLineEnds) {
    const ScriptCase cases[] = {
        {"plain", u8"ay1 ", {"a", "y", "1", " "}},
        {"names",
         u8"<Up><Down><Left><Right><Return><Esc><Tab><BS><Home><End><Ins><Del><PgUp><PgDn><Help><Space>",
         {kKeyUp, kKeyDown, kKeyLeft, kKeyRight, kKeyReturn, kKeyEsc, kKeyTab, kKeyBackspace, kKeyHome, kKeyEnd,
          kKeyInsert, kKeyDelete, kKeyPageUp, kKeyPageDown, kKeyHelp, " "}},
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
    }
}

struct BadCase {
    const char* name;
    const char8_t* script;
    int line, column;
    const char* mentions;
};

TEST(KeyScript, RefusesBadScriptsWithLineAndColumn) {
    const BadCase cases[] = {
        {"unknown name", u8"ab\ncd<Foo>x", 2, 3, "<Foo>"},
        {"column counts characters", u8"店店<Bar>", 1, 3, "<Bar>"},
        {"lone <", u8"a<b", 1, 2, "<<"},
        {"unclosed at line end", u8"<Up\n>", 1, 1, "<<"},
        {"bad UTF-8", u8"ab\n\xFF", 2, 1, "UTF-8"},
        {"a character the converter drops", u8"a\U000E0041", 1, 2, "no Shift-JIS form"},
    };
    for (const BadCase& c : cases) {
        std::vector<KeyCode> keys;
        KeyScriptError error;
        EXPECT_FALSE(parseKeyScript(utf8(c.script), keys, error)) << c.name;
        EXPECT_EQ(error.line, c.line) << c.name;
        EXPECT_EQ(error.column, c.column) << c.name;
        EXPECT_NE(error.message.find(c.mentions), std::string::npos) << c.name << ": " << error.message;
    }
}

}  // namespace
