// The Japanese texts, in the order of TextId.
#include "texts/texts.h"

namespace {

const char* const kJapanese[static_cast<int>(TextId::count)] = {
    "何かキーを押して下さい",
};

}  // namespace

const char* text(TextId id) {
    const int k = static_cast<int>(id);
    return k >= 0 && k < static_cast<int>(TextId::count) ? kJapanese[k] : "";
}
