/*
 * Bridges MQTT requests to transfers onto signs. start gives each sign a lane keyed by its device;
 * each lane has one QThread with a worker object, and all signs on the same device share that
 * lane. accept checks, composes and journals a request, then queues it on its sign. dispatch
 * starts at most one transfer per idle lane, and begin runs it on the lane's thread. finished
 * returns on the gateway's thread to journal the outcome, publish the result and state, and start
 * the lane's next request. requests_ holds each request from acceptance until it ends, and stop
 * with stopWhenIdle fails whatever is still waiting once no lane is busy.
 */
#include "gateway.h"

#include "folderless_signs.h"
#include "sign_gateway/discovery.h"
#include "sign_gateway/topics.h"
#include "text_pages/numbered_page.h"
#include "varo/shell/device_lane.h"
#include "varo/shell/dry_start_up.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include <cmath>

namespace {

QString text(const std::string& value)
{
    return QString::fromStdString(value);
}

std::string compact(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

// What the records put on the sign: the SHA-256 of the page numbers and the bytes.
std::string contentHash(const std::map<int, std::string>& records)
{
    // Hashes each page number followed by ':' and then the record, in ascending page order;
    // {2:"AB"} hashes "2:AB". Payloads that compose to the same records therefore get the same
    // hash.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const auto& [page, record] : records) {
        hash.addData(QByteArray::number(page) + ':');
        hash.addData(QByteArray::fromStdString(record));
    }
    return hash.result().toHex().toStdString();
}

std::string payloadHash(const std::string& payload)
{
    return QCryptographicHash::hash(QByteArray::fromStdString(payload), QCryptographicHash::Sha256)
        .toHex()
        .toStdString();
}

// The rows of each record, as the state tells them: {"1": ["row", ...]}.
QJsonObject rowsOf(const std::map<int, std::string>& records, const TextDisplay& display)
{
    QJsonObject pages;
    for (const auto& [page, record] : records) {
        PageDescription description;
        // Any problem describeRecord reports is ignored here, and the rows it filled are used as
        // they are.
        describeRecord(record, display, description);
        QJsonArray rows;
        for (const std::string& row : description.rows) rows.append(text(row));
        pages[QString::number(page)] = rows;
    }
    return pages;
}

}  // namespace

Gateway::Gateway(GatewayConfig config, std::string password)
    : config_(std::move(config)), password_(std::move(password))
{
}

Gateway::~Gateway()
{
    // Each lane's thread is told to quit and then waited for, so no QThread is destroyed while it
    // is still running.
    for (auto& [name, lane] : lanes_) {
        lane.thread->quit();
        lane.thread->wait();
    }
}

std::string Gateway::start()
{
    // The state folder has to exist first, because sign folders, the journal and the session files
    // are all created inside it.
    if (!QDir().mkpath(text(config_.stateDir))) return "cannot make the state folder " + config_.stateDir;
    // This runs before the sign loop because it fills in entry.folder for the folderless signs.
    std::string problem = placeFolderlessSigns(config_);
    if (!problem.empty()) return problem;
    problem = journal_.open(config_.stateDir + "/journal.sqlite");
    if (!problem.empty()) return problem;
    // What each sign showed, as recorded in the journal, is restored into sign.shown, so a restart
    // can recognize content that is already displayed.
    const std::map<std::string, ShownPages> shown = journal_.shownPages();
    for (const SignEntry& entry : config_.signs) {
        Sign sign;
        sign.entry = entry;
        bool noConfig = false;
        problem = readSignDisplay(entry.folder, "", sign.display, noConfig);
        if (!problem.empty()) return "sign " + entry.name + ": " + problem;
        sign.textFile = DryStartUp(entry.folder).core.settings.textPath;
        // A text path that does not start with '/' is taken relative to the sign's folder.
        if (sign.textFile.front() != '/') sign.textFile = entry.folder + "/" + sign.textFile;
        sign.lane = deviceLane(deviceOfFolder(entry.folder), entry.folder);
        const auto known = shown.find(entry.name);
        if (known != shown.end()) sign.shown = known->second;
        Lane& lane = lanes_[sign.lane];
        // The first sign on a lane creates its thread and worker. Moving the worker to that thread
        // makes the lambdas invoked on it run there.
        if (!lane.thread) {
            lane.thread = std::make_unique<QThread>();
            lane.worker = std::make_unique<QObject>();
            lane.worker->moveToThread(lane.thread.get());
            lane.thread->start();
        }
        lane.signs.push_back(entry.name);
        // prepareTransfers for each sign runs on its lane's thread, not on the gateway's.
        QMetaObject::invokeMethod(lane.worker.get(), [folder = entry.folder] { prepareTransfers(folder); });
        signs_[entry.name] = std::move(sign);
    }

    BrokerAddress address;
    readBrokerUrl(config_.brokerUrl, address);
    MqttSettings settings{address,          config_.clientId, config_.user,
                          password_,        config_.caFile,   config_.certFile,
                          config_.keyFile,  gatewayAvailabilityTopic(config_.baseTopic)};
    client_ = std::make_unique<MqttClient>(settings, requestSubscriptions(config_.baseTopic));
    connect(client_.get(), &MqttClient::connected, this, &Gateway::connected);
    connect(client_.get(), &MqttClient::messageArrived, this, &Gateway::arrived);
    connect(client_.get(), &MqttClient::finished, this, &Gateway::stopped);
    return client_->start();
}

void Gateway::connected()
{
    // The retained "online" status is replaced by "offline" in stopWhenIdle.
    client_->publish(gatewayAvailabilityTopic(config_.baseTopic), "online", true);
    announce();
    for (const auto& [name, sign] : signs_) {
        publishAvailability(sign);
        publishState(sign);
    }
}

void Gateway::announce()
{
    const std::string& prefix = config_.discoveryPrefix;
    const std::string& base = config_.baseTopic;
    // Signs that were announced before but are no longer configured get retained empty payloads on
    // their discovery, state and availability topics. This removes those retained messages at the
    // broker, and the journal then marks the signs as not announced.
    for (const std::string& gone : journal_.announcedSigns()) {
        if (signs_.count(gone)) continue;
        for (const std::string& topic : discoveryTopics(prefix, base, gone)) client_->publish(topic, "", true);
        for (const char* leaf : {"state", "availability"}) client_->publish(signTopic(base, gone, leaf), "", true);
        journal_.setAnnounced(gone, false);
    }
    for (const auto& [name, sign] : signs_) {
        for (const DiscoveryMessage& message : discoveryMessages(prefix, base, name))
            client_->publish(message.topic, message.payload, true);
        journal_.setAnnounced(name, true);
    }
}

void Gateway::publishAvailability(const Sign& sign)
{
    client_->publish(signTopic(config_.baseTopic, sign.entry.name, "availability"), sign.online ? "online" : "offline",
                     true);
}

// The payload has this shape: {"pages":{"1":["row",...]},"brightness":N,"last_transfer":{...}}.
// brightness is included only when it is 0 or more, and last_transfer only after a transfer has
// been journaled.
void Gateway::publishState(const Sign& sign)
{
    QJsonObject pages;
    for (const auto& [page, rows] : sign.shown.pages) {
        QJsonArray array;
        for (const std::string& row : rows) array.append(text(row));
        pages[QString::number(page)] = array;
    }
    QJsonObject state{{"pages", pages}};
    if (sign.shown.brightness >= 0) state["brightness"] = sign.shown.brightness;
    const JournalRow& last = sign.shown.last;
    if (last.id > 0)
        state["last_transfer"] = QJsonObject{{"time", text(last.time)},   {"request", text(last.request)},
                                             {"status", text(last.status)}, {"reason", text(last.reason)},
                                             {"errors", last.errors},       {"seconds", last.seconds}};
    client_->publish(signTopic(config_.baseTopic, sign.entry.name, "state"), compact(state), true);
}

void Gateway::result(const Request& request, const std::string& status, const std::string& reason,
                     const TransferOutcome* outcome)
{
    QJsonObject object{{"id", static_cast<qint64>(request.id)},
                       {"sign", text(request.sign)},
                       {"request", requestKindName(request.kind)},
                       {"status", text(status)}};
    if (!reason.empty()) object["reason"] = text(reason);
    if (outcome) {
        object["errors"] = outcome->errors;
        // Seconds are rounded to three decimals, so 1.23456 becomes 1.235.
        object["seconds"] = std::round(outcome->seconds * 1000) / 1000;
    }
    const std::string payload = compact(object);
    // The result is published without the retain flag. When the request carried a response topic,
    // the same payload is also sent there with its correlation data.
    client_->publish(signTopic(config_.baseTopic, request.sign, "result"), payload, false);
    if (!request.responseTopic.empty()) client_->respond(request.responseTopic, request.correlationData, payload);
}

void Gateway::arrived(const MqttMessage& message)
{
    const std::optional<RequestTopic> topic = readRequestTopic(config_.baseTopic, message.topic);
    // While the gateway is stopping, requests are dropped without any result.
    if (!topic || stopping_) return;
    if (message.retained && message.payload.empty()) return;  // a retained request taken back
    Request request;
    request.sign = topic->sign;
    request.kind = topic->kind;
    request.responseTopic = message.responseTopic;
    request.correlationData = message.correlationData;
    accept(std::move(request), message.payload, message.retained);
}

void Gateway::holdJournal()
{
    // When hold() returns true, a commit is queued on the event loop, so it runs after the current
    // event has finished.
    if (journal_.hold()) QMetaObject::invokeMethod(this, [this] { journal_.commit(); }, Qt::QueuedConnection);
}

void Gateway::accept(Request request, const std::string& payload, bool retained)
{
    holdJournal();
    const auto found = signs_.find(request.sign);
    std::string problem;
    // The checks run in this order and the first failure wins. Kinds without a reader here, such
    // as time, accept any payload up to the size limit.
    if (found == signs_.end())
        problem = "unknown sign " + request.sign;
    else if (payload.size() > kMaxPayloadBytes)
        problem = "the payload is " + std::to_string(payload.size()) + " bytes, over 64 KiB";
    else if (request.kind == RequestKind::text)
        problem = readTextRequest(payload, found->second.display.pageLimit, request.pages);
    else if (request.kind == RequestKind::pages)
        problem = readPagesRequest(payload, found->second.display.pageLimit, request.pages);
    else if (request.kind == RequestKind::command)
        problem = readCommandRequest(payload, request.command);
    // found is only dereferenced when problem is empty, and an empty problem rules out an unknown
    // sign.
    if (problem.empty() && !request.pages.pages.empty())
        problem = composeNumberedPages(request.pages.pages, found->second.display.display,
                                       found->second.display.pageLimit, request.records);
    // Requests that produced records are hashed by their content; all other requests are hashed by
    // their raw payload.
    request.hash = request.records.empty() ? payloadHash(payload) : contentHash(request.records);
    // An oversized payload is journaled as an empty string.
    const std::string stored = payload.size() > kMaxPayloadBytes ? std::string() : payload;
    if (!problem.empty()) {
        request.id = journal_.addRequest(request.sign, requestKindName(request.kind), stored, request.hash, "failed",
                                         problem);
        result(request, "failed", problem);
        return;
    }
    Sign& sign = found->second;
    // A retained request delivered again, for example on reconnect, whose content hash equals the
    // shown hash is journaled as done without any transfer.
    if (retained && !request.records.empty() && request.hash == sign.shown.hash) {
        request.id = journal_.addRequest(request.sign, requestKindName(request.kind), stored, request.hash, "done",
                                         "the sign shows it already");
        result(request, "done", "the sign shows it already");
        return;
    }
    request.id = journal_.addRequest(request.sign, requestKindName(request.kind), stored, request.hash, "accepted");
    // The queue entry carries the first page, or 0 when there are no records, together with the
    // request's priority.
    QueuedRequest queued{request.id, request.kind, request.records.empty() ? 0 : request.records.begin()->first,
                         request.pages.priority};
    // add returns the ids of requests that the new one supersedes.
    const std::vector<int64_t> superseded = sign.queue.add(queued);
    const int64_t id = request.id;
    requests_[id] = std::move(request);
    // The session starts first: what is published about it can wait a moment.
    dispatch(lanes_[sign.lane]);
    // requests_[id] is used here because request was moved into the map.
    result(requests_[id], "accepted", "");
    for (int64_t replaced : superseded) {
        journal_.setStatus(replaced, "superseded", "a newer text for the sign");
        result(requests_[replaced], "superseded", "a newer text for the sign (request " + std::to_string(id) + ")");
        // A superseded request leaves requests_ only after its result has been published.
        requests_.erase(replaced);
    }
}

void Gateway::dispatch(Lane& lane)
{
    // The busy flag allows at most one transfer per lane at a time.
    if (lane.busy || stopping_) return;
    for (size_t tried = 0; tried < lane.signs.size(); ++tried) {
        Sign& sign = signs_[lane.signs[lane.nextSign]];
        // nextSign moves on before the queue is tried. With signs A and B and nextSign 0, A is
        // served, and the next call begins at B. Each sign is tried at most once per call.
        lane.nextSign = (lane.nextSign + 1) % lane.signs.size();
        QueuedRequest next;
        if (!sign.queue.take(next)) continue;
        begin(lane, sign, requests_[next.id]);
        return;
    }
}

void Gateway::begin(Lane& lane, Sign& sign, Request& request)
{
    TransferOrder order;
    order.folder = sign.entry.folder;
    order.command = request.command;
    // Every kind other than command and time is sent as pages.
    order.kind = request.kind == RequestKind::command ? TransferOrder::Kind::command
                 : request.kind == RequestKind::time  ? TransferOrder::Kind::time
                                                      : TransferOrder::Kind::pages;
    order.records = request.records;
    order.textFile = sign.textFile;
    // Each sign has its own session file, stateDir/NAME.txf.
    order.sessionFile = config_.stateDir + "/" + sign.entry.name + ".txf";
    order.geometry = sign.display.display.geometry;
    lane.busy = true;
    // A fresh TransferStop is shared with the worker lambda, so stop() can signal it while it
    // runs. The lambda's copy keeps it alive after lane.stop is reset.
    lane.stop = std::make_shared<TransferStop>();
    QMetaObject::invokeMethod(
        lane.worker.get(),
        [this, order, stop = lane.stop, name = sign.lane, id = request.id] {
            // The outcome is queued back to the gateway's thread, so finished never runs on a
            // worker thread.
            const TransferOutcome outcome = runTransfer(order, *stop);
            QMetaObject::invokeMethod(this, [this, name, id, outcome] { finished(name, id, outcome); },
                                      Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void Gateway::finished(const std::string& laneName, int64_t id, const TransferOutcome& outcome)
{
    holdJournal();
    Lane& lane = lanes_[laneName];
    // The lane is freed first, so the dispatch at the end of this method can start its next
    // request.
    lane.busy = false;
    lane.stop.reset();
    Request& request = requests_[id];
    request.replaced = outcome.replaced;
    Sign& sign = signs_[request.sign];
    const std::string status = outcome.done ? "done" : "failed";
    // Rows are described only when the transfer succeeded. They are stored with the transfer and
    // then copied into shown.pages.
    const QJsonObject pages = outcome.done ? rowsOf(request.records, sign.display.display) : QJsonObject{};
    journal_.addTransfer(id, status, outcome.errors, outcome.seconds, outcome.reason, compact(pages));
    journal_.setStatus(id, status, outcome.reason);
    if (outcome.done) {
        // Only the pages this request wrote are replaced; other pages keep their rows.
        for (auto page = pages.begin(); page != pages.end(); ++page) {
            std::vector<std::string>& rows = sign.shown.pages[page.key().toInt()];
            rows.clear();
            for (const QJsonValue& row : page.value().toArray()) rows.push_back(row.toString().toStdString());
        }
        // A restoring request records 0 as the writer. Any restore that is still pending then
        // finds its own id missing and is skipped.
        for (const auto& [page, record] : request.records) sign.pageWriters[page] = request.restores ? 0 : id;
        if (!request.records.empty()) sign.shown.hash = request.hash;
        if (request.kind == RequestKind::command && request.command.entry == kBrightnessEntry) {
            sign.shown.brightness = *request.command.high;
            journal_.setBrightness(request.sign, sign.shown.brightness);
        }
    }
    sign.shown.last = JournalRow{id, QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toStdString(),
                                 request.sign, requestKindName(request.kind), "", request.hash, status, outcome.reason,
                                 outcome.errors, outcome.seconds};
    // Availability is published only when it changes. Example: online true with signLost true sets
    // the sign offline and publishes that.
    if (sign.online == outcome.signLost) {
        sign.online = !outcome.signLost;
        publishAvailability(sign);
    }
    result(request, status, outcome.reason, &outcome);
    publishState(sign);
    // A request with a duration schedules the return of the records its transfer replaced.
    if (outcome.done && request.pages.durationSeconds > 0) restoreLater(request);
    requests_.erase(id);
    // While stopping, no new transfer starts; stopWhenIdle finishes once every lane is idle.
    if (stopping_)
        stopWhenIdle();
    else
        dispatch(lane);
}

void Gateway::restoreLater(const Request& request)
{
    Request restore;
    restore.sign = request.sign;
    restore.kind = request.kind;
    restore.records = request.replaced;
    restore.restores = request.id;
    restore.hash = contentHash(restore.records);
    // The duration is given in seconds, so 30 becomes a 30000 ms timer.
    QTimer::singleShot(request.pages.durationSeconds * 1000, this, [this, restore]() mutable {
        Sign& sign = signs_[restore.sign];
        // A newer request wrote the pages since: what it put there stays.
        if (stopping_ || sign.pageWriters[restore.records.begin()->first] != restore.restores) return;
        restore.id = journal_.addRequest(restore.sign, requestKindName(restore.kind),
                                         "duration of request " + std::to_string(restore.restores) + " ended",
                                         restore.hash, "accepted");
        // A restore is queued with priority true.
        sign.queue.add({restore.id, restore.kind, restore.records.begin()->first, true});
        requests_[restore.id] = std::move(restore);
        dispatch(lanes_[sign.lane]);
    });
}

void Gateway::stop()
{
    // A second call does nothing, so stopping runs once.
    if (stopping_) return;
    stopping_ = true;
    for (auto& [name, lane] : lanes_)
        if (lane.stop) lane.stop->stop();
    stopWhenIdle();
}

void Gateway::stopWhenIdle()
{
    for (const auto& [name, lane] : lanes_)
        if (lane.busy) return;
    // Requests still queued at this point never ran; they are journaled and reported as failed.
    for (auto& [id, request] : requests_) {
        journal_.setStatus(id, "failed", "the gateway stopped before it was sent");
        result(request, "failed", "the gateway stopped before it was sent");
    }
    requests_.clear();
    for (auto& [name, sign] : signs_) {
        sign.online = false;
        publishAvailability(sign);
    }
    client_->publish(gatewayAvailabilityTopic(config_.baseTopic), "offline", true);
    // finish ends the client, and its finished signal is connected to stopped in start.
    client_->finish();
}
