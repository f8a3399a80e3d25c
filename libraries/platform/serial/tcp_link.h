#pragma once
// The TCP connection to a serial device server that the "socket://" and
// "rfc2217://" backends share: the address after the scheme, connecting, and
// sending and receiving without waiting.

#include "platform/serial/serial_backend.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

class TcpLink {
public:
    explicit TcpLink(int fd) : fd_(fd) {}
    ~TcpLink();
    TcpLink(const TcpLink&) = delete;
    TcpLink& operator=(const TcpLink&) = delete;

    // Queues bytes and sends what the socket takes; false when the connection failed.
    bool send(const std::vector<uint8_t>& bytes);
    // Queues bytes to go out with the next send or flush, so that a block goes
    // out in one piece; false when the connection failed.
    bool hold(const std::vector<uint8_t>& bytes);
    // Sends what the socket takes without waiting; false when the connection failed.
    bool flush();
    // Appends what has arrived without waiting; false when the server went away.
    bool receive(std::vector<uint8_t>& into);
    // Waits at most timeoutMs for input; false when none came.
    bool waitForInput(int timeoutMs) const;
    // Bytes queued here or in the kernel and not yet taken by the server.
    int queuedForSending();
    void clearUnsent() { unsent_.clear(); }

    int descriptor() const { return fd_; }
    const std::string& errorText() const { return error_; }

private:
    bool fail(const std::string& text);

    int fd_;
    std::deque<uint8_t> unsent_;
    std::string error_;
};

struct TcpConnectResult {
    std::unique_ptr<TcpLink> link;
    OpenResult failure;  // code and text when there is no link
};

struct TcpAddress {
    std::string host;     // without the brackets of an IPv6 address
    std::string service;  // the port number
};

// The HOST:PORT after scheme at the start of device: "" when it is one, else
// why not ("Port number not 1 to 65535: socket://host:99999").
std::string splitTcpAddress(const std::string& device, const std::string& scheme, TcpAddress& split);

// Connects to HOST:PORT after scheme at the start of device (IPv6 hosts in
// brackets); waits at most timeoutMs for the connection. A malformed address or
// a port number outside 1 to 65535 is refused with a text saying so.
TcpConnectResult connectTcpLink(const std::string& device, const std::string& scheme, int timeoutMs);
