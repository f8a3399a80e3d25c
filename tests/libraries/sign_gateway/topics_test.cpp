/*
 * Tests the topic helpers. readRequestTopic accepts only "prefix/sign/kind/set" with a known kind
 * and returns the sign and kind, or an empty optional for anything else. The other helpers build a
 * sign's topic, the gateway's availability topic and one wildcard subscription per request kind.
 */
#include "sign_gateway/topics.h"

#include <gtest/gtest.h>

namespace {

TEST(RequestTopic, ReadsTheSignAndTheRequest)
{
    struct Case {
        const char* topic;
        const char* sign;
        RequestKind kind;
    } cases[] = {
        {"varo/front/text/set", "front", RequestKind::text},
        {"varo/front/pages/set", "front", RequestKind::pages},
        {"varo/bus_stop-7/command/set", "bus_stop-7", RequestKind::command},
        {"varo/front/time/set", "front", RequestKind::time},
    };
    for (const Case& c : cases) {
        const std::optional<RequestTopic> topic = readRequestTopic("varo", c.topic);
        ASSERT_TRUE(topic) << c.topic;
        EXPECT_EQ(topic->sign, c.sign);
        EXPECT_EQ(topic->kind, c.kind);
    }
}

TEST(RequestTopic, IgnoresEveryOtherTopic)
{
    // Refused are topics with a missing or extra level, another prefix, an empty sign, a sign with
    // a space, and a prefix that merely begins with "varo".
    for (const char* topic : {"varo/front/state", "varo/front/text", "varo/front/text/set/x", "other/front/text/set",
                              "varo/availability", "varo//text/set", "varo/a b/text/set", "varox/front/text/set"})
        EXPECT_FALSE(readRequestTopic("varo", topic)) << topic;
}

TEST(Topics, PerSignAndForTheGateway)
{
    EXPECT_EQ(signTopic("varo", "front", "state"), "varo/front/state");
    EXPECT_EQ(gatewayAvailabilityTopic("site/a"), "site/a/availability");
    // One "+" wildcard for the sign per kind, in the order text, pages, command, time.
    EXPECT_EQ(requestSubscriptions("varo"), (std::vector<std::string>{"varo/+/text/set", "varo/+/pages/set",
                                                                      "varo/+/command/set", "varo/+/time/set"}));
}

}  // namespace
