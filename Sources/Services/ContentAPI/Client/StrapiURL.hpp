#pragma once

#include <string_view>

#include "Core/Settings/Language.hpp"
#include "foundation/URL.hpp"

namespace zova {

// The four endpoints of the content API: the base (a setting, see ContentAPISettings), the
// kind's path and "locale=" with the language code appended as it is.
struct StrapiURL {
    StrapiURL() = delete;

    static constexpr std::string_view cardsPath = "/api/cards?locale=";
    static constexpr std::string_view dailyPracticesPath = "/api/daily-practices?locale=";
    static constexpr std::string_view pagesPath = "/api/pages?locale=";
    static constexpr std::string_view peoplePath = "/api/people?locale=";

    // For the current app language, read afresh on every call.
    static foundation::URL cards();
    static foundation::URL dailyPractices();
    static foundation::URL pages();
    static foundation::URL people();

    // `path` for `language`.
    static foundation::URL make(std::string_view path, Language language);
};

}  // namespace zova
