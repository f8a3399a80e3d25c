#pragma once
// The gateway: requests from the broker checked, journalled and queued per
// sign; each device's sessions run one after the other on a thread of its
// own, different devices at the same time; results, states, availability and
// Home Assistant discovery published back.

#include "mqtt_client.h"
#include "sign_transfer.h"

#include "page_files/sign_display.h"
#include "sign_gateway/gateway_config.h"
#include "sign_gateway/journal.h"
#include "sign_gateway/request_payload.h"
#include "sign_gateway/sign_queue.h"

#include <QObject>
#include <QThread>

#include <map>
#include <memory>
#include <string>
#include <vector>

class Gateway : public QObject {
    Q_OBJECT
public:
    explicit Gateway(GatewayConfig config, std::string password);
    ~Gateway() override;

    // The signs' displays read, the journal opened and the broker connected.
    // "" or what is wrong.
    std::string start();
    // Ends the running sessions, publishes every sign and the gateway offline
    // and disconnects; stopped follows.
    void stop();

signals:
    void stopped();

private:
    struct Sign {
        SignEntry entry;
        SignDisplay display;
        std::string textFile;
        std::string lane;
        SignQueue queue;
        bool online = true;
        ShownPages shown;
        std::map<int, int64_t> pageWriters;  // the request that last wrote each page
    };
    struct Request {
        int64_t id = 0;
        std::string sign;
        RequestKind kind = RequestKind::text;
        PagesRequest pages;
        CommandRequest command;
        std::map<int, std::string> records;  // text and pages: composed
        std::map<int, std::string> replaced;  // what the records replaced, for a duration
        int64_t restores = 0;                 // a duration's end: the request whose pages it puts back
        std::string hash;
        std::string responseTopic, correlationData;
    };
    struct Lane {
        std::unique_ptr<QThread> thread;
        std::unique_ptr<QObject> worker;
        std::vector<std::string> signs;
        size_t nextSign = 0;
        bool busy = false;
        std::shared_ptr<TransferStop> stop;
    };

    void connected();
    void arrived(const MqttMessage& message);
    // The request checked and queued, or failed with the reason.
    void accept(Request request, const std::string& payload, bool retained);
    void dispatch(Lane& lane);
    void begin(Lane& lane, Sign& sign, Request& request);
    void finished(const std::string& laneName, int64_t id, const TransferOutcome& outcome);
    void restoreLater(const Request& request);
    void result(const Request& request, const std::string& status, const std::string& reason,
                const TransferOutcome* outcome = nullptr);
    void publishState(const Sign& sign);
    void publishAvailability(const Sign& sign);
    void announce();
    void stopWhenIdle();
    // The journal's writes of this turn of the event loop held in one
    // transaction, committed when the turn's work is done.
    void holdJournal();

    GatewayConfig config_;
    std::string password_;
    Journal journal_;
    std::unique_ptr<MqttClient> client_;
    std::map<std::string, Sign> signs_;
    std::map<std::string, Lane> lanes_;
    std::map<int64_t, Request> requests_;  // queued or running
    bool stopping_ = false;
};
