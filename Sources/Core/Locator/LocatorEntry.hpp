#pragma once

#include <concepts>
#include <string_view>

namespace zova {

// What makes a type one the locator hands out. Each interface (or concrete type asked for by
// itself) declares its entry beside its own declaration, in its own header:
//
//   template <>
//   struct LocatorEntry<IDebugLogsService> {
//       static constexpr std::string_view name = "IDebugLogsService";
//   };
//
// The entry only names the type; which concrete type answers it, and for how long, is
// registered at start-up by the composition root (or by a test). The address of `name` is the
// entry's key in the locator, so no two types can share one by accident, and the name is what
// a request without a registered answer reports.
template <class Service>
struct LocatorEntry;

template <class Service>
concept Locatable = requires {
    { LocatorEntry<Service>::name } -> std::convertible_to<std::string_view>;
};

}  // namespace zova
