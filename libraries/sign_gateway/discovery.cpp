/*
 * Builds the Home Assistant discovery messages for one sign, and the topics they go to. entitiesOf
 * gives each entity's component, object id and fixed fields. discoveryMessages adds to each entity
 * a unique id, the sign's shared device block and its availability list, then writes compact JSON.
 * discoveryTopics builds its topics from the same entitiesOf list and the same topicOf, so the
 * topics that take messages back match the ones announced. The entity list and its order live only
 * in entitiesOf.
 */
#include "sign_gateway/discovery.h"

#include "sign_gateway/topics.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

struct Entity {
    const char* component;
    const char* object;
    QJsonObject fields;
};

QString text(const std::string& value)
{
    return QString::fromStdString(value);
}

std::vector<Entity> entitiesOf(const std::string& base, const std::string& sign)
{
    // Every leaf goes through signTopic with the same base and sign, so all of an entity's topics
    // belong to that sign.
    auto topic = [&](const char* leaf) { return text(signTopic(base, sign, leaf)); };
    // The buttons all publish to command/set and differ only in the press payload, a bare command
    // word that readCommandRequest accepts.
    auto button = [&](const char* object, const char* name, const char* payload) {
        return Entity{"button", object,
                      QJsonObject{{"name", name}, {"command_topic", topic("command/set")}, {"payload_press", payload}}};
    };
    // The text entity reads page '1' of the state JSON and joins its rows with newlines, or shows
    // nothing when page 1 is missing. The brightness number wraps its value as {"command":
    // "brightness", "high": N}, the object form readCommandRequest needs for brightness, and it is
    // limited to 0 to 15.
    return {
        {"text", "message",
         QJsonObject{{"name", "Message"},
                     {"command_topic", topic("text/set")},
                     {"state_topic", topic("state")},
                     {"value_template", "{{ value_json.pages['1'] | default([]) | join('\\n') }}"},
                     {"max", 255}}},
        button("clear_all", "Clear all pages", "clear-all"),
        button("schedule_on", "Schedule on", "schedule-on"),
        button("schedule_off", "Schedule off", "schedule-off"),
        {"number", "brightness",
         QJsonObject{{"name", "Brightness"},
                     {"command_topic", topic("command/set")},
                     {"command_template", "{\"command\": \"brightness\", \"high\": {{ value | int }}}"},
                     {"state_topic", topic("state")},
                     {"value_template", "{{ value_json.brightness | default('None') }}"},
                     {"min", 0},
                     {"max", 15},
                     {"mode", "box"}}},
        {"sensor", "last_result",
         QJsonObject{{"name", "Last result"},
                     {"state_topic", topic("result")},
                     {"value_template", "{{ value_json.status }}"},
                     {"json_attributes_topic", topic("result")}}},
        {"binary_sensor", "connection",
         QJsonObject{{"name", "Connection"},
                     {"state_topic", topic("availability")},
                     {"payload_on", "online"},
                     {"payload_off", "offline"},
                     {"device_class", "connectivity"},
                     {"entity_category", "diagnostic"}}},
    };
}

// For example, prefix "homeassistant", base "varo", sign "hall" and the clear_all button give
// "homeassistant/button/varo_hall/clear_all/config".
std::string topicOf(const std::string& prefix, const std::string& base, const std::string& sign, const Entity& entity)
{
    return prefix + "/" + entity.component + "/" + base + "_" + sign + "/" + entity.object + "/config";
}

}  // namespace

std::vector<DiscoveryMessage> discoveryMessages(const std::string& prefix, const std::string& base,
                                                const std::string& sign)
{
    // The identifier base_sign is the same for every entity of the sign, so Home Assistant groups
    // them all under one device.
    const QJsonObject device{{"identifiers", QJsonArray{text(base + "_" + sign)}},
                             {"name", text("Sign " + sign)},
                             {"manufacturer", "varo"},
                             {"model", "LED message display"}};
    const QJsonObject gateway{{"topic", text(gatewayAvailabilityTopic(base))}};
    const QJsonObject signItself{{"topic", text(signTopic(base, sign, "availability"))}};
    std::vector<DiscoveryMessage> messages;
    for (Entity& entity : entitiesOf(base, sign)) {
        QJsonObject fields = entity.fields;
        // Only the binary_sensor entity (the connection) lists the gateway alone. It stays
        // available and can show the sign offline, while availability_mode "all" makes every other
        // entity need both topics online.
        const bool connection = std::string(entity.component) == "binary_sensor";
        // For example, "varo_hall_brightness". It is unique across signs and entities because it
        // holds base, sign and object.
        fields["unique_id"] = text(base + "_" + sign + "_" + entity.object);
        fields["device"] = device;
        fields["availability"] = connection ? QJsonArray{gateway} : QJsonArray{gateway, signItself};
        fields["availability_mode"] = "all";
        messages.push_back({topicOf(prefix, base, sign, entity),
                            QJsonDocument(fields).toJson(QJsonDocument::Compact).toStdString()});
    }
    return messages;
}

std::vector<std::string> discoveryTopics(const std::string& prefix, const std::string& base, const std::string& sign)
{
    std::vector<std::string> topics;
    for (const Entity& entity : entitiesOf(base, sign)) topics.push_back(topicOf(prefix, base, sign, entity));
    return topics;
}
