// Writing a file whole through a temporary file beside it, which is renamed over it once it is
// complete and on the disk, so that the file is never seen half-written.
#pragma once

#include <string>

namespace platform {

// The temporary file of `target` (a name in the current directory, or a path) is
// ".NAME.tmpPID-XXXXXX" in the same directory (so that the rename is atomic): hidden, named by
// its writer's process, and otherwise unguessable. It is created exclusively, never through a
// link planted in its place, with mode 0600. Returns the descriptor (or -1) and sets `temporary`.
int create_temporary_beside(const std::string& target, std::string& temporary);

// Whether a file put in place must be on the disk before it is named, or may wait for a later
// sync of its own (a file whose loss in a power cut loses nothing).
enum class Durability : bool { Synced, Later };

// Puts the temporary file in place of `target` if `written` (everything went into it): it is
// synced, closed and renamed, and the rename is made durable with the directory (unless
// `Durability::Later`: then it is only closed and renamed). Otherwise, or if any of that fails,
// the temporary file is removed. Returns whether `target` is replaced.
bool put_temporary_in_place(int descriptor, const std::string& temporary, const std::string& target,
                            bool written, Durability durability = Durability::Synced);

// Makes the names in the directory of `target` durable: a rename into it survives a power cut.
void sync_directory_of(const std::string& target);

// Removes temporary files of `target` whose writer is gone: writes killed half-way.
void remove_leftover_temporaries(const std::string& target);

}  // namespace platform
