/*
 * Wraps each backend an opener returns in a TappedBackend, which forwards every call to it and
 * reports writes, reads, speed changes and queue discards to the tap. A failed open, which has no
 * backend, is passed through unwrapped.
 */
#include "platform/serial/line_tap.h"

#include <memory>
#include <utility>

namespace {

// The device as it is, telling the tap what passes.
class TappedBackend : public SerialBackend {
public:
    TappedBackend(std::unique_ptr<SerialBackend> inner, LineTap tap) : inner_(std::move(inner)), tap_(std::move(tap)) {}

    void setBaudRate(int baud) override
    {
        inner_->setBaudRate(baud);
        // The speed is reported after the inner backend has taken it; line format, modem line and
        // flow changes are not reported.
        tap_({LineEvent::Kind::Speed, 0, baud});
    }
    void setLineFormat(int parity, int stopBits, int dataBits) override
    {
        inner_->setLineFormat(parity, stopBits, dataBits);
    }
    void setDtr(bool raised) override { inner_->setDtr(raised); }
    void setRts(bool raised) override { inner_->setRts(raised); }
    void setHardwareFlow(bool on) override { inner_->setHardwareFlow(on); }
    bool dsr() override { return inner_->dsr(); }

    bool write(uint8_t byte) override
    {
        // The byte is reported before the inner write, whether or not that write succeeds.
        tap_({LineEvent::Kind::Sent, byte});
        return inner_->write(byte);
    }
    void sendHeld() override { inner_->sendHeld(); }
    int bytesWaiting() override { return inner_->bytesWaiting(); }
    int readBytes(uint8_t* into, int most) override
    {
        // Only the bytes actually taken are reported, one event each in the order read;
        // bytesWaiting reports nothing.
        const int taken = inner_->readBytes(into, most);
        for (int i = 0; i < taken; ++i) tap_({LineEvent::Kind::Received, into[i]});
        return taken;
    }
    int bytesQueuedForSending() override { return inner_->bytesQueuedForSending(); }
    void clearReceived() override
    {
        inner_->clearReceived();
        // Only the fact of the discard is reported, not the bytes dropped.
        tap_({LineEvent::Kind::ReceivedDropped});
    }
    void clearQueuedForSending() override
    {
        inner_->clearQueuedForSending();
        tap_({LineEvent::Kind::UnsentDropped});
    }
    int inputDescriptor() const override { return inner_->inputDescriptor(); }
    std::string errorText() const override { return inner_->errorText(); }

private:
    std::unique_ptr<SerialBackend> inner_;
    LineTap tap_;
};

}  // namespace

SerialLibrary::Opener tappedOpener(SerialLibrary::Opener inner, LineTap tap)
{
    // Each opened device gets its own copy of the tap, so the tap must stay usable as long as any
    // device lives.
    return [inner = std::move(inner), tap = std::move(tap)](const std::string& device) {
        OpenResult result = inner(device);
        if (result.backend) result.backend = std::make_unique<TappedBackend>(std::move(result.backend), tap);
        return result;
    };
}
