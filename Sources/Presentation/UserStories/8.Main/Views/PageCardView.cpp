#include "Presentation/UserStories/8.Main/Views/PageCardView.hpp"

#include "Core/Theme/ThemeManager.hpp"
#include "Presentation/SharedElements/Views/Images/URLImageView.hpp"
#include "Services/ContentAPI/Domain/CardType.hpp"
#include "Services/ImageRequests/ImageRequestOptions.hpp"
#include "declarative/Color.hpp"
#include "declarative/Font.hpp"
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

struct CoverRepresentable {
    std::string url;
    ui::CGSize size;

    std::shared_ptr<URLImageView> makeUIView(RepresentableContext&) const {
        auto view = URLImageView::make();
        view->contentMode = ui::UIViewContentMode::scaleAspectFill;
        view->setClipsToBounds(true);
        view->setBackgroundColor(ThemeManager::color(PaletteColor::hex292B5C));
        return view;
    }
    // The address loaded last, so an update with the same card loads nothing again.
    std::shared_ptr<std::string> makeCoordinator() const { return std::make_shared<std::string>(); }
    void updateUIView(URLImageView& view, RepresentableContext& context) const {
        auto* loaded = context.coordinatorAs<std::string>();
        if (loaded == nullptr || *loaded == url) return;
        *loaded = url;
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
    auto cover = CardCoverImage(card.cover.url, coverSize)
                     .clipShape(RoundedRectangle(coverCornerRadius, RoundedCornerStyle::continuous));
    if (isNew)
        cover = cover.overlay(Circle()
                                  .fill(Color(ThemeManager::color(PaletteColor::hexFF383C)))
                                  .frame(kBadgeSide, kBadgeSide)
                                  .padding(kBadgeInset),
                              Alignment::topTrailing());
    auto title = Text(card.title)
                     .font(Font::system(titleSize, Font::Weight::bold))
                     .foregroundColor(Color::white())
                     .lineLimit(2);
    auto subtitle = Text(secondLine(card))
                        .font(Font::system(subtitleSize))
                        .foregroundColor(Color(ThemeManager::color(PaletteColor::hex7581B0)))
                        .lineLimit(1);
    auto caption =
        VStack(HorizontalAlignment::leading, 2, {title, subtitle})
            .frame(FlexibleFrame{.maxWidth = coverSize.width, .alignment = Alignment::topLeading()});
    auto action = onTap;
    return VStack(HorizontalAlignment::leading, captionGap, {cover, caption})
        .frame(FlexibleFrame{
            .minWidth = coverSize.width, .maxWidth = coverSize.width, .alignment = Alignment::topLeading()})
        .contentShape(Rectangle())
        .onTapGesture([action] {
            if (action) action();
        });
}

}  // namespace zova
