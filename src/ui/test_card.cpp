/*
 * Draws a full-screen test picture of frames, Japanese text, text colours and palette bars, then
 * loops on the keyboard. Pixels and text are separate layers of the screen model, so backdrops and
 * bars are placed by converting 8 x 16 text cells to pixels. The picture is drawn once; after that
 * each key only rewrites row 16, until Esc or q returns to the caller.
 */
#include "ui/test_card.h"

#include <cstdio>
#include <string>
#include <vector>

#include "ui/charset.h"
#include "ui/keyboard.h"
#include "ui/screen.h"
#include "ui/sound.h"

namespace {

std::string repeat(const std::string& piece, int times) {
    std::string s;
    for (int i = 0; i < times; ++i) s += piece;
    return s;
}

// A side line "│ text … │" of the frame's width (inner columns).
std::string sideLine(const std::string& side, const std::string& text, int inner) {
    // Padding counts bytes, which equal cells in Shift-JIS. A text of 25 bytes in a frame of 32
    // gets 7 spaces; a longer text gets none and pushes the right side outward.
    std::string line = side + text;
    int pad = inner + static_cast<int>(side.size()) - static_cast<int>(line.size());
    return line + std::string(pad > 0 ? pad : 0, ' ') + side;
}

// A backdrop like a window's: filled box with a colour-8 outline behind
// rows top..bottom, columns left..right.
void backdrop(int fill, int top, int left, int bottom, int right) {
    // Column c starts at pixel 8 * (c - 1) and row r at 16 * (r - 1), so the box reaches 2 pixels
    // left of the text and 1 above and below it. Rows 3-9, columns 3-38 give x 14..303, y 31..144.
    // The outline shares the fill's rectangle and so must come second.
    fillBox(8 * left - 10, 16 * top - 17, 8 * right - 1, 16 * bottom, fill);
    drawBox(8 * left - 10, 16 * top - 17, 8 * right - 1, 16 * bottom, 8);
}

void drawCard() {
    clearTextScreen();
    clearPage(screen.drawPage);
    setTextColour(7);
    locate(1, 3);
    printText("ＮＥＢＯ テストカード   パチンコ店経営シミュレーション");

    // A light frame with Japanese text over a window backdrop.
    backdrop(9, 3, 3, 9, 38);
    // In cells, and even because each line character fills two: 16 of them plus two corners make
    // 36 cells, columns 3 to 38, the backdrop's width.
    const int inner = 32;
    std::vector<std::string> light = {
        "┌" + repeat("─", inner / 2) + "┐",
        sideLine("│", " 漢字：店長 経営 営業終了", inner),
        sideLine("│", " かな：ぱちんこ カナ：パチンコ", inner),
        sideLine("│", " 半角ｶﾀｶﾅ：ﾃﾞｰﾀ ﾊﾟﾁﾝｺ ABCabc123", inner),
        "├" + repeat("─", inner / 2) + "┤",
        sideLine("│", " 記号：○●◎△▲□■※→←↑↓", inner),
        "└" + repeat("─", inner / 2) + "┘",
    };
    setTextColour(0);
    printFrame(light, 3, 3);

    // A heavy frame with tees and crosses, and the five mixed-line corners.
    backdrop(9, 3, 42, 9, 77);
    std::vector<std::string> heavy = {
        "┏━━━━━━━┳━━━━━━━┓",
        "┃ 台番号       ┃ 大当り       ┃",
        "┣━━━━━━━╋━━━━━━━┫",
        "┃    ０１２    ┃      ７      ┃",
        "┗━━━━━━━┻━━━━━━━┛",
        "混合罫線 " BOX_LEFT_LIGHT_RIGHT_DOWN_HEAVY " " BOX_LEFT_DOWN_HEAVY_RIGHT_UP_LIGHT " " BOX_LEFT_LIGHT_RIGHT_UP_HEAVY
        " " BOX_UP_LIGHT_LEFT_DOWN_HEAVY " " BOX_RIGHT_LIGHT_LEFT_DOWN_HEAVY,
        "┌─" BOX_LEFT_LIGHT_RIGHT_DOWN_HEAVY "━━" BOX_RIGHT_LIGHT_LEFT_DOWN_HEAVY "─┐",
    };
    printFrame(heavy, 3, 43);

    // The eight text colours, plain and reversed.
    for (int c = 0; c < 8; ++c) {
        // Each label fills 3 cells of a 5-column step, leaving two blank between neighbours.
        locate(11, 3 + c * 5);
        setTextColour(c);
        char label[8];
        std::snprintf(label, sizeof label, "色%d", c);
        printText(label);
        locate(12, 3 + c * 5);
        setTextColour(c + 8);
        printText(label);
    }

    // 20 is 16 + 4: colour 4, blinking.
    setTextColour(20);
    locate(11, 46);
    printText("データ読み込み中");

    // Palette bars 0-15 with their numbers.
    for (int i = 0; i < 16; ++i) {
        // A bar is 40 pixels, or 5 columns, wide and covers text rows 19-22, with its number just
        // below on row 23. Bar 3 spans x 120..159 and its number starts at column 17.
        fillBox(i * 40, 16 * 18, i * 40 + 39, 16 * 22 - 1, i);
        char number[4];
        std::snprintf(number, sizeof number, "%2d", i);
        locate(23, i * 5 + 2);
        setTextColour(7);
        printText(number);
    }

    setTextColour(4);
    locate(14, 3);
    printText("キーを押してください   Esc または q で終了   b ビープ   t 音階");
    setTextColour(7);
}

void showKey(const KeyCode& key) {
    std::string codes;
    // Unsigned, so that a byte such as 0x82 prints as two digits; sign-extended it would overflow
    // the four-byte buffer.
    for (unsigned char b : key) {
        char hex[4];
        std::snprintf(hex, sizeof hex, " %02X", b);
        codes += hex;
    }
    // Space, control codes and an empty key appear by their hex codes alone.
    std::string shown = (!key.empty() && static_cast<unsigned char>(key[0]) > 0x20) ? key : std::string();
    locate(16, 3);
    setTextColour(7);
    std::string line = "キー：" + shown + "  コード：" + codes;
    // Padding to 60 bytes wipes what a longer line left from the previous key.
    printText(line + std::string(line.size() < 60 ? 60 - line.size() : 0, ' '));
}

}  // namespace

void runTestCard() {
    drawCard();
    flushKeyboard();
    for (;;) {
        KeyCode key = waitKey();
        if (key == kKeyEsc || key == "q" || key == "Q") return;
        if (key == "b") beep();
        if (key == "t") {
            const int scale[] = {523, 587, 659, 698, 784, 880, 988, 1047};
            // Queues all eight tones at once, about 1.3 seconds in total, while the loop goes on
            // reading keys; a second "t" adds its tones after them.
            for (int f : scale) playTone(f, 3);
        }
        showKey(key);
    }
}
