#pragma once
// What a file failure is, in the words the operating system has for it, with
// the file's name: the one text every program shows for a file it cannot read
// or write.

#include <string>

// The operating system's words for a file error number (platform/byte_file.h):
// "Permission denied" for 70, "No space left on device" for 61, ... A number
// that stands for several reasons is made precise by looking at path: "Is a
// directory" when it is one.
std::string fileErrorReason(const std::string& path, int number);

// "PATH: " followed by the reason.
std::string fileProblem(const std::string& path, int number);
