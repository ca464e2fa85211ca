#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Presentation/SharedElements/Views/BottomButton/BottomButtonModel.hpp"
#include "Presentation/UserStories/13.Login/EmailVerification/EmailClient.hpp"
#include "ui/NSAttributedString.hpp"
#include "ui/UIViewController.hpp"

namespace zova {

// What the e-mail screens share: the "we sent an e-mail to …" line with the address in bold,
// the mail button's look, and the chooser behind it.
namespace MailAppChooser {

ui::NSAttributedString confirmationSubtitle(const std::string& email);
// "Open Gmail" for exactly one installed app, "Open mail app" otherwise.
BottomButtonModel mailButtonModel(const std::vector<EmailClient>& clients);
// None: nothing; one: opened directly; more: an action sheet of them and Cancel over `from`.
void show(const std::shared_ptr<ui::UIViewController>& from, const std::vector<EmailClient>& clients,
          std::function<void(const EmailClient& client)> open);

// Where the e-mail screens find and open mail apps: the catalogue's apps the system can open
// by their schemes, then this desktop's mail programs.
struct MailApps {
    std::function<bool(const std::string& url)> canOpenURL;
    std::function<void(const std::string& url)> openURL;
    std::function<std::vector<EmailClient>()> desktopPrograms;
    std::function<void(const EmailClient&)> openDesktopProgram;

    // The sign-in catalogue's installed apps (this desktop has no mail account of the
    // platform's own), then the desktop's programs not already listed by name.
    std::vector<EmailClient> installed() const;
    // A desktop program through its entry; any other app by "scheme://" when it can be opened.
    void open(const EmailClient& client) const;
};

}  // namespace MailAppChooser

}  // namespace zova
