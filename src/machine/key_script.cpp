// SPDX-License-Identifier: MIT
#include "machine/key_script.h"

#include <cstdint>

#include "machine/charset.h"

namespace {

struct NamedKey {
    const char* name;
    const KeyCode* key;
};

const KeyCode kKeySpace = " ";

const NamedKey kNamedKeys[] = {
    {"Up", &kKeyUp},         {"Down", &kKeyDown},         {"Left", &kKeyLeft},     {"Right", &kKeyRight},
    {"Return", &kKeyReturn}, {"Esc", &kKeyEsc},           {"Tab", &kKeyTab},       {"BS", &kKeyBackspace},
    {"Home", &kKeyHome},     {"End", &kKeyEnd},           {"Ins", &kKeyInsert},    {"Del", &kKeyDelete},
    {"PgUp", &kKeyPageUp},   {"PgDn", &kKeyPageDown},     {"Help", &kKeyHelp},     {"Space", &kKeySpace},
};

// Byte length of the UTF-8 sequence that starts with b; 0 when b cannot start one.
int utf8Length(uint8_t b) {
    if (b < 0x80) return 1;
    if (b >= 0xC2 && b <= 0xDF) return 2;
    if (b >= 0xE0 && b <= 0xEF) return 3;
    if (b >= 0xF0 && b <= 0xF4) return 4;
    return 0;
}

bool validSequence(const std::string& text, size_t i, int length) {
    if (i + length > text.size()) return false;
    for (int k = 1; k < length; ++k)
        if ((static_cast<uint8_t>(text[i + k]) & 0xC0) != 0x80) return false;
    return true;
}

bool sameName(const std::string& a, const char* b) {
    size_t n = 0;
    for (; b[n]; ++n) {
        if (n >= a.size()) return false;
        char x = a[n], y = b[n];
        if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
        if (x != y) return false;
    }
    return n == a.size();
}

std::vector<KeyCode> scriptKeys;
size_t scriptNext = 0;
bool scriptInstalled = false;

}  // namespace

bool parseKeyScript(const std::string& text, std::vector<KeyCode>& keys, KeyScriptError& error) {
    keys.clear();
    int line = 1, column = 1;
    auto fail = [&](int atColumn, const std::string& message) {
        error.line = line;
        error.column = atColumn;
        error.message = message;
        return false;
    };
    size_t i = 0;
    while (i < text.size()) {
        uint8_t b = static_cast<uint8_t>(text[i]);
        if (b == '\r' || b == '\n') {
            // CR LF, LF and CR each end one line.
            i += (b == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
            ++line;
            column = 1;
            continue;
        }
        if (b == '<') {
            if (i + 1 < text.size() && text[i + 1] == '<') {
                keys.push_back("<");
                i += 2;
                column += 2;
                continue;
            }
            size_t close = i + 1;
            while (close < text.size() && text[close] != '>' && text[close] != '<' && text[close] != '\n' &&
                   text[close] != '\r')
                ++close;
            if (close >= text.size() || text[close] != '>')
                return fail(column, "\"<\" without a key name and \">\" (write << for a literal <)");
            std::string name = text.substr(i + 1, close - i - 1);
            const KeyCode* found = nullptr;
            for (const NamedKey& named : kNamedKeys)
                if (sameName(name, named.name)) found = named.key;
            if (!found) return fail(column, "unknown key name <" + name + ">");
            keys.push_back(*found);
            column += static_cast<int>(close - i + 1);
            i = close + 1;
            continue;
        }
        int length = utf8Length(b);
        if (length == 0 || !validSequence(text, i, length)) return fail(column, "not UTF-8 text");
        std::string character = text.substr(i, length);
        if (b < 0x20 && b != '\t') return fail(column, "control character in the script");
        std::string sjis = utf8ToSjis(character);
        if (sjis == "?" && character != "?")
            return fail(column, "the character " + character + " has no Shift-JIS form");
        keys.push_back(sjis);
        i += length;
        ++column;
    }
    return true;
}

void useKeyScript(const std::vector<KeyCode>& keys) {
    scriptKeys = keys;
    scriptNext = 0;
    scriptInstalled = true;
}

bool keyScriptActive() { return scriptInstalled; }

bool keyScriptHasNext() { return scriptInstalled && scriptNext < scriptKeys.size(); }

const KeyCode& peekScriptKey() { return scriptKeys[scriptNext]; }

KeyCode takeScriptKey() {
    if (!keyScriptHasNext()) return {};
    return scriptKeys[scriptNext++];
}

void clearKeyScript() {
    scriptKeys.clear();
    scriptNext = 0;
    scriptInstalled = false;
}
