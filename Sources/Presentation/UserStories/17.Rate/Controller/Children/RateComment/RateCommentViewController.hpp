#pragma once

#include <memory>

#include "Presentation/AppShell/Base/Controllers/ZovaStyledViewController.hpp"
#include "Presentation/SharedElements/ScrollStack/ScrollStackTypes.hpp"
#include "Presentation/UserStories/17.Rate/Controller/Children/RateComment/RateCommentPresenter.hpp"
#include "ui/NSLayoutConstraint.hpp"
#include "ui/UITextViewDelegate.hpp"

namespace zova {

// The comment step as a scroll-stack row. Edited in place (the rating sheet, the mood check-in)
// the box starts 140 points high and grows with its text up to its maximum height, then scrolls
// inside; the compact `regular` box (50 points) is not edited in place: a tap opens the
// full-screen editor with its text, and the text confirmed there comes back into the box.
class RateCommentViewController final : public ZovaStyledViewController,
                                        public IRateCommentView,
                                        public ScrollStackRowAnimatable,
                                        public ui::UITextViewDelegate {
public:
    enum class CommentKind { regular, rateSessionKind, moodTrackerKind };
    static constexpr ui::CGFloat defaultHeight = 140, defaultMaxHeight = 200, compactHeight = 50;
    static constexpr double compactHighlightDuration = 0.01;

    RateCommentViewController(std::shared_ptr<RateCommentPresenter> presenter, CommentKind kind)
        : presenter_(std::move(presenter)), kind_(kind) {}

    const std::shared_ptr<RateCommentView>& rateCommentView();
    ui::CGFloat commentMaxHeight() const { return commentMaxHeight_; }
    // The most the box may grow to; a new value re-fits the box at once.
    void setCommentMaxHeight(ui::CGFloat height);
    // The box's current height.
    ui::CGFloat commentHeight() const;
    CommentKind kind() const { return kind_; }

    void viewDidLoad() override;
    void update(const RateCommentView::ConfigurationModel& model) override;
    void textViewDidChange(ui::UITextView& view) override;
    bool textViewShouldBeginEditing(ui::UITextView&) override { return kind_ != CommentKind::regular; }
    // What a tap on a compact box does: the editor opens with the box's text.
    void commentTapped();

    void willBeginAnimationTransition(bool toHide) override {
        if (!toHide) view()->setAlpha(0);
    }
    void animateTransition(bool toHide) override { view()->setAlpha(toHide ? 0 : 1); }

private:
    std::shared_ptr<RateCommentPresenter> presenter_;
    CommentKind kind_;
    std::shared_ptr<RateCommentView> rateCommentView_;
    std::shared_ptr<ui::NSLayoutConstraint> commentHeightConstraint_;
    ui::CGFloat commentMaxHeight_ = defaultMaxHeight;

    ui::CGFloat fittedHeight() const;
    void setCommentHeight(ui::CGFloat height);
};

// Builds the comment step: router, presenter (delegate held weakly), screen, and the links
// between them. The editor opens from `host` (the hosting screen; none: the step itself).
namespace RateCommentAssembly {
std::shared_ptr<RateCommentViewController> build(std::weak_ptr<IRateCommentPresenterDelegate> delegate,
                                                 RateCommentView::ConfigurationModel model,
                                                 std::optional<int> charactersLimit,
                                                 RateCommentViewController::CommentKind kind,
                                                 std::weak_ptr<ui::UIViewController> host = {});
}

}  // namespace zova
