// SPDX-License-Identifier: MIT
// Character conversion through glibc's iconv.
#include <iconv.h>

#include "platform/host.h"

namespace {

iconv_t sjisToUtf8Converter() {
    // Opened at the first conversion and kept; a failed open is kept as well, so convertOne then
    // refuses every character.
    static iconv_t cd = iconv_open("UTF-8", "CP932");
    return cd;
}

iconv_t utf8ToSjisConverter() {
    static iconv_t cd = iconv_open("CP932", "UTF-8");
    return cd;
}

// Converts one whole character; false when iconv refuses it.
bool convertOne(iconv_t cd, std::string_view in, std::string& out) {
    if (cd == reinterpret_cast<iconv_t>(-1)) return false;
    // Puts the converter back in its initial state, since it is shared by all calls.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char buffer[16];
    char* inPtr = const_cast<char*>(in.data());
    size_t inLeft = in.size();
    char* outPtr = buffer;
    size_t outLeft = sizeof buffer;
    size_t result = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    // Nothing reaches out unless all the input was used. The bytes 82 A0 become E3 81 82, so 3 are
    // appended; a lone 82 is incomplete and refused.
    if (result == static_cast<size_t>(-1) || inLeft != 0) return false;
    out.append(buffer, static_cast<size_t>(outPtr - buffer));
    return true;
}

}  // namespace

bool convertCharacter(CharacterCodec codec, std::string_view in, std::string& out) {
    return convertOne(codec == CharacterCodec::sjisToUtf8 ? sjisToUtf8Converter() : utf8ToSjisConverter(), in, out);
}
