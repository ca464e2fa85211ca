#pragma once

#include <map>
#include <string>

namespace foundation {

// The forms of one counted phrase, by plural category ("zero", "one", "two", "few", "many",
// "other"), as a language's plural rules name them. "zero" is used for 0 in every language
// when present; "other" is the fallback.
struct PluralVariants {
    std::map<std::string, std::string, std::less<>> forms;
    friend bool operator==(const PluralVariants&, const PluralVariants&) = default;
};

// A localised format as a table lookup returns it: the format text, and for plural entries the
// variants of each counted variable. The format names a variable as "%#@name@" (or
// "%2$#@name@"); each such placeholder takes the next integer argument (or the numbered one),
// picks that variable's form for it, and the form's own "%d"/"%ld" print that same argument.
// `language` is the language whose table answered; its plural rules choose the forms.
struct LocalizedFormat {
    std::string format;
    std::map<std::string, PluralVariants, std::less<>> variables;
    std::string language;
    friend bool operator==(const LocalizedFormat&, const LocalizedFormat&) = default;
};

}  // namespace foundation
