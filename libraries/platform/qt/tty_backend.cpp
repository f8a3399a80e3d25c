#include "platform/qt/tty_backend.h"

#include "platform/serial/port_devices.h"
#include "platform/serial/port_lock.h"
#include "platform/serial/serial_library.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

struct LineSpeed {
    int baud;
    speed_t code;
};

constexpr LineSpeed kLineSpeeds[] = {{300, B300},     {600, B600},     {1200, B1200},   {2400, B2400},
                                     {4800, B4800},   {9600, B9600},   {19200, B19200}, {38400, B38400},
                                     {57600, B57600}, {115200, B115200}};

constexpr tcflag_t kDataBitFlags[] = {CS5, CS6, CS7, CS8};  // 5 to 8 data bits

// Written bytes held back at most, before they go out without a wait.
constexpr size_t kHeldAtMost = 4096;

// The lock's notes (a stale lock removed), on standard error under the program's name.
void noteOnStandardError(const std::string& text)
{
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, text.c_str());
}

class TtyBackend : public SerialBackend {
public:
    explicit TtyBackend(const std::string& device) : device_(device), lock_(device, noteOnStandardError) {}
    ~TtyBackend() override { closeDevice(); }
    TtyBackend(const TtyBackend&) = delete;
    TtyBackend& operator=(const TtyBackend&) = delete;

    OpenResult open()
    {
        OpenResult result;
        result.code = sio::kSystemError;
        if (lock_.holder()) {
            result.errorText = portInUseText(*lock_.holder(), realDevice(device_));
            result.heldElsewhere = true;
            return result;
        }
        fd_ = ::open(device_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        int failure = fd_ < 0 ? errno : 0;
        if (fd_ >= 0 && tcgetattr(fd_, &kept_) != 0) {  // no terminal (ENOTTY)
            failure = errno;
            ::close(fd_);
            fd_ = -1;
        }
        if (failure == EBUSY) {  // another program holds it open exclusively (TIOCEXCL), without a lock file
            result.errorText = portInUseText(LockHolder{}, realDevice(device_));
            result.heldElsewhere = true;
            return result;
        }
        if (failure != 0) {
            if (failure == ENOENT || failure == ENODEV) result.code = sio::kCannotOpen;
            // The device as it stands and what to do, from the device's mode, owner and group.
            const std::string access = failure == EACCES ? accessProblem(device_) : "";
            result.errorText = !access.empty() ? access : device_ + ": " + std::strerror(failure);
            return result;
        }
        ioctl(fd_, TIOCEXCL);  // no other program opens it meanwhile, lock file or none
        line_ = kept_;
        cfmakeraw(&line_);
        line_.c_cflag |= CLOCAL | CREAD;
        line_.c_cflag &= ~CRTSCTS;
        line_.c_iflag &= ~(IXON | IXOFF | IXANY);
        line_.c_cc[VMIN] = 0;
        line_.c_cc[VTIME] = 0;
        cfsetspeed(&line_, B9600);
        applyLine();
        result.code = 0;
        return result;
    }

    void setBaudRate(int baud) override
    {
        for (const LineSpeed& speed : kLineSpeeds)
            if (speed.baud == baud) cfsetspeed(&line_, speed.code);
        applyLine();
    }
    void setLineFormat(int parity, int stopBits, int dataBits) override
    {
        static constexpr tcflag_t kParityFlags[] = {0, PARENB | PARODD, PARENB, PARENB | CMSPAR | PARODD,
                                                    PARENB | CMSPAR};  // none, odd, even, mark, space
        line_.c_cflag &= ~(PARENB | PARODD | CMSPAR | CSTOPB | CSIZE);
        line_.c_cflag |= kParityFlags[parity] | kDataBitFlags[dataBits - 5] | (stopBits == 2 ? CSTOPB : 0);
        if (parity == 0)
            line_.c_iflag &= ~INPCK;
        else
            line_.c_iflag |= INPCK;
        applyLine();
    }
    // Pseudo-terminals have no modem lines; their "unsupported" answer is no failure.
    void setDtr(bool raised) override { setModemLine(TIOCM_DTR, raised); }
    void setRts(bool raised) override
    {
        if (!(line_.c_cflag & CRTSCTS)) setModemLine(TIOCM_RTS, raised);
    }
    void setHardwareFlow(bool on) override
    {
        if (on)
            line_.c_cflag |= CRTSCTS;
        else
            line_.c_cflag &= ~CRTSCTS;
        applyLine();
    }
    bool dsr() override
    {
        sendUnsent();
        int lines = 0;
        if (ioctl(fd_, TIOCMGET, &lines) != 0) return true;  // ENOTTY, EINVAL: no modem lines
        return (lines & TIOCM_DSR) != 0;
    }

    // Written bytes wait here until the program waits or asks the device
    // anything, and go out in one system call: a block is one write, not one
    // a byte. What the device does not take at once waits here too, as the
    // line drains.
    bool write(uint8_t byte) override
    {
        if (failed_) return false;
        unsent_.push_back(static_cast<char>(byte));
        if (unsent_.size() >= kHeldAtMost) sendUnsent();
        return !failed_;
    }
    void sendHeld() override { sendUnsent(); }
    // Bytes that arrived before the device went away are still read; the
    // failure shows once they are.
    int bytesWaiting() override
    {
        sendUnsent();
        receive();
        if (failed_ && received_.empty()) return -1;
        return static_cast<int>(received_.size());
    }
    int readBytes(uint8_t* into, int most) override
    {
        sendUnsent();
        receive();
        const int taken = std::min(most, static_cast<int>(received_.size()));
        std::copy_n(received_.data(), taken, into);
        received_.erase(0, static_cast<size_t>(taken));
        return taken;
    }
    int bytesQueuedForSending() override
    {
        if (failed_) return 0;
        sendUnsent();
        int inSystem = 0;
        if (fd_ < 0 || ioctl(fd_, TIOCOUTQ, &inSystem) != 0) inSystem = 0;
        return static_cast<int>(unsent_.size()) + inSystem;
    }
    void clearReceived() override
    {
        sendUnsent();
        if (failed_) return;
        tcflush(fd_, TCIFLUSH);
        received_.clear();
    }
    void clearQueuedForSending() override
    {
        if (failed_) return;
        unsent_.clear();
        tcflush(fd_, TCOFLUSH);
    }
    std::string errorText() const override { return error_; }
    int inputDescriptor() const override { return failed_ ? -1 : fd_; }

private:
    // A new line setting applies to what is written after it.
    void applyLine()
    {
        sendUnsent();
        if (fd_ >= 0) tcsetattr(fd_, TCSANOW, &line_);
    }

    void setModemLine(int line, bool raised)
    {
        sendUnsent();
        ioctl(fd_, raised ? TIOCMBIS : TIOCMBIC, &line);
    }

    void sendUnsent()
    {
        if (failed_ || unsent_.empty()) return;
        const ssize_t sent = ::write(fd_, unsent_.data(), unsent_.size());
        if (sent > 0) unsent_.erase(0, static_cast<size_t>(sent));
        if (sent < 0 && errno != EAGAIN && errno != EINTR) fail(std::strerror(errno));
    }

    // Takes what the device has received. With no byte to read, a device that
    // hung up (an unplugged adapter, the other end of a pseudo-terminal closed)
    // has gone away.
    void receive()
    {
        if (failed_) return;
        pollfd device{fd_, POLLIN, 0};
        if (poll(&device, 1, 0) != 1) return;
        char bytes[4096];
        ssize_t got = 0;
        while ((got = ::read(fd_, bytes, sizeof bytes)) > 0) received_.append(bytes, static_cast<size_t>(got));
        if (got < 0 && errno != EAGAIN && errno != EINTR)
            fail(std::strerror(errno));
        else if (device.revents & (POLLHUP | POLLERR | POLLNVAL))
            fail("The device hung up");
    }

    void fail(const std::string& reason)
    {
        failed_ = true;
        error_ = reason;
        closeDevice();
    }

    void closeDevice()
    {
        if (fd_ >= 0 && !failed_) sendUnsent();  // a failure closes the device itself
        if (fd_ < 0) return;
        tcsetattr(fd_, TCSANOW, &kept_);
        ::close(fd_);
        fd_ = -1;
    }

    const std::string device_;
    PortLock lock_;  // taken before the device is opened, given back after it is closed
    int fd_ = -1;
    termios kept_{};  // the device's settings before it was opened, given back at the end
    termios line_{};
    std::string unsent_;
    std::string received_;  // read from the device, not yet taken
    bool failed_ = false;
    std::string error_;
};

}  // namespace

OpenResult openTtyBackend(const std::string& device)
{
    auto backend = std::make_unique<TtyBackend>(device);
    OpenResult result = backend->open();
    if (result.code == 0) result.backend = std::move(backend);
    return result;
}
