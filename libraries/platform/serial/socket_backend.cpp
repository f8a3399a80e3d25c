#include "platform/serial/socket_backend.h"

#include "platform/serial/tcp_backend.h"

namespace {

class SocketBackend : public TcpBackend {
public:
    using TcpBackend::TcpBackend;

    void setBaudRate(int) override {}
    void setDtr(bool) override {}
    void setRts(bool) override {}
    void setHardwareFlow(bool) override {}
    bool dsr() override { return true; }

    // Each written byte is only held here; it goes out with the next sendHeld or flush, so a block
    // leaves in one piece.
    bool write(uint8_t byte) override { return link_->hold({byte}); }
    void clearQueuedForSending() override { link_->clearUnsent(); }
    std::string errorText() const override { return link_->errorText(); }
};

}  // namespace

OpenResult openSocketBackend(const std::string& device, int timeoutMs)
{
    TcpConnectResult connection = connectTcpLink(device, kSocketScheme, timeoutMs);
    if (!connection.link) return std::move(connection.failure);
    OpenResult result;
    result.backend = std::make_unique<SocketBackend>(std::move(connection.link));
    return result;
}
