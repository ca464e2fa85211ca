/*
 * Checks observation tracking: properties read inside a first closure are noted, and a second
 * closure is called once, just before one of them changes. A small store built on a registrar and
 * tracked fields stands in for real observable objects. The cases vary what is read, which object
 * changes, which thread writes and how long the object lives.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "reactive/ObservationRegistrar.hpp"
#include "reactive/ObservationTracked.hpp"
#include "reactive/ObservationTracking.hpp"

using reactive::withObservationTracking;

namespace {

// An observable store as the system's stores are written.
class AccountStore {
public:
    bool isLoggedIn() const { return isLoggedIn_.get(); }
    void setLoggedIn(bool value) { isLoggedIn_ = value; }
    std::string name() const { return name_.get(); }
    void setName(std::string value) { name_ = std::move(value); }

private:
    // Must be declared before the tracked fields: members are initialised in declaration order,
    // and both fields receive this registrar in their initialisers.
    reactive::ObservationRegistrar registrar_;
    reactive::ObservationTracked<bool> isLoggedIn_{registrar_, "isLoggedIn", false};
    reactive::ObservationTracked<std::string> name_{registrar_, "name", ""};
};

TEST(ObservationTracking, FiresOnceBeforeTheFirstChangeOfAReadProperty) {
    AccountStore store;
    int changes = 0;
    bool valueWhenTold = true;
    const bool read = withObservationTracking([&] { return store.isLoggedIn(); },
                                              [&] {
                                                  ++changes;
                                                  // Reads the property from inside the handler. It
                                                  // still yields the old false although the write in
                                                  // progress carries true, because the handler runs
                                                  // before the value is stored.
                                                  valueWhenTold = store.isLoggedIn();
                                              });
    EXPECT_FALSE(read);
    store.setLoggedIn(true);
    // A second real change, from true back to false. The handler was used up by the first one, so
    // the count stays at 1; being told again would take another tracking call.
    store.setLoggedIn(false);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(valueWhenTold) << "told before the new value is stored";
}

TEST(ObservationTracking, IgnoresUnreadPropertiesAndEqualWrites) {
    AccountStore store;
    int changes = 0;
    withObservationTracking([&] { (void)store.name(); }, [&] { ++changes; });
    store.setLoggedIn(true);  // not read
    store.setName("");        // equal: stored without notice
    EXPECT_EQ(changes, 0);
    store.setName("Ada");
    EXPECT_EQ(changes, 1);
}

TEST(ObservationTracking, OneChangeAcrossSeveralObjectsFiresOnceAndUnregistersEverywhere) {
    AccountStore first;
    AccountStore second;
    int changes = 0;
    withObservationTracking(
        [&] {
            (void)first.isLoggedIn();
            (void)second.name();
        },
        [&] { ++changes; });
    second.setName("x");
    // This property was read in the same tracking call, but the change to the second store already
    // spent the handler, so nothing may be left registered here.
    first.setLoggedIn(true);
    EXPECT_EQ(changes, 1);
}

TEST(ObservationTracking, NestedTrackingReportsInnerReadsToTheOuterToo) {
    AccountStore store;
    int outer = 0;
    int inner = 0;
    // The inner call reads the name while the outer one is still collecting, so one read registers
    // with both and a single write calls both handlers.
    withObservationTracking([&] { withObservationTracking([&] { (void)store.name(); }, [&] { ++inner; }); },
                            [&] { ++outer; });
    store.setName("y");
    EXPECT_EQ(inner, 1);
    EXPECT_EQ(outer, 1);
}

TEST(ObservationTracking, NothingReadMeansNeverCalledAndReadsOutsideAreNotTracked) {
    AccountStore store;
    int changes = 0;
    withObservationTracking([] {}, [&] { ++changes; });
    (void)store.isLoggedIn();
    store.setLoggedIn(true);
    EXPECT_EQ(changes, 0);
}

TEST(ObservationTracking, ObjectDestroyedBeforeAnyChangeDropsTheHandler) {
    auto handlerState = std::make_shared<int>(0);
    {
        AccountStore store;
        withObservationTracking([&] { (void)store.isLoggedIn(); }, [handlerState] { ++*handlerState; });
        // One reference is the local variable and the other is the copy captured by the handler,
        // which shows that the handler is kept while the store lives. The count of 1 after the
        // block shows that destroying the store released it without a call.
        EXPECT_EQ(handlerState.use_count(), 2);
    }
    EXPECT_EQ(handlerState.use_count(), 1);
    EXPECT_EQ(*handlerState, 0);
}

TEST(ObservationTracking, ChangeOnAnotherThreadTellsThatThread) {
    AccountStore store;
    std::thread::id toldOn;
    withObservationTracking([&] { (void)store.isLoggedIn(); }, [&] { toldOn = std::this_thread::get_id(); });
    std::thread writer([&] { store.setLoggedIn(true); });
    const auto writerId = writer.get_id();
    // The join must come before the comparison, because the handler writes toldOn from the writer
    // thread.
    writer.join();
    EXPECT_EQ(toldOn, writerId);
}

TEST(ObservationRegistrar, WithMutationReturnsTheMutationsResult) {
    reactive::ObservationRegistrar registrar;
    int changes = 0;
    // Uses the registrar directly, without a tracked field: access marks the key as read, and the
    // mutation below announces a change under the same key before handing back the 42.
    withObservationTracking([&] { registrar.access("count"); }, [&] { ++changes; });
    const int result = registrar.withMutation("count", [] { return 42; });
    EXPECT_EQ(result, 42);
    EXPECT_EQ(changes, 1);
}

}  // namespace
