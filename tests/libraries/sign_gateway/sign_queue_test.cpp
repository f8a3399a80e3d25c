/*
 * Tests SignQueue. add takes an initialiser read as id, kind, page and a priority flag, and
 * returns the ids of waiting requests it superseded. take hands out the next request until the
 * queue is empty. A priority request goes ahead of ordinary ones but after priorities already
 * waiting.
 */
#include "sign_gateway/sign_queue.h"

#include <gtest/gtest.h>

namespace {

// Drains the queue with take, listing ids in the order served.
std::vector<int64_t> order(SignQueue& queue)
{
    std::vector<int64_t> ids;
    QueuedRequest next;
    while (queue.take(next)) ids.push_back(next.id);
    return ids;
}

TEST(SignQueue, ServesInTheOrderOfArrival)
{
    SignQueue queue;
    EXPECT_TRUE(queue.add({1, RequestKind::text, 1, false}).empty());
    EXPECT_TRUE(queue.add({2, RequestKind::command, 0, false}).empty());
    EXPECT_TRUE(queue.add({3, RequestKind::text, 2, false}).empty());
    EXPECT_EQ(order(queue), (std::vector<int64_t>{1, 2, 3}));
    EXPECT_TRUE(queue.empty());
}

TEST(SignQueue, ANewerTextForThePageSupersedesTheWaitingOne)
{
    SignQueue queue;
    queue.add({1, RequestKind::text, 1, false});
    queue.add({2, RequestKind::pages, 1, false});
    queue.add({3, RequestKind::text, 2, false});
    // Only the waiting text for the same page is superseded; the pages request for page 1 stays.
    EXPECT_EQ(queue.add({4, RequestKind::text, 1, false}), std::vector<int64_t>{1});
    EXPECT_EQ(order(queue), (std::vector<int64_t>{2, 3, 4}));
}

TEST(SignQueue, PriorityGoesBeforeTheWaitingRequestsAfterOtherPriorities)
{
    SignQueue queue;
    queue.add({1, RequestKind::command, 0, false});
    queue.add({2, RequestKind::text, 2, false});
    queue.add({3, RequestKind::text, 3, true});
    queue.add({4, RequestKind::text, 4, true});
    EXPECT_EQ(order(queue), (std::vector<int64_t>{3, 4, 1, 2}));
}

TEST(SignQueue, AnOrdinaryTextLeavesAWaitingPriorityTextAlone)
{
    SignQueue queue;
    queue.add({1, RequestKind::text, 1, true});
    // An ordinary text does not replace a waiting priority text for its page.
    EXPECT_TRUE(queue.add({2, RequestKind::text, 1, false}).empty());
    // A priority text replaces both waiting texts for page 1, reported in arrival order.
    EXPECT_EQ(queue.add({3, RequestKind::text, 1, true}), (std::vector<int64_t>{1, 2}));
    EXPECT_EQ(order(queue), std::vector<int64_t>{3});
}

}  // namespace
