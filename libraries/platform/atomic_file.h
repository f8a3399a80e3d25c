#pragma once
// Replacing a whole file so that a crash or a failure leaves either the old or
// the new file, never a half-written one.
//
// The new content goes into a temporary file beside the target, named
// ".NAME.XXXXXX", which is synced and renamed over the target; the folder is
// synced too, so that the new name survives a power cut (commit's choices
// below put off or leave out the syncs). A symbolic link is
// followed: the file it points at is replaced. A hard link is not kept: the
// name replaced gets a new file, other names of the old file keep the old
// content. The new file takes the old one's permission bits and, where allowed,
// its owner (a new file: 0666 less the umask). An existing file that may not be
// written is left alone (file error 70 or 75). On failure the target is
// unchanged and the temporary file is removed; only a crash can leave one.

#include "platform/byte_file.h"

#include <cstdint>
#include <string>

class FileReplacement {
public:
    FileReplacement() = default;
    ~FileReplacement();  // removes the temporary file unless committed
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // Starts replacing path. With keepContent the temporary file starts as a
    // copy of the file (empty when there is none), else empty. 0, or the file
    // error number.
    int begin(const std::string& path, bool keepContent);
    // The same with the temporary file holding the file's bytes from offset on,
    // at the same offsets; the bytes before them are the caller's to write. A
    // negative offset keeps nothing.
    int beginKeepingFrom(const std::string& path, int64_t offset);

    // The temporary file, for reading and writing by byte offset.
    ByteFile& file() { return file_; }

    // Whether commit syncs the folder after the rename. always: the rename is
    // on the disk when commit returns. newNameOnly: only where the target had
    // no file before; a file replaced keeps its name, and a power cut before
    // the file system commits the rename (within seconds) leaves the old file
    // whole, as it was before the replacement began.
    enum class FolderSync { always, newNameOnly };

    // When commit syncs the new file. beforeRename: the name never points at
    // content not yet on the disk. afterRename: the rename comes at once and
    // the system is asked to start writing the file right after, without
    // waiting for it, so that the caller does not wait for the disk; a power
    // cut before the file is written leaves the old file or the new one whole
    // where the file system writes a file renamed over another before the
    // rename (ext4 does, btrfs too), and may leave the new name empty elsewhere.
    enum class FileSync { beforeRename, afterRename };

    // Renames the temporary file over the target, synced as fileSync and
    // folderSync say. 0, or the file error number (the target is then
    // unchanged).
    int commit(FolderSync folderSync = FolderSync::always, FileSync fileSync = FileSync::beforeRename);

private:
    void discard();

    std::string target_;
    std::string temporary_;
    bool targetExisted_ = false;
    ByteFile file_;
};

// Replaces the file at path with content in one step, synced as commit's
// choices say. 0 on success, else the file error number (platform/byte_file.h);
// on failure the target is unchanged, no temporary file is left and errno
// holds the operating system's reason.
int writeFileAtomically(const std::string& path, const std::string& content,
                        FileReplacement::FolderSync folderSync = FileReplacement::FolderSync::always,
                        FileReplacement::FileSync fileSync = FileReplacement::FileSync::beforeRename);
