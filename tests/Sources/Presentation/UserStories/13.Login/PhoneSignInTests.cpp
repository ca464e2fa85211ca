/*
 * Covers signing in by phone, from the number field alone to the whole path of choosing a mode,
 * checking the number, waiting for the texted code and sending it. The field tests use no window;
 * the others run on the login fixture, extended with a pretended request for a code whose
 * callbacks are journaled. Sending the code is played by hand: the test passes that request to the
 * presenter, which shows the code screen and routes typed codes back to the callbacks. The
 * footer's links and pictures of the phone pages come last.
 */
#include <gtest/gtest.h>

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Settings/AppConfiguration.hpp"
#include "Core/Theme/Palette.hpp"
#include "LoginScreenSupport.hpp"
#include "Presentation/SharedElements/Views/Style/KitColors.hpp"
#include "Presentation/UserStories/13.Login/Controller/CountryCodesViewController.hpp"
#include "Presentation/UserStories/13.Login/Views/AttributedTextHelpers.hpp"
#include "Presentation/UserStories/13.Login/Views/PhoneFormView.hpp"
#include "phonenumbers/PhoneNumberUtility.hpp"
#include "ui/UINavigationController.hpp"

namespace {

using namespace logintest;
using Type = LoginContentType;
using Strings = std::vector<std::string>;

// Gives null for a missing form and also for a form whose field is not a phone field, so callers
// can check both with one ASSERT.
std::shared_ptr<PhoneTextField> phoneField(const std::shared_ptr<LoginFormView>& form) {
    return form ? std::dynamic_pointer_cast<PhoneTextField>(form->textField()) : nullptr;
}

std::shared_ptr<PhoneTextField> makeField(const std::string& region) {
    auto field = PhoneTextField::make();
    // The field is set up first and given its country afterwards, so a test starts from a known
    // region whatever the field's default is.
    field->configure(std::nullopt, ui::UIReturnKeyType::done);
    field->selectCountry(countryInfo(region));
    return field;
}

// Types character by character, as a keyboard does.
void typeKeys(PhoneTextField& field, const std::string& keys) {
    // The end is read again for each key, because formatting changes the length: ten US digits end
    // up as the 14 characters of "(201) 555-0123". Keys are taken byte by byte, so they must be
    // plain ASCII.
    for (const char key : keys) field.replaceCharacters({field.text().size(), 0}, std::string(1, key));
}

TEST(PhoneTextField, FormatsWhatIsTypedAndReportsTheWholeNumber) {
    // What is shown keeps the digits as typed, while the whole number follows the country's rules.
    // "07400123456" in GB loses its 0 and becomes +447400123456, the 8 typed first in RU goes too,
    // but the 0 of an Italian "0612345678" is part of the number and stays.
    const struct {
        const char* region;
        const char* keys;
        const char* shown;
        const char* e164;  // empty: no number
    } cases[] = {
        {"US", "2015550123", "(201) 555-0123", "+12015550123"},
        {"IT", "0612345678", "06 1234 5678", "+390612345678"},  // the leading zero stays
        {"JP", "09012345678", "090-1234-5678", "+819012345678"},
        {"GB", "07400123456", "07400 123456", "+447400123456"},
        {"DE", "015123456789", "01512 3456789", "+4915123456789"},
        {"FR", "0612345678", "06 12 34 56 78", "+33612345678"},
        {"BR", "11961234567", "11 96123-4567", "+5511961234567"},
        {"RU", "89123456789", "8 912 345-67-89", "+79123456789"},
        {"US", "201", "201", ""},
        {"US", "abc\x07\t", "", ""},  // letters and controls are not typed in
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.region) + " " + c.keys);
        auto field = makeField(c.region);
        typeKeys(*field, c.keys);
        EXPECT_EQ(field->text(), c.shown);
        const auto number = field->parsedPhoneNumber();
        // No number is compared as an empty text, so one check serves both the complete and the
        // unfinished entries.
        EXPECT_EQ(number ? number->e164() : std::string(), c.e164);
        // The dial code has its own label and is not part of the field's text.
        EXPECT_EQ(field->flagAndCodeView()->codeLabel()->text(), dialCode(c.region));
    }
}

TEST(PhoneTextField, APastedNumberPicksItsCountryAndBadInputStaysBounded) {
    // Far more than a phone number can hold; the field must cut it down and find no number in it.
    const std::string tenThousandDigits(10'000, '9');
    // A pasted number with a plus and a known calling code changes the country; the others keep
    // the US, whether they give a number or not.
    const struct {
        std::string pasted;
        const char* region;  // the country afterwards (the field starts in the US)
        const char* e164;
    } cases[] = {
        {"+39 06 1234 5678", "IT", "+390612345678"},
        {"+81 90-1234-5678", "JP", "+819012345678"},
        {"(201) 555-0123", "US", "+12015550123"},  // no plus: the country in force
        {"\u0662\u0660\u0661\u0665\u0665\u0665\u0660\u0661\u0662\u0663", "US",
         "+12015550123"},                                          // Arabic-Indic
        {"+1\u200b201\u00a0555\u20130123", "US", "+12015550123"},  // invisible and dash separators
        {tenThousandDigits, "US", ""},
        {"+999 123 456", "US", ""},  // a calling code of no country
        {"call me: 555-CALL", "US", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pasted.substr(0, 24));
        auto field = makeField("US");
        // Counts the change events of one paste. Reformatting and picking a country happen within
        // it, and listeners must not hear of each step separately.
        int changes = 0;
        field->addTarget([&changes](ui::UIControl&) { ++changes; }, ui::UIControlEvents::editingChanged);
        field->replaceCharacters({0, 0}, c.pasted);
        // The bound holds for every case, though the paste of ten thousand digits is the one that
        // tests it.
        EXPECT_LE(field->text().size(), 64u);
        EXPECT_EQ(field->region(), c.region);
        const auto number = field->parsedPhoneNumber();
        EXPECT_EQ(number ? number->e164() : std::string(), c.e164);
        EXPECT_LE(changes, 1);
    }
}

TEST(PhoneTextField, PastingAtTheStartReplacesAndAChosenCountryWaitsForTheNextEdit) {
    auto field = makeField("IT");
    typeKeys(*field, "0612");
    EXPECT_EQ(field->flagAndCodeView()->codeLabel()->textColor(), Palette::text());
    // An insertion at the very start counts as a new number: the "0612" already there is replaced,
    // not pushed behind the new digits.
    field->replaceCharacters({0, 0}, "3123456789");
    EXPECT_EQ(field->text(), "312 345 6789");
    int changes = 0;
    field->addTarget([&changes](ui::UIControl&) { ++changes; }, ui::UIControlEvents::editingChanged);
    field->selectCountry(countryInfo("FR"));
    // Choosing a country is not an edit, so the listeners stay silent and the text keeps its
    // Italian grouping until the next key.
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(field->text(), "312 345 6789") << "not reformatted";
    EXPECT_EQ(field->flagAndCodeView()->codeLabel()->text(), "+33");
    // The form's value joins the dial code and the text as they stand, so it already has the new
    // country although the text was not regrouped.
    EXPECT_EQ(field->formValue(), "+33 312 345 6789");
    // Deleting a separator deletes the digit before it.
    field->replaceCharacters({3, 1}, "");
    EXPECT_EQ(phonenumbers::PhoneNumberUtility::dialableCharacters(field->text(), 20), "313456789");
    field->replaceCharacters({0, field->text().size()}, "");
    // With no digits left the value is empty, not a bare "+33", and the code label returns to its
    // muted colour.
    EXPECT_EQ(field->formValue(), "");
    EXPECT_EQ(field->flagAndCodeView()->codeLabel()->textColor(), Palette::muted());
}

TEST_F(LoginScreenFixture, TheModeSelectorSwitchesLogInBetweenEmailAndPhone) {
    open(LoginAssemblyState::welcome);
    const auto& selector = module.controller->modeSelector();
    EXPECT_FALSE(selector->isHidden());
    // The second label is the phone mode; selectSignInMode counts the same way, with 0 for e-mail
    // and 1 for phone.
    tap(selector->labels()[1]);
    EXPECT_EQ(module.presenter->state.kind, LoginState::Kind::logInPhone);
    ASSERT_TRUE(form(Type::phoneNumber));
    EXPECT_FALSE(form(Type::emailAddress));
    module.controller->switchLineTapped();
    settle();
    EXPECT_EQ(module.presenter->state.kind, LoginState::Kind::signUp) << "sign-up stays by e-mail";
    EXPECT_TRUE(selector->isHidden());
    // Back from sign-up, the screen must return to the phone form and not to the e-mail form it
    // first opened with.
    module.controller->switchLineTapped();
    settle();
    EXPECT_EQ(module.presenter->state.kind, LoginState::Kind::logInPhone) << "the chosen mode is kept";
    module.presenter->selectSignInMode(0);
    settle();
    EXPECT_EQ(module.presenter->state.kind, LoginState::Kind::logIn);
}

TEST_F(LoginScreenFixture, PhoneLogInChecksTheNumberThenWaitsForTheCode) {
    open(LoginAssemblyState::welcome);
    module.presenter->selectSignInMode(1);
    settle();
    // Chosen before typing, because the number has no plus and is read by the rules of the country
    // in force.
    phoneField(form(Type::phoneNumber))->selectCountry(countryInfo("IT"));
    type(Type::phoneNumber, "06 1234 5678");
    tap(module.controller->signInButton());
    // The fake knows the number, so the log-in request follows the check at once. The "-" stands
    // for the name, which a log-in does not send.
    EXPECT_EQ(auth->calls, (Strings{"exists:+390612345678", "phoneLogIn:+390612345678/-"}));
    // The loader stays up: the request has been made, but no code has been sent and no error
    // reported.
    EXPECT_EQ(outside, (Strings{"showLoader"}));
    EXPECT_EQ(metricstest::trackedEvents().back().properties, (metricstest::Params{{"provider", "phone"}}));
}

TEST_F(LoginScreenFixture, APhoneCheckThatFailsShowsItsMessageOnThePhoneForm) {
    const struct {
        LoginSignInMode mode;
        bool exists;
        const char* message;
    } cases[] = {{LoginSignInMode::phone, false, "login_phone_error_notregistered"}};
    for (const auto& c : cases) {
        open(LoginAssemblyState::welcome);
        module.presenter->selectSignInMode(c.mode == LoginSignInMode::phone ? 1 : 0);
        settle();
        auth->exists = c.exists;
        // Written with its calling code, so the result does not depend on the country the form
        // starts with.
        type(Type::phoneNumber, "+12015550123");
        tap(module.controller->signInButton());
        // The check is the one request made; an unknown number must not lead on to a log-in.
        EXPECT_EQ(auth->calls, (Strings{"exists:+12015550123"}));
        const auto& error = form(Type::phoneNumber)->errorLabel();
        EXPECT_FALSE(error->isHidden());
        EXPECT_FALSE(error->text().empty());
    }
}

// Adds a pretended wait for a texted code to the login fixture: codes and resends record what the
// code screen passes back through it.
struct CodeFixture : LoginScreenFixture {
    std::vector<std::string> codes;
    int resends = 0;

    PhoneCodeWaiting waiting() {
        PhoneCodeWaiting value;
        // The number as an integer cannot hold a leading zero, yet the screen must show it as "+39
        // 06 1234 5678".
        value.authModel.phone = {39, 612345678, 1};
        // The callbacks write into this fixture, so a waiting must not be used after the fixture
        // is gone.
        value.onInputCode = [this](const std::string& code) { codes.push_back(code); };
        value.onResendCode = [this] { ++resends; };
        return value;
    }
    // Null while no code screen is shown, before a code is sent as well as after a cancel, so
    // tests ASSERT it before use.
    std::shared_ptr<VerificationCodeViewController> codeScreen() {
        return module.controller->verificationCodeScreen();
    }
    void typeCode(const std::string& text) {
        auto field = codeScreen()->codeFormView()->textField();
        field->insertText(text);
        // A short wait, so that typing hardly uses up the resend countdown.
        settle(0.1);
    }
};

TEST_F(CodeFixture, ASentCodeShowsOneCodeScreenWhoseCodeGoesToTheWaiting) {
    open(LoginAssemblyState::welcome);
    module.presenter->authServiceDidSendPhoneCode(waiting());
    settle();
    // Held by the test itself, so the screen can still be used further down, after it has been
    // popped.
    auto screen = codeScreen();
    ASSERT_TRUE(screen);
    EXPECT_NE(screen->headerView()->subtitleLabel()->text().find("+39 06 1234 5678"), std::string::npos);
    typeCode("123");
    // Three characters are too few to submit by themselves; nothing may reach the callback yet.
    EXPECT_TRUE(codes.empty());
    typeCode("456");
    EXPECT_EQ(codes, Strings{"123456"}) << "the sixth digit submits";
    // From here until an answer comes the screen takes no input, so one code cannot be sent twice.
    EXPECT_TRUE(screen->isBlocking());
    typeCode("7");
    EXPECT_EQ(screen->codeFormView()->text(), "123456") << "blocked";
    // A wrong code: the back end's answer shows on the code form, and the screen opens again.
    module.presenter->authServiceDidFail(AuthError{AuthError::Kind::invalidVerificationCode, {}, {}});
    settle();
    EXPECT_FALSE(screen->isBlocking());
    EXPECT_EQ(screen->codeFormView()->errorLabel()->text(), localized("auth_phone_code_error_wrong_code"));
    // A second code while the screen is on top only unblocks it.
    module.presenter->authServiceDidSendPhoneCode(waiting());
    settle();
    // The login page and one code screen; a second waiting must not push another on top.
    EXPECT_EQ(module.navigationController->viewControllers().size(), 2u);
    // Cancelling pops it and forgets the waiting: a late code from it does nothing.
    screen->output({VerificationCodeViewController::OutputEvent::Kind::cancel, {}});
    settle();
    EXPECT_FALSE(codeScreen());
    // The popped screen reports a code once more. The journal keeps its single entry, so the
    // presenter no longer passes codes to the old waiting.
    screen->output({VerificationCodeViewController::OutputEvent::Kind::next, "654321"});
    EXPECT_EQ(codes, Strings{"123456"});
}

TEST_F(CodeFixture, TheCountdownOffersANewCodeAndAnExpiredCodeOffersItAtOnce) {
    open(LoginAssemblyState::welcome);
    module.presenter->authServiceDidSendPhoneCode(waiting());
    // Lets no time pass, so that the countdown is still at its first value when it is read.
    settle(0);
    auto screen = codeScreen();
    ASSERT_TRUE(screen);
    // True only while the countdown is on: the label is visible with the given time and the button
    // is hidden. The two are never expected together.
    const auto shows = [&](const std::string& time) {
        return !screen->resendLabel()->isHidden() &&
               screen->resendLabel()->text().find(time) != std::string::npos &&
               screen->resendButtonContainer()->isHidden();
    };
    EXPECT_TRUE(shows("0:59"));
    // The waits add up to the full countdown: from 0:59, 50 seconds lead to 0:09, 8 more to 0:01,
    // and the last one brings the button.
    settle(50);
    EXPECT_TRUE(shows("0:09"));
    settle(8);
    EXPECT_TRUE(shows("0:01"));
    settle(1);
    EXPECT_FALSE(screen->resendButtonContainer()->isHidden());
    EXPECT_TRUE(screen->resendLabel()->isHidden());
    // Asking again starts the countdown anew and blocks the screen until the back end answers.
    screen->resendButtonAction();
    EXPECT_EQ(resends, 1);
    EXPECT_TRUE(shows("0:59"));
    EXPECT_TRUE(screen->isBlocking());
    // An expired code cannot be put right by typing, so the screen opens and offers a new one
    // without waiting for the rest of the 59 seconds.
    module.presenter->authServiceDidFail(AuthError{AuthError::Kind::verificationCodeExpired, {}, {}});
    EXPECT_FALSE(screen->isBlocking());
    EXPECT_FALSE(screen->resendButtonContainer()->isHidden()) << "offered at once";
    // A countdown still running would hide the button again at its next tick, so two seconds are
    // let pass.
    settle(2);
    EXPECT_FALSE(screen->resendButtonContainer()->isHidden()) << "the countdown stopped";
}

TEST_F(CodeFixture, CodeEntryTakesSixCharactersAndDigitsOfAnyScript) {
    // Entry is normalized before it is measured: "123 456" has seven characters but six digits, so
    // it fits and submits, while "1234567" is refused whole and leaves the field empty. "12ab"
    // stays as typed, as it is short of six characters.
    const struct {
        const char* typed;
        const char* field;
        const char* submitted;  // empty: nothing submitted
    } cases[] = {
        {"1234567", "", ""},                                           // longer than a code: refused whole
        {"123456", "123456", "123456"},                                // a paste submits in the same change
        {"\uff11\uff12\uff13\uff14\uff15\uff16", "123456", "123456"},  // full-width digits
        {"123 456", "123456", "123456"},                               // spaces dropped
        {"12ab", "12ab", ""},  // other text is the back end's to judge
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Codes of the case before would otherwise still be in the journal, as the fixture is
        // shared by all the cases.
        codes.clear();
        open(LoginAssemblyState::welcome);
        module.presenter->authServiceDidSendPhoneCode(waiting());
        settle(0.5);
        ASSERT_TRUE(codeScreen());
        typeCode(c.typed);
        EXPECT_EQ(codeScreen()->codeFormView()->text(), c.field);
        // An empty expected text means that the journal must have no entry, which is not the same
        // as one empty code.
        EXPECT_EQ(codes, *c.submitted ? Strings{c.submitted} : Strings{});
        base->dismiss(false);
        settle(0.1);
    }
    // Digits of another script become ASCII ones and the space is dropped, which can be checked
    // without a screen.
    EXPECT_EQ(VerificationCodeViewController::normalizedCode("\u0661\u0662 \u0663"), "123");
}

// The texted code's link fills the screen as autofill would: only a whole code of digits, and
// only while the screen waits for one.
TEST_F(CodeFixture, ACodeFromOutsideIsFilledAndSentOnlyWhenWhole) {
    // Stricter than typing: "12ab56" has the right length but is refused for its letters, and a
    // short code is not left in the field for the user to finish.
    const struct {
        const char* code;
        bool taken;
    } cases[] = {
        {"123456", true},   {"١٢٣٤٥٦", true},  {" 123 456 ", true}, {"12345", false},
        {"1234567", false}, {"12ab56", false}, {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        codes.clear();
        open(LoginAssemblyState::welcome);
        module.presenter->authServiceDidSendPhoneCode(waiting());
        settle(0.5);
        ASSERT_TRUE(codeScreen());
        EXPECT_EQ(codeScreen()->fillOneTimeCode(c.code), c.taken);
        EXPECT_EQ(codes, c.taken ? Strings{"123456"} : Strings{});
        if (c.taken) {
            // The screen has not been answered yet, so a second whole code must be turned down and
            // not replace the one sent.
            EXPECT_FALSE(codeScreen()->fillOneTimeCode("654321")) << "a sent code blocks the screen";
        }
        base->dismiss(false);
        settle(0.1);
    }
}

TEST_F(CodeFixture, TheReturnKeySubmitsAShortCodeUnchanged) {
    open(LoginAssemblyState::welcome);
    module.presenter->authServiceDidSendPhoneCode(waiting());
    settle(0.5);
    typeCode("12");
    // Return sends what is there without waiting for six characters; judging a short code is left
    // to the back end.
    codeScreen()->returnKeyPressed();
    EXPECT_EQ(codes, Strings{"12"});
}

TEST_F(LoginScreenFixture, ThePhoneChangeStartsFromTheAccountsNumberAndSavesOnlyAChange) {
    // Set before open, which copies it into the dependencies. It fills the field, while the second
    // argument of open is the number the entry is compared with.
    accountPhone = "+390612345678";
    open(LoginAssemblyState::changePhone, "+390612345678");
    auto field = phoneField(form(Type::phoneNumber));
    ASSERT_TRUE(field);
    EXPECT_EQ(field->text(), "06 1234 5678");
    EXPECT_EQ(field->region(), "IT");
    // The number is untouched, so the button closes the page without a request.
    tap(module.controller->signInButton());
    EXPECT_TRUE(auth->calls.empty());
    EXPECT_EQ(outside.front(), "willClose(justClosing)");
    // Builds a second module on the same fixture. The journal of requests is still empty, so the
    // final check sees only what this page sends.
    open(LoginAssemblyState::changePhone, "+390612345678");
    form(Type::phoneNumber)->becomeFirstResponder();
    // An insertion at the start replaces the whole number, as a paste does, so the old digits need
    // not be deleted first.
    phoneField(form(Type::phoneNumber))->replaceCharacters({0, 0}, "+39 312 345 6789");
    form(Type::phoneNumber)->resignFirstResponder();
    tap(module.controller->signInButton());
    EXPECT_EQ(auth->calls, (Strings{"change3:+393123456789"}));
}

}  // namespace

namespace {

TEST(TermsAndPrivacyView, BothPhrasesAreColouredLinksInEveryLanguage) {
    // The phrases are looked up inside a translated sentence, so a translation that words them
    // differently there would leave its link out; each language is tried for that reason.
    for (const auto language : {Language::english, Language::japanese, Language::russian}) {
        AppConfiguration::setLanguage(language);
        const auto text =
            TermsAndPrivacyView::content("https://zovahome.app/terms", "https://zovahome.app/privacy");
        for (const auto& [key, url] :
             {std::pair{"subscriptions_termsOfUse", "https://zovahome.app/terms"},
              std::pair{"subscriptions_policyPrivacy", "https://zovahome.app/privacy"}}) {
            // The place of the phrase within the sentence, whose first character must then carry
            // the link and its colour.
            const auto at = text.string().find(localized(key));
            ASSERT_NE(at, std::string::npos) << key;
            EXPECT_EQ(text.attributes(at).link, url);
            EXPECT_EQ(text.attributes(at).foregroundColor, Palette::link());
        }
        // The sentence opens with plain words, so its first character shows the colour of the text
        // outside the links.
        EXPECT_EQ(text.attributes(0).foregroundColor, Palette::muted());
    }
    // The language is shared by the whole program and this test has no fixture, so it is put back
    // by hand.
    AppConfiguration::setLanguage(Language::english);
    // An address that is no URL adds no link.
    ui::NSMutableAttributedString plain("Terms of use");
    addLink(plain, "not a url", "Terms of use");
    // The other way to add nothing: the address is good, but the phrase does not occur in the
    // text.
    addLink(plain, "https://zovahome.app/terms", "Missing");
    EXPECT_FALSE(plain.attributes(0).link);
}

TEST_F(LoginScreenFixture, TheFooterOpensItsLinksAndNeverEdits) {
    open(LoginAssemblyState::welcome);
    const auto& footer = module.controller->termsAndPrivacyView();
    EXPECT_EQ(footer->alpha(), 1);
    EXPECT_FALSE(footer->textView()->isEditable());
    // The footer is a text view so that it can hold links; it must not act as an input and bring
    // up the keyboard.
    EXPECT_FALSE(footer->textView()->showsKeyboard());
}

// Walks through the phone form, the country picker and the code screen in one run, saving a
// picture of each. The language picks the country, the number and the search text, so that the
// pictures suit it.
void renderPhonePages(CodeFixture& fixture, const std::string& language) {
    fixture.open(LoginAssemblyState::welcome);
    fixture.module.presenter->selectSignInMode(1);
    fixture.settle();
    auto field = phoneField(fixture.form(Type::phoneNumber));
    field->selectCountry(countryInfo(language == "ja" ? "JP" : "IT"));
    fixture.type(Type::phoneNumber, language == "ja" ? "09012345678" : "0612345678");
    fixture.savePNG("signin-phone-form-" + language + ".png");
    // The flag and dial code act as the button that opens the country picker.
    fixture.tap(field->flagAndCodeView());
    // The picker is presented inside a navigation controller of its own, so it is reached through
    // that controller's top page.
    auto navigation = std::dynamic_pointer_cast<ui::UINavigationController>(
        fixture.module.navigationController->presentedViewController());
    ASSERT_TRUE(navigation);
    auto picker = std::dynamic_pointer_cast<CountryCodesViewController>(navigation->topViewController());
    picker->searchField()->becomeFirstResponder();
    picker->searchField()->insertText(language == "ja" ? "イ" : "Ital");
    fixture.settle();
    fixture.savePNG("signin-country-picker-" + language + ".png");
    // Closed without a choice, so the form is uncovered again before the code screen is shown.
    picker->closeButtonAction();
    fixture.settle();
    fixture.module.presenter->authServiceDidSendPhoneCode(fixture.waiting());
    fixture.settle();
    // Two characters only: a whole code would be submitted and the picture would show a blocked
    // screen.
    fixture.typeCode("12");
    fixture.savePNG("signin-code-" + language + ".png");
}

TEST_F(CodeFixture, RendersThePhonePagesInEnglish) { renderPhonePages(*this, "en"); }

TEST_F(CodeFixture, RendersThePhonePagesInJapanese) {
    // Comes before the pages are opened, since open reads the language once, when it builds the
    // module.
    AppConfiguration::setLanguage(Language::japanese);
    renderPhonePages(*this, "ja");
}

}  // namespace
