// SPDX-License-Identifier: MIT
// The game's files in the browser's storage: the page keeps the game folder
// and the settings in IndexedDB (web/nebo-page.js mounts them), and a change
// counts as written only once IndexedDB has taken it.
#include <emscripten.h>

#include <sys/stat.h>

#include <cerrno>

#include "platform/host_files.h"

namespace {

// emscripten's file system starts with the file mode mask 0777, which makes
// every new file unreadable (a save written with its permissions 0); the
// page's files get the usual mask before anything is written.
const bool kUsualMask = (umask(022), true);

// What the page's sync answers.
constexpr int kStored = 0;
constexpr int kStorageFull = 1;

}  // namespace

// 0 when stored, 1 when the storage is full (over its quota), 2 when it
// refused otherwise.
EM_ASYNC_JS(int, pageSyncStorage, (), { return await NeboPage.syncStorage(); });

int confirmHostWrites() {
    const int answer = pageSyncStorage();
    if (answer == kStored) return 0;
    return answer == kStorageFull ? ENOSPC : EIO;
}

EM_JS(void, pageStoreFolders, (const char* saves, const char* reports),
      { NeboPage.storeFolders(UTF8ToString(saves), UTF8ToString(reports)); });

void announceStoreFolders(const std::string& saves, const std::string& reports) {
    pageStoreFolders(saves.c_str(), reports.c_str());
}
