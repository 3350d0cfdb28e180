// SPDX-License-Identifier: MIT
#include "machine/keyboard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/program_reset.h"
#include "machine/backend.h"
#include "machine/guide.h"
#include "machine/key_script.h"
#include "machine/machine.h"

namespace {

// The tests run on the headless model, without startPlatform.
class Keyboard : public ::testing::Test {
protected:
    void SetUp() override { resetProgram(); }
    void TearDown() override { resetProgram(); }
};

int endStatus(KeyCode (*read)()) {
    try {
        read();
    } catch (const ProgramEnd& end) {
        return end.status;
    }
    return -1;
}

TEST_F(Keyboard, EventKeysGoToTheEventQueueOnlyWhileEventsAreOn) {
    setDayKeyEvents(true);
    pushKey(kKeyUp);
    pushKey("a");
    pushKey(kKeyHelp);
    EXPECT_EQ(readKey(), "a");
    EXPECT_EQ(pollDayKey(), kKeyUp);
    EXPECT_EQ(pollDayKey(), kKeyHelp);
    EXPECT_EQ(pollDayKey(), "");

    // Switching events off drops queued events; event keys then are ordinary keys.
    pushKey(kKeyLeft);
    setDayKeyEvents(false);
    EXPECT_EQ(pollDayKey(), "");
    pushKey(kKeyRight);
    EXPECT_EQ(pollDayKey(), "");
    EXPECT_EQ(readKey(), kKeyRight);
    setDayKeyEvents(true);
    EXPECT_EQ(pollDayKey(), "");
}

TEST_F(Keyboard, FlushDropsTypedKeysButNotScriptedOnes) {
    useKeyScript({"x", kKeyReturn});
    pushKey("a");
    pushKey("b");
    flushKeyboard();
    EXPECT_EQ(readKey(), "x");
    pushKey("c");
    EXPECT_EQ(readKey(), "c");  // typed keys come before the script's
    EXPECT_EQ(waitKey(), kKeyReturn);
}

TEST_F(Keyboard, DayPollTakesOnlyEventKeysFromTheScript) {
    useKeyScript({kKeyDown, "y", kKeyHelp});
    setDayKeyEvents(true);
    EXPECT_EQ(pollDayKey(), kKeyDown);
    EXPECT_EQ(pollDayKey(), "");  // "y" waits for a screen that reads keys
    EXPECT_EQ(pollDayKey(), "");
    EXPECT_EQ(readKey(), "y");
    EXPECT_EQ(pollDayKey(), kKeyHelp);
    setDayKeyEvents(false);
    useKeyScript({kKeyUp});
    EXPECT_EQ(pollDayKey(), "");  // events off: the key stays for readKey
    EXPECT_EQ(readKey(), kKeyUp);
}

// The day skips its polls while the input is quiet, so quiet must mean that
// a poll takes nothing; anything a poll could take or answer ends it.
void nothingMore() {}
void typedUp() { pushKey(kKeyUp); }
void scriptedDown() { useKeyScript({kKeyDown}); }
void scriptedOtherKey() { useKeyScript({"y", kKeyDown}); }
void typedHelp() { pushKey(kKeyF2); }
void scriptedHelp() { useKeyScript({kKeyF2}); }
void closeAsked() { requestClose(); }
void endAsked() { requestEnd(); }
const Backend headlessCopy = headlessBackend;
void otherBackend() { setActiveBackend(headlessCopy); }

TEST_F(Keyboard, TheDayInputIsQuietOnlyWhenAPollCanTakeNothing) {
    const struct {
        const char* name;
        void (*setUp)();
        bool quiet;
    } cases[] = {
        {"nothing waiting", nothingMore, true},
        {"a typed cursor key", typedUp, false},
        {"a scripted cursor key next", scriptedDown, false},
        {"a scripted other key next", scriptedOtherKey, true},
        {"a typed F2", typedHelp, false},
        {"a scripted F2 next", scriptedHelp, false},
        {"a close request", closeAsked, false},
        {"an end request", endAsked, false},
        {"another backend", otherBackend, false},
    };
    for (const auto& c : cases) {
        resetProgram();
        setDayKeyEvents(true);
        c.setUp();
        EXPECT_EQ(dayInputQuiet(), c.quiet) << c.name;
        if (c.quiet) {
            EXPECT_EQ(pollDayKey(), "") << c.name;
        } else if (c.setUp == typedUp || c.setUp == scriptedDown) {
            // Once the key is taken the input is quiet again.
            EXPECT_NE(pollDayKey(), "") << c.name;
            EXPECT_TRUE(dayInputQuiet()) << c.name;
        }
        setActiveBackend(headlessBackend);
    }
}

// The help routine of F2, which reads keys of its own as the help window
// does: what it found on the guide bar, and the keys it took.
int helpsOpened = 0;
std::string messageAtHelp;
std::vector<KeyCode> keysInHelp;
void recordingHelp() {
    ++helpsOpened;
    messageAtHelp = guideLine(1);
    keysInHelp.push_back(waitKey());
}

// F2 opens the help from every key read, typed or scripted, between days
// and among the day's events; the read then goes on as if F2 had not come.
// Inside the help F2 is an ordinary key, and without a routine everywhere.
TEST_F(Keyboard, F2OpensTheHelpFromEveryKeyRead) {
    setHelpHandler(recordingHelp);
    helpsOpened = 0;
    keysInHelp.clear();
    useKeyScript({kKeyF2, kKeyF2, "a", kKeyF2, kKeyEsc});
    EXPECT_EQ(waitKey(), "a");
    EXPECT_EQ(helpsOpened, 1);
    EXPECT_EQ(readKey(), "");  // the help took the F2 and its Esc; nothing is left
    EXPECT_EQ(helpsOpened, 2);
    EXPECT_EQ(keysInHelp, (std::vector<KeyCode>{kKeyF2, kKeyEsc}));

    // A message on the bar is still up when the help opens: F2 is no key of
    // the screen's.
    showGuideMessage("note");
    useKeyScript({kKeyF2, kKeyEsc, "b"});
    EXPECT_EQ(waitKey(), "b");
    EXPECT_EQ(messageAtHelp, "note");

    // During a day: typed F2 is one of the events, scripted F2 is polled.
    setDayKeyEvents(true);
    pushKey(kKeyF2);
    pushKey(kKeyEsc);  // an ordinary key, for the help's own read
    pushKey(kKeyUp);
    EXPECT_EQ(pollDayKey(), kKeyUp);
    EXPECT_EQ(helpsOpened, 4);
    useKeyScript({kKeyF2, kKeyReturn, kKeyDown});
    EXPECT_EQ(pollDayKey(), kKeyDown);
    EXPECT_EQ(helpsOpened, 5);
    EXPECT_EQ(keysInHelp.back(), kKeyReturn);
    setDayKeyEvents(false);

    setHelpHandler(nullptr);
    useKeyScript({kKeyF2});
    EXPECT_EQ(readKey(), kKeyF2);
    EXPECT_EQ(helpsOpened, 5);
}

TEST_F(Keyboard, UsedUpScriptEndsWithStatus3) {
    useKeyScript({"a"});
    EXPECT_EQ(waitKey(), "a");
    EXPECT_EQ(endStatus(waitKey), 3);

    // Polling readKey without end also ends once nothing can come.
    useKeyScript({});
    int status = -1;
    int reads = 0;
    try {
        for (; reads < 100000; ++reads) readKey();
    } catch (const ProgramEnd& end) {
        status = end.status;
    }
    EXPECT_EQ(status, 3);
    EXPECT_GT(reads, 10);  // a few empty reads are an ordinary poll
}

TEST_F(Keyboard, HeadlessWithoutScriptEndsWhenWaiting) {
    pushKey(kKeyEsc);
    EXPECT_EQ(waitKey(), kKeyEsc);
    EXPECT_EQ(endStatus(waitKey), 3);
}

// A close handler that counts its calls, reads one key as a question
// would, and can post another request meanwhile.
int closeAnswers = 0;
bool closeAgainWhileAnswering = false;
KeyCode answerKey;

void countingCloseHandler() {
    ++closeAnswers;
    if (closeAgainWhileAnswering) {
        closeAgainWhileAnswering = false;
        requestClose();
    }
    answerKey = waitKey();
}

TEST_F(Keyboard, CloseRequestWithoutHandlerEndsAtTheNextKeyRead) {
    for (KeyCode (*read)() : {readKey, waitKey}) {
        resetKeyboard();
        pushKey("a");
        requestClose();
        EXPECT_TRUE(closeRequested());
        EXPECT_EQ(endStatus(read), 0);
        EXPECT_FALSE(closeRequested());
    }
}

TEST_F(Keyboard, CloseRequestIsAnsweredOnceByTheHandlerAndTheReadGoesOn) {
    struct Case {
        const char* what;
        bool dayPoll;
    } cases[] = {{"a key read", false}, {"the business day's poll", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetKeyboard();
        closeAnswers = 0;
        setCloseHandler(countingCloseHandler);
        setDayKeyEvents(c.dayPoll);
        useKeyScript({kKeyReturn, kKeyLeft, kKeyDown});
        requestClose();
        // The handler takes its own key first; the screen's read then goes on.
        EXPECT_EQ(c.dayPoll ? pollDayKey() : readKey(), kKeyLeft);
        EXPECT_EQ(answerKey, kKeyReturn);
        EXPECT_EQ(closeAnswers, 1);
        EXPECT_EQ(c.dayPoll ? pollDayKey() : readKey(), kKeyDown);
        EXPECT_EQ(closeAnswers, 1);
    }
    // Without day events the poll leaves the request to the next key read.
    resetKeyboard();
    closeAnswers = 0;
    setCloseHandler(countingCloseHandler);
    useKeyScript({kKeyReturn});
    requestClose();
    EXPECT_EQ(pollDayKey(), "");
    EXPECT_EQ(closeAnswers, 0);
    EXPECT_EQ(readKey(), "");
    EXPECT_EQ(closeAnswers, 1);
}

// A signal's end request ends at once, even with a handler that would ask,
// and even while a question is being answered.
void endingCloseHandler() {
    ++closeAnswers;
    requestEnd();
    answerKey = waitKey();
}

TEST_F(Keyboard, EndRequestEndsWithoutAskingTheHandler) {
    closeAnswers = 0;
    setCloseHandler(countingCloseHandler);
    useKeyScript({"1", "2"});
    requestEnd();
    EXPECT_TRUE(closeRequested());
    EXPECT_EQ(endStatus(readKey), 0);
    EXPECT_EQ(closeAnswers, 0);

    resetKeyboard();
    closeAnswers = 0;
    answerKey = {};
    setCloseHandler(endingCloseHandler);
    useKeyScript({"1", "2"});
    requestClose();
    EXPECT_EQ(endStatus(readKey), 0);
    EXPECT_EQ(closeAnswers, 1);
    EXPECT_EQ(answerKey, "") << "the question's own read ends the program";
}

TEST_F(Keyboard, CloseRequestDuringTheAnswerWaitsForTheNextRead) {
    closeAnswers = 0;
    closeAgainWhileAnswering = true;
    setCloseHandler(countingCloseHandler);
    useKeyScript({"1", "2", "x"});
    requestClose();
    EXPECT_EQ(readKey(), "x");  // the second request is answered before the read goes on
    EXPECT_EQ(closeAnswers, 2);
    EXPECT_EQ(answerKey, "2");

    // A reset drops the request and the handler.
    requestClose();
    resetKeyboard();
    EXPECT_FALSE(closeRequested());
    requestClose();
    EXPECT_EQ(endStatus(readKey), 0);
}

}  // namespace
