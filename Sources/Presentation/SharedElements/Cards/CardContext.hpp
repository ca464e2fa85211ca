#pragma once

#include <optional>

#include "Services/ContentAPI/Domain/PageKey.hpp"
#include "Services/ContentAPI/Domain/SectionSpecial.hpp"

namespace zova {

// How the owning screen wants a card shown: which text lines, where it sits and the alignment.
struct CardContext {
    bool showSubtitle = false;
    // Without a subtitle line: the card's own subtitle for cards of a parent (course) document.
    bool showCourseTitle = false;
    bool showType = false;
    std::optional<AppDomain::PageKey> pageKey{};
    std::optional<AppDomain::SectionSpecial> sectionSpecial{};
    // At most this many title lines; none: no limit.
    std::optional<int> titleLimit{};
    bool centeredText = false;

    bool operator==(const CardContext&) const = default;
};

}  // namespace zova
