#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Presentation/UserStories/22.Calendar/Presenter/CalendarDataSourceFactory.hpp"
#include "Presentation/UserStories/22.Calendar/Presenter/CalendarViewDelegate.hpp"
#include "Presentation/UserStories/22.Calendar/Views/CalendarMetrics.hpp"
#include "Presentation/UserStories/22.Calendar/Views/CalendarMonthLayout.hpp"
#include "ui/UICollectionView.hpp"
#include "ui/UICollectionViewDataSource.hpp"
#include "ui/UICollectionViewDelegate.hpp"
#include "ui/UILabel.hpp"
#include "ui/UIView.hpp"

namespace zova {

// The month calendar on top of the calendar screen: a row of weekday initials over months that
// page sideways one at a time, each with its title and one day view per day. Taps on days and
// the visible month go to the delegate, which also keeps the month position while the hosting
// cell is reused.
class CalendarView : public ui::UIView,
                     public ui::UICollectionViewDataSource,
                     public ui::UICollectionViewDelegate {
public:
    static inline const std::string dayCellIdentifier = "CalendarDateViewCell";
    static inline const std::string headerIdentifier = "CalendarSectionHeaderView";

    struct ConfigurationModel {
        foundation::Date fromDate;
        foundation::Date toDate;
        foundation::Date anchorDate;
        foundation::Calendar calendar;
        CalendarDataSourceFactory::SectionData::Items calendarDataSource;
        std::weak_ptr<CalendarViewDelegate> delegate;
        std::optional<ui::CGPoint> offset;
        // The user's onboarding goal, for the days' habit marks.
        std::optional<std::string> personalGoal;
    };

    CalendarView(const ui::CGRect& frame, CalendarMetrics metrics);
    static std::shared_ptr<CalendarView> make(const ui::CGRect& frame = {});
    static std::shared_ptr<CalendarView> make(const ui::CGRect& frame, CalendarMetrics metrics);

    void configure(const ConfigurationModel& model);
    void prepareForReuse();
    void layoutSubviews() override;

    const std::shared_ptr<ui::UICollectionView>& calendarCollectionView() const { return collectionView_; }
    const std::vector<std::shared_ptr<ui::UILabel>>& weekdayLabels() const { return weekdayLabels_; }
    const std::vector<foundation::Date>& monthStarts() const { return monthStarts_; }
    const std::optional<ConfigurationModel>& model() const { return model_; }
    const CalendarMetrics& metrics() const { return metrics_; }
    // The entry a day cell shows for `day`: the day's last mood, else its last entry, else a
    // blank day of its own.
    CalendarDataSourceFactory::CalendarHistoryModel dayModel(foundation::Date day) const;
    // Pages to the month holding `date`, telling the delegate which month shows.
    void scrollToMonth(foundation::Date date, bool animated);
    std::size_t currentMonthIndex() const;

    std::ptrdiff_t numberOfSections(ui::UICollectionView& collectionView) override;
    std::ptrdiff_t numberOfItemsInSection(ui::UICollectionView& collectionView,
                                          std::ptrdiff_t section) override;
    std::shared_ptr<ui::UICollectionViewCell> cellForItemAt(ui::UICollectionView& collectionView,
                                                            const foundation::IndexPath& indexPath) override;
    std::shared_ptr<ui::UICollectionReusableView> viewForSupplementaryElementOfKind(
        ui::UICollectionView& collectionView, const std::string& kind,
        const foundation::IndexPath& indexPath) override;
    void didSelectItemAt(ui::UICollectionView& collectionView,
                         const foundation::IndexPath& indexPath) override;
    void scrollViewDidScroll(ui::UIScrollView& scrollView) override;

private:
    void setUpOnce();
    void setUpMonthView();
    void buildWeekdays();
    void configureDay(ui::UICollectionViewCell& cell, const foundation::IndexPath& indexPath) const;
    std::optional<std::size_t> anchorCount(const ConfigurationModel& model) const;
    void reportMonth(std::size_t index);

    CalendarMetrics metrics_;
    std::shared_ptr<CalendarMonthLayout> layout_;
    std::shared_ptr<ui::UICollectionView> collectionView_;
    std::shared_ptr<ui::UIView> weekdaysView_ = ui::UIView::make();
    std::vector<std::shared_ptr<ui::UILabel>> weekdayLabels_;
    std::shared_ptr<ui::UIView> backgroundView_ = ui::UIView::make();
    std::shared_ptr<ui::UIView> topLine_ = ui::UIView::make();
    std::shared_ptr<ui::UIView> bottomLine_ = ui::UIView::make();
    std::optional<ConfigurationModel> model_;
    std::vector<foundation::Date> monthStarts_;
    std::map<foundation::Date, std::size_t> dayIndex_;
    std::optional<std::size_t> reportedMonth_;
};

}  // namespace zova
