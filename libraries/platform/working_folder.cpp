/*
 * Changes the process's current directory with POSIX chdir.
 */
#include "platform/working_folder.h"

#include <unistd.h>

bool setWorkingFolder(const std::string& path)
{
    return chdir(path.c_str()) == 0;
}
