#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Presentation/AppShell/Base/Controllers/ZovaViewController.hpp"
#include "Presentation/UserStories/22.Calendar/Presenter/CalendarPresenter.hpp"
#include "Presentation/UserStories/22.Calendar/Views/CalendarView.hpp"
#include "Presentation/UserStories/22.Calendar/Views/HistoryDateView.hpp"
#include "ui/UIActivityIndicatorView.hpp"
#include "ui/UIBarButtonItem.hpp"
#include "ui/UICollectionView.hpp"
#include "ui/UICollectionViewDelegateFlowLayout.hpp"
#include "ui/UICollectionViewFlowLayout.hpp"
#include "ui/UIGestureRecognizerDelegate.hpp"
#include "ui/UILabel.hpp"
#include "ui/UIMenu.hpp"

namespace zova {

// The calendar screen: the month calendar on top and the history of sessions and mood
// check-ins under it, newest first. The bar offers a mood check-in and the switch of the
// check-in offer. The wheel scrolls the list (sideways over the calendar pages the months);
// Escape goes back.
class CalendarViewController : public ZovaViewController,
                               public ICalendarView,
                               public ui::UICollectionViewDataSource,
                               public ui::UICollectionViewDelegateFlowLayout,
                               public ui::UIGestureRecognizerDelegate {
public:
    struct Dependencies {
        std::shared_ptr<CalendarPresenter> presenter;
        bool isPad = false;
        // The user's onboarding goal, for the habit marks.
        std::function<std::optional<std::string>()> personalGoal;
        // Where fresh data from the factory's range comes from (its first and last day).
        std::function<std::pair<foundation::Date, foundation::Date>()> range;
        ScreenServices screen = {};
    };
    static constexpr ui::CGFloat phoneCalendarHeight = 326;
    static constexpr ui::CGFloat padCalendarHeight = 486;
    static constexpr ui::CGFloat historyRowHeight = 48;
    static constexpr double explainerSeconds = 3;

    static std::shared_ptr<CalendarViewController> make(Dependencies dependencies);
    explicit CalendarViewController(Dependencies dependencies);

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void setupForNavigationController() override;
    bool canBecomeFirstResponder() const override { return true; }
    bool pressKey(ui::UIKey key, ui::UIKeyModifierFlags modifiers) override;

    // ICalendarView
    void reloadList() override;
    void showListState(ListState state) override;
    void scrollToHistoryItem(std::size_t index) override;
    void scrollListToTop() override;
    void expandHistoryItem(std::size_t index) override;
    void checkInOfferDidChange(bool isOn) override;

    // The list's sections and rows.
    std::ptrdiff_t numberOfSections(ui::UICollectionView& collectionView) override;
    std::ptrdiff_t numberOfItemsInSection(ui::UICollectionView& collectionView,
                                          std::ptrdiff_t section) override;
    std::shared_ptr<ui::UICollectionViewCell> cellForItemAt(ui::UICollectionView& collectionView,
                                                            const foundation::IndexPath& indexPath) override;
    std::optional<ui::CGSize> sizeForItemAt(ui::UICollectionView& collectionView,
                                            ui::UICollectionViewLayout& layout,
                                            const foundation::IndexPath& indexPath) override;
    void didSelectItemAt(ui::UICollectionView& collectionView,
                         const foundation::IndexPath& indexPath) override;

    // The bar keeps its clear look at the top and blurs what scrolls under it.
    void scrollViewDidScroll(ui::UIScrollView& scrollView) override;

    // The back swipe may not start on the calendar's month pages.
    bool gestureRecognizerShouldBegin(ui::UIGestureRecognizer& recognizer) override;

    const std::shared_ptr<CalendarPresenter>& presenter() const { return dependencies_.presenter; }
    const std::shared_ptr<ui::UICollectionView>& calendarHistoryCollectionView() const {
        return collectionView_;
    }
    const std::shared_ptr<CalendarView>& calendarView() const { return calendarView_; }
    const std::shared_ptr<ui::UIView>& emptyStateView() const { return emptyStateView_; }
    const std::shared_ptr<ui::UILabel>& emptyStateLabel() const { return emptyStateLabel_; }
    const std::shared_ptr<ui::UIActivityIndicatorView>& loadingView() const { return loadingView_; }
    const std::shared_ptr<ui::UIBarButtonItem>& menuItem() const { return menuItem_; }
    // The check-in menu as it is now: start a check-in, switch the offer.
    std::shared_ptr<ui::UIMenu> makeCheckInMenu();
    ui::CGFloat calendarHeight() const {
        return dependencies_.isPad ? padCalendarHeight : phoneCalendarHeight;
    }

private:
    void setUpCollectionView();
    void setUpBarItems();
    void updateEmptyState();
    void showEmptyText(const std::string& key);
    void showLoading();
    void hideLoading();
    void reveal();
    void showExplainer(bool isOn);
    std::optional<CalendarDataSourceFactory::SectionData::Kind> kindOf(std::ptrdiff_t section) const;
    ui::CGFloat historyRowHeightAt(std::size_t index);
    static std::string rowShape(const CalendarDataSourceFactory::CalendarHistoryModel& model);
    CalendarView::ConfigurationModel calendarModel(
        const CalendarDataSourceFactory::SectionData& section) const;

    Dependencies dependencies_;
    std::shared_ptr<ui::UICollectionViewFlowLayout> layout_;
    std::shared_ptr<ui::UICollectionView> collectionView_;
    std::shared_ptr<ui::UIView> emptyStateView_ = ui::UIView::make();
    std::shared_ptr<ui::UILabel> emptyStateLabel_ = ui::UILabel::make();
    std::shared_ptr<ui::UIActivityIndicatorView> loadingView_;
    std::shared_ptr<CalendarView> calendarView_;
    std::shared_ptr<HistoryDateView> sizingRow_;
    std::vector<ui::CGFloat> rowHeights_;
    std::unordered_map<std::string, ui::CGFloat> shapeHeights_;
    std::shared_ptr<ui::UIBarButtonItem> menuItem_;
    std::weak_ptr<ui::UIGestureRecognizerDelegate> originalPopGestureDelegate_;
    std::optional<std::string> emptyTextKey_;
};

}  // namespace zova
