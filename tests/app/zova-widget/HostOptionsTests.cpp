/*
 * Feeds argument lists to the widget host's command-line parser and checks the options or the
 * refusal that comes back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HostOptions.hpp"

namespace zova::widgethost {
namespace {

std::expected<HostOptions, std::string> parse(std::vector<std::string> words) {
    words.insert(words.begin(), "zova-widget");
    std::vector<char*> argv;
    // The pointers lead into the strings of words, so words must not change between this loop and
    // the call.
    for (auto& word : words) argv.push_back(word.data());
    return parseHostOptions(static_cast<int>(argv.size()), argv.data());
}

TEST(HostOptions, ReadsFamilyAppearanceAndScreenshot) {
    const auto options = parse({"--family", "large", "--appearance", "dark", "--screenshot", "/tmp/w.png"});
    ASSERT_TRUE(options.has_value());
    EXPECT_EQ(options->family, widgets::WidgetFamily::systemLarge);
    EXPECT_EQ(options->appearance, widgets::DesktopAppearance::dark);
    EXPECT_EQ(options->screenshot, std::filesystem::path("/tmp/w.png"));
    // Without flags the family falls back to small, while the appearance stays empty and so can be
    // told from a choice.
    const auto defaults = parse({});
    EXPECT_EQ(defaults->family, widgets::WidgetFamily::systemSmall);
    EXPECT_FALSE(defaults->appearance.has_value());
}

TEST(HostOptions, RefusesWhatItDoesNotKnow) {
    // Two unknown values, a flag without its value and an unknown flag: each must give an error,
    // not a default.
    for (const auto& words : std::vector<std::vector<std::string>>{
             {"--family", "huge"}, {"--appearance", "sepia"}, {"--family"}, {"--frobnicate"}}) {
        EXPECT_FALSE(parse(words).has_value()) << words.front();
    }
}

}  // namespace
}  // namespace zova::widgethost
