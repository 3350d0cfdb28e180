// SPDX-License-Identifier: MIT
// The help window, drawn as the message window is: on the hidden page over
// a copy of the shown picture, with the whole screen, the keyboard modes
// and the guide bar put back when it closes.
#include "screens/help_window.h"

#include <cinttypes>

#include "machine/colours.h"
#include "machine/format.h"
#include "machine/glyphs.h"
#include "machine/guide.h"
#include "machine/keyboard.h"
#include "machine/screen.h"
#include "machine/windows.h"
#include "rules/calendar.h"
#include "rules/daily_accounts.h"
#include "rules/game_state.h"
#include "rules/purchase_rules.h"
#include "screens/hall_display.h"
#include "texts/text_format.h"

namespace {

// The window: rows 2 to 23, columns 3 to 80 (the frame's sides are full
// width); the title, a blank line, the body, a blank line and the keys with
// the page number inside the frame.
constexpr int kTop = 2, kBottom = kTop + kHelpLines + 5;
// The frame's two sides take two columns each and the inside kHelpColumns + 2, so the width is
// kHelpColumns + 6 and the right edge lies five columns past kLeft + kHelpColumns.
constexpr int kLeft = 3, kRight = kLeft + kHelpColumns + 5;
constexpr int kTextColumn = kLeft + 2;
constexpr int kBodyRow = kTop + 3;

// A ROM's odds divided by it, for a large odds denominator (whose rounding
// down is far below the digit shown; within the odds' 16 bits).
constexpr int kOddsProbe = 10000;

// Before a store is set up its figures are none.
bool storeSetUp() { return game.exchangeRate > 0; }
const char kNone[] = "--";

// The rule set in force picks the wording, so every page that quotes this cost follows the game's
// setting.
std::string ruleSetCost() {
    return text(game.ruleSet == RuleSet::revised ? HelpText::revisedCost : HelpText::originalCost);
}

// Quotes the weekday's cost whatever today's day type is, and the dashes until an exchange rate
// exists.
std::string weekdayFixedCost() { return storeSetUp() ? groupedNumber(dayFixedCost(DayType::weekday)) : kNone; }

// The balls lent on the last business day settled and that day's label.
int64_t lastDayBallsLent() {
    // Summed in 64 bits over entry 0 of each island's daily figures, the same entry lastDayLine
    // takes its label from.
    int64_t lent = 0;
    for (int i = 0; i < kIslandCount; ++i) lent += game.islandDailyBallsIn[i][0];
    return lent;
}

std::string lastDayLine() {
    const int64_t lent = lastDayBallsLent();
    // With nothing lent there is no day to report, and the break-even sum below is never asked
    // about zero balls.
    if (!storeSetUp() || lent <= 0) return text(HelpText::noDayYet);
    const std::string& label = game.islandDayLabel[0][0];
    // Worked out with a weekday's fixed cost even if the day reported was of another type. A ratio
    // of 0.95 is shown as 95.0; zero or less has no meaningful percentage, so the shorter sentence
    // leaves it out.
    const double ratio = breakEvenWithFixedCost(lent, DayType::weekday);
    if (ratio <= 0) return textWith(text(HelpText::lastDayShort), {groupedNumber(lent), label});
    return textWith(text(HelpText::lastDay), {groupedNumber(lent), placesText(100 * ratio, 1), label});
}

std::string nextMachinesLine() {
    if (!storeSetUp()) return "";
    // With no ROM on offer the text says machines can be had now; otherwise the next closed day is
    // named, and the line stays empty when none is found.
    if (game.romOffer == kNoRom) return text(HelpText::machinesNow);
    CalendarDate closed;
    if (!nextClosedDay(closed)) return "";
    // The status row's date may end in padding blanks, which would leave a gap in the middle of
    // the sentence, so they are stripped.
    std::string date = statusDateText(closed.year, closed.month, closed.day, closed.weekday);
    while (!date.empty() && date.back() == ' ') date.pop_back();
    return textWith(text(HelpText::nextMachines), {date});
}

// Dividing the probe by its altered value gives the divisor back: if 10000 came out as 5000, the
// page would show 2.0.
std::string romDivisor(int version) {
    return placesText(static_cast<double>(kOddsProbe) / alteredOdds(kOddsProbe, version), 1);
}

// The body with the figures its page names (help_texts.h).
std::string filledBody(HelpTopic topic) {
    // The values go in by position, so each list below must keep the order in which the page's
    // text uses them in every language.
    const char* body = helpPage(topic).body;
    switch (topic) {
    case HelpTopic::businessFormat: return textWith(body, {weekdayFixedCost(), ruleSetCost()});
    case HelpTopic::alteredRom:
    case HelpTopic::machineTerms:
        return textWith(body, {romDivisor(kKantoRom), romDivisor(kKansaiRom), groupedNumber(romPrice(kKantoRom)),
                               groupedNumber(romPrice(kKansaiRom))});
    case HelpTopic::money: {
        // Without a store the rate is 0, so the three figures that rest on it become dashes and
        // their rules are not called. The rate is held in tenths: 25 is shown as 2.5.
        const bool store = storeSetUp();
        return textWith(
            body,
            {store ? placesText(game.exchangeRate / 10.0, 1) : kNone, store ? placesText(exchangeCostPerBall(), 2) : kNone,
             store ? placesText(100 * breakEvenBallRatio(game.exchangeRate), 1) : kNone, weekdayFixedCost(), ruleSetCost(), lastDayLine()});
    }
    case HelpTopic::week: return textWith(body, {nextMachinesLine()});
    // A margin of 1.12 gives 100 * (1.12 - 1), shown as 12.0.
    case HelpTopic::figures:
        // The margin in yen per 100 yen exchanged.
        return textWith(body, {placesText(100 * (static_cast<double>(exchangeMargin()) - 1), 1)});
    case HelpTopic::storeChoices:
        return textWith(body,
                        {text(game.ruleSet == RuleSet::revised ? HelpText::revisedRules : HelpText::originalRules)});
    // Pages without figures are returned as they stand, without going through textWith.
    default: return body;
    }
}

// Draws the whole frame again for each page, and its blank rows wipe the text of the page before,
// so the frame has to come first.
void printPage(const std::vector<HelpTopic>& topics, int page) {
    std::string rule;
    // A box character is two columns wide: with 72 help columns, 37 of them make 74, the same as
    // the blanks between the sides. An odd kHelpColumns would break this match.
    for (int k = 0; k < kHelpColumns / 2 + 1; ++k) rule += kBoxHorizontal;
    const std::string blank = kBoxVertical + std::string(kHelpColumns + 2, ' ') + kBoxVertical;
    std::vector<std::string> frame = {kBoxTopLeft + rule + kBoxTopRight};
    for (int row = kTop + 1; row < kBottom; ++row) frame.push_back(blank);
    frame.push_back(kBoxBottomLeft + rule + kBoxBottomRight);
    setTextColour(kWindowText);
    printFrame(frame, kTop, kLeft);

    const HelpTopic topic = topics[static_cast<size_t>(page)];
    printAt(kTop + 1, kTextColumn, kPromptText, helpPage(topic).title);
    const std::vector<std::string> lines = helpPageLines(topic);
    // Lines past kHelpLines are dropped, as they would run into the blank line, the keys and the
    // frame below.
    for (size_t k = 0; k < lines.size() && k < static_cast<size_t>(kHelpLines); ++k)
        printAt(kBodyRow + static_cast<int>(k), kTextColumn, kWindowText, lines[k]);
    printAt(kBottom - 1, kTextColumn, kPromptText, text(HelpText::windowKeys));
    const std::string number =
        textWith(text(HelpText::pageOf), {std::to_string(page + 1), std::to_string(topics.size())});
    // Set flush right by its length: a five-character number in a 72-column body starts at column
    // 72 and ends at 76.
    printAt(kBottom - 1, kTextColumn + kHelpColumns - static_cast<int>(number.size()), kWindowText, number);
}

}  // namespace

// Puts the pages of the current screen first, so the window opens on the one that fits, and the
// shared pages after them. Screens that differ only in what is being edited or asked share a page.
std::vector<HelpTopic> helpTopics(int guideScreen) {
    std::vector<HelpTopic> topics;
    switch (guideScreen) {
    case kGuideTitleMenu: topics = {HelpTopic::title}; break;
    case kGuidePathSettings: topics = {HelpTopic::pathSettings}; break;
    case kGuideLocation: topics = {HelpTopic::location}; break;
    case kGuideStoreName:
    case kGuideStoreFiles: topics = {HelpTopic::storeName}; break;
    case kGuideHoliday: topics = {HelpTopic::holiday}; break;
    case kGuideManager: topics = {HelpTopic::manager}; break;
    case kGuideContinue: topics = {HelpTopic::continueStore}; break;
    case kGuideHall:
    case kGuideHallIslands: topics = {HelpTopic::hall}; break;
    case kGuideDay: topics = {HelpTopic::day}; break;
    case kGuideMenu: topics = {HelpTopic::menu}; break;
    case kGuideBusinessFormat:
    case kGuideRateEdit:
    case kGuideHoursEdit: topics = {HelpTopic::businessFormat}; break;
    case kGuideReports: topics = {HelpTopic::reports}; break;
    case kGuideMusic: topics = {HelpTopic::music}; break;
    case kGuideNewMachine:
    case kGuideModelName: topics = {HelpTopic::newMachines}; break;
    case kGuideAlteredRom: topics = {HelpTopic::alteredRom}; break;
    // The machine screens have two pages of their own, so the shared ones start at the third.
    case kGuideMachine:
    case kGuideMachineValue:
    case kGuideSymbols: topics = {HelpTopic::machine, HelpTopic::nails}; break;
    case kGuidePlaySettings: topics = {HelpTopic::playSettings}; break;
    case kGuideDayResult:
    case kGuideDayResultAuto: topics = {HelpTopic::dayResult}; break;
    case kGuideGraphs: topics = {HelpTopic::graphs}; break;
    case kGuideQuitQuestion:
    case kGuideDayQuitQuestion: topics = {HelpTopic::quitQuestion}; break;
    case kGuideMessage: topics = {HelpTopic::message}; break;
    case kGuideChangedSave: topics = {HelpTopic::changedSave}; break;
    case kGuideClosing: topics = {HelpTopic::closing}; break;
    default: break;
    }
    // Added for every screen, even one the switch doesn't know. The list is therefore never empty,
    // which showHelpWindow relies on when it opens page 0 and takes remainders by the count.
    for (HelpTopic shared : {HelpTopic::money, HelpTopic::week, HelpTopic::stories, HelpTopic::figures,
                             HelpTopic::machineTerms, HelpTopic::storeChoices})
        topics.push_back(shared);
    return topics;
}

// Splits the filled body at its newlines. An empty body still gives one blank line, and a closing
// newline gives a blank last line. Going byte by byte is enough, since the second byte of a
// Shift-JIS character is never a newline.
std::vector<std::string> helpPageLines(HelpTopic topic) {
    const std::string body = filledBody(topic);
    std::vector<std::string> lines(1);
    for (char c : body) {
        if (c == '\n')
            lines.emplace_back();
        else
            lines.back() += c;
    }
    return lines;
}

void showHelpWindow() {
    // Read before the guide bar changes to the help screen's own keys; after that the screen the
    // player came from could no longer be told.
    const std::vector<HelpTopic> topics = helpTopics(shownGuide());
    // Taken before the cursor, window box, text window and guide are touched, so that closing can
    // put back what was there.
    const ScreenSnapshot saved = takeScreenSnapshot();
    hideCursor();
    // Noted before the box is raised, because the window is drawn on the other page.
    const int shown = screen.shownPage;
    raiseWindowBox(kTop, kLeft, kBottom, kRight);
    setTextWindow();
    restoreGuideState(GuideState{});
    setGuideScreen(kGuideHelp, text(HelpText::guideKeys), text(HelpText::guideHint));
    const int count = static_cast<int>(topics.size());
    int page = 0;
    for (;;) {
        printPage(topics, page);
        // A key with no meaning here just draws the same page again.
        const KeyCode key = waitKey();
        if (key == kKeyRight || key == kKeyDown || key == kKeyPageDown || key == " " || key == kKeyTab) {
            page = (page + 1) % count;
        } else if (key == kKeyLeft || key == kKeyUp || key == kKeyPageUp) {
            // Adding count first keeps the remainder from going negative: from page 0 of 7, (0 + 7
            // - 1) % 7 leads to page 6, the last.
            page = (page + count - 1) % count;
        } else if (key == kKeyEsc || key == kKeyReturn || key == kKeyF2) {
            break;
        }
    }
    // Drawing and display both return to the page that was shown at the start before the snapshot
    // is put back.
    setDrawPage(shown);
    setShownPage(shown);
    restoreScreenSnapshot(saved);
}
