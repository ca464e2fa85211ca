#include "Presentation/SharedElements/PressEffects/TouchEventOverlay.hpp"

#include "Presentation/SharedElements/PressEffects/TouchDownRecognizer.hpp"
#include "declarative/UIViewRepresentable.hpp"
#include "ui/UIViewGestureRecognizers.hpp"

namespace zova {

namespace {

struct OverlayRepresentable {
    std::function<void()> onDown;
    std::function<void(bool)> onUp;

    std::shared_ptr<TouchEventOverlay::Coordinator> makeCoordinator() const {
        return std::make_shared<TouchEventOverlay::Coordinator>(onDown, onUp);
    }

    std::shared_ptr<ui::UIView> makeUIView(declarative::RepresentableContext& context) const {
        auto view = ui::UIView::make();
        view->setBackgroundColor(ui::UIColor::clear());
        view->isUserInteractionEnabled = true;
        std::weak_ptr<TouchEventOverlay::Coordinator> coordinator =
            std::static_pointer_cast<TouchEventOverlay::Coordinator>(context.coordinator);
        auto recognizer = std::make_shared<TouchDownRecognizer>([coordinator](ui::UIGestureRecognizer& r) {
            if (auto strong = coordinator.lock()) strong->handle(r);
        });
        recognizer->cancelsTouchesInView = false;
        recognizer->delaysTouchesBegan = false;
        recognizer->delegate = coordinator;
        ui::addGestureRecognizer(view, recognizer);
        return view;
    }

    void updateUIView(ui::UIView&, declarative::RepresentableContext&) const {}
};

}  // namespace

void TouchEventOverlay::Coordinator::handle(ui::UIGestureRecognizer& recognizer) {
    switch (recognizer.state()) {
        case ui::UIGestureRecognizerState::began:
            if (onDown_) onDown_();
            break;
        case ui::UIGestureRecognizerState::ended:
            if (onUp_) onUp_(true);
            break;
        case ui::UIGestureRecognizerState::cancelled:
        case ui::UIGestureRecognizerState::failed:
            if (onUp_) onUp_(false);
            break;
        default:
            break;
    }
}

declarative::View TouchEventOverlay::body() const {
    return declarative::UIViewRepresentable(OverlayRepresentable{onDown, onUp});
}

declarative::View touchEventOverlay(const declarative::View& content, std::function<void()> onDown,
                                    std::function<void(bool)> onUp) {
    return content.overlay(
        declarative::View(TouchEventOverlay{std::move(onDown), std::move(onUp)}).allowsHitTesting(true));
}

}  // namespace zova
