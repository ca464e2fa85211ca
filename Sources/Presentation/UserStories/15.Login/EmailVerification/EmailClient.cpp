/*
 * Holds the list of mail apps for sign-in and filters a catalogue down to those that canOpen
 * accepts, keeping the catalogue's order.
 */
#include "Presentation/UserStories/15.Login/EmailVerification/EmailClient.hpp"

#include <algorithm>

namespace zova {

const std::vector<EmailClient>& EmailClient::signInClients() {
    static const std::vector<EmailClient> clients{
        {"Mail", "message", std::nullopt},
        {"Yandex Mail", "yandexmail", std::nullopt},
        {"Mail.ru", "mailru", std::nullopt},
        {"Gmail", "googlegmail", std::nullopt},
        {"Microsoft Outlook", "ms-outlook", std::nullopt},
        {"Yahoo Mail", "ymail", std::nullopt},
        {"Spark", "readdle-spark", std::nullopt},
    };
    return clients;
}

std::vector<EmailClient> EmailClient::installed(const std::vector<EmailClient>& catalogue,
                                                const std::function<bool(const std::string& url)>& canOpen,
                                                bool canSendMail) {
    std::vector<EmailClient> found;
    for (const auto& client : catalogue)
        if (canOpen && canOpen(client.scheme + "://")) found.push_back(client);
    // When mail cannot be sent, Mail and Gmail found together leave just Gmail, while Mail found
    // alone stays, so this step never empties the list.
    if (found.size() >= 2 && !canSendMail)
        std::erase_if(found, [](const EmailClient& client) {
            return client.scheme == "message" || client.scheme == "mailto";
        });
    return found;
}

}  // namespace zova
