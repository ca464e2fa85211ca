#include "Presentation/SharedElements/Views/Tags/TagListView.hpp"

#include <algorithm>

#include "Core/Theme/Fonts.hpp"
#include "Core/Theme/Palette.hpp"
#include "Presentation/SharedElements/PressEffects/HighlightingGestureRecognizer.hpp"
#include "Presentation/SharedElements/PressEffects/HighlightingNonScrollableGestureRecognizer.hpp"
#include "Presentation/SharedElements/PressEffects/PressStateAnimatable.hpp"
#include "ui/UIBezierPath.hpp"

namespace zova {

namespace {

constexpr double fadeDuration = 0.3;
constexpr ui::CGFloat defaultRemoveIconAlpha = 0.54;
constexpr int highestAlignment = 4;

// The calendar history's outlined look.
struct CalendarLook {
    static constexpr ui::CGFloat fontSize = 12, borderWidth = 1.5, paddingY = 5, paddingX = 10, margin = 4,
                                 cornerRadius = 11;
};

TagListView::Alignment resolve(TagListView::Alignment alignment, bool rightToLeft) {
    using A = TagListView::Alignment;
    if (alignment == A::leading) return rightToLeft ? A::right : A::left;
    if (alignment == A::trailing) return rightToLeft ? A::left : A::right;
    return alignment;
}

}  // namespace

TagListView::TagListView(Private, const ui::CGRect& frame)
    : UIView(frame), removeIconLineColor_(ui::UIColor::white().withAlphaComponent(defaultRemoveIconAlpha)) {}

std::shared_ptr<TagListView> TagListView::make(const ui::CGRect& frame) {
    return std::make_shared<TagListView>(Private{}, frame);
}

template <class Apply>
void TagListView::restyle(Apply apply) {
    for (const auto& tag : tagViews_) apply(*tag);
}

// Setters that restyle only.
void TagListView::setTextColor(const ui::UIColor& color) {
    textColor_ = color;
    restyle([&](TagView& t) { t.setTextColor(color); });
}
void TagListView::setSelectedTextColor(const ui::UIColor& color) {
    selectedTextColor_ = color;
    restyle([&](TagView& t) { t.setSelectedTextColor(color); });
}
void TagListView::setTagLineBreakMode(ui::NSLineBreakMode mode) {
    tagLineBreakMode_ = mode;
    restyle([&](TagView& t) { t.setTitleLineBreakMode(mode); });
}
void TagListView::setTagBackgroundColor(const ui::UIColor& color) {
    tagBackgroundColor_ = color;
    restyle([&](TagView& t) { t.setTagBackgroundColor(color); });
}
void TagListView::setTagHighlightedBackgroundColor(const std::optional<ui::UIColor>& color) {
    tagHighlightedBackgroundColor_ = color;
    restyle([&](TagView& t) { t.setHighlightedBackgroundColor(color); });
}
void TagListView::setTagSelectedBackgroundColor(const std::optional<ui::UIColor>& color) {
    tagSelectedBackgroundColor_ = color;
    restyle([&](TagView& t) { t.setSelectedBackgroundColor(color); });
}
void TagListView::setCornerRadius(ui::CGFloat radius) {
    cornerRadius_ = radius;
    restyle([&](TagView& t) { t.setCornerRadius(radius); });
}
void TagListView::setBorderWidth(ui::CGFloat width) {
    borderWidth_ = width;
    restyle([&](TagView& t) { t.setBorderWidth(width); });
}
void TagListView::setBorderColor(const std::optional<ui::UIColor>& color) {
    borderColor_ = color;
    restyle([&](TagView& t) { t.setBorderColor(color); });
}
void TagListView::setSelectedBorderColor(const std::optional<ui::UIColor>& color) {
    selectedBorderColor_ = color;
    restyle([&](TagView& t) { t.setSelectedBorderColor(color); });
}

// Setters that restyle and lay out again.
void TagListView::setRemoveIconLineColor(const ui::UIColor& color) {
    removeIconLineColor_ = color;
    restyle([&](TagView& t) { t.setRemoveIconLineColor(color); });
    rearrangeViews(false);
}
void TagListView::setPaddingYTop(ui::CGFloat value) {
    paddingYTop_ = value;
    restyle([&](TagView& t) { t.setPaddingYTop(value); });
    rearrangeViews(false);
}
void TagListView::setPaddingYBottom(ui::CGFloat value) {
    paddingYBottom_ = value;
    restyle([&](TagView& t) { t.setPaddingYBottom(value); });
    rearrangeViews(false);
}
void TagListView::setInterItemYSpacing(ui::CGFloat value) {
    interItemYSpacing_ = value;
    restyle([&](TagView& t) { t.interItemYSpacing = value; });
    rearrangeViews(false);
}
void TagListView::setPaddingX(ui::CGFloat value) {
    paddingX_ = value;
    restyle([&](TagView& t) { t.setPaddingX(value); });
    rearrangeViews(false);
}
void TagListView::setExplicitHeight(ui::CGFloat value) {
    explicitHeight_ = value;
    restyle([&](TagView& t) { t.explicitHeight = value; });
    rearrangeViews(false);
}
void TagListView::setExplicitWidth(ui::CGFloat value) {
    explicitWidth_ = value;
    restyle([&](TagView& t) { t.explicitWidth = value; });
    rearrangeViews(false);
}
void TagListView::setEnableRemoveButton(bool enable) {
    enableRemoveButton_ = enable;
    restyle([&](TagView& t) { t.setEnableRemoveButton(enable); });
    rearrangeViews(false);
}
void TagListView::setEnableEmojiView(bool enable) {
    enableEmojiView_ = enable;
    restyle([&](TagView& t) { t.setEnableEmojiView(enable); });
    rearrangeViews(false);
}
void TagListView::setRemoveButtonIconSize(ui::CGFloat value) {
    removeButtonIconSize_ = value;
    restyle([&](TagView& t) { t.setRemoveButtonIconSize(value); });
    rearrangeViews(false);
}
void TagListView::setEmojiIconSize(ui::CGFloat value) {
    emojiIconSize_ = value;
    restyle([&](TagView& t) { t.setEmojiIconSize(value); });
    rearrangeViews(false);
}
void TagListView::setRemoveIconLineWidth(ui::CGFloat value) {
    removeIconLineWidth_ = value;
    restyle([&](TagView& t) { t.setRemoveIconLineWidth(value); });
    rearrangeViews(false);
}
void TagListView::setTextFont(const ui::UIFont& font) {
    textFont_ = font;
    restyle([&](TagView& t) { t.setTextFont(font); });
    rearrangeViews(false);
}

// Setters of the list's own layout.
void TagListView::setMarginX(ui::CGFloat value) {
    marginX_ = value;
    rearrangeViews(false);
}
void TagListView::setMarginY(ui::CGFloat value) {
    marginY_ = value;
    rearrangeViews(false);
}
void TagListView::setAlignment(Alignment alignment) {
    alignment_ = alignment;
    rearrangeViews(false);
}
void TagListView::setAlignment(int rawValue) {
    if (rawValue < 0 || rawValue > highestAlignment) return;
    setAlignment(static_cast<Alignment>(rawValue));
}
void TagListView::setShadow(const ui::UIColor& color, ui::CGFloat radius, ui::CGSize offset, float opacity) {
    shadowColor_ = color;
    shadowRadius_ = radius;
    shadowOffset_ = offset;
    shadowOpacity_ = opacity;
    rearrangeViews(false);
}

std::shared_ptr<TagView> TagListView::createNewTagView(const std::string& title,
                                                       const std::optional<std::string>& emoji) {
    auto tag = TagView::make(title, emoji);
    tag->setTextColor(textColor_);
    tag->setSelectedTextColor(selectedTextColor_);
    tag->setTagBackgroundColor(tagBackgroundColor_);
    tag->setHighlightedBackgroundColor(tagHighlightedBackgroundColor_);
    tag->setSelectedBackgroundColor(tagSelectedBackgroundColor_);
    tag->setTitleLineBreakMode(tagLineBreakMode_);
    tag->setCornerRadius(cornerRadius_);
    tag->setBorderWidth(borderWidth_);
    tag->setBorderColor(borderColor_);
    tag->setSelectedBorderColor(selectedBorderColor_);
    tag->setPaddingX(paddingX_);
    tag->setPaddingYTop(paddingYTop_);
    tag->setPaddingYBottom(paddingYBottom_);
    tag->interItemYSpacing = interItemYSpacing_;
    tag->explicitWidth = explicitWidth_;
    tag->explicitHeight = explicitHeight_;
    tag->setTextFont(textFont_);
    tag->setRemoveIconLineWidth(removeIconLineWidth_);
    tag->setRemoveButtonIconSize(removeButtonIconSize_);
    tag->setEnableRemoveButton(enableRemoveButton_);
    tag->setEnableEmojiView(enableEmojiView_);
    tag->setEmojiIconSize(emojiIconSize_);
    tag->setRemoveIconLineColor(removeIconLineColor_);
    std::weak_ptr<TagListView> weak = std::static_pointer_cast<TagListView>(shared_from_this());
    tag->onTapView = [weak](TagView& tapped) {
        if (auto list = weak.lock()) list->tagPressed(tapped);
    };
    tag->addTarget(
        [weak](ui::UIControl& control) {
            auto list = weak.lock();
            auto* tapped = dynamic_cast<TagView*>(&control);
            if (list && tapped) list->tagPressed(*tapped);
        },
        ui::UIControlEvents::touchUpInside);
    tag->removeButton()->addTarget(
        [weak](ui::UIControl& control) {
            auto list = weak.lock();
            auto* button = dynamic_cast<TagCloseButton*>(&control);
            if (list && button) list->removeButtonPressed(*button);
        },
        ui::UIControlEvents::touchUpInside);
    return tag;
}

std::shared_ptr<TagView> TagListView::addTag(const std::string& title) {
    auto tag = addTagView(createNewTagView(title, std::nullopt), false);
    rearrangeViews(false);
    return tag;
}

std::shared_ptr<TagView> TagListView::addTag(const std::string& title, const std::string& emoji) {
    auto tag = addTagView(createNewTagView(title, emoji), false);
    rearrangeViews(false);
    return tag;
}

void TagListView::applyHabitLook(TagView& tag) {
    const auto orange = Palette::warning();
    tag.setTextColor(orange);
    tag.setBorderColor(orange);
    tag.setSelectedBorderColor(orange);
    tag.setSelectedBackgroundColor(orange);
}

std::shared_ptr<TagView> TagListView::addTagView(const std::shared_ptr<TagView>& tag, bool isAutomatic) {
    tagViews_.push_back(tag);
    tagBackgroundViews_.push_back(ui::UIView::make(tag->bounds()));
    rearrangeViews(isAutomatic);
    return tag;
}

std::vector<std::shared_ptr<TagView>> TagListView::addTagViews(
    const std::vector<std::shared_ptr<TagView>>& tags, bool isAutomatic) {
    for (const auto& tag : tags) addTagView(tag, isAutomatic);
    return tags;
}

std::shared_ptr<TagView> TagListView::insertTag(const std::string& title, std::size_t index) {
    return insertTagView(createNewTagView(title, std::nullopt), index);
}

std::shared_ptr<TagView> TagListView::insertTagView(const std::shared_ptr<TagView>& tag, std::size_t index) {
    index = std::min(index, tagViews_.size());
    tagViews_.insert(tagViews_.begin() + static_cast<std::ptrdiff_t>(index), tag);
    tagBackgroundViews_.insert(tagBackgroundViews_.begin() + static_cast<std::ptrdiff_t>(index),
                               ui::UIView::make(tag->bounds()));
    rearrangeViews(false);
    return tag;
}

void TagListView::setTitle(const std::string& title, std::size_t index) {
    if (index >= tagViews_.size()) return;
    tagViews_[index]->setTitle(title, ui::UIControlState::normal);
}

std::optional<std::size_t> TagListView::indexOf(const TagView& tag) const {
    for (std::size_t i = 0; i < tagViews_.size(); ++i)
        if (tagViews_[i].get() == &tag) return i;
    return std::nullopt;
}

void TagListView::removeTag(const std::string& title) {
    std::vector<std::shared_ptr<TagView>> matching;
    for (auto it = tagViews_.rbegin(); it != tagViews_.rend(); ++it)
        if ((*it)->titleText() == title) matching.push_back(*it);
    for (const auto& tag : matching) removeTagView(tag, false);
}

void TagListView::removeTagView(const std::shared_ptr<TagView>& tag, bool animated) {
    if (!animated) {
        tag->removeFromSuperview();
        if (const auto index = indexOf(*tag)) {
            tagViews_.erase(tagViews_.begin() + static_cast<std::ptrdiff_t>(*index));
            tagBackgroundViews_.erase(tagBackgroundViews_.begin() + static_cast<std::ptrdiff_t>(*index));
        }
    } else {
        std::weak_ptr<TagListView> weak = std::static_pointer_cast<TagListView>(shared_from_this());
        ui::UIView::animate(
            fadeDuration, [tag] { tag->setAlpha(0); },
            [weak, tag](bool) {
                tag->removeFromSuperview();
                auto list = weak.lock();
                if (!list) return;
                if (const auto index = list->indexOf(*tag)) {
                    list->tagViews_.erase(list->tagViews_.begin() + static_cast<std::ptrdiff_t>(*index));
                    list->tagBackgroundViews_.erase(list->tagBackgroundViews_.begin() +
                                                    static_cast<std::ptrdiff_t>(*index));
                }
            });
    }
    rearrangeViews(false);
}

void TagListView::removeAllTags(bool isAutomatic) {
    for (const auto& tag : tagViews_) tag->removeFromSuperview();
    for (const auto& background : tagBackgroundViews_) background->removeFromSuperview();
    tagViews_.clear();
    tagBackgroundViews_.clear();
    rearrangeViews(isAutomatic);
}

std::vector<std::shared_ptr<TagView>> TagListView::selectedTags() const {
    std::vector<std::shared_ptr<TagView>> selected;
    for (const auto& tag : tagViews_)
        if (tag->isSelected()) selected.push_back(tag);
    return selected;
}

void TagListView::selectTags(const std::set<std::string>& titles) {
    for (const auto& tag : tagViews_)
        if (titles.contains(tag->titleText())) tag->setSelected(true);
}

void TagListView::selectTags(const std::set<std::string>& emojis, bool deselectOthers) {
    if (deselectOthers)
        for (const auto& tag : tagViews_) tag->setSelected(false);
    for (const auto& tag : tagViews_)
        if (emojis.contains(tag->emojiText())) tag->setSelected(true);
}

namespace {

void setAlphaExcept(const std::vector<std::shared_ptr<TagView>>& tags, const std::vector<std::string>& except,
                    ui::CGFloat alpha, bool animated) {
    auto apply = [tags, except, alpha] {
        for (const auto& tag : tags)
            if (std::find(except.begin(), except.end(), tag->titleText()) == except.end())
                tag->setAlpha(alpha);
    };
    if (animated)
        ui::UIView::animate(fadeDuration, apply);
    else
        apply();
}

}  // namespace

void TagListView::hideTags(const std::vector<std::string>& except, bool animated) {
    setAlphaExcept(tagViews_, except, 0, animated);
}

void TagListView::showTags(const std::vector<std::string>& except, bool animated) {
    setAlphaExcept(tagViews_, except, 1, animated);
}

std::optional<ui::CGRect> TagListView::frameOfTag(const std::shared_ptr<TagView>& tag) const {
    if (!tag) return std::nullopt;
    const auto index = indexOf(*tag);
    if (!index) return std::nullopt;
    const auto& background = tagBackgroundViews_[*index];
    for (const auto& row : rowViews_) {
        if (background->superview() != row) continue;
        const auto inRow = background->frame();
        return ui::CGRect{{inRow.minX() + row->frame().minX(), row->frame().minY()}, inRow.size};
    }
    return std::nullopt;
}

void TagListView::removeHighlighting() {
    for (const auto& tag : tagViews_) {
        PressStateAnimatable::removeGestureRecognizers<HighlightingGestureRecognizer>(*tag);
        PressStateAnimatable::removeGestureRecognizers<HighlightingNonScrollableGestureRecognizer>(*tag);
    }
}

void TagListView::apply(Kind kind) {
    if (kind != Kind::calendar) return;
    automaticRearrangementBlocked_ = true;
    updatingBlocked_ = true;
    setTextFont(Fonts::regular(CalendarLook::fontSize));
    setAlignment(Alignment::leading);
    setTextColor(ui::UIColor::white());
    setSelectedTextColor(ui::UIColor::white());
    setTagBackgroundColor(ui::UIColor::clear());
    setTagSelectedBackgroundColor(ui::UIColor::clear());
    setBorderColor(ui::UIColor::white());
    setBorderWidth(CalendarLook::borderWidth);
    setPaddingYTop(CalendarLook::paddingY);
    setPaddingYBottom(CalendarLook::paddingY);
    setPaddingX(CalendarLook::paddingX);
    setMarginX(CalendarLook::margin);
    setMarginY(CalendarLook::margin);
    setCornerRadius(CalendarLook::cornerRadius);
}

// The list's own `onTapView` closure leads here, so running it again would never end: a
// press reaches the delegate once.
void TagListView::tagPressed(TagView& tag) {
    if (auto listener = delegate.lock()) listener->tagPressed(tag.titleText(), tag, *this);
}

void TagListView::removeButtonPressed(TagCloseButton& button) {
    auto tag = button.tagView.lock();
    if (!tag) return;
    if (auto listener = delegate.lock()) listener->tagRemoveButtonPressed(tag->titleText(), *tag, *this);
}

}  // namespace zova

namespace zova {

void TagListView::layOutRow(ui::UIView& row, ui::CGFloat rowWidth, ui::CGFloat frameWidth,
                            Alignment resolved) {
    const ui::CGFloat used = rowWidth - marginX_;
    ui::CGFloat x = 0;
    if (resolved == Alignment::center) x = (frameWidth - used) * 0.5;
    if (resolved == Alignment::right) x = frameWidth - used;
    const auto frame = row.frame();
    row.setFrame({{x, frame.minY()}, {rowWidth, frame.size.height}});
}

void TagListView::rearrangeViews(bool isAutomatic) {
    if (automaticRearrangementBlocked_ && isAutomatic) return;
    for (const auto& view : tagViews_) view->removeFromSuperview();
    for (const auto& view : tagBackgroundViews_) view->removeFromSuperview();
    for (const auto& view : rowViews_) view->removeFromSuperview();
    rowViews_.clear();

    const bool rightToLeft =
        effectiveUserInterfaceLayoutDirection() == ui::UIUserInterfaceLayoutDirection::rightToLeft;
    const auto resolved = resolve(alignment_, rightToLeft);
    const ui::CGFloat frameWidth = frame().size.width;
    frameWidthWhenRearranged_ = frameWidth;
    const auto rowTransform =
        rightToLeft ? ui::CGAffineTransform::scale(-1, 1) : ui::CGAffineTransform::identity();

    int currentRow = 0;
    int currentRowTagCount = 0;
    ui::CGFloat currentRowWidth = 0;
    ui::CGFloat nextRowY = 0;
    std::shared_ptr<ui::UIView> rowView;
    for (std::size_t index = 0; index < tagViews_.size(); ++index) {
        const auto& tag = tagViews_[index];
        tag->setFrame({tag->frame().origin, tag->intrinsicContentSize()});
        tagViewHeight_ = tag->frame().size.height;
        if (currentRowTagCount == 0 || currentRowWidth + tag->frame().size.width > frameWidth) {
            // Each row starts below the previous one's tallest tag.
            if (rowView) nextRowY = rowView->frame().maxY() + marginY_;
            ++currentRow;
            rowView = ui::UIView::make({{0, nextRowY}, {0, 0}});
            rowView->setTransform(rowTransform);
            rowViews_.push_back(rowView);
            addSubview(rowView);
            tag->setFrame(
                {tag->frame().origin, {std::min(tag->frame().size.width, frameWidth), tagViewHeight_}});
            currentRowTagCount = 0;
            currentRowWidth = 0;
        }
        const auto& background = tagBackgroundViews_[index];
        background->setTransform(rowTransform);
        background->setFrame({{currentRowWidth, 0}, tag->bounds().size});
        if (shadowRadius_ > 0) {
            const auto& layer = background->layer();
            layer->setShadowColor(shadowColor_.cgColor());
            layer->setShadowPath(ui::UIBezierPath::roundedRect(background->bounds(), cornerRadius_).cgPath());
            layer->setShadowOffset(shadowOffset_);
            layer->setShadowOpacity(shadowOpacity_);
            layer->setShadowRadius(shadowRadius_);
        }
        tag->setFrame({{0, 0}, tag->frame().size});
        background->addSubview(tag);
        rowView->addSubview(background);
        ++currentRowTagCount;
        currentRowWidth += tag->frame().size.width + marginX_;
        const ui::CGFloat rowHeight = std::max(tagViewHeight_, rowView->frame().size.height);
        rowView->setFrame({rowView->frame().origin, {rowView->frame().size.width, rowHeight}});
        layOutRow(*rowView, currentRowWidth, frameWidth, resolved);
    }
    rows_ = currentRow;
    invalidateIntrinsicContentSize();
}

ui::CGSize TagListView::intrinsicContentSize() const {
    const ui::CGFloat height = rowViews_.empty() ? 0 : rowViews_.back()->frame().maxY();
    return {frame().size.width, height};
}

void TagListView::layoutSubviews() {
    UIView::layoutSubviews();
    if (updatingBlocked_) return;
    // Tags squeezed to nothing are laid out again once the list has a width; a list of no width
    // (a collapsed row) would squeeze them again and never settle.
    if (frame().size.width > 0 && !tagViews_.empty() && tagViews_.front()->frame().size.width == 0) {
        rearrangeViews(false);
        return;
    }
    if (frame().size.width != frameWidthWhenRearranged_) rearrangeViews(false);
}

}  // namespace zova
