#pragma once

#include <expected>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "cloud/ExperimentAssignment.hpp"
#include "foundation/Error.hpp"

namespace cloud {

// The server's side of the remote configuration: a settings file of the back end, by default
// "remote-config.json" beside the back-end database ($ZOVA_REMOTE_CONFIG_FILE, else the
// user-defaults key "RemoteConfigFile", else that default):
//   {
//     "version": "7",                                   (optional)
//     "parameters": { "recovery_tab": "true", "limit": 3, "flag": false },
//     "experiments": [ { "id": "sticky_banner_2026", "parameter": "sticky_banner",
//                        "variants": [ { "id": "A", "value": "true",  "weight": 50 },
//                                      { "id": "B", "value": "false", "weight": 50 } ] } ]
//   }
// Values are texts (numbers and booleans are written as their JSON text). An experiment sets
// its parameter to the variant drawn for the installation: the SHA-256 of
// "<experiment id>:<installation id>" picks a variant by weight, so an installation keeps its
// variant across fetches and launches.
struct RemoteConfigTemplate {
    struct Variant {
        std::string id;
        std::string value;
        unsigned weight = 1;
    };
    struct Experiment {
        std::string id;
        std::string parameter;
        std::vector<Variant> variants;
    };
    struct Evaluation {
        std::map<std::string, std::string> values;
        std::vector<ExperimentAssignment> experiments;
        std::string version;
    };

    static constexpr const char* kFileKey = "RemoteConfigFile";
    static std::filesystem::path defaultFile(const std::filesystem::path& backendDatabase);

    // The template in `file`; an absent file is an empty template, a malformed one an error.
    static std::expected<RemoteConfigTemplate, foundation::Error> load(const std::filesystem::path& file);
    Evaluation evaluate(std::string_view installationID) const;

    std::string version;
    std::map<std::string, std::string> parameters;
    std::vector<Experiment> experiments;
};

}  // namespace cloud
