/*
 * Draws the popup that offers new cards: a title, a snapping carousel, page dots, and buttons to
 * open the current card or decline. Scrolling drives it: the row writes the index of the aligned
 * card into `currentIndex`, and the dots, the open button's icon and its action read that index
 * back. The view model carries the cards and callbacks, and tells the store about each card as it
 * appears in the row. Handlers that run later hold the model, or a copy of the view, by value.
 */
#include "Presentation/UserStories/8.Main/Views/NewContentCollectionView.hpp"

#include <algorithm>

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Theme/Palette.hpp"
#include "Core/Theme/TextFonts.hpp"
#include "Presentation/SharedElements/Popup/PopupViewController.hpp"
#include "Presentation/SharedElements/Views/ActionButtons/ActionButtons.hpp"
#include "Presentation/SharedElements/Views/Style/KitDevice.hpp"
#include "Presentation/UserStories/8.Main/Views/PageCardView.hpp"
#include "Services/ContentItems/CardOpeningTarget.hpp"
#include "Services/ContentStore/NewContentStore.hpp"
#include "declarative/Color.hpp"
#include "declarative/Font.hpp"
#include "declarative/ForEach.hpp"
#include "declarative/ScrollView.hpp"
#include "declarative/Shape.hpp"
#include "declarative/Stacks.hpp"
#include "declarative/Text.hpp"
#include "ui/UIScreen.hpp"

namespace zova {

using namespace declarative;

NewContentCollectionViewModel::NewContentCollectionViewModel(std::shared_ptr<NewContentStore> newContentStore,
                                                             std::vector<AppDomain::Card> cards,
                                                             OpenCard onOpenCard,
                                                             std::function<void()> onCancel)
    : onOpenCard(std::move(onOpenCard)),
      onCancel(std::move(onCancel)),
      newContentStore_(std::move(newContentStore)) {
    // `this->` is needed because the parameter has the same name as the member.
    this->cards.set(std::move(cards));
}

std::shared_ptr<NewContentCollectionViewModel> NewContentCollectionViewModel::make(
    std::shared_ptr<NewContentStore> newContentStore, std::vector<AppDomain::Card> cards, OpenCard onOpenCard,
    std::function<void()> onCancel) {
    return std::make_shared<NewContentCollectionViewModel>(std::move(newContentStore), std::move(cards),
                                                           std::move(onOpenCard), std::move(onCancel));
}

void NewContentCollectionViewModel::markPresented(int index) const {
    const auto& all = cards.get();
    // An index outside the list, or a missing store, is ignored. A card scrolled away and back may
    // be reported again, as no record of earlier calls is kept here.
    if (index < 0 || index >= static_cast<int>(all.size()) || !newContentStore_) return;
    newContentStore_->markPresented(all[static_cast<std::size_t>(index)]);
}

ui::CGFloat NewContentCollectionView::carouselMargin() {
    // Computed once and then reused, as the device kind doesn't change while the app runs.
    static const ui::CGFloat margin = KitDevice::isPad() ? 80 : 24;
    return margin;
}

ui::CGFloat NewContentCollectionView::itemWidth(ui::CGFloat screenWidth, ui::CGFloat margin) {
    // The carousel sits in the popup card, which is at most 420 points wide: on a tablet half the
    // screen would be wider than the row's visible width and each card would cover the next.
    const auto popupWidth =
        std::min(PopupViewController::maximumWidth, screenWidth - 2 * PopupViewController::sideMargin);
    // The first term fits two cards and the gap between them across the screen, the second keeps a
    // card inside the popup. On a tablet 1024 points wide with margin 80, the first is (1024 - 160
    // - gap) / 2, or 432 less half the gap; with the popup at 420 the second is 420 - 160 = 260,
    // which wins for any ordinary gap.
    return std::min((screenWidth - 2 * margin - itemSpacing) / 2, popupWidth - 2 * margin);
}

std::optional<AppDomain::Card> NewContentCollectionView::currentCard() const {
    const auto& index = currentIndex.get();
    const auto& all = viewModel->cards.get();
    // No scroll position yet, or one beyond the end of the list, counts as no current card, so
    // callers get an empty value instead of reading out of range.
    if (!index || *index < 0 || *index >= static_cast<int>(all.size())) return std::nullopt;
    return all[static_cast<std::size_t>(*index)];
}

std::optional<ui::UIImage> NewContentCollectionView::openButtonImage() const {
    const auto card = currentCard();
    if (!card) return std::nullopt;
    // The play icon marks single content only; for a set the button keeps its title without an
    // icon.
    if (CardOpeningTarget::of(*card).targetCase() != CardOpeningTarget::Case::singleContent)
        return std::nullopt;
    static const auto play = ui::UIImage::named("icon_small_play");
    return play;
}

void NewContentCollectionView::openCurrentCard() const {
    // Does nothing while there is no current card, so the button can be tapped before the row has
    // reported a position.
    if (auto card = currentCard(); card && viewModel->onOpenCard) viewModel->onOpenCard(*card);
}

View NewContentCollectionView::cardRow() const {
    const auto margin = carouselMargin();
    const auto width = itemWidth(ui::UIScreen::main()->bounds().size.width, margin);
    // A shared copy of the model for the appearance handlers, which run after this function has
    // returned.
    auto model = viewModel;
    const auto& all = model->cards.get();
    // The builder reads the list by reference, but the tap handler captures its own copies of the
    // card and callback. Each item's id is its index, the same value the scroll position reports,
    // so the two must stay of one kind for `currentIndex` to work.
    auto items = ForEach(0, static_cast<int>(all.size()), [&](int index) {
        const auto& card = all[static_cast<std::size_t>(index)];
        auto open = model->onOpenCard;
        return VStack(HorizontalAlignment::center, 0,
                      {View(PageCardView{card,
                                         {width, width},
                                         {},
                                         [open, card](const std::shared_ptr<CardExpandInfo>&) {
                                             if (open) open(card);
                                         },
                                         true})})
            .containerRelativeFrame(AxisSet::horizontal)
            .id(AnyHashable(index))
            .scrollTransition([](const View& content, ScrollTransitionPhase phase) {
                // Cards away from the aligned position fade to half opacity, which makes the
                // current one stand out.
                return content.opacity(isIdentity(phase) ? 1 : 0.5);
            })
            .onAppear([model, index] { model->markPresented(index); });
    });
    // The stack is marked as the scroll target layout so that view-aligned snapping stops on
    // single cards. Clipping is off so that neighbouring cards stay visible in the side margins.
    return ScrollView(AxisSet::horizontal, false,
                      HStack(VerticalAlignment::top, itemSpacing, {items}).scrollTargetLayout())
        .safeAreaPadding(EdgeSet::horizontal, margin)
        .scrollTargetBehavior(ScrollTargetBehavior::viewAligned())
        .scrollIndicators(ScrollIndicatorVisibility::hidden)
        .scrollClipDisabled()
        .scrollPosition(currentIndex.binding())
        // The row asks for one card and its margins, so the popup grows to show a card whole.
        .frame(FlexibleFrame{.idealWidth = width + 2 * margin});
}

View NewContentCollectionView::pageDots() const {
    const auto count = static_cast<int>(viewModel->cards.get().size());
    const auto current = currentIndex.get();
    return HStack(VerticalAlignment::center, dotSpacing,
                  {ForEach(0, count,
                           [current](int index) {
                               // `current` may be empty, and an empty optional equals no index, so
                               // until a position is known all dots have the plain colour.
                               const auto colour = current == index ? Palette::pageIndicatorCurrent()
                                                                    : Palette::pageIndicator();
                               return Circle().fill(Color(colour)).frame(dotSide, dotSide);
                           })})
        .animation(Animation::easeInOut(dotAnimation), current);
}

View NewContentCollectionView::buttons() const {
    // The view is copied because the tap handler runs after this call, when the original may be
    // gone.
    auto self = *this;
    auto model = viewModel;
    // The button's animation is tied to whether an icon is present, so it runs when a swipe moves
    // between single content and a set, not between two cards of the same sort.
    return VStack(
               HorizontalAlignment::center, 8,
               {View(PurpleActionButton{localized("onboarding_final_startListening"), false, true, false,
                                        openButtonImage(), std::nullopt, [self] { self.openCurrentCard(); }})
                    .frame(FlexibleFrame{.maxWidth = ui::CGFloat(INFINITY)})
                    .animation(Animation::defaultAnimation(), openButtonImage().has_value()),
                View(SecondaryActionButton{localized("answers_notNow"), std::nullopt,
                                           [model] {
                                               if (model->onCancel) model->onCancel();
                                           }})})
        .padding(EdgeSet::horizontal, KitDevice::isPad() ? 36 : 24);
}

View NewContentCollectionView::body() const {
    std::vector<View> carousel{cardRow()};
    // Dots are added from two cards up; a single card has nothing to page through.
    if (viewModel->cards.get().size() >= 2) carousel.push_back(pageDots());
    // The order of modifiers matters: padding comes before the background, so the colour fills the
    // padded area, and the clip comes last, so the rounded corners cut the background too.
    return VStack(HorizontalAlignment::center, 40,
                  {Text(localized("main_sections_newSetsSection_title"))
                       .font(TextFonts::bold(titleSize))
                       .foregroundColor(Color::white()),
                   VStack(HorizontalAlignment::center, 24, std::move(carousel)), buttons()})
        .padding(EdgeSet::top, 40)
        .padding(EdgeSet::bottom, 16)
        .background(Color(Palette::screenBackground()), EdgeSet::all)
        .clipShape(RoundedRectangle(cornerRadius, RoundedCornerStyle::continuous));
}

}  // namespace zova
