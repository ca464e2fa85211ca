// The verification and password-reset mails over the embedded back end: what reaches the
// outbox, where their links lead, and one answer for every request.
#include <gtest/gtest.h>

#include "CloudTestSupport.hpp"
#include "Services/EmailVerificationService/EmailLinks.hpp"
#include "Services/EmailVerificationService/EmailVerificationService.hpp"
#include "cloud/backend/AuthServer.hpp"
#include "cloud/backend/BackendDatabase.hpp"

using Answer = std::expected<void, zova::AuthError>;
using Kind = zova::AuthError::Kind;

namespace {

// Reads the outbox through its own handle on the shared back end, so the tests see what was really
// queued and not what a service reports. The result keeps the outbox order and is empty if nothing
// was sent to the address.
std::vector<cloud::backend::Outbox::Mail> mailsTo(const std::string& address) {
    auto database = cloud::backend::BackendDatabase::open(cloudtest::sharedBackend());
    // An empty list would look like "no mail was sent", so a database that cannot be opened fails
    // the test instead.
    if (!database) throw std::runtime_error(database.error().localizedDescription);
    std::vector<cloud::backend::Outbox::Mail> found;
    for (auto& mail : cloud::backend::AuthServer(*database, "test").outbox().mails())
        if (mail.to == address) found.push_back(std::move(mail));
    return found;
}

// Gives the service the device's own auth, so whoever is signed in on the device is the user it
// acts for.
zova::EmailLinkDependencies links(const cloudtest::Device& device) {
    return {device.auth, std::string("app.zovahome"), "https://links.example.org/"};
}

}  // namespace

TEST(EmailLinks, TheBundleIdentifierAndContinueLinks) {
    EXPECT_EQ(zova::emailLinkBundleIdentifier(std::string("app.zovahome")), "app.zovahome");
    // The identifier is not passed on in every case: the widget's and a missing one both become
    // "app.zovahome.zova".
    EXPECT_EQ(zova::emailLinkBundleIdentifier(std::string("app.zovahome.widget")), "app.zovahome.zova");
    EXPECT_EQ(zova::emailLinkBundleIdentifier(std::nullopt), "app.zovahome.zova");
    const auto verify = zova::verificationLinkSettings(std::nullopt, "https://links.example.org/");
    EXPECT_EQ(verify, (cloud::ActionCodeSettings{"https://links.example.org/", true, "app.zovahome.zova"}));
    // The reset link differs from the verification link in two ways: its address gains
    // ?passwordChanged=true and its flag is false.
    const auto reset =
        zova::passwordResetLinkSettings(std::string("app.zovahome"), "https://links.example.org/");
    EXPECT_EQ(reset, (cloud::ActionCodeSettings{"https://links.example.org/?passwordChanged=true", false,
                                                "app.zovahome"}));
}

TEST(EmailVerificationService, SendsTheMailOrAnswersAtOnceWithoutAnAddress) {
    auto device = cloudtest::Device::make("verify-device");
    zova::EmailVerificationService service(links(device));
    // Blocks until the service calls back and returns that answer, so the same request can be
    // repeated under different sign-in states.
    auto send = [&] {
        return cloudtest::wait<Answer>([&](auto done) { service.sendEmailVerification(std::move(done)); });
    };

    // Nobody signed in, then an anonymous user: nothing is sent, the answer comes at once.
    auto nobody = send();
    // Checked before error() is used, since reading the error of an expected that holds a value is
    // undefined.
    ASSERT_FALSE(nobody);
    EXPECT_EQ(nobody.error().kind, Kind::userInfoNotFound);
    using SignIn = std::expected<cloud::AuthDataResult, foundation::Error>;
    const auto signedIn =
        cloudtest::wait<SignIn>([&](auto done) { device.auth->signInAnonymously(std::move(done)); });
    ASSERT_TRUE(signedIn);
    // An anonymous user exists but has no address, and gets the same error as no user at all.
    auto anonymous = send();
    ASSERT_FALSE(anonymous);
    EXPECT_EQ(anonymous.error().kind, Kind::userInfoNotFound);

    // The service was made before this sign-up and now succeeds, so it looks up the current user
    // on each request and does not keep the one from its construction.
    device.signUp("verify-me@example.com", "secret-verify-1");
    ASSERT_TRUE(send());
    const auto mails = mailsTo("verify-me@example.com");
    // One mail in all: signing up sends none by itself, and the successful request sends exactly
    // one.
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_NE(mails.front().body.find("links.example.org"), std::string::npos);
}

TEST(ChangePasswordService, SendsTheResetMailAndMapsTheBackEndsErrors) {
    auto device = cloudtest::Device::make("reset-device");
    device.signUp("reset-me@example.com", "secret-reset-1");
    zova::ChangePasswordService service(links(device));
    auto send = [&](const std::string& email) {
        // The address is an argument here, whereas the verification mail takes it from the
        // signed-in user.
        return cloudtest::wait<Answer>([&](auto done) { service.sendPasswordReset(email, std::move(done)); });
    };
    ASSERT_TRUE(send("reset-me@example.com"));
    const auto mails = mailsTo("reset-me@example.com");
    ASSERT_EQ(mails.size(), 1u);
    // This word comes from the continue link of the reset settings, so finding it shows that the
    // mail carries that link and not the verification one.
    EXPECT_NE(mails.front().body.find("passwordChanged"), std::string::npos);

    auto unknown = send("nobody-here@example.com");
    ASSERT_FALSE(unknown);
    // The back end's failure arrives as a specific kind, so a caller can tell an unregistered
    // address from other errors.
    EXPECT_EQ(unknown.error().kind, Kind::emailIsNotRegistered);
}

TEST(CallableSubject, ReachesCurrentSubscribersOnly) {
    zova::CallableSubject<std::string> codes;
    // Sent while nobody listens, so it is lost: the subject keeps no value to replay to a later
    // subscriber.
    codes.send("early");
    std::vector<std::string> got;
    auto subscription = codes.sink([&](const std::string& code) { got.push_back(code); });
    codes.send("A1");
    // Cancelling takes effect before the next send, so "late" does not arrive and "A1" is the
    // single code received.
    subscription.cancel();
    codes.send("late");
    EXPECT_EQ(got, std::vector<std::string>{"A1"});
}
