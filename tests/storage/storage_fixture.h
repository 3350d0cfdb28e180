// SPDX-License-Identifier: MIT
// Shared pieces of the storage tests: a fresh game state and screen, a
// temporary game folder, whole-file helpers and a runner for fatal paths.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "rules/game_state.h"
#include "game/program_reset.h"
#include "machine/charset.h"
#include "machine/machine.h"
#include "machine/screen.h"
#include "../support/screen_test_support.h"

using test_support::readHostFile;
using test_support::writeHostFile;

// How a fatal path ended: the status thrown and the message (UTF-8) written.
struct FatalEnd {
    bool ended = false;
    int status = 0;
    std::string message;
};

inline FatalEnd runToFatal(const std::function<void()>& action) {
    FatalEnd result;
    testing::internal::CaptureStderr();
    try {
        action();
    } catch (const ProgramEnd& end) {
        result.ended = true;
        result.status = end.status;
    }
    result.message = testing::internal::GetCapturedStderr();
    return result;
}

class StorageTest : public testing::Test {
protected:
    std::string folder;  // host path = game path, ends in "/"

    void SetUp() override {
        resetProgram();
        char name[] = "/tmp/nebo-storage-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        folder = std::string(name) + "/";
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        resetProgram();
    }
    // Host path of a Shift-JIS file name in the folder.
    std::string host(const std::string& sjisName) const { return folder + sjisToUtf8(sjisName); }
};
