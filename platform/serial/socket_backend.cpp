#include "platform/serial/socket_backend.h"

#include "platform/serial/serial_library.h"

#include <fcntl.h>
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
#include <deque>
#include <vector>

namespace {

class SocketBackend : public SerialBackend {
public:
    explicit SocketBackend(int fd) : fd_(fd) {}
    ~SocketBackend() override { ::close(fd_); }

    void setBaudRate(int) override {}
    void setDtr(bool) override {}
    void setRts(bool) override {}
    void setHardwareFlow(bool) override {}
    bool dsr() override { return true; }

    bool write(uint8_t byte) override
    {
        unsent_.push_back(byte);
        return flush();
    }
    // Bytes that arrived before the server went away are still read; the
    // failure shows once they are.
    int bytesWaiting() override
    {
        bool working = flush() && receive();
        if (!received_.empty()) return static_cast<int>(received_.size());
        return working ? 0 : -1;
    }
    int readByte() override
    {
        if (received_.empty()) return -1;
        int byte = received_.front();
        received_.pop_front();
        return byte;
    }
    int bytesQueuedForSending() override
    {
        flush();
        int inKernel = 0;
        if (ioctl(fd_, SIOCOUTQ, &inKernel) != 0) inKernel = 0;
        return static_cast<int>(unsent_.size()) + inKernel;
    }
    void clearReceived() override
    {
        receive();
        received_.clear();
    }
    void clearQueuedForSending() override { unsent_.clear(); }
    std::string errorText() const override { return error_; }
    int inputDescriptor() const override { return fd_; }

private:
    bool fail(const std::string& text)
    {
        error_ = text;
        return false;
    }
    // Sends what the socket takes without waiting.
    bool flush()
    {
        while (!unsent_.empty()) {
            std::vector<uint8_t> chunk(unsent_.begin(), unsent_.end());
            ssize_t n = send(fd_, chunk.data(), chunk.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n < 0) {
                if (errno == EAGAIN || errno == EWOULDBLOCK) return true;
                return fail(std::strerror(errno));
            }
            unsent_.erase(unsent_.begin(), unsent_.begin() + n);
        }
        return true;
    }
    // Takes what has arrived without waiting; false when the server went away.
    bool receive()
    {
        uint8_t buffer[1024];
        for (;;) {
            ssize_t n = recv(fd_, buffer, sizeof buffer, MSG_DONTWAIT);
            if (n > 0) {
                received_.insert(received_.end(), buffer, buffer + n);
                continue;
            }
            if (n == 0) return fail("The serial device server closed the connection");
            if (errno == EAGAIN || errno == EWOULDBLOCK) return true;
            if (errno == EINTR) continue;
            return fail(std::strerror(errno));
        }
    }

    int fd_;
    std::deque<uint8_t> received_;
    std::deque<uint8_t> unsent_;
    std::string error_;
};

OpenResult failure(const std::string& text)
{
    OpenResult result;
    result.code = sio::kSystemError;
    result.errorText = text;
    return result;
}

}  // namespace

OpenResult openSocketBackend(const std::string& device, int timeoutMs)
{
    std::string address = device.substr(std::strlen(kSocketScheme));
    size_t colon = address.rfind(':');
    if (colon == std::string::npos || colon + 1 == address.size()) {
        OpenResult result;
        result.code = sio::kInvalidPort;
        result.errorText = "No port number in " + device;
        return result;
    }
    std::string host = address.substr(0, colon);
    std::string service = address.substr(colon + 1);
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);

    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    int rc = getaddrinfo(host.c_str(), service.c_str(), &hints, &found);
    if (rc != 0) return failure(host + ": " + gai_strerror(rc));

    std::string lastError = "Cannot connect to " + address;
    for (addrinfo* a = found; a; a = a->ai_next) {
        int fd = socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, a->ai_protocol);
        if (fd < 0) continue;
        int connected = connect(fd, a->ai_addr, a->ai_addrlen);
        if (connected != 0 && errno == EINPROGRESS) {
            pollfd p{fd, POLLOUT, 0};
            int error = ETIMEDOUT;
            if (poll(&p, 1, timeoutMs) == 1) {
                socklen_t length = sizeof error;
                getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length);
            }
            connected = error == 0 ? 0 : -1;
            errno = error;
        }
        if (connected == 0) {
            int one = 1;
            setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
            freeaddrinfo(found);
            OpenResult result;
            result.backend = std::make_unique<SocketBackend>(fd);
            return result;
        }
        lastError = address + ": " + std::strerror(errno);
        ::close(fd);
    }
    freeaddrinfo(found);
    return failure(lastError);
}
