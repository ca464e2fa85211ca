// A whole reload from the shipped catalogue, and a reload that fails part-way.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "CatalogueFixture.hpp"
#include "Core/Settings/AppConfiguration.hpp"
#include "foundation/FileManager.hpp"
#include "foundation/RunBlocking.hpp"

namespace zova {
namespace {

using namespace catalogue;

// Waits up to 20 seconds for the load and reads bundled files only, so no network is needed. An
// error means that the load failed; the bool inside a successful result says whether there was new
// data.
std::expected<bool, foundation::Error> reload(ContentStore& store) {
    return foundation::runBlocking(store.fetchContent(FetchPolicy::bundleOnly()), std::chrono::seconds(20));
}

TEST(ContentReload, TheShippedCatalogueFillsTheStore) {
    // The language chooses which catalogue files are read, so it is set before the load.
    AppConfiguration::setLanguage(Language::english);
    Stores stores;
    auto loaded = reload(*stores.content);
    ASSERT_TRUE(loaded) << loaded.error().localizedDescription;
    // Looks at the bool inside the result, as the line above has established that the load
    // succeeded.
    EXPECT_FALSE(*loaded) << "shipped copies are never new data";
    const auto cards = stores.content->cards();
    ASSERT_FALSE(cards.empty());
    EXPECT_FALSE(stores.content->persons().empty());
    EXPECT_FALSE(stores.content->dailySessions().empty());
    ASSERT_TRUE(stores.content->pages().contains("home"));
    EXPECT_EQ(stores.content->pages().at("home").sections.size(), 6u);
    // Index 3 is the SOS section in the order of the built home page.
    EXPECT_FALSE(stores.content->cards(stores.content->pages().at("home").sections[3]).empty())
        << "the SOS cards ship with the app";
    EXPECT_EQ(stores.newContent->lastMaterialDocumentIds().size(), 5u);
}

// Each test runs in its own process, so this one's resources are its own from the start.
TEST(ContentReload, AFailedReloadChangesNothing) {
    // The folder gets valid but empty files for three kinds and none for the daily practices.
    const auto folder = foundation::FileManager::dataRoot() / "partial";
    std::filesystem::create_directories(folder / "catalogue");
    for (const char* kind : {"people", "cards", "pages"}) {
        std::ofstream(folder / "catalogue" / (std::string(kind) + "-en.json")) << R"({"data":[]})";
    }
    ::setenv("ZOVA_RESOURCES", folder.c_str(), 1);
    AppConfiguration::setLanguage(Language::english);
    Stores stores;
    // Content that must survive. If the empty card list were applied before the failure, "kept"
    // would be gone.
    stores.content->apply({{}, {card("kept", CardType::session)}, {practice("p", "daily")}, {}});
    const auto before = stores.content->cards();
    // Tests for an error, not for a false value inside a successful result.
    EXPECT_FALSE(reload(*stores.content)) << "the daily practices are missing";
    EXPECT_EQ(stores.content->cards(), before);
    EXPECT_EQ(stores.content->dailySessions().size(), 1u);
    EXPECT_TRUE(stores.content->pages().contains("home"));
}

}  // namespace
}  // namespace zova
