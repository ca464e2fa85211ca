#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Presentation/SharedElements/Views/ImageAndTitle/ImageAndTitleContainerView.hpp"
#include "Presentation/SharedElements/Views/Images/URLImageView.hpp"
#include "Presentation/SharedElements/Views/Tags/TagListView.hpp"
#include "Presentation/UserStories/22.Calendar/Presenter/CalendarDataSourceFactory.hpp"
#include "Presentation/UserStories/22.Calendar/Views/CalendarHabitIndicator.hpp"
#include "ui/UIGestureRecognizer.hpp"
#include "ui/UILabel.hpp"
#include "ui/UIView.hpp"

namespace zova {

// One row of the history under the month calendar: the day's heading on its first row, the
// session's picture or the mood's emoji, the title, type and subtitle or the mood's tags and
// comment, and the timeline marks (circles, lines and the band of a run of listened days) that
// join the rows into one line.
class HistoryDateView : public ui::UIView {
public:
    using ConfigurationModel = CalendarDataSourceFactory::CalendarHistoryModel;
    using Position = CalendarDataSourceFactory::RangleSelectionState;

    static constexpr ui::CGFloat bigCircleSide = 18;
    static constexpr ui::CGFloat smallCircleSide = 10;
    static constexpr ui::CGFloat lineWidth = 2;
    static constexpr ui::CGFloat bandWidth = 18;
    static constexpr ui::CGFloat bandRadius = 9;
    static constexpr ui::CGFloat pictureSide = 48;
    static constexpr ui::CGFloat timelineColumn = 10;
    static constexpr ui::CGFloat pictureGap = 24;
    static constexpr ui::CGFloat textGap = 12;
    static constexpr ui::CGFloat commentSize = 12;
    static constexpr int foldedCommentLines = 3;

    // How the band sits in a row: hidden, the whole row, or cut at one end with rounded corners.
    enum class BandShape { hidden, fullHeight, roundedBottom, roundedTop };
    enum class Mark { active, inactive, unchanged, clear };
    struct Timeline {
        bool bigCircleShown = false;
        Mark circlesAndTopLine = Mark::inactive;
        Mark bottomLine = Mark::inactive;
        BandShape band = BandShape::hidden;
        friend bool operator==(const Timeline&, const Timeline&) = default;
    };
    // The timeline marks of a row from its positions, whether it is dated, and whether it ends
    // the list.
    static Timeline timeline(const ConfigurationModel& model);

    // The lines `comment` takes in a row of a list `width` points wide.
    static int commentLineCount(const std::string& comment, ui::CGFloat width, bool isPad);

    HistoryDateView(const ui::CGRect& frame, bool isPad);
    static std::shared_ptr<HistoryDateView> make(const ui::CGRect& frame = {});

    std::function<void()> onTapAction;
    // The user's onboarding goal, for the habit mark (set by the screen before configuring).
    std::optional<std::string> personalGoal;

    void configure(const ConfigurationModel& model);
    void prepareForReuse();
    void layoutSubviews() override;
    ui::CGSize sizeThatFits(ui::CGSize size) const override;
    // Shows the whole comment (a tap on a folded row).
    void unfoldComment();

    const std::shared_ptr<ui::UILabel>& dateLabel() const { return dateLabel_; }
    const std::shared_ptr<ui::UILabel>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::UILabel>& subtitleLabel() const { return subtitleLabel_; }
    const std::shared_ptr<ui::UILabel>& typeLabel() const { return typeLabel_; }
    const std::shared_ptr<ui::UILabel>& commentLabel() const { return commentLabel_; }
    const std::shared_ptr<ui::UILabel>& emojiLabel() const { return emojiLabel_; }
    const std::shared_ptr<ui::UIView>& emojiCover() const { return emojiCover_; }
    const std::shared_ptr<URLImageView>& imageView() const { return imageView_; }
    const std::shared_ptr<TagListView>& tagListView() const { return tagListView_; }
    const std::shared_ptr<CalendarHabitIndicator>& habitIndicatorView() const { return habitIndicatorView_; }
    const std::shared_ptr<ui::UIView>& bigCircleView() const { return bigCircleView_; }
    const std::shared_ptr<ui::UIView>& smallCircleView() const { return smallCircleView_; }
    const std::shared_ptr<ui::UIView>& topToImageLineView() const { return topToImageLineView_; }
    const std::shared_ptr<ui::UIView>& imageToBottomLineView() const { return imageToBottomLineView_; }
    const std::shared_ptr<ui::UIView>& rangeView() const { return rangeView_; }
    const std::shared_ptr<ImageAndTitleContainerView>& imageAndTitleView() const {
        return imageAndTitleView_;
    }
    bool isCommentFolded() const { return commentFolded_; }

private:
    void build();
    void showTexts(const ConfigurationModel& model);
    void showComment(const ConfigurationModel& model);
    void applyTimeline(const ConfigurationModel& model);
    void showPicture(const ConfigurationModel& model);
    void updateTap();
    ui::CGFloat side() const { return isPad_ ? 80 : 24; }
    ui::CGFloat textLeft() const { return side() + timelineColumn + pictureGap + pictureSide + textGap; }
    // The text column's views top to bottom with their heights, at the row's width.
    ui::CGFloat layoutText(ui::CGFloat width, bool apply) const;
    ui::CGFloat contentTop() const;

    bool isPad_ = false;
    bool dated_ = false;
    bool commentFolded_ = false;
    std::string comment_;
    Timeline timeline_;
    std::shared_ptr<ui::UILabel> dateLabel_ = ui::UILabel::make();
    std::shared_ptr<URLImageView> imageView_ = URLImageView::make();
    std::shared_ptr<ui::UIView> emojiCover_ = ui::UIView::make();
    std::shared_ptr<ui::UILabel> emojiLabel_ = ui::UILabel::make();
    std::shared_ptr<CalendarHabitIndicator> habitIndicatorView_ = CalendarHabitIndicator::make();
    std::shared_ptr<ui::UILabel> titleLabel_ = ui::UILabel::make();
    std::shared_ptr<ui::UILabel> subtitleLabel_ = ui::UILabel::make();
    std::shared_ptr<ui::UILabel> typeLabel_ = ui::UILabel::make();
    std::shared_ptr<TagListView> tagListView_ = TagListView::make();
    std::shared_ptr<ui::UILabel> commentLabel_ = ui::UILabel::make();
    std::shared_ptr<ui::UIView> bigCircleView_ = ui::UIView::make();
    std::shared_ptr<ui::UIView> smallCircleView_ = ui::UIView::make();
    std::shared_ptr<ui::UIView> topToImageLineView_ = ui::UIView::make();
    std::shared_ptr<ui::UIView> imageToBottomLineView_ = ui::UIView::make();
    std::shared_ptr<ui::UIView> rangeView_ = ui::UIView::make();
    std::shared_ptr<ImageAndTitleContainerView> imageAndTitleView_;
    std::shared_ptr<ui::UIGestureRecognizer> tap_;
};

}  // namespace zova
