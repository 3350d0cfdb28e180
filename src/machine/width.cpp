// SPDX-License-Identifier: MIT
// Half-width <-> full-width conversion over Shift-JIS bytes.
//
// Single-byte characters are ASCII 0x20-0x7E and the half-width katakana
// 0xA1-0xDF; their full-width partners are JIS X 0208 characters of rows 1,
// 3 and 5, so that every converted character has a glyph in the 16-dot font.
// The ASCII characters whose glyphs differ in JIS X 0201 roman pair with what
// the screen shows: 0x5C with ￥, 0x7E with ￣; the quotes " and ' with ” and ’.
#include "machine/width.h"

#include <cstdint>

#include "machine/charset.h"

namespace {

// Full-width forms of ASCII 0x20-0x7E (index = byte - 0x20).
constexpr uint16_t kAsciiFull[95] = {
    0x8140, 0x8149, 0x8168, 0x8194, 0x8190, 0x8193, 0x8195, 0x8166,  // sp ! " # $ % & '
    0x8169, 0x816A, 0x8196, 0x817B, 0x8143, 0x817C, 0x8144, 0x815E,  // ( ) * + , - . /
    0x824F, 0x8250, 0x8251, 0x8252, 0x8253, 0x8254, 0x8255, 0x8256,  // 0-7
    0x8257, 0x8258, 0x8146, 0x8147, 0x8183, 0x8181, 0x8184, 0x8148,  // 8 9 : ; < = > ?
    0x8197, 0x8260, 0x8261, 0x8262, 0x8263, 0x8264, 0x8265, 0x8266,  // @ A-G
    0x8267, 0x8268, 0x8269, 0x826A, 0x826B, 0x826C, 0x826D, 0x826E,  // H-O
    0x826F, 0x8270, 0x8271, 0x8272, 0x8273, 0x8274, 0x8275, 0x8276,  // P-W
    0x8277, 0x8278, 0x8279, 0x816D, 0x818F, 0x816E, 0x814F, 0x8151,  // X Y Z [ \ ] ^ _
    0x814D, 0x8281, 0x8282, 0x8283, 0x8284, 0x8285, 0x8286, 0x8287,  // ` a-g
    0x8288, 0x8289, 0x828A, 0x828B, 0x828C, 0x828D, 0x828E, 0x828F,  // h-o
    0x8290, 0x8291, 0x8292, 0x8293, 0x8294, 0x8295, 0x8296, 0x8297,  // p-w
    0x8298, 0x8299, 0x829A, 0x816F, 0x8162, 0x8170, 0x8150,          // x y z { | } ~
};

// Full-width forms of the half-width katakana 0xA1-0xDF (index = byte - 0xA1).
constexpr uint16_t kKanaFull[63] = {
    0x8142, 0x8175, 0x8176, 0x8141, 0x8145, 0x8392, 0x8340, 0x8342,  // ｡｢｣､･ｦｧｨ
    0x8344, 0x8346, 0x8348, 0x8383, 0x8385, 0x8387, 0x8362, 0x815B,  // ｩｪｫｬｭｮｯｰ
    0x8341, 0x8343, 0x8345, 0x8347, 0x8349, 0x834A, 0x834C, 0x834E,  // ｱｲｳｴｵｶｷｸ
    0x8350, 0x8352, 0x8354, 0x8356, 0x8358, 0x835A, 0x835C, 0x835E,  // ｹｺｻｼｽｾｿﾀ
    0x8360, 0x8363, 0x8365, 0x8367, 0x8369, 0x836A, 0x836B, 0x836C,  // ﾁﾂﾃﾄﾅﾆﾇﾈ
    0x836D, 0x836E, 0x8371, 0x8374, 0x8377, 0x837A, 0x837D, 0x837E,  // ﾉﾊﾋﾌﾍﾎﾏﾐ
    0x8380, 0x8381, 0x8382, 0x8384, 0x8386, 0x8388, 0x8389, 0x838A,  // ﾑﾒﾓﾔﾕﾖﾗﾘ
    0x838B, 0x838C, 0x838D, 0x838F, 0x8393, 0x814A, 0x814B,          // ﾙﾚﾛﾜﾝﾞﾟ
};

constexpr uint8_t kVoicedMark = 0xDE;      // ﾞ
constexpr uint8_t kSemiVoicedMark = 0xDF;  // ﾟ
constexpr uint16_t kFullVu = 0x8394;       // ヴ

// Half-width katakana that take the voiced mark: ｶ-ﾄ and ﾊ-ﾎ, whose voiced
// full-width form directly follows the plain one; ﾊ-ﾎ also take the
// semi-voiced mark (two after the plain one). ｳﾞ is ヴ.
bool takesVoicedMark(uint8_t b) { return (b >= 0xB6 && b <= 0xC4) || (b >= 0xCA && b <= 0xCE); }
bool takesSemiVoicedMark(uint8_t b) { return b >= 0xCA && b <= 0xCE; }

void appendCode(std::string& out, uint16_t code) {
    out += static_cast<char>(code >> 8);
    out += static_cast<char>(code & 0xFF);
}

// The half-width form of one double-byte code, or the empty text.
std::string halfOf(uint16_t code) {
    for (int i = 0; i < 95; ++i)
        if (kAsciiFull[i] == code) return std::string(1, static_cast<char>(0x20 + i));
    for (int i = 0; i < 63; ++i)
        if (kKanaFull[i] == code) return std::string(1, static_cast<char>(0xA1 + i));
    for (uint8_t b = 0xB6; b <= 0xCE; ++b) {
        if (!takesVoicedMark(b)) continue;
        uint16_t plain = kKanaFull[b - 0xA1];
        if (code == plain + 1) return {static_cast<char>(b), static_cast<char>(kVoicedMark)};
        if (takesSemiVoicedMark(b) && code == plain + 2)
            return {static_cast<char>(b), static_cast<char>(kSemiVoicedMark)};
    }
    switch (code) {
    case kFullVu: return {static_cast<char>(0xB3), static_cast<char>(kVoicedMark)};
    // Other full-width forms of the same ASCII characters.
    case 0x815F: return "\\";  // ＼
    case 0x8160: return "~";   // ～
    case 0xFA57: case 0xEEFC: return "\"";  // ＂ (IBM and NEC-selected codes)
    case 0xFA56: case 0xEEFB: return "'";   // ＇
    default: return {};
    }
}

}  // namespace

std::string toHalfWidth(std::string_view sjis) {
    std::string out;
    out.reserve(sjis.size());
    for (size_t i = 0; i < sjis.size();) {
        int length = charLength(sjis, i);
        if (length == 2) {
            uint16_t code = static_cast<uint16_t>(static_cast<uint8_t>(sjis[i]) << 8 | static_cast<uint8_t>(sjis[i + 1]));
            std::string half = halfOf(code);
            out += half.empty() ? std::string(sjis.substr(i, 2)) : half;
        } else {
            out += sjis[i];
        }
        i += length;
    }
    return out;
}

std::string toFullWidth(std::string_view sjis) {
    std::string out;
    out.reserve(sjis.size() * 2);
    for (size_t i = 0; i < sjis.size();) {
        int length = charLength(sjis, i);
        uint8_t b = static_cast<uint8_t>(sjis[i]);
        if (length == 2) {
            out += sjis.substr(i, 2);
            i += 2;
            continue;
        }
        uint8_t next = i + 1 < sjis.size() ? static_cast<uint8_t>(sjis[i + 1]) : 0;
        if (b >= 0x20 && b <= 0x7E) {
            appendCode(out, kAsciiFull[b - 0x20]);
        } else if (b >= 0xA1 && b <= 0xDF) {
            uint16_t full = kKanaFull[b - 0xA1];
            if (next == kVoicedMark && b == 0xB3) {
                appendCode(out, kFullVu);
                ++i;
            } else if (next == kVoicedMark && takesVoicedMark(b)) {
                appendCode(out, full + 1);
                ++i;
            } else if (next == kSemiVoicedMark && takesSemiVoicedMark(b)) {
                appendCode(out, full + 2);
                ++i;
            } else {
                appendCode(out, full);
            }
        } else {
            out += sjis[i];
        }
        ++i;
    }
    return out;
}
