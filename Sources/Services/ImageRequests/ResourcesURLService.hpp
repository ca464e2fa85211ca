#pragma once

#include <string_view>

#include "Core/Locator/LocatorEntry.hpp"

namespace zova {

// The service behind image addresses: one instance for the life of the process, the locator's
// shared answer, made on first request. It keeps nothing and changes no address.
class ResourcesURLService {};

template <>
struct LocatorEntry<ResourcesURLService> {
    static constexpr std::string_view name = "ResourcesURLService";
};

}  // namespace zova
