#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Presentation/SharedElements/Views/BottomButton/BottomButtonModel.hpp"
#include "Presentation/UserStories/15.Login/EmailVerification/EmailClient.hpp"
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
          std::function<void(const std::string& scheme)> open);

}  // namespace MailAppChooser

}  // namespace zova
