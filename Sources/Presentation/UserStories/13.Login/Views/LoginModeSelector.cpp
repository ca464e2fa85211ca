/*
 * Draws a row of equal-width titles over a movable marker and keeps one of them selected. Taps
 * enter through tapSegment(), which hands the change to setSelectedSegmentIndex() and then reports
 * it. The selected index drives everything visible: updateTitles() derives fonts and colours from
 * it, and layoutSubviews() derives the marker's frame.
 */
#include "Presentation/UserStories/13.Login/Views/LoginModeSelector.hpp"

#include "Core/Theme/Fonts.hpp"
#include "Core/Theme/Palette.hpp"
#include "ui/UITapGestureRecognizer.hpp"
#include "ui/UIViewGestureRecognizers.hpp"

namespace zova {

LoginModeSelector::LoginModeSelector(Private) : marker_(ui::UIView::make()) {}

std::shared_ptr<LoginModeSelector> LoginModeSelector::make(std::vector<std::string> titles) {
    auto selector = std::make_shared<LoginModeSelector>(Private{});
    selector->setBackgroundColor(Palette::rowBackground());
    selector->layer()->setCornerRadius(cornerRadius);
    selector->marker_->setBackgroundColor(Palette::selectorMarker());
    // The marker sits 2 points inside the bar, so its radius is 9 - 2 = 7, which keeps both
    // corners concentric.
    selector->marker_->layer()->setCornerRadius(cornerRadius - markerInset);
    // Added before the labels so that it lies beneath them.
    selector->addSubview(selector->marker_);
    std::weak_ptr<LoginModeSelector> weak = selector;
    for (std::size_t index = 0; index < titles.size(); ++index) {
        auto label = ui::UILabel::make();
        label->setText(titles[index]);
        label->setTextAlignment(ui::NSTextAlignment::center);
        label->isUserInteractionEnabled = true;
        ui::addGestureRecognizer(
            label, std::make_shared<ui::UITapGestureRecognizer>([weak, index](ui::UIGestureRecognizer&) {
                if (auto self = weak.lock()) self->tapSegment(index);
            }));
        selector->addSubview(label);
        selector->labels_.push_back(std::move(label));
    }
    selector->updateTitles();
    return selector;
}

// An index out of range or already selected is ignored, so no animation starts for it. Titles
// switch at once; only the marker's move is animated.
void LoginModeSelector::setSelectedSegmentIndex(std::size_t index) {
    if (index >= labels_.size() || index == selected_) return;
    selected_ = index;
    updateTitles();
    std::weak_ptr<LoginModeSelector> weak = std::static_pointer_cast<LoginModeSelector>(shared_from_this());
    ui::UIView::animate(markerMove, [weak] {
        // Layout is called directly so that the new frames are set inside the animation block; a
        // deferred layout pass would fall outside it.
        if (auto self = weak.lock()) self->layoutSubviews();
    });
}

void LoginModeSelector::tapSegment(std::size_t index) {
    if (index >= labels_.size() || index == selected_) return;
    setSelectedSegmentIndex(index);
    // Reported after the selection has changed, so a listener that reads selectedSegmentIndex()
    // gets the new value.
    if (onChange) onChange(index);
}

void LoginModeSelector::updateTitles() {
    for (std::size_t index = 0; index < labels_.size(); ++index) {
        const bool chosen = index == selected_;
        labels_[index]->setFont(chosen ? Fonts::semibold(titleSize) : Fonts::medium(titleSize));
        labels_[index]->setTextColor(chosen ? Palette::text() : Palette::muted());
    }
}

void LoginModeSelector::layoutSubviews() {
    ui::UIView::layoutSubviews();
    // Without segments the width below would be a division by zero.
    if (labels_.empty()) return;
    const auto size = bounds().size;
    const ui::CGFloat width = size.width / static_cast<ui::CGFloat>(labels_.size());
    for (std::size_t index = 0; index < labels_.size(); ++index)
        labels_[index]->setFrame({{width * static_cast<ui::CGFloat>(index), 0}, {width, size.height}});
    // For two segments in a 300 by 36 bar each segment is 150 wide, and with the second one
    // selected the marker starts at x = 152 and measures 146 by 32.
    marker_->setFrame({{width * static_cast<ui::CGFloat>(selected_) + markerInset, markerInset},
                       {width - 2 * markerInset, size.height - 2 * markerInset}});
}

}  // namespace zova
