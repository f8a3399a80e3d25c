#pragma once
// What the "socket://" and "rfc2217://" backends share: the connection, and
// the bytes received from it waiting to be read.

#include "platform/serial/serial_backend.h"
#include "platform/serial/tcp_link.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <vector>

class TcpBackend : public SerialBackend {
public:
    explicit TcpBackend(std::unique_ptr<TcpLink> link) : link_(std::move(link)) {}

    // Bytes that arrived before the server went away are still read; the
    // failure shows once they are.
    int bytesWaiting() override
    {
        bool working = link_->flush() && receive();
        if (!received_.empty()) return static_cast<int>(received_.size());
        return working ? 0 : -1;
    }
    int readBytes(uint8_t* into, int most) override
    {
        const int taken = std::min(most, static_cast<int>(received_.size()));
        std::copy_n(received_.begin(), taken, into);
        received_.erase(received_.begin(), received_.begin() + taken);
        return taken;
    }
    // Written bytes are held until the program waits or asks anything, and go
    // out together: a block is one segment to the server, not one a byte.
    void sendHeld() override { link_->flush(); }
    int bytesQueuedForSending() override { return link_->queuedForSending(); }
    void clearReceived() override
    {
        receive();
        received_.clear();
    }
    int inputDescriptor() const override { return link_->descriptor(); }

protected:
    // Takes what the server sent into received_; false when it went away.
    virtual bool receive()
    {
        std::vector<uint8_t> arrived;
        bool working = link_->receive(arrived);
        received_.insert(received_.end(), arrived.begin(), arrived.end());
        return working;
    }

    std::unique_ptr<TcpLink> link_;
    std::deque<uint8_t> received_;
};
