#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "HostFixture.hpp"
#include "declarative/Button.hpp"
#include "declarative/Color.hpp"
#include "declarative/Controls.hpp"
#include "declarative/LinearGradient.hpp"
#include "declarative/List.hpp"
#include "declarative/Shape.hpp"
#include "declarative/Stacks.hpp"
#include "declarative/State.hpp"
#include "declarative/Text.hpp"
#include "ui/UISwitch.hpp"

namespace {

using namespace declarative;
using declarativetest::HostFixture;

const Color background(0.95, 0.95, 0.97);
const Color violet(0.45, 0.30, 0.85);
const Color azure(0.20, 0.55, 0.95);

// A screen with the pieces a settings page and a home card use: a gradient card with a
// shadow, two buttons, and an inset grouped list with toggles, a stepper and a slider.
struct SampleScreen {
    State<bool> reminder{true};
    State<bool> bell{false};
    State<double> volume{0.6};
    State<int> minutes{10};
    View body() const {
        auto card =
            VStack(HorizontalAlignment::leading, 6,
                   {Text("Evening wind-down").font(Font::title3().bold()).foregroundColor(Color::white()),
                    Text("12 min · Sleep")
                        .font(Font::subheadline())
                        .foregroundColor(Color::white().opacity(0.8))})
                .padding(20)
                .frame(FlexibleFrame{.maxWidth = infinity, .alignment = Alignment::leading()})
                .background(
                    LinearGradient({violet, azure}, UnitPoint::topLeading(), UnitPoint::bottomTrailing()))
                .clipShape(RoundedRectangle(16, RoundedCornerStyle::continuous))
                .shadow(Color::black().opacity(0.35), 12, 0, 8)
                .padding(EdgeSet::horizontal, 16);
        auto buttons =
            HStack(12, {Button("Play", [] {}).buttonStyle(ButtonStyle::bordered()), Button("Later", [] {})});
        auto list =
            List({Section("Reminders", {Toggle("Daily reminder", reminder.binding()).tint(Color::green()),
                                        Toggle("Bell at the end", bell.binding()),
                                        Stepper(Text("Length " + std::to_string(*minutes) + " min"),
                                                minutes.binding(), 5, 60, 5)}),
                  Section("Sound", {Slider(volume.binding(), {0, 1}).tint(violet)})})
                .listStyle(ListStyle::insetGrouped)
                .scrollContentBackground(Visibility::hidden);
        return VStack(16, {card, buttons, list}).padding(EdgeSet::top, 12).background(background);
    }
};

using SampleScreenTest = HostFixture;

TEST_F(SampleScreenTest, RendersTheCardButtonsAndList) {
    window->setWindowSafeAreaInsets({47, 0, 34, 0});
    auto root = host(SampleScreen{});
    constexpr CGFloat scale = 2;
    const auto image = window->renderedImage(scale);
    const auto pixels = *image.cgImage();

    // Where the file goes: beside the test's data, or where the developer asks.
    std::filesystem::path path = std::filesystem::path(std::getenv("ZOVA_HOME")) / "declarative-sample.png";
    if (const char* wanted = std::getenv("ZOVA_DECLARATIVE_SAMPLE_PNG")) path = wanted;
    const auto png = image.pngData();
    ASSERT_TRUE(png.has_value());
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(png->data()), std::streamsize(png->size()));
    EXPECT_TRUE(std::filesystem::file_size(path) > 0);

    // The card: violet at its leading top, azure towards its trailing bottom.
    const auto title = frameInWindow(label(root, "Evening wind-down"));
    const auto card = frameInWindow(label(root, "Evening wind-down")->superview()->superview());
    auto at = [&](CGFloat x, CGFloat y) {
        return pixels.pixel(std::size_t(x * scale), std::size_t(y * scale));
    };
    const auto leading = at(card.minX() + 20, card.minY() + 4);
    const auto trailing = at(card.maxX() - 20, card.maxY() - 4);
    EXPECT_GT(leading.red, trailing.red);
    EXPECT_LT(leading.green, trailing.green);
    EXPECT_GT(title.minX(), card.minX());
    // Its shadow darkens the background just below it; far to the side the background is plain.
    const auto shadowed = at(card.midX(), card.maxY() + 6);
    const auto plain = at(2, card.maxY() + 200);
    EXPECT_LT(shadowed.red, plain.red - 0.05);
    EXPECT_NEAR(plain.red, 0.95, 0.02);
    // The first toggle is on, in its tint.
    auto toggle = find<ui::UISwitch>(root).at(0);
    const auto knob = frameInWindow(toggle);
    const auto track = at(knob.minX() + 8, knob.midY());
    EXPECT_GT(track.green, track.red);
}

}  // namespace
