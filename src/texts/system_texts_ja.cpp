// The machine's and the files' texts in Japanese, in the order of SystemText.
#include "texts/system_texts.h"

#include <cstddef>
#include <iterator>

namespace {

constexpr const char* kJapanese[] = {
    "何かキーを押して下さい",
};
static_assert(std::size(kJapanese) == static_cast<size_t>(SystemText::count), "one text per key");

}  // namespace

const char* text(SystemText id) { return kJapanese[static_cast<size_t>(id)]; }
