#pragma once
// The gateway's MQTT connection on libmosquitto, driven by the Qt event loop:
// its socket watched by notifiers, a timer for the keep-alive, no thread of
// its own, but for each attempt to connect: that runs on a thread of its own
// (the name looked up, the connection made), so that a broker that does not
// answer never holds up the event loop, from the first attempt on. MQTT 5
// with a persistent session (a fixed client id, clean start off, the session
// kept a week), a last will, and attempts again with a backoff from 1 s to
// 60 s; the subscriptions are renewed on every connection.

#include "sign_gateway/gateway_config.h"

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

#include <memory>
#include <string>
#include <vector>

struct mosquitto;
struct mosquitto_message;
typedef struct mqtt5__property mosquitto_property;

struct MqttMessage {
    std::string topic;
    std::string payload;
    bool retained = false;
    std::string responseTopic;    // MQTT 5: where the answer goes, "" when not asked
    std::string correlationData;  // MQTT 5: given back with the answer
};

struct MqttSettings {
    BrokerAddress address;
    std::string clientId;
    std::string user;
    std::string password;
    std::string caFile, certFile, keyFile;
    std::string willTopic;  // "offline" is published there, retained, when the connection is lost
    int keepAliveSeconds = 60;
};

class MqttClient : public QObject {
    Q_OBJECT
public:
    MqttClient(MqttSettings settings, std::vector<std::string> subscriptions, QObject* parent = nullptr);
    ~MqttClient() override;

    // Sets the connection up and begins the first attempt. "" or what is
    // wrong (the TLS files refused); a broker that does not answer is tried
    // again.
    std::string start();
    // QoS 1; published when the connection is back if it is down now.
    // While an attempt runs, kept until it has ended.
    void publish(const std::string& topic, const std::string& payload, bool retained);
    // To an MQTT 5 response topic, with the request's correlation data.
    void respond(const std::string& topic, const std::string& correlationData, const std::string& payload);
    // Ends the connection once what is published has gone (for at most a
    // second); finished follows.
    void finish();
    bool isConnected() const { return connected_; }

signals:
    void connected();  // on every connection: the moment to announce and republish
    void messageArrived(const MqttMessage& message);
    void finished();

private:
    static void onConnect(mosquitto*, void* self, int code, int flags, const mosquitto_property*);
    static void onDisconnect(mosquitto*, void* self, int code, const mosquitto_property*);
    static void onMessage(mosquitto*, void* self, const mosquitto_message* message, const mosquitto_property* properties);
    static void onPublish(mosquitto*, void* self, int mid, int code, const mosquitto_property*);

    void watchSocket();
    void readable();
    void writable();
    void misc();
    void lost(const std::string& why);
    // An attempt to connect on a thread of its own; attempted follows.
    void attempt();
    void attempted(int code, int error);

    MqttSettings settings_;
    std::vector<std::string> subscriptions_;
    mosquitto* handle_ = nullptr;
    std::unique_ptr<QSocketNotifier> reader_, writer_;
    int watchedSocket_ = -1;
    QTimer keepAlive_, retry_, finishDeadline_;
    int backoffSeconds_ = 1;
    bool connected_ = false;
    bool finishing_ = false;
    int unacknowledged_ = 0;
    mosquitto_property* connectProperties_ = nullptr;
    // The attempt running: the handle is its own until it ends.
    struct Attempt;
    std::shared_ptr<Attempt> attempt_;
    struct Held {
        std::string topic, correlationData, payload;
        bool retained = false;
        bool response = false;
    };
    std::vector<Held> held_;  // published while an attempt runs
};
