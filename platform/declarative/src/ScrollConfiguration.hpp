#pragma once

#include <optional>

#include "declarative/Binding.hpp"
#include "declarative/EnvironmentValues.hpp"
#include "declarative/View.hpp"

namespace declarative::detail {

// How the scroll views (and lists) below are set up; each scroll view takes it and gives its
// content the defaults again.
struct ScrollConfiguration {
    ScrollIndicatorVisibility indicators = ScrollIndicatorVisibility::automatic;
    ScrollTargetBehavior targetBehavior;
    EdgeInsets contentMargins;
    // Added to the content margins (a safe-area padding of the scroll view).
    EdgeInsets safeAreaPadding;
    bool clipDisabled = false;
    bool scrollDisabled = false;
    ScrollBounceBehavior bounceBehavior = ScrollBounceBehavior::automatic;
    Visibility contentBackground = Visibility::automatic;
    ListStyle listStyle = ListStyle::automatic;
    std::optional<Binding<std::optional<AnyHashable>>> position;
};

struct ScrollConfigurationKey {
    using Value = ScrollConfiguration;
    static Value defaultValue() { return {}; }
};

}  // namespace declarative::detail
