#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Services/ContentAPI/Domain/Card.hpp"
#include "declarative/State.hpp"
#include "declarative/View.hpp"
#include "reactive/ObservationRegistrar.hpp"
#include "reactive/ObservationTracked.hpp"
#include "ui/UIImage.hpp"

namespace zova {

class NewContentStore;

// The cards newly added since the user last looked, for the new-content carousel; each card
// that comes into view is marked presented, so it is not offered again.
class NewContentCollectionViewModel {
public:
    using OpenCard = std::function<void(const AppDomain::Card&)>;

    NewContentCollectionViewModel(std::shared_ptr<NewContentStore> newContentStore,
                                  std::vector<AppDomain::Card> cards, OpenCard onOpenCard,
                                  std::function<void()> onCancel);
    static std::shared_ptr<NewContentCollectionViewModel> make(
        std::shared_ptr<NewContentStore> newContentStore, std::vector<AppDomain::Card> cards,
        OpenCard onOpenCard, std::function<void()> onCancel);

    reactive::ObservationTracked<std::vector<AppDomain::Card>> cards{registrar_, "cards", {}};
    const OpenCard onOpenCard;
    const std::function<void()> onCancel;

    // Marks the card at `index` presented; an index outside the cards does nothing.
    void markPresented(int index) const;

private:
    reactive::ObservationRegistrar registrar_;
    std::shared_ptr<NewContentStore> newContentStore_;
};

// The carousel card: its title, a paged row of the new cards with page dots, the button that
// opens the card in view and the not-now button.
struct NewContentCollectionView {
    static constexpr ui::CGFloat itemSpacing = 19;
    static constexpr ui::CGFloat cornerRadius = 28;
    static constexpr ui::CGFloat titleSize = 25;
    static constexpr ui::CGFloat dotSide = 6;
    static constexpr ui::CGFloat dotSpacing = 12;
    static constexpr double dotAnimation = 0.2;

    std::shared_ptr<NewContentCollectionViewModel> viewModel;
    // The card the row rests on.
    declarative::State<std::optional<int>> currentIndex{0};

    declarative::View body() const;

    // 24 points on phones, 80 on other devices.
    static ui::CGFloat carouselMargin();
    // Two cards and their gap fill the width inside the margins, but a card is never wider than
    // the popup's row inside the margins (a tablet's half screen is).
    static ui::CGFloat itemWidth(ui::CGFloat screenWidth, ui::CGFloat margin);
    std::optional<AppDomain::Card> currentCard() const;
    // The play icon for a card that plays at once; none for a set, for no content, or no card.
    std::optional<ui::UIImage> openButtonImage() const;
    void openCurrentCard() const;

private:
    declarative::View cardRow() const;
    declarative::View pageDots() const;
    declarative::View buttons() const;
};

}  // namespace zova
