#include <string>

#include "HostFixture.hpp"
#include "declarative/Color.hpp"
#include "declarative/Stacks.hpp"
#include "declarative/State.hpp"
#include "declarative/Text.hpp"

namespace {

using namespace declarative;
using declarativetest::HostFixture;

// A counter whose state the test reaches through the binding it hands out when it appears.
struct Counter {
    State<int> count{0};
    std::shared_ptr<std::optional<Binding<int>>> exposed;
    View body() const {
        const auto colour = *count % 2 == 0 ? Color::red() : Color::blue();
        return VStack(8, {Text("Count " + std::to_string(*count)).foregroundColor(colour), Text("Fixed")})
            .onAppear([exposed = exposed, binding = count.binding()] { *exposed = binding; });
    }
};

using UpdateTest = HostFixture;

TEST_F(UpdateTest, AStateChangePatchesTheSameLabel) {
    auto exposed = std::make_shared<std::optional<Binding<int>>>();
    auto root = host(Counter{0, exposed});
    ASSERT_TRUE(exposed->has_value());
    auto label = this->label(root, "Count 0");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->textColor(), ui::UIColor::systemRed());

    (*exposed)->set(1);
    settle();
    EXPECT_EQ(label->text(), "Count 1");
    EXPECT_EQ(label->textColor(), ui::UIColor::systemBlue());
    EXPECT_EQ(this->label(root, "Count 1"), label);
}

}  // namespace
