/*
 * Exercises how subscription tokens and the containers that hold them end a subscription: by
 * explicit cancel, by destruction, by assignment over a token and by emptying the container. The
 * tests count closure runs or collect received values, so a cancel shows up either as one step of
 * a counter or as a value that no longer arrives.
 */
#include <gtest/gtest.h>

#include <memory>
#include <unordered_set>
#include <vector>

#include "reactive/AnyCancellable.hpp"
#include "reactive/CancellableSet.hpp"
#include "reactive/PassthroughSubject.hpp"

using reactive::AnyCancellable;
using reactive::CancellableSet;

namespace {

TEST(AnyCancellable, CancelsOnceOnCancelOrDestructionAndMovesOwnership) {
    int cancels = 0;
    {
        AnyCancellable token([&] { ++cancels; });
        token.cancel();
        token.cancel();
    }
    EXPECT_EQ(cancels, 1);

    cancels = 0;
    {
        AnyCancellable moved;
        {
            AnyCancellable token([&] { ++cancels; });
            moved = std::move(token);
        }
        EXPECT_EQ(cancels, 0) << "the moved-from token owns nothing";
    }
    EXPECT_EQ(cancels, 1);

    cancels = 0;
    AnyCancellable replaced([&] { ++cancels; });
    // The incoming token carries an empty closure, so the single count can come only from the
    // closure that was replaced.
    replaced = AnyCancellable([] {});
    EXPECT_EQ(cancels, 1) << "assigning over a token cancels what it held";
}

TEST(AnyCancellable, StoresIntoEveryKindOfCollection) {
    reactive::PassthroughSubject<int> subject;
    int received = 0;
    CancellableSet set;
    std::vector<AnyCancellable> list;
    std::unordered_set<AnyCancellable> hashed;
    subject.sink([&](int) { ++received; }).store(set);
    subject.sink([&](int) { ++received; }).store(list);
    subject.sink([&](int) { ++received; }).store(hashed);
    subject.send(1);
    EXPECT_EQ(received, 3);
    EXPECT_EQ(set.size(), 1u);

    set.removeAll();
    list.clear();
    hashed.clear();
    subject.send(2);
    EXPECT_EQ(received, 3);
    EXPECT_TRUE(set.isEmpty());
}

TEST(CancellableSet, EmptyingFromInsideAnOwnedSubscriptionIsSafe) {
    reactive::PassthroughSubject<int> subject;
    auto bag = std::make_unique<CancellableSet>();
    std::vector<int> received;
    subject
        .sink([&](int v) {
            received.push_back(v);
            bag->removeAll();  // cancels this very subscription while it runs
            // The new sink goes into the bag that was just emptied and does not see the 1 still
            // being delivered. The later send(2) therefore reaches the new sink alone and records
            // 100 + 2 = 102, with no plain 2 from the cancelled one.
            subject.sink([&](int w) { received.push_back(100 + w); }).store(*bag);
        })
        .store(*bag);
    subject.send(1);
    subject.send(2);
    EXPECT_EQ(received, (std::vector<int>{1, 102}));
    bag.reset();
    subject.send(3);
    EXPECT_EQ(received.size(), 2u);
}

}  // namespace
