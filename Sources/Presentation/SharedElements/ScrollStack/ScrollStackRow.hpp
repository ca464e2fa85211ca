#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "Presentation/SharedElements/ScrollStack/ScrollStackSeparator.hpp"
#include "Presentation/SharedElements/ScrollStack/ScrollStackTypes.hpp"
#include "ui/NSLayoutConstraint.hpp"
#include "ui/UIGestureRecognizerDelegate.hpp"
#include "ui/UITapGestureRecognizer.hpp"
#include "ui/UIView.hpp"
#include "ui/UIViewController.hpp"

namespace zova {

// One row of a `ScrollStack`: hosts a plain view or a child controller's view inside its
// margins and padding, draws a separator along its bottom edge (its trailing edge in a
// horizontal stack), sizes itself as the hosted controller asks, reports taps that land
// outside controls and forwards presses to content that shows a pressed state. Rows are
// created, inserted and removed by the stack only; a row knows its stack weakly.
class ScrollStackRow : public ui::UIView, public ui::UIGestureRecognizerDelegate {
public:
    // The four edge constraints of the content or of the separator.
    struct ConstraintsHolder {
        std::shared_ptr<ui::NSLayoutConstraint> top, left, bottom, right;
    };

    static std::shared_ptr<ScrollStackRow> make(std::shared_ptr<ui::UIView> view,
                                                const std::shared_ptr<ScrollStack>& stack);
    static std::shared_ptr<ScrollStackRow> make(std::shared_ptr<ui::UIViewController> controller,
                                                const std::shared_ptr<ScrollStack>& stack);
    // Use `make`: the row is set up once it is shared.
    ScrollStackRow(std::shared_ptr<ui::UIView> view, std::shared_ptr<ui::UIViewController> controller,
                   const std::shared_ptr<ScrollStack>& stack);

    std::shared_ptr<ScrollStack> stack() const { return stack_.lock(); }
    const std::shared_ptr<ui::UITapGestureRecognizer>& onTapGestureRecognizer();
    std::optional<std::size_t> index() const;

    const ui::UIColor& rowHighlightColor() const { return rowHighlightColor_; }
    void setRowHighlightColor(ui::UIColor color) { rowHighlightColor_ = std::move(color); }
    const ui::UIColor& rowBackgroundColor() const { return rowBackgroundColor_; }
    void setRowBackgroundColor(ui::UIColor color);
    const std::function<void(ScrollStackRow&)>& onTapView() const { return onTapView_; }
    void setOnTapView(std::function<void(ScrollStackRow&)> handler);

    const std::shared_ptr<ui::UIViewController>& controller() const { return controller_; }
    const std::shared_ptr<ui::UIView>& contentView() const { return contentView_; }
    const std::shared_ptr<ScrollStackSeparator>& separatorView() const { return separatorView_; }
    ui::NSLayoutConstraintAxis separatorAxis() const { return separatorAxis_; }
    const std::optional<ConstraintsHolder>& paddingConstraints() const { return paddingConstraints_; }

    ui::UIEdgeInsets separatorInsets() const { return separatorInsets_; }
    void setSeparatorInsets(ui::UIEdgeInsets insets);
    bool isSeparatorHidden() const { return isSeparatorHidden_; }
    void setSeparatorHidden(bool hidden);
    ui::UIEdgeInsets rowInsets() const { return layoutMargins(); }
    void setRowInsets(ui::UIEdgeInsets insets) { setLayoutMargins(insets); }
    ui::UIEdgeInsets rowPadding() const { return rowPadding_; }
    void setRowPadding(ui::UIEdgeInsets padding);

    // The separator's alpha follows the hidden flag at once (it never fades).
    void setHidden(bool hidden) override;

    // Takes the content out of the row and the row out of the stack.
    void removeFromStackView();
    // Forgets the content and controller when another row has taken the content over (a view
    // added again moves to its new row), so leaving does not take them from that row.
    void forgetContentMovedElsewhere();
    // Copies the stack's look and insets into the row.
    void applyParentStackAttributes();
    // Rebuilds the content and separator constraints for the stack's current axis.
    void rebuildForStackAxis();
    // Applies what the hosted controller answers for the stack's axis.
    void applyControllerSize();
    void setupRowToFixedValue(ui::CGFloat extent);
    void setupRowSizeToFitLayout();

    void layoutSubviews() override;
    bool shouldReceive(ui::UIGestureRecognizer& recognizer, const ui::UITouch& touch) override;
    void touchesBegan(const ui::UITouchSet& touches, const ui::UIEvent& event) override;
    void touchesMoved(const ui::UITouchSet& touches, const ui::UIEvent& event) override;
    void touchesEnded(const ui::UITouchSet& touches, const ui::UIEvent& event) override;
    void touchesCancelled(const ui::UITouchSet& touches, const ui::UIEvent& event) override;

private:
    std::weak_ptr<ScrollStack> stack_;
    std::shared_ptr<ui::UITapGestureRecognizer> tap_;
    std::optional<ConstraintsHolder> separatorConstraints_;
    std::optional<ConstraintsHolder> paddingConstraints_;
    ui::NSLayoutConstraintAxis separatorAxis_ = ui::NSLayoutConstraintAxis::horizontal;
    ui::UIColor rowHighlightColor_;
    ui::UIColor rowBackgroundColor_;
    std::function<void(ScrollStackRow&)> onTapView_;
    std::shared_ptr<ui::UIViewController> controller_;
    std::shared_ptr<ui::UIView> contentView_;
    std::shared_ptr<ScrollStackSeparator> separatorView_ = ScrollStackSeparator::make();
    ui::UIEdgeInsets separatorInsets_;
    bool isSeparatorHidden_ = false;
    ui::UIEdgeInsets rowPadding_;
    std::optional<ui::CGSize> lastRequestedSize_;

    void setupPostInit();
    void didUpdateContentViewContraints();
    void didUpdateSeparatorViewContraintsIfNeeded();
    void didUpdateSeparatorAxis();
    void didUpdateSeparatorInsets();
    // Sets the separator's axis to the opposite of the stack's; when that changed it, the
    // separator's constraints are re-activated and the row lays out at once.
    void updateSeparatorAxisForStack();
    void handleTap(ui::UITapGestureRecognizer& recognizer);
    ScrollStackRowHighlightable* highlightableContent() const;
    void removeSizeConstraints(bool width, bool height);
};

}  // namespace zova
