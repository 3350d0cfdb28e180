// SPDX-License-Identifier: MIT
// The help window: F2 opens it over any screen (the keyboard's help
// handler). It explains the figures and keys of the screen at hand (the
// guide bar's screen), then the pages every screen shares: where the money
// goes with the break-even ball ratio of the store's rate and rules, the
// week, the stories and the figures' meanings. Closing it gives the screen
// back exactly as it was.
#pragma once

#include <string>
#include <vector>

#include "texts/guide_texts.h"
#include "texts/help_texts.h"

// The guide bar's screen number while the help is open: beyond the table of
// the screens, whose keys line it does not use.
constexpr int kGuideHelp = kGuideScreenCount;

// Shows the help of the screen the guide bar names and returns when the
// player closes it.
void showHelpWindow();

// The pages of a guide screen: its own, then the shared ones.
std::vector<HelpTopic> helpTopics(int guideScreen);
// A page's body as shown, line by line, with the store's figures in it.
std::vector<std::string> helpPageLines(HelpTopic topic);
