/*
 * Reads a terminal's output speed through termios and, when a session's speed switch mark arrives,
 * reports it on standard error.
 */
#include "simulated_display/line_speed_report.h"

#include <termios.h>

#include <cstdio>
#include <utility>

int terminalBaudRate(int fd)
{
    // Speed constants not listed here give 0.
    static constexpr std::pair<speed_t, int> kSpeeds[] = {
        {B50, 50},       {B75, 75},       {B110, 110},     {B134, 134},       {B150, 150},       {B200, 200},
        {B300, 300},     {B600, 600},     {B1200, 1200},   {B1800, 1800},     {B2400, 2400},     {B4800, 4800},
        {B9600, 9600},   {B19200, 19200}, {B38400, 38400}, {B57600, 57600},   {B115200, 115200}, {B230400, 230400}};
    termios settings{};
    // Fails for a descriptor that is no terminal, such as a socket.
    if (tcgetattr(fd, &settings) != 0) return 0;
    speed_t speed = cfgetospeed(&settings);
    for (const auto& [code, baud] : kSpeeds)
        if (code == speed) return baud;
    return 0;
}

void reportSpeedSwitch(int fd)
{
    int baud = terminalBaudRate(fd);
    // A zero speed prints nothing.
    if (baud > 0) std::fprintf(stderr, "dispsim: speed switch mark at %d baud\n", baud);
}
