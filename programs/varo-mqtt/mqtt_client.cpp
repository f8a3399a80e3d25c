/*
 * Runs a libmosquitto client on the Qt event loop. start builds the handle and calls attempt.
 * attempt connects on a separate thread and posts attempted back to the client. attempted then
 * either calls lost, which schedules a retry with doubling backoff, or calls watchSocket.
 * watchSocket hangs read and write notifiers on the socket, and those drive mosquitto_loop_read
 * and mosquitto_loop_write. While attempt_ is set the handle belongs to that thread, so misc
 * returns early and publish and respond only hold their messages, which attempted sends
 * afterwards. finish waits until the publishes are acknowledged, then disconnects, with
 * finishDeadline_ capping the wait at one second.
 */
#include "mqtt_client.h"

#include <mosquitto.h>
#include <mqtt_protocol.h>

#include <sys/ioctl.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>
#include <utility>

namespace {

// The retry delay runs 1, 2, 4, 8, 16, 32, then 60 seconds.
constexpr int kMaxBackoffSeconds = 60;
// This bounds one readable() call, so a flood of packets cannot keep the event loop from other
// work.
constexpr int kMaxPacketsATurn = 1000;
// 604800 seconds.
constexpr uint32_t kSessionExpirySeconds = 7 * 24 * 3600;

// An empty setting becomes null, which libmosquitto takes as "not given".
const char* orNull(const std::string& text)
{
    return text.empty() ? nullptr : text.c_str();
}

}  // namespace

MqttClient::MqttClient(MqttSettings settings, std::vector<std::string> subscriptions, QObject* parent)
    : QObject(parent), settings_(std::move(settings)), subscriptions_(std::move(subscriptions))
{
    // The timer fires at a quarter of the keep-alive, 15000 ms for 60 s, so mosquitto_loop_misc
    // pings in time.
    keepAlive_.setInterval(settings_.keepAliveSeconds * 1000 / 4);
    connect(&keepAlive_, &QTimer::timeout, this, &MqttClient::misc);
    retry_.setSingleShot(true);
    connect(&retry_, &QTimer::timeout, this, &MqttClient::attempt);
    finishDeadline_.setSingleShot(true);
    // If the broker has not closed within a second, the notifiers are dropped and finished is
    // emitted anyway.
    finishDeadline_.setInterval(1000);
    connect(&finishDeadline_, &QTimer::timeout, this, [this] {
        reader_.reset();
        writer_.reset();
        emit finished();
    });
}

// An attempt's thread and what it tells the client; the client gone, the
// handle is left to the thread, which ends with the process.
struct MqttClient::Attempt {
    // The destructor clears client under this lock. The thread checks client under the same lock
    // before posting, so it never posts to a destroyed client.
    std::mutex mutex;
    MqttClient* client = nullptr;
    std::thread thread;
};

MqttClient::~MqttClient()
{
    reader_.reset();
    writer_.reset();
    // The thread is still using the handle, so neither the handle nor the properties are freed
    // here.
    if (attempt_) {
        std::lock_guard<std::mutex> lock(attempt_->mutex);
        attempt_->client = nullptr;
        attempt_->thread.detach();
        return;
    }
    if (handle_) mosquitto_destroy(handle_);
    mosquitto_property_free_all(&connectProperties_);
}

std::string MqttClient::start()
{
    // The second argument, false, turns clean start off, which together with the fixed client id
    // keeps the session. this comes back as self in the callbacks.
    handle_ = mosquitto_new(settings_.clientId.c_str(), false, this);
    if (!handle_) return "cannot make an MQTT client";
    mosquitto_int_option(handle_, MOSQ_OPT_PROTOCOL_VERSION, MQTT_PROTOCOL_V5);
    // Acknowledgements go out at once: held back (Nagle's algorithm against
    // the broker's delayed acknowledgement), a burst of requests waits 40 ms
    // for the broker to send the rest.
    mosquitto_int_option(handle_, MOSQ_OPT_TCP_NODELAY, 1);
    mosquitto_connect_v5_callback_set(handle_, &MqttClient::onConnect);
    mosquitto_disconnect_v5_callback_set(handle_, &MqttClient::onDisconnect);
    mosquitto_message_v5_callback_set(handle_, &MqttClient::onMessage);
    mosquitto_publish_v5_callback_set(handle_, &MqttClient::onPublish);
    static const char offline[] = "offline";
    // The payload is 7 bytes, since sizeof also counts the terminator. The will is sent at QoS 1
    // and retained.
    mosquitto_will_set_v5(handle_, settings_.willTopic.c_str(), sizeof offline - 1, offline, 1, true, nullptr);
    if (!settings_.user.empty())
        mosquitto_username_pw_set(handle_, settings_.user.c_str(), orNull(settings_.password));
    if (settings_.address.tls) {
        const int rc = mosquitto_tls_set(handle_, orNull(settings_.caFile), nullptr, orNull(settings_.certFile),
                                         orNull(settings_.keyFile), nullptr);
        if (rc != MOSQ_ERR_SUCCESS) return std::string("TLS: ") + mosquitto_strerror(rc);
    }
    // The session expiry, added once, is sent with every attempt.
    mosquitto_property_add_int32(&connectProperties_, MQTT_PROP_SESSION_EXPIRY_INTERVAL, kSessionExpirySeconds);
    keepAlive_.start();
    attempt();
    return "";
}

void MqttClient::attempt()
{
    // Lambda captures are copies, and the shared Attempt outlives the client if the client is
    // destroyed first.
    attempt_ = std::make_shared<Attempt>();
    attempt_->client = this;
    // The properties go with every attempt: the session is kept a week after each.
    attempt_->thread = std::thread([attempt = attempt_, handle = handle_, address = settings_.address,
                                    keepAlive = settings_.keepAliveSeconds, properties = connectProperties_] {
        const int code = mosquitto_connect_bind_v5(handle, address.host.c_str(), address.port, keepAlive, nullptr,
                                                   properties);
        // errno is saved at once, for the case MOSQ_ERR_ERRNO.
        const int error = errno;
        std::lock_guard<std::mutex> lock(attempt->mutex);
        // A queued call, so that attempted runs on the client's own thread.
        if (attempt->client)
            QMetaObject::invokeMethod(
                attempt->client, [client = attempt->client, code, error] { client->attempted(code, error); },
                Qt::QueuedConnection);
    });
}

void MqttClient::attempted(int code, int error)
{
    // The thread has already posted this call, so the join returns promptly.
    attempt_->thread.join();
    attempt_.reset();
    if (finishing_) return;  // finished was told already
    // Success means the TCP connection is made and CONNECT has been sent; the broker's answer
    // arrives later through onConnect.
    if (code != MOSQ_ERR_SUCCESS)
        lost(code == MOSQ_ERR_ERRNO ? std::strerror(error) : mosquitto_strerror(code));
    else
        watchSocket();
    // attempt_ is empty now, so these go out in their original order instead of being held again.
    for (const Held& held : std::exchange(held_, {})) {
        if (held.response)
            respond(held.topic, held.correlationData, held.payload);
        else
            publish(held.topic, held.payload, held.retained);
    }
}

void MqttClient::watchSocket()
{
    // A reconnection can bring a new socket; the notifiers are then rebuilt for it.
    const int socket = mosquitto_socket(handle_);
    if (socket != watchedSocket_) {
        reader_.reset();
        writer_.reset();
        watchedSocket_ = socket;
        if (socket >= 0) {
            reader_ = std::make_unique<QSocketNotifier>(socket, QSocketNotifier::Read);
            connect(reader_.get(), &QSocketNotifier::activated, this, &MqttClient::readable);
            writer_ = std::make_unique<QSocketNotifier>(socket, QSocketNotifier::Write);
            connect(writer_.get(), &QSocketNotifier::activated, this, &MqttClient::writable);
        }
    }
    // Enabled only while libmosquitto has output waiting; a writable socket would otherwise wake
    // the loop on every turn.
    if (writer_) writer_->setEnabled(mosquitto_want_write(handle_));
}

void MqttClient::readable()
{
    // Every message that has come is taken in this turn of the event loop, so
    // that a burst of requests starts its sessions before anything else runs.
    int rc = MOSQ_ERR_SUCCESS;
    // One packet is read per call. The loop stops on an error, when there is no socket, or when
    // FIONREAD shows nothing left waiting. Three requests arriving in one segment give three
    // passes.
    for (int packets = 0; packets < kMaxPacketsATurn; ++packets) {
        rc = mosquitto_loop_read(handle_, 1);
        int waiting = 0;
        const int socket = mosquitto_socket(handle_);
        if (rc != MOSQ_ERR_SUCCESS || socket < 0 || ioctl(socket, FIONREAD, &waiting) != 0 || waiting <= 0) break;
    }
    // Only a closed socket counts as losing the connection.
    if (rc != MOSQ_ERR_SUCCESS && mosquitto_socket(handle_) < 0) lost(mosquitto_strerror(rc));
    if (handle_) watchSocket();
}

void MqttClient::writable()
{
    const int rc = mosquitto_loop_write(handle_, 1);
    if (rc != MOSQ_ERR_SUCCESS && mosquitto_socket(handle_) < 0) lost(mosquitto_strerror(rc));
    if (handle_) watchSocket();
}

// libmosquitto sends the pings, and closes the socket when a ping goes unanswered; that case is
// turned into lost here.
void MqttClient::misc()
{
    if (attempt_) return;
    mosquitto_loop_misc(handle_);
    if (connected_ && mosquitto_socket(handle_) < 0) lost("no answer to the keep-alive");
    watchSocket();
}

void MqttClient::lost(const std::string& why)
{
    connected_ = false;
    reader_.reset();
    writer_.reset();
    // With -1 here, the next watchSocket builds fresh notifiers even if the socket number is
    // reused.
    watchedSocket_ = -1;
    // The deadline is stopped so that finished is emitted only once.
    if (finishing_) {
        finishDeadline_.stop();
        emit finished();
        return;
    }
    // A retry already scheduled means one retry and one log line per outage.
    if (retry_.isActive()) return;
    std::fprintf(stderr, "varo-mqtt: broker %s:%d: %s; trying again in %d s\n", settings_.address.host.c_str(),
                 settings_.address.port, why.c_str(), backoffSeconds_);
    retry_.start(backoffSeconds_ * 1000);
    backoffSeconds_ = std::min(backoffSeconds_ * 2, kMaxBackoffSeconds);
}

void MqttClient::publish(const std::string& topic, const std::string& payload, bool retained)
{
    if (attempt_) {
        held_.push_back({topic, "", payload, retained, false});
        return;
    }
    const int rc = mosquitto_publish_v5(handle_, nullptr, topic.c_str(), static_cast<int>(payload.size()),
                                        payload.data(), 1, retained, nullptr);
    // Only accepted publishes are counted. onPublish counts each acknowledgement back down, and
    // finish relies on this count.
    if (rc == MOSQ_ERR_SUCCESS) ++unacknowledged_;
    watchSocket();
}

void MqttClient::respond(const std::string& topic, const std::string& correlationData, const std::string& payload)
{
    if (attempt_) {
        held_.push_back({topic, correlationData, payload, false, true});
        return;
    }
    mosquitto_property* properties = nullptr;
    if (!correlationData.empty())
        mosquitto_property_add_binary(&properties, MQTT_PROP_CORRELATION_DATA, correlationData.data(),
                                      static_cast<uint16_t>(correlationData.size()));
    const int rc = mosquitto_publish_v5(handle_, nullptr, topic.c_str(), static_cast<int>(payload.size()),
                                        payload.data(), 1, false, properties);
    // The property list is built for this one publish and freed after it.
    mosquitto_property_free_all(&properties);
    if (rc == MOSQ_ERR_SUCCESS) ++unacknowledged_;
    watchSocket();
}

void MqttClient::finish()
{
    finishing_ = true;
    retry_.stop();
    keepAlive_.stop();
    if (!connected_) {
        // Emitted on the next turn of the loop, after finish has returned.
        QTimer::singleShot(0, this, [this] { emit finished(); });
        return;
    }
    finishDeadline_.start();
    // If publishes are still unacknowledged, onPublish disconnects when the last acknowledgement
    // arrives.
    if (unacknowledged_ <= 0) {
        mosquitto_disconnect_v5(handle_, 0, nullptr);
        watchSocket();
    }
}

void MqttClient::onConnect(mosquitto*, void* self, int code, int, const mosquitto_property*)
{
    auto* client = static_cast<MqttClient*>(self);
    if (code != 0) {
        std::fprintf(stderr, "varo-mqtt: the broker refused the connection: %s\n", mosquitto_reason_string(code));
        return;  // the broker closes the connection: lost() follows
    }
    client->connected_ = true;
    // Both reset on each connection: the backoff starts again at 1 s, and the count starts from
    // zero.
    client->backoffSeconds_ = 1;
    client->unacknowledged_ = 0;
    std::vector<char*> topics;
    for (std::string& topic : client->subscriptions_) topics.push_back(topic.data());
    // Every subscription is renewed at QoS 1.
    mosquitto_subscribe_multiple(client->handle_, nullptr, static_cast<int>(topics.size()), topics.data(), 1, 0,
                                 nullptr);
    emit client->connected();
}

void MqttClient::onDisconnect(mosquitto*, void* self, int code, const mosquitto_property*)
{
    // Code 0 is the disconnect that the client itself asked for.
    static_cast<MqttClient*>(self)->lost(code == 0 ? "disconnected" : mosquitto_reason_string(code));
}

void MqttClient::onMessage(mosquitto*, void* self, const mosquitto_message* message,
                           const mosquitto_property* properties)
{
    MqttMessage arrived;
    arrived.topic = message->topic;
    // The payload is copied by its length, so bytes of zero are kept.
    arrived.payload.assign(static_cast<const char*>(message->payload), static_cast<size_t>(message->payloadlen));
    arrived.retained = message->retain;
    char* responseTopic = nullptr;
    if (mosquitto_property_read_string(properties, MQTT_PROP_RESPONSE_TOPIC, &responseTopic, false)) {
        arrived.responseTopic = responseTopic;
        std::free(responseTopic);
    }
    void* correlation = nullptr;
    uint16_t length = 0;
    if (mosquitto_property_read_binary(properties, MQTT_PROP_CORRELATION_DATA, &correlation, &length, false)) {
        arrived.correlationData.assign(static_cast<const char*>(correlation), length);
        std::free(correlation);
    }
    emit static_cast<MqttClient*>(self)->messageArrived(arrived);
}

void MqttClient::onPublish(mosquitto*, void* self, int, int, const mosquitto_property*)
{
    auto* client = static_cast<MqttClient*>(self);
    // When the last acknowledgement arrives during finish, the disconnect goes out.
    if (--client->unacknowledged_ <= 0 && client->finishing_ && client->connected_)
        mosquitto_disconnect_v5(client->handle_, 0, nullptr);
}
