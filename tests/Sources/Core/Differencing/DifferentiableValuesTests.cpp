/*
 * Checks what counts as the same element and what counts as the same content for plain values,
 * optionals, type-erased wrappers and sections. Identity decides whether a diff matches two
 * elements, and content then decides whether a matched pair is an update. Several tests therefore
 * run a real diff and read the outcome from its deleted, inserted and updated lists.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Core/Differencing/AnyDifferentiable.hpp"
#include "Core/Differencing/ArraySection.hpp"
#include "Core/Differencing/Diff.hpp"
#include "Core/Differencing/DifferentiableSection.hpp"
#include "TestElements.hpp"

namespace differencing {
namespace {

using testing::Letter;

// A hashable record with no identifier of its own.
struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

}  // namespace
}  // namespace differencing

// A specialization of a standard template cannot be declared inside the project's namespace, so
// that is closed above and reopened below. It has to appear before the diff over points first
// needs the hash.
template <>
struct std::hash<differencing::Point> {
    std::size_t operator()(const differencing::Point& point) const noexcept {
        // Multiplying by 31 makes the order of the fields matter. Where the integer hash is the
        // number itself, {1, 2} gives 33 and {2, 1} gives 63.
        return std::hash<int>{}(point.x) * 31 + std::hash<int>{}(point.y);
    }
};

namespace differencing {
namespace {

// These conditions are checked when the file is compiled, so a type that loses the required
// operations breaks the build and not a test run.
static_assert(Differentiable<int>);
static_assert(Differentiable<std::string>);
static_assert(Differentiable<Letter>);
static_assert(Differentiable<AnyDifferentiable>);
static_assert(DifferentiableSection<ArraySection<int, Letter>>);
// A letter can be an element, but has no elements of its own and must not pass as a section.
static_assert(!DifferentiableSection<Letter>);

TEST(Differentiable, OptionalsCompareContentThroughTheirValues) {
    const std::optional<Letter> none;
    // Two empty optionals have equal content, while an empty one differs from a filled one
    // whichever side it is on.
    EXPECT_TRUE(contentEquals(none, none));
    EXPECT_FALSE(contentEquals(none, std::optional<Letter>(Letter{'A', 0})));
    EXPECT_FALSE(contentEquals(std::optional<Letter>(Letter{'A', 0}), none));
    // The wrapped type's own rule, not `==`: same version of different letters is content-equal.
    EXPECT_TRUE(contentEquals(std::optional<Letter>(Letter{'A', 1}), std::optional<Letter>(Letter{'B', 1})));
}

TEST(Differentiable, AValueWithoutIdentifierIsIdentifiedByItself) {
    // Changing a field of such a value makes it a different element: a delete and an insert.
    const auto result = diff(std::vector<Point>{{1, 2}}, std::vector<Point>{{1, 3}}, false,
                             [](std::ptrdiff_t index) { return index; });
    EXPECT_EQ(result.deleted, (std::vector<std::ptrdiff_t>{0}));
    EXPECT_EQ(result.inserted, (std::vector<std::ptrdiff_t>{0}));
    EXPECT_TRUE(result.updated.empty());
}

TEST(AnyDifferentiable, WrappingAgainDoesNotNest) {
    const AnyDifferentiable once(Letter{'A', 0});
    const AnyDifferentiable twice(once);
    // The second wrapper must hold the same box and not one around the first wrapper. Otherwise
    // the original letter would be one layer further down and the typed access below would not
    // find it.
    EXPECT_EQ(twice.box, once.box);
    // Asserted and not merely expected, because the next line dereferences the pointer.
    ASSERT_NE(twice.baseAs<Letter>(), nullptr);
    EXPECT_EQ(*twice.baseAs<Letter>(), (Letter{'A', 0}));
    EXPECT_EQ(std::any_cast<Letter>(twice.base()), (Letter{'A', 0}));
}

TEST(AnyDifferentiable, IdentityNeedsTheSameIdentifierType) {
    // 3 and "3" print alike but are identifiers of different types.
    const AnyDifferentiable number(3);
    const AnyDifferentiable text(std::string("3"));
    EXPECT_FALSE(number.differenceIdentifier() == text.differenceIdentifier());
    EXPECT_FALSE(number.isContentEqual(text));
    EXPECT_TRUE(number.differenceIdentifier() == AnyDifferentiable(3).differenceIdentifier());
    // Equal identifiers need equal hashes, or a hash lookup could miss a matching element.
    EXPECT_EQ(std::hash<AnyHashable>{}(number.differenceIdentifier()),
              std::hash<AnyHashable>{}(AnyDifferentiable(3).differenceIdentifier()));
}

TEST(AnyDifferentiable, SameIdentityOfAnotherTypeIsAnUpdate) {
    // Letter 'A' and the char 'A' share an identifier value and type, but not their type.
    const std::vector<AnyDifferentiable> source{AnyDifferentiable(Letter{'A', 0}),
                                                AnyDifferentiable(Letter{'B', 0})};
    const std::vector<AnyDifferentiable> target{AnyDifferentiable('A'), AnyDifferentiable(Letter{'B', 1})};
    EXPECT_TRUE(target[0].differenceIdentifier() == source[0].differenceIdentifier());
    // Position 0 is an update because the wrapped type changed from a letter to a char, and
    // position 1 because the version of B went from 0 to 1. Neither is a delete and insert, since
    // the identifiers still match.
    const auto result = diff(source, target, true, [](std::ptrdiff_t index) { return index; });
    EXPECT_TRUE(result.deleted.empty());
    EXPECT_TRUE(result.inserted.empty());
    EXPECT_EQ(result.updated, (std::vector<std::ptrdiff_t>{0, 1}));
}

TEST(AnyDifferentiable, DebugDescription) {
    EXPECT_EQ(AnyDifferentiable(3).debugDescription(), "AnyDifferentiable(3)");
    // Strings are printed in quotes, which keeps the text "3" distinguishable from the number 3.
    EXPECT_EQ(AnyDifferentiable(std::string("a")).debugDescription(), "AnyDifferentiable(\"a\")");
}

TEST(ArraySection, ContentEqualityLooksAtTheModelOnly) {
    const ArraySection<Letter, int> section(Letter{'S', 0}, std::vector<int>{1, 2});
    const ArraySection<Letter, int> otherElements(Letter{'S', 0}, std::vector<int>{3});
    const ArraySection<Letter, int> changedModel(Letter{'S', 1}, std::vector<int>{1, 2});
    // The elements differ but the model is equal, so a change among the elements alone does not
    // mark the section itself as updated.
    EXPECT_TRUE(section.isContentEqual(otherElements));
    EXPECT_FALSE(section.isContentEqual(changedModel));
    // The section takes its identifier from its model, here the character of the letter.
    EXPECT_EQ(section.differenceIdentifier(), 'S');
}

TEST(ArraySection, EqualityComparesModelAndElementsInOrder) {
    using Section = ArraySection<int, int>;
    EXPECT_EQ(Section(1, std::vector{2, 3}), Section(1, std::vector{2, 3}));
    // Full equality is stricter than content equality: the same elements in another order make the
    // sections unequal.
    EXPECT_NE(Section(1, std::vector{2, 3}), Section(1, std::vector{3, 2}));
    EXPECT_NE(Section(1, std::vector{2, 3}), Section(2, std::vector{2, 3}));
}

TEST(ArraySection, SourceConstructorKeepsTheModel) {
    using Section = ArraySection<Letter, int>;
    const Section source(Letter{'S', 2}, std::vector{1, 2});
    // The source section supplies the model only. Its own elements 1 and 2 are dropped in favour
    // of the given range, even when that range is empty.
    const Section emptied(source, std::vector<int>{});
    EXPECT_EQ(emptied.model, source.model);
    EXPECT_TRUE(emptied.elements.empty());
    // A plain array shows that the elements may come from a range other than a vector.
    const int raw[] = {7, 8};
    const Section fromAnyRange(source, raw);
    EXPECT_EQ(fromAnyRange.elements, (std::vector<int>{7, 8}));
}

TEST(ArraySection, DebugDescription) {
    const ArraySection<int, int> section(1, std::vector<int>{2, 3});
    // The elements stay on one line here, unlike the lists in a changeset's description.
    EXPECT_EQ(section.debugDescription(), "ArraySection(\n    model: 1,\n    elements: [2, 3]\n)");
}

}  // namespace
}  // namespace differencing
