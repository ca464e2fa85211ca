/*
 * Tests properties that publish their own changes, both as fields of an observable object and on
 * their own. Writing a field first announces the coming change on its owner, then publishes the
 * new value, and only afterwards does reading the field return it. The tests make this order
 * visible by reading the field from inside the subscribers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "reactive/CancellableSet.hpp"
#include "reactive/ObservableObject.hpp"
#include "reactive/Published.hpp"
#include "reactive/ValueSubject.hpp"

namespace {

class DownloadViewModel final : public reactive::ObservableObject {
public:
    // The field is given its owner so that a write can be announced through the owner's
    // objectWillChange.
    reactive::Published<std::string> status{*this, "notDownloaded"};
};

TEST(Published, AnnouncesBeforeTheChangeAndPublishesTheNewValue) {
    auto model = std::make_shared<DownloadViewModel>();
    std::vector<std::string> events;
    reactive::CancellableSet bag;
    model->objectWillChange()
        .sink([&] { events.push_back("willChange while " + model->status.get()); })
        .store(bag);
    model->status.projectedValue()
        .sink([&](const std::string& v) { events.push_back(v + " while " + model->status.get()); })
        .store(bag);

    // Adds two events, both reading "notDownloaded" because the field is not yet updated. The
    // equal write that follows adds two more, which now read "downloading".
    model->status = "downloading";
    model->status = "downloading";  // equal values are published too

    EXPECT_EQ(events,
              (std::vector<std::string>{"notDownloaded while notDownloaded", "willChange while notDownloaded",
                                        "downloading while notDownloaded", "willChange while downloading",
                                        "downloading while downloading"}));
    EXPECT_EQ(model->status.get(), "downloading");
}

TEST(Published, AssignFromAPublisherIntoAWeakModel) {
    reactive::CurrentValueSubject<std::string> source{"downloaded"};
    auto model = std::make_shared<DownloadViewModel>();
    // The source replays its current value on subscription, so the model is updated before
    // anything is sent.
    auto token = source.assign(&DownloadViewModel::status, model);
    EXPECT_EQ(model->status.get(), "downloaded");
    source.send("failed");
    EXPECT_EQ(model->status.get(), "failed");
}

TEST(ValueSubject, WritesPublishAtOnceAndNewSubscribersStartWithTheCurrentValue) {
    reactive::ValueSubject<std::string> title{""};
    title = "Welcome";
    // Subscribing comes after the first write, so the list starts with "Welcome" and the initial
    // empty title is not seen.
    std::vector<std::string> shown;
    auto token = title.projectedValue().sink([&](const std::string& v) { shown.push_back(v); });
    title.set("Hello");
    EXPECT_EQ(title.get(), "Hello");
    EXPECT_EQ(shown, (std::vector<std::string>{"Welcome", "Hello"}));
}

}  // namespace
