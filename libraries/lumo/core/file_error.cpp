/*
 * Translates file error numbers into fixed English texts and combines a number with its text into
 * one message; numbers without a text of their own, such as 56 or 60, share a common fallback.
 */
#include "lumo/core/file_error.h"

std::string fileErrorText(int number)
{
    switch (number) {
    case 51: return "Internal Error";
    case 52: return "Bad file name or number";
    case 53: return "File Not found";
    case 54: return "Bad file mode";
    case 55: return "File already open";
    case 57: return "Device I/O error";
    case 58: return "File already exists";
    case 59: return "Bad record length";
    case 61: return "Disk full";
    case 62: return "Input past end of file";
    case 63: return "Bad record number";
    case 67: return "Too many files";
    case 68: return "Device unavailable";
    case 70: return "Permission denied";
    case 71: return "Disk Not ready";
    case 74: return "Can 't rename with different drive";
    case 75: return "Path/File access error";
    case 76: return "Path Not found";
    default: return "Unknown Error";
    }
}

std::string fileErrorMessage(int number)
{
    // For 53 the result is "Error # 53", then a carriage return, then "File Not found".
    return "Error # " + std::to_string(number) + "\r" + fileErrorText(number);
}
