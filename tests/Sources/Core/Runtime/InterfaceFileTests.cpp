/*
 * Exercises loading interface objects from ".nib" files in a bundle folder through loaders
 * registered by type name. The fixture writes real files, opens the folder as a bundle and
 * registers one loader; the tests then ask for names, existence and loaded objects. Fatal stops
 * are captured as exceptions, so the failing paths can be checked by their message.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "Core/Runtime/InterfaceFile.hpp"
#include "foundation/Bundle.hpp"

namespace zova {
namespace {

struct BadgeView {
    std::filesystem::path source;
};
// Has no loader of its own; it serves as the wrong type to ask for.
struct OtherView {};

struct InterfaceFiles : testing::Test {
    // The folder sits under ZOVA_HOME, so that variable must be set before the fixture is built.
    std::filesystem::path root = std::filesystem::path(std::getenv("ZOVA_HOME")) / "ui-bundle";
    std::shared_ptr<foundation::Bundle> bundle;
    foundation::ScopedFatalErrorCapture capture;

    InterfaceFiles() {
        std::filesystem::create_directories(root);
        // Each temporary stream closes at the end of its statement, so both files are complete
        // before the bundle is opened.
        std::ofstream(root / "BadgeView.nib") << "badge";
        std::ofstream(root / "Orphan.nib") << "no loader";
        bundle = foundation::Bundle::atPath(root);
        InterfaceFile::registerLoader("BadgeView", [](const std::filesystem::path& file) {
            return std::any(std::make_shared<BadgeView>(BadgeView{file}));
        });
    }
};

TEST_F(InterfaceFiles, NamesAndExistence) {
    EXPECT_EQ(InterfaceFile::nibName("BadgeView"), "BadgeView");
    EXPECT_EQ(InterfaceFile::nibName("BadgeView<Item, Other>"), "BadgeView");
    EXPECT_TRUE(InterfaceFile::nibExists("BadgeView<Item>", *bundle));
    EXPECT_FALSE(InterfaceFile::nibExists("Missing", *bundle));
    EXPECT_FALSE(InterfaceFile::nibExists("<Item>", *bundle));
    // With ".nib" added this path would lead back to the existing file, yet a name that steps out
    // of the folder must not count.
    EXPECT_FALSE(InterfaceFile::nibExists("../ui-bundle/BadgeView", *bundle));
}

TEST_F(InterfaceFiles, LoadsTheFirstObjectOfTheTypesFile) {
    const auto view = InterfaceFile::loadFromNib<BadgeView>("BadgeView<Item>", *bundle);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->source.filename(), "BadgeView.nib");
}

TEST_F(InterfaceFiles, MissingFileMissingLoaderOrWrongTypeStopWithTheMessage) {
    const auto expectStop = [&](auto load, const std::string& name) {
        try {
            load();
            ADD_FAILURE() << "no stop for " << name;
        } catch (const foundation::FatalErrorRaised& error) {
            EXPECT_NE(std::string(error.what()).find("Can't load Nib with name " + name), std::string::npos)
                << error.what();
        }
    };
    // Three different causes share one message: no file, a file without a loader, and a loader
    // whose object is a BadgeView when OtherView is asked for.
    expectStop([&] { InterfaceFile::loadFromNib<BadgeView>("Missing", *bundle); }, "Missing");
    expectStop([&] { InterfaceFile::loadFromNib<BadgeView>("Orphan", *bundle); }, "Orphan");
    expectStop([&] { InterfaceFile::loadFromNib<OtherView>("BadgeView", *bundle); }, "BadgeView");
}

}  // namespace
}  // namespace zova
