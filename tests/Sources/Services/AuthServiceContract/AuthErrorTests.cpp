// Cloud-authentication errors become the app's auth errors with the messages users read.
#include <gtest/gtest.h>

#include "Core/Constants/StringLocalization.hpp"
#include "Services/AuthServiceContract/AuthError.hpp"
#include "cloud/AuthErrorCode.hpp"

using zova::AuthError;
using Kind = zova::AuthError::Kind;

namespace {

// userInfo starts empty, so a case that depends on the server's response has to add it to the
// returned error, as the 17999 case further down does.
foundation::Error cloudError(long code, std::string description = "the description") {
    return foundation::Error{cloud::kAuthErrorDomain, code, std::move(description), {}};
}

// Both texts are left empty, so whatever comes back is the text the kind itself supplies.
std::string messageOf(Kind kind) { return AuthError{kind, {}, {}}.localizedMessage(); }

}  // namespace

TEST(AuthErrors, CloudCodesMapToTheirKindsAndMessages) {
    struct Case {
        long code;
        Kind kind;
        std::string message;
    };
    // Rows 0 and 3 are read by index after the loop, so a row inserted before them means changing
    // those indices. They are the two rows whose message comes from the localization table; the
    // others hand the cloud error's description through. 17008 shows the fallback: it ends as
    // defaultError and still keeps its description.
    const std::vector<Case> cases = {
        {17007, Kind::emailAlreadyInUse, zova::localized("auth_email_error_email_is_not_available")},
        {17009, Kind::wrongPassword, "the description"},
        {17010, Kind::blockingCloudFunction, "the description"},
        {17011, Kind::emailIsNotRegistered, zova::localized("auth_email_error_email_is_not_registered")},
        {17014, Kind::requiresRecentLogin, "the description"},
        {17025, Kind::credentialAlreadyInUse, "the description"},
        {17044, Kind::invalidVerificationCode, "the description"},
        {17051, Kind::verificationCodeExpired, "the description"},
        {17995, Kind::keychainError, "the description"},
        {17008, Kind::defaultError, "the description"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const auto mapped = AuthError::from(cloudError(c.code));
        EXPECT_EQ(mapped.kind, c.kind);
        EXPECT_EQ(mapped.localizedMessage(), c.message);
    }
    // The looked-up texts are real texts, not their keys.
    EXPECT_NE(cases[0].message, "auth_email_error_email_is_not_available");
    EXPECT_NE(cases[3].message, "auth_email_error_email_is_not_registered");
}

TEST(AuthErrors, ServerMessagesAuthErrorsAndFixedTexts) {
    auto internal = cloudError(17999, "An internal error has occurred");
    // The response is stored as JSON text, not as a parsed object. Its "message" is appended to
    // the description in parentheses, which gives "An internal error has occurred
    // (QUOTA_EXCEEDED)".
    internal.userInfo[cloud::kAuthErrorUserInfoDeserializedResponseKey] = R"({"message":"QUOTA_EXCEEDED"})";
    const auto mapped = AuthError::from(internal);
    EXPECT_EQ(mapped.kind, Kind::internalError);
    EXPECT_EQ(mapped.localizedMessage(), "An internal error has occurred (QUOTA_EXCEEDED)");

    // A response that is not the expected shape has no server message.
    internal.userInfo[cloud::kAuthErrorUserInfoDeserializedResponseKey] = R"({"message":7})";
    // The code is still 17999, but the number 7 is not a string message. So internalError needs
    // both the code and a readable server message.
    EXPECT_EQ(AuthError::from(internal).kind, Kind::defaultError);
    internal.userInfo[cloud::kAuthErrorUserInfoDeserializedResponseKey] = "not json";
    EXPECT_FALSE(AuthError::findInternalMessage(internal));

    // An auth error travels as a platform error and comes back unchanged, texts and all.
    for (const auto& original :
         {AuthError{Kind::userInfoNotFound, "no user", {}},
          AuthError{Kind::internalError, "failed", "BLOCKED"}, AuthError{Kind::phoneAlreadyInUse, {}, {}}}) {
        // The whole value is compared, not just the kind. The last original has empty texts, which
        // must come back empty and not be filled with the kind's fixed text.
        EXPECT_EQ(AuthError::from(original.error()), original);
    }
    EXPECT_EQ(messageOf(Kind::somethingWentWrong), "Something went wrong.");
    EXPECT_EQ(messageOf(Kind::userAlreadyAnonymous), "user is anonymous");
    // This kind shares its text with emailAlreadyInUse, so a change to that localized string shows
    // in both places.
    EXPECT_EQ(messageOf(Kind::signInWithGoogleFailedBecauseOfAccountDuplicationInDifferentApps),
              zova::localized("auth_email_error_email_is_not_available"));
    // A platform error of another domain with an out-of-range code is only its description.
    EXPECT_EQ(AuthError::from(foundation::Error{zova::kAuthErrorDomain, 999, "odd", {}}).kind,
              Kind::defaultError);
}
