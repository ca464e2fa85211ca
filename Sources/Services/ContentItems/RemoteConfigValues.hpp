#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zova {

// The remote-configuration values the content items read ("articles_hide_course"). The remote
// configuration service installs its reader at start; until then every key has no value.
struct RemoteConfigValues {
    using Reader = std::function<std::optional<std::string>(std::string_view key)>;

    static constexpr std::string_view articlesHideCourseKey = "articles_hide_course";

    static void setReader(Reader reader);
    static std::optional<std::string> stringValue(std::string_view key);
};

}  // namespace zova
