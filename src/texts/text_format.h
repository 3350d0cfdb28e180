// SPDX-License-Identifier: MIT
// Texts with values in them: a pattern of the texts' tables holds {1}, {2},
// ... where the values go, so that each language puts them where its word
// order wants them.
#pragma once

#include <initializer_list>
#include <string>

// The pattern with each {k} replaced by the k-th value (1-based); a {k}
// without a value stays as it is.
std::string textWith(const char* pattern, std::initializer_list<std::string> values);
