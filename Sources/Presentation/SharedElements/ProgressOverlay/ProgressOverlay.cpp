#include "Presentation/SharedElements/ProgressOverlay/ProgressOverlay.hpp"

#include <algorithm>
#include <chrono>
#include <cstdint>

#include "Core/Theme/Fonts.hpp"
#include "Core/Theme/Palette.hpp"
#include "Presentation/AppShell/Base/Controllers/ControllerTree.hpp"
#include "foundation/DispatchQueue.hpp"
#include "ui/UIImageView.hpp"
#include "ui/UILabel.hpp"
#include "ui/UINotificationFeedbackGenerator.hpp"

namespace zova {

namespace {

// The card shown now (its window owns it), the window it is on, and which showing it is (a timer
// of an older one must not take a newer message away). Held weakly, so that nothing of the view
// tree outlives its window in this process-wide state.
struct Shown {
    std::weak_ptr<ui::UIWindow> window;
    std::weak_ptr<ui::UIView> card;
    std::uint64_t generation = 0;
};

Shown& shown() {
    static Shown state;
    return state;
}

std::size_t characters(std::string_view text) {
    // UTF-8 continuation bytes do not start a character.
    return static_cast<std::size_t>(
        std::ranges::count_if(text, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::shared_ptr<ui::UIImageView> makeSymbol() {
    auto symbol = std::make_shared<ui::UIImageView>(ui::UIImage::systemName(ProgressOverlay::errorSymbol));
    symbol->setTintColor(ui::UIColor::white());
    symbol->contentMode = ui::UIViewContentMode::scaleAspectFit;
    symbol->setTranslatesAutoresizingMaskIntoConstraints(false);
    return symbol;
}

std::shared_ptr<ui::UILabel> makeMessage(const std::string& message) {
    auto label = ui::UILabel::make();
    label->setText(message);
    label->setFont(Fonts::medium(15));
    label->setTextColor(ui::UIColor::white());
    label->setTextAlignment(ui::NSTextAlignment::center);
    label->setNumberOfLines(0);
    label->setPreferredMaxLayoutWidth(ProgressOverlay::cardWidth - 32);
    label->setTranslatesAutoresizingMaskIntoConstraints(false);
    return label;
}

std::shared_ptr<ui::UIView> makeCard(ui::UIWindow& window, const std::string& message) {
    auto card = ui::UIView::make();
    card->setBackgroundColor(Palette::fixed(Palette::progressCard()));
    card->layer()->setShadowColor(ui::UIColor::black().cgColor());
    card->layer()->setShadowOpacity(0.35F);
    card->layer()->setShadowRadius(16);
    card->layer()->setCornerRadius(14);
    // The screen below stays usable while the message shows.
    card->isUserInteractionEnabled = false;
    card->setTranslatesAutoresizingMaskIntoConstraints(false);
    auto symbol = makeSymbol();
    auto label = makeMessage(message);
    window.addSubview(card);
    card->addSubview(symbol);
    card->addSubview(label);
    ui::NSLayoutConstraint::activate(
        {card->centerXAnchor().constraintEqualTo(window.centerXAnchor()),
         card->centerYAnchor().constraintEqualTo(window.centerYAnchor()),
         card->widthAnchor().constraintEqualToConstant(ProgressOverlay::cardWidth),
         symbol->topAnchor().constraintEqualTo(card->topAnchor(), 20),
         symbol->centerXAnchor().constraintEqualTo(card->centerXAnchor()),
         symbol->widthAnchor().constraintEqualToConstant(36),
         symbol->heightAnchor().constraintEqualToConstant(36),
         label->topAnchor().constraintEqualTo(symbol->bottomAnchor(), 12),
         label->leadingAnchor().constraintEqualTo(card->leadingAnchor(), 16),
         label->trailingAnchor().constraintEqualTo(card->trailingAnchor(), -16),
         label->bottomAnchor().constraintEqualTo(card->bottomAnchor(), -18)});
    return card;
}

void fadeOut(const std::weak_ptr<ui::UIView>& shown) {
    auto card = shown.lock();
    if (!card) return;
    // The fade's completion lives on the card's own layer, so it holds the card weakly: a strong
    // hold would be a cycle that keeps the card alive if its window goes before the fade ends.
    ui::UIView::animate(
        ProgressOverlay::fadeDuration, [&card] { card->setAlpha(0); },
        [shown](bool) {
            if (auto faded = shown.lock()) faded->removeFromSuperview();
        });
}

}  // namespace

double ProgressOverlay::displaySeconds(std::string_view message) {
    const double wanted = 0.5 + 0.06 * static_cast<double>(characters(message));
    return std::clamp(wanted, minimumDisplaySeconds, maximumDisplaySeconds);
}

std::shared_ptr<ui::UIWindow> ProgressOverlay::showError(const std::string& message) {
    auto window = currentKeyWindow();
    if (!window) return nullptr;
    auto& state = shown();
    fadeOut(std::exchange(state.card, {}));
    auto card = makeCard(*window, message);
    state.window = window;
    state.card = card;
    const auto generation = ++state.generation;
    card->setAlpha(0);
    ui::UIView::animate(fadeDuration, [card] { card->setAlpha(1); });
    ui::UINotificationFeedbackGenerator().notificationOccurred(
        ui::UINotificationFeedbackGenerator::FeedbackType::error);
    const auto delay = std::chrono::milliseconds(static_cast<long>(displaySeconds(message) * 1000));
    foundation::DispatchQueue::main()->asyncAfter(delay, [generation] {
        if (shown().generation == generation) dismiss();
    });
    return window;
}

void ProgressOverlay::dismiss() {
    auto& state = shown();
    fadeOut(std::exchange(state.card, {}));
    state.window.reset();
}

std::shared_ptr<ui::UIView> ProgressOverlay::overlay(const ui::UIWindow& window) {
    const auto& state = shown();
    return state.window.lock().get() == &window ? state.card.lock() : nullptr;
}

}  // namespace zova
