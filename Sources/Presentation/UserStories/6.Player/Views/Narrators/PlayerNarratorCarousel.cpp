/*
 * Shows portraits in a scroll view, scales each by its distance from the centre and reports taps
 * and scrolling through onEvent. Portrait i starts at step() * i in the content, and side insets
 * let the first and last reach the centre. Snapping, scrollTo and indexAt all rest on that
 * geometry, so a change to one must be carried to the others. Choosing a narrator is left to the
 * receiver of the events: a tap by itself neither scrolls the row nor changes the name.
 */
#include "Presentation/UserStories/6.Player/Views/Narrators/PlayerNarratorCarousel.hpp"

#include <algorithm>
#include <cmath>

#include "Core/Theme/Fonts.hpp"
#include "Core/Theme/Palette.hpp"
#include "ui/CGAffineTransform.hpp"
#include "ui/UIColor.hpp"
#include "ui/UIFont.hpp"
#include "ui/UITapGestureRecognizer.hpp"
#include "ui/UIViewGestureRecognizers.hpp"

namespace zova {
namespace {

constexpr ui::CGFloat kNameFontSize = 15;
constexpr double kImageTimeout = 30;

}  // namespace

std::shared_ptr<PlayerNarratorCarousel> PlayerNarratorCarousel::make() {
    auto view = std::make_shared<PlayerNarratorCarousel>(Private{});
    view->setUp();
    return view;
}

void PlayerNarratorCarousel::setUp() {
    scrollView_ = std::make_shared<ui::UIScrollView>();
    scrollView_->showsHorizontalScrollIndicator = false;
    scrollView_->bounces = false;
    scrollView_->setScrollEnabled(false);
    scrollView_->setClipsToBounds(false);
    scrollView_->delegate = std::static_pointer_cast<PlayerNarratorCarousel>(shared_from_this());
    addSubview(scrollView_);
    nameLabel_ = ui::UILabel::make();
    nameLabel_->setFont(Fonts::medium(kNameFontSize));
    nameLabel_->setTextColor(Palette::text());
    nameLabel_->setTextAlignment(ui::NSTextAlignment::center);
    addSubview(nameLabel_);
    // The closure is held by a recognizer on scrollView_, which this view owns, so a strong
    // pointer here would form a cycle.
    std::weak_ptr<PlayerNarratorCarousel> weak =
        std::static_pointer_cast<PlayerNarratorCarousel>(shared_from_this());
    auto tap = std::make_shared<ui::UITapGestureRecognizer>();
    tap->addTarget([weak](ui::UIGestureRecognizer& recognizer) {
        if (auto self = weak.lock()) self->tapped(recognizer.location(self->scrollView_.get()));
    });
    ui::addGestureRecognizer(scrollView_, tap);
}

// Must agree with layoutSubviews, which stacks the same heights: 64 for the row, 12 for the gap,
// then the label.
ui::CGFloat PlayerNarratorCarousel::preferredHeight() const {
    if (items_.empty()) return 0;
    return carouselHeight + nameGap + nameLabel_->intrinsicContentSize().height;
}

// Rebuilds the row from scratch. portraits_ and items_ keep the same order and length, so an index
// is valid for both. Frames are set in the layout pass requested at the end.
void PlayerNarratorCarousel::setItems(const std::vector<Item>& items) {
    for (const auto& portrait : portraits_) portrait->removeFromSuperview();
    portraits_.clear();
    items_ = items;
    for (const auto& item : items_) {
        auto portrait = URLImageView::make();
        portrait->contentMode = ui::UIViewContentMode::scaleAspectFill;
        portrait->setClipsToBounds(true);
        portrait->setBackgroundColor(Palette::fixed(Palette::portraitPlaceholder()));
        portrait->layer()->setCornerRadius(itemSide / 2);
        portrait->layer()->setBorderColor(item.bordered ? ui::UIColor::white().cgColor()
                                                        : ui::UIColor::clear().cgColor());
        portrait->layer()->setBorderWidth(item.bordered ? 1 : 0);
        // If the address does not form a URL, the portrait keeps its placeholder colour.
        if (auto url = foundation::URL::make(item.dictor.avatar.url)) {
            imageloader::ImageOptions options;
            options.downloader =
                AppImageDownloaders::named(AppImageDownloaders::zovaImageDownloader, 1, kImageTimeout);
            URLImageView::load(portrait, *url, std::move(options));
        }
        scrollView_->addSubview(portrait);
        portraits_.push_back(portrait);
    }
    scrollView_->setScrollEnabled(items_.size() > 1);
    setNeedsLayout();
}

void PlayerNarratorCarousel::setName(const std::string& name) {
    if (nameLabel_->text() == name) return;
    // Read before the text is replaced; a first name appears at once, and only a change from an
    // existing name fades.
    const bool fade = !nameLabel_->text().empty();
    nameLabel_->setText(name);
    if (fade)
        ui::UIView::transition(nameLabel_, nameFadeSeconds,
                               ui::UIViewAnimationOptions::transitionCrossDissolve, [] {});
    setNeedsLayout();
}

void PlayerNarratorCarousel::layoutSubviews() {
    const auto size = bounds().size;
    scrollView_->setFrame({0, 0, size.width, items_.empty() ? 0 : carouselHeight});
    // Half the width less half a portrait: at a width of 390 this is 195 - 18 = 177, so offset
    // -177 centres the first portrait.
    const auto inset = sideInset();
    scrollView_->setContentInset({0, inset, 0, inset});
    // The empty case is split off because size() - 1 is unsigned and would wrap. With a step of
    // 52, three items take 52 * 2 + 36 = 140 points.
    const ui::CGFloat contentWidth = items_.empty() ? 0 : step() * ui::CGFloat(items_.size() - 1) + itemSide;
    scrollView_->setContentSize({contentWidth, carouselHeight});
    for (std::size_t index = 0; index < portraits_.size(); ++index) {
        const auto transform = portraits_[index]->transform();
        // A frame set under a scale would give the wrong bounds, so the scale is taken off first
        // and put back after.
        portraits_[index]->setTransform(ui::CGAffineTransform::identity());
        portraits_[index]->setFrame(
            {step() * ui::CGFloat(index), (carouselHeight - itemSide) / 2, itemSide, itemSide});
        portraits_[index]->setTransform(transform);
    }
    const auto name = nameLabel_->intrinsicContentSize();
    nameLabel_->setFrame(
        {0, scrollView_->frame().maxY() + (items_.empty() ? 0 : nameGap), size.width, name.height});
    // Comes last because it reads the portraits' new centres.
    scaleForOffset();
}

// Inverts the placing: at a width of 390, offset -73 gives (-73 + 177) / 52 = 2. Offsets beyond
// either end give the first or last item.
std::optional<std::size_t> PlayerNarratorCarousel::indexAt(ui::CGFloat offset) const {
    if (items_.empty()) return std::nullopt;
    const auto position = std::round((offset + sideInset()) / step());
    return static_cast<std::size_t>(std::clamp<double>(position, 0, double(items_.size() - 1)));
}

// An index out of range is ignored, which covers an empty row. Rounding to whole points can shift
// the offset slightly, too little to change what indexAt returns.
void PlayerNarratorCarousel::scrollTo(std::size_t index, bool animated) {
    if (index >= items_.size()) return;
    scrollView_->setContentOffset({std::floor(step() * ui::CGFloat(index) - std::round(sideInset())), 0},
                                  animated);
}

// The portrait at the centre grows to the full ratio, its neighbours less the farther they are.
void PlayerNarratorCarousel::scaleForOffset() {
    // The content x now at the middle of the view. A portrait there gets scale 16/9 (36 becomes 64
    // points), one 26 points away about 1.39, and one a full step of 52 or more away stays at 1.
    const auto centre = scrollView_->contentOffset().x + bounds().width() / 2;
    for (const auto& portrait : portraits_) {
        const auto distance = std::abs(portrait->center().x - centre);
        const auto closeness = std::max<ui::CGFloat>(0, 1 - distance / step());
        const auto scale = 1 + (scaleRatio - 1) * closeness;
        portrait->setTransform(ui::CGAffineTransform::scale(scale, scale));
    }
}

void PlayerNarratorCarousel::report(const Event& event) {
    // Calling an empty std::function would throw.
    if (onEvent) onEvent(event);
}

void PlayerNarratorCarousel::tapped(ui::CGPoint location) {
    // The location and the frames are both in the scroll view's coordinates. Each frame is widened
    // by the line spacing and heightened by a portrait's side above and below, so a near miss
    // still counts.
    for (std::size_t index = 0; index < portraits_.size(); ++index)
        if (portraits_[index]->frame().insetBy(-lineSpacing, -itemSide).contains(location))
            report(Event::tap(index));
}

void PlayerNarratorCarousel::scrollViewDidScroll(ui::UIScrollView& scrollView) {
    scaleForOffset();
    if (items_.empty()) return;
    scrolling_ = true;
    if (auto index = indexAt(scrollView.contentOffset().x))
        report(Event::scrollInProcess(*index, nameLabel_->text()));
}

// Changing target redirects the scroll so that it comes to rest on a portrait: at a width of 390,
// a target of -50 is nearest item 2 and becomes -73.
void PlayerNarratorCarousel::scrollViewWillEndDragging(ui::UIScrollView&, ui::CGPoint, ui::CGPoint& target) {
    if (auto index = indexAt(target.x))
        target.x = std::floor(step() * ui::CGFloat(*index) - std::round(sideInset()));
}

void PlayerNarratorCarousel::scrollViewDidEndDragging(ui::UIScrollView& scrollView, bool willDecelerate) {
    // When the row will still glide, the end is reported by scrollViewDidEndDecelerating; without
    // a glide that callback does not come, so it is called here.
    if (willDecelerate) return;
    scrollViewDidEndDecelerating(scrollView);
}

void PlayerNarratorCarousel::scrollViewDidEndDecelerating(ui::UIScrollView& scrollView) {
    scrolling_ = false;
    if (auto index = indexAt(scrollView.contentOffset().x)) report(Event::scrollDidEndScrolling(*index));
}

// Ends a scroll animated from code, such as scrollTo with animated set. Its own event lets the
// receiver tell it from a scroll by finger.
void PlayerNarratorCarousel::scrollViewDidEndScrollingAnimation(ui::UIScrollView& scrollView) {
    scrolling_ = false;
    if (auto index = indexAt(scrollView.contentOffset().x)) report(Event::scrollDidEndAnimation(*index));
}

}  // namespace zova
