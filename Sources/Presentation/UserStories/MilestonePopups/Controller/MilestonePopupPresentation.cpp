/*
 * Shows a milestone card in an overlay entry above the app's screens and shares it from there.
 * show() builds the card and its full-window entry, hands the entry to the shared overlay
 * presenter under one name and starts the entrance animation. Closing goes through dismiss(),
 * which finds the entry by that same name, so no pointer to the card has to be kept. Sharing waits
 * for the dismissal to complete and then presents the system share sheet from the topmost screen.
 */
#include "Presentation/UserStories/MilestonePopups/Controller/MilestonePopupPresentation.hpp"

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Theme/DynamicColor.hpp"
#include "Presentation/ComponentsFactory/ComponentsFactory.hpp"
#include "ui/OverlayEntryPresenter.hpp"
#include "ui/UIActivityViewController.hpp"
#include "ui/UIApplication.hpp"
#include "ui/UITapGestureRecognizer.hpp"
#include "ui/UIViewGestureRecognizers.hpp"
#include "ui/UIWindow.hpp"
#include "ui/UIWindowScene.hpp"

namespace zova {
namespace {

constexpr ui::CGFloat kLightDimming = 0.3, kDarkDimming = 0.5;

// The screens behind the card: dimmed, a little more in the dark appearance.
ui::UIColor backdropColor() {
    return dynamicColor([](const ui::UITraitCollection& traits) {
        return ui::UIColor::black().withAlphaComponent(
            traits.userInterfaceStyle == ui::UIUserInterfaceStyle::light ? kLightDimming : kDarkDimming);
    });
}

// The card grows from 0.7 of its size while the entry fades in.
void animateIn(const std::shared_ptr<ui::UIView>& card) {
    // The small scale is set outside the animation block, so it applies at once and gives the
    // animation its starting point.
    const auto from = MilestonePopupPresentation::startScale;
    card->setTransform(ui::CGAffineTransform::scale(from, from));
    ui::UIView::animate(MilestonePopupPresentation::entranceDuration,
                        [card] { card->setTransform(ui::CGAffineTransform::identity()); });
}

// The full-window entry: the backdrop (a tap on it closes) and the card in its middle.
std::shared_ptr<ui::UIViewController> makeEntry(const std::shared_ptr<MilestoneViewController>& popup) {
    auto entry = std::make_shared<ui::UIViewController>();
    const auto root = entry->view();
    root->setBackgroundColor(backdropColor());
    ui::addGestureRecognizer(root,
                             std::make_shared<ui::UITapGestureRecognizer>([](ui::UIGestureRecognizer& tap) {
                                 if (tap.state() == ui::UIGestureRecognizerState::ended)
                                     MilestonePopupPresentation::dismiss();
                             }));
    // Containment follows UIKit's order: add the child controller, add its view, then tell the
    // child that it has moved. The card's view must be in the root before the constraints below
    // are activated, as they need a common ancestor.
    entry->addChild(popup);
    root->addSubview(popup->view());
    popup->didMoveToParentViewController(entry.get());
    const auto card = popup->view();
    card->setTranslatesAutoresizingMaskIntoConstraints(false);
    auto width = card->widthAnchor().constraintEqualToConstant(MilestonePopupPresentation::cardMaximumWidth);
    // A priority below required lets the width give way. On a wide window the card takes its
    // maximum width; on a narrow one the required leading margin wins and the card shrinks. As the
    // card is also centred, the margin holds on the trailing side too.
    width->setPriority(ui::UILayoutPriority(750));
    ui::NSLayoutConstraint::activate({
        card->leadingAnchor().constraintGreaterThanOrEqualTo(root->leadingAnchor(),
                                                             MilestonePopupPresentation::cardMargin),
        card->centerXAnchor().constraintEqualTo(root->centerXAnchor()),
        card->centerYAnchor().constraintEqualTo(root->centerYAnchor()),
        width,
    });
    return entry;
}

std::shared_ptr<ui::UIWindow> keyWindow() {
    const auto application = ui::UIApplication::shared();
    return application ? application->keyWindow() : nullptr;
}

}  // namespace

// Starts at the root controller of the key window and follows the presented controllers to the
// last one. The result is null without an application, a key window, a scene or a root controller.
std::shared_ptr<ui::UIViewController> MilestonePopupPresentation::topMostPresented() {
    const auto window = keyWindow();
    const auto application = ui::UIApplication::shared();
    if (!window || !application->windowScene()) return nullptr;
    auto top = application->windowScene()->rootViewController(*window);
    while (top && top->presentedViewController()) top = top->presentedViewController();
    return top;
}

std::shared_ptr<MilestoneViewController> MilestonePopupPresentation::show(const MilestonePopupType& type,
                                                                          Dependencies dependencies) {
    // Checked before the dependencies are moved from. The topmost screen serves here as a test
    // that there is an interface to show over; the entry itself is displayed by the overlay
    // presenter. A null result tells the caller that no popup was shown.
    if (!topMostPresented() || !dependencies.componentsFactory) return nullptr;
    auto popup = std::make_shared<MilestoneViewController>(std::move(dependencies.componentsFactory),
                                                           std::move(dependencies.analytics));
    popup->configure(type);
    // The handler holds the card weakly: the entry owns it.
    std::weak_ptr<MilestoneViewController> weak = popup;
    // The type is captured by value, since the handler runs long after the caller's reference may
    // have ended. An event that arrives once the card is gone is ignored.
    popup->output = [weak, type](MilestoneViewController::OutputEvent event) {
        if (!weak.lock()) return;
        if (event == MilestoneViewController::OutputEvent::close) return dismiss();
        // Any event other than close shares the milestone. The share runs as the completion, so
        // the sheet is not presented while the card is still being dismissed.
        dismiss([type] { share(type); });
    };
    auto entry = makeEntry(popup);
    // When the presenter refuses the entry, the card is dropped and nothing is animated.
    if (!ui::OverlayEntryPresenter::shared().display(entry, entryName)) return nullptr;
    animateIn(popup->view());
    return popup;
}

void MilestonePopupPresentation::dismiss(std::function<void()> completion) {
    auto& presenter = ui::OverlayEntryPresenter::shared();
    if (presenter.isDisplaying(entryName)) {
        if (auto entry = presenter.entryView(entryName); entry && !entry->subviews().empty()) {
            // The card is the last subview because makeEntry adds it to the root after everything
            // else. A view added later would be shrunk in its place.
            const auto card = entry->subviews().back();
            ui::UIView::animate(exitDuration, [card] {
                card->setTransform(ui::CGAffineTransform::scale(startScale, startScale));
            });
        }
    }
    // Called outside the check, so the completion is handed to the presenter even when no entry is
    // on display. It does not wait for the shrinking above, so the two run together.
    presenter.dismiss(entryName, std::move(completion));
}

std::optional<MilestoneShareCard> MilestonePopupPresentation::shareCard(const MilestonePopupType& type) {
    auto url = foundation::URL::make(type.coverURL());
    // A card needs a cover address; an empty or unparsable one gives no card, and share() then
    // does nothing.
    if (!url || type.coverURL().empty()) return std::nullopt;
    MilestoneShareCard card{*url, localized(type.shareTitleKey()), std::nullopt, std::nullopt, std::nullopt};
    // A course fills the two text lines and leaves the count empty; other milestones do the
    // reverse.
    if (const auto* course = type.course()) {
        card.subtitle = course->title;
        card.info = course->subtitle;
    } else {
        card.count = type.count();
    }
    return card;
}

void MilestonePopupPresentation::share(const MilestonePopupType& type) {
    const auto from = topMostPresented();
    const auto card = shareCard(type);
    if (!from || !card) return;
    // The share sheet takes the card's words as one text and its cover's address.
    std::string text = card->title;
    // Missing and empty lines are skipped, so no blank line appears: title "A", no subtitle and
    // info "C" give "A", a line break and "C". The count is not part of the text.
    for (const auto& line : {card->subtitle, card->info})
        if (line && !line->empty()) text += "\n" + *line;
    from->present(ui::UIActivityViewController::make({text, card->imageURL}), true);
}

}  // namespace zova
