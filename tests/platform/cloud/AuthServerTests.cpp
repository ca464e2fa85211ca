// The authentication server on its own: every sign-in flow with its error codes, hashed
// passwords, rate limits, tokens, codes and the outbox.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "cloud/AuthErrorCode.hpp"
#include "cloud/BackendConfiguration.hpp"
#include "cloud/backend/AuthServer.hpp"
#include "cloud/backend/BackendDatabase.hpp"
#include "cloud/backend/TokenSigner.hpp"
#include "foundation/Clock.hpp"
#include "foundation/FileManager.hpp"

using cloud::AuthErrorCode;
using cloud::backend::AuthServer;
using cloud::backend::AuthSession;
using cloud::backend::CredentialData;

namespace {

// Runs the authentication server directly on a database file, without a client in between, and
// checks its results and error codes. The fixture installs a manual clock before it opens the
// database and builds the server, so codes, tokens and limits age only when a test calls advance.
// The small helpers build credentials for password, identity provider and phone sign-in, and code
// turns a result into a number, 0 for success. Flows that need a text or a mail read it back from
// the server's outbox. Sessions carry the ID token that later calls take, so tests must keep using
// the newest one after a change that returns it.
class AuthServerTest : public ::testing::Test {
protected:
    // A failed ASSERT here makes GoogleTest skip the test body, so tests can use server_ without
    // checking it for null.
    void SetUp() override {
        clock_ = foundation::ManualClock::install();
        auto database = cloud::backend::BackendDatabase::open(path_);
        ASSERT_TRUE(database) << database.error().localizedDescription;
        database_ = *database;
        server_ = std::make_unique<AuthServer>(database_, "client-1");
    }
    // The manual clock is shared by the whole process; resetting it keeps it from leaking into
    // later tests.
    void TearDown() override { foundation::Clock::setShared(nullptr); }

    void advance(double seconds) { clock_->advance(foundation::seconds(seconds)); }

    // Returns a value, so it can use EXPECT but not ASSERT, which needs a function returning void.
    // Tests that check failing sign-ups call createUser themselves.
    AuthSession signUp(const std::string& email, const std::string& password = "secret-1") {
        auto session = server_->createUser(email, password);
        EXPECT_TRUE(session) << (session ? "" : session.error().localizedDescription);
        return *session;
    }

    static CredentialData password(std::string email, std::string secret) {
        CredentialData data;
        data.providerID = "password";
        data.email = std::move(email);
        data.password = std::move(secret);
        return data;
    }
    // Needs the server, since the identity token must be signed with its key to be accepted. It is
    // made without a nonce, and the credential gives none either.
    CredentialData provider(const std::string& id, const std::string& subject,
                            std::optional<std::string> email,
                            std::optional<std::string> name = std::nullopt) {
        CredentialData data;
        data.providerID = id;
        data.idToken = server_->makeDevelopmentIdentityToken(id, subject, email, name, std::nullopt);
        return data;
    }
    CredentialData phone(std::string verificationID, std::string code) {
        CredentialData data;
        data.providerID = "phone";
        data.verificationID = std::move(verificationID);
        data.verificationCode = std::move(code);
        return data;
    }

    // Puts results of different types and the error enum on one scale, so that EXPECT_EQ can
    // compare them. A success gives 0.
    template <class T>
    static long code(const std::expected<T, foundation::Error>& result) {
        return result ? 0 : result.error().code;
    }
    static long code(AuthErrorCode value) { return static_cast<long>(value); }

    std::filesystem::path path_ = foundation::FileManager::dataRoot() / "backend.sqlite";
    std::shared_ptr<foundation::ManualClock> clock_;
    // Shared with further servers in some tests, which stand for other clients or processes on the
    // same data. Members are destroyed in reverse order, so server_ goes before the database.
    std::shared_ptr<cloud::backend::BackendDatabase> database_;
    std::unique_ptr<AuthServer> server_;
};

// Reads in binary mode so that the bytes are searched as they lie on disk. A file that cannot be
// opened gives an empty string.
std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

}  // namespace

TEST_F(AuthServerTest, EmailAndPasswordAccounts) {
    auto created = signUp("ada@example.com");
    EXPECT_TRUE(created.isNewUser);
    EXPECT_EQ(created.signInProvider, "password");
    ASSERT_EQ(created.user.providers.size(), 1u);
    EXPECT_EQ(created.user.providers[0].providerID, "password");

    auto again = server_->createUser("ADA@example.com", "other-secret");
    EXPECT_EQ(code(again), code(AuthErrorCode::emailAlreadyInUse));
    EXPECT_EQ(again.error().userInfo.at(cloud::kAuthErrorUserInfoEmailKey), "ADA@example.com");
    EXPECT_EQ(code(server_->createUser("not-an-address", "secret-1")), code(AuthErrorCode::invalidEmail));
    // Five characters are one too few. The word with umlauts below also has five characters,
    // although it takes ten bytes in UTF-8.
    EXPECT_EQ(code(server_->createUser("bea@example.com", "12345")), code(AuthErrorCode::weakPassword));
    // Six characters, not six bytes.
    EXPECT_EQ(code(server_->createUser("bea@example.com", "äöüäö")), code(AuthErrorCode::weakPassword));

    EXPECT_EQ(code(server_->signIn(password("ada@example.com", "wrong-one"))),
              code(AuthErrorCode::wrongPassword));
    EXPECT_EQ(code(server_->signIn(password("nobody@example.com", "secret-1"))),
              code(AuthErrorCode::userNotFound));
    // Sign-in ignores the case of the address too and finds the account created above.
    auto signedIn = server_->signIn(password("Ada@Example.com", "secret-1"));
    ASSERT_TRUE(signedIn);
    EXPECT_EQ(signedIn->user.uid, created.user.uid);
    EXPECT_FALSE(signedIn->isNewUser);
}

TEST_F(AuthServerTest, PasswordsAreStoredOnlyAsArgon2idHashes) {
    const std::string secret = "correct horse battery staple";
    signUp("ada@example.com", secret);
    auto session = server_->signIn(password("ada@example.com", secret));
    ASSERT_TRUE(session);
    // A second secret goes through the change of password, so the search below covers both ways in
    // which a password gets stored.
    ASSERT_TRUE(server_->updatePassword(session->idToken, "another secret value"));

    auto statement = database_->sql().prepare("SELECT password_hash FROM users");
    ASSERT_TRUE(statement);
    ASSERT_TRUE(*statement->step());
    EXPECT_TRUE(statement->columnText(0).starts_with("$argon2id$"));
    // With write-ahead logging SQLite keeps recent changes in the "-wal" file until a checkpoint,
    // so looking at the main file alone could miss them.
    for (const auto& file : {path_, std::filesystem::path(path_.string() + "-wal")}) {
        const auto bytes = fileText(file);
        EXPECT_EQ(bytes.find(secret), std::string::npos) << file;
        EXPECT_EQ(bytes.find("another secret value"), std::string::npos) << file;
        // Refresh tokens are kept as hashes too.
        EXPECT_EQ(bytes.find(session->refreshToken), std::string::npos) << file;
    }
}

TEST_F(AuthServerTest, SignInAttemptsAreRateLimitedPerAccountAndBackOff) {
    signUp("ada@example.com");
    // Six wrong guesses are still answered as wrong passwords; the sixth starts the block that the
    // next attempt meets.
    for (int attempt = 0; attempt < 6; ++attempt) {
        EXPECT_EQ(code(server_->signIn(password("ada@example.com", "guess"))),
                  code(AuthErrorCode::wrongPassword))
            << attempt;
    }
    // Blocked now, even for the right password, and from another process too.
    EXPECT_EQ(code(server_->signIn(password("ada@example.com", "secret-1"))),
              code(AuthErrorCode::tooManyRequests));
    // The second server has another client name but the same database. It is blocked as well, so
    // the block belongs to the account and is kept in the database.
    AuthServer otherProcess(database_, "client-2");
    EXPECT_EQ(code(otherProcess.signIn(password("ada@example.com", "secret-1"))),
              code(AuthErrorCode::tooManyRequests));
    // The first block is over after 31 seconds. One more wrong guess is then checked as usual and
    // at once starts the next block.
    advance(31);
    EXPECT_EQ(code(server_->signIn(password("ada@example.com", "guess"))),
              code(AuthErrorCode::wrongPassword));
    // The next block lasts twice as long.
    advance(31);
    // 31 seconds after that guess the account is still blocked, even for the right password.
    EXPECT_EQ(code(server_->signIn(password("ada@example.com", "secret-1"))),
              code(AuthErrorCode::tooManyRequests));
    // Now 61 seconds have passed since the guess, which is enough for the doubled block. The
    // refused attempt in between did not extend it.
    advance(30);
    EXPECT_TRUE(server_->signIn(password("ada@example.com", "secret-1")));
}

TEST_F(AuthServerTest, ProbingManyAccountsFromOneClientIsRateLimited) {
    signUp("ada@example.com");
    // Each try names a different unknown address, so no single account collects failures; what
    // adds up is the count for client-1.
    for (int attempt = 0; attempt < 21; ++attempt) {
        EXPECT_EQ(
            code(server_->signIn(password("probe" + std::to_string(attempt) + "@example.com", "x12345"))),
            code(AuthErrorCode::userNotFound));
    }
    EXPECT_EQ(code(server_->signIn(password("ada@example.com", "secret-1"))),
              code(AuthErrorCode::tooManyRequests));
    // The same account and password work from another client, so this limit is tied to the client
    // and not to the account.
    AuthServer otherClient(database_, "client-2");
    EXPECT_TRUE(otherClient.signIn(password("ada@example.com", "secret-1")));
}

TEST_F(AuthServerTest, AnonymousUsersLinkAndUnlinkProviders) {
    auto anonymous = server_->signInAnonymously();
    ASSERT_TRUE(anonymous);
    EXPECT_TRUE(anonymous->user.isAnonymous);
    EXPECT_TRUE(anonymous->user.providers.empty());

    auto linked = server_->link(anonymous->idToken, password("ada@example.com", "secret-1"));
    ASSERT_TRUE(linked) << linked.error().localizedDescription;
    EXPECT_EQ(linked->user.uid, anonymous->user.uid);
    EXPECT_FALSE(linked->user.isAnonymous);
    EXPECT_EQ(linked->user.email, "ada@example.com");
    // An account takes one password provider at most. A second is refused even with an address
    // that nobody uses.
    EXPECT_EQ(code(server_->link(linked->idToken, password("ada2@example.com", "secret-1"))),
              code(AuthErrorCode::providerAlreadyLinked));

    auto other = server_->signInAnonymously();
    ASSERT_TRUE(other);
    // The address now belongs to the first user, so another anonymous user cannot link it, even
    // with the matching password.
    auto taken = server_->link(other->idToken, password("ada@example.com", "secret-1"));
    EXPECT_EQ(code(taken), code(AuthErrorCode::emailAlreadyInUse));

    auto unlinked = server_->unlink(linked->idToken, "password");
    ASSERT_TRUE(unlinked);
    EXPECT_TRUE(unlinked->user.providers.empty());
    // The token from before the unlinking is still accepted; what fails is that there is no longer
    // a password to remove.
    EXPECT_EQ(code(server_->unlink(linked->idToken, "password")), code(AuthErrorCode::noSuchProvider));
    // The account outlives its last provider and is still found by its address, so the answer is
    // wrongPassword and not userNotFound.
    EXPECT_EQ(code(server_->signIn(password("ada@example.com", "secret-1"))),
              code(AuthErrorCode::wrongPassword));
}

TEST_F(AuthServerTest, IdentityProviderCredentials) {
    auto first = server_->signIn(provider("google.com", "g-1", "gina@example.com", "Gina"));
    ASSERT_TRUE(first) << first.error().localizedDescription;
    EXPECT_TRUE(first->isNewUser);
    EXPECT_EQ(first->user.displayName, "Gina");
    EXPECT_TRUE(first->user.emailVerified);
    EXPECT_EQ(first->profile.at("name"), "Gina");
    // The subject g-1 leads back to the same user. The missing name does not matter for a
    // returning user.
    auto again = server_->signIn(provider("google.com", "g-1", "gina@example.com"));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->user.uid, first->user.uid);
    EXPECT_FALSE(again->isNewUser);

    // A token not signed by this back end, or for another provider, proves nothing.
    auto forged = provider("google.com", "g-1", "gina@example.com");
    forged.idToken = cloud::backend::TokenSigner(cloud::backend::TokenSigner::Key{})
                         .sign(R"({"typ":"idp","iss":"google.com","sub":"g-1","exp":99999999999})");
    EXPECT_EQ(code(server_->signIn(forged)), code(AuthErrorCode::invalidCredential));
    auto wrongProvider = provider("google.com", "g-1", std::nullopt);
    // The token was made for google.com and is genuine; only the provider named beside it is
    // changed, and the two must agree.
    wrongProvider.providerID = "facebook.com";
    EXPECT_EQ(code(server_->signIn(wrongProvider)), code(AuthErrorCode::invalidCredential));

    // Apple's flow binds the token to the raw nonce of the request.
    CredentialData apple;
    apple.providerID = "apple.com";
    apple.idToken = server_->makeDevelopmentIdentityToken(
        "apple.com", "a-1", std::nullopt, std::nullopt,
        std::string("b8d1e5d3f8fe3ec7a3a0a8b8dd7ab4b5f0f0a3b7c5f0e4a4b5e3a1d8c2b0a9f1"));
    // The token carries a nonce value that this raw nonce does not match, so the credential is
    // refused.
    apple.rawNonce = "the wrong nonce";
    EXPECT_EQ(code(server_->signIn(apple)), code(AuthErrorCode::invalidCredential));

    // An address that already has an account with another sign-in method.
    signUp("pat@example.com");
    // The identity g-2 is new, but its address belongs to a password account. Signing in neither
    // merges the two nor creates a second account with the address.
    auto clash = server_->signIn(provider("google.com", "g-2", "pat@example.com"));
    EXPECT_EQ(code(clash), code(AuthErrorCode::accountExistsWithDifferentCredential));
    EXPECT_EQ(clash.error().userInfo.at(cloud::kAuthErrorUserInfoEmailKey), "pat@example.com");

    // Linking an identity that belongs to someone else offers it as the updated credential.
    auto anonymous = server_->signInAnonymously();
    ASSERT_TRUE(anonymous);
    // g-1 already belongs to the first user. The error holds what a client needs to sign in to
    // that account instead.
    auto inUse = server_->link(anonymous->idToken, provider("google.com", "g-1", "gina@example.com"));
    EXPECT_EQ(code(inUse), code(AuthErrorCode::credentialAlreadyInUse));
    EXPECT_TRUE(inUse.error().userInfo.contains(cloud::kAuthErrorUserInfoUpdatedCredentialKey));
    // Here the identity f-1 is unknown and only the address is taken. Linking reports this as
    // emailAlreadyInUse, while signing in above gave accountExistsWithDifferentCredential.
    auto emailTaken = server_->link(anonymous->idToken, provider("facebook.com", "f-1", "pat@example.com"));
    EXPECT_EQ(code(emailTaken), code(AuthErrorCode::emailAlreadyInUse));

    auto methods = server_->fetchSignInMethods("gina@example.com");
    ASSERT_TRUE(methods);
    EXPECT_EQ(*methods, (std::vector<std::string>{"google.com"}));
    EXPECT_EQ(*server_->fetchSignInMethods("pat@example.com"), (std::vector<std::string>{"password"}));
    // An unknown address gives an empty list and not an error.
    EXPECT_TRUE(server_->fetchSignInMethods("nobody@example.com")->empty());
}

TEST_F(AuthServerTest, PhoneCodesGoToTheOutboxAndAreCheckedOnce) {
    EXPECT_EQ(code(server_->sendVerificationCode("")), code(AuthErrorCode::missingPhoneNumber));
    // Spaces are not removed: the number must come without them, as in the call below.
    EXPECT_EQ(code(server_->sendVerificationCode("+49 170 1234567")),
              code(AuthErrorCode::invalidPhoneNumber));

    auto id = server_->sendVerificationCode("+491701234567");
    ASSERT_TRUE(id);
    auto texted = server_->outbox().lastCode("+491701234567");
    ASSERT_TRUE(texted);
    EXPECT_EQ(texted->size(), 6u);
    // The wrong code must differ from the real one, which could happen to be 000000; in that case
    // 111111 is used.
    const std::string wrong = *texted == "000000" ? "111111" : "000000";
    // One wrong guess leaves the code valid, since the right one still works below.
    EXPECT_EQ(code(server_->signIn(phone(*id, wrong))), code(AuthErrorCode::invalidVerificationCode));
    EXPECT_EQ(code(server_->signIn(phone("unknown-id", *texted))),
              code(AuthErrorCode::invalidVerificationID));
    auto session = server_->signIn(phone(*id, *texted));
    ASSERT_TRUE(session);
    EXPECT_TRUE(session->isNewUser);
    EXPECT_EQ(session->user.phoneNumber, "+491701234567");
    // The code was used up by the successful sign-in and now counts as expired.
    EXPECT_EQ(code(server_->signIn(phone(*id, *texted))), code(AuthErrorCode::sessionExpired));

    // A code expires, and guessing stops after five tries.
    auto late = server_->sendVerificationCode("+491701234567");
    ASSERT_TRUE(late);
    const auto lateCode = *server_->outbox().lastCode("+491701234567");
    // One second past the lifetime, the right code is refused with the same error as a used one.
    advance(AuthServer::kPhoneCodeLifetime + 1);
    EXPECT_EQ(code(server_->signIn(phone(*late, lateCode))), code(AuthErrorCode::sessionExpired));
    auto guessed = server_->sendVerificationCode("+491701234567");
    ASSERT_TRUE(guessed);
    const auto guessedCode = *server_->outbox().lastCode("+491701234567");
    const std::string miss = guessedCode == "000000" ? "111111" : "000000";
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(code(server_->signIn(phone(*guessed, miss))), code(AuthErrorCode::invalidVerificationCode));
    // After five misses even the right code no longer helps. The count belongs to this
    // verification, since it began at zero with the new ID.
    EXPECT_EQ(code(server_->signIn(phone(*guessed, guessedCode))), code(AuthErrorCode::tooManyRequests));

    // At most five texts to one number in a quarter of an hour.
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(server_->sendVerificationCode("+491701234567"));
    // Three texts were sent above and two in the loop, which makes five, so this sixth one is
    // refused. The malformed numbers at the start do not count.
    EXPECT_EQ(code(server_->sendVerificationCode("+491701234567")), code(AuthErrorCode::tooManyRequests));
}

TEST_F(AuthServerTest, CustomTokensAreSignedExpireAndWorkOnce) {
    auto token = server_->createCustomToken("linked-user-7");
    ASSERT_TRUE(token);
    // The first sign-in with an unknown uid creates the user; a later token for the same uid finds
    // it again.
    auto session = server_->signInWithCustomToken(*token);
    ASSERT_TRUE(session);
    EXPECT_EQ(session->user.uid, "linked-user-7");
    EXPECT_TRUE(session->isNewUser);
    // The token is still within its lifetime here, as the clock has not moved. It fails because it
    // has been used.
    EXPECT_EQ(code(server_->signInWithCustomToken(*token)), code(AuthErrorCode::invalidCustomToken));

    auto second = server_->createCustomToken("linked-user-7");
    ASSERT_TRUE(second);
    auto existing = server_->signInWithCustomToken(*second);
    ASSERT_TRUE(existing);
    EXPECT_FALSE(existing->isNewUser);

    // The second argument is the lifetime in seconds: 60 seconds are over when the clock moves by
    // 61.
    auto expiring = server_->createCustomToken("linked-user-7", 60);
    ASSERT_TRUE(expiring);
    advance(61);
    EXPECT_EQ(code(server_->signInWithCustomToken(*expiring)), code(AuthErrorCode::invalidCustomToken));

    auto tampered = *server_->createCustomToken("linked-user-7");
    // Changes one character in the middle: an A becomes B and anything else becomes A, so the
    // token is sure to differ from the signed one.
    tampered[tampered.size() / 2] = tampered[tampered.size() / 2] == 'A' ? 'B' : 'A';
    EXPECT_EQ(code(server_->signInWithCustomToken(tampered)), code(AuthErrorCode::invalidCustomToken));
    EXPECT_EQ(code(server_->signInWithCustomToken("garbage")), code(AuthErrorCode::invalidCustomToken));
    // A token without a uid is refused when it is made, not first when it is used.
    EXPECT_EQ(code(server_->createCustomToken("")), code(AuthErrorCode::invalidCustomToken));
}

TEST_F(AuthServerTest, EmailVerificationMailCarriesAnActionCode) {
    auto session = signUp("ada@example.com");
    cloud::backend::ActionCodeRequest request{"https://zova.app", true, "app.zovahome.zova", "en"};
    ASSERT_TRUE(server_->sendEmailVerification(session.idToken, request));
    auto mails = server_->outbox().mails();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].to, "ada@example.com");
    // With the flag in the request set to true, the action link travels as a parameter of an outer
    // link. Its "=" and "&" are written as %3D and %26 so that they stay part of the inner
    // address.
    const auto link = mails[0].body.substr(mails[0].body.find("https://"));
    EXPECT_TRUE(link.starts_with(
        "https://zova.app?link=https://auth.zova.app/__/auth/action?mode%3DverifyEmail%26oobCode%3D"))
        << link;
    // The link ends at the line break, and the text after it must not reach the parser.
    auto actionCode = AuthServer::actionCodeFromLink(link.substr(0, link.find('\n')));
    ASSERT_TRUE(actionCode);

    // Checking tells what the code is for without using it: the address is still unverified
    // afterwards, and applying the code still works.
    auto info = server_->checkActionCode(*actionCode);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->operation, "verifyEmail");
    EXPECT_EQ(info->email, "ada@example.com");
    EXPECT_FALSE(server_->lookup(session.idToken)->emailVerified);
    ASSERT_TRUE(server_->applyActionCode(*actionCode));
    EXPECT_TRUE(server_->lookup(session.idToken)->emailVerified);
    // A used code and an invented one give the same error, while an expired one has an error of
    // its own, as the end of this test shows.
    EXPECT_EQ(code(server_->applyActionCode(*actionCode)), code(AuthErrorCode::invalidActionCode));
    EXPECT_EQ(code(server_->applyActionCode("made-up")), code(AuthErrorCode::invalidActionCode));

    ASSERT_TRUE(server_->sendEmailVerification(session.idToken, request));
    // The first mail is still in the outbox, so the newest is taken from the back.
    auto later = server_->outbox().mails().back();
    auto laterCode = AuthServer::actionCodeFromLink(later.body.substr(
        later.body.find("https://"), later.body.find("\n\nIf") - later.body.find("https://")));
    ASSERT_TRUE(laterCode);
    advance(AuthServer::kActionCodeLifetime + 1);
    EXPECT_EQ(code(server_->applyActionCode(*laterCode)), code(AuthErrorCode::expiredActionCode));
}

TEST_F(AuthServerTest, PasswordResetReplacesThePasswordAndEndsOtherSessions) {
    auto session = signUp("ada@example.com");
    cloud::backend::ActionCodeRequest request{"https://zova.app/?passwordChanged=true", false,
                                              "app.zovahome.zova", "en"};
    EXPECT_EQ(code(server_->sendPasswordReset("nobody@example.com", request)),
              code(AuthErrorCode::userNotFound));
    ASSERT_TRUE(server_->sendPasswordReset("ada@example.com", request));
    auto mail = server_->outbox().mails().back();
    // With the flag set to false the mail holds the plain action link, with no outer link and no
    // escaping.
    EXPECT_NE(mail.body.find("https://auth.zova.app/__/auth/action?mode=resetPassword"), std::string::npos);
    auto resetCode = AuthServer::actionCodeFromLink(
        mail.body.substr(mail.body.find("https://"), mail.body.find("\n\nIf") - mail.body.find("https://")));
    ASSERT_TRUE(resetCode);
    EXPECT_EQ(*server_->verifyPasswordResetCode(*resetCode), "ada@example.com");
    // A password that is too weak does not use up the code, so the user can try again with a
    // better one.
    EXPECT_EQ(code(server_->confirmPasswordReset(*resetCode, "short")), code(AuthErrorCode::weakPassword));
    // The clock otherwise stands still. This second makes the reset later than the sign-up whose
    // session it must end.
    advance(1);
    ASSERT_TRUE(server_->confirmPasswordReset(*resetCode, "brand-new-secret"));
    EXPECT_EQ(code(server_->confirmPasswordReset(*resetCode, "brand-new-secret")),
              code(AuthErrorCode::invalidActionCode));
    EXPECT_EQ(code(server_->signIn(password("ada@example.com", "secret-1"))),
              code(AuthErrorCode::wrongPassword));
    EXPECT_TRUE(server_->signIn(password("ada@example.com", "brand-new-secret")));
    // The old ID token is refused long before its own lifetime is over, and the refresh token
    // cannot replace it. The two report different errors.
    EXPECT_EQ(code(server_->lookup(session.idToken)), code(AuthErrorCode::userTokenExpired));
    EXPECT_EQ(code(server_->refresh(session.refreshToken)), code(AuthErrorCode::invalidUserToken));
}

TEST_F(AuthServerTest, EmailLinkSignIn) {
    cloud::backend::ActionCodeRequest request{"https://zova.app/finishSignIn", true, std::nullopt,
                                              std::nullopt};
    ASSERT_TRUE(server_->sendSignInLink("lin@example.com", request));
    // The empty request does not ask for the link to be handled in the app, and a sign-in link is
    // refused without that.
    EXPECT_EQ(code(server_->sendSignInLink("lin@example.com", {})), code(AuthErrorCode::operationNotAllowed));
    auto mail = server_->outbox().mails().back();
    const auto start = mail.body.find("https://");
    const auto link = mail.body.substr(start, mail.body.find("\n\nIf") - start);
    EXPECT_TRUE(AuthServer::isSignInLink(link));
    EXPECT_FALSE(AuthServer::isSignInLink("https://zova.app/?passwordChanged=true"));

    CredentialData credential;
    credential.providerID = "emailLink";
    // The link is bound to the address it was sent to. The failed try with another address does
    // not use it up.
    credential.email = "someone-else@example.com";
    credential.link = link;
    EXPECT_EQ(code(server_->signIn(credential)), code(AuthErrorCode::invalidActionCode));
    credential.email = "lin@example.com";
    auto session = server_->signIn(credential);
    ASSERT_TRUE(session);
    EXPECT_TRUE(session->isNewUser);
    // Opening the link proves access to the mailbox, so the address counts as verified without a
    // separate mail.
    EXPECT_TRUE(session->user.emailVerified);
    EXPECT_EQ(*server_->fetchSignInMethods("lin@example.com"), (std::vector<std::string>{"emailLink"}));
    EXPECT_EQ(code(server_->signIn(credential)), code(AuthErrorCode::invalidActionCode));
}

TEST_F(AuthServerTest, SensitiveChangesNeedARecentLogin) {
    auto ada = signUp("ada@example.com");
    signUp("bea@example.com");
    // Long enough for the login to stop being recent, but short enough for the ID token to stay
    // valid; otherwise the errors would speak of an expired token.
    advance(AuthServer::kRecentLoginWindow + 1);
    EXPECT_EQ(code(server_->updatePassword(ada.idToken, "another-secret")),
              code(AuthErrorCode::requiresRecentLogin));
    EXPECT_EQ(code(server_->updateEmail(ada.idToken, "ada2@example.com")),
              code(AuthErrorCode::requiresRecentLogin));
    EXPECT_EQ(code(server_->deleteUser(ada.idToken)), code(AuthErrorCode::requiresRecentLogin));

    // The password is right for the other account, but the credential must belong to the user of
    // the token.
    EXPECT_EQ(code(server_->reauthenticate(ada.idToken, password("bea@example.com", "secret-1"))),
              code(AuthErrorCode::userMismatch));
    // The renewed login lives in the returned session. The old token stays as it was, so the calls
    // below use the new one.
    auto fresh = server_->reauthenticate(ada.idToken, password("ada@example.com", "secret-1"));
    ASSERT_TRUE(fresh);
    EXPECT_EQ(code(server_->updateEmail(fresh->idToken, "bea@example.com")),
              code(AuthErrorCode::emailAlreadyInUse));
    // The change of address returns another session, whose token serves for the rest of the test.
    auto moved = server_->updateEmail(fresh->idToken, "ada2@example.com");
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->user.email, "ada2@example.com");
    EXPECT_FALSE(moved->user.emailVerified);
    EXPECT_TRUE(server_->signIn(password("ada2@example.com", "secret-1")));

    auto profile = server_->updateProfile(moved->idToken, std::string("Ada L."), std::nullopt);
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->displayName, "Ada L.");

    // Deleting counts as sensitive too and passes because the clock has not moved since the user
    // signed in again.
    ASSERT_TRUE(server_->deleteUser(moved->idToken));
    // For a deleted account the token reports userNotFound, not an expired or invalid token.
    EXPECT_EQ(code(server_->lookup(moved->idToken)), code(AuthErrorCode::userNotFound));
    EXPECT_EQ(code(server_->signIn(password("ada2@example.com", "secret-1"))),
              code(AuthErrorCode::userNotFound));
}

TEST_F(AuthServerTest, IdTokensExpireAndRefresh) {
    auto session = signUp("ada@example.com");
    EXPECT_TRUE(server_->lookup(session.idToken));
    EXPECT_EQ(code(server_->lookup("not.a.token")), code(AuthErrorCode::invalidUserToken));
    // The refresh token outlives the ID token: one second past its lifetime the ID token is
    // refused, and the refresh still yields a new one.
    advance(AuthServer::kIdTokenLifetime + 1);
    EXPECT_EQ(code(server_->lookup(session.idToken)), code(AuthErrorCode::userTokenExpired));
    auto refreshed = server_->refresh(session.refreshToken);
    ASSERT_TRUE(refreshed);
    EXPECT_NE(refreshed->idToken, session.idToken);
    EXPECT_TRUE(server_->lookup(refreshed->idToken));
    // A refresh does not count as a recent login.
    EXPECT_EQ(code(server_->deleteUser(refreshed->idToken)), code(AuthErrorCode::requiresRecentLogin));
    EXPECT_EQ(code(server_->refresh("unknown")), code(AuthErrorCode::invalidUserToken));
}

TEST_F(AuthServerTest, TheBackEndKeyIsTheUsersAlone) {
    // The key lies in a file of its own, which exists by the time SetUp has opened the database
    // and built the server.
    const auto key = cloud::BackendConfiguration::secretFilePath(path_);
    ASSERT_TRUE(std::filesystem::exists(key));
    EXPECT_EQ(std::filesystem::file_size(key), 32u);
    const auto permissions = std::filesystem::status(key).permissions();
    // Read, write and execute for group and others must be off, so mode 0600 passes and 0644
    // fails.
    EXPECT_EQ(permissions & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
              std::filesystem::perms::none);
    // A second connection (another process) signs with the same key.
    auto other = cloud::backend::BackendDatabase::open(path_);
    ASSERT_TRUE(other);
    auto session = signUp("ada@example.com");
    // The token is signed through the fixture's connection and checked through the other one,
    // which works only if both hold the same key.
    EXPECT_TRUE((*other)->verifyIdToken(session.idToken));
}
