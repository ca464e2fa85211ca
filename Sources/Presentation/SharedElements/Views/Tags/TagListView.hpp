#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Core/Theme/Fonts.hpp"
#include "Core/Theme/Palette.hpp"
#include "Presentation/SharedElements/Views/Tags/TagView.hpp"
#include "ui/CGSize.hpp"
#include "ui/UIView.hpp"

namespace zova {

class TagListView;

// What a tag list reports: a tag was pressed, or its remove button was. Both are optional
// (the defaults do nothing); removing the tag is the delegate's business.
class TagListViewDelegate {
public:
    virtual ~TagListViewDelegate() = default;
    virtual void tagPressed(const std::string& /*title*/, TagView& /*tagView*/, TagListView& /*sender*/) {}
    virtual void tagRemoveButtonPressed(const std::string& /*title*/, TagView& /*tagView*/,
                                        TagListView& /*sender*/) {}
};

// Tag chips laid out in wrapping rows, left to right (mirrored for right-to-left layouts),
// each row placed by the alignment; every tag sits in a background view that carries its
// optional shadow. Rows are placed by each row's own tallest tag.
//
// Style setters copy their value into every existing tag; those that change sizes lay the
// list out again.
class TagListView : public ui::UIView {
public:
    enum class Alignment { left = 0, center = 1, right = 2, leading = 3, trailing = 4 };
    enum class Kind { calendar };

    struct Private {};
    explicit TagListView(Private, const ui::CGRect& frame = {});
    static std::shared_ptr<TagListView> make(const ui::CGRect& frame = {});

    // Tag look (restyles every tag).
    void setTextColor(const ui::UIColor& color);
    void setSelectedTextColor(const ui::UIColor& color);
    void setTagLineBreakMode(ui::NSLineBreakMode mode);
    void setTagBackgroundColor(const ui::UIColor& color);
    void setTagHighlightedBackgroundColor(const std::optional<ui::UIColor>& color);
    void setTagSelectedBackgroundColor(const std::optional<ui::UIColor>& color);
    void setCornerRadius(ui::CGFloat radius);
    void setBorderWidth(ui::CGFloat width);
    void setBorderColor(const std::optional<ui::UIColor>& color);
    void setSelectedBorderColor(const std::optional<ui::UIColor>& color);
    void setRemoveIconLineColor(const ui::UIColor& color);
    // Tag sizes (restyle and lay out again).
    void setPaddingYTop(ui::CGFloat value);
    void setPaddingYBottom(ui::CGFloat value);
    void setInterItemYSpacing(ui::CGFloat value);
    void setPaddingX(ui::CGFloat value);
    void setExplicitHeight(ui::CGFloat value);
    void setExplicitWidth(ui::CGFloat value);
    void setEnableRemoveButton(bool enable);
    void setEnableEmojiView(bool enable);
    void setRemoveButtonIconSize(ui::CGFloat value);
    void setEmojiIconSize(ui::CGFloat value);
    void setRemoveIconLineWidth(ui::CGFloat value);
    void setTextFont(const ui::UIFont& font);
    // List layout (lays out again).
    void setMarginX(ui::CGFloat value);
    void setMarginY(ui::CGFloat value);
    void setAlignment(Alignment alignment);
    // Raw values above 4 make no alignment and change nothing.
    void setAlignment(int rawValue);
    void setShadow(const ui::UIColor& color, ui::CGFloat radius, ui::CGSize offset, float opacity);

    Alignment alignment() const { return alignment_; }
    ui::CGFloat marginX() const { return marginX_; }
    ui::CGFloat marginY() const { return marginY_; }
    const ui::UIFont& textFont() const { return textFont_; }
    std::weak_ptr<TagListViewDelegate> delegate;

    // Creating tags.
    std::shared_ptr<TagView> createNewTagView(const std::string& title,
                                              const std::optional<std::string>& emoji);
    std::shared_ptr<TagView> addTag(const std::string& title);
    std::shared_ptr<TagView> addTag(const std::string& title, const std::string& emoji);
    // Habit tags (the orange look of alcohol, smoking and gambling) take `Palette::warning()`.
    void applyHabitLook(TagView& tag);
    std::shared_ptr<TagView> addTagView(const std::shared_ptr<TagView>& tag, bool isAutomatic);
    std::vector<std::shared_ptr<TagView>> addTagViews(const std::vector<std::shared_ptr<TagView>>& tags,
                                                      bool isAutomatic);
    std::shared_ptr<TagView> insertTag(const std::string& title, std::size_t index);
    std::shared_ptr<TagView> insertTagView(const std::shared_ptr<TagView>& tag, std::size_t index);
    void setTitle(const std::string& title, std::size_t index);

    // Removing tags.
    void removeTag(const std::string& title);
    void removeTagView(const std::shared_ptr<TagView>& tag, bool animated);
    void removeAllTags(bool isAutomatic);

    // Selection and visibility.
    std::vector<std::shared_ptr<TagView>> selectedTags() const;
    void selectTags(const std::set<std::string>& titles);
    void selectTags(const std::set<std::string>& emojis, bool deselectOthers);
    void hideTags(const std::vector<std::string>& except, bool animated);
    void showTags(const std::vector<std::string>& except, bool animated);
    std::optional<ui::CGRect> frameOfTag(const std::shared_ptr<TagView>& tag) const;

    void rearrange() { rearrangeViews(false); }
    void blockUpdating() { updatingBlocked_ = true; }
    void unblockUpdating() { updatingBlocked_ = false; }
    void removeHighlighting();
    void apply(Kind kind);
    void tagPressed(TagView& tag);
    void removeButtonPressed(TagCloseButton& button);

    const std::vector<std::shared_ptr<TagView>>& tagViews() const { return tagViews_; }
    const std::vector<std::shared_ptr<ui::UIView>>& tagBackgroundViews() const { return tagBackgroundViews_; }
    const std::vector<std::shared_ptr<ui::UIView>>& rowViews() const { return rowViews_; }
    int rows() const { return rows_; }

    void rearrangeViews(bool isAutomatic);
    ui::CGSize intrinsicContentSize() const override;
    void layoutSubviews() override;

private:
    ui::UIColor textColor_ = ui::UIColor::white();
    ui::UIColor selectedTextColor_ = ui::UIColor::white();
    ui::NSLineBreakMode tagLineBreakMode_ = ui::NSLineBreakMode::byTruncatingMiddle;
    ui::UIColor tagBackgroundColor_ = ui::UIColor::gray();
    std::optional<ui::UIColor> tagHighlightedBackgroundColor_;
    std::optional<ui::UIColor> tagSelectedBackgroundColor_;
    ui::CGFloat cornerRadius_ = 0;
    ui::CGFloat borderWidth_ = 0;
    std::optional<ui::UIColor> borderColor_;
    std::optional<ui::UIColor> selectedBorderColor_;
    ui::CGFloat paddingYTop_ = 2;
    ui::CGFloat paddingYBottom_ = 2;
    ui::CGFloat interItemYSpacing_ = 0;
    ui::CGFloat paddingX_ = 5;
    ui::CGFloat explicitHeight_ = 0;
    ui::CGFloat explicitWidth_ = 0;
    ui::CGFloat marginY_ = 2;
    ui::CGFloat marginX_ = 5;
    Alignment alignment_ = Alignment::leading;
    ui::UIColor shadowColor_ = ui::UIColor::white();
    ui::CGFloat shadowRadius_ = 0;
    ui::CGSize shadowOffset_{};
    float shadowOpacity_ = 0;
    bool enableRemoveButton_ = false;
    bool enableEmojiView_ = false;
    ui::CGFloat removeButtonIconSize_ = 12;
    ui::CGFloat emojiIconSize_ = 40;
    ui::CGFloat removeIconLineWidth_ = 1;
    ui::UIColor removeIconLineColor_;
    ui::UIFont textFont_ = Fonts::regular(12);

    std::vector<std::shared_ptr<TagView>> tagViews_;
    std::vector<std::shared_ptr<ui::UIView>> tagBackgroundViews_;
    std::vector<std::shared_ptr<ui::UIView>> rowViews_;
    ui::CGFloat tagViewHeight_ = 0;
    int rows_ = 0;
    bool updatingBlocked_ = false;
    bool automaticRearrangementBlocked_ = false;
    ui::CGFloat frameWidthWhenRearranged_ = 0;

    template <class Apply>
    void restyle(Apply apply);
    std::optional<std::size_t> indexOf(const TagView& tag) const;
    void layOutRow(ui::UIView& row, ui::CGFloat rowWidth, ui::CGFloat frameWidth, Alignment resolved);
};

}  // namespace zova
