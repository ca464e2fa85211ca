#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "Services/ContentAPI/Domain/Card.hpp"
#include "Services/ContentItems/PlayerItem.hpp"

namespace zova {

// What a download event is about: one playable item or a whole set card.
struct MetricsDownload {
    // Which screen the download button sits on.
    enum class Origin { meditation, set, forYou };

    std::variant<PlayerItem, AppDomain::Card> subject;

    static MetricsDownload meditation(PlayerItem item) { return {std::move(item)}; }
    static MetricsDownload set(AppDomain::Card card) { return {std::move(card)}; }

    // The text parameters of "download" and "download_remove".
    std::map<std::string, std::string> parameters(Origin origin) const;

    friend bool operator==(const MetricsDownload&, const MetricsDownload&) = default;
};

std::string_view originLabel(MetricsDownload::Origin origin);

}  // namespace zova
