#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <vector>

#include "ui/UIView.hpp"

namespace ui {

enum class UIStackViewDistribution { fill, fillEqually, fillProportionally, equalSpacing, equalCentering };
enum class UIStackViewAlignment {
    fill,
    leading,
    top = leading,
    firstBaseline,
    center,
    trailing,
    bottom = trailing,
    lastBaseline
};

// Lines its arranged subviews up along an axis. Across the axis each arranged view follows
// `alignment` (all of the stack's thickness, or its own size up to it); along the axis it takes
// what its intrinsic size and constraints make of that thickness (a width-to-height relation
// holds), distributed by `distribution` over the length there is. Hidden arranged views take no
// room and no spacing. The stack's intrinsic size is its content's, so Auto Layout can size it.
class UIStackView : public UIView {
public:
    static constexpr CGFloat useDefaultSpacing = -1;
    static constexpr CGFloat spacingUseSystem = -2;
    // The system spacing between neighbours.
    static constexpr CGFloat systemSpacing = 8;

    explicit UIStackView(const CGRect& frame = {});
    ~UIStackView() override;
    static std::shared_ptr<UIStackView> make(const CGRect& frame = {});
    static std::shared_ptr<UIStackView> make(const std::vector<std::shared_ptr<UIView>>& arrangedSubviews);

    NSLayoutConstraintAxis axis() const { return axis_; }
    void setAxis(NSLayoutConstraintAxis axis);
    UIStackViewDistribution distribution() const { return distribution_; }
    void setDistribution(UIStackViewDistribution distribution);
    UIStackViewAlignment alignment() const { return alignment_; }
    void setAlignment(UIStackViewAlignment alignment);
    CGFloat spacing() const { return spacing_; }
    void setSpacing(CGFloat spacing);
    bool isLayoutMarginsRelativeArrangement() const { return marginsRelative_; }
    void setLayoutMarginsRelativeArrangement(bool relative);
    bool isBaselineRelativeArrangement = false;
    bool preservesSuperviewLayoutMargins = false;

    const std::vector<std::shared_ptr<UIView>>& arrangedSubviews() const { return arranged_; }
    // Adds the view as a subview too; an arranged view stops being managed by its frame.
    void addArrangedSubview(const std::shared_ptr<UIView>& view);
    void insertArrangedSubview(const std::shared_ptr<UIView>& view, std::size_t index);
    // Stops arranging the view; it stays a subview (remove it from its superview to drop it).
    void removeArrangedSubview(const std::shared_ptr<UIView>& view);
    void setCustomSpacing(CGFloat spacing, const std::shared_ptr<UIView>& after);
    CGFloat customSpacing(const std::shared_ptr<UIView>& after) const;

    // The frames the arranged views get within `bounds` (nothing for hidden ones).
    std::vector<CGRect> arrangedFrames(const CGRect& bounds) const;

    CGSize intrinsicContentSize() const override;
    CGSize sizeThatFits(CGSize size) const override;
    void layoutSubviews() override;
    void willRemoveSubview(UIView& subview) override;
    void subviewHiddenDidChange(UIView& subview) override;

private:
    std::vector<std::shared_ptr<UIView>> arranged_;
    std::map<const UIView*, CGFloat> customSpacing_;
    NSLayoutConstraintAxis axis_ = NSLayoutConstraintAxis::horizontal;
    UIStackViewDistribution distribution_ = UIStackViewDistribution::fill;
    UIStackViewAlignment alignment_ = UIStackViewAlignment::fill;
    CGFloat spacing_ = 0;
    bool marginsRelative_ = false;

    void arrangementChanged();
    CGSize contentSize(const UIView& view, CGFloat room) const;
    UIEdgeInsets contentInsets() const;
};

}  // namespace ui
