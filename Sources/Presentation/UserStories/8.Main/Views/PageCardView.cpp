#include "Presentation/UserStories/8.Main/Views/PageCardView.hpp"

#include "Core/Theme/ThemeManager.hpp"
#include "Presentation/SharedElements/Views/Images/URLImageView.hpp"
#include "Services/ContentAPI/Domain/CardType.hpp"
#include "Services/ImageRequests/ImageRequestOptions.hpp"
#include "declarative/Color.hpp"
#include "declarative/Font.hpp"
#include "declarative/GeometryReader.hpp"
#include "declarative/Shape.hpp"
#include "declarative/Stacks.hpp"
#include "declarative/Text.hpp"
#include "declarative/UIViewRepresentable.hpp"
#include "foundation/URL.hpp"
#include "ui/UIScreen.hpp"

namespace zova {
namespace {

using namespace declarative;

constexpr ui::CGFloat kBadgeSide = 10;
constexpr ui::CGFloat kBadgeInset = 10;

// A cover drawn again whenever its size changes, so a resized cover is never its old drawing
// stretched.
class CoverImageView final : public URLImageView {
public:
    void layoutSubviews() override {
        URLImageView::layoutSubviews();
        if (bounds().size == drawnSize_) return;
        drawnSize_ = bounds().size;
        setNeedsDisplay();
    }

private:
    ui::CGSize drawnSize_;
};

struct CoverRepresentable {
    std::string url;
    ui::CGSize size;

    std::shared_ptr<URLImageView> makeUIView(RepresentableContext&) const {
        std::shared_ptr<URLImageView> view = std::make_shared<CoverImageView>();
        view->contentMode = ui::UIViewContentMode::scaleAspectFill;
        view->setClipsToBounds(true);
        view->setBackgroundColor(ThemeManager::color(PaletteColor::hex292B5C));
        return view;
    }
    // The address and size loaded last, so an update with the same card loads nothing again.
    struct Loaded {
        std::string url;
        ui::CGSize size;
    };
    std::shared_ptr<Loaded> makeCoordinator() const { return std::make_shared<Loaded>(); }
    void updateUIView(URLImageView& view, RepresentableContext& context) const {
        auto* loaded = context.coordinatorAs<Loaded>();
        // Nothing is drawn at no size (a first layout before the page knows its width).
        if (loaded == nullptr || size.width <= 0 || size.height <= 0) return;
        if (loaded->url == url && loaded->size == size) return;
        *loaded = {url, size};
        const auto address = foundation::URL::make(url);
        if (!address) return;
        URLImageView::load(std::static_pointer_cast<URLImageView>(view.shared_from_this()), *address,
                           ImageRequestOptions::make("page", size, ui::UIScreen::main()->scale()));
    }
};

}  // namespace

View CardCoverImage(const std::string& url, ui::CGSize size) {
    return UIViewRepresentable(CoverRepresentable{url, size}).frame(size.width, size.height);
}

std::string PageCardView::secondLine(const AppDomain::Card& card) {
    if (card.subtitle && !card.subtitle->empty()) return *card.subtitle;
    if (card.type) return AppDomain::localizedTypeName(*card.type);
    return {};
}

View PageCardView::body() const {
    const auto info = expandInfo.get();
    auto cover = CardCoverImage(card.cover.url, coverSize)
                     .clipShape(RoundedRectangle(coverCornerRadius, RoundedCornerStyle::continuous))
                     .onGeometryChange<ui::CGRect>(
                         [](const GeometryProxy& proxy) { return proxy.frame(CoordinateSpace::global); },
                         [info](const ui::CGRect& frame) { info->cardFrameInWindow.set(frame); });
    if (isNew)
        cover = cover.overlay(Circle()
                                  .fill(Color(ThemeManager::color(PaletteColor::hexFF383C)))
                                  .frame(kBadgeSide, kBadgeSide)
                                  .padding(kBadgeInset),
                              Alignment::topTrailing());
    cover = cover.opacity(info->cardAlpha.get());
    auto title = Text(card.title)
                     .font(Font::system(titleSize, Font::Weight::bold))
                     .foregroundColor(Color::white())
                     .lineLimit(2);
    auto subtitle = Text(secondLine(card))
                        .font(Font::system(subtitleSize))
                        .foregroundColor(Color(ThemeManager::color(PaletteColor::hex7581B0)))
                        .lineLimit(1);
    const auto along = centredText ? HorizontalAlignment::center : HorizontalAlignment::leading;
    auto caption =
        VStack(along, 2,
               {title.multilineTextAlignment(centredText ? TextAlignment::center : TextAlignment::leading),
                subtitle})
            .frame(FlexibleFrame{.maxWidth = coverSize.width,
                                 .alignment = centredText ? Alignment::top() : Alignment::topLeading()});
    auto action = onTap;
    // A fixed width, so that measuring the card (a sideways row measures at no proposed width)
    // wraps the title as the card lays it out; a flexible one would measure one long line and
    // leave too little height for a title that wraps.
    return VStack(along, captionGap, {cover, caption})
        .frame(FixedFrame{.width = coverSize.width, .alignment = Alignment::topLeading()})
        .contentShape(Rectangle())
        .onTapGesture([action, info] {
            if (action) action(info);
        });
}

}  // namespace zova
