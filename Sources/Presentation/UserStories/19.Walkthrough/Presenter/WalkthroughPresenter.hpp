#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Presentation/UserStories/19.Walkthrough/Presenter/ContentDescriptionItem.hpp"
#include "Services/MetricsManager/MetricsEvent.hpp"

namespace zova {

class MetricsManager;

enum class WalkthroughKind { selling, moodTracker, breathing };

// How a walkthrough ended: `isDismissed` says whether the screen is already gone, `isCompleted`
// whether the user reached the end with the continue button.
class IWalkthroughPresenterDelegate {
public:
    virtual ~IWalkthroughPresenterDelegate() = default;
    virtual void walkthroughDidFinish(WalkthroughKind kind, bool isDismissed, bool isCompleted) = 0;
};

// What the presenter asks of its screen.
class IWalkthroughView {
public:
    enum class CloseItem { none, left, right };
    virtual ~IWalkthroughView() = default;
    virtual void showCloseItem(CloseItem item) = 0;
    virtual void showPageControl(int pages) = 0;
    virtual void reloadPages() = 0;
    virtual void setContinueTitle(const std::string& title, bool animated) = 0;
    virtual void scrollToPage(int page, bool animated) = 0;
    virtual void dismissScreen(std::function<void()> completion) = 0;
};

// The logic of a walkthrough: its pages, the continue and close rules, the analytics events, and
// who is told how it ended. Main thread.
class WalkthroughPresenter : public std::enable_shared_from_this<WalkthroughPresenter> {
public:
    struct Dependencies {
        // Sends an event by name with its properties (ids and page numbers only).
        std::function<void(MetricsEvent event, const std::vector<std::pair<std::string, std::string>>&)> log;
        // The stored goal answer that the second selling page speaks to.
        std::function<std::optional<std::string>()> goalAnswer;
    };

    static std::shared_ptr<WalkthroughPresenter> make(Dependencies dependencies, WalkthroughKind kind,
                                                      bool manualDismiss);
    WalkthroughPresenter(Dependencies dependencies, WalkthroughKind kind, bool manualDismiss);

    std::weak_ptr<IWalkthroughView> view;
    std::weak_ptr<IWalkthroughPresenterDelegate> delegate;
    // Runs when there is no delegate.
    std::function<void()> completion;

    WalkthroughKind kind() const { return kind_; }
    const std::vector<ContentDescriptionItem>& items() const { return items_; }

    void viewDidLoad();
    void continueTapped(int page);
    void pageChanged(int from, int to);
    void close(bool isCompleted);
    void viewWasDismissedInteractively();

    // The pages of `kind`, in order.
    static std::vector<ContentDescriptionItem> makeItems(WalkthroughKind kind,
                                                         const std::optional<std::string>& goal);
    // The title and subtitle keys of the second selling page for a goal answer.
    static std::pair<std::string_view, std::string_view> goalResultKeys(
        const std::optional<std::string>& goal);

private:
    void log(MetricsEvent event, std::vector<std::pair<std::string, std::string>> properties = {}) const;
    void finish(bool isDismissed, bool isCompleted);

    Dependencies dependencies_;
    WalkthroughKind kind_;
    bool manualDismiss_;
    std::vector<ContentDescriptionItem> items_;
    bool isDismissing_ = false;
};

}  // namespace zova
