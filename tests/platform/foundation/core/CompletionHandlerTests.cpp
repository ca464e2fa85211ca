// A completion that may be none: every way of saying "no completion" stays none when wrapped,
// and calling one that is none does nothing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "foundation/CompletionHandler.hpp"

namespace {

using Handler = foundation::CompletionHandler<void(int)>;

void nothing(int) {}

TEST(CompletionHandler, EveryEmptyCallableIsNoCompletionAndCallingItDoesNothing) {
    struct Case {
        const char* name;
        Handler handler;
    };
    void (*nullPointer)(int) = nullptr;
    Case cases[] = {
        {"made empty", Handler()},
        {"nullptr", Handler(nullptr)},
        {"empty std::function", Handler(std::function<void(int)>())},
        {"empty move-only function", Handler(std::move_only_function<void(int)>())},
        {"null function pointer", Handler(nullPointer)},
        {"empty handler of another signature's wrapper", Handler(std::function<void(long)>())},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(c.handler);
        EXPECT_TRUE(c.handler == nullptr);
        EXPECT_NO_THROW(c.handler(1));
        // Handed on through another wrapper, it is still safe to call.
        std::move_only_function<void(int)> outer = std::move(c.handler);
        EXPECT_NO_THROW(outer(2));
    }
}

TEST(CompletionHandler, ACallableIsCalledWithItsArgumentsAndMayOwnWhatItCaptures) {
    int seen = 0;
    auto owned = std::make_unique<int>(5);
    Handler fromLambda([&seen, owned = std::move(owned)](int value) { seen = value + *owned; });
    ASSERT_TRUE(fromLambda);
    fromLambda(2);
    EXPECT_EQ(seen, 7);

    Handler fromFunction(std::function<void(int)>([&](int value) { seen = value; }));
    ASSERT_TRUE(fromFunction);
    fromFunction(3);
    EXPECT_EQ(seen, 3);

    Handler fromPointer(&nothing);
    EXPECT_TRUE(fromPointer);

    fromFunction = nullptr;
    EXPECT_FALSE(fromFunction);
    fromFunction(9);
    EXPECT_EQ(seen, 3);
}

}  // namespace
