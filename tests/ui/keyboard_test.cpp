#include "ui/keyboard.h"

#include <gtest/gtest.h>

#include "ui/key_script.h"
#include "ui/platform.h"

namespace {

// The tests run on the headless model, without startPlatform.
class Keyboard : public ::testing::Test {
protected:
    void SetUp() override {
        clearKeyScript();
        resetKeyboard();
    }
    void TearDown() override {
        clearKeyScript();
        resetKeyboard();
    }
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

}  // namespace
