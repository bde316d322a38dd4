// Files replaced whole, never rewritten in place: a reader opens the old
// file or the new one, never one half written, and a write that fails
// leaves the old file as it was.
//
// Each new file is written beside its target under a temporary name
// ("<target>.new-<hex digits>"), flushed to disk, and then renamed over the
// target in one step (MoveFileExA with MOVEFILE_REPLACE_EXISTING |
// MOVEFILE_WRITE_THROUGH). On Linux the rename happens at once and readers
// that have the old file open go on reading it. Windows replaces no file
// that another program has open, whatever its sharing: the rename is tried
// again while readers hold the target (a load holds it for a moment), for
// up to kInUseWait, and given up after that.
//
// While it writes, the writer holds its temporary file open without sharing
// and locked whole. A temporary file that can be opened and locked has no
// live writer: its writer was killed. The next write of the same target
// removes such files, and no others.
#pragma once

#include "platform/WinTypes.h"
#include "runtime/Text.h"

#include <string>
#include <vector>

namespace dbwriter {

// A file to write and the name it replaces, ANSI as the engine names it
// (AnsiCodePage.h).
struct NewFile {
  Text path;
  Text bytes;
};

// How long a rename waits for the readers that hold its target open.
inline constexpr win::DWORD kInUseWait = 10000;

// Writes every file beside its target, then replaces the targets, the last
// file first (a database's memo file before the database file, so that an
// open of the new database file finds its memo file in place). True when
// every target was replaced. Otherwise *why says what failed and which
// targets are left as they were: every one when no rename succeeded. (Only
// a database with a memo file has a second rename, which can then fail
// after the first: the new memo file then stands beside the old database
// file, and opens refuse the pair, whose write stamps differ.)
bool ReplaceFiles(const std::vector<NewFile>& files, std::string* why);

// Removes the temporary files of target that killed writers left behind.
void RemoveStaleTemporaryFiles(const Text& target);

// Whether name (a file name without folder) is a temporary file name of the
// target named targetName, ASCII case ignored.
bool IsTemporaryNameOf(const std::string& name, const std::string& targetName);

}  // namespace dbwriter
