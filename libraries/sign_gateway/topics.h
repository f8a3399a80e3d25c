#pragma once
// The gateway's topics, per sign under BASE/SIGN/: the requests (text/set,
// pages/set, command/set, time/set) and what the gateway publishes (state,
// result, availability); the gateway's own availability is BASE/availability.

#include <optional>
#include <string>
#include <vector>

enum class RequestKind { text, pages, command, time };

// "text", "pages", "command", "time".
const char* requestKindName(RequestKind kind);

struct RequestTopic {
    std::string sign;
    RequestKind kind = RequestKind::text;
};

// The sign and the request of a topic BASE/SIGN/KIND/set; nothing for any other.
std::optional<RequestTopic> readRequestTopic(const std::string& base, const std::string& topic);

// BASE/SIGN/LEAF.
std::string signTopic(const std::string& base, const std::string& sign, const std::string& leaf);

// BASE/availability.
std::string gatewayAvailabilityTopic(const std::string& base);

// The subscriptions that take every sign's requests.
std::vector<std::string> requestSubscriptions(const std::string& base);
