/*
 * Serves a serial port over a TCP link: bytes go out one send at a time, and incoming bytes
 * collect in a deque that readByte takes from the front. bytesWaiting flushes what is queued, then
 * receives, before it counts.
 */
#include "platform/serial/socket_backend.h"

#include "platform/serial/tcp_link.h"

#include <deque>
#include <vector>

namespace {

class SocketBackend : public SerialBackend {
public:
    explicit SocketBackend(std::unique_ptr<TcpLink> link) : link_(std::move(link)) {}

    // The link has no line settings: these calls do nothing, and DSR always reads as set.
    void setBaudRate(int) override {}
    void setDtr(bool) override {}
    void setRts(bool) override {}
    void setHardwareFlow(bool) override {}
    bool dsr() override { return true; }

    bool write(uint8_t byte) override { return link_->send({byte}); }
    // Bytes that arrived before the server went away are still read; the
    // failure shows once they are.
    int bytesWaiting() override
    {
        // When flushing fails, && skips the receive; bytes already in the deque still count before
        // -1 reports the failure.
        bool working = link_->flush() && receive();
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
    int bytesQueuedForSending() override { return link_->queuedForSending(); }
    void clearReceived() override
    {
        // Bytes that have already arrived on the link are taken in first, so they are thrown away
        // too.
        receive();
        received_.clear();
    }
    void clearQueuedForSending() override { link_->clearUnsent(); }
    std::string errorText() const override { return link_->errorText(); }
    int inputDescriptor() const override { return link_->descriptor(); }

private:
    bool receive()
    {
        std::vector<uint8_t> arrived;
        bool working = link_->receive(arrived);
        received_.insert(received_.end(), arrived.begin(), arrived.end());
        return working;
    }

    std::unique_ptr<TcpLink> link_;
    std::deque<uint8_t> received_;
};

}  // namespace

OpenResult openSocketBackend(const std::string& device, int timeoutMs)
{
    TcpConnectResult connection = connectTcpLink(device, kSocketScheme, timeoutMs);
    // A failed connection hands back its own failure result.
    if (!connection.link) return std::move(connection.failure);
    OpenResult result;
    result.backend = std::make_unique<SocketBackend>(std::move(connection.link));
    return result;
}
