#pragma once

#include <string_view>

namespace zova {

// Whether a text is a syntactically valid e-mail address: a dot-atom or quoted local part, "@",
// and a domain name or a bracketed IPv4 / "IPv6:" address literal. Pure; every text gives an
// answer. `allowTopLevelDomains` accepts a domain without a dot; `allowInternational` accepts
// non-ASCII characters where atom, quoted or domain characters may stand.
class EmailValidator {
public:
    static bool validate(std::string_view text, bool allowTopLevelDomains, bool allowInternational);
};

}  // namespace zova
