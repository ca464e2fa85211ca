#pragma once

#include <memory>

#include "ui/UICollectionView.hpp"

namespace zova {

// A collection view whose intrinsic height is its content height, so the stack, cell or
// scroll view holding it grows to show every item and it never scrolls itself. Its width comes
// from constraints. Every content-size write invalidates the intrinsic size.
class ContentSizedCollectionView : public ui::UICollectionView {
public:
    using ui::UICollectionView::UICollectionView;
    static std::shared_ptr<ContentSizedCollectionView> make(
        const ui::CGRect& frame, std::shared_ptr<ui::UICollectionViewLayout> layout) {
        return std::make_shared<ContentSizedCollectionView>(frame, std::move(layout));
    }

    void setContentSize(ui::CGSize size) override {
        ui::UICollectionView::setContentSize(size);
        invalidateIntrinsicContentSize();
    }
    ui::CGSize intrinsicContentSize() const override { return {noIntrinsicMetric, contentSize().height}; }
};

// A collection view that never delays touches to its content, so controls in its cells
// highlight the moment they are touched (writing `delaysContentTouches` changes nothing).
class CustomCollectionView : public ui::UICollectionView {
public:
    using ui::UICollectionView::UICollectionView;
    static std::shared_ptr<CustomCollectionView> make(const ui::CGRect& frame,
                                                      std::shared_ptr<ui::UICollectionViewLayout> layout) {
        return std::make_shared<CustomCollectionView>(frame, std::move(layout));
    }

    bool delaysContentTouchesInEffect() const override { return false; }
};

}  // namespace zova
