/*
 * Tests the step that waits for a user to open the link in a verification mail, and the mail apps
 * it offers. The fixture replaces everything around the screen: a fake service holds each request
 * until the test answers, router events are collected in one list, and loader, errors and opened
 * apps in another. App lifecycle notifications go through a private center, so a test plays
 * leaving and returning by posting them. Further tests cover the merging of mail apps and the
 * building of compose addresses without a screen.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Settings/AppConfiguration.hpp"
#include "LoginScreenSupport.hpp"
#include "Presentation/UserStories/13.Login/EmailVerification/EmailVerificationViewController.hpp"
#include "foundation/StringFormat.hpp"

namespace {

using namespace logintest;
using Strings = std::vector<std::string>;
using Event = EmailVerificationRouter::OutputEvent;

// The back end's verification mail: requests are counted and answered when the test says.
struct FakeVerification : IEmailVerificationService {
    int requests = 0;
    // Holds one completion; a further request replaces it, so a test answers before it causes the
    // next request.
    std::function<void(std::expected<void, AuthError>)> pending;
    CallableSubject<std::string> codes;
    CallableSubject<> verified;
    void sendEmailVerification(std::function<void(std::expected<void, AuthError>)> completion) override {
        ++requests;
        pending = std::move(completion);
    }
    CallableSubject<std::string>& receivedVerificationCode() override { return codes; }
    CallableSubject<>& emailVerified() override { return verified; }
    void answer(std::expected<void, AuthError> result) {
        // Moved to a local first: a completion that sends a new request may then fill pending
        // without replacing the function that is running. Without a request the call does nothing.
        auto completion = std::move(pending);
        if (completion) completion(std::move(result));
    }
};

struct EmailVerificationFixture : LoginScreenFixture {
    std::shared_ptr<FakeVerification> service = std::make_shared<FakeVerification>();
    std::shared_ptr<foundation::NotificationCenter> center = foundation::NotificationCenter::make();
    std::shared_ptr<EmailVerificationRouter> router = std::make_shared<EmailVerificationRouter>();
    std::shared_ptr<EmailVerificationViewController> screen;
    // Router events as text, the kind followed by a colon and the address if there is one. Effects
    // on the world outside the screen are logged separately in the base fixture's list.
    Strings events;
    std::set<std::string> installed;
    std::vector<EmailClient> desktopPrograms;

    std::shared_ptr<EmailVerificationViewController> make() {
        router->output = [this](const Event& event) {
            // Indexed by the enum's number, so the names must stay in the order of the event
            // kinds.
            static const char* kinds[] = {"openedMail", "verified", "cancel"};
            events.push_back(std::string(kinds[int(event.kind)]) +
                             (event.email.empty() ? "" : ":" + event.email));
        };
        EmailVerificationViewController::Dependencies dependencies;
        dependencies.router = router;
        dependencies.service = service;
        dependencies.email = [] { return std::string("ann@example.com"); };
        dependencies.hideWindowLoader = [this] { outside.push_back("hideLoader"); };
        dependencies.showError = [this](const std::string& text) { outside.push_back("error:" + text); };
        // Matches whole addresses: a set entry has to include the "://" exactly as the screen asks
        // for it.
        dependencies.canOpenURL = [this](const std::string& url) { return installed.contains(url); };
        dependencies.openURL = [this](const std::string& url) { outside.push_back("open:" + url); };
        // Reads the member when called and not when the screen is made, like the check for
        // installed apps above.
        dependencies.desktopMailPrograms = [this] { return desktopPrograms; };
        dependencies.openDesktopMailProgram = [this](const EmailClient& client) {
            outside.push_back("start:" + client.desktopEntry.value_or("-"));
        };
        dependencies.notifications = center;
        return EmailVerificationViewController::make(std::move(dependencies));
    }
    // Builds a new screen each time and presents it on the same base, so a test that shows several
    // dismisses each one before the next.
    void show() {
        screen = make();
        screen->modalPresentationStyle = ui::UIModalPresentationStyle::fullScreen;
        base->present(screen, false);
        settle();
    }
};

TEST_F(EmailVerificationFixture, TheMailIsAskedForOnceAndItsLinkEndsTheStep) {
    show();
    EXPECT_EQ(service->requests, 1);
    // Sent while the request is still unanswered: a verification counts only after the back end
    // has accepted the request.
    service->verified.send();
    EXPECT_TRUE(events.empty()) << "no subscription before the request succeeded";
    base->dismiss(false);
    settle();
    // The same screen object appears again, so the request has to be remembered by the screen and
    // not tied to an appearance.
    base->present(screen, false);
    center->post(ui::UIApplication::willEnterForegroundNotification);
    settle();
    EXPECT_EQ(service->requests, 1) << "neither a second appearance nor a return asks again";
    // The empty braces are a successful result. From here on the screen listens for the
    // verification.
    service->answer({});
    service->verified.send();
    EXPECT_EQ(events, (Strings{"verified"}));
    // Going to the background is reported as opening the mail, with the address, even after the
    // verification has come in.
    center->post(ui::UIApplication::didEnterBackgroundNotification);
    EXPECT_EQ(events, (Strings{"verified", "openedMail:ann@example.com"}));
}

TEST_F(EmailVerificationFixture, AReturnBeforeTheFirstAppearanceAsksHalfASecondLater) {
    screen = make();
    center->post(ui::UIApplication::willEnterForegroundNotification);
    // The screen is never presented here, so the request can come from the delay alone. After 0.4
    // seconds it is still due; 0.2 more make 0.6, past the half second.
    settle(0.4);
    EXPECT_EQ(service->requests, 0);
    settle(0.2);
    EXPECT_EQ(service->requests, 1);
}

TEST_F(EmailVerificationFixture, AFailedRequestShowsOneErrorAndIsNotRetried) {
    show();
    const AuthError failure{AuthError::Kind::userInfoNotFound, {}, {}};
    service->answer(std::unexpected(failure));
    // The order is part of the check: the loader goes away before the error is shown.
    EXPECT_EQ(outside, (Strings{"hideLoader", "error:" + failure.localizedMessage()}));
    center->post(ui::UIApplication::willEnterForegroundNotification);
    settle();
    EXPECT_EQ(service->requests, 1);
    // A failed request starts no subscription, so a verification arriving now must not end the
    // step.
    service->verified.send();
    EXPECT_TRUE(events.empty());
    // The failure blocks another request but not the way out.
    tap(screen->notNowButton());
    EXPECT_EQ(events, (Strings{"cancel"})) << "the way out works after a failure";
}

TEST_F(EmailVerificationFixture, TheMailButtonOffersTheInstalledMailApps) {
    struct Case {
        std::set<std::string> installed;
        std::string title;
        Strings opened;
    };
    // With no app to offer, the button has a general title and a tap opens nothing. With one app,
    // the title names it and the tap opens it directly.
    const std::vector<Case> cases = {
        {{}, localized("login_popup_openmail"), {}},
        {{"googlegmail://"},
         foundation::formatString(localized("auth_email_verification_open_mailapp_button_text"), "Gmail"),
         {"open:googlegmail://"}},
    };
    for (const auto& c : cases) {
        // Must be set before the screen is shown, because the button's title already depends on
        // it.
        installed = c.installed;
        outside.clear();
        show();
        EXPECT_EQ(screen->mailButton()->titleLabel()->text(), c.title);
        tap(screen->mailButton());
        EXPECT_EQ(outside, c.opened);
        base->dismiss(false);
        settle();
    }
    // This desktop's one mail program: named on the button and started through its entry.
    installed.clear();
    outside.clear();
    desktopPrograms = {
        {"Thunderbird", "mailto", std::nullopt, "/usr/share/applications/thunderbird.desktop"}};
    show();
    EXPECT_EQ(screen->mailButton()->titleLabel()->text(),
              foundation::formatString(localized("auth_email_verification_open_mailapp_button_text"),
                                       "Thunderbird"));
    tap(screen->mailButton());
    EXPECT_EQ(outside, Strings{"start:/usr/share/applications/thunderbird.desktop"});
    base->dismiss(false);
    settle();

    // Both addresses pass this check, so the last argument alone decides about the built-in Mail
    // app: false leaves Yahoo Mail, true gives two clients.
    const auto canOpen = [](const std::string& url) { return url == "message://" || url == "ymail://"; };
    const auto found = EmailClient::installed(EmailClient::signInClients(), canOpen, false);
    ASSERT_EQ(found.size(), 1u) << "the built-in Mail app goes when it cannot send";
    EXPECT_EQ(found[0].name, "Yahoo Mail");
    EXPECT_EQ(EmailClient::installed(EmailClient::signInClients(), canOpen, true).size(), 2u);
}

TEST(MailApps, TheCatalogueAppsComeFirstThenTheDesktopsProgramsEachNameOnce) {
    std::vector<std::string> opened;
    // Gmail is offered twice, by its address and as a desktop program, and the catalogue's entry
    // wins. That leaves two clients, with Gmail first.
    const MailAppChooser::MailApps apps{
        .canOpenURL = [](const std::string& url) { return url == "googlegmail://"; },
        .openURL = [&](const std::string& url) { opened.push_back("open:" + url); },
        .desktopPrograms =
            [] {
                return std::vector<EmailClient>{{"Evolution", "mailto", std::nullopt, "/a/evolution.desktop"},
                                                {"Gmail", "mailto", std::nullopt, "/a/gmail.desktop"}};
            },
        .openDesktopProgram = [&](const EmailClient& client) { opened.push_back("start:" + client.name); },
    };
    const auto clients = apps.installed();
    ASSERT_EQ(clients.size(), 2u);
    EXPECT_EQ(clients[0].scheme, "googlegmail");
    EXPECT_EQ(clients[1].name, "Evolution");
    // The client decides the route: Gmail goes through its address, while Evolution is started as
    // a program although its scheme is mailto.
    for (const auto& client : clients) apps.open(client);
    apps.open(EmailClient::signInClients().front());  // not installed: nothing
    EXPECT_EQ(opened, (Strings{"open:googlegmail://", "start:Evolution"}));
}

TEST(EmailClient, ComposeAddressesFillTheFormatWithEncodedTexts) {
    const auto& compose = EmailClient::composeClients();
    ASSERT_EQ(compose.size(), 7u);
    EXPECT_EQ(compose.front().scheme, "mailto");
    const auto client = [&](const std::string& name) {
        // Dereferences the search result directly, so a case may use only names that the compose
        // catalogue contains.
        return *std::ranges::find(compose, name, &EmailClient::name);
    };
    struct Case {
        std::string client, recipient, body;
        std::optional<std::string> subject, address;
    };
    // The subject is added only when there is one. Texts are percent-encoded before they enter the
    // format: in the last case the recipient "%@" looks like a placeholder itself, but ends up as
    // %25%40 and is not filled again.
    const Case cases[] = {
        {"Spark", "x", "hi", std::nullopt, "readdle-spark://compose?recipient=x&body=hi"},
        {"Spark", "x", "hi", "y", "readdle-spark://compose?recipient=x&body=hi&subject=y"},
        {"Mail", "help@zova.app", "line one\nline two", std::nullopt,
         "mailto:help%40zova.app?body=line%20one%0Aline%20two"},
        // "&", "=" and "+" stay inside their value: no recipient or field can be slipped in.
        {"Gmail", "a@b.c", "1+1=2 & cc=evil@x.y", "a&b",
         "googlegmail://co?to=a%40b.c&body=1%2B1%3D2%20%26%20cc%3Devil%40x.y&subject=a%26b"},
        {"Mail.ru", "%@", "%@", std::nullopt, "mailru-mailto://%25%40?body=%25%40"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(client(c.client).composeURL(c.recipient, c.body, c.subject), c.address)
            << c.client << c.body;
    // Clients listed for sign-in can be opened but have no compose format, so they return no
    // address.
    for (const auto& signIn : EmailClient::signInClients())
        EXPECT_FALSE(signIn.composeURL("x", "hi")) << signIn.name;
}

TEST_F(EmailVerificationFixture, RendersInEnglishAndJapanese) {
    for (auto language : {Language::english, Language::japanese}) {
        // The language is a static setting and has to be in place before the screen is built. The
        // loop ends in Japanese, which is why English is set again before the chooser.
        AppConfiguration::setLanguage(language);
        show();
        savePNG(std::string("email-verification-") + (language == Language::english ? "en" : "ja") + ".png");
        base->dismiss(false);
        settle();
    }
    // The chooser over this desktop's two mail programs.
    AppConfiguration::setLanguage(Language::english);
    desktopPrograms = {
        {"Thunderbird", "mailto", std::nullopt, "/usr/share/applications/thunderbird.desktop"},
        {"Evolution", "mailto", std::nullopt, "/usr/share/applications/org.gnome.Evolution.desktop"}};
    show();
    // With two programs no single name fits, so the button returns to the general title and a tap
    // presents a chooser instead of starting one.
    EXPECT_EQ(screen->mailButton()->titleLabel()->text(), localized("login_popup_openmail"));
    tap(screen->mailButton());
    settle();
    ASSERT_TRUE(screen->presentedViewController()) << "two programs: the chooser";
    savePNG("email-verification-chooser-en.png");
}

}  // namespace
