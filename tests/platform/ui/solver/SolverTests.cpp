/*
 * Puts a linear constraint solver through its public calls and compares the solved numbers with
 * answers worked out by hand. Constraints are written as expressions over Variable objects, handed
 * to a Solver, and read back through value() after updateVariables(), which each value check here
 * follows. A parameterised table covers systems that are solved once. The separate tests change a
 * live solver by refusing, removing, re-adding and editing, then check that the solution moves or
 * stays as it should.
 */
#include <gtest/gtest.h>

#include "ui/solver/Solver.hpp"

namespace ui::solver {
namespace {

using strength::medium;
using strength::required;
using strength::strong;
using strength::weak;

// A solved system: three variables, constraints added in order, expected values after.
struct SystemCase {
    const char* name;
    // Takes the variables as arguments, so each row's constraints refer to the ones created inside
    // the running test and nothing carries over between rows.
    std::function<std::vector<Constraint>(const Variable&, const Variable&, const Variable&)> build;
    // A variable that the row never mentions is expected to read 0.
    double x, y, z;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SystemCase; it prints the name in place of a raw dump of the object.
void PrintTo(const SystemCase& c, std::ostream* os) { *os << c.name; }

class SolverSystems : public ::testing::TestWithParam<SystemCase> {};

TEST_P(SolverSystems, SolvesToTheKnownAnswer) {
    const SystemCase& c = GetParam();
    Variable x("x"), y("y"), z("z");
    Solver solver;
    for (const Constraint& constraint : c.build(x, y, z))
        ASSERT_TRUE(solver.addConstraint(constraint).has_value());
    solver.updateVariables();
    EXPECT_NEAR(x.value(), c.x, 1e-6);
    EXPECT_NEAR(y.value(), c.y, 1e-6);
    EXPECT_NEAR(z.value(), c.z, 1e-6);
}

// The trailing lambda turns each row's name into the test's name, so names must be unique and
// limited to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Tables, SolverSystems,
    ::testing::Values(
        SystemCase{"equalities",
                   [](auto& x, auto& y, auto& z) {
                       // A constraint without a strength is required. Here x = 10 gives y = 10 * 2
                       // + 5 = 25 and z = 10 + 25 = 35.
                       return std::vector<Constraint>{x == 10, y == x * 2 + 5, z == x + y};
                   },
                   10, 25, 35},
        SystemCase{
            "inequalityBoundsAWeakWish",
            [](auto& x, auto& y, auto&) {
                // Weak wishes get as close as the bounds allow: x wants 150 and stops at 100, y
                // wants 0 but may not go below 100 + 10 = 110.
                return std::vector<Constraint>{x <= 100, (x == 150) | weak, y >= x + 10, (y == 0) | weak};
            },
            100, 110, 0},
        // A row of three boxes that fill 300 with 10 gaps; the first wants 50, the others share.
        SystemCase{
            "rowOfBoxes",
            [](auto& x, auto& y, auto& z) {
                // The 280 is 300 less two gaps of 10. With x at 50, 230 remains, and y == z splits
                // it into 115 each.
                return std::vector<Constraint>{x + y + z == 280, (x == 50) | strong, y == z, x >= 0, y >= 0};
            },
            50, 115, 115},
        SystemCase{"strongerPriorityWinsAConflict",
                   [](auto& x, auto&, auto&) {
                       // The highest strength wins outright with no averaging, wherever it stands
                       // in the list; medium has to outrank the plain number 251 for 20 to come
                       // out.
                       return std::vector<Constraint>{(x == 10) | weak, (x == 20) | medium, (x == 30) | 251};
                   },
                   20, 0, 0},
        SystemCase{"neighbouringPrioritiesStillOrder",
                   [](auto& x, auto&, auto&) {
                       // One step of difference is enough: 751 wins completely, so x is 10 and not
                       // something between 10 and 20.
                       return std::vector<Constraint>{(x == 20) | 750, (x == 10) | 751};
                   },
                   10, 0, 0},
        SystemCase{"requiredBeatsEveryWish",
                   [](auto& x, auto& y, auto&) {
                       // Even 999 remains a wish, so x stops at the required 40 and y = 40 - 40 =
                       // 0.
                       return std::vector<Constraint>{(x == 500) | 999, x <= 40, y == x - 40};
                   },
                   40, 0, 0},
        SystemCase{
            "greaterThanHolds",
            [](auto& x, auto& y, auto&) {
                // x is held at 12 by its bound. The strong y <= 3 cannot be met because y >= 12 *
                // 0.5, so y settles at 6, the allowed value nearest to 3.
                return std::vector<Constraint>{x >= 12, (x == 0) | weak, y >= x * 0.5, (y <= 3) | strong};
            },
            12, 6, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Solver, RefusesAnUnsatisfiableRequiredConstraintAndKeepsTheSolution) {
    Variable x("x"), y("y");
    Solver solver;
    ASSERT_TRUE(solver.addConstraint(x >= 10).has_value());
    ASSERT_TRUE(solver.addConstraint(y == x + 5).has_value());
    ASSERT_TRUE(solver.addConstraint((x == 12) | weak).has_value());

    // Holds the constraint as an object, so that hasConstraint below is asked about the very one
    // that was refused.
    struct Bad {
        const char* name;
        Constraint constraint;
    };
    // Each one contradicts the required x >= 10 or itself: y <= 14 would need x <= 9 through y ==
    // x + 5, and the last says 1 == 2 without any variable.
    for (const Bad& bad :
         {Bad{"equalityAgainstInequality", x == 3}, Bad{"inequality", x <= 5}, Bad{"viaAnother", y <= 14},
          Bad{"constant", Constraint(Expression(1), RelationalOperator::equal, Expression(2))}}) {
        SCOPED_TRACE(bad.name);
        auto result = solver.addConstraint(bad.constraint);
        ASSERT_FALSE(result.has_value());
        EXPECT_EQ(result.error().kind, SolverErrorKind::unsatisfiableConstraint);
        // A refusal must leave nothing registered, and the values must still be those of the weak
        // wish: x = 12 and y = 12 + 5 = 17.
        EXPECT_FALSE(solver.hasConstraint(bad.constraint));
        solver.updateVariables();
        EXPECT_NEAR(x.value(), 12, 1e-6);
        EXPECT_NEAR(y.value(), 17, 1e-6);
    }
    // The system still takes new constraints after the refusals.
    ASSERT_TRUE(solver.addConstraint((x == 30) | strong).has_value());
    solver.updateVariables();
    // The strong 30 overrides the weak 12, and y follows as 30 + 5.
    EXPECT_NEAR(y.value(), 35, 1e-6);
}

TEST(Solver, RemovingAConstraintRestoresThePreviousSolution) {
    Variable left("left"), width("width"), right("right");
    Solver solver;
    ASSERT_TRUE(solver.addConstraint(right == left + width).has_value());
    ASSERT_TRUE(solver.addConstraint(left == 20).has_value());
    ASSERT_TRUE(solver.addConstraint((width == 100) | medium).has_value());
    solver.updateVariables();
    EXPECT_NEAR(right.value(), 120, 1e-6);

    // With left fixed at 20, the pin squeezes width to 60 and right to 80. The wish outranks the
    // medium 100 and pushes right to 320. Both are far enough from 120 for the plain inequality
    // check below.
    Constraint pin = right <= 80;
    Constraint wish = (width == 300) | strong;
    // Adding and removing go through the same object, because constraints are matched by identity
    // and not by content.
    for (const Constraint& extra : {pin, wish}) {
        ASSERT_TRUE(solver.addConstraint(extra).has_value());
        solver.updateVariables();
        EXPECT_NE(right.value(), 120);
        ASSERT_TRUE(solver.removeConstraint(extra).has_value());
        solver.updateVariables();
        EXPECT_NEAR(right.value(), 120, 1e-6);
        EXPECT_NEAR(width.value(), 100, 1e-6);
    }
}

TEST(Solver, ReportsDuplicateAndUnknownConstraints) {
    Variable x;
    Solver solver;
    Constraint c = x == 1;
    ASSERT_TRUE(solver.addConstraint(c).has_value());
    // The first copy stays in the solver after this refusal, which is why the removal below
    // succeeds once and fails the second time.
    EXPECT_EQ(solver.addConstraint(c).error().kind, SolverErrorKind::duplicateConstraint);
    // An equal-looking but separate constraint is a different one.
    EXPECT_FALSE(solver.hasConstraint(x == 1));
    ASSERT_TRUE(solver.removeConstraint(c).has_value());
    EXPECT_EQ(solver.removeConstraint(c).error().kind, SolverErrorKind::unknownConstraint);
}

TEST(Solver, EditVariablesFollowSuggestionsWithinRequiredBounds) {
    Variable x("x"), y("y");
    Solver solver;
    ASSERT_TRUE(solver.addConstraint(x <= 100).has_value());
    ASSERT_TRUE(solver.addConstraint(y == x * 2).has_value());
    ASSERT_TRUE(solver.addEditVariable(x, strong).has_value());

    // The edit acts as a strong wish under the required x <= 100, so 250 ends at 100, while -5
    // passes because there is no lower bound. The element type is deduced from the first pair, and
    // the braced ones convert to it.
    for (auto [suggested, expected] : {std::pair{10.0, 10.0}, {60.0, 60.0}, {250.0, 100.0}, {-5.0, -5.0}}) {
        ASSERT_TRUE(solver.suggestValue(x, suggested).has_value());
        solver.updateVariables();
        EXPECT_NEAR(x.value(), expected, 1e-6) << suggested;
        EXPECT_NEAR(y.value(), expected * 2, 1e-6) << suggested;
    }
    EXPECT_EQ(solver.addEditVariable(x, weak).error().kind, SolverErrorKind::duplicateEditVariable);
    EXPECT_EQ(solver.addEditVariable(y, required).error().kind, SolverErrorKind::requiredEditVariable);
    // Also shows that the refused call just above did not leave y behind as an edit variable.
    EXPECT_EQ(solver.suggestValue(y, 1).error().kind, SolverErrorKind::unknownEditVariable);
    ASSERT_TRUE(solver.removeEditVariable(x).has_value());
    EXPECT_FALSE(solver.hasEditVariable(x));
}

TEST(Solver, StrongerEditBeatsWeakerConstraint) {
    Variable width("width");
    Solver solver;
    // Content hugging (weak) against a strong intrinsic-size suggestion.
    ASSERT_TRUE(solver.addConstraint((width <= 40) | weak).has_value());
    ASSERT_TRUE(solver.addEditVariable(width, strong).has_value());
    // The variable must already be an edit variable here, or the suggestion is refused as
    // unknownEditVariable.
    ASSERT_TRUE(solver.suggestValue(width, 90).has_value());
    solver.updateVariables();
    EXPECT_NEAR(width.value(), 90, 1e-6);
}

TEST(Solver, ManyIncrementalChangesStayConsistent) {
    // A chain of 50 boxes, each 10 after the previous, with constraints added and removed in
    // an interleaved order; every state matches the closed form.
    Solver solver;
    // Each element is default-constructed on its own, which gives 50 distinct variables.
    std::vector<Variable> xs(50);
    // The vector reallocates as it grows, so removing links[24] later relies on a copied or moved
    // Constraint still counting as the one that was added.
    std::vector<Constraint> links;
    ASSERT_TRUE(solver.addConstraint(xs[0] == 0).has_value());
    for (std::size_t i = 1; i < xs.size(); ++i) {
        // links[i - 1] ties box i to box i - 1, so links[24] joins boxes 24 and 25.
        links.push_back(xs[i] == xs[i - 1] + 10);
        ASSERT_TRUE(solver.addConstraint(links.back()).has_value());
    }
    for (std::size_t i = 0; i < xs.size(); ++i)
        ASSERT_TRUE(solver.addConstraint((xs[i] == 1000) | weak).has_value());
    solver.updateVariables();
    // The required chain is rigid from box 0, so the weak wishes for 1000 cannot move it: 49 * 10
    // = 490.
    EXPECT_NEAR(xs[49].value(), 490, 1e-6);

    ASSERT_TRUE(solver.removeConstraint(links[24]).has_value());  // cuts the chain after box 24
    solver.updateVariables();
    EXPECT_NEAR(xs[24].value(), 240, 1e-6);
    // The loose tail settles where the weak wishes balance: its median box sits at 1000.
    EXPECT_NEAR(xs[37].value(), 1000, 1e-6);
    // The tail is boxes 25 to 49, 25 in all. Equal wishes balance at the middle one, box 37, with
    // 12 boxes on either side, so box 49 lies 12 * 10 past 1000.
    EXPECT_NEAR(xs[49].value(), 1120, 1e-6);
    ASSERT_TRUE(solver.addConstraint(links[24]).has_value());
    solver.updateVariables();
    EXPECT_NEAR(xs[49].value(), 490, 1e-6);
}

// Weights far apart (a fitting size's low priority against an almost required one) leave
// rounding behind when a constraint goes: the solver stays usable, measurement after measurement.
TEST(Solver, WeakConstraintsOfFarApartWeightsComeAndGoRepeatedly) {
    Variable width("width"), height("height");
    Solver solver;
    // The factor 2/3 has no exact binary form, so rounding enters from the first constraint on.
    ASSERT_TRUE(solver.addConstraint(height == width * (1 / 1.5)).has_value());
    for (int round = 0; round < 3; ++round) {
        // Built anew in each round, so these are new constraints to the solver each time. Width at
        // 999 beats height at 50, giving 300 and 300 / 1.5 = 200.
        const std::vector<Constraint> measurement{(height == 0) | 50, (width == 300) | 999};
        for (const Constraint& c : measurement) ASSERT_TRUE(solver.addConstraint(c).has_value()) << round;
        solver.updateVariables();
        EXPECT_NEAR(width.value(), 300, 1e-6) << round;
        EXPECT_NEAR(height.value(), 200, 1e-6) << round;
        // Only the ratio between the two variables is left when the next round starts.
        for (const Constraint& c : measurement) ASSERT_TRUE(solver.removeConstraint(c).has_value()) << round;
    }
}

}  // namespace
}  // namespace ui::solver
