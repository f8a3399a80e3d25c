#pragma once
// The requests waiting for one sign. A priority request goes before every
// waiting request that is not one; a newer text for the same pages replaces
// a text still waiting (the replaced one is superseded).

#include "sign_gateway/topics.h"

#include <cstdint>
#include <deque>
#include <vector>

struct QueuedRequest {
    int64_t id = 0;  // the journal's
    RequestKind kind = RequestKind::text;
    int firstPage = 0;  // a text's page: a newer text for it replaces this one
    bool priority = false;
};

class SignQueue {
public:
    // Queues request; the ids of the waiting requests it supersedes.
    std::vector<int64_t> add(const QueuedRequest& request);
    // The next request to serve, taken off the queue; false when none waits.
    bool take(QueuedRequest& request);
    bool empty() const { return waiting_.empty(); }
    size_t size() const { return waiting_.size(); }

private:
    std::deque<QueuedRequest> waiting_;
};
