#pragma once
// What dispsim tells about the line speed of a pseudo-terminal: the speed the
// program at the other end set (on Linux the master reads the slave's
// settings), at the moment the speed switch mark of a session arrives.

// The output speed of the terminal fd in baud; 0 when fd is no terminal (a TCP
// connection) or has a speed outside 50 to 230400 baud.
int terminalBaudRate(int fd);

// "dispsim: speed switch mark at B baud" on standard error; nothing for a line without a speed.
void reportSpeedSwitch(int fd);
