#pragma once
// Replacing a whole file so that a crash or a failure leaves either the old or
// the new file, never a half-written one.

#include <string>

// Writes content to a temporary file in the target's folder and renames it over
// the target (a symbolic link is followed; an existing file keeps its
// permissions). 0 on success, else the file error number (platform/byte_file.h);
// on failure the target is unchanged, no temporary file is left and errno
// holds the operating system's reason.
int writeFileAtomically(const std::string& path, const std::string& content);
