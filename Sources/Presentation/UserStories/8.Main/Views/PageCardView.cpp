/*
 * Draws a page card as a declarative view around an image view that loads its picture by address.
 * body() stacks the cover over the caption, writes the cover's window frame into the shared
 * CardExpandInfo and hands that same object to the tap action. cover() layers the marks over
 * CardCoverImage and clips the result. The image load starts in updateUIView, where a coordinator
 * remembers the last address and size between updates.
 */
#include "Presentation/UserStories/8.Main/Views/PageCardView.hpp"

#include "Core/Theme/CardBadgeColors.hpp"
#include "Core/Theme/Palette.hpp"
#include "Core/Theme/TextFonts.hpp"
#include "Presentation/SharedElements/Cards/CardBadgeViews.hpp"
#include "Presentation/SharedElements/Views/Images/URLImageView.hpp"
#include "Services/ContentAPI/Domain/CardType.hpp"
#include "Services/ImageRequests/ImageRequestOptions.hpp"
#include "declarative/Color.hpp"
#include "declarative/Controls.hpp"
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

// A cover drawn again whenever its size changes, so a resized cover is never its old drawing
// stretched.
class CoverImageView final : public URLImageView {
public:
    // A layout pass at an unchanged size asks for no redraw; a change from 160x160 to 200x200
    // stores the new size and asks once.
    void layoutSubviews() override {
        URLImageView::layoutSubviews();
        if (bounds().size == drawnSize_) return;
        drawnSize_ = bounds().size;
        setNeedsDisplay();
    }

private:
    // The bounds size at the last redraw request.
    ui::CGSize drawnSize_;
};

struct CoverRepresentable {
    std::string url;
    ui::CGSize size;

    std::shared_ptr<URLImageView> makeUIView(RepresentableContext&) const {
        std::shared_ptr<URLImageView> view = std::make_shared<CoverImageView>();
        view->contentMode = ui::UIViewContentMode::scaleAspectFill;
        // Aspect fill lets a picture of another proportion reach past the bounds, so the overflow
        // has to be cut off here.
        view->setClipsToBounds(true);
        view->setBackgroundColor(Palette::rowBackground());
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
        // The return for an empty size comes before anything is recorded, so the first update with
        // a real size still loads. A new size alone also loads again, because the request options
        // are built from the size.
        if (loaded->url == url && loaded->size == size) return;
        *loaded = {url, size};
        // The pair is recorded before the address is parsed, so an address that does not parse is
        // not tried again until the address or the size changes.
        const auto address = foundation::URL::make(url);
        if (!address) return;
        // shared_from_this() needs a view owned by a shared_ptr, which makeUIView provides through
        // make_shared.
        URLImageView::load(std::static_pointer_cast<URLImageView>(view.shared_from_this()), *address,
                           ImageRequestOptions::make("page", size, ui::UIScreen::main()->scale()));
    }
};

}  // namespace

// The same size goes to the image request and to the frame, so the picture is requested for the
// size it is shown at.
View CardCoverImage(const std::string& url, ui::CGSize size) {
    return UIViewRepresentable(CoverRepresentable{url, size}).frame(size.width, size.height);
}

// A coming-soon card skips both the narrator and the subtitle: with a subtitle and a type it shows
// the type's name, and with no type the line is empty. An empty subtitle also falls through to the
// type.
std::string PageCardView::secondLine(const AppDomain::Card& card, const CardMarks& marks) {
    if (!card.comingSoon && marks.narrator) return *marks.narrator;
    if (!card.comingSoon && card.subtitle && !card.subtitle->empty()) return *card.subtitle;
    if (card.type) return AppDomain::localizedTypeName(*card.type);
    return {};
}

bool PageCardView::isOpenable(const AppDomain::Card& card) {
    if (!card.comingSoon) return true;
    // An empty optional equals neither kind below, so a coming-soon card without content cannot be
    // opened.
    const auto kind = card.content ? std::optional(card.content->kind()) : std::nullopt;
    return kind == AppDomain::Content::Kind::course || kind == AppDomain::Content::Kind::soundSet;
}

// The order of the overlays is their order in depth: the veil goes on first so that the badges
// added later stay above it, and the clip comes last so that the veil and the progress bar are cut
// at the rounded corners too.
View PageCardView::cover() const {
    auto cover = CardCoverImage(card.cover.url, coverSize);
    if (card.comingSoon) cover = cover.overlay(Color(CardBadgeColors::comingSoonOverlay()));
    // Filled from top to bottom: the status row, then the progress bar. The stack has no spacing
    // and sits at the bottom edge, so the bar lies along that edge with the badge above it.
    std::vector<View> bottom;
    if (marks.status && !card.comingSoon)
        bottom.push_back(HStack({View(CardStatusView{*marks.status}).padding(statusPadding), Spacer()}));
    if (auto progress = marks.status ? marks.status->courseProgress() : std::nullopt)
        bottom.push_back(ProgressView(*progress)
                             .tint(Color(CardBadgeColors::progressTint()))
                             .background(Color(CardBadgeColors::progressTrack()))
                             .frame(FlexibleFrame{.maxWidth = ui::CGFloat(INFINITY)}));
    if (!bottom.empty())
        cover = cover.overlay(VStack(HorizontalAlignment::leading, 0, std::move(bottom)),
                              Alignment::bottomLeading());
    if (marks.novelty)
        cover = cover.overlay(View(CardNoveltyStatusView{*marks.novelty}).padding(noveltyPadding),
                              Alignment::topTrailing());
    // White marks on the cover, whatever the screen's foreground.
    return cover.foregroundColor(Color(CardBadgeColors::darkBadgeText()))
        .clipShape(RoundedRectangle(coverCornerRadius, RoundedCornerStyle::continuous));
}

View PageCardView::body() const {
    // The closures below capture this shared_ptr by value, so the geometry callback and the tap
    // work on the same object and keep it alive.
    const auto info = expandInfo.get();
    // The opacity applies to the cover alone; the caption stays visible while the cover is hidden.
    auto cover = this->cover()
                     .onGeometryChange<ui::CGRect>(
                         [](const GeometryProxy& proxy) { return proxy.frame(CoordinateSpace::global); },
                         [info](const ui::CGRect& frame) { info->cardFrameInWindow.set(frame); })
                     .opacity(info->cardAlpha.get());
    auto title =
        Text(card.title).font(TextFonts::bold(titleSize)).foregroundColor(Color::white()).lineLimit(2);
    auto subtitle = Text(secondLine(card, marks))
                        .font(TextFonts::regular(subtitleSize))
                        .foregroundColor(Color(Palette::link()))
                        .lineLimit(1);
    const auto along = centredText ? HorizontalAlignment::center : HorizontalAlignment::leading;
    // Three alignments work together: the multiline one places the lines of a wrapped title, the
    // stack's one places the title against the second line, and the frame's one places both within
    // the cover's width.
    auto caption =
        VStack(along, 2,
               {title.multilineTextAlignment(centredText ? TextAlignment::center : TextAlignment::leading),
                subtitle})
            .frame(FlexibleFrame{.maxWidth = coverSize.width,
                                 .alignment = centredText ? Alignment::top() : Alignment::topLeading()});
    auto action = isOpenable(card) ? onTap : std::function<void(const std::shared_ptr<CardExpandInfo>&)>();
    // A fixed width, so that measuring the card (a sideways row measures at no proposed width)
    // wraps the title as the card lays it out; a flexible one would measure one long line and
    // leave too little height for a title that wraps.
    return VStack(along, captionGap, {cover, caption})
        .frame(FixedFrame{.width = coverSize.width, .alignment = Alignment::topLeading()})
        .contentShape(Rectangle())
        .onTapGesture([action, info] {
            // The action is empty for a card that cannot be opened, or when no onTap was given;
            // calling an empty std::function would throw.
            if (action) action(info);
        });
}

}  // namespace zova
