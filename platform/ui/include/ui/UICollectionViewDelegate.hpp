#pragma once

#include <string>

#include "foundation/IndexPath.hpp"
#include "ui/UIScrollViewDelegate.hpp"

namespace ui {

class UICollectionView;
class UICollectionViewCell;
class UICollectionReusableView;

// What a collection view tells its delegate (the scroll view's `delegate`, when it is one of
// these) about highlight, selection and elements coming on and off screen. Every member is
// optional. A touch on an item: shouldHighlight, didHighlight, then on release didUnhighlight,
// shouldSelect (or shouldDeselect when multiple selection toggles it off), didSelect.
class UICollectionViewDelegate : public UIScrollViewDelegate {
public:
    virtual bool shouldHighlightItemAt(UICollectionView& /*cv*/, const foundation::IndexPath& /*ip*/) {
        return true;
    }
    virtual void didHighlightItemAt(UICollectionView& /*cv*/, const foundation::IndexPath& /*ip*/) {}
    virtual void didUnhighlightItemAt(UICollectionView& /*cv*/, const foundation::IndexPath& /*ip*/) {}
    virtual bool shouldSelectItemAt(UICollectionView& /*cv*/, const foundation::IndexPath& /*ip*/) {
        return true;
    }
    virtual bool shouldDeselectItemAt(UICollectionView& /*cv*/, const foundation::IndexPath& /*ip*/) {
        return true;
    }
    virtual void didSelectItemAt(UICollectionView& /*cv*/, const foundation::IndexPath& /*ip*/) {}
    virtual void didDeselectItemAt(UICollectionView& /*cv*/, const foundation::IndexPath& /*ip*/) {}

    virtual void willDisplayCell(UICollectionView& /*cv*/, UICollectionViewCell& /*cell*/,
                                 const foundation::IndexPath& /*ip*/) {}
    virtual void didEndDisplayingCell(UICollectionView& /*cv*/, UICollectionViewCell& /*cell*/,
                                      const foundation::IndexPath& /*ip*/) {}
    virtual void willDisplaySupplementaryView(UICollectionView& /*cv*/, UICollectionReusableView& /*view*/,
                                              const std::string& /*kind*/,
                                              const foundation::IndexPath& /*ip*/) {}
    virtual void didEndDisplayingSupplementaryView(UICollectionView& /*cv*/,
                                                   UICollectionReusableView& /*view*/,
                                                   const std::string& /*kind*/,
                                                   const foundation::IndexPath& /*ip*/) {}
};

}  // namespace ui
