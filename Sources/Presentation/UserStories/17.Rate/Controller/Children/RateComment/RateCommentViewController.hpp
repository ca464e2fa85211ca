#pragma once

#include <memory>

#include "Presentation/SharedElements/ScrollStack/ScrollStackTypes.hpp"
#include "Presentation/Shell/ZovaStyledViewController.hpp"
#include "Presentation/UserStories/17.Rate/Controller/Children/RateComment/RateCommentPresenter.hpp"
#include "ui/NSLayoutConstraint.hpp"
#include "ui/UITextViewDelegate.hpp"

namespace zova {

// The comment step edited in place, as a scroll-stack row: the box starts 140 points high and
// grows with its text up to its maximum height, then scrolls inside.
class RateCommentViewController final : public ZovaStyledViewController,
                                        public IRateCommentView,
                                        public ScrollStackRowAnimatable,
                                        public ui::UITextViewDelegate {
public:
    enum class CommentKind { rateSessionKind, moodTrackerKind };
    static constexpr ui::CGFloat defaultHeight = 140, defaultMaxHeight = 200;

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

// Builds the comment step: presenter (delegate held weakly), screen, and the link between them.
namespace RateCommentAssembly {
std::shared_ptr<RateCommentViewController> build(std::weak_ptr<IRateCommentPresenterDelegate> delegate,
                                                 RateCommentView::ConfigurationModel model,
                                                 std::optional<int> charactersLimit,
                                                 RateCommentViewController::CommentKind kind);
}

}  // namespace zova
