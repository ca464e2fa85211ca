#pragma once

#include <memory>

#include "ui/UICollectionReusableView.hpp"

namespace ui {

// A collection view's cell: a content view for its subviews above an optional background view
// and a selected background view that shows while the cell is selected or highlighted. The
// collection view sets `isHighlighted` while a touch is down on it and `isSelected` with the
// selection. Subclasses override the setters to restyle; they call the base.
class UICollectionViewCell : public UICollectionReusableView {
public:
    explicit UICollectionViewCell(const CGRect& frame = {});
    ~UICollectionViewCell() override;

    // Fills the cell; put subviews here.
    const std::shared_ptr<UIView>& contentView() const { return contentView_; }

    const std::shared_ptr<UIView>& backgroundView() const { return backgroundView_; }
    void setBackgroundView(std::shared_ptr<UIView> view);
    const std::shared_ptr<UIView>& selectedBackgroundView() const { return selectedBackgroundView_; }
    void setSelectedBackgroundView(std::shared_ptr<UIView> view);

    bool isSelected() const { return selected_; }
    virtual void setSelected(bool selected);
    bool isHighlighted() const { return highlighted_; }
    virtual void setHighlighted(bool highlighted);

    // Clears selection and highlight.
    void prepareForReuse() override;
    void layoutSubviews() override;
    void didMoveToSuperview() override;

protected:
    const UIView& sizingView() const override { return *contentView_; }
    // Called once the content view is a subview of the cell (constraints between the two can be
    // made from then on).
    virtual void contentViewDidInstall() {}

private:
    friend class UICollectionView;
    std::shared_ptr<UIView> contentView_;
    std::shared_ptr<UIView> backgroundView_;
    std::shared_ptr<UIView> selectedBackgroundView_;
    bool selected_ = false;
    bool highlighted_ = false;

    void updateSelectedBackground();
    // The content and background views join the cell once a shared_ptr owns it (a view adds
    // subviews only then): when the collection view makes it, or at its first layout.
    void installSubviewsIfNeeded();
    bool owned() const { return !weak_from_this().expired(); }
};

}  // namespace ui
