// The client's authentication service: the stored user, state listeners, completions on the
// main queue, the offline server and the flows the account screens use.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "CloudTestSupport.hpp"
#include "cloud/AuthErrorCode.hpp"
#include "cloud/EmailAuthProvider.hpp"
#include "cloud/GoogleAuthProvider.hpp"
#include "cloud/PhoneAuthProvider.hpp"
#include "cloud/UserProfileChangeRequest.hpp"
#include "cloud/backend/AuthServer.hpp"
#include "cloud/backend/BackendDatabase.hpp"

using cloudtest::Device;
using cloudtest::wait;
using DataResult = std::expected<cloud::AuthDataResult, foundation::Error>;
using Failure = std::optional<foundation::Error>;

namespace {

// Drives the client's authentication through devices that share one back end, and checks what the
// client reports, stores and forgets. A test makes one or more devices, hands a completion to a
// client call through wait, and compares the delivered result by its number, with 0 for success.
// Where a test needs what a user would get by text or mail, or a token from elsewhere, adminServer
// opens the same back-end database and supplies it from the server's side. Order matters in most
// tests: accounts must exist before another device can clash with them, delete them or change
// their password.
long code(const DataResult& result) { return result ? 0 : result.error().code; }
// An empty Failure means the call succeeded, so it maps to 0 just as a DataResult with a value
// does.
long code(const Failure& failure) { return failure ? failure->code : 0; }
long code(cloud::AuthErrorCode value) { return static_cast<long>(value); }

// Works on the database the devices use, so codes and mails caused by a device can be read here.
// It throws when the database does not open, because the ASSERT macros cannot be used in a
// function that returns a value.
cloud::backend::AuthServer adminServer() {
    auto database = cloud::backend::BackendDatabase::open(cloudtest::sharedBackend());
    if (!database) throw std::runtime_error(database.error().localizedDescription);
    return cloud::backend::AuthServer(*database, "test");
}

}  // namespace

TEST(AuthClient, SignedInUserSurvivesARelaunchInAFileOnlyTheUserReads) {
    const auto folder = foundation::FileManager::dataRoot() / "devices" / "phone";
    std::string uid;
    {
        // The device lives only in this block, so it is gone before the next one opens the same
        // folder. The uid is copied out for the comparison.
        auto device = Device::make("phone", folder);
        uid = device.signUp("ada@example.com", "secret-ada-1")->uid();
    }
    // A different device name with the same folder: the user is found again through the folder,
    // not through the name.
    auto relaunched = Device::make("phone-again", folder);
    ASSERT_TRUE(relaunched.auth->currentUser());
    EXPECT_EQ(relaunched.auth->currentUser()->uid(), uid);
    EXPECT_EQ(relaunched.auth->currentUser()->email(), "ada@example.com");
    // The restored user must also be able to deliver an ID token, not just show its stored fields.
    auto token = wait<std::expected<std::string, foundation::Error>>(
        [&](auto done) { relaunched.auth->currentUser()->getIDToken(std::move(done)); });
    ASSERT_TRUE(token);

    const auto file = folder / "auth-user.json";
    // The mask keeps the group and other bits. Mode 0600 gives none and passes, while 0640 would
    // leave the group's read bit and fail.
    const auto permissions = std::filesystem::status(file).permissions();
    EXPECT_EQ(permissions & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
              std::filesystem::perms::none);
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    EXPECT_EQ(text.str().find("secret-ada-1"), std::string::npos);

    ASSERT_TRUE(relaunched.auth->signOut());
    // Signing out deletes the stored user, so a third start from the same folder finds nobody.
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_FALSE(Device::make("phone-third", folder).auth->currentUser());
}

TEST(AuthClient, StateListenersHearWhoIsSignedIn) {
    auto device = Device::make("phone");
    std::vector<std::string> heard;
    auto handle =
        device.auth->addStateDidChangeListener([&](cloud::Auth&, std::shared_ptr<cloud::User> user) {
            heard.push_back(user ? (user->isAnonymous() ? "anonymous" : "registered") : "nobody");
        });
    // A new listener is told the current state without any change. Waiting for that first report
    // before signing in fixes "nobody" as the first entry.
    ASSERT_TRUE(cloudtest::runUntil([&] { return heard.size() == 1; }));
    auto anonymous = wait<DataResult>([&](auto done) { device.auth->signInAnonymously(std::move(done)); });
    ASSERT_TRUE(anonymous);
    EXPECT_TRUE(anonymous->additionalUserInfo->isNewUser);
    // Linking keeps the user, so listeners hear nothing new.
    auto linked = wait<DataResult>([&](auto done) {
        device.auth->currentUser()->link(
            cloud::EmailAuthProvider::credential("ada@example.com", "secret-ada-1"), std::move(done));
    });
    ASSERT_TRUE(linked);
    // Linking upgrades the anonymous user in place: the result holds the same user as before,
    // which merely stops being anonymous.
    EXPECT_EQ(linked->user, anonymous->user);
    EXPECT_FALSE(device.auth->currentUser()->isAnonymous());
    ASSERT_TRUE(device.auth->signOut());
    // With the listener removed, the anonymous sign-in that follows must leave no fourth entry.
    device.auth->removeStateDidChangeListener(handle);
    ASSERT_TRUE(wait<DataResult>([&](auto done) { device.auth->signInAnonymously(std::move(done)); }));
    EXPECT_EQ(heard, (std::vector<std::string>{"nobody", "anonymous", "nobody"}));
}

TEST(AuthClient, AnOfflineServerGivesNetworkErrors) {
    auto device = Device::make("phone");
    // Creating this object is what takes the server offline; the device was made before it.
    cloudtest::ServerOffline offline;
    EXPECT_EQ(code(wait<DataResult>([&](auto done) { device.auth->signInAnonymously(std::move(done)); })),
              code(cloud::AuthErrorCode::networkError));
    EXPECT_EQ(code(wait<Failure>([&](auto done) {
                  device.auth->sendPasswordReset("ada@example.com", std::nullopt, std::move(done));
              })),
              code(cloud::AuthErrorCode::networkError));
}

TEST(AuthClient, ReloadNoticesAnAccountDeletedOnAnotherDevice) {
    auto phone = Device::make("phone");
    auto tablet = Device::make("tablet");
    phone.signUp("ada@example.com", "secret-ada-1");
    tablet.signIn("ada@example.com", "secret-ada-1");
    // The tablet deletes the account they share. Its own user is gone at once, while the phone
    // still holds one until it asks the server.
    ASSERT_EQ(
        code(wait<Failure>([&](auto done) { tablet.auth->currentUser()->deleteUser(std::move(done)); })), 0);
    EXPECT_FALSE(tablet.auth->currentUser());
    // A reload that finds the account missing does two things: it reports userNotFound and signs
    // the phone out.
    auto reloaded = wait<Failure>([&](auto done) { phone.auth->currentUser()->reload(std::move(done)); });
    EXPECT_EQ(code(reloaded), code(cloud::AuthErrorCode::userNotFound));
    EXPECT_FALSE(phone.auth->currentUser());
}

TEST(AuthClient, ProfileEmailPasswordAndPhoneChanges) {
    auto device = Device::make("phone");
    auto user = device.signUp("ada@example.com", "secret-ada-1");
    // Changes are collected in the request and reach the user with commitChanges.
    auto request = user->createProfileChangeRequest();
    request->displayName = "Ada";
    ASSERT_EQ(code(wait<Failure>([&](auto done) { request->commitChanges(std::move(done)); })), 0);
    EXPECT_EQ(user->displayName(), "Ada");

    // Both changes below count as sensitive on the server and pass here because the sign-up has
    // just happened.
    ASSERT_EQ(code(wait<Failure>([&](auto done) { user->updatePassword("secret-ada-2", std::move(done)); })),
              0);
    ASSERT_EQ(
        code(wait<Failure>([&](auto done) { user->updateEmail("ada.l@example.com", std::move(done)); })), 0);
    EXPECT_EQ(user->email(), "ada.l@example.com");
    // Signing in on a second device with the new address and the new password shows that both
    // changes reached the server, not just the local user.
    auto other = Device::make("tablet");
    EXPECT_TRUE(other.signIn("ada.l@example.com", "secret-ada-2"));

    auto verificationID = wait<std::expected<std::string, foundation::Error>>([&](auto done) {
        cloud::PhoneAuthProvider::provider(device.auth)
            ->verifyPhoneNumber("+15550100", nullptr, std::move(done));
    });
    ASSERT_TRUE(verificationID) << verificationID.error().localizedDescription;
    // The client gets back only a verification ID. The code itself goes to the phone number, so
    // the test reads it from the server's outbox.
    auto texted = adminServer().outbox().lastCode("+15550100");
    ASSERT_TRUE(texted);
    // A wrong code does not use up the verification: the same ID works below with the right code.
    auto wrong = wait<Failure>([&](auto done) {
        user->updatePhoneNumber(cloud::PhoneAuthProvider::credential(*verificationID, "not-it"),
                                std::move(done));
    });
    EXPECT_EQ(code(wrong), code(cloud::AuthErrorCode::invalidVerificationCode));
    ASSERT_EQ(code(wait<Failure>([&](auto done) {
                  user->updatePhoneNumber(cloud::PhoneAuthProvider::credential(*verificationID, *texted),
                                          std::move(done));
              })),
              0);
    EXPECT_EQ(user->phoneNumber(), "+15550100");
    // Providers are listed with the original password first and the phone added to it, so a
    // changed number of entries or order fails.
    std::vector<std::string> providers;
    for (const auto& info : user->providerData()) providers.push_back(info.providerID);
    EXPECT_EQ(providers, (std::vector<std::string>{"password", "phone"}));
}

TEST(AuthClient, AFailedLinkOffersTheCredentialToSignInWith) {
    auto admin = adminServer();
    const auto googleToken =
        admin.makeDevelopmentIdentityToken("google.com", "g-7", "gina@example.com", "Gina", std::nullopt);
    // The owner signs in first, which ties the identity g-7 to an account. Without this the link
    // below would succeed.
    auto owner = Device::make("owner");
    ASSERT_TRUE(wait<DataResult>([&](auto done) {
        owner.auth->signIn(cloud::GoogleAuthProvider::credential(googleToken, "access"), std::move(done));
    }));

    auto device = Device::make("phone");
    ASSERT_TRUE(wait<DataResult>([&](auto done) { device.auth->signInAnonymously(std::move(done)); }));
    const auto credential = cloud::GoogleAuthProvider::credential(googleToken, "access");
    auto linked =
        wait<DataResult>([&](auto done) { device.auth->currentUser()->link(credential, std::move(done)); });
    ASSERT_EQ(code(linked), code(cloud::AuthErrorCode::credentialAlreadyInUse));
    // The error carries a handle, never the tokens themselves.
    for (const auto& [key, value] : linked.error().userInfo)
        EXPECT_EQ(value.find(googleToken), std::string::npos) << key;
    // The failed link's error is enough to get a usable credential back, so the app can offer to
    // sign in to the existing account.
    auto updated = cloud::AuthCredential::updatedCredential(linked.error());
    ASSERT_TRUE(updated);
    auto signedIn = wait<DataResult>([&](auto done) { device.auth->signIn(*updated, std::move(done)); });
    ASSERT_TRUE(signedIn);
    // The sign-in lands in the owner's account and leaves the anonymous user behind; no new
    // account is made.
    EXPECT_EQ(signedIn->user->uid(), owner.auth->currentUser()->uid());
    EXPECT_FALSE(signedIn->additionalUserInfo->isNewUser);
    EXPECT_EQ(signedIn->additionalUserInfo->profile.at("email"), "gina@example.com");

    auto methods = wait<std::expected<std::vector<std::string>, foundation::Error>>(
        [&](auto done) { device.auth->fetchSignInMethods("gina@example.com", std::move(done)); });
    ASSERT_TRUE(methods);
    EXPECT_EQ(*methods, (std::vector<std::string>{"google.com"}));
}

TEST(AuthClient, VerificationMailAndActionCodeFromTheApp) {
    auto device = Device::make("phone");
    auto user = device.signUp("ada@example.com", "secret-ada-1");
    cloud::ActionCodeSettings settings{"https://zova.app", true, "app.zovahome.zova"};
    ASSERT_EQ(code(wait<Failure>([&](auto done) { user->sendEmailVerification(settings, std::move(done)); })),
              0);
    auto mails = adminServer().outbox().mails();
    ASSERT_EQ(mails.size(), 1u);
    const auto start = mails[0].body.find("https://");
    auto actionCode = cloud::backend::AuthServer::actionCodeFromLink(
        mails[0].body.substr(start, mails[0].body.find("\n\nIf") - start));
    ASSERT_TRUE(actionCode);
    // Looking at the code does not use it up, so it can still be applied afterwards.
    auto info = wait<std::expected<cloud::ActionCodeInfo, foundation::Error>>(
        [&](auto done) { device.auth->checkActionCode(*actionCode, std::move(done)); });
    ASSERT_TRUE(info);
    EXPECT_EQ(info->operation, cloud::ActionCodeOperation::verifyEmail);
    ASSERT_EQ(
        code(wait<Failure>([&](auto done) { device.auth->applyActionCode(*actionCode, std::move(done)); })),
        0);
    // The code is applied through the device's auth object, not through the user. The reload
    // fetches the account so that this user shows the verified address.
    ASSERT_EQ(code(wait<Failure>([&](auto done) { user->reload(std::move(done)); })), 0);
    EXPECT_TRUE(user->isEmailVerified());
    // An action code works once; the second try fails although the address is already verified.
    EXPECT_EQ(
        code(wait<Failure>([&](auto done) { device.auth->applyActionCode(*actionCode, std::move(done)); })),
        code(cloud::AuthErrorCode::invalidActionCode));
}

TEST(AuthClient, CustomTokenSignIn) {
    // The uid is chosen by whoever makes the token, and the signed-in user gets exactly that uid.
    auto token = adminServer().createCustomToken("linked-user");
    ASSERT_TRUE(token);
    auto device = Device::make("phone");
    auto result =
        wait<DataResult>([&](auto done) { device.auth->signInWithCustomToken(*token, std::move(done)); });
    ASSERT_TRUE(result);
    EXPECT_EQ(result->user->uid(), "linked-user");
    EXPECT_EQ(code(wait<DataResult>(
                  [&](auto done) { device.auth->signInWithCustomToken(*token, std::move(done)); })),
              code(cloud::AuthErrorCode::invalidCustomToken));
    // The refused second use of the token leaves the user of the first sign-in in place.
    EXPECT_EQ(device.auth->currentUser()->uid(), "linked-user");
}

TEST(AuthClient, ANewPasswordSetOnAnotherDeviceSignsThisOneOut) {
    auto phone = Device::make("phone");
    auto tablet = Device::make("tablet");
    const auto uid = phone.signUp("ada@example.com", "secret-ada-1")->uid();
    tablet.signIn("ada@example.com", "secret-ada-1");
    ASSERT_EQ(code(wait<Failure>([&](auto done) {
                  tablet.auth->currentUser()->updatePassword("secret-ada-2", std::move(done));
              })),
              0);

    std::vector<bool> signedIn;
    // The listener is added after the tablet's change, yet its first report is still a signed-in
    // user, since the phone has not talked to the server since.
    phone.auth->addStateDidChangeListener(
        [&](cloud::Auth&, std::shared_ptr<cloud::User> user) { signedIn.push_back(user != nullptr); });
    // The phone finds out at its next request to the server, here a document read.
    auto read = phone.get("users/" + uid, cloud::FirestoreSource::server);
    EXPECT_FALSE(read);
    // The sign-out may follow the failed read with a delay, so the test waits for it before
    // comparing the reports.
    ASSERT_TRUE(cloudtest::runUntil([&] { return !phone.auth->currentUser(); }));
    EXPECT_EQ(signedIn, (std::vector<bool>{true, false}));
    // The device that changed the password keeps its own session.
    EXPECT_TRUE(tablet.auth->currentUser());
}
