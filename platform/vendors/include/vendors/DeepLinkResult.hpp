/*
 * Carries the outcome of resolving an attribution link as plain values. The status, link and error
 * are set independently, so check each optional before reading it. A default result means not
 * found, and a click without "deep_link_value" yields no value.
 */
#pragma once

#include <map>
#include <optional>
#include <string>

#include "foundation/Error.hpp"

namespace vendors {

// An attribution deep link: the parameters of its click ("deep_link_value", "deep_link_sub1" …).
struct DeepLink {
    std::map<std::string, std::string> clickEvent;
    bool isDeferred = false;

    std::optional<std::string> deeplinkValue() const {
        auto found = clickEvent.find("deep_link_value");
        if (found == clickEvent.end()) return std::nullopt;
        return found->second;
    }
    friend bool operator==(const DeepLink&, const DeepLink&) = default;
};

struct DeepLinkResult {
    enum class Status { notFound, found, failure };
    Status status = Status::notFound;
    std::optional<DeepLink> deepLink;
    std::optional<foundation::Error> error;
};

}  // namespace vendors
