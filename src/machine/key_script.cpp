// SPDX-License-Identifier: MIT
#include "machine/key_script.h"

#include <cstdint>
#include <string_view>

#include "machine/charset.h"

namespace {

// Turns a script text into keystrokes and hands them out one by one. Two entry points share one
// template parser and differ in where each key goes: into the caller's vector, or into the packed
// store below. The keyboard then asks whether a key is left, peeks at it or takes it, and only
// taking moves the position forward. The store is global, so installing a script replaces the one
// before.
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
    {"F2", &kKeyF2},
};

// Byte length of the well-formed UTF-8 sequence at i; 0 when there is none:
// a stray or cut sequence, an overlong form, an encoded surrogate or a value
// above U+10FFFF.
int utf8SequenceLength(const std::string& text, size_t i) {
    const uint8_t b = static_cast<uint8_t>(text[i]);
    if (b < 0x80) return 1;
    int length;
    uint32_t value, least;
    if (b >= 0xC0 && b <= 0xDF) {
        length = 2, value = b & 0x1F, least = 0x80;
    } else if (b >= 0xE0 && b <= 0xEF) {
        length = 3, value = b & 0x0F, least = 0x800;
    } else if (b >= 0xF0 && b <= 0xF7) {
        length = 4, value = b & 0x07, least = 0x10000;
    } else {
        return 0;
    }
    // i must lie inside the text, so the subtraction cannot wrap. A sequence cut off by the end of
    // the text stops here, before its missing bytes are read.
    if (text.size() - i < static_cast<size_t>(length)) return 0;
    for (int k = 1; k < length; ++k) {
        const uint8_t next = static_cast<uint8_t>(text[i + k]);
        if ((next & 0xC0) != 0x80) return 0;
        value = (value << 6) | (next & 0x3F);
    }
    // least catches overlong forms: C0 80 decodes to 0, below 0x80. A proper E3 81 82 goes 3, 193,
    // 12354 (0x3042) and passes.
    if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
    return length;
}

// Ignores ASCII case. The final length test refuses a longer name: "Upper" agrees with "Up" for
// two letters, but 2 is not 5.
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

// The installed script: its keys one after the other in one text, and where
// each ends. A script of millions of keys takes a few bytes a key, not a
// string each.
std::string scriptBytes;
std::vector<uint32_t> scriptEnds;
size_t scriptNext = 0;
bool scriptInstalled = false;
KeyCode scriptPeeked;  // the key peekScriptKey last gave

// Each key starts where the one before ends: keys of 1 and 2 bytes give the ends 1 and 3, so key 1
// is bytes 1 and 2. k must be below scriptEnds.size().
std::string_view scriptKey(size_t k) {
    const size_t start = k == 0 ? 0 : scriptEnds[k - 1];
    return std::string_view(scriptBytes).substr(start, scriptEnds[k] - start);
}

// The parser, handing each key to add as it is read.
template <typename Add>
bool parseKeys(const std::string& text, KeyScriptError& error, Add add) {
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
                add("<");
                i += 2;
                column += 2;
                continue;
            }
            size_t close = i + 1;
            // A second "<" or a line end also stops the search, so an unclosed name is reported at
            // its own "<" and does not swallow later text.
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
            add(*found);
            column += static_cast<int>(close - i + 1);
            i = close + 1;
            continue;
        }
        const int length = utf8SequenceLength(text, i);
        if (length == 0) return fail(column, "not UTF-8 text");
        std::string character = text.substr(i, length);
        // CR and LF were consumed above, so of the codes below 0x20 only a tab gets through as a
        // key.
        if (b < 0x20 && b != '\t') return fail(column, "control character in the script");
        std::string sjis = utf8ToSjis(character);
        // A "?" from the conversion counts as failure unless the script itself has a "?" there.
        if (sjis == "?" && character != "?")
            return fail(column, "the character " + character + " has no Shift-JIS form");
        add(sjis);
        i += length;
        ++column;
    }
    return true;
}

}  // namespace

bool parseKeyScript(const std::string& text, std::vector<KeyCode>& keys, KeyScriptError& error) {
    keys.clear();
    // After an error, keys still holds what was read before it.
    return parseKeys(text, error, [&](std::string_view key) { keys.emplace_back(key); });
}

bool useKeyScriptText(const std::string& text, KeyScriptError& error) {
    // The old script goes first, so a bad text leaves none installed, not even the earlier one.
    clearKeyScript();
    const bool good = parseKeys(text, error, [](std::string_view key) {
        scriptBytes += key;
        scriptEnds.push_back(static_cast<uint32_t>(scriptBytes.size()));
    });
    if (!good) {
        clearKeyScript();
        return false;
    }
    scriptBytes.shrink_to_fit();
    scriptEnds.shrink_to_fit();
    scriptInstalled = true;
    return true;
}

// An empty list still counts as an installed script: active, with no key left, which the keyboard
// treats as input used up.
void useKeyScript(const std::vector<KeyCode>& keys) {
    clearKeyScript();
    for (const KeyCode& key : keys) {
        scriptBytes += key;
        scriptEnds.push_back(static_cast<uint32_t>(scriptBytes.size()));
    }
    scriptInstalled = true;
}

bool keyScriptActive() { return scriptInstalled; }

bool keyScriptHasNext() { return scriptInstalled && scriptNext < scriptEnds.size(); }

// The reference is to one shared object that the next peek overwrites; copy the key to keep it.
const KeyCode& peekScriptKey() { return scriptPeeked = scriptKey(scriptNext); }

KeyCode takeScriptKey() {
    // readOneKey calls without asking first, so a missing or used-up script must give the empty
    // key.
    if (!keyScriptHasNext()) return {};
    return KeyCode(scriptKey(scriptNext++));
}

void clearKeyScript() {
    scriptBytes.clear();
    scriptEnds.clear();
    scriptNext = 0;
    scriptInstalled = false;
}
