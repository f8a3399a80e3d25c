/*
 * Keeps one sign's waiting requests in a deque, with every priority request ahead of every
 * non-priority one. add places a request and reports the ids of the waiting texts it replaced.
 * take hands out the front request.
 */
#include "sign_gateway/sign_queue.h"

#include <algorithm>

std::vector<int64_t> SignQueue::add(const QueuedRequest& request)
{
    std::vector<int64_t> superseded;
    if (request.kind == RequestKind::text) {
        // A waiting text for the same first page is replaced unless it is priority and the new
        // text is not, so a plain text never removes a waiting priority text.
        auto replaced = [&request](const QueuedRequest& waiting) {
            return waiting.kind == RequestKind::text && waiting.firstPage == request.firstPage &&
                   (request.priority || !waiting.priority);
        };
        for (const QueuedRequest& waiting : waiting_)
            if (replaced(waiting)) superseded.push_back(waiting.id);
        waiting_.erase(std::remove_if(waiting_.begin(), waiting_.end(), replaced), waiting_.end());
    }
    if (request.priority) {
        // Inserting before the first non-priority entry keeps priority requests in arrival order
        // among themselves.
        const auto after = std::find_if(waiting_.begin(), waiting_.end(),
                                        [](const QueuedRequest& waiting) { return !waiting.priority; });
        waiting_.insert(after, request);
    } else {
        waiting_.push_back(request);
    }
    return superseded;
}

bool SignQueue::take(QueuedRequest& request)
{
    if (waiting_.empty()) return false;
    request = waiting_.front();
    waiting_.pop_front();
    return true;
}
