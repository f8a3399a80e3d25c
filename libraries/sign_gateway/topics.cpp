/*
 * Builds and reads the per-sign topic strings BASE/SIGN/KIND/set and the subscription filters for
 * them, with + standing for any sign. kKinds is the one list of request kinds, used for both
 * parsing and subscribing, so the two always cover the same kinds.
 */
#include "sign_gateway/topics.h"

#include "sign_gateway/gateway_config.h"

namespace {

constexpr RequestKind kKinds[] = {RequestKind::text, RequestKind::pages, RequestKind::command, RequestKind::time};

}  // namespace

const char* requestKindName(RequestKind kind)
{
    switch (kind) {
    case RequestKind::text: return "text";
    case RequestKind::pages: return "pages";
    case RequestKind::command: return "command";
    case RequestKind::time: return "time";
    }
    // Reached only for a value outside the four named kinds; the empty name then matches no topic.
    return "";
}

std::optional<RequestTopic> readRequestTopic(const std::string& base, const std::string& topic)
{
    const std::string prefix = base + "/";
    // rfind at position 0 is a prefix test; because the prefix includes the slash, base "signs"
    // takes "signs/front/text/set" but not "signsX/front/text/set".
    if (topic.rfind(prefix, 0) != 0) return std::nullopt;
    const std::string rest = topic.substr(prefix.size());
    const size_t slash = rest.find('/');
    // Everything after the first slash must then equal KIND/set exactly, so both shorter and
    // deeper paths are rejected.
    if (slash == std::string::npos) return std::nullopt;
    const std::string sign = rest.substr(0, slash);
    if (!isSignName(sign)) return std::nullopt;
    for (RequestKind kind : kKinds)
        if (rest.substr(slash + 1) == std::string(requestKindName(kind)) + "/set") return RequestTopic{sign, kind};
    return std::nullopt;
}

std::string signTopic(const std::string& base, const std::string& sign, const std::string& leaf)
{
    return base + "/" + sign + "/" + leaf;
}

std::string gatewayAvailabilityTopic(const std::string& base)
{
    return base + "/availability";
}

std::vector<std::string> requestSubscriptions(const std::string& base)
{
    std::vector<std::string> topics;
    // One filter per kind, e.g. BASE/+/pages/set.
    for (RequestKind kind : kKinds) topics.push_back(base + "/+/" + requestKindName(kind) + "/set");
    return topics;
}
