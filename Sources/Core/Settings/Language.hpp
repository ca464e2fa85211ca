#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>

namespace zova {

// The app's interface languages, in their fixed order. The raw value is the stored text form
// (and the name of the language's resource folder); `code` is the two-letter form the content
// API, its cache and the web screens use.
enum class Language { english, dutch, german, italian, russian, spanish, french, japanese, portugal };

inline constexpr std::array<Language, 9> allLanguages{
    Language::english, Language::dutch,  Language::german,   Language::italian,  Language::russian,
    Language::spanish, Language::french, Language::japanese, Language::portugal,
};

// "en", "nl", "de", "it", "ru", "es", "fr", "ja", "pt-BR".
std::string_view rawValue(Language language);
// The raw value, except "pt" for `portugal`.
std::string_view code(Language language);
// Exactly the nine raw values, case-sensitive; nothing for any other text.
std::optional<Language> languageFromRawValue(std::string_view text);

}  // namespace zova

template <>
struct std::hash<zova::Language> {
    std::size_t operator()(zova::Language language) const noexcept {
        return static_cast<std::size_t>(language);
    }
};
