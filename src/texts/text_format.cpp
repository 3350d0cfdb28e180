// SPDX-License-Identifier: MIT
#include "texts/text_format.h"

#include <vector>

std::string textWith(const char* pattern, std::initializer_list<std::string> values) {
    const std::vector<std::string> v(values);
    const std::string p(pattern);
    std::string out;
    for (size_t i = 0; i < p.size(); ++i) {
        // {k} with one digit k. A Shift-JIS trail byte can be '{' (0x7B), so
        // a lead byte and its trail are copied together.
        const unsigned char c = static_cast<unsigned char>(p[i]);
        const bool lead = (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
        if (lead && i + 1 < p.size()) {
            out += p.substr(i, 2);
            ++i;
            continue;
        }
        if (c == '{' && i + 2 < p.size() && p[i + 2] == '}' && p[i + 1] >= '1' && p[i + 1] <= '9') {
            const size_t k = static_cast<size_t>(p[i + 1] - '1');
            if (k < v.size()) {
                out += v[k];
                i += 2;
                continue;
            }
        }
        out += p[i];
    }
    return out;
}
