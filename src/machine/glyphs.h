// SPDX-License-Identifier: MIT
// The Shift-JIS characters the program builds pictures of text from: the
// thin box-drawing set of window frames and the full-width blank. They are
// the screen's drawing characters, the same in every language, not texts.
#pragma once

inline constexpr char kBoxHorizontal[] = "─";
inline constexpr char kBoxVertical[] = "│";
inline constexpr char kBoxTopLeft[] = "┌";
inline constexpr char kBoxTopRight[] = "┐";
inline constexpr char kBoxBottomLeft[] = "└";
inline constexpr char kBoxBottomRight[] = "┘";
inline constexpr char kFullWidthBlank[] = "　";
