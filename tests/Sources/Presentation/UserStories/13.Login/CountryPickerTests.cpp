/*
 * Tests the country picker of the phone sign-in, first its data and then its screen. CountryList
 * names the countries in a given language, groups them by initial and narrows them by a query; the
 * helpers flatten its sections into region codes, so tests compare codes and not translated names.
 * The last test goes the whole way from a tap on the flag through keyboard and search to a chosen
 * row, and checks that the phone field takes the new country but keeps its digits.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "LoginScreenSupport.hpp"
#include "Presentation/UserStories/13.Login/Controller/CountryCodesViewController.hpp"
#include "foundation/NotificationCenter.hpp"
#include "ui/UIResponder.hpp"

namespace {

using namespace logintest;

// Walks the sections currently shown, so after a filter the result holds just the matches, in
// display order.
std::vector<std::string> regions(const CountryList& list) {
    std::vector<std::string> codes;
    for (const auto& section : list.sections())
        for (const auto& country : list.rows(section)) codes.push_back(country.region);
    return codes;
}

bool contains(const std::vector<std::string>& codes, const std::string& code) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

TEST(CountryList, NamesSortsAndGroupsTheCountriesInTheAppsLanguage) {
    // The section is the first character of the translated name, not its first byte: the same
    // region DE is under "G" in English and under "ド" in Japanese, a character of three bytes in
    // UTF-8.
    const struct {
        const char* language;
        const char* region;
        const char* name;
        const char* section;
    } cases[] = {
        {"en", "DE", "Germany", "G"},     {"en", "AX", "Aland Islands", "A"},
        {"en", "JP", "Japan", "J"},       {"ja", "DE", "ドイツ", "ド"},
        {"ja", "JP", "日本", "日"},       {"de", "DE", "Deutschland", "D"},
        {"pt-BR", "DE", "Alemanha", "A"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.region);
        const CountryList list(c.language);
        const auto& all = list.allCountries();
        const auto found =
            std::find_if(all.begin(), all.end(), [&](const auto& x) { return x.region == c.region; });
        // Must stop the test here, because the next line dereferences the iterator.
        ASSERT_NE(found, all.end());
        EXPECT_EQ(found->name, c.name);
        // Reads from a copy, so the sections and rows must survive copying the list.
        EXPECT_TRUE(contains(regions(CountryList(list)), c.region));
        const auto& rows = list.rows(c.section);
        EXPECT_TRUE(
            std::any_of(rows.begin(), rows.end(), [&](const auto& x) { return x.region == c.region; }));
    }
    const CountryList english("en");
    const auto& sections = english.sections();
    EXPECT_EQ(sections.front(), "A");
    // Plain character order: an initial outside A-Z comes after "Z".
    const auto z = std::find(sections.begin(), sections.end(), "Z");
    ASSERT_NE(z, sections.end());
    for (auto it = z + 1; it != sections.end(); ++it)
        EXPECT_GT(static_cast<unsigned char>((*it)[0]), 'Z') << *it;
    for (const auto& country : english.allCountries()) EXPECT_NE(country.dialCode, "+979");
}

TEST(CountryList, SearchesNamesAndDiallingCodes) {
    // The region lists are samples, not complete results. One dialling code may stand for several
    // countries, as +44 does for GB, GG and JE, and the query works with or without the plus sign.
    const struct {
        const char* language;
        const char* query;
        std::vector<std::string> has;
        std::vector<std::string> hasNot;
    } cases[] = {
        {"en", "+44", {"GB", "GG", "JE"}, {"US", "IT"}},
        {"en", "44", {"GB"}, {"US"}},
        {"en", "Ital", {"IT"}, {"GB"}},
        {"en", "ital", {}, {"IT"}},  // case-sensitive
        {"ja", "イタリア", {"IT"}, {"JP"}},
        {"ja", "+81", {"JP"}, {"IT"}},
        {"en", "Atlantis", {}, {"GB", "US"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.query);
        CountryList list(c.language);
        list.filter(c.query);
        const auto codes = regions(list);
        for (const auto& code : c.has) EXPECT_TRUE(contains(codes, code)) << code;
        for (const auto& code : c.hasNot) EXPECT_FALSE(contains(codes, code)) << code;
    }
    CountryList list("en");
    list.filter("Atlantis");
    EXPECT_TRUE(list.sections().empty());
    // An empty query must bring back the full list, here starting from a filter that matched
    // nothing.
    list.filter("");
    EXPECT_EQ(list.countries().size(), list.allCountries().size());
    EXPECT_EQ(emojiFlag("it"), "\U0001F1EE\U0001F1F9");
}

TEST_F(LoginScreenFixture, TheFlagOpensThePickerWhoseChoiceChangesOnlyTheCountry) {
    open(LoginAssemblyState::welcome);
    module.presenter->selectSignInMode(1);
    settle();
    auto field = std::dynamic_pointer_cast<PhoneTextField>(form(LoginContentType::phoneNumber)->textField());
    ASSERT_TRUE(field);
    field->replaceCharacters({0, 0}, "3123456789");
    // Keeps the text as the field shows it, which may be formatted, to compare after the country
    // has changed.
    const auto typed = field->text();
    tap(field->flagAndCodeView());
    // The picker arrives inside a navigation controller of its own, presented over the login's, so
    // it is reached in two steps.
    auto navigation = std::dynamic_pointer_cast<ui::UINavigationController>(
        module.navigationController->presentedViewController());
    ASSERT_TRUE(navigation);
    auto picker = std::dynamic_pointer_cast<CountryCodesViewController>(navigation->topViewController());
    ASSERT_TRUE(picker);
    // Another app's keyboard moves nothing; this app's lifts the table's bottom.
    const auto center = foundation::NotificationCenter::defaultCenter();
    const ui::CGRect keyboard{{0, 500}, {390, 344}};
    const auto before = picker->tableView()->contentInset().bottom;
    // Posting calls the observers directly, so the inset can be read on the next line without
    // settling.
    center->post(ui::UIResponder::keyboardWillShowNotification, nullptr,
                 {{ui::UIResponder::keyboardFrameEndUserInfoKey, keyboard},
                  {ui::UIResponder::keyboardIsLocalUserInfoKey, false}});
    EXPECT_EQ(picker->tableView()->contentInset().bottom, before);
    center->post(ui::UIResponder::keyboardWillShowNotification, nullptr,
                 {{ui::UIResponder::keyboardFrameEndUserInfoKey, keyboard},
                  {ui::UIResponder::keyboardIsLocalUserInfoKey, true}});
    // The new inset is the keyboard's full height from the frame above.
    EXPECT_EQ(picker->tableView()->contentInset().bottom, 344);
    picker->search("Ital");
    ASSERT_EQ(picker->countries().sections(), std::vector<std::string>{"I"});
    // The index path refers to the filtered list, where the first row is Italy. Looked up in the
    // full list, it would hit a country under "A".
    picker->selectRow({0, 0});
    settle();
    EXPECT_FALSE(module.navigationController->presentedViewController()) << "dismissed";
    EXPECT_EQ(field->region(), "IT");
    EXPECT_EQ(field->text(), typed);
    // Same digits, new prefix: +39 followed by 3123456789.
    EXPECT_EQ(field->parsedPhoneNumber()->e164(), "+393123456789");
}

}  // namespace
