// The line speed dispsim reads from its end of a pseudo-terminal.

#include "simulated_display/line_speed_report.h"

#include <gtest/gtest.h>

#include <pty.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

TEST(LineSpeedReport, MasterSeesTheSpeedTheSlaveWasSetTo)
{
    int master = -1, slave = -1;
    // openpty gives two connected ends; the speed is set through the slave end and read back
    // through the master end, so terminalBaudRate has to see settings made on the other end.
    ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
    // Each pair holds a termios speed constant and the number terminalBaudRate is expected to
    // return for it.
    for (auto [code, baud] : {std::pair{B9600, 9600}, {B19200, 19200}, {B300, 300}, {B38400, 38400}}) {
        termios settings{};
        tcgetattr(slave, &settings);
        cfsetspeed(&settings, code);
        tcsetattr(slave, TCSANOW, &settings);
        EXPECT_EQ(terminalBaudRate(master), baud);
    }
    close(master);
    close(slave);

    int sockets[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, sockets), 0);
    // A socket has no line speed, and the test expects 0 for it.
    EXPECT_EQ(terminalBaudRate(sockets[0]), 0);
    close(sockets[0]);
    close(sockets[1]);
}

}  // namespace
