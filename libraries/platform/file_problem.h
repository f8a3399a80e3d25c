#pragma once
// What a file failure is, in the words the operating system has for it, with
// the file's name: the one text every program shows for a file it cannot read
// or write. When the file's folder is the cause (missing, read-only), the
// folder is named too.

#include <string>

// The file error number of a file that is not there (platform/byte_file.h).
constexpr int kFileNotFound = 53;

// The operating system's words for a file error number (platform/byte_file.h):
// "Permission denied" for 70, "No space left on device" for 61, ... A number
// that stands for several reasons is made precise by looking at path: "Is a
// directory" when it is one.
std::string fileErrorReason(const std::string& path, int number);

// The operating system's words for a system error (errno) on path, followed
// by the folder when the folder is the cause: "Permission denied (the folder
// /srv/sign is read-only)", "No such file or directory (the folder /srv/sign
// does not exist)".
std::string systemFileReason(const std::string& path, int systemError);

// "PATH: " followed by the reason, and the folder when it is the cause.
std::string fileProblem(const std::string& path, int number);

// The same for a system error (errno).
std::string systemFileProblem(const std::string& path, int systemError);

// Why path cannot be written, found by opening it for writing (a file the
// trial makes is taken away again): its problem, or "" when it can be.
std::string writeProblem(const std::string& path);
