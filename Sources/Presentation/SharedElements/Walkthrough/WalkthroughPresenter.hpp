#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>

#include "vendors/MixpanelType.hpp"

namespace zova {

class BottomButton;

// The walkthrough screen as its presenter sees it.
class IWalkthroughView {
public:
    virtual ~IWalkthroughView() = default;
    // The screen's continue button (none before it is built).
    virtual std::shared_ptr<BottomButton> continueButton() const = 0;
    // Takes the screen away, with animation; `completion` runs once it is gone.
    virtual void dismissWalkthrough(std::function<void()> completion) = 0;
};

// Drives one showing of one walkthrough: reports its appearance, page changes and closing to
// analytics, names the continue button "Start" on the last page, and closes the walkthrough
// exactly once, itself or through its delegate.
class WalkthroughPresenter {
public:
    enum class Kind { moodTracker, breathing };

    class Delegate {
    public:
        virtual ~Delegate() = default;
        // The walkthrough of `kind` has finished (`completed`: by its last page, not by close).
        virtual void walkthroughDidFinish(Kind kind, bool completed) = 0;
    };

    struct Dependencies {
        Kind kind = Kind::moodTracker;
        std::weak_ptr<IWalkthroughView> view;
        std::weak_ptr<Delegate> delegate;
        // The number of pages.
        std::size_t pageCount = 0;
        // The delegate, not the presenter, removes the screen.
        bool manualDismiss = false;
        // Runs after the screen is dismissed when there is no delegate.
        std::function<void()> completion;
        // Sends an analytics event with its properties (the metrics manager's analytics back end).
        std::function<void(std::string_view, const vendors::Properties&)> track;
    };

    explicit WalkthroughPresenter(Dependencies dependencies) : dependencies_(std::move(dependencies)) {}

    Kind kind() const { return dependencies_.kind; }
    bool isDismissing() const { return isDismissing_; }

    void reportVisibility(bool shown);
    void pageChanged(std::size_t from, std::size_t to);
    void dismiss(bool completed);

private:
    Dependencies dependencies_;
    bool isDismissing_ = false;

    void send(std::string_view name, const vendors::Properties& properties = {});
};

}  // namespace zova
