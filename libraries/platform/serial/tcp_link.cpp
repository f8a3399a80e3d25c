/*
 * Parses the HOST:PORT after a scheme, connects with a bounded wait, then moves bytes over a
 * non-blocking socket. Written bytes queue in unsent_, and flush sends what the kernel takes and
 * keeps the rest; receive drains whatever has already arrived. Failures record their text in
 * error_ for errorText, and hold reports it on every later call.
 */
#include "platform/serial/tcp_link.h"

#include "platform/serial/serial_library.h"

#include <linux/sockios.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

TcpLink::~TcpLink()
{
    ::close(fd_);
}

bool TcpLink::fail(const std::string& text)
{
    // Nothing in this class clears error_, so once a failure is recorded, hold returns false for
    // the rest of the link's life.
    error_ = text;
    return false;
}

bool TcpLink::send(const std::vector<uint8_t>& bytes)
{
    unsent_.insert(unsent_.end(), bytes.begin(), bytes.end());
    return flush();
}

bool TcpLink::hold(const std::vector<uint8_t>& bytes)
{
    unsent_.insert(unsent_.end(), bytes.begin(), bytes.end());
    return error_.empty();
}

bool TcpLink::flush()
{
    while (!unsent_.empty()) {
        // The deque is not contiguous, so each pass copies the whole queue; a partial send erases
        // only the n bytes taken, and the loop offers the rest again.
        std::vector<uint8_t> chunk(unsent_.begin(), unsent_.end());
        // MSG_NOSIGNAL makes a closed peer fail the call with EPIPE instead of raising SIGPIPE.
        ssize_t n = ::send(fd_, chunk.data(), chunk.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n < 0) {
            // A full socket buffer is not a failure: the remaining bytes stay in unsent_ for the
            // next flush.
            if (errno == EAGAIN || errno == EWOULDBLOCK) return true;
            if (errno == EINTR) continue;
            return fail(std::strerror(errno));
        }
        unsent_.erase(unsent_.begin(), unsent_.begin() + n);
    }
    return true;
}

bool TcpLink::receive(std::vector<uint8_t>& into)
{
    uint8_t buffer[1024];
    for (;;) {
        // Reads 1024 bytes at a time until the socket would block, so one call drains everything
        // that has already arrived.
        ssize_t n = recv(fd_, buffer, sizeof buffer, MSG_DONTWAIT);
        if (n > 0) {
            into.insert(into.end(), buffer, buffer + n);
            continue;
        }
        // A return of 0 is the peer's orderly close; bytes read earlier in this call are already
        // in into.
        if (n == 0) return fail("The serial device server closed the connection");
        if (errno == EAGAIN || errno == EWOULDBLOCK) return true;
        if (errno == EINTR) continue;
        return fail(std::strerror(errno));
    }
}

bool TcpLink::waitForInput(int timeoutMs) const
{
    pollfd p{fd_, POLLIN, 0};
    return poll(&p, 1, timeoutMs) == 1;
}

int TcpLink::queuedForSending()
{
    flush();
    int inKernel = 0;
    // When the kernel cannot report its send queue, only the bytes still held here are counted.
    if (ioctl(fd_, SIOCOUTQ, &inKernel) != 0) inKernel = 0;
    return static_cast<int>(unsent_.size()) + inKernel;
}

namespace {

TcpConnectResult failure(const std::string& text)
{
    TcpConnectResult result;
    result.failure.code = sio::kSystemError;
    result.failure.errorText = text;
    return result;
}

// A port number of 1 to 65535 in decimal digits.
bool validPortNumber(const std::string& text)
{
    // At most five digits keeps std::stol in range, and the digit check means it cannot throw;
    // "00080" passes as 80, "0" and "65536" fail.
    if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    long number = std::stol(text);
    return number >= 1 && number <= 65535;
}

}  // namespace

std::string splitTcpAddress(const std::string& device, const std::string& scheme, TcpAddress& split)
{
    // The reason comes first: the StatusPanel cuts long lines at its edge.
    std::string address = device.substr(scheme.size());
    // The last colon separates the port, so "[::1]:4001" splits into "[::1]" and "4001"; the
    // brackets are stripped below.
    size_t colon = address.rfind(':');
    if (colon == std::string::npos || colon + 1 == address.size()) return "No port number (HOST:PORT): " + device;
    split.host = address.substr(0, colon);
    split.service = address.substr(colon + 1);
    if (split.host.size() >= 2 && split.host.front() == '[' && split.host.back() == ']')
        split.host = split.host.substr(1, split.host.size() - 2);
    if (split.host.empty()) return "No host name (HOST:PORT): " + device;
    if (!validPortNumber(split.service)) return "Port number not 1 to 65535: " + device;
    return "";
}

TcpConnectResult connectTcpLink(const std::string& device, const std::string& scheme, int timeoutMs)
{
    TcpAddress split;
    std::string problem = splitTcpAddress(device, scheme, split);
    if (!problem.empty()) return failure(problem);
    const std::string& host = split.host;
    const std::string& service = split.service;
    std::string address = device.substr(scheme.size());

    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    // The service is already checked to be digits, so no service-name lookup is needed.
    hints.ai_flags = AI_NUMERICSERV;
    addrinfo* found = nullptr;
    int rc = getaddrinfo(host.c_str(), service.c_str(), &hints, &found);
    if (rc != 0) return failure(host + ": " + gai_strerror(rc));

    std::string lastError = "Cannot connect to " + address;
    // Each resolved address is tried in turn; when all fail, the message names the last one's
    // error.
    for (addrinfo* a = found; a; a = a->ai_next) {
        int fd = socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, a->ai_protocol);
        if (fd < 0) continue;
        int connected = connect(fd, a->ai_addr, a->ai_addrlen);
        // A non-blocking connect reports EINPROGRESS; polling for writability bounds the wait to
        // timeoutMs, and SO_ERROR then gives the outcome. A poll that times out leaves error at
        // ETIMEDOUT.
        if (connected != 0 && errno == EINPROGRESS) {
            pollfd p{fd, POLLOUT, 0};
            int error = ETIMEDOUT;
            if (poll(&p, 1, timeoutMs) == 1) {
                socklen_t length = sizeof error;
                getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length);
            }
            connected = error == 0 ? 0 : -1;
            // Setting errno lets the message below report this connect's real outcome.
            errno = error;
        }
        if (connected == 0) {
            int one = 1;
            // With Nagle's algorithm off, a block released by flush goes out at once instead of
            // waiting for earlier segments to be acknowledged.
            setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
            freeaddrinfo(found);
            TcpConnectResult result;
            // From here the link owns fd and closes it in its destructor.
            result.link = std::make_unique<TcpLink>(fd);
            return result;
        }
        lastError = address + ": " + std::strerror(errno);
        ::close(fd);
    }
    freeaddrinfo(found);
    return failure(lastError);
}
