/*
 * Builds the widget's objects for tests over two in-memory suites and a real bundle folder. The
 * constructor writes the tables out as .strings files; configuration(), service() and provider()
 * then wire new objects to the fixture's own suites, so a test can set a value and see its effect
 * in an object made earlier. The provider gets its configuration up front, but its services on
 * demand through service(). The lambdas hold the fixture's address, so it has to stay in place and
 * outlive what it made.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "Widget/AffirmationProvider.hpp"
#include "Widget/AffirmationsService.hpp"
#include "Widget/AppConfiguration.hpp"
#include "Widget/UserSettings.hpp"
#include "foundation/Bundle.hpp"
#include "foundation/UserDefaults.hpp"

namespace zova::widget::testing {

// Texts per language folder ("en", "ja" …), each a key → text table.
using Tables = std::map<std::string, std::map<std::string, std::string>>;

// A bundle folder in the test's data root with the given tables as "Localizable".
inline std::shared_ptr<foundation::Bundle> makeBundle(const Tables& tables,
                                                      const std::string& name = "bundle") {
    // ZOVA_HOME must be set, as a path cannot be built from a null pointer. The folder is not
    // emptied first: a second bundle in the same data root needs its own name, or it also sees the
    // languages of the earlier one.
    const auto root = std::filesystem::path(std::getenv("ZOVA_HOME")) / name;
    for (const auto& [language, entries] : tables) {
        std::filesystem::create_directories(root / (language + ".lproj"));
        std::ofstream out(root / (language + ".lproj") / "Localizable.strings");
        // Writes lines such as "greeting" = "Hello"; without escaping, so keys and texts must hold
        // no quotes or backslashes.
        for (const auto& [key, text] : entries) out << '"' << key << "\" = \"" << text << "\";\n";
    }
    // Matters when there are no tables: the loop has then made no folder for the bundle to open.
    std::filesystem::create_directories(root);
    return foundation::Bundle::atPath(root);
}

// `count` numbered affirmations "<label> 1" … of one list, for a table.
inline void addNumbered(std::map<std::string, std::string>& table, const std::string& prefix, int count,
                        const std::string& label) {
    // Counts from 1 up to and including count, with the number joined straight to the prefix:
    // "reminders_affirmations_message" and 7 give "reminders_affirmations_message7".
    for (int number = 1; number <= count; ++number)
        table[prefix + std::to_string(number)] = label + " " + std::to_string(number);
}

// Every list complete in `language`, labelled by list and language ("general en 7").
inline std::map<std::string, std::string> fullTable(const std::string& language) {
    std::map<std::string, std::string> table;
    // The counts come from the service itself, so the tables stay complete when its lists change
    // length.
    addNumbered(table, "reminders_affirmations_message", AffirmationsService::generalAffirmationsCount,
                "general " + language);
    addNumbered(table, "reminders_affirmations_alcohol_message",
                AffirmationsService::specialAffirmationsCount, "alcohol " + language);
    addNumbered(table, "reminders_affirmations_smoking_message",
                AffirmationsService::specialAffirmationsCount, "smoking " + language);
    table["widget_affirmation_placeholder"] = "placeholder " + language;
    return table;
}

// The widget's parts over in-memory suites, wired as the extension's composition root wires them.
struct WidgetFixture {
    std::shared_ptr<foundation::UserDefaults> shared = foundation::UserDefaults::makeInMemory();
    std::shared_ptr<foundation::UserDefaults> standard = foundation::UserDefaults::makeInMemory();
    std::shared_ptr<foundation::Bundle> bundle;
    // Read at each call of the region lambda, so a test may change it after making the
    // configuration.
    std::optional<std::string> region;
    // Goes up with each service() call and so shows how often a provider asked for a new service.
    int servicesMade = 0;

    explicit WidgetFixture(const Tables& tables = {{"en", fullTable("en")}, {"ja", fullTable("ja")}})
        : bundle(makeBundle(tables)) {
        standard->set("AppleLanguages", foundation::PropertyList::Array{std::string("en")});
    }

    std::shared_ptr<AppConfiguration> configuration() {
        return AppConfiguration::make({
            .bundle = bundle,
            .sharedDefaults = shared,
            .standardDefaults = standard,
            .regionCode = [this] { return region; },
        });
    }

    std::shared_ptr<AffirmationsService> service() {
        ++servicesMade;
        // The constant random source makes the service's choice repeatable from run to run.
        return AffirmationsService::make({
            .makeUserSettings =
                [this] {
                    return UserSettings::make({.standardDefaults = [this] { return standard; },
                                               .sharedDefaults = [this] { return shared; }});
                },
            .configuration = configuration(),
            .random = [] { return std::uint64_t{42}; },
        });
    }

    std::shared_ptr<AffirmationProvider> provider() {
        // Needs "this->" because the local variable hides the method of the same name. The lambda
        // below copies the pointer and so keeps the configuration alive.
        auto configuration = this->configuration();
        return AffirmationProvider::make({
            .makeAffirmationsService = [this]() -> std::shared_ptr<IAffirmationsService> {
                return service();
            },
            .localized = [configuration](std::string_view key) { return configuration->localized(key); },
        });
    }

    std::optional<std::string> stored(std::string_view key) const { return shared->string(key); }
};

}  // namespace zova::widget::testing
