// SPDX-License-Identifier: MIT
// The hall picture on the graphics pages and the two status rows.
#include "screens/hall_display.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "machine/charset.h"
#include "machine/colours.h"
#include "machine/format.h"
#include "machine/screen.h"
#include "rules/game_state.h"
#include "screens/pages.h"
#include "storage/model_file.h"
#include "texts/language.h"
#include "texts/hall_texts.h"
#include "texts/text_format.h"

namespace {

constexpr int kLampOffColour = 9;
constexpr int kLampFlashColour = 15;
constexpr int kLampLitColour = 7;
constexpr int kLampBorderColour = 8;

constexpr int kMachineKinds = 5;
constexpr int kLampX = 13, kLampY = 14;  // where a machine picture's lamp is filled from

// A picture of the hall decoded once, kept with the block it came from.
template <size_t N>
struct Picture {
    std::array<int16_t, N> block{};
    DecodedImage image;
    bool found = false;
    // Decodes the block again when it is not the one kept; true then.
    bool take(const std::array<int16_t, N>& from) {
        if (found && block == from) return false;
        block = from;
        image = decodeImage(block.data(), block.size());
        found = true;
        return true;
    }
};
// A machine picture also keeps the region its lamp is painted in.
struct MachinePicture : Picture<kMachineImageWords> {
    FillRegion lamp;
};
MachinePicture machinePictures[kMachineKinds];
Picture<kStateMarkImageWords> stateMarkPicture;
Picture<kIslandImageWords> islandPicture;

// Done by every full redraw: the pictures of the game state may have been
// loaded anew since the last one.
void takePictures() {
    for (int kind = 0; kind < kMachineKinds; ++kind) {
        MachinePicture& p = machinePictures[kind];
        if (p.take(game.machineImage[kind]))
            p.lamp = findFillRegion(p.block.data(), p.block.size(), kLampX, kLampY, kLampBorderColour);
    }
    stateMarkPicture.take(game.stateMarkImage);
    islandPicture.take(game.islandImage);
}

// Puts a picture as putImage puts its block: from its decoded copy while
// that was taken from the same block, else from the block.
template <size_t N>
void putPicture(int x, int y, const Picture<N>& picture, const std::array<int16_t, N>& block) {
    if (picture.found && picture.block == block && putDecodedImage(x, y, picture.image)) return;
    putImage(x, y, block.data(), N);
}

void putMachine(int n, int value) {
    if (value < 0 || value > 8) return;  // no picture for a damaged value
    const int kind = value > 4 ? value - 4 : value;
    const int x = game.slotX[n], y = game.slotY[n];
    putPicture(x, y, machinePictures[kind], game.machineImage[kind]);
    if (value > 4) putPicture(x + 32, y + 66, stateMarkPicture, game.stateMarkImage);
}

// An island without machines shows its stands faded: the vacant machine
// with every other pixel (a checkerboard) left to the floor, so that an
// empty island reads as empty at a glance and an equipped one looks as it
// always did.
constexpr int kFloorColour = 0;  // what clearPage leaves: the hall's floor
constexpr int kMachineWidth = 40, kMachineHeight = 74;

bool islandEmpty(int n) { return game.islandMachineType[static_cast<size_t>(n / kSlotsPerIsland)] == 0; }

void fadeSlot(int n) {
    const int x = game.slotX[n], y = game.slotY[n];
    for (int dy = 0; dy < kMachineHeight; ++dy)
        for (int dx = dy & 1; dx < kMachineWidth; dx += 2) drawPoint(x + dx, y + dy, kFloorColour);
}

// The lamp of slot n, which shows the picture of value v. The lamp region of
// the picture only decides how fast: fillRegion paints what the flood fill
// would, whatever the page shows.
void paintLamp(int n, int v, int colour) {
    const int kind = v > 4 ? v - 4 : v;
    if (kind < 0 || kind >= kMachineKinds) {
        floodFill(game.slotX[n] + kLampX, game.slotY[n] + kLampY, colour, kLampBorderColour);
        return;
    }
    if (!machinePictures[kind].found) takePictures();
    fillRegion(machinePictures[kind].lamp, game.slotX[n], game.slotY[n], colour, kLampBorderColour);
}


// Prints at row and column. The status rows are printed every step of the
// day and mostly hold the same text: only the characters that differ from
// what the row shows are printed, and the print position ends after the text
// as if all of it had been printed.
void printChanged(int row, int column, const std::string& text, bool newline = false) {
    const size_t size = text.size();
    if (newline || column - 1 + size >= static_cast<size_t>(kTextColumns)) {
        locate(row, column);
        printText(text, newline);
        return;
    }
    const TextCell* cell = &screen.cells[row - 1][column - 1];
    auto same = [&](size_t k) {
        return cell[k].byte == static_cast<uint8_t>(text[k]) && cell[k].colour == screen.textColour;
    };
    // Mostly the row already shows every byte in this colour: nothing to print.
    size_t firstDiffering = 0;
    while (firstDiffering < size && same(firstDiffering)) ++firstDiffering;
    if (firstDiffering == size) {
        locate(row, column + static_cast<int>(size));
        return;
    }
    // The characters before the one holding the first differing byte are
    // the same: the walk over the characters starts at that one.
    size_t start = 0;
    while (start + static_cast<size_t>(charLength(text, start)) <= firstDiffering)
        start += static_cast<size_t>(charLength(text, start));
    size_t first = size, last = 0;  // the characters [first, last) that differ
    for (size_t k = start; k < size;) {
        const size_t length = static_cast<size_t>(charLength(text, k));
        bool differs = !same(k) || (length == 2 && k + 1 < size && !same(k + 1));
        if (differs) {
            if (first == size) first = k;
            last = k + length;
        }
        k += length;
    }
    if (first < size) {
        locate(row, column + static_cast<int>(first));
        printText(std::string_view(text).substr(first, last - first));
    }
    locate(row, column + static_cast<int>(size));
}

std::string twoDigits(int value) {
    std::string text = std::to_string(value);
    return text.size() < 2 ? "0" + text : text;
}

// The status rows are printed every step of the day and their figures
// mostly stay the same: each field keeps its last text and the value it was
// formatted from (compared bit for bit), and formats again only when the
// value or the pattern (another language's) changed.
struct FieldText {
    bool valid = false;
    uint64_t bits = 0;
    std::string_view pattern;
    std::string text;
};

const std::string& fieldText(FieldText& field, std::string_view pattern, double value) {
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    if (!field.valid || field.bits != bits || field.pattern.data() != pattern.data()) {
        field.text = formatUsing(pattern, {value});
        field.bits = bits;
        field.pattern = pattern;
        field.valid = true;
    }
    return field.text;
}

std::string formatClock(int minutes) {
    return formatUsing("##:#0", {static_cast<double>(minutes / 60), (minutes % 60) / 10.0});
}

// The clock of the status row changes every step and shows the same times
// every day: the texts of the day's minutes are kept once formatted.
const std::string& clockText() {
    constexpr int kDayMinutes = 24 * 60;
    static std::array<std::string, kDayMinutes + 1> texts;
    static std::string other;
    const int minutes = game.clockMinutes;
    if (minutes < 0 || minutes > kDayMinutes) return other = formatClock(minutes);
    std::string& text = texts[static_cast<size_t>(minutes)];
    if (text.empty()) text = formatClock(minutes);
    return text;
}

std::string dateLine() {
    const std::string date = statusDateText(game.year, game.month, game.day, game.weekday);
    return date + (game.dayType == DayType::closed ? text(HallText::closedDay) : clockText());
}

// The line changes only with the cursor, the island mode or the model: it is
// built again only then, not at every step of the day.
void printCursorLine(int islandMode) {
    static bool shownIsland = false;
    static Language language = Language::japanese;
    static std::string first, last, name, line;
    const bool wholeIsland = islandMode == 1;
    const int island = game.currentSlot / kSlotsPerIsland;
    const std::string& a = game.slotLabel[wholeIsland ? island * kSlotsPerIsland : game.currentSlot];
    const std::string& b = wholeIsland ? game.slotLabel[island * kSlotsPerIsland + 14] : a;
    const std::string& stored = game.islandModelName[island];
    if (line.empty() || wholeIsland != shownIsland || a != first || b != last || stored != name ||
        textLanguage() != language) {
        shownIsland = wholeIsland;
        language = textLanguage();
        first = a;
        last = b;
        name = stored;
        const std::string model = shownModelName(stored);
        line = wholeIsland ? textWith(text(HallText::islandCursor), {a, b, model})
                           : textWith(text(HallText::machineCursor),
                                      {a, formatUsing("&                            &", {model})});
    }
    printChanged(2, 31, line);
}

// The figures' row starts at this column and may fill the row to its end.
constexpr int kFiguresColumn = 31;
constexpr size_t kFiguresRoom = kTextColumns - kFiguresColumn + 1;

// The field of pattern (one "#" run) with a figure too wide for it in a
// short form that fits the field: "%", the leading digits and the power of
// ten, as many digits as the field holds (1.797693134862316D+308 in ten
// places is %1.797E308).
std::string shortField(std::string_view pattern, double value) {
    const size_t first = pattern.find('#');
    const size_t last = pattern.find_last_of('#');
    const size_t width = last - first + 1;
    std::string figure;
    for (int digits = static_cast<int>(width); digits >= 1; --digits) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.*E", digits - 1, value);
        figure = buffer;
        // The exponent without its plus sign and leading zeros: E9, not E+09.
        const size_t e = figure.find('E');
        if (e != std::string::npos && e + 1 < figure.size()) {
            if (figure[e + 1] == '+') figure.erase(e + 1, 1);
            const size_t power = figure[e + 1] == '-' ? e + 2 : e + 1;
            while (power + 1 < figure.size() && figure[power] == '0') figure.erase(power, 1);
        }
        if (figure.size() + 1 <= width) break;
    }
    figure = "%" + figure;
    const std::string padding(width > figure.size() ? width - figure.size() : 0, ' ');
    return std::string(pattern.substr(0, first)) + padding + figure + std::string(pattern.substr(last + 1));
}

void printFigures(int islandMode, int fundsMode) {
    const int slot = game.currentSlot;
    const int island = slot / kSlotsPerIsland;
    static FieldText funds, jackpots, ratioField, lentField, paidOutField;
    struct Figure {
        FieldText* field;
        std::string_view pattern;
        double value;
    };
    Figure figures[3];
    int count = 0;
    if (fundsMode != 0)
        figures[count++] = {&funds, text(HallText::fundsField), game.funds};
    else
        figures[count++] = {&jackpots, text(HallText::jackpotsField),
                            static_cast<double>(islandMode == 1 ? game.islandJackpotsTotal[island]
                                                                : game.slotJackpotsToday[slot])};
    double paidOut, lent;
    if (islandMode == 1) {
        paidOut = game.islandDailyBallsOut[island][0];
        lent = game.islandDailyBallsIn[island][0];
    } else {
        paidOut = static_cast<double>(game.slotDailyBallsOut[slot][0]) + game.slotBoxBalls[slot];
        lent = game.slotDailyBallsIn[slot][0];
    }
    if (fundsMode != 0 && lent != 0) {
        float ratio = static_cast<float>(paidOut / lent * 100.0);
        if (ratio > 999.9f) ratio = 999.9f;
        figures[count++] = {&ratioField, text(HallText::ratioField), ratio};
    } else {
        figures[count++] = {&lentField, text(HallText::ballsLentField), lent};
        figures[count++] = {&paidOutField, text(HallText::ballsPaidOutField), paidOut};
    }
    // A figure too wide for its field is printed whole after a "%" while the
    // row holds it; one that would run over the row's end (and over the hall
    // below) takes the short form, the fields after it keeping their room.
    size_t rest = 0;
    for (int k = 0; k < count; ++k) rest += figures[k].pattern.size();
    std::string row;
    for (int k = 0; k < count; ++k) {
        const Figure& figure = figures[k];
        rest -= figure.pattern.size();
        const std::string& whole = fieldText(*figure.field, figure.pattern, figure.value);
        if (row.size() + whole.size() + rest <= kFiguresRoom)
            row += whole;
        else
            row += shortField(figure.pattern, figure.value);
    }
    printChanged(3, kFiguresColumn, row);
}

}  // namespace

std::string shownWeekdayName(int w) {
    if (w < 0 || w >= 7) w = 0;
    const char* english = englishWeekday(w);
    return english ? english : game.weekdayName[static_cast<size_t>(w)];
}

std::string statusDateText(int year, int month, int day, int weekday) {
    const char* monthName = englishMonth(month);
    return textWith(text(HallText::statusDate), {std::to_string(year), monthName ? monthName : twoDigits(month),
                                                 twoDigits(day), shownWeekdayName(weekday)});
}

void drawSlot(int n) {
    if (game.slotShownOccupant[n] != game.slotOccupant[n]) {
        game.slotShownOccupant[n] = game.slotOccupant[n];
        putMachine(n, game.slotOccupant[n]);
        if (islandEmpty(n)) fadeSlot(n);
    }
    const int v = game.slotShownOccupant[n];
    int16_t& lamp = game.slotLamp[n];
    switch (lamp) {
    case 1:
        lamp = 0;
        paintLamp(n, v, kLampOffColour);
        break;
    case 2:
    case 4:
        --lamp;
        paintLamp(n, v, kLampFlashColour);
        break;
    case 3: paintLamp(n, v, kLampLitColour); break;
    default: break;
    }
}

void clearHallArea() {
    setTextWindow(5, 25);
    clearTextWindow();
    setTextWindow();
}

void redrawHall() {
    const int page = hiddenPage();
    setDrawPage(page);
    clearPage(page);
    takePictures();
    for (int row = 0; row < 4; ++row) {
        int first = game.hallPage * kSlotsPerPage + row * kSlotsPerIsland;
        for (int n = first; n < first + kSlotsPerIsland; ++n) {
            const int v = game.slotOccupant[n] * game.showMachineStates;
            putMachine(n, v);
            if (islandEmpty(n)) fadeSlot(n);
            const int lamp = game.slotLamp[n] * game.showMachineStates;
            if (lamp == 2 || lamp == 4) {
                paintLamp(n, v, kLampFlashColour);
                --game.slotLamp[n];
            } else if (lamp == 3) {
                paintLamp(n, v, kLampLitColour);
            }
            game.slotShownOccupant[n] = static_cast<int16_t>(v);
        }
        putPicture(16, game.slotY[first], islandPicture, game.islandImage);
    }
    showPage(page);
}

void highlightIslandRow(int on) {
    const int page = hiddenPage();
    setDrawPage(page);
    const int16_t* bar = on == 1 ? game.cursorImage.data() : game.cursorOffImage.data();
    for (int j = 0; j < kSlotsPerIsland; ++j) putImage(j * 40 + 32, game.cursorRow * 80 + 64, bar, kCursorImageWords);
    showPage(page);
}

void showStatus(const StatusView& view) {
    game.currentSlot = static_cast<int16_t>(game.cursorRow * 15 + game.hallPage * kSlotsPerPage + game.cursorColumn);
    if (view.cursor) {
        if (!view.islandRow) {
            putImage(game.slotX[game.currentSlot], game.slotY[game.currentSlot] - 6, game.cursorImage.data(),
                     kCursorImageWords);
        } else {
            copyPage(game.displayPage, otherPage(game.displayPage));
            highlightIslandRow(1);
        }
    }
    const int colour = screen.textColour;
    setTextColour(kTextBlack);
    if (view.clock == StatusClock::time) {
        printChanged(3, 22, clockText());
    } else if (view.clock == StatusClock::nameAndDate) {
        printChanged(2, 3, game.storeName, true);
        printChanged(3, 3, dateLine());
    }
    printCursorLine(view.islandRow);
    printFigures(view.islandRow, view.funds);
    setTextColour(colour);
}
