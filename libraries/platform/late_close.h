#pragma once
// Closing a file on a thread of its own, for a file that has just been
// replaced: its last close frees its blocks, and on a disk mounted with online
// discard that waits for the device (milliseconds), which the program need not
// do before it goes on.

#include <string>

// Closes the descriptor soon, on the closing thread (at once where that thread
// cannot be started). Only for a descriptor whose close can report nothing the
// caller needs: one opened for reading, or a path.
void closeLater(int descriptor);

// Removes the file at path (not following a symbolic link) and lets its blocks
// go on the closing thread. 0, or the errno value of the failed removal.
int removeFileFreedLater(const std::string& path);
