#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ui/UIColor.hpp"
#include "ui/UIEdgeInsets.hpp"
#include "ui/UITableViewCellAccessoryType.hpp"
#include "ui/UITableViewCellSelectionStyle.hpp"
#include "ui/UITableViewCellStyle.hpp"
#include "ui/UITableViewStyle.hpp"
#include "ui/UIView.hpp"

namespace ui {

class UIImageView;
class UILabel;
class UITableView;

// One row of a table. Its content goes into `contentView`; the built-in styles add a title,
// a detail text and an image there. Behind the content lie the background view and, while
// the cell is highlighted or selected (unless its selection style is none), the selected
// background view. The table it shows in gives it a hairline separator at its bottom edge.
// Always held by `std::shared_ptr`; main thread only.
class UITableViewCell : public UIView {
public:
    using CellStyle = UITableViewCellStyle;
    using SelectionStyle = UITableViewCellSelectionStyle;
    using AccessoryType = UITableViewCellAccessoryType;

    // The space at the leading and trailing edges of the built-in layouts, and above and
    // below their text; the shortest a self-sizing built-in cell gets.
    static constexpr CGFloat contentMargin = 15;
    static constexpr CGFloat verticalPadding = 11;
    static constexpr CGFloat minimumHeight = 44;
    // The width the accessory takes at the trailing edge.
    static constexpr CGFloat accessoryWidth = 34;
    // How long an animated highlight or selection change takes.
    static constexpr double selectionAnimationDuration = 0.25;

    UITableViewCell(CellStyle style, std::optional<std::string> reuseIdentifier);
    explicit UITableViewCell(const CGRect& frame = {});
    ~UITableViewCell() override;
    static std::shared_ptr<UITableViewCell> make(CellStyle style,
                                                 std::optional<std::string> reuseIdentifier) {
        auto cell = std::make_shared<UITableViewCell>(style, std::move(reuseIdentifier));
        cell->installParts();
        return cell;
    }

    CellStyle style() const { return style_; }
    const std::optional<std::string>& reuseIdentifier() const { return reuseIdentifier_; }

    const std::shared_ptr<UIView>& contentView() const { return contentView_; }
    // The built-in parts, made on first use (the detail text exists only in styles that show it).
    const std::shared_ptr<UILabel>& textLabel();
    std::shared_ptr<UILabel> detailTextLabel();
    const std::shared_ptr<UIImageView>& imageView();

    const std::shared_ptr<UIView>& backgroundView() const { return backgroundView_; }
    void setBackgroundView(std::shared_ptr<UIView> view);
    // Made on first use with the standard highlight colour; none hides the highlight.
    const std::shared_ptr<UIView>& selectedBackgroundView();
    void setSelectedBackgroundView(std::shared_ptr<UIView> view);

    SelectionStyle selectionStyle() const { return selectionStyle_; }
    void setSelectionStyle(SelectionStyle style);
    AccessoryType accessoryType() const { return accessoryType_; }
    void setAccessoryType(AccessoryType type);

    // The separator's inset: the cell's own once set, else its table's.
    UIEdgeInsets separatorInset() const;
    void setSeparatorInset(UIEdgeInsets inset);

    bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool highlighted) { setHighlighted(highlighted, false); }
    virtual void setHighlighted(bool highlighted, bool animated);
    bool isSelected() const { return selected_; }
    void setSelected(bool selected) { setSelected(selected, false); }
    virtual void setSelected(bool selected, bool animated);

    // Called before the table hands the cell out again; resets highlight and selection.
    // Subclasses reset what they show and call this.
    virtual void prepareForReuse();

    // UIView
    void setBackgroundColor(std::optional<UIColor> color) override;
    void layoutSubviews() override;
    CGSize sizeThatFits(CGSize size) const override;

    // Internal: how the table shows the cell.
    void applyTableAppearance(UITableViewStyle style, bool showsSeparator, UIEdgeInsets separatorInset,
                              const UIColor& separatorColor, CGFloat separatorHeight);
    CGFloat separatorHeight() const { return showsSeparator_ ? separatorHeight_ : 0; }
    // The separator line's frame in the cell, while it shows.
    std::optional<CGRect> separatorFrame() const;
    // The height the cell needs at `width`: its content view's Auto Layout fitting when the
    // content is constrained, else the built-in layout's, plus the separator.
    CGFloat fittingHeight(CGFloat width);

private:
    CellStyle style_ = CellStyle::defaultStyle;
    std::optional<std::string> reuseIdentifier_;
    std::shared_ptr<UIView> contentView_;
    std::shared_ptr<UILabel> textLabel_;
    std::shared_ptr<UILabel> detailTextLabel_;
    std::shared_ptr<UIImageView> imageView_;
    std::shared_ptr<UIView> backgroundView_;
    std::shared_ptr<UIView> selectedBackgroundView_;
    std::shared_ptr<UIImageView> accessoryView_;
    std::shared_ptr<UIView> separatorView_;
    SelectionStyle selectionStyle_ = SelectionStyle::defaultStyle;
    AccessoryType accessoryType_ = AccessoryType::none;
    std::optional<UIEdgeInsets> ownSeparatorInset_;
    UIEdgeInsets tableSeparatorInset_{0, 15, 0, 0};
    CGFloat separatorHeight_ = 0;
    bool showsSeparator_ = false;
    bool highlighted_ = false;
    bool selected_ = false;
    bool ownBackgroundColor_ = false;
    bool applyingTableBackground_ = false;

    bool installed_ = false;

    void makeContentView();
    // Puts the parts into the cell, in their order, once the cell is owned by a shared_ptr
    // (a view adds subviews only then).
    void installParts();
    void arrangeParts();
    void updateSelectedBackground(bool animated);
    bool showsSelectedLook() const;
    void layoutBuiltInParts(const CGRect& content);
    bool hasConstrainedContent() const;
    CGFloat builtInContentHeight(CGFloat width) const;
};

}  // namespace ui
