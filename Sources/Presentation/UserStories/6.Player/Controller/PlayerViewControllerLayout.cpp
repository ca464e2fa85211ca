// The player screen's layout: everything is placed from the bottom up, the controls first, the
// setting buttons above them, and the texts (or the breathing figure) in what is left.
#include <algorithm>
#include <cmath>

#include "Presentation/AppShell/Base/Controllers/Interactor.hpp"
#include "Presentation/UserStories/6.Player/Controller/PlayerViewController.hpp"
#include "Presentation/UserStories/6.Player/Views/Breathing/BreathingView.hpp"
#include "ui/UIWindow.hpp"

namespace zova {

// The order matters, as each step needs the edge found by the one before. On a view 844 high with
// controls of 200, the controls start at 644; buttons 60 high plus the inset of 28 put settingsTop
// at 556. With a safe area of 47 the texts start at 91 and get 556 - 8 - 91 = 457.
void PlayerViewController::viewDidLayoutSubviews() {
    const auto bounds = view()->bounds();
    // The braced list needs a single element type, so the pointers to derived views are converted
    // to UIView by hand.
    for (const auto& layer : {std::shared_ptr<ui::UIView>(backgroundImageView_), semiDarkView_,
                              std::shared_ptr<ui::UIView>(blurView_)})
        layer->setFrame(bounds);
    auto& controls = *controlViewController_->control();
    const auto controlsHeight = controls.preferredHeight();
    controlViewController_->view()->setFrame(
        {0, bounds.height() - controlsHeight, bounds.width(), controlsHeight});
    const auto settingsTop = layoutSettings(bounds.height() - controlsHeight);
    gradientView_->setFrame({0, settingsTop, bounds.width(), bounds.height() - settingsTop});
    // Gets the same top edge as gradientView_ just above, so the composed gradient lines up with
    // the laid-out one.
    composeBackground(settingsTop);
    auto window = Interactor::activeWindow();
    const auto top = (window ? window->safeAreaInsets().top : 0) + stackTopGap;
    // Clamped because a short screen can push settingsTop above the top limit, and a negative
    // height would upset the sizes below.
    const ui::CGRect area{0, top, bounds.width(),
                          std::max<ui::CGFloat>(0, settingsTop - stackBottomGap - top)};
    if (breathingView_) {
        // In an area 390 wide and 457 high the side is 390. The early return leaves the text
        // frames untouched while the figure is shown.
        const auto side = std::min({breathingSide, area.width(), area.height()});
        breathingView_->setFrame({area.midX() - side / 2, area.midY() - side / 2, side, side});
        return;
    }
    layoutTexts(area);
}

ui::CGFloat PlayerViewController::layoutSettings(ui::CGFloat bottom) {
    const auto width = view()->bounds().width();
    // Needed before the sums below: with no sizes, size() - 1 would wrap around and max_element
    // would return an end iterator that must not be dereferenced.
    if (settingsButtons_.empty()) {
        settingsContainer_->setFrame({0, bottom, width, 0});
        return bottom;
    }
    // One centred line of buttons (the rows never hold more than fit on a phone).
    std::vector<ui::CGSize> sizes;
    ui::CGFloat lineWidth = 0;
    for (std::size_t index = 0; index < settingsItems_.size(); ++index) {
        auto size = settingsItems_[index].model.size(width - 2 * textInset);
        // Never narrower than the button's own constraints need for its title (the model's
        // estimate measures the text in its own font, the button may draw it in the kit's).
        const auto fitted =
            settingsButtons_[index]->systemLayoutSizeFitting(ui::UIView::layoutFittingCompressedSize);
        size.width = std::max(size.width, std::ceil(fitted.width));
        sizes.push_back(size);
        lineWidth += size.width;
    }
    lineWidth += settingsSpacing * static_cast<ui::CGFloat>(sizes.size() - 1);
    const auto height = std::max_element(sizes.begin(), sizes.end(), [](auto a, auto b) {
                            return a.height < b.height;
                        })->height;
    const auto containerHeight = height + settingsBottomInset;
    settingsContainer_->setFrame({0, bottom - containerHeight, width, containerHeight});
    // Widths of 80, 90 and 100 with two gaps of 16 make 302, so on a width of 390 the buttons
    // start at 44, 140 and 246, leaving 44 at the right.
    ui::CGFloat x = (width - lineWidth) / 2;
    for (std::size_t index = 0; index < settingsButtons_.size(); ++index) {
        settingsButtons_[index]->setFrame({x, 0, sizes[index].width, sizes[index].height});
        x += sizes[index].width + settingsSpacing;
    }
    return bottom - containerHeight;
}

void PlayerViewController::layoutTexts(const ui::CGRect& area) {
    const auto width = area.width() - 2 * textInset;
    const auto title = titleLabel_->sizeThatFits({width, area.height()});
    const auto description =
        showsDescription_ ? descriptionLabel_->sizeThatFits({width, area.height()}) : ui::CGSize{};
    const auto carousel = narratorCarousel_ ? narratorCarousel_->preferredHeight() : 0;
    const auto carouselGap = carousel > 0 ? narratorGap : 0;
    const auto textHeight =
        carousel + carouselGap + title.height + (showsDescription_ ? descriptionGap + description.height : 0);
    // The container never outgrows the area, but the labels inside keep their fitted heights.
    const auto containerHeight = std::min(textHeight, area.height());
    labelsContainer_->setFrame(
        {area.minX(), area.midY() - containerHeight / 2, area.width(), containerHeight});
    if (narratorCarousel_) narratorCarousel_->setFrame({0, 0, area.width(), carousel});
    // From here on positions are relative to labelsContainer_, so without a carousel the title
    // starts at 0; a title 60 high then puts the description at 72.
    const auto titleTop = carousel + carouselGap;
    titleLabel_->setFrame({textInset, titleTop, width, title.height});
    descriptionLabel_->setFrame(
        {textInset, titleTop + title.height + descriptionGap, width, description.height});
}

}  // namespace zova
