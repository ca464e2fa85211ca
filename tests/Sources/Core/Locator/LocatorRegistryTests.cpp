/*
 * Exercises the process-wide Locator with fresh and shared registrations, racing requests, makers
 * that resolve other types, replacement and a type without an answer. Registrations live in the
 * one shared object and outlast the test that made them. Each test therefore registers the types
 * it resolves before it asks for them, which replaces what an earlier test left behind; the last
 * test instead relies on a type that is not registered at all.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Core/Locator/Locator.hpp"
#include "foundation/FatalError.hpp"

namespace zova {

// Types of this test only, each with its entry as a real interface would declare it.
class IGreeter {
public:
    virtual ~IGreeter() = default;
    virtual std::string greeting() const = 0;
};
class Greeter : public IGreeter {
public:
    explicit Greeter(std::string word = "hello") : word_(std::move(word)) {}
    std::string greeting() const override { return word_; }

private:
    std::string word_;
};
// The mutable value lets a test see whether two requests reached the same object.
struct Counter {
    int value = 0;
};
// Registering this type in a test of this process would break the test for a missing answer.
struct NeverRegistered {};
// Made from another answer, as services are.
struct Greeting {
    std::shared_ptr<IGreeter> greeter;
};

// A specialisation must be declared before the first use that would instantiate the template for
// that type, and it belongs to the namespace of the template. That is why these stand ahead of the
// unnamed namespace with the tests.
template <>
struct LocatorEntry<IGreeter> {
    static constexpr std::string_view name = "IGreeter";
};
template <>
struct LocatorEntry<Counter> {
    static constexpr std::string_view name = "Counter";
};
template <>
struct LocatorEntry<NeverRegistered> {
    static constexpr std::string_view name = "NeverRegistered";
};
template <>
struct LocatorEntry<Greeting> {
    static constexpr std::string_view name = "Greeting";
};

namespace {

TEST(LocatorRegistry, OneLocatorForTheProcess) { EXPECT_EQ(&Locator::shared(), &Locator::shared()); }

TEST(LocatorRegistry, FreshAnswersAreNewAndSharedAnswersAreOneInstance) {
    auto& locator = Locator::shared();
    locator.registerFresh<IGreeter>([] { return std::make_shared<Greeter>(); });
    locator.registerShared<Counter>([] { return std::make_shared<Counter>(); });

    const auto first = locator.resolve<IGreeter>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->greeting(), "hello");
    // first is still held here, so the second object cannot reuse its address and look equal by
    // chance.
    EXPECT_NE(first, locator.resolve<IGreeter>());

    // The returned pointer is gone at the end of this statement; the 3 survives because the
    // locator keeps the instance itself.
    locator.resolve<Counter>()->value = 3;
    EXPECT_EQ(locator.resolve<Counter>()->value, 3);
    EXPECT_EQ(locator.resolve<Counter>(), locator.resolve<Counter>());
}

TEST(LocatorRegistry, ASharedInstanceIsMadeOnceEvenWhenRequestsRace) {
    std::atomic<int> made = 0;
    // The maker refers to the local counter, so its single run has to happen before the test
    // returns. Joining the threads below ensures that.
    Locator::shared().registerShared<Counter>([&made] {
        ++made;
        return std::make_shared<Counter>();
    });
    std::vector<std::shared_ptr<Counter>> answers(8);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < answers.size(); ++i) {
        // i is copied because the loop goes on changing it. The vector already has its full size,
        // so no element moves, and threads writing to separate elements need no lock.
        threads.emplace_back([&answers, i] { answers[i] = Locator::shared().resolve<Counter>(); });
    }
    // The answers may be read only after the joins, which order the threads' writes before the
    // checks.
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(made.load(), 1);
    for (const auto& answer : answers) EXPECT_EQ(answer, answers.front());
}

TEST(LocatorRegistry, AMakerMayResolveWhatItNeedsAndIsNotRunBeforeTheFirstRequest) {
    auto& locator = Locator::shared();
    bool made = false;
    // This maker is registered ahead of the IGreeter it asks for, which works because it runs only
    // at the first request. It also calls back into the locator while being resolved, so a plain
    // mutex held around the maker would deadlock.
    locator.registerShared<Greeting>([&made] {
        made = true;
        return std::make_shared<Greeting>(Greeting{Locator::shared().resolve<IGreeter>()});
    });
    locator.registerShared<IGreeter>([] { return std::make_shared<Greeter>("good evening"); });
    EXPECT_FALSE(made);

    const auto greeting = locator.resolve<Greeting>();
    EXPECT_TRUE(made);
    ASSERT_NE(greeting->greeter, nullptr);
    // The pointers match because IGreeter is registered as shared; a fresh registration would give
    // the second request another object.
    EXPECT_EQ(greeting->greeter, locator.resolve<IGreeter>());
    EXPECT_EQ(greeting->greeter->greeting(), "good evening");
}

// A test puts its own answer in place of one registered before; the old shared instance is
// no longer handed out.
TEST(LocatorRegistry, RegisteringAgainReplacesTheAnswer) {
    auto& locator = Locator::shared();
    locator.registerShared<IGreeter>([] { return std::make_shared<Greeter>("first"); });
    const auto before = locator.resolve<IGreeter>();
    locator.registerShared<IGreeter>([] { return std::make_shared<Greeter>("second"); });
    const auto after = locator.resolve<IGreeter>();
    EXPECT_NE(before, after);
    EXPECT_EQ(after->greeting(), "second");
    EXPECT_EQ(before->greeting(), "first");  // whoever holds the old one keeps it
}

TEST(LocatorRegistry, AMissingAnswerIsAWiringFaultThatNamesTheType) {
    EXPECT_FALSE(Locator::shared().isRegistered<NeverRegistered>());
    // The capture has to outlive the call: it turns the fatal error into the exception caught
    // below.
    const foundation::ScopedFatalErrorCapture capture;
    try {
        (void)Locator::shared().resolve<NeverRegistered>();
        FAIL() << "resolving without an answer returned";
    } catch (const foundation::FatalErrorRaised& raised) {
        // The message must contain the name given by the type's LocatorEntry, so that a failed
        // lookup can be traced to its type.
        EXPECT_NE(std::string(raised.what()).find("NeverRegistered"), std::string::npos) << raised.what();
    }
}

}  // namespace
}  // namespace zova
