#pragma once
// What the device backend tests share: a listener on the loopback address and
// a wait for received bytes as a session would poll for them.

#include "platform/serial/serial_library.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

// A TCP listener on 127.0.0.1 at a free port.
struct Listener {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    int port = 0;
    Listener()
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(fd, 1);
        socklen_t length = sizeof address;
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
    }
    ~Listener()
    {
        if (fd >= 0) close(fd);
    }
};

// Polls the library until count bytes wait, as receiveByte would, for at most a second.
inline int waitForBytes(SerialLibrary& sio, int port, int count)
{
    int waiting = 0;
    for (int i = 0; i < 100 && (waiting = sio.SioRxQue(port)) >= 0 && waiting < count; ++i) usleep(10000);
    return waiting;
}
