/*
 * Tests the core that takes snapshots, works out the change from what is shown and has a view
 * perform it. A RecordingView stands in for the view: recordingUpdate writes down what was shown
 * before each update and then hands every stage back to the core, as a real view would. ManualTime
 * holds back queued work and animations, so a test can look at the state before and after
 * runUntilIdle. Applies on the main thread run at once; those from another thread, or from inside
 * an update, wait for the main queue.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Core/DiffableDataSources/Internal/DiffableDataSourceCore.hpp"
#include "foundation/FatalError.hpp"
#include "testsupport/ManualTime.hpp"
#include "ui/CATransaction.hpp"

namespace {

using namespace std::chrono_literals;
using Core = zova::DiffableDataSourceCore<std::string, int>;
using Snapshot = Core::Snapshot;
using foundation::IndexPath;

// Stands in for a view: writes down each update it is handed and shows each stage's data.
struct RecordingView {
    // One entry for each call of the update function, not for each stage: stages counts how many
    // the changeset had.
    struct Update {
        std::size_t stages = 0;
        std::vector<std::size_t> shownBefore;  // item counts per section before the update
        bool actionsDisabled = false;
    };
    std::vector<Update> updates;
};

Core::PerformUpdates<RecordingView> recordingUpdate(const std::shared_ptr<Core>& core) {
    // The closure may sit in a pending apply, and a strong pointer there would keep the core
    // alive; the test that releases the core depends on this one being weak.
    return [weakCore = std::weak_ptr(core)](RecordingView& view, const Core::Changeset& changeset,
                                            const Core::SetSections& setSections) {
        // The disabled flag belongs to the transaction in force during the call, so it has to be
        // read here; after the apply it would say nothing about it.
        RecordingView::Update update{changeset.size(), {}, ui::CATransaction::disableActions()};
        // Read before the stages are set below, which change the sections; this order makes
        // shownBefore the old state.
        for (const auto& section : weakCore.lock()->sections())
            update.shownBefore.push_back(section.elements.size());
        view.updates.push_back(update);
        // The core shows new data only when it is handed over here, so an update that skipped this
        // would leave the lookups on the old sections.
        for (const auto& stage : changeset) setSections(stage.data);
    };
}

Snapshot makeSnapshot(const std::vector<std::pair<std::string, std::vector<int>>>& sections) {
    Snapshot snapshot;
    for (const auto& [section, items] : sections) {
        // The section has to be in the snapshot before items can be added to it by name.
        snapshot.appendSections({section});
        snapshot.appendItems(items, section);
    }
    return snapshot;
}

struct DiffableDataSourceCoreTest : ::testing::Test {
    // Declared first, so controlled time is in place when the core is made and is the last of the
    // three to go.
    testsupport::ManualTime time;
    std::shared_ptr<Core> core = Core::make();
    std::shared_ptr<RecordingView> view = std::make_shared<RecordingView>();
};

TEST_F(DiffableDataSourceCoreTest, AnApplyOnTheMainThreadRunsAtOnceAndTheLookupsFollowWhatIsShown) {
    const Snapshot snapshot = makeSnapshot({{"a", {1, 2}}, {"b", {3, 4, 5}}});
    bool completed = false;
    core->apply(snapshot, view, true, recordingUpdate(core), [&] { completed = true; });

    // No time has run yet: the snapshot, the update and the lookups are all in place when apply
    // returns. Only the completion waits.
    EXPECT_EQ(core->snapshot(), snapshot);
    ASSERT_EQ(view->updates.size(), 1u);
    EXPECT_TRUE(view->updates[0].shownBefore.empty()) << "the changeset starts from nothing shown";
    EXPECT_FALSE(view->updates[0].actionsDisabled);
    EXPECT_EQ(core->numberOfSections(), 2);
    EXPECT_EQ(core->numberOfItems(1), 3);
    EXPECT_EQ(core->executingCount(), 0);
    time.runUntilIdle();
    EXPECT_TRUE(completed) << "the transaction's completion runs once its animations are done";

    struct Lookup {
        IndexPath path;
        std::optional<int> item;
    };
    // A path is written item first, then section: {2, 1} is the third item of "b", which is 5. The
    // others lie just outside: "a" has no third item, there is no third section, and negative
    // numbers give no item instead of wrapping round.
    for (const Lookup& lookup : std::vector<Lookup>{{{0, 0}, 1},
                                                    {{2, 1}, 5},
                                                    {{2, 0}, std::nullopt},
                                                    {{0, 2}, std::nullopt},
                                                    {{-1, 0}, std::nullopt},
                                                    {{0, -1}, std::nullopt}}) {
        EXPECT_EQ(core->itemIdentifier(lookup.path), lookup.item)
            << lookup.path.section << "," << lookup.path.item;
    }
    EXPECT_EQ(core->indexPath(4), IndexPath(1, 1));
    EXPECT_EQ(core->indexPath(9), std::nullopt);
}

TEST_F(DiffableDataSourceCoreTest, TheSnapshotHandedOutIsACopy) {
    core->apply(makeSnapshot({{"a", {1}}}), view, true, recordingUpdate(core));
    // The change goes to the copy alone; both the stored snapshot and the shown section must keep
    // their one item.
    Snapshot copy = core->snapshot();
    copy.appendItems({2}, std::string("a"));
    EXPECT_EQ(core->snapshot().numberOfItems(), 1u);
    EXPECT_EQ(core->numberOfItems(0), 1);
}

TEST_F(DiffableDataSourceCoreTest, ARepeatedItemIsFoundAtItsLastPlace) {
    core->apply(makeSnapshot({{"a", {7, 1}}, {"b", {7}}}), view, false, recordingUpdate(core));
    // 7 is the first item of both sections, and the place in the later section is the one
    // returned.
    EXPECT_EQ(core->indexPath(7), IndexPath(0, 1));
}

TEST_F(DiffableDataSourceCoreTest, ApplyingWithoutAnimationDisablesActionsAndStillCompletes) {
    bool completed = false;
    core->apply(makeSnapshot({{"a", {1}}}), view, false, recordingUpdate(core), [&] { completed = true; });
    ASSERT_EQ(view->updates.size(), 1u);
    EXPECT_TRUE(view->updates[0].actionsDisabled);
    time.runUntilIdle();
    EXPECT_TRUE(completed);
}

TEST_F(DiffableDataSourceCoreTest, WithoutAViewTheSectionsJumpAndTheCompletionIsNotCalled) {
    bool completed = false;
    // The null pointer is given the view's type, which a bare nullptr would not carry.
    core->apply(makeSnapshot({{"a", {1, 2, 3}}}), std::shared_ptr<RecordingView>(), true,
                recordingUpdate(core), [&] { completed = true; });
    time.runUntilIdle();
    EXPECT_EQ(core->numberOfItems(0), 3);
    EXPECT_FALSE(completed);
}

TEST_F(DiffableDataSourceCoreTest, AppliesFromABackgroundThreadRunLaterInOrderEachFromWhatThePreviousLeft) {
    // Joining the worker before any check means that both applies have been queued and nothing is
    // read while it still writes. The main queue does not turn meanwhile, so neither has run.
    std::thread worker([&] {
        core->apply(makeSnapshot({{"a", {1, 2}}}), view, true, recordingUpdate(core));
        core->apply(makeSnapshot({{"a", {1, 2, 3}}, {"b", {4}}}), view, true, recordingUpdate(core));
    });
    worker.join();
    EXPECT_TRUE(view->updates.empty()) << "nothing happens before the main queue turns";
    EXPECT_EQ(core->snapshot().numberOfSections(), 0u) << "the snapshot is still the one before";
    EXPECT_EQ(core->executingCount(), 2);

    time.runUntilIdle();
    ASSERT_EQ(view->updates.size(), 2u);
    EXPECT_TRUE(view->updates[0].shownBefore.empty());
    // The change is worked out when an apply runs, not when it is queued: the second finds one
    // section of two items, although nothing was shown when it was made.
    EXPECT_EQ(view->updates[1].shownBefore, (std::vector<std::size_t>{2})) << "B starts from what A left";
    EXPECT_EQ(core->numberOfSections(), 2);
    EXPECT_EQ(core->executingCount(), 0);
}

TEST_F(DiffableDataSourceCoreTest, AnApplyFromInsideAnUpdateRunsAfterTheOuterOne) {
    std::vector<std::string> order;
    auto inner = recordingUpdate(core);
    core->apply(makeSnapshot({{"a", {1}}}), view, true,
                Core::PerformUpdates<RecordingView>([&](RecordingView& v, const Core::Changeset& changeset,
                                                        const Core::SetSections& set) {
                    order.push_back("outer begins");
                    // This call is on the main thread, where an apply would run at once, but one
                    // is already under way; running inside it would change the sections between
                    // the outer update's start and its stages.
                    core->apply(
                        makeSnapshot({{"a", {1, 2}}}), view, true,
                        Core::PerformUpdates<RecordingView>(
                            [&](RecordingView& v2, const Core::Changeset& c2, const Core::SetSections& s2) {
                                order.push_back("inner");
                                inner(v2, c2, s2);
                            }));
                    for (const auto& stage : changeset) set(stage.data);
                    order.push_back("outer ends");
                    (void)v;
                }));
    EXPECT_EQ(order, (std::vector<std::string>{"outer begins", "outer ends"}));
    time.runUntilIdle();
    EXPECT_EQ(order, (std::vector<std::string>{"outer begins", "outer ends", "inner"}));
    // Only the nested update goes through the recorder, hence one entry, and it starts from the
    // single item that the outer one left.
    ASSERT_EQ(view->updates.size(), 1u);
    EXPECT_EQ(view->updates[0].shownBefore, (std::vector<std::size_t>{1}));
    EXPECT_EQ(core->numberOfItems(0), 2);
}

TEST_F(DiffableDataSourceCoreTest, PendingAppliesOfAReleasedCoreDoNothing) {
    bool completed = false;
    std::thread worker([&] {
        core->apply(makeSnapshot({{"a", {1}}}), view, true, recordingUpdate(core), [&] { completed = true; });
    });
    worker.join();
    // The fixture holds the last strong pointer, so this destroys the core while its apply is
    // still queued; the queued work then has to end without touching the view.
    core.reset();
    time.runUntilIdle();
    EXPECT_TRUE(view->updates.empty());
    EXPECT_FALSE(completed);
}

TEST_F(DiffableDataSourceCoreTest, AskingForAnItemNeverAnnouncedStopsWithTheIndexPath) {
    core->apply(makeSnapshot({{"a", {1}}}), view, true, recordingUpdate(core));
    EXPECT_EQ(core->unsafeItemIdentifier({0, 0}), 1);
    // Turns the fatal stop into an exception, so the test can read the message instead of ending
    // the process.
    foundation::ScopedFatalErrorCapture capture;
    try {
        (void)core->unsafeItemIdentifier({3, 0});
        FAIL() << "expected a stop";
    } catch (const foundation::FatalErrorRaised& error) {
        // The message gives the section first, the other way round from the constructor: item 3 of
        // section 0 is printed as [0, 3].
        EXPECT_NE(
            std::string(error.what()).find("[Velmora] Item not found at the specified index path([0, 3])."),
            std::string::npos)
            << error.what();
    }
}

}  // namespace
