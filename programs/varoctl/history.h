#pragma once
// varoctl history: the requests varo-mqtt's journal holds, oldest first, as
// a table or as JSON.

#include <QStringList>

// Reads the options after "history" and prints the rows; the exit status.
int runHistory(const QStringList& arguments);
