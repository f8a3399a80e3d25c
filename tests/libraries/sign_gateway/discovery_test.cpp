/*
 * Checks the MQTT discovery announcements built for one sign: the exact topic and JSON payload of
 * each entity, in a fixed order, and that the topic list used to take announcements back matches
 * what was announced. Payloads are compared as whole strings, so key order, escaping and spacing
 * all matter; the keys in every expected payload are in alphabetical order.
 */
#include "sign_gateway/discovery.h"

#include <gtest/gtest.h>

namespace {

// The device block is shared by every payload; its identifier and the unique_id prefixes join the
// base topic and the sign name with an underscore.
const char* const kDevice =
    R"("device":{"identifiers":["varo_front"],"manufacturer":"varo","model":"LED message display","name":"Sign front"})";
// Most entities list both the gateway's availability topic and the sign's own, with mode all.
const char* const kBoth =
    R"("availability":[{"topic":"varo/availability"},{"topic":"varo/front/availability"}],"availability_mode":"all")";

TEST(Discovery, OneDevicePerSignWithItsEntities)
{
    // The arguments are the discovery prefix, the base topic and the sign name; each topic is
    // PREFIX/COMPONENT/BASE_SIGN/OBJECT/config.
    const std::vector<DiscoveryMessage> messages = discoveryMessages("homeassistant", "varo", "front");
    // Seven entities in this order: message text, three buttons, brightness number, last-result
    // sensor and connection binary sensor. The connection sensor lists only the gateway's
    // availability topic, because the sign's availability topic is its state.
    const std::vector<DiscoveryMessage> expected{
        {"homeassistant/text/varo_front/message/config",
         std::string("{") + kBoth + R"(,"command_topic":"varo/front/text/set",)" + kDevice +
             R"(,"max":255,"name":"Message","state_topic":"varo/front/state","unique_id":"varo_front_message",)"
             R"("value_template":"{{ value_json.pages['1'] | default([]) | join('\\n') }}"})"},
        {"homeassistant/button/varo_front/clear_all/config",
         std::string("{") + kBoth + R"(,"command_topic":"varo/front/command/set",)" + kDevice +
             R"(,"name":"Clear all pages","payload_press":"clear-all","unique_id":"varo_front_clear_all"})"},
        {"homeassistant/button/varo_front/schedule_on/config",
         std::string("{") + kBoth + R"(,"command_topic":"varo/front/command/set",)" + kDevice +
             R"(,"name":"Schedule on","payload_press":"schedule-on","unique_id":"varo_front_schedule_on"})"},
        {"homeassistant/button/varo_front/schedule_off/config",
         std::string("{") + kBoth + R"(,"command_topic":"varo/front/command/set",)" + kDevice +
             R"(,"name":"Schedule off","payload_press":"schedule-off","unique_id":"varo_front_schedule_off"})"},
        {"homeassistant/number/varo_front/brightness/config",
         std::string("{") + kBoth +
             R"(,"command_template":"{\"command\": \"brightness\", \"high\": {{ value | int }}}",)"
             R"("command_topic":"varo/front/command/set",)" +
             kDevice + R"(,"max":15,"min":0,"mode":"box","name":"Brightness","state_topic":"varo/front/state",)"
             R"("unique_id":"varo_front_brightness","value_template":"{{ value_json.brightness | default('None') }}"})"},
        {"homeassistant/sensor/varo_front/last_result/config",
         std::string("{") + kBoth + "," + kDevice +
             R"(,"json_attributes_topic":"varo/front/result","name":"Last result","state_topic":"varo/front/result",)"
             R"("unique_id":"varo_front_last_result","value_template":"{{ value_json.status }}"})"},
        {"homeassistant/binary_sensor/varo_front/connection/config",
         R"({"availability":[{"topic":"varo/availability"}],"availability_mode":"all",)" + std::string(kDevice) +
             R"(,"device_class":"connectivity","entity_category":"diagnostic","name":"Connection","payload_off":"offline",)"
             R"("payload_on":"online","state_topic":"varo/front/availability","unique_id":"varo_front_connection"})"},
    };
    // Sizes are checked first so the loop never indexes past the shorter list.
    ASSERT_EQ(messages.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(messages[i].topic, expected[i].topic);
        // The topic is printed on failure to show which payload differs.
        EXPECT_EQ(messages[i].payload, expected[i].payload) << expected[i].topic;
    }
}

TEST(Discovery, TheTopicsToTakeBackAreThoseAnnounced)
{
    std::vector<std::string> announced;
    for (const DiscoveryMessage& message : discoveryMessages("ha", "site", "hall")) announced.push_back(message.topic);
    // discoveryTopics must give the same topics in the same order as the announcements.
    EXPECT_EQ(discoveryTopics("ha", "site", "hall"), announced);
    // Different inputs check that the joining holds for other names, not just one sign.
    EXPECT_EQ(announced.front(), "ha/text/site_hall/message/config");
}

}  // namespace
