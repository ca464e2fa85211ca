/*
 * Builds the personalisation page and carries out the animations its presenter asks for. The views
 * are created invisible, fade in one after another, and fade out again at the end. Meanwhile the
 * cards drift by a chain of short steps, and the bar advances in phases that are timed by the main
 * queue. Deferred blocks that need the controller hold it weakly, so closing the page ends the
 * drift and any phase still waiting to start.
 */
#include "Presentation/UserStories/32.Personalisation/Controller/PersonalisationViewController.hpp"

#include <algorithm>
#include <chrono>

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Theme/Fonts.hpp"
#include "Core/Theme/Palette.hpp"
#include "Presentation/AppShell/Base/Controllers/Interactor.hpp"
#include "Presentation/SharedElements/ContainerCells/CollectionViewCellRegistration.hpp"
#include "Presentation/SharedElements/Views/Style/KitDevice.hpp"
#include "Presentation/UserStories/32.Personalisation/Views/ImageContainerView.hpp"
#include "foundation/DispatchQueue.hpp"
#include "ui/CATransaction.hpp"
#include "ui/NSLayoutConstraint.hpp"
#include "ui/UIScreen.hpp"

namespace zova {

namespace {

// Converts the plain double seconds used by the animations into the duration type that asyncAfter
// takes.
foundation::Duration seconds(double value) {
    return std::chrono::duration_cast<foundation::Duration>(std::chrono::duration<double>(value));
}

}  // namespace

std::shared_ptr<PersonalisationViewController> PersonalisationViewController::make(
    std::shared_ptr<PersonalisationPresenter> presenter) {
    return std::make_shared<PersonalisationViewController>(std::move(presenter));
}

PersonalisationViewController::PersonalisationViewController(
    std::shared_ptr<PersonalisationPresenter> presenter)
    : presenter_(std::move(presenter)) {}

// Works only while a shared pointer owns the controller, so not in the constructor; make() gives
// that owner. The cast is needed because shared_from_this() returns the type of a base.
std::weak_ptr<PersonalisationViewController> PersonalisationViewController::weakSelf() {
    return std::static_pointer_cast<PersonalisationViewController>(shared_from_this());
}

ui::CGSize PersonalisationViewController::cardSize(ui::CGFloat screenWidth, bool isPad) {
    const auto width = (screenWidth - (isPad ? 160 : 48) - columnSpacing) * 0.5;
    return {width, width / cardAspect};
}

void PersonalisationViewController::viewDidLoad() {
    ZovaStyledViewController::viewDidLoad();
    view()->setBackgroundColor(Palette::screenBackground());
    // Must come before the presenter starts: its calls, such as reloadCards() and
    // setProgressTitle(), use the views without checking them for null.
    buildViews();
    presenter_->viewDidLoad();
}

void PersonalisationViewController::buildViews() {
    const auto& root = view();
    const bool pad = KitDevice::isPad();
    backgroundGradientView_ = GradientView::make();
    textGradientView_ = GradientView::make();
    {
        // Turns off the implicit layer animations, so the gradients have their colours at once
        // instead of blending into them.
        ui::CATransaction::begin();
        ui::CATransaction::setDisableActions(true);
        backgroundGradientView_->setColors({Palette::personalisationGlow(), Palette::screenBackground()});
        backgroundGradientView_->setLocations(std::vector<double>{0.0, 1.0});
        // Solid at the top edge, clear at 20 % of the height, then growing solid again until 80 %
        // and staying so below. The cards show through the upper part, and the title and bar get a
        // calm ground.
        textGradientView_->setColors(
            {Palette::rowBackground(), Palette::screenBackgroundClear(), Palette::rowBackground()});
        textGradientView_->setLocations(std::vector<double>{0.0, 0.2, 0.8});
        ui::CATransaction::commit();
    }
    // Comes before the list below, which needs waterfallView_ to exist.
    buildWaterfall();
    titleLabel_ = ui::UILabel::make();
    titleLabel_->setNumberOfLines(0);
    titleLabel_->setFont(Fonts::heavy(32));
    titleLabel_->setTextColor(Palette::text());
    titleLabel_->setText(localized("onboarding_personalisation_title"));
    personalisationView_ = BottomButton::make();
    BottomButtonModel model;
    model.text = localized("onboarding_personalisation_analysingPhase");
    // The caption and bar react to no touch; the button keeps its full look.
    personalisationView_->configure(model);
    personalisationView_->isUserInteractionEnabled = false;
    // The order is the stacking order: glow at the back, then the cards, the gradient that covers
    // them, and the texts on top.
    for (const auto& item : std::vector<std::shared_ptr<ui::UIView>>{
             backgroundGradientView_, waterfallView_, textGradientView_, titleLabel_, personalisationView_}) {
        // Everything starts invisible; animateAppearance() brings it in, and without that call the
        // page shows just its background colour.
        item->setAlpha(0);
        if (item != titleLabel_ && item != personalisationView_) item->setClipsToBounds(true);
        item->setTranslatesAutoresizingMaskIntoConstraints(false);
        root->addSubview(item);
    }
    std::vector<std::shared_ptr<ui::NSLayoutConstraint>> constraints;
    for (const auto& item : std::vector<std::shared_ptr<ui::UIView>>{backgroundGradientView_, waterfallView_,
                                                                     textGradientView_}) {
        constraints.push_back(item->leadingAnchor().constraintEqualTo(root->leadingAnchor()));
        constraints.push_back(item->trailingAnchor().constraintEqualTo(root->trailingAnchor()));
        constraints.push_back(item->topAnchor().constraintEqualTo(root->topAnchor()));
        constraints.push_back(item->bottomAnchor().constraintEqualTo(root->bottomAnchor()));
    }
    const auto textInset = pad ? 80.0 : 24.0;
    const auto buttonInset = pad ? 124.0 : 24.0;
    // The button hangs on the safe area, yet its distance is meant from the screen's edge, so the
    // inset is taken off. On a phone with an inset of 34 it sits 48 − 34 = 14 above the safe area,
    // which is 48 above the edge.
    const auto bottom = (pad ? 80.0 : 48.0) - bottomSafeAreaInset();
    // The title has no top constraint: its bottom stays 40 above the button and longer text grows
    // upward. startCardsMovement() reads the resulting top edge as its limit.
    constraints.insert(
        constraints.end(),
        {titleLabel_->leadingAnchor().constraintEqualTo(root->leadingAnchor(), textInset),
         titleLabel_->trailingAnchor().constraintEqualTo(root->trailingAnchor(), -textInset),
         titleLabel_->bottomAnchor().constraintEqualTo(personalisationView_->topAnchor(), -40),
         personalisationView_->leadingAnchor().constraintEqualTo(root->leadingAnchor(), buttonInset),
         personalisationView_->trailingAnchor().constraintEqualTo(root->trailingAnchor(), -buttonInset),
         personalisationView_->bottomAnchor().constraintEqualTo(root->safeAreaLayoutGuide().bottomAnchor(),
                                                                -bottom)});
    ui::NSLayoutConstraint::activate(constraints);
}

// Two columns 24 apart; the first cards start partly above the top edge.
void PersonalisationViewController::buildWaterfall() {
    const bool pad = KitDevice::isPad();
    // Taken from the screen and not from the view, which may not have its final size yet;
    // sizeForItemAt() uses the same source, so inset and cards agree.
    const auto card = cardSize(ui::UIScreen::main()->bounds().size.width, pad);
    const auto side = pad ? 80.0 : 24.0;
    waterfallLayout_ = std::make_shared<CollectionViewWaterfallLayout>();
    waterfallLayout_->setColumnCount(2);
    waterfallLayout_->setMinimumColumnSpacing(float(columnSpacing));
    waterfallLayout_->setMinimumInteritemSpacing(float(columnSpacing));
    // The negative top inset pulls the first cards up by 70 % of a full card's height, about 171
    // for a card 244.6 high. Across a 390 wide screen the columns fill the width exactly: 24 + 159
    // + 24 + 159 + 24.
    waterfallLayout_->setSectionInset({-0.7 * card.height, side, 0, side});
    waterfallView_ = ui::UICollectionView::make({}, waterfallLayout_);
    // The user cannot scroll; the offset is moved by startCardsMovement().
    waterfallView_->setScrollEnabled(false);
    waterfallView_->bounces = false;
    waterfallView_->showsVerticalScrollIndicator = false;
    waterfallView_->showsHorizontalScrollIndicator = false;
    waterfallView_->setBackgroundColor(ui::UIColor::clear());
    // Has to be done before the first cell is asked for, since cellForItemAt() dequeues this type.
    registerCellType<CardCell>(*waterfallView_);
    auto self = std::static_pointer_cast<PersonalisationViewController>(shared_from_this());
    waterfallView_->dataSource = std::static_pointer_cast<ui::UICollectionViewDataSource>(self);
    waterfallView_->delegate = std::static_pointer_cast<ui::UIScrollViewDelegate>(
        std::static_pointer_cast<ui::UICollectionViewDelegate>(self));
}

void PersonalisationViewController::reloadCards() { waterfallView_->reloadData(); }

// Looks up a card and gives null for a path outside the presenter's sections. The sign is tested
// before the cast, as a negative index would become a huge unsigned one. The pointer leads into
// the presenter's own data, so use it at once and do not store it.
const PersonalisationDataSourceFactory::FeedItem* PersonalisationViewController::item(
    const foundation::IndexPath& indexPath) const {
    const auto& sections = presenter_->sections();
    if (indexPath.section < 0 || std::size_t(indexPath.section) >= sections.size()) return nullptr;
    const auto& items = sections[std::size_t(indexPath.section)].items;
    if (indexPath.item < 0 || std::size_t(indexPath.item) >= items.size()) return nullptr;
    return &items[std::size_t(indexPath.item)];
}

std::ptrdiff_t PersonalisationViewController::numberOfSections(ui::UICollectionView&) {
    return std::ptrdiff_t(presenter_->sections().size());
}

std::ptrdiff_t PersonalisationViewController::numberOfItemsInSection(ui::UICollectionView&,
                                                                     std::ptrdiff_t section) {
    const auto& sections = presenter_->sections();
    if (section < 0 || std::size_t(section) >= sections.size()) return 0;
    return std::ptrdiff_t(sections[std::size_t(section)].items.size());
}

std::shared_ptr<ui::UICollectionViewCell> PersonalisationViewController::cellForItemAt(
    ui::UICollectionView& collectionView, const foundation::IndexPath& indexPath) {
    auto cell = dequeueReusableCell<CardCell>(collectionView, indexPath);
    // Without a matching item the dequeued cell is returned unconfigured, as the collection view
    // needs a cell in any case.
    if (const auto* card = item(indexPath)) cell->configure(card->model);
    return cell;
}

// The width is the same for all kinds and the height depends on the kind: none for a small dummy,
// half for a big one, full for the others. With a card of 159 by 244.6 that is 0, about 122.3 and
// 244.6. A path without an item counts as a small dummy and takes no height.
ui::CGSize PersonalisationViewController::sizeForItemAt(ui::UICollectionView&, CollectionViewWaterfallLayout&,
                                                        const foundation::IndexPath& indexPath) {
    const auto card = cardSize(ui::UIScreen::main()->bounds().size.width, KitDevice::isPad());
    using Kind = PersonalisationDataSourceFactory::FeedItem::Kind;
    const auto* found = item(indexPath);
    const auto kind = found ? found->kind : Kind::smallDummyCard;
    if (kind == Kind::smallDummyCard) return {card.width, 0};
    if (kind == Kind::bigDummyCard) return {card.width, card.height * 0.5};
    return card;
}

void PersonalisationViewController::pageDidAppear() { presenter_->startPersonalisation(); }

void PersonalisationViewController::setProgressTitle(const std::string& title) {
    // The block holds the button itself rather than the controller, so the caption change can
    // finish even if the page goes away.
    ui::UIView::transition(
        personalisationView_, captionFade, ui::UIViewAnimationOptions::transitionCrossDissolve,
        [button = personalisationView_, title] { button->setTitle(title, std::nullopt, false); });
}

void PersonalisationViewController::animateProgress(float progress, double duration, double delay,
                                                    std::function<void()> completion) {
    // Records the target at once, before the bar has moved; progress() therefore runs ahead of
    // what is seen.
    progress_ = progress;
    ui::UIView::animate(duration, delay, ui::UIViewAnimationOptions::curveLinear,
                        [button = personalisationView_, progress] { button->setProgress(progress); });
    // The phase goes on when the bar's time is up, even where the bar's change animates nothing.
    foundation::DispatchQueue::main()->asyncAfter(seconds(duration + delay),
                                                  [completion = std::move(completion)] {
                                                      if (completion) completion();
                                                  });
}

void PersonalisationViewController::continueProgress(double after, double duration, double delay,
                                                     float progress, std::function<void()> completion) {
    foundation::DispatchQueue::main()->asyncAfter(
        seconds(after), [weak = weakSelf(), duration, delay, progress, completion = std::move(completion)] {
            auto self = weak.lock();
            // If the page is gone by now, the bar is not moved and the completion is never called.
            if (!self) return;
            self->animateProgress(progress, duration, delay, [duration, delay, completion] {
                foundation::DispatchQueue::main()->asyncAfter(seconds(duration + delay), completion);
            });
        });
}

// Moves the cards one step and calls itself again when the step is done, until the content's end
// would rise above the title's top. With content 2000 high and the title at 600 the limit is 1400:
// from 1397.5 the step to 1400 still runs, and the next one, to 1402.5, is refused. Cards and
// title must be laid out before the first call, because a content height of zero forbids the
// movement straight away.
void PersonalisationViewController::startCardsMovement() {
    // The first flag keeps a second chain from starting beside a running one; the second is the
    // stop set at the end of the content or by the presenter's side.
    if (cardsMovementInProgress_ || cardsMovementForbidden_) return;
    cardsMovementInProgress_ = true;
    const auto y = waterfallView_->contentOffset().y;
    const auto contentHeight = waterfallView_->contentSize().height;
    const auto titleTop = titleLabel_->frame().origin.y;
    if (y + movementStep > contentHeight - titleTop) {
        cardsMovementInProgress_ = false;
        cardsMovementForbidden_ = true;
        return;
    }
    // Linear, so that the steps join into one even drift; easing would make each of them visible.
    ui::UIView::animate(
        movementStepDuration, 0, ui::UIViewAnimationOptions::curveLinear,
        [scroll = waterfallView_, y] {
            scroll->setContentOffset({0, y + movementStep});
        },
        [weak = weakSelf()](bool finished) {
            auto self = weak.lock();
            // An interrupted step leaves the flag set: the movement stops for good.
            if (!self || !finished) return;
            // Cleared before the next call, which would otherwise return at its first check.
            self->cardsMovementInProgress_ = false;
            self->startCardsMovement();
        });
}

// Fades several views to one alpha, each after its own delay. All share one duration, so the
// completion hangs on the last entry alone: the longest delay must stand last, or it runs while
// other views are still fading. It also runs when that animation is interrupted, but an empty list
// never calls it.
void PersonalisationViewController::fade(
    const std::vector<std::pair<std::shared_ptr<ui::UIView>, double>>& delays, ui::CGFloat alpha,
    double duration, std::function<void()> completion) {
    for (std::size_t index = 0; index < delays.size(); ++index) {
        const auto& [item, delay] = delays[index];
        const bool last = index + 1 == delays.size();
        ui::UIView::animate(
            duration, delay, ui::UIViewAnimationOptions::curveEaseOut,
            [item, alpha] { item->setAlpha(alpha); },
            [last, completion](bool) {
                if (last && completion) completion();
            });
    }
}

// From back to front, with both gradients first and the button last; the completion comes at about
// 2.3 + 0.7 = 3 seconds.
void PersonalisationViewController::animateAppearance(std::function<void()> completion) {
    fade({{backgroundGradientView_, 0.2},
          {textGradientView_, 0.2},
          {waterfallView_, 0.9},
          {titleLabel_, 1.6},
          {personalisationView_, 2.3}},
         1, fadeInDuration, std::move(completion));
}

// Roughly the reverse order and faster: the texts go first, the gradients together at the end,
// done after about 1.0 + 0.3 = 1.3 seconds. The views stay in place at alpha 0.
void PersonalisationViewController::animateDisappearance(std::function<void()> completion) {
    fade({{personalisationView_, 0.1},
          {titleLabel_, 0.4},
          {waterfallView_, 0.7},
          {backgroundGradientView_, 1.0},
          {textGradientView_, 1.0}},
         0, fadeOutDuration, std::move(completion));
}

}  // namespace zova
