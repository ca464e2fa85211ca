#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Transitions/Engine/CascadeDirection.hpp"
#include "Transitions/Engine/HeroSnapshotType.hpp"
#include "ui/CAMediaTimingFunction.hpp"
#include "ui/CATransform3D.hpp"
#include "ui/CGColor.hpp"
#include "ui/CGPath.hpp"
#include "ui/CGRect.hpp"

namespace zova {

class HeroModifier;
struct HeroConditionalContext;
using HeroModifierPtr = std::shared_ptr<const HeroModifier>;
using HeroModifiers = std::vector<HeroModifierPtr>;

// What one view looks like at the far end of a transition and how it gets there. Built by
// applying modifiers in order to the empty state (every optional absent: "no change"); the
// transition context keeps one per view, preprocessors rewrite it, animators read it.
struct HeroTargetState {
    using Condition = std::function<bool(const HeroConditionalContext&)>;
    struct ConditionalModifiers {
        Condition condition;
        HeroModifiers modifiers;
    };
    struct Overlay {
        ui::CGColor color;
        ui::CGFloat opacity = 0;
        friend bool operator==(const Overlay&, const Overlay&) = default;
    };
    struct Spring {
        ui::CGFloat stiffness = 0;
        ui::CGFloat damping = 0;
        friend bool operator==(const Spring&, const Spring&) = default;
    };
    struct Cascade {
        double delta = 0;
        CascadeDirection direction = CascadeDirection::topToBottom();
        bool delayMatchedViews = false;
        friend bool operator==(const Cascade&, const Cascade&) = default;
    };

    HeroTargetState() = default;
    explicit HeroTargetState(const HeroModifiers& modifiers) { append(modifiers); }
    HeroTargetState(std::initializer_list<HeroModifierPtr> modifiers) { append(HeroModifiers(modifiers)); }

    void append(const HeroModifierPtr& modifier);
    void append(const HeroModifiers& modifiers);

    // The plugins' free values: none when absent; writing creates the dictionary, writing none
    // removes the key.
    std::optional<std::any> custom(const std::string& key) const;
    void setCustom(const std::string& key, std::optional<std::any> value);

    std::optional<HeroModifiers> beginState;
    std::optional<std::vector<ConditionalModifiers>> conditionalModifiers;
    std::optional<ui::CGPoint> position;
    std::optional<ui::CGSize> size;
    std::optional<ui::CATransform3D> transform;
    std::optional<float> opacity;
    std::optional<ui::CGFloat> cornerRadius;
    std::optional<ui::CGColor> backgroundColor;
    std::optional<ui::CGFloat> zPosition;
    std::optional<ui::CGPoint> anchorPoint;
    std::optional<ui::CGRect> contentsRect;
    std::optional<ui::CGFloat> contentsScale;
    std::optional<ui::CGFloat> borderWidth;
    std::optional<ui::CGColor> borderColor;
    std::optional<ui::CGColor> shadowColor;
    std::optional<float> shadowOpacity;
    std::optional<ui::CGSize> shadowOffset;
    std::optional<ui::CGFloat> shadowRadius;
    std::optional<ui::CGPath> shadowPath;
    std::optional<bool> masksToBounds;
    bool displayShadow = true;
    std::optional<Overlay> overlay;
    std::optional<Spring> spring;
    double delay = 0;
    // Positive infinity: as long as the longest other animation.
    std::optional<double> duration;
    ui::CAMediaTimingFunctionRef timingFunction;
    std::optional<ui::CGFloat> arc;
    std::optional<std::string> source;
    std::optional<Cascade> cascade;
    // false: the direct subviews' modifiers are dropped; true: every descendant's.
    std::optional<bool> ignoreSubviewModifiers;
    std::optional<HeroCoordinateSpace> coordinateSpace;
    std::optional<bool> useScaleBasedSizeChange;
    std::optional<HeroSnapshotType> snapshotType;
    bool nonFade = false;
    bool forceAnimate = false;
    std::optional<std::map<std::string, std::any>> customValues;
};

}  // namespace zova
