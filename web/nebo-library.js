// SPDX-License-Identifier: MIT
// The page's replacements of emscripten's own system calls.
mergeInto(LibraryManager.library, {
  // fsync: emscripten would store the whole IndexedDB folder at each one,
  // before the file has its name; the page stores it once the write is
  // complete (confirmHostWrites, which also tells a full storage from a
  // refusing one). The files themselves are in memory: nothing to flush.
  fd_sync: function (fd) {
    return FS.getStream(fd) ? 0 : 8;  // 8: EBADF
  },
});
