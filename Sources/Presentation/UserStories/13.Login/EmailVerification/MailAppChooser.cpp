#include "Presentation/UserStories/13.Login/EmailVerification/MailAppChooser.hpp"

#include <algorithm>

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Theme/Fonts.hpp"
#include "Core/Theme/Palette.hpp"
#include "Presentation/AppShell/Base/Prompts/ZovaAlertController.hpp"
#include "Presentation/SharedElements/Views/Style/KitColors.hpp"
#include "foundation/StringFormat.hpp"
#include "ui/NSMutableAttributedString.hpp"
#include "ui/UIAlertAction.hpp"

namespace zova::MailAppChooser {

ui::NSAttributedString confirmationSubtitle(const std::string& email) {
    const auto text =
        foundation::formatString(localized("login_forgotpassword_confirmation_subtitle"), email);
    ui::NSMutableAttributedString string(text,
                                         {.font = Fonts::regular(17), .foregroundColor = Palette::text()});
    if (const auto at = email.empty() ? std::string::npos : text.find(email); at != std::string::npos)
        string.addAttributes({.font = Fonts::bold(17)}, {at, email.size()});
    return string;
}

BottomButtonModel mailButtonModel(const std::vector<EmailClient>& clients) {
    BottomButtonModel model;
    model.text = clients.size() == 1
                     ? foundation::formatString(localized("auth_email_verification_open_mailapp_button_text"),
                                                clients.front().name)
                     : localized("login_popup_openmail");
    model.backgroundColor = Palette::accent();
    model.textColor = ui::UIColor::white();
    return model;
}

void show(const std::shared_ptr<ui::UIViewController>& from, const std::vector<EmailClient>& clients,
          std::function<void(const EmailClient& client)> open) {
    if (clients.empty() || !from || !open) return;
    if (clients.size() == 1) return open(clients.front());
    auto sheet = ZovaAlertController::make({}, {}, ui::UIAlertControllerStyle::actionSheet);
    for (const auto& client : clients)
        sheet->addAction(ui::UIAlertAction::make(client.name, ui::UIAlertActionStyle::defaultStyle,
                                                 [open, client](ui::UIAlertAction&) { open(client); }));
    sheet->addAction(
        ui::UIAlertAction::make(localized("base_cancel"), ui::UIAlertActionStyle::cancel, nullptr));
    from->present(sheet, true);
}

std::vector<EmailClient> MailApps::installed() const {
    auto clients = EmailClient::installed(EmailClient::signInClients(), canOpenURL, false);
    if (!desktopPrograms) return clients;
    for (auto& program : desktopPrograms())
        if (std::ranges::none_of(clients,
                                 [&](const EmailClient& listed) { return listed.name == program.name; }))
            clients.push_back(std::move(program));
    return clients;
}

void MailApps::open(const EmailClient& client) const {
    if (client.desktopEntry) {
        if (openDesktopProgram) openDesktopProgram(client);
        return;
    }
    const auto url = client.scheme + "://";
    if (canOpenURL && canOpenURL(url) && openURL) openURL(url);
}

}  // namespace zova::MailAppChooser
