/*
 * Joins name parts into display text and splits written names back into parts. The script of the
 * parts decides their order, and the style decides which parts appear.
 */
#include <gtest/gtest.h>

#include "foundation/PersonNameComponentsFormatter.hpp"

namespace {

using foundation::PersonNameComponents;
using foundation::PersonNameComponentsFormatter;

TEST(PersonNameComponentsFormatter, WritesNamesInTheOrderOfTheirScript) {
    const PersonNameComponentsFormatter formatter;
    struct Case {
        PersonNameComponents name;
        const char* expected;
    };
    // The family name comes first, without a space, only when both parts are in an East Asian
    // script. The default style leaves out the prefix, and empty strings count like absent parts,
    // so they add no stray space.
    const Case cases[] = {
        {{.givenName = "Anna", .familyName = "Berg"}, "Anna Berg"},
        {{.givenName = "Anna", .middleName = "Maria", .familyName = "Berg"}, "Anna Maria Berg"},
        {{.givenName = "Anna"}, "Anna"},
        {{.familyName = "Berg"}, "Berg"},
        {{.givenName = "太郎", .familyName = "山田"}, "山田太郎"},
        {{.givenName = "길동", .familyName = "홍"}, "홍길동"},
        {{.givenName = "Taro", .familyName = "山田"}, "Taro 山田"},  // mixed scripts read the Western way
        {{.namePrefix = "Dr.", .givenName = "Anna", .familyName = "Berg"}, "Anna Berg"},
        {{}, ""},
        {{.givenName = "", .familyName = ""}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(formatter.string(c.name), c.expected) << c.expected;
}

TEST(PersonNameComponentsFormatter, OtherStyles) {
    PersonNameComponentsFormatter formatter;
    const PersonNameComponents name{
        .namePrefix = "Dr.", .givenName = "Anna", .familyName = "Berg", .nameSuffix = "PhD"};
    // The style is a plain field read at each string() call, so one formatter can be switched
    // between calls.
    formatter.style = PersonNameComponentsFormatter::Style::longStyle;
    EXPECT_EQ(formatter.string(name), "Dr. Anna Berg PhD");
    formatter.style = PersonNameComponentsFormatter::Style::shortStyle;
    EXPECT_EQ(formatter.string(name), "Anna");
    formatter.style = PersonNameComponentsFormatter::Style::abbreviated;
    // One initial each from the given and family name; prefix and suffix contribute none.
    EXPECT_EQ(formatter.string(name), "AB");
}

TEST(PersonNameComponentsFormatter, SplitsWrittenNamesIntoParts) {
    const PersonNameComponentsFormatter formatter;
    // Leading, trailing and repeated spaces separate words but never end up in a part.
    EXPECT_EQ(formatter.personNameComponents("  Anna   Berg "),
              (PersonNameComponents{.givenName = "Anna", .familyName = "Berg"}));
    // The first word is the given name, the last the family name, and everything between is joined
    // as the middle name. "von" therefore lands in the middle name, not with "Berg".
    EXPECT_EQ(formatter.personNameComponents("Anna Maria von Berg"),
              (PersonNameComponents{.givenName = "Anna", .middleName = "Maria von", .familyName = "Berg"}));
    EXPECT_EQ(formatter.personNameComponents("Anna"), (PersonNameComponents{.givenName = "Anna"}));
    // Text without a single word gives no result at all, instead of components with nothing in
    // them.
    EXPECT_FALSE(formatter.personNameComponents(" \n "));
    EXPECT_FALSE(formatter.personNameComponents(""));
}

}  // namespace
