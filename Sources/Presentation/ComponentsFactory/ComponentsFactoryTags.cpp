/*
 * Builds the two kinds of tag list, outlined chips and an emoji grid, by setting up a new
 * TagListView through its setters. The numbers sit in two file-local structs: the chips vary only
 * in font size, while the grid takes a whole set of metrics by phone size. The device is checked
 * when a list is made, so an existing list keeps its metrics.
 */
#include "Core/Theme/Fonts.hpp"
#include "Core/Theme/Palette.hpp"
#include "Presentation/ComponentsFactory/ComponentsFactory.hpp"
#include "Presentation/SharedElements/Views/Style/KitDevice.hpp"

namespace zova {

namespace {

// The outlined tag chips of the rating and mood screens.
struct OutlinedTags {
    // Only the font size has a large-phone variant; padding, margins and corners are shared by all
    // devices.
    static constexpr ui::CGFloat largePhoneFont = 15, font = 14, borderWidth = 1.25, paddingY = 10,
                                 paddingX = 15, margin = 8, cornerRadius = 24;
};

// The emoji grid of the mood screens: compact metrics on the smallest phones.
struct EmojiGrid {
    ui::UIFont font;
    ui::CGFloat paddingY, interItemY, paddingX, margin, emoji, side;
    static constexpr ui::CGFloat cornerRadius = 20;
    // The values change together to keep the cells in proportion: a side of 100 with an emoji of
    // 40 leaves 60 of the width free, and the compact 80 with 34 leaves 46. Change one set with
    // the other in mind.
    static EmojiGrid current() {
        if (KitDevice::isSmallPhone())
            return {.font = Fonts::bold(13),
                    .paddingY = 10,
                    .interItemY = 8,
                    .paddingX = 0,
                    .margin = 9,
                    .emoji = 34,
                    .side = 80};
        return {.font = Fonts::bold(15),
                .paddingY = 15,
                .interItemY = 10,
                .paddingX = 4,
                .margin = 12,
                .emoji = 40,
                .side = 100};
    }
};

}  // namespace

// Selection inverts a chip: tag-coloured text on a clear ground becomes white text on a
// tag-coloured fill. The border keeps one colour in both states.
std::shared_ptr<TagListView> ComponentsFactory::createTagListView() const {
    auto list = TagListView::make();
    list->setTextFont(
        Fonts::regular(KitDevice::isLargePhone() ? OutlinedTags::largePhoneFont : OutlinedTags::font));
    list->setAlignment(TagListView::Alignment::leading);
    list->setTextColor(Palette::tag());
    list->setSelectedTextColor(ui::UIColor::white());
    list->setTagBackgroundColor(ui::UIColor::clear());
    list->setTagSelectedBackgroundColor(Palette::tag());
    list->setBorderColor(Palette::tag());
    list->setBorderWidth(OutlinedTags::borderWidth);
    list->setPaddingYTop(OutlinedTags::paddingY);
    list->setPaddingYBottom(OutlinedTags::paddingY);
    list->setPaddingX(OutlinedTags::paddingX);
    list->setMarginX(OutlinedTags::margin);
    list->setMarginY(OutlinedTags::margin);
    list->setCornerRadius(OutlinedTags::cornerRadius);
    return list;
}

// Selected and unselected tags get the same text and fill colours, so selecting one doesn't change
// its colours.
std::shared_ptr<TagListView> ComponentsFactory::createMoodEmojiListView(const ui::UIColor& color,
                                                                        bool flexibleHeight) const {
    const auto grid = EmojiGrid::current();
    auto list = TagListView::make();
    list->setEnableEmojiView(true);
    list->setTextFont(grid.font);
    // With a fixed height each cell is a square, 100 by 100 or 80 by 80, since the width is set to
    // the same side further down. With flexibleHeight these three settings keep TagListView's own
    // defaults.
    if (!flexibleHeight) {
        list->setPaddingYTop(grid.paddingY);
        list->setPaddingYBottom(grid.paddingY);
        list->setExplicitHeight(grid.side);
    }
    list->setInterItemYSpacing(grid.interItemY);
    list->setPaddingX(grid.paddingX);
    list->setMarginX(grid.margin);
    list->setMarginY(grid.margin);
    list->setEmojiIconSize(grid.emoji);
    list->setExplicitWidth(grid.side);
    list->setAlignment(TagListView::Alignment::center);
    list->setTextColor(Palette::text());
    list->setSelectedTextColor(Palette::text());
    list->setTagBackgroundColor(color);
    list->setTagSelectedBackgroundColor(color);
    list->setBorderColor(ui::UIColor::clear());
    list->setBorderWidth(0);
    list->setCornerRadius(EmojiGrid::cornerRadius);
    return list;
}

}  // namespace zova
