#include "platform/qt/tty_backend.h"

#include "platform/serial/port_lock.h"
#include "platform/serial/serial_library.h"

#include <QSerialPort>

#include <sys/ioctl.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

namespace {

class TtyBackend : public SerialBackend {
public:
    TtyBackend() = default;

    OpenResult open(const std::string& device)
    {
        port_.setPortName(QString::fromStdString(device));
        OpenResult result;
        if (!port_.open(QIODevice::ReadWrite)) {
            result.code = port_.error() == QSerialPort::DeviceNotFoundError ? sio::kCannotOpen : sio::kSystemError;
            const std::string reason = port_.errorString().toStdString();
            result.errorText = device + ": " + reason;
            // A device locked by another program fails as a permission error too.
            if (port_.error() == QSerialPort::PermissionError) {
                if (std::optional<LockHolder> holder = deviceLockHolder(device))
                    result.errorText = portInUseText(*holder, device);
                else if (reason == std::strerror(EACCES))
                    // The hint comes first: the StatusPanel cuts long lines at its edge.
                    result.errorText = reason + " (join the dialout group): " + device;
            }
            return result;
        }
        port_.setDataBits(QSerialPort::Data8);
        port_.setParity(QSerialPort::NoParity);
        port_.setStopBits(QSerialPort::OneStop);
        port_.setFlowControl(QSerialPort::NoFlowControl);
        QObject::connect(&port_, &QSerialPort::errorOccurred, [this](QSerialPort::SerialPortError error) {
            // A device that went away floods read errors: close it at the first one.
            if (error == QSerialPort::ReadError || error == QSerialPort::ResourceError ||
                error == QSerialPort::WriteError)
                fail();
        });
        return result;
    }

    void setBaudRate(int baud) override { port_.setBaudRate(baud); }
    void setLineFormat(int parity, int stopBits, int dataBits) override
    {
        static constexpr QSerialPort::Parity kParities[] = {QSerialPort::NoParity, QSerialPort::OddParity,
                                                            QSerialPort::EvenParity, QSerialPort::MarkParity,
                                                            QSerialPort::SpaceParity};
        port_.setParity(kParities[parity]);
        port_.setStopBits(stopBits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop);
        port_.setDataBits(static_cast<QSerialPort::DataBits>(dataBits));
    }
    // Pseudo-terminals have no modem lines; their "unsupported" answer is no failure.
    void setDtr(bool raised) override { port_.setDataTerminalReady(raised); }
    void setRts(bool raised) override
    {
        if (port_.flowControl() != QSerialPort::HardwareControl) port_.setRequestToSend(raised);
    }
    void setHardwareFlow(bool on) override
    {
        port_.setFlowControl(on ? QSerialPort::HardwareControl : QSerialPort::NoFlowControl);
    }
    bool dsr() override
    {
        int lines = 0;
        if (ioctl(port_.handle(), TIOCMGET, &lines) != 0) return true;  // ENOTTY, EINVAL: no modem lines
        return (lines & TIOCM_DSR) != 0;
    }

    bool write(uint8_t byte) override
    {
        if (failed_) return false;
        char c = static_cast<char>(byte);
        if (port_.write(&c, 1) != 1) return fail();
        port_.flush();
        return !failed_;
    }
    // Bytes that arrived before the device went away are still read; the
    // failure shows once they are.
    int bytesWaiting() override
    {
        if (failed_) return leftover_.isEmpty() ? -1 : static_cast<int>(leftover_.size());
        if (port_.bytesAvailable() == 0) port_.waitForReadyRead(0);
        return failed_ ? bytesWaiting() : static_cast<int>(port_.bytesAvailable());
    }
    int readBytes(uint8_t* into, int most) override
    {
        char* bytes = reinterpret_cast<char*>(into);
        if (!failed_) return static_cast<int>(std::max<qint64>(port_.read(bytes, most), 0));
        const int taken = std::min(most, static_cast<int>(leftover_.size()));
        std::copy_n(leftover_.constData(), taken, bytes);
        leftover_.remove(0, taken);
        return taken;
    }
    int bytesQueuedForSending() override
    {
        if (failed_) return 0;
        port_.flush();
        int inSystem = 0;
        if (ioctl(port_.handle(), TIOCOUTQ, &inSystem) != 0) inSystem = 0;
        return static_cast<int>(port_.bytesToWrite()) + inSystem;
    }
    void clearReceived() override
    {
        if (failed_) return;
        port_.clear(QSerialPort::Input);
        port_.readAll();
    }
    void clearQueuedForSending() override
    {
        if (!failed_) port_.clear(QSerialPort::Output);
    }
    std::string errorText() const override { return error_; }
    int inputDescriptor() const override { return failed_ ? -1 : static_cast<int>(port_.handle()); }

private:
    bool fail()
    {
        if (failed_) return false;
        failed_ = true;
        error_ = port_.errorString().toStdString();
        if (port_.isOpen()) {
            leftover_ = port_.readAll();
            port_.close();
        }
        return false;
    }

    QSerialPort port_;
    QByteArray leftover_;  // received before the device went away
    bool failed_ = false;
    std::string error_;
};

}  // namespace

OpenResult openTtyBackend(const std::string& device)
{
    auto backend = std::make_unique<TtyBackend>();
    OpenResult result = backend->open(device);
    if (result.code == 0) result.backend = std::move(backend);
    return result;
}
