/*
 * Keeps two fixed lists of mail apps and turns an entry into something a screen can use. A screen
 * picks a list, narrows it with installed() by asking the system about each scheme, and for a
 * message calls composeURL() on the chosen entry. That call fills the entry's format with
 * percent-encoded values and gives nothing when the result doesn't parse as a URL. The lists are
 * built once and shared by reference, while installed() returns copies in list order.
 */
#include "Presentation/UserStories/13.Login/EmailVerification/EmailClient.hpp"

#include <algorithm>

#include "foundation/URL.hpp"
#include "foundation/URLEncoding.hpp"

namespace zova {
namespace {

// A text percent-encoded as a URL host allows, and with "&", "=" and "+" encoded as well: they
// are allowed in a host, but in a compose address's query they would end the value early (a
// body "a&cc=b" would add a copy recipient) or read as a space.
std::string encodedComponent(const std::string& text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (const char c : text) {
        // A plain char may be negative for bytes above 0x7F, and shifting it would index outside
        // the hex table. As an unsigned byte 0xC3 gives "%C3", so a two-byte UTF-8 letter becomes
        // two escapes.
        const auto byte = static_cast<unsigned char>(c);
        if (foundation::isAllowedInURL(byte, foundation::URLCharacterSet::host) && c != '&' && c != '=' &&
            c != '+') {
            encoded += c;
        } else {
            encoded += '%';
            encoded += hex[byte >> 4];
            encoded += hex[byte & 0x0F];
        }
    }
    return encoded;
}

}  // namespace

const std::vector<EmailClient>& EmailClient::signInClients() {
    static const std::vector<EmailClient> clients{
        {"Mail", "message", std::nullopt, std::nullopt},
        {"Yandex Mail", "yandexmail", std::nullopt, std::nullopt},
        {"Mail.ru", "mailru", std::nullopt, std::nullopt},
        {"Gmail", "googlegmail", std::nullopt, std::nullopt},
        {"Microsoft Outlook", "ms-outlook", std::nullopt, std::nullopt},
        {"Yahoo Mail", "ymail", std::nullopt, std::nullopt},
        {"Spark", "readdle-spark", std::nullopt, std::nullopt},
    };
    return clients;
}

const std::vector<EmailClient>& EmailClient::composeClients() {
    static const std::vector<EmailClient> clients{
        {"Mail", "mailto", "mailto:%@?body=%@", std::nullopt},
        {"Gmail", "googlegmail", "googlegmail://co?to=%@&body=%@", std::nullopt},
        {"Microsoft Outlook", "ms-outlook", "ms-outlook://compose?to=%@&body=%@", std::nullopt},
        {"Yahoo Mail", "ymail", "ymail://mail/compose?to=%@&body=%@", std::nullopt},
        {"Spark", "readdle-spark", "readdle-spark://compose?recipient=%@&body=%@", std::nullopt},
        {"Yandex Mail", "yamailto", "yamailto:%@?body=%@", std::nullopt},
        {"Mail.ru", "mailru-mailto", "mailru-mailto://%@?body=%@", std::nullopt},
    };
    return clients;
}

std::optional<std::string> EmailClient::composeURL(const std::string& recipient, const std::string& body,
                                                   const std::optional<std::string>& subject) const {
    // Entries from signInClients() end here, since they carry no format.
    if (!composeUrlFormat) return std::nullopt;
    // The two placeholders are filled in order, each searched after the text filled in before.
    auto text = *composeUrlFormat;
    std::size_t from = 0;
    for (const auto* value : {&recipient, &body}) {
        // With "mailto:%@?body=%@" and the recipient "ann", the first pass finds the placeholder
        // at 7 and moves the search start to 10, so the second pass meets the body's placeholder.
        const auto at = text.find("%@", from);
        if (at == std::string::npos) return std::nullopt;
        const auto encoded = encodedComponent(*value);
        text.replace(at, 2, encoded);
        from = at + encoded.size();
    }
    // Appending with "&" relies on the format having opened its query already, as each compose
    // entry does with its body.
    if (subject) text += "&subject=" + encodedComponent(*subject);
    if (!foundation::URL::make(text)) return std::nullopt;
    return text;
}

std::vector<EmailClient> EmailClient::installed(const std::vector<EmailClient>& catalogue,
                                                const std::function<bool(const std::string& url)>& canOpen,
                                                bool canSendMail) {
    std::vector<EmailClient> found;
    for (const auto& client : catalogue)
        if (canOpen && canOpen(client.scheme + "://")) found.push_back(client);
    // The count is taken before anything is removed, so Mail stays when it is the sole app found.
    // With Mail and Gmail found and no mail account, Gmail alone is left. The two schemes are
    // Mail's entries in the two lists.
    if (found.size() >= 2 && !canSendMail)
        std::erase_if(found, [](const EmailClient& client) {
            return client.scheme == "message" || client.scheme == "mailto";
        });
    return found;
}

}  // namespace zova
