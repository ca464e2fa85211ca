#pragma once

#include <functional>

#include "ui/CGFloat.hpp"
#include "ui/UIContentSizeCategory.hpp"
#include "ui/UIUserInterfaceIdiom.hpp"
#include "ui/UIUserInterfaceLayoutDirection.hpp"
#include "ui/UIUserInterfaceSizeClass.hpp"
#include "ui/UIUserInterfaceStyle.hpp"

namespace ui {

// The environment a view draws in. Dynamic colours resolve against one; `current()` is the
// collection the drawing and layout passes make current for the view they work on.
struct UITraitCollection {
    UIUserInterfaceStyle userInterfaceStyle = UIUserInterfaceStyle::unspecified;
    CGFloat displayScale = 0;  // 0: unspecified
    UIUserInterfaceLayoutDirection layoutDirection = UIUserInterfaceLayoutDirection::leftToRight;
    UIUserInterfaceSizeClass horizontalSizeClass = UIUserInterfaceSizeClass::unspecified;
    UIUserInterfaceSizeClass verticalSizeClass = UIUserInterfaceSizeClass::unspecified;
    UIUserInterfaceIdiom userInterfaceIdiom = UIUserInterfaceIdiom::unspecified;
    UIContentSizeCategory preferredContentSizeCategory = UIContentSizeCategory::unspecified;

    // The collection current on this thread (all unspecified unless one was made current).
    static const UITraitCollection& current();
    static void setCurrent(const UITraitCollection& traits);
    // Runs `body` with this collection current, then restores the previous one.
    void performAsCurrent(const std::function<void()>& body) const;

    // Whether a dynamic colour may resolve differently under `other` (the style differs).
    bool hasDifferentColorAppearance(const UITraitCollection& other) const {
        return userInterfaceStyle != other.userInterfaceStyle;
    }

    friend bool operator==(const UITraitCollection&, const UITraitCollection&) = default;
};

}  // namespace ui
