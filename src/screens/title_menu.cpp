// SPDX-License-Identifier: MIT
#include "screens/title_menu.h"

#include <algorithm>
#include <string>
#include <vector>

#include "machine/charset.h"
#include "machine/clock.h"
#include "machine/colours.h"
#include "machine/files.h"
#include "machine/keyboard.h"
#include "machine/machine.h"
#include "machine/screen.h"
#include "machine/windows.h"
#include "rules/game_state.h"
#include "rules/random.h"
#include "rules/run_settings.h"
#include "screens/continue_store.h"
#include "screens/guide.h"
#include "screens/language_choice.h"
#include "screens/loading_window.h"
#include "screens/new_store_dialogs.h"
#include "screens/pages.h"
#include "screens/path_settings.h"
#include "storage/data_file.h"
#include "texts/language.h"
#include "texts/setup_texts.h"

namespace {

constexpr int kMenuEntries = 6;
constexpr int kMenuTopRow = 12;
constexpr int kMenuColumn = 30;
constexpr int kQuitEntry = 5;

const SetupText kMenuEntry[kMenuEntries] = {
    SetupText::menuNewStore, SetupText::menuRebuild,      SetupText::menuCr,
    SetupText::menuContinue, SetupText::menuPathSettings, SetupText::menuQuit,
};

struct ScenarioStart {
    double funds;
    int backgroundColour;  // 12-bit palette code 0xRGB
};

const ScenarioStart kScenarioStart[kScenarioCount] = {
    {50000000.0, 0x254},
    {1000000.0, 0x783},
    {5000000.0, 0x864},
};

// What each story asks of the player, shown when it starts.
const SetupText kScenarioAim[kScenarioCount] = {SetupText::newStoreAim, SetupText::rebuildAim, SetupText::crAim};

// Under the revised rules the run-down hall's previous manager left every
// machine's nails this many spins per 1000 yen below the model's value: with
// the models' own nails its old machines pay back 1.3 balls a ball lent,
// more than a 換金率 of 3.0 can pay for, and the hall could try a generous
// rate for no more than a week.
constexpr int kRevisedStartingHallNails = 2;

void tightenStartingHallNails() {
    for (int s = 0; s < kSlotCount; ++s) {
        for (int16_t& spins : game.slotSpinsPer1000[s])
            spins = static_cast<int16_t>(std::max(1, spins - kRevisedStartingHallNails));
        for (int16_t& spins : game.slotSpinsTarget[s])
            spins = static_cast<int16_t>(std::max(1, spins - kRevisedStartingHallNails));
    }
}

void showMenuEntry(int entry, int colour) {
    locate(kMenuTopRow + entry, kMenuColumn);
    setTextColour(colour);
    printText(text(kMenuEntry[entry]));
}

// What the launcher tells the player (an update kept his edited files): the
// first line of NOTICE.TXT in the game folder (UTF-8), shown once on the
// guide bar and removed.
constexpr char kLauncherNotice[] = "NOTICE.TXT";

void showLauncherNotice() {
    int attribute = 0, counter = 0;
    if (findFile(kLauncherNotice, attribute, sharedSearchBuffer.data(), counter).empty()) return;
    GameFile file;
    std::string line;
    const bool read = openGameFile(file, kLauncherNotice, FileMode::Read) && readLine(file, line);
    if (file.handle) closeGameFile(file);
    removeGameFile(kLauncherNotice);
    if (read && !line.empty()) showGuideMessage(utf8ToSjis(line));
}

// What runTitleMenu returns when L switched the language: the title is
// drawn again in the other one.
constexpr int kLanguageSwitched = -1;

// The title menu's key loop; entry is where the highlight stands, kept
// between visits. Returns the chosen entry, or kLanguageSwitched.
int runTitleMenu(int& entry) {
    showMenuEntry(entry, kPromptText);
    flushKeyboard();
    for (;;) {
        showGuide(kGuideTitleMenu);
        KeyCode key = waitKey();
        if (key == kKeyReturn) return entry;
        if (key == "L" || key == "l") {
            const bool english = textLanguage() != Language::english;
            useLanguage(english ? Language::english : Language::japanese);
            keepLanguageChoice(english);
            return kLanguageSwitched;
        }
        int step = key == kKeyDown ? 1 : key == kKeyUp ? kMenuEntries - 1 : 0;
        if (step == 0) continue;
        showMenuEntry(entry, kWindowText);
        entry = (entry + step) % kMenuEntries;
        showMenuEntry(entry, kPromptText);
        flushKeyboard();
    }
}

}  // namespace

void drawTitlePanel() {
    openWindow(kWindowBackdrop, 6, 18, 20, 63);
    setTextColour(kWindowText);
    // A new store takes the rules of the command line: the revised ones are
    // named under the version.
    const bool revised = runSettings.ruleSet == RuleSet::revised;
    const Frame& panel = frame(revised ? SetupFrame::titlePanelRevised : SetupFrame::titlePanel);
    printFrame(panel.lines, panel.row, panel.column);
}

const char* scenarioAim(int scenario) {
    return scenario >= 0 && scenario < kScenarioCount ? text(kScenarioAim[scenario]) : "";
}

void startNewStore() {
    game.year = 1995;
    game.month = 4;
    game.day = static_cast<int16_t>(10 + game.regularHoliday);  // Monday 10 April 1995 + the weekday
    game.weekday = game.regularHoliday;
    game.dayType = DayType::closed;
    game.newOpeningCounter = kNewOpeningDays;
    game.ruleSet = runSettings.ruleSet;

    reseedRandom(seedClockNanoseconds());
    const int location = game.locationType;
    for (int i = 0; i < kReputationSampleCount; ++i) {
        const float r = rnd();
        // INT((location + 6) * RND + 5 - location): 5 - location ... 10
        game.reputationSamples[i] = static_cast<float>(5 - location + drawBelow(r, location + 6)) / 10.0f;
    }

    showLoadingWindow();
    loadStartingStore(game.scenario);
    if (game.ruleSet == RuleSet::revised && (game.scenario == kRebuildScenario || game.scenario == kCrScenario))
        tightenStartingHallNails();
    game.funds = kScenarioStart[game.scenario].funds;
    game.backgroundColour = static_cast<int16_t>(kScenarioStart[game.scenario].backgroundColour);
    game.storeUnsaved = false;
    showGuideMessage(scenarioAim(game.scenario));
}

void runOpening() {
    // Reads the data file behind the loading window, with the title palette
    // set, and leaves the text screen clear.
    loadDataFileHeader();
    setTitlePalette();
    showLoadingWindow();
    loadDataFileBody();
    showLauncherNotice();

    int entry = 0;
    for (;;) {
        drawTitlePanel();
        const int choice = runTitleMenu(entry);
        if (choice == kLanguageSwitched) continue;
        if (choice < kScenarioCount) {
            game.scenario = static_cast<int16_t>(choice);
            if (runStoreSetup()) {
                startNewStore();
                return;
            }
        } else if (choice == 3) {
            if (continueSavedStore()) return;
        } else if (choice == 4) {
            editPathSettings();
        } else if (choice == kQuitEntry) {
            clearTextScreen();
            endProgram(0);
        }
    }
}
