/*
 * Checks the log-in rules that need no screen: which state a flow opens on, what each state shows,
 * which texts count as valid and which fields a state requires. Most tests are tables run through
 * one loop, with SCOPED_TRACE or a message naming the failing row. The validator tests go further
 * and keep one validator across several calls, since it remembers accepted fields and asks its
 * output for the current state. The fake output supplies that state and records the form states it
 * is told to show.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Constants/StringLocalization.hpp"
#include "Presentation/UserStories/13.Login/Presenter/EmailValidator.hpp"
#include "Presentation/UserStories/13.Login/Presenter/LoginForms.hpp"
#include "Presentation/UserStories/13.Login/Presenter/LoginFormsValidator.hpp"

namespace {

using namespace zova;
using Kind = LoginState::Kind;
using Change = LoginChangeType::Kind;
using Slot = LoginFormSlot;

// Without a text the payload stays empty, which the screen model reads as having no earlier value,
// as in adding a name instead of changing it.
LoginState change(Change kind, std::optional<std::string> text = std::nullopt) {
    return {Kind::change, LoginChangeType{kind, std::move(text)}};
}

TEST(LoginFlowTest, FlowNamesRoundTripAndEachFlowOpensOnItsState) {
    struct Case {
        const char* raw;
        LoginState first;
    };
    // The three kinds of start are told apart here: change flows open on their change, welcome
    // opens on log-in, and the remaining flows open on sign-up.
    const std::vector<Case> cases = {
        {"changeName", change(Change::name)},
        {"changeEmail", change(Change::email)},
        {"changePhone", change(Change::phone)},
        {"default", {Kind::signUp, std::nullopt}},
        {"onboarding", {Kind::signUp, std::nullopt}},
        {"welcome", {Kind::logIn, std::nullopt}},
        {"meditationOverview", {Kind::signUp, std::nullopt}},
        {"changePassword", change(Change::passwordWithVerification)},
        {"deleteAccount", change(Change::deleteAccountWithVerification)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.raw);
        const auto flow = loginAssemblyState(c.raw);
        ASSERT_TRUE(flow.has_value());
        EXPECT_EQ(rawValue(*flow), c.raw);
        EXPECT_EQ(firstLoginState(*flow), c.first) << "a converted change flow has no payload";
    }
    // Names must match exactly: a capital letter, an empty text or a trailing space gives no flow.
    for (const char* unknown : {"Default", "", "welcome "})
        EXPECT_FALSE(loginAssemblyState(unknown)) << unknown;
    // A value passed with a change flow travels on as the payload of its first state.
    EXPECT_EQ(firstLoginState(LoginAssemblyState::changeName, "Ann"), change(Change::name, "Ann"));
}

TEST(LoginScreenModelTest, EachStateShowsItsHeaderButtonSwitchLineAndForms) {
    struct Case {
        const char* name;
        LoginState state;
        const char* title;
        std::optional<std::string> subtitle;
        std::optional<std::string> button;
        // Compared as a vector, so the order of the fields matters and not just their presence.
        // Changing the e-mail with verification, for example, asks for the password first and the
        // new address second.
        std::vector<Slot> forms;
        bool providers;
        bool switchLine;
    };
    // Stands for a text the model must leave out, which is not the same as an empty string.
    const std::optional<std::string> none;
    // The payload changes the title within one kind: a name change holding "Ann" gets the change
    // title, and one without a name gets the add title. Log-out and start have neither a button
    // nor forms, yet start still offers the switch line. Of these rows only log-in shows the
    // providers.
    const std::vector<Case> cases = {
        {"logIn",
         {Kind::logIn, {}},
         "login_header_logInToAccountTitle",
         "login_header_subtitle",
         "login_logIn",
         {Slot::email1, Slot::logInPassword},
         true,
         true},
        {"signUp",
         {Kind::signUp, {}},
         "login_header_createAccountTitle",
         "login_header_subtitle",
         "login_accountAvailability_toSignUpButton",
         {Slot::name, Slot::email2, Slot::signUpPassword},
         false,
         true},
        {"logOut",
         {Kind::logOut, {}},
         "login_header_logOutFromAccountTitle",
         "login_header_logOutSubtitle",
         none,
         {},
         false,
         false},
        {"start",
         {Kind::start, {}},
         "login_header_createAccountTitle",
         "login_header_subtitle",
         none,
         {},
         false,
         true},
        {"name",
         change(Change::name, "Ann"),
         "login_header_changeNameTitle",
         none,
         "base_save",
         {Slot::name},
         false,
         false},
        {"no name",
         change(Change::name),
         "login_header_addNameTitle",
         none,
         "base_save",
         {Slot::name},
         false,
         false},
        {"no e-mail",
         change(Change::email),
         "login_header_addEmailTitle",
         none,
         "base_save",
         {Slot::email1},
         false,
         false},
        {"e-mail again",
         change(Change::emailWithVerification, "a@b.cd"),
         "login_header_changeEmailTitle",
         none,
         "base_save",
         {Slot::logInPassword, Slot::email1},
         false,
         false},
        {"facebook",
         change(Change::facebookEmptyEmail),
         "login_header_continueWithFacebookTitle",
         "login_header_continueWithFacebookSubtitle",
         "base_save",
         {Slot::email1},
         false,
         false},
        {"password",
         change(Change::passwordWithVerification),
         "login_header_changePasswordTitle",
         none,
         "base_save",
         {Slot::currentPassword, Slot::newPassword},
         false,
         false},
        {"delete",
         change(Change::deleteAccountWithVerification),
         "alerts_deleteAccount_delete",
         "alerts_deleteAccount_message",
         "base_delete",
         {Slot::logInPassword},
         false,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto model = loginScreenModel(c.state);
        EXPECT_EQ(model.headerTitle, c.title);
        EXPECT_EQ(model.headerSubtitle, c.subtitle);
        EXPECT_EQ(model.buttonTitle, c.button);
        EXPECT_EQ(model.forms, c.forms);
        EXPECT_EQ(model.providersShown, c.providers);
        EXPECT_EQ(model.switchLineShown, c.switchLine);
    }
    EXPECT_EQ(loginScreenModel({Kind::logIn, {}}).switchLine, "login_accountAvailability_toSignUp");
    EXPECT_EQ(loginScreenModel({Kind::signUp, {}}).switchLine, "login_accountAvailability_toLogIn");
    EXPECT_EQ(loginScreenModel(change(Change::email)).emailPlaceholder, "login_forms_newEmailPlaceholder");
    EXPECT_FALSE(loginScreenModel(change(Change::email, "a@b.cd")).emailPlaceholder);
    EXPECT_TRUE(loginScreenModel({Kind::logOut, {}}).signOutShown);
}

TEST(LoginScreenModelTest, SwitchingSidesIsQuickAndEverythingElseSlower) {
    const LoginState logIn{Kind::logIn, {}}, signUp{Kind::signUp, {}}, phone{Kind::logInPhone, {}};
    // Log-in and sign-up swap in 0.1 seconds, and so do sign-up and phone log-in. Going from
    // e-mail log-in to phone log-in takes 0.5, although both are log-in states.
    EXPECT_DOUBLE_EQ(formsAnimationDuration(logIn, signUp), 0.1);
    EXPECT_DOUBLE_EQ(formsAnimationDuration(signUp, phone), 0.1);
    EXPECT_DOUBLE_EQ(formsAnimationDuration(logIn, phone), 0.5);
    EXPECT_DOUBLE_EQ(formsAnimationDuration(logIn, change(Change::name)), 0.5);
}

TEST(EmailValidatorTest, AcceptsTheGrammarAndRejectsEverythingElse) {
    // These are the longest parts accepted: the table adds one character to each, giving 65 before
    // the at sign and 63 plus one in a domain label, and expects a rejection.
    const std::string local64(64, 'a'), label63(63, 'b');
    struct Case {
        std::string text;
        bool valid;
    };
    // Rows come mostly in pairs around a limit. A last label of digits only, "123", fails while
    // "1-2" passes. A quoted local part may hold spaces, an at sign and an escaped quote, but must
    // be closed. IPv4 parts stop at 255. In IPv6 the prefix ignores case, a double colon may
    // appear once, a group has at most four digits, and a dotted IPv4 tail takes the place of the
    // last two of eight groups.
    const std::vector<Case> cases = {
        {"", false},
        {"user@example.com", true},
        {"first.last+tag@mail.example.co", true},
        {"!#$%&'*+-/=?^_`{|}~@example.com", true},
        {local64 + "@example.com", true},
        {local64 + "a@example.com", false},
        {"a@" + label63 + ".com", true},
        {"a@" + label63 + "b.com", false},
        {"a@" + std::string(240, 'c') + ".com", false},  // over 254 units
        {"a@localhost", false},
        {"a@example.123", false},
        {"a@example.1-2", true},
        {"a@-example.com", false},
        {"a@example-.com", false},
        {"a@example.com.", false},
        {".a@example.com", false},
        {"a..b@example.com", false},
        {"a.@example.com", false},
        {"a@", false},
        {"@example.com", false},
        {"\"john doe@x\\\"\"@example.com", true},
        {"\"open@example.com", false},
        {"\"quoted\"", false},
        {"a@[192.168.0.255]", true},
        {"a@[192.168.0.256]", false},
        {"a@[1921.168.0.1]", false},
        {"a@[192.168.0]", false},
        {"a@[1.2.3]", false},
        {"a@[IPv6:1:2:3:4:5:6:7:8]", true},
        {"a@[ipv6:1::8]", true},
        {"a@[IPv6:1::2::3]", false},
        {"a@[IPv6:12345:2:3:4:5:6:7:8]", false},
        {"a@[IPv6:1:::2]", false},
        {"a@[IPv6:1:2:3:4:5:6:1.2.3.4]", true},
        {"jörg@example.com", false},
        {"a@exämple.com", false},
    };
    for (const auto& c : cases) EXPECT_EQ(EmailValidator::validate(c.text, false, false), c.valid) << c.text;
    // The fixed parts add up to 64 + 1 + 63 + 1 + 63 + 1 = 193, so a last label of 61 gives 254
    // and one of 62 gives 255. Both labels are below 63, which leaves the total length as the only
    // reason for the second to fail.
    const auto ofLength = [](std::size_t last) {
        return std::string(64, 'a') + "@" + std::string(63, 'b') + "." + std::string(63, 'c') + "." +
               std::string(last, 'd');
    };
    EXPECT_TRUE(EmailValidator::validate(ofLength(61), false, false)) << "254 units";
    EXPECT_FALSE(EmailValidator::validate(ofLength(62), false, false)) << "255 units";
    // The second argument lets a domain without a dot pass and the third lets letters outside
    // ASCII pass; both texts are rejected in the table, where the two are false.
    EXPECT_TRUE(EmailValidator::validate("a@localhost", true, false));
    EXPECT_TRUE(EmailValidator::validate("jörg@exämple.com", false, true));
}

// The validator's output: a fixed state, and the form states it is told.
struct Output : ILoginValidatorOutput {
    // Tests change this directly to move the validator to another state without feeding it the
    // fields again.
    LoginState state{Kind::logIn, {}};
    // Kept in call order and never emptied by the fake itself, so a test that reuses it has to
    // clear it.
    std::vector<std::pair<LoginContentType, LoginFormState>> shown;
    LoginState currentLoginState() const override { return state; }
    void show(const LoginFormState& formState, LoginContentType type) override {
        shown.emplace_back(type, formState);
    }
};

TEST(LoginFormsValidatorTest, EachFieldKindHasItsRuleAndMessage) {
    using Type = LoginContentType;
    struct Case {
        Type type;
        std::string text;
        bool valid;
        // A localization key, read only for rows that must fail; valid rows leave it empty.
        const char* message;
    };
    const std::vector<Case> cases = {
        {Type::name, "  Ann  ", true, ""},
        {Type::name, "Jean-Luc O'Neil", true, ""},
        {Type::name, "Zoë", true, ""},
        {Type::name, "A", false, "login_popUps_namePop"},
        {Type::name, "R2D2", false, "login_popUps_namePop"},
        {Type::name, "-Ann", false, "login_popUps_namePop"},
        {Type::name, std::string(27, 'a'), false, "login_popUps_namePop"},
        {Type::emailAddress, " user@example.com ", true, ""},
        {Type::emailAddress, "user@gmail.con", false, "login_popUps_emailPop"},
        {Type::emailAddress, "user@Gmail.con", true, ""},
        {Type::emailAddress, "user@", false, "login_popUps_emailPop"},
        {Type::logInPassword, " 12345 ", false, "login_popUps_passwordPop"},
        {Type::logInPassword, "123456", true, ""},
        {Type::signUpPassword, "abcdef", true, ""},
        {Type::verificationCode, "  ", true, ""},
        {Type::verificationCode, "", false, "auth_phone_code_error_wrong_code"},
        {Type::phoneNumber, "", false, "auth_phone_error_phone_not_entered"},
        {Type::phoneNumber, "+39 06 1234 5678", true, ""},
        {Type::phoneNumber, "+1 201", false, "auth_phone_error_number_does_not_exist"},
        {Type::phoneNumber, "+999 1234567", false, "auth_phone_error_number_does_not_exist"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // A new validator for each row, so that no remembered field carries over.
        LoginFormsValidator validator;
        const auto result = validator.validate(c.text, c.type);
        if (c.valid)
            EXPECT_EQ(result.kind, LoginFormState::Kind::valid);
        else
            EXPECT_EQ(result, LoginFormState::invalid(localized(c.message)));
    }
}

TEST(LoginFormsValidatorTest, TheStateDecidesWhatMustBeValidAndWhatTheRequestHolds) {
    auto output = std::make_shared<Output>();
    LoginFormsValidator validator;
    // Without an output there is no state to ask for, so the answer has to be false.
    EXPECT_FALSE(validator.isAllValid()) << "no output";
    validator.output = output;
    EXPECT_FALSE(validator.dataModel().name) << "never validated";
    validator.validate(" user@example.com ", LoginContentType::emailAddress);
    validator.validate("secret1", LoginContentType::signUpPassword);
    // Log-in needs the address and its own password field; the remembered sign-up password is kept
    // but not counted.
    EXPECT_FALSE(validator.isAllValid()) << "a sign-up password does not count for log-in";
    validator.validate(" secret1 ", LoginContentType::logInPassword);
    EXPECT_TRUE(validator.isAllValid());
    // Only the state changes here. The address and sign-up password accepted earlier still count,
    // so the name is the one field left to add.
    output->state = {Kind::signUp, {}};
    EXPECT_FALSE(validator.isAllValid()) << "no name yet";
    validator.validate("Ann", LoginContentType::name);
    EXPECT_TRUE(validator.isAllValid());
    // These states have no forms to fill in, so even with all fields remembered they are never
    // complete.
    for (auto state : {LoginState{Kind::start, {}}, LoginState{Kind::logOut, {}}}) {
        output->state = state;
        EXPECT_FALSE(validator.isAllValid());
    }
    // The output is in the log-out state by now, which shows that the request is filled from the
    // remembered fields whatever the state. The address and password come back without the spaces
    // they were typed with.
    const auto data = validator.dataModel();
    EXPECT_EQ(data.name, "Ann");
    EXPECT_EQ(data.email, "user@example.com");
    EXPECT_EQ(data.password, "secret1");
    EXPECT_EQ(data.newPassword, "secret1");
}

TEST(LoginFormsValidatorTest, AWrongPasswordGoesToTheStatesPasswordField) {
    auto output = std::make_shared<Output>();
    LoginFormsValidator validator;
    validator.output = output;
    const auto wrong = LoginFormState::invalid(localized("auth_password_error_wrong_password"));
    struct Case {
        LoginState state;
        // Empty for states that have no password field, where nothing may be shown.
        std::optional<LoginContentType> field;
    };
    for (const auto& c :
         {Case{{Kind::logIn, {}}, LoginContentType::logInPassword},
          Case{{Kind::signUp, {}}, LoginContentType::signUpPassword},
          Case{change(Change::passwordWithVerification), LoginContentType::changePasswordCurrent},
          Case{change(Change::deleteAccountWithVerification), LoginContentType::logInPassword},
          Case{change(Change::name), std::nullopt}, Case{{Kind::logOut, {}}, std::nullopt}}) {
        // The output is shared by all rows, so the entry from the row before must go or the count
        // below would be wrong.
        output->shown.clear();
        output->state = c.state;
        validator.showWrongPasswordError();
        if (!c.field) {
            EXPECT_TRUE(output->shown.empty());
            continue;
        }
        ASSERT_EQ(output->shown.size(), 1u);
        EXPECT_EQ(output->shown[0], std::make_pair(*c.field, wrong));
    }
}

}  // namespace
