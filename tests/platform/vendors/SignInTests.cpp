/*
 * Tests sign-in with Google, Apple and Facebook without reaching any of them. DevelopmentSignIn
 * supplies the answer a provider would give, the vendor class turns it into tokens or an error,
 * and the tokens become a credential that cloud::Auth accepts or refuses. Answers and the prompter
 * are static state shared by the whole process, so they must be set before the request starts and
 * cleared afterwards. Completions arrive through the main loop, which the vendortest helpers run.
 */
#include <gtest/gtest.h>

#include "VendorTestSupport.hpp"
#include "cloud/App.hpp"
#include "cloud/Auth.hpp"
#include "cloud/FacebookAuthProvider.hpp"
#include "cloud/GoogleAuthProvider.hpp"
#include "cloud/OAuthProvider.hpp"
#include "cloud/SecureFile.hpp"
#include "foundation/UserDefaults.hpp"
#include "vendors/ASAuthorizationController.hpp"
#include "vendors/DevelopmentSignIn.hpp"
#include "vendors/FacebookLogin.hpp"
#include "vendors/GIDSignIn.hpp"

namespace {

using vendors::DevelopmentIdentity;
using vendors::DevelopmentSignIn;

using SignInResult = std::expected<cloud::AuthDataResult, foundation::Error>;

// Blocks until the back end has answered, so a test can treat a refusal as an ordinary value. The
// credential is captured by reference, which works because the wait ends before this function
// returns.
SignInResult signIn(const cloud::AuthCredential& credential) {
    return vendortest::wait<SignInResult>(
        [&](auto done) { cloud::Auth::auth()->signIn(credential, std::move(done)); });
}

class SignInTest : public ::testing::Test {
protected:
    void TearDown() override {
        // Clears the chosen answer of each provider, even after a fatal failure in the test body;
        // otherwise the next test would sign in with this one's identity.
        for (const char* provider : {"google.com", "apple.com", "facebook.com"})
            DevelopmentSignIn::setAnswer(provider, std::nullopt);
    }
};

TEST_F(SignInTest, GoogleAnswersWithTheChosenIdentityWhoseTokenTheBackEndAccepts) {
    DevelopmentSignIn::setAnswer(
        "google.com", DevelopmentSignIn::Answer::with({"g-123", "ada@example.com", "Ada Lovelace"}));
    auto google = std::make_shared<vendors::GIDSignIn>();
    google->setConfiguration(vendors::GIDConfiguration{"client-1"});
    using Result = std::pair<std::optional<vendors::GIDSignInResult>, std::optional<foundation::Error>>;
    // The completion takes a user and an error, while wait hands back a single value, so the two
    // are packed into a pair.
    auto result = vendortest::wait<Result>([&](auto done) {
        google->signIn(nullptr, [done = std::move(done)](auto user, auto error) mutable {
            done(Result{std::move(user), std::move(error)});
        });
    });
    ASSERT_TRUE(result.first) << result.second->localizedDescription;
    const auto& user = result.first->user;
    EXPECT_EQ(user.userID, "g-123");
    EXPECT_EQ(user.profile->email, "ada@example.com");
    // The second half of the path: the tokens made from the chosen identity have to carry the
    // email and name through to the signed-in user.
    auto signedIn = signIn(
        cloud::GoogleAuthProvider::credential(user.idToken->tokenString, user.accessToken.tokenString));
    ASSERT_TRUE(signedIn) << signedIn.error().localizedDescription;
    EXPECT_EQ(signedIn->user->email(), "ada@example.com");
    EXPECT_EQ(signedIn->user->displayName(), "Ada Lovelace");
}

TEST_F(SignInTest, GoogleCancellationAndMissingConfigurationAreErrors) {
    struct Case {
        std::optional<DevelopmentSignIn::Answer> answer;
        std::optional<vendors::GIDConfiguration> configuration;
        vendors::GIDSignIn::ErrorCode code;
    };
    // Cancelling has a code of its own, so the app can tell it from a failure, while "no network"
    // falls under unknown. The last case chooses no answer, since the missing configuration has to
    // end the request by itself.
    const Case cases[] = {{DevelopmentSignIn::Answer::cancelled(), vendors::GIDConfiguration{"c"},
                           vendors::GIDSignIn::ErrorCode::canceled},
                          {DevelopmentSignIn::Answer::failed("no network"), vendors::GIDConfiguration{"c"},
                           vendors::GIDSignIn::ErrorCode::unknown},
                          {std::nullopt, std::nullopt, vendors::GIDSignIn::ErrorCode::noConfiguration}};
    for (const auto& c : cases) {
        DevelopmentSignIn::setAnswer("google.com", c.answer);
        // A new object for each case, so that a configuration set by an earlier one cannot hide
        // that it is missing in the last.
        auto google = std::make_shared<vendors::GIDSignIn>();
        google->setConfiguration(c.configuration);
        auto error = vendortest::wait<std::optional<foundation::Error>>([&](auto done) {
            google->signIn(nullptr,
                           [done = std::move(done)](auto, auto error) mutable { done(std::move(error)); });
        });
        ASSERT_TRUE(error);
        EXPECT_EQ(error->code, static_cast<long>(c.code));
    }
}

// Stores whichever outcome arrives. Both fields start empty, so a test can wait until one is
// filled.
struct AppleDelegate : vendors::ASAuthorizationControllerDelegate {
    std::optional<vendors::ASAuthorization> authorization;
    std::optional<foundation::Error> error;
    void didCompleteWithAuthorization(vendors::ASAuthorizationController&,
                                      const vendors::ASAuthorization& value) override {
        authorization = value;
    }
    void didCompleteWithError(vendors::ASAuthorizationController&, const foundation::Error& value) override {
        error = value;
    }
};

TEST_F(SignInTest, AppleCarriesTheNonceAndOnlyTheScopesAskedFor) {
    DevelopmentSignIn::setAnswer(
        "apple.com", DevelopmentSignIn::Answer::with({"apple-7", "a@privaterelay.example", "Grace Hopper"}));
    const std::string rawNonce = "raw-nonce-32-characters-long-xx";
    vendors::ASAuthorizationAppleIDRequest request;
    // Only the email is requested, although the chosen identity also has a name; the credential
    // must leave out "Grace Hopper".
    request.requestedScopes = {vendors::ASAuthorizationScope::email};
    // The request carries the hash of the nonce and the raw value stays with the caller. The back
    // end is given the raw value later, and it has to match the hash carried in the token.
    request.nonce = cloud::SecureFile::sha256Hex(rawNonce);
    auto controller = std::make_shared<vendors::ASAuthorizationController>(std::vector{request});
    auto delegate = std::make_shared<AppleDelegate>();
    controller->delegate = delegate;
    controller->performRequests();
    // Stops on either outcome, so an error fails at the next line at once and does not use up the
    // thirty seconds of the wait.
    ASSERT_TRUE(vendortest::runUntil([&] { return delegate->authorization || delegate->error; }));
    ASSERT_TRUE(delegate->authorization);
    const auto& credential = delegate->authorization->credential;
    EXPECT_EQ(credential.user, "apple-7");
    EXPECT_EQ(credential.email, "a@privaterelay.example");
    EXPECT_FALSE(credential.fullName) << "the name was not asked for";
    const auto token = foundation::stringFromData(*credential.identityToken);

    // The right token with the wrong nonce is refused. The same token is then accepted with the
    // right nonce, so the failed attempt must not use it up.
    EXPECT_FALSE(signIn(cloud::OAuthProvider::credential("apple.com", token, std::string("another nonce"))));
    auto signedIn = signIn(cloud::OAuthProvider::credential("apple.com", token, rawNonce));
    ASSERT_TRUE(signedIn) << signedIn.error().localizedDescription;

    DevelopmentSignIn::setAnswer("apple.com", DevelopmentSignIn::Answer::cancelled());
    // A new delegate and controller, so that the authorization stored above cannot be mistaken for
    // an outcome of this request.
    auto cancelled = std::make_shared<AppleDelegate>();
    auto second = std::make_shared<vendors::ASAuthorizationController>(std::vector{request});
    second->delegate = cancelled;
    second->performRequests();
    ASSERT_TRUE(vendortest::runUntil([&] { return cancelled->error.has_value(); }));
    EXPECT_EQ(cancelled->error->code, 1001);
}

TEST_F(SignInTest, FacebookGivesAnAccessTokenOrALimitedLoginTokenWithTheNonce) {
    DevelopmentSignIn::setAnswer("facebook.com",
                                 DevelopmentSignIn::Answer::with({"fb-9", "fb@example.com", std::nullopt}));
    // A nonce of blanks only is refused when the configuration is made, before any login can start
    // with it.
    EXPECT_FALSE(
        vendors::LoginConfiguration::make({"public_profile"}, vendors::LoginTracking::limited, "  "));
    vendors::LoginManager manager;

    // With tracking enabled the result holds an access token and no authentication token, and the
    // access token alone is enough for the credential.
    auto enabled = vendors::LoginConfiguration::make({"public_profile", "email"},
                                                     vendors::LoginTracking::enabled, "uuid-nonce")
                       .value();
    auto full =
        vendortest::wait<vendors::LoginResult>([&](auto done) { manager.logIn(enabled, std::move(done)); });
    ASSERT_EQ(full.kind, vendors::LoginResult::Kind::success);
    ASSERT_TRUE(full.token);
    EXPECT_FALSE(full.authenticationToken);
    EXPECT_TRUE(signIn(cloud::FacebookAuthProvider::credential(full.token->tokenString)));

    const std::string rawNonce = "facebook-raw-nonce";
    // Limited login gives an authentication token instead. As with Apple, the configuration takes
    // the hashed nonce, and the raw one goes to the back end together with the token.
    auto limited = vendors::LoginConfiguration::make({"public_profile"}, vendors::LoginTracking::limited,
                                                     cloud::SecureFile::sha256Hex(rawNonce))
                       .value();
    auto limitedResult =
        vendortest::wait<vendors::LoginResult>([&](auto done) { manager.logIn(limited, std::move(done)); });
    ASSERT_TRUE(limitedResult.authenticationToken);
    EXPECT_TRUE(signIn(cloud::OAuthProvider::credential(
        "facebook.com", limitedResult.authenticationToken->tokenString, rawNonce)));

    DevelopmentSignIn::setAnswer("facebook.com", DevelopmentSignIn::Answer::cancelled());
    // Reuses the configuration that succeeded above, so only the changed answer can explain the
    // different result. Cancelling is a kind of result here, not an error.
    auto cancelled =
        vendortest::wait<vendors::LoginResult>([&](auto done) { manager.logIn(enabled, std::move(done)); });
    EXPECT_EQ(cancelled.kind, vendors::LoginResult::Kind::cancelled);
}

TEST(DevelopmentSignInTest, TheSettingChoosesTheIdentity) {
    struct Case {
        const char* setting;
        DevelopmentSignIn::Answer::Kind kind;
        DevelopmentIdentity identity;
    };
    // A setting reads as id, email and name separated by bars. In "sub-2||" the last two parts are
    // empty and become absent values, not empty strings. "cancel" and the prefix "fail:" choose an
    // outcome without an identity.
    const Case cases[] = {
        {"sub-1|x@example.com|X Y",
         DevelopmentSignIn::Answer::Kind::identity,
         {"sub-1", "x@example.com", "X Y"}},
        {"sub-2||", DevelopmentSignIn::Answer::Kind::identity, {"sub-2", std::nullopt, std::nullopt}},
        {"cancel", DevelopmentSignIn::Answer::Kind::cancelled, {}},
        {"fail:offline", DevelopmentSignIn::Answer::Kind::failed, {}},
        {"",
         DevelopmentSignIn::Answer::Kind::identity,
         {"developer-google", "developer@zova.local", "Zova Developer"}},
    };
    for (const auto& c : cases) {
        foundation::UserDefaults::standard()->set("DevelopmentSignIn.google.com", std::string(c.setting));
        const auto answer = DevelopmentSignIn::answer("google.com");
        EXPECT_EQ(answer.kind, c.kind) << c.setting;
        // The other kinds carry no identity worth comparing; their table entries are mere
        // placeholders.
        if (c.kind == DevelopmentSignIn::Answer::Kind::identity) {
            EXPECT_EQ(answer.identity, c.identity) << c.setting;
        }
    }
}

// A prompter (the app's development sheet) is asked only when nothing chose the identity
// beforehand, and its answer is the provider's.
TEST_F(SignInTest, ThePrompterAnswersWhenNothingWasChosen) {
    // The test above leaves a value under this key, and a setting counts as a choice, so the
    // prompter would not be asked.
    foundation::UserDefaults::standard()->removeObject("DevelopmentSignIn.google.com");
    std::vector<std::string> asked;
    // The prompter refers to the local list and is kept in static state, so it has to be removed
    // before this test returns.
    DevelopmentSignIn::setPrompter([&](const std::string& provider, DevelopmentSignIn::Done done) {
        asked.push_back(provider);
        done(DevelopmentSignIn::Answer::cancelled());
    });
    vendors::GIDSignIn::sharedInstance()->setConfiguration(vendors::GIDConfiguration{"client-1"});
    auto cancelled = vendortest::wait<std::optional<foundation::Error>>([&](auto done) {
        vendors::GIDSignIn::sharedInstance()->signIn(
            nullptr, [done = std::move(done)](auto, auto error) mutable { done(error); });
    });
    EXPECT_EQ(asked, std::vector<std::string>{"google.com"});
    ASSERT_TRUE(cancelled);
    EXPECT_EQ(cancelled->code, static_cast<long>(vendors::GIDSignIn::ErrorCode::canceled));

    // An answer chosen beforehand takes precedence over the prompter, which is still installed. An
    // identity with an id alone is enough for the sign-in to succeed.
    DevelopmentSignIn::setAnswer("google.com",
                                 DevelopmentSignIn::Answer::with({"g-9", std::nullopt, std::nullopt}));
    auto chosen = vendortest::wait<std::optional<foundation::Error>>([&](auto done) {
        vendors::GIDSignIn::sharedInstance()->signIn(
            nullptr, [done = std::move(done)](auto, auto error) mutable { done(error); });
    });
    EXPECT_FALSE(chosen);
    // Still the one request from the first sign-in.
    EXPECT_EQ(asked.size(), 1u);
    // Clearing the answers in TearDown does not cover the prompter, so it is removed here.
    DevelopmentSignIn::setPrompter({});
}

}  // namespace
