/*
 * Shows one language as a card that measures and places its own texts. `make` builds the subviews,
 * `configure` fills them and asks for layout, and the owner calls `heightFor` to learn how tall
 * the card must be at a given width. `heightFor` and `layoutSubviews` add up the same insets and
 * text heights, so a change to one must be made in the other.
 */
#include "Presentation/UserStories/29.Language/Controller/LanguageView.hpp"

#include <cmath>

#include "Core/Theme/Fonts.hpp"
#include "Core/Theme/Palette.hpp"
#include "ui/CALayer.hpp"
#include "ui/UIFont.hpp"
#include "ui/UIImage.hpp"

namespace zova {

namespace {

// A height limit far above any real text, so labels are measured by width alone.
constexpr ui::CGFloat kUnbounded = 10'000;

}  // namespace

std::shared_ptr<LanguageView> LanguageView::make() {
    auto view = std::make_shared<LanguageView>();
    view->build();
    return view;
}

void LanguageView::build() {
    setBackgroundColor(Palette::rowPressed());
    layer()->setCornerRadius(cornerRadius);
    title_->setFont(Fonts::regular(titleSize));
    title_->setTextColor(Palette::text());
    title_->setNumberOfLines(0);
    subtitle_->setFont(Fonts::regular(subtitleSize));
    subtitle_->setTextColor(Palette::muted());
    subtitle_->setNumberOfLines(0);
    // Half the side makes the square mark a circle.
    mark_->layer()->setCornerRadius(markSide / 2);
    mark_->layer()->setBorderWidth(1);
    mark_->layer()->setBorderColor(Palette::muted().cgColor());
    tick_->contentMode = ui::UIViewContentMode::scaleAspectFit;
    // Same colour as the card, so the tick looks cut out of the filled mark.
    tick_->setTintColor(Palette::rowPressed());
    mark_->addSubview(tick_);
    for (const auto& view : std::initializer_list<std::shared_ptr<ui::UIView>>{title_, subtitle_, mark_})
        addSubview(view);
}

void LanguageView::configure(const LanguageItem& item) {
    selected_ = item.isSelected;
    title_->setText(item.title);
    subtitle_->setText(item.subtitle);
    mark_->setBackgroundColor(selected_ ? Palette::accent() : ui::UIColor::clear());
    // Clearing the image also removes the tick when a card is configured again as unselected.
    tick_->setImage(selected_ ? ui::UIImage::named("icon_ready") : std::nullopt);
    setNeedsLayout();
}

ui::CGFloat LanguageView::heightFor(ui::CGFloat width) const {
    // At a width of 327 the texts get 327 - 20 - 32 - 24 = 251 points. If they measure 21 and 16
    // there, the card is 16 + 21 + 4 + 16 + 16 = 73 tall.
    const auto text = textWidth(width);
    return padding + std::ceil(title_->sizeThatFits({text, kUnbounded}).height) + textGap +
           std::ceil(subtitle_->sizeThatFits({text, kUnbounded}).height) + padding;
}

void LanguageView::layoutSubviews() {
    ui::UIView::layoutSubviews();
    const auto size = bounds().size;
    const auto text = textWidth(size.width);
    const auto titleHeight = std::ceil(title_->sizeThatFits({text, kUnbounded}).height);
    title_->setFrame({{leadingInset, padding}, {text, titleHeight}});
    const auto subtitleHeight = std::ceil(subtitle_->sizeThatFits({text, kUnbounded}).height);
    subtitle_->setFrame({{leadingInset, padding + titleHeight + textGap}, {text, subtitleHeight}});
    // The mark is centred on the whole card, however many lines the texts take.
    mark_->setFrame({{size.width - padding - markSide, (size.height - markSide) / 2}, {markSide, markSide}});
    // In the mark's own coordinates: (24 - 12) / 2 leaves 6 points on each side.
    tick_->setFrame({{(markSide - tickSide) / 2, (markSide - tickSide) / 2}, {tickSide, tickSide}});
}

}  // namespace zova
