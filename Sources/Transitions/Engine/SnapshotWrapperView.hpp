#pragma once

#include <memory>

#include "ui/UIView.hpp"

namespace zova {

// Holds a captured picture of a view (its content view) so that resizing the wrapper resizes
// the picture with it: on layout the content view takes the wrapper's bounds size and sits at
// its centre.
class SnapshotWrapperView final : public ui::UIView {
public:
    // Takes the content view's frame as its own and holds the content view as its only subview.
    static std::shared_ptr<SnapshotWrapperView> make(std::shared_ptr<ui::UIView> contentView);
    // For `make` only (a view cannot add subviews while it is being made).
    explicit SnapshotWrapperView(std::shared_ptr<ui::UIView> contentView);

    const std::shared_ptr<ui::UIView>& contentView() const { return contentView_; }
    void layoutSubviews() override;

private:
    const std::shared_ptr<ui::UIView> contentView_;
};

// A view class that supplies its own snapshot for transitions (none: the usual rules apply).
class HeroCustomSnapshotView {
public:
    virtual ~HeroCustomSnapshotView() = default;
    virtual std::shared_ptr<ui::UIView> customSnapshot() const = 0;
};

}  // namespace zova
