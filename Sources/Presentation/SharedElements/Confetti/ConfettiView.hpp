#pragma once

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "ui/CAAnimationDelegate.hpp"
#include "ui/CGPath.hpp"
#include "ui/UIColor.hpp"
#include "ui/UIImage.hpp"
#include "ui/UIView.hpp"

namespace zova {

// A transparent overlay that rains particles (shapes, images or text such as emoji) down from
// its top edge for a while, fades them out and reports completion. It fills its superview and
// never takes touches. Several emissions may run at once, each on its own emitter layer.
class ConfettiView : public ui::UIView, public ui::CAAnimationDelegate {
public:
    static constexpr const char* kAnimationLayerKey = "com.lumenor.animationLayer";
    static constexpr ui::CGFloat shapeSide = 12;
    static constexpr float birthRate = 50;
    static constexpr float lifetime = 10;
    static constexpr double fadeDuration = 1;

    // One particle kind.
    struct Content {
        enum class Shape { circle, triangle, square, custom };
        struct ShapeItem {
            Shape shape = Shape::circle;
            std::optional<ui::CGPath> path;  // for `custom`
            ui::UIColor color;
        };
        struct ImageItem {
            ui::UIImage image;
            std::optional<ui::UIColor> color;
        };
        struct TextItem {
            std::string text;
            double fontSize = 0;
        };
        std::variant<ShapeItem, ImageItem, TextItem> item;

        static Content shape(Shape shape, ui::UIColor color) {
            return {ShapeItem{shape, std::nullopt, std::move(color)}};
        }
        static Content customShape(ui::CGPath path, ui::UIColor color) {
            return {ShapeItem{Shape::custom, std::move(path), std::move(color)}};
        }
        static Content image(ui::UIImage image, std::optional<ui::UIColor> color = std::nullopt) {
            return {ImageItem{std::move(image), std::move(color)}};
        }
        static Content text(std::string text, double fontSize) {
            return {TextItem{std::move(text), fontSize}};
        }
    };

    static std::shared_ptr<ConfettiView> make() { return std::make_shared<ConfettiView>(); }
    ConfettiView();

    // Rains `contents` for `duration` seconds (for ever when it is not finite), then fades
    // them out over a second and calls `completion`.
    void emit(const std::vector<Content>& contents, double duration,
              std::function<void(bool)> completion = nullptr);

    void willMoveToSuperview(ui::UIView* newSuperview) override;
    void animationDidStop(ui::CAAnimation& animation, bool finished) override;
};

}  // namespace zova
