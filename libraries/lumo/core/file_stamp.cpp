/*
 * Records a path's current size and modification time via POSIX stat, so a later comparison can
 * detect a rewrite.
 */
#include "lumo/core/file_stamp.h"

#include <sys/stat.h>

FileStamp fileStamp(const std::string& path)
{
    FileStamp stamp;
    stamp.path = path;
    struct stat status {};
    // When stat fails, size and time stay 0, so two stamps of the same missing path compare equal.
    if (stat(path.c_str(), &status) != 0) return stamp;
    stamp.exists = true;
    stamp.size = status.st_size;
    // Seconds and nanoseconds are combined into one count so a single integer comparison catches
    // changes within the same second.
    stamp.modifiedNanoseconds = static_cast<int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    return stamp;
}
