#pragma once

#include <cstddef>
#include <memory>

#include "Presentation/SharedElements/KeyboardAvoiding/TPKeyboardAvoidingScrollView.hpp"
#include "Presentation/SharedElements/StackViewContainer/IStackViewContainer.hpp"
#include "Presentation/SharedElements/StackViewContainer/NibAwakable.hpp"
#include "ui/NSLayoutConstraint.hpp"
#include "ui/UIStackView.hpp"

namespace zova {

// A keyboard-avoiding scroll view around a vertical stack view: the column many screens are
// built from. An optional placeholder stays the last arranged view while shown; the stack is
// at least as tall as the visible area (one point more when it should always bounce), which
// an equal-height constraint whose constant follows the content inset keeps; and touches
// above the content's top edge can be left to the views behind.
class StackViewContainer : public TPKeyboardAvoidingScrollView,
                           public IStackViewContainer,
                           public NibAwakable {
public:
    // The container with its stack view, placeholder and spacer constraint in place.
    static std::shared_ptr<StackViewContainer> make(const ui::CGRect& frame = {});
    explicit StackViewContainer(const ui::CGRect& frame = {});

    const std::shared_ptr<ui::UIStackView>& stackView() const { return stackView_; }
    const std::shared_ptr<ui::UIView>& placeholderView() const { return placeholderView_; }
    void setPlaceholderView(std::shared_ptr<ui::UIView> view) { placeholderView_ = std::move(view); }
    const std::shared_ptr<ui::NSLayoutConstraint>& additionalSpaceHeightEqualConstraint() const {
        return additionalSpaceHeightEqualConstraint_;
    }
    bool shouldAvoidContentInsetTouches = false;
    bool shouldBounceAlways() const { return shouldBounceAlways_; }
    void setShouldBounceAlways(bool bounce);

    bool isPlaceholderShown() const;
    void setPlaceholderShown(bool shown);

    // IStackViewContainer
    void addArrangedView(const std::shared_ptr<ui::UIView>& view) override;
    void removeArrangedView(const std::shared_ptr<ui::UIView>& view) override;
    void insertArrangedView(const std::shared_ptr<ui::UIView>& view, std::size_t index) override;
    void replaceArrangedView(const std::shared_ptr<ui::UIView>& view,
                             const std::shared_ptr<ui::UIView>& replacement) override;
    void removeAllArrangedViews() override;
    std::size_t insertionIndex() const override;

    // A clear view of the given height, held by a height constraint at `priority`.
    static std::shared_ptr<ui::UIView> makeSpacer(
        ui::CGFloat height, ui::UILayoutPriority priority = ui::layoutPriority::defaultHigh);

    // An empty container (one made without `make`, holding nothing) is replaced by a built one
    // with its frame, autoresizing and the constraints it holds; any other is kept.
    std::shared_ptr<ui::UIView> loadFromNib() override;

    void setContentInset(ui::UIEdgeInsets inset) override;
    bool pointInside(ui::CGPoint point) const override;
    void layoutSubviews() override;

private:
    std::shared_ptr<ui::UIStackView> stackView_ = ui::UIStackView::make();
    std::shared_ptr<ui::UIView> placeholderView_;
    std::shared_ptr<ui::NSLayoutConstraint> additionalSpaceHeightEqualConstraint_;
    bool shouldBounceAlways_ = true;

    void build();
    void updateSpacerConstant();
    std::ptrdiff_t arrangedIndex(const std::shared_ptr<ui::UIView>& view) const;
};

}  // namespace zova
