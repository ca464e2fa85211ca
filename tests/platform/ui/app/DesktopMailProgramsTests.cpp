// The desktop's mail programs: the mailto: handler first, then the known clients installed, each
// found in the first folder holding its entry; hidden, broken and non-application entries and
// ids that could name a path are left out.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "ui/DesktopMailPrograms.hpp"

namespace {

using ui::DesktopMailProgram;
using ui::DesktopMailPrograms;

struct MailProgramsTest : ::testing::Test {
    std::filesystem::path root = std::filesystem::path(std::getenv("ZOVA_HOME")) / "desktop";
    std::filesystem::path user = root / "user" / "applications";
    std::filesystem::path system = root / "system" / "applications";

    void SetUp() override {
        std::filesystem::create_directories(user);
        std::filesystem::create_directories(system);
    }
    void entry(const std::filesystem::path& folder, const std::string& id, const std::string& text) {
        std::ofstream(folder / id) << text;
    }
    static std::string application(const std::string& name) {
        return "[Desktop Entry]\nType=Application\nName=" + name + "\nExec=true %u\n";
    }
};

TEST_F(MailProgramsTest, TheHandlerComesFirstThenTheKnownClientsEachOnce) {
    entry(system, "org.gnome.Evolution.desktop", application("Evolution"));
    entry(system, "thunderbird.desktop", application("Thunderbird"));
    entry(user, "thunderbird.desktop", application("Thunderbird (mine)"));  // the user's own wins
    entry(system, "claws-mail.desktop", application("Claws Mail") + "Hidden=true\n");
    entry(system, "org.gnome.Geary.desktop", "[Desktop Entry]\nType=Link\nName=Geary\n");
    entry(system, "sylpheed.desktop", "[Other Group]\nType=Application\nName=Sylpheed\n");
    entry(system, "org.kde.kmail2.desktop", "[Desktop Entry]\r\nType=Application\r\nName=KMail\x07\r\n");
    entry(system, "mailspring.desktop", "[Desktop Entry]\nType=Application\nName=\x01\n");

    const DesktopMailPrograms::Environment environment{{user, system}, "org.gnome.Evolution.desktop"};
    const auto programs = DesktopMailPrograms::installed(environment);
    std::vector<std::pair<std::string, bool>> found;
    for (const auto& program : programs) found.emplace_back(program.name, program.handlesMailto);
    EXPECT_EQ(found, (std::vector<std::pair<std::string, bool>>{
                         {"Evolution", true}, {"Thunderbird (mine)", false}, {"KMail", false}}));
    ASSERT_FALSE(programs.empty());
    EXPECT_EQ(programs[0].entry, system / "org.gnome.Evolution.desktop");
    EXPECT_EQ(DesktopMailPrograms::launchCommand(programs[0]),
              (std::vector<std::string>{"gio", "launch", (system / "org.gnome.Evolution.desktop").string()}));

    // No handler and nothing known installed: no programs.
    EXPECT_TRUE(DesktopMailPrograms::installed({{root / "none"}, std::nullopt}).empty());
}

TEST_F(MailProgramsTest, AHandlerIdThatIsNoPlainDesktopIdIsNotLookedUp) {
    entry(root / "user", "escape.desktop", application("Escaped"));  // beside the folder searched
    for (const std::string id : {"../escape.desktop", "/etc/x.desktop", "-x.desktop", ".desktop", "mail",
                                 "a b.desktop", "mail.desktop\nx"}) {
        EXPECT_FALSE(DesktopMailPrograms::isDesktopId(id)) << id;
        EXPECT_TRUE(DesktopMailPrograms::installed({{user}, id}).empty()) << id;
    }
    EXPECT_TRUE(DesktopMailPrograms::isDesktopId("org.example.Mail-2_b.desktop"));
    // A handler known only by its id is opened by xdg-email; an unknown program not at all.
    EXPECT_EQ(DesktopMailPrograms::launchCommand({"Mail", "mail.desktop", {}, true}),
              std::vector<std::string>{"xdg-email"});
    EXPECT_TRUE(DesktopMailPrograms::launchCommand({"Mail", "mail.desktop", {}, false}).empty());
}

}  // namespace
