#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Presentation/UserStories/22.Calendar/Presenter/CalendarDataSourceFactory.hpp"
#include "Presentation/UserStories/22.Calendar/Views/CalendarHabitIndicator.hpp"
#include "ui/CACornerMask.hpp"
#include "ui/CAGradientLayer.hpp"
#include "ui/UILabel.hpp"
#include "ui/UIView.hpp"

namespace zova {

// One day of the month calendar: the day number (or the day's mood emoji) in a round well,
// a ring on days with completed listening, a band that joins consecutive listened days (fading
// where a week row or the month ends), and the habit mark at the circle's top-right.
class CalendarDateView : public ui::UIView {
public:
    using ConfigurationModel = CalendarDataSourceFactory::CalendarHistoryModel;
    using Position = CalendarDataSourceFactory::RangleSelectionState;

    static constexpr ui::CGFloat rangeExtension = 20;
    static constexpr ui::CGFloat ringWidth = 2;
    static constexpr ui::CGFloat dayNumberSize = 15;

    // Where the band's ends sit: at the circle's edge, or at the view's edge pushed out by the
    // extension (into the neighbouring day).
    enum class BandEdge { circle, view };
    struct Band {
        BandEdge leading = BandEdge::view;
        BandEdge trailing = BandEdge::view;
        ui::CGFloat leadingExtension = 0;
        ui::CGFloat trailingExtension = 0;
        ui::CACornerMask corners = ui::CACornerMask::none;
        friend bool operator==(const Band&, const Band&) = default;
    };
    // The band's shape and fill for a model: its edges, and the gradient's stops and colours
    // (no colours: the band draws nothing).
    static Band band(const ConfigurationModel& model);
    struct Fill {
        std::vector<ui::CGFloat> locations;
        enum class Stop { colour, clear };
        std::vector<Stop> stops;
        bool ring = false;
        friend bool operator==(const Fill&, const Fill&) = default;
    };
    static Fill fill(const ConfigurationModel& model);

    explicit CalendarDateView(const ui::CGRect& frame, bool isPad);
    static std::shared_ptr<CalendarDateView> make(const ui::CGRect& frame = {});

    // The user's onboarding goal, for the habit mark (set by the calendar before configuring).
    std::optional<std::string> personalGoal;

    void configure(const ConfigurationModel& model);
    void prepareForReuse();
    void layoutSubviews() override;

    const std::optional<ConfigurationModel>& model() const { return model_; }
    const std::shared_ptr<ui::UIView>& moodBackgroundView() const { return moodBackgroundView_; }
    const std::shared_ptr<ui::UILabel>& dateLabel() const { return dateLabel_; }
    const std::shared_ptr<ui::UILabel>& moodEmojiLabel() const { return moodEmojiLabel_; }
    const std::shared_ptr<ui::UIView>& rangeView() const { return rangeView_; }
    const std::shared_ptr<ui::CAGradientLayer>& rangeGradientLayer() const { return rangeGradientLayer_; }
    const std::shared_ptr<CalendarHabitIndicator>& habitIndicatorView() const { return habitIndicatorView_; }
    // The band's layout; none after reuse until the next configuration.
    const std::optional<Band>& currentBand() const { return band_; }
    ui::CGFloat circleSide() const { return isPad_ ? 64 : 32; }

private:
    void build();
    void applyBand(const ConfigurationModel& model);
    void applyFill(const ConfigurationModel& model);
    ui::CGRect circleFrame() const;

    bool isPad_ = false;
    std::shared_ptr<ui::UIView> moodBackgroundView_ = ui::UIView::make();
    std::shared_ptr<ui::UILabel> moodEmojiLabel_ = ui::UILabel::make();
    std::shared_ptr<CalendarHabitIndicator> habitIndicatorView_ = CalendarHabitIndicator::make();
    std::shared_ptr<ui::UILabel> dateLabel_ = ui::UILabel::make();
    std::shared_ptr<ui::UIView> rangeView_ = ui::UIView::make();
    std::shared_ptr<ui::CAGradientLayer> rangeGradientLayer_ = ui::CAGradientLayer::make();
    std::optional<ConfigurationModel> model_;
    std::optional<Band> band_;
};

}  // namespace zova
