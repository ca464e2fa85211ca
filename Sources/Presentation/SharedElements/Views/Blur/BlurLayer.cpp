#include "Presentation/SharedElements/Views/Blur/BlurLayer.hpp"

#include "ui/CABasicAnimation.hpp"

namespace zova {

namespace {

ui::CGFloat numberFor(const ui::CALayer& layer, std::string_view key) {
    const auto value = layer.value(key);
    if (!value) return 0;
    const auto* number = std::get_if<ui::CGFloat>(&*value);
    return number ? *number : 0;
}

// The action a view animation block would give for `key`, as for the layer's opacity.
std::shared_ptr<ui::CABasicAnimation> opacityLikeAction(ui::CALayer& layer) {
    auto action = layer.CALayer::action("opacity");
    auto basic = std::dynamic_pointer_cast<ui::CABasicAnimation>(action);
    if (!basic) return nullptr;
    return std::static_pointer_cast<ui::CABasicAnimation>(basic->copy());
}

}  // namespace

// A presentation copy starts with no pending radius and medium quality, as every new layer.
BlurLayer::BlurLayer(const BlurLayer& other) : CALayer(other) {}

std::shared_ptr<ui::CALayer> BlurLayer::copyLayer() const { return std::make_shared<BlurLayer>(*this); }

ui::CGFloat BlurLayer::blurRadius() const { return numberFor(*this, blurRadiusKey); }

void BlurLayer::setBlurRadius(ui::CGFloat radius) {
    // The action runs after the value is stored; it starts from what was shown before.
    shownBeforeChange_ = hasAnimations() ? numberFor(*presentation(), blurRadiusKey) : blurRadius();
    setValue(radius, blurRadiusKey);
}

void BlurLayer::setBlurLayout(ui::CGFloat value) { setValue(value, blurLayoutKey); }

ui::CGFloat BlurLayer::drawingRadius() const {
    if (hasAnimations()) return numberFor(*presentation(), blurRadiusKey);
    if (fromBlurRadius) return *fromBlurRadius;
    return blurRadius();
}

bool BlurLayer::needsDisplayForKey(std::string_view key) const {
    return key == blurRadiusKey || key == blurLayoutKey || CALayer::needsDisplayForKey(key);
}

std::shared_ptr<ui::CAAnimation> BlurLayer::action(std::string_view key) {
    if (key == blurRadiusKey) {
        fromBlurRadius.reset();
        if (auto animation = opacityLikeAction(*this)) {
            fromBlurRadius = shownBeforeChange_;
            animation->keyPath = blurRadiusKey;
            animation->fromValue = *fromBlurRadius;
            return animation;
        }
    } else if (key == blurLayoutKey) {
        if (auto animation = opacityLikeAction(*this)) {
            animation->keyPath = blurLayoutKey;
            animation->fromValue = ui::CGFloat{0};
            animation->toValue = ui::CGFloat{1};
            return animation;
        }
    }
    return CALayer::action(key);
}

void BlurLayer::display() {
    if (onDisplay)
        onDisplay(*this);
    else
        CALayer::display();
}

}  // namespace zova
