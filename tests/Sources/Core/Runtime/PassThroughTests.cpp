/*
 * Checks a value wrapper that forwards assignments to current subscribers and remembers the last
 * one. Subscribing does not replay that remembered value; it is read through savedLast().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Runtime/PassThrough.hpp"
#include "reactive/AnyCancellable.hpp"

namespace zova {
namespace {

TEST(PassThrough, ForwardsAssignedValuesAndKeepsTheLast) {
    PassThrough<std::string> value;
    EXPECT_FALSE(value.savedLast().has_value());

    value = "before";  // nobody subscribed yet: not replayed later
    std::vector<std::string> received;
    auto subscription =
        value.projectedValue().sink([&](const std::string& text) { received.push_back(text); });
    EXPECT_TRUE(received.empty());

    // Assignment and set() are two ways to the same effect.
    value = "a";
    value.set("b");
    EXPECT_EQ(received, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(value.savedLast(), "b");

    subscription.cancel();
    value = "c";
    EXPECT_EQ(received.size(), 2u);
    // The value is kept even with nobody listening, so cancelling stops delivery but not saving.
    EXPECT_EQ(value.savedLast(), "c");
}

}  // namespace
}  // namespace zova
