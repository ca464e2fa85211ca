/*
 * Gives each content API test a running local server, an empty cache and a record of the
 * diagnostic lines. A test puts JSON in place with serve(), runs a client task to its end with
 * run(), and then looks at the result, the cache files or the diagnostics. The host setting, the
 * app language and the diagnostics sink belong to the process, so SetUp sets them afresh for each
 * test. Other user defaults are not reset here; a test that changes them has to remove them
 * itself.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "ContentServer.hpp"
#include "Core/Settings/AppConfiguration.hpp"
#include "Services/ContentAPI/Client/ContentAPISettings.hpp"
#include "Services/ContentAPI/Domain/ContentDiagnostics.hpp"
#include "foundation/FileManager.hpp"
#include "foundation/RunBlocking.hpp"
#include "foundation/UserDefaults.hpp"

namespace zova::testing {

// A content server on 127.0.0.1 serving a folder of this test's own, the content API host
// pointed at it, and the app's shipped catalogue replaced by the fixtures' (English only).
class ContentClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("ZOVA_RESOURCES", ZOVA_CONTENT_FIXTURES "/shipped", 1);
        AppConfiguration::setLanguage(Language::english);
        // Each test starts with nothing served and nothing cached, whatever ran before it in
        // this process.
        catalogue_ = foundation::FileManager::dataRoot() / "served-catalogue";
        std::filesystem::remove_all(catalogue_);
        // Two steps up from ".../strapi-cache/en/x" is "strapi-cache" itself, so the cached files
        // of all languages go, not only the English ones.
        std::filesystem::remove_all(cacheFile(Language::english, "x").parent_path().parent_path());
        std::filesystem::create_directories(catalogue_);
        server_ = std::make_unique<contentserver::ContentServer>(catalogue_);
        auto port = server_->start();
        // The port is known only after start(), so the host can be set only after this. A fatal
        // failure here makes GoogleTest skip the test body.
        ASSERT_TRUE(port) << port.error();
        setHost(server_->origin());
        // The line is a view, so it is copied into a string. The lock is the one
        // diagnosticsStartingWith takes, which lets lines arrive from another thread while a test
        // reads them.
        ContentDiagnostics::setSink([this](std::string_view line) {
            std::lock_guard lock(mutex_);
            diagnostics_.emplace_back(line);
        });
    }
    void TearDown() override {
        // The sink holds a pointer to this fixture, so it must be gone before the fixture is
        // destroyed.
        ContentDiagnostics::setSink(nullptr);
        server_->stop();
    }

    static void setHost(const std::string& host) {
        foundation::UserDefaults::standard()->set(ContentAPISettings::kHostKey,
                                                  foundation::PropertyList(host));
    }
    // A host where nothing listens: requests fail at once, as offline.
    static void goOffline() { setHost("http://127.0.0.1:1"); }

    // What the server answers for `kind` ("cards" …) in `language`.
    void serve(const std::string& kind, Language language, const std::string& body) {
        // serve("cards", Language::english, ...) writes "cards-en.json" and replaces an earlier
        // answer. The temporary stream closes at the end of the statement, so the file is complete
        // before the next request.
        std::ofstream(catalogue_ / (kind + "-" + std::string(code(language)) + ".json"), std::ios::binary)
            << body;
    }

    // Returns copies, so the result stays valid while more lines arrive.
    std::vector<std::string> diagnosticsStartingWith(std::string_view prefix) {
        std::lock_guard lock(mutex_);
        std::vector<std::string> found;
        for (const auto& line : diagnostics_) {
            if (line.starts_with(prefix)) found.push_back(line);
        }
        return found;
    }

    template <class Task>
    auto run(Task task) {
        return foundation::runBlocking(std::move(task), std::chrono::seconds(20));
    }

    static std::filesystem::path cacheFile(Language language, const std::string& name) {
        return foundation::FileManager::defaultManager().url(
                   foundation::SearchPathDirectory::cachesDirectory) /
               "strapi-cache" / std::string(code(language)) / name;
    }

    std::filesystem::path catalogue_;
    std::unique_ptr<contentserver::ContentServer> server_;
    // Guards diagnostics_.
    std::mutex mutex_;
    std::vector<std::string> diagnostics_;
};

// Ids count from 1: {"A", "B"} gives ids 1 and 2 with documentIds "c1" and "c2". Titles go in
// unescaped, so they must not contain quotes or backslashes. No titles gives a valid empty list.
inline std::string cardsJSON(const std::vector<std::string>& titles) {
    std::string json = R"({"data":[)";
    for (std::size_t i = 0; i < titles.size(); ++i) {
        if (i) json += ",";
        json += R"({"id":)" + std::to_string(i + 1) + R"(,"documentId":"c)" + std::to_string(i + 1) +
                R"(","title":")" + titles[i] +
                R"(","cover":{"id":1,"documentId":"m","url":"u"},"type":"breathing"})";
    }
    return json + "]}";
}

}  // namespace zova::testing
