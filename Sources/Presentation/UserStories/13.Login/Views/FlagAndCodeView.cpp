/*
 * Shows a round flag with a dialling code beside it and supplies the flag pictures. make sets up
 * both subviews once, show swaps region and code and asks for a new layout, and layoutSubviews
 * places the two by frame. Pictures come from flagImage, which remembers its result per region.
 */
#include "Presentation/UserStories/13.Login/Views/FlagAndCodeView.hpp"

#include <map>

#include "Core/Theme/Fonts.hpp"
#include "Core/Theme/Palette.hpp"
#include "phonenumbers/FlagImages.hpp"

namespace zova {
namespace {

constexpr const char* neutralFlagName = "flag_neutral";
constexpr ui::CGFloat codeFontSize = 17;

}  // namespace

std::optional<ui::UIImage> flagImage(const std::string& region) {
    // The cache lasts as long as the program and also keeps fallbacks, so a region without a
    // picture is not looked up again.
    static std::map<std::string, std::optional<ui::UIImage>> cache;
    if (const auto found = cache.find(region); found != cache.end()) return found->second;
    std::optional<ui::UIImage> image;
    if (const auto path = phonenumbers::FlagImages::flagPath(region))
        if (auto loaded = ui::UIImage::fromFile(*path)) image = std::move(*loaded);
    // Reached when the region has no path or its file does not load. If the neutral picture is
    // missing too, the empty result is returned and cached.
    if (!image) image = ui::UIImage::named(neutralFlagName);
    cache.emplace(region, image);
    return image;
}

FlagAndCodeView::FlagAndCodeView(Private)
    : flagImageView_(ui::UIImageView::make()), codeLabel_(ui::UILabel::make()) {}

std::shared_ptr<FlagAndCodeView> FlagAndCodeView::make() {
    auto view = std::make_shared<FlagAndCodeView>(Private{});
    view->isUserInteractionEnabled = true;
    // The width adds up to 24 + 6 + 42 + 5 = 77.
    view->setFrame({{0, 0}, {width, flagSide}});
    auto& flag = view->flagImageView_;
    flag->contentMode = ui::UIViewContentMode::scaleAspectFill;
    // Half the side, 24 / 2 = 12, turns the square into a circle; the picture is cut to it only
    // because the layer masks to its bounds.
    flag->layer()->setCornerRadius(flagSide / 2);
    flag->layer()->setMasksToBounds(true);
    view->codeLabel_->setFont(Fonts::regular(codeFontSize));
    view->codeLabel_->setTextColor(Palette::muted());
    view->codeLabel_->setNumberOfLines(1);
    view->addSubview(flag);
    view->addSubview(view->codeLabel_);
    return view;
}

void FlagAndCodeView::show(const std::string& region, const std::string& dialCode) {
    region_ = region;
    flagImageView_->setImage(flagImage(region));
    codeLabel_->setText(dialCode);
    // A longer code may need a wider label, and its frame is computed in layoutSubviews.
    setNeedsLayout();
}

void FlagAndCodeView::setCodeActive(bool active) {
    codeLabel_->setTextColor(active ? Palette::text() : Palette::muted());
}

void FlagAndCodeView::updateBorder(bool isValid) {
    const auto& layer = flagImageView_->layer();
    layer->setBorderWidth(isValid ? 0 : invalidBorderWidth);
    layer->setBorderColor((isValid ? ui::UIColor::clear() : Palette::red()).cgColor());
}

void FlagAndCodeView::layoutSubviews() {
    ui::UIView::layoutSubviews();
    // Centres both parts vertically: in a view 50 high they start at (50 - 24) / 2 = 13.
    const ui::CGFloat top = (bounds().size.height - flagSide) / 2;
    flagImageView_->setFrame({{0, top}, {flagSide, flagSide}});
    // The code takes what it needs, at least its usual width ("+1 264" is wider than "+39").
    const auto fitted = codeLabel_->sizeThatFits({bounds().size.width, flagSide});
    // The label starts at 24 + 6 = 30 and is 42 wide unless the text needs more.
    codeLabel_->setFrame({{flagSide + spacing, top}, {std::max(codeWidth, fitted.width), flagSide}});
}

}  // namespace zova
