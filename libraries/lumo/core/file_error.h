#pragma once
// The texts of the file error numbers, as the editor shows them.

#include <string>

// "File Not found" for 53, "Permission denied" for 70, ...; "Unknown Error" for
// a number without a text of its own.
std::string fileErrorText(int number);

// "Error # " followed by the number, a carriage return and the error's text.
std::string fileErrorMessage(int number);
