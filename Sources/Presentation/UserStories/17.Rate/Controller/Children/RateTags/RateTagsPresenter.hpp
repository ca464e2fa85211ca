#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Services/MoodTracker/RateSessionTag.hpp"

namespace zova {

// Told of every tag the user ticks or unticks.
class IRateTagsPresenterDelegate {
public:
    virtual ~IRateTagsPresenterDelegate() = default;
    virtual void tagDidChange(RateSessionTag tag, bool isSelected) = 0;
};

// What the tag step's presenter asks of its screen.
class IRateTagsView {
public:
    virtual ~IRateTagsView() = default;
    virtual void setTitle(const std::string& title) = 0;
    struct Chip {
        std::string title;
        bool isHabit = false;  // alcohol, smoking and gambling have a look of their own
    };
    // One chip per entry, in order, the chips titled like `selected` shown ticked.
    virtual void showTags(const std::vector<Chip>& chips, const std::set<std::string>& selected) = 0;
};

// The tag step's logic: fills the list once and turns a tapped chip's title back into its tag.
// It keeps no selection of its own: the chips hold it, the delegate hears each change.
class RateTagsPresenter {
public:
    struct ConfigurationModel {
        std::string title;
        std::vector<RateSessionTag> tags;
        std::set<RateSessionTag> chosenTags;
    };
    RateTagsPresenter(std::weak_ptr<IRateTagsPresenterDelegate> delegate, ConfigurationModel model)
        : delegate_(std::move(delegate)), model_(std::move(model)) {}

    std::weak_ptr<IRateTagsView> view;

    void viewDidLoad();
    // A chip's title: the tag whose raw value it is, else the first whose current title it is.
    // A title that names no tag reports nothing.
    void tagPressed(const std::string& title, bool isSelected);
    const ConfigurationModel& model() const { return model_; }

private:
    std::weak_ptr<IRateTagsPresenterDelegate> delegate_;
    ConfigurationModel model_;
};

}  // namespace zova
