/*
 * Reads the remote-config template from a JSON file and works out the values for one installation.
 * load() checks the file part by part and returns an error at the first malformed one, so callers
 * do not get a half-read template. evaluate() starts from the plain parameters and lets
 * experiments override them. The variant comes from a hash, not from stored state, so an
 * installation keeps its variant while the experiment's ID and variants stay the same.
 */
#include "cloud/RemoteConfigTemplate.hpp"

#include <cstdlib>
#include <numeric>

#include <nlohmann/json.hpp>

#include "cloud/SecureFile.hpp"
#include "foundation/FileManager.hpp"
#include "foundation/UserDefaults.hpp"

namespace cloud {

namespace {

constexpr const char* kDomain = "cloud.remoteconfig.template";

// Text is returned bare, since dump() would put it in quotes; true becomes "true" and 3 becomes
// "3".
std::string textOf(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    return value.dump();
}

foundation::Error malformed(const std::filesystem::path& file, std::string why) {
    return foundation::Error{kDomain,
                             1,
                             "The remote-config settings file " + file.string() + " is malformed: " + why,
                             {{"NSFilePath", file.string()}}};
}

}  // namespace

// The environment variable wins over the stored setting, which wins over a file beside the backend
// database. An empty variable or setting counts as not set.
std::filesystem::path RemoteConfigTemplate::defaultFile(const std::filesystem::path& backendDatabase) {
    if (const char* path = std::getenv("ZOVA_REMOTE_CONFIG_FILE"); path != nullptr && *path != '\0')
        return path;
    if (auto path = foundation::UserDefaults::standard()->string(kFileKey); path && !path->empty())
        return *path;
    return backendDatabase.parent_path() / "remote-config.json";
}

std::expected<RemoteConfigTemplate, foundation::Error> RemoteConfigTemplate::load(
    const std::filesystem::path& file) {
    RemoteConfigTemplate result;
    auto data = foundation::FileManager::defaultManager().contents(file, std::size_t{4} << 20);
    if (!data) {
        // A missing file means an empty template and no error, while a file that exists but cannot
        // be read is reported.
        if (!foundation::FileManager::defaultManager().fileExists(file)) return result;
        return std::unexpected(data.error());
    }
    auto json = nlohmann::json::parse(data->begin(), data->end(), nullptr, false);
    if (!json.is_object()) return std::unexpected(malformed(file, "not a JSON object"));
    if (json.contains("version")) result.version = textOf(json["version"]);
    if (json.contains("parameters")) {
        if (!json["parameters"].is_object())
            return std::unexpected(malformed(file, "\"parameters\" is not an object"));
        for (const auto& [key, value] : json["parameters"].items()) {
            if (value.is_object() || value.is_array() || value.is_null()) {
                return std::unexpected(
                    malformed(file, "the value of \"" + key + "\" is not a text, number or flag"));
            }
            result.parameters[key] = textOf(value);
        }
    }
    if (json.contains("experiments")) {
        if (!json["experiments"].is_array())
            return std::unexpected(malformed(file, "\"experiments\" is not a list"));
        for (const auto& entry : json["experiments"]) {
            // The null default lets one test catch both a missing key and a value of the wrong
            // type.
            if (!entry.is_object() || !entry.value("id", nlohmann::json()).is_string() ||
                !entry.value("parameter", nlohmann::json()).is_string() ||
                !entry.value("variants", nlohmann::json()).is_array()) {
                return std::unexpected(
                    malformed(file, "an experiment needs an \"id\", a \"parameter\" and \"variants\""));
            }
            Experiment experiment{entry["id"].get<std::string>(), entry["parameter"].get<std::string>(), {}};
            for (const auto& variant : entry["variants"]) {
                if (!variant.is_object() || !variant.contains("value")) {
                    return std::unexpected(
                        malformed(file, "a variant of \"" + experiment.id + "\" has no value"));
                }
                Variant parsed;
                // A variant without an ID is named by its position, counted before it is added:
                // the second one becomes "1".
                parsed.id = variant.contains("id") ? textOf(variant["id"])
                                                   : std::to_string(experiment.variants.size());
                parsed.value = textOf(variant["value"]);
                const auto weight = variant.value("weight", nlohmann::json(1));
                // The default made from the literal 1 is a signed integer in nlohmann::json, so
                // the unsigned test alone would refuse a variant without a weight. Zero is
                // allowed; -1 and 1.5 are errors.
                if (!weight.is_number_unsigned() &&
                    !(weight.is_number_integer() && weight.get<long long>() >= 0)) {
                    return std::unexpected(malformed(
                        file, "a variant weight of \"" + experiment.id + "\" is not a whole number"));
                }
                // Capped before the cast, so a huge weight cannot wrap around: 2000000 becomes
                // 1000000.
                parsed.weight = static_cast<unsigned>(
                    std::min<unsigned long long>(weight.get<unsigned long long>(), 1000000));
                experiment.variants.push_back(std::move(parsed));
            }
            result.experiments.push_back(std::move(experiment));
        }
    }
    return result;
}

RemoteConfigTemplate::Evaluation RemoteConfigTemplate::evaluate(std::string_view installationID) const {
    Evaluation evaluation{parameters, {}, version};
    for (const auto& experiment : experiments) {
        const unsigned long long total =
            std::accumulate(experiment.variants.begin(), experiment.variants.end(), 0ULL,
                            [](unsigned long long sum, const Variant& v) { return sum + v.weight; });
        // Without variants, or with weights that are all 0, the parameter keeps its plain value.
        // The skip also prevents a division by zero in the draw below.
        if (total == 0) continue;
        // The experiment ID is part of the hashed text, so one installation's draws differ between
        // experiments.
        const auto digest = SecureFile::sha256Hex(experiment.id + ":" + std::string(installationID));
        // Fifteen hex digits are 60 bits, which fit an unsigned long long without overflow. The
        // remainder lies between 0 and total - 1, so the loop below finds a variant.
        unsigned long long draw = std::strtoull(digest.substr(0, 15).c_str(), nullptr, 16) % total;
        for (const auto& variant : experiment.variants) {
            // Each variant owns a stretch as long as its weight. With weights 1 and 3, a draw of 0
            // takes the first; a draw of 2 is reduced to 1 and takes the second. A weight of 0 is
            // not chosen.
            if (draw < variant.weight) {
                // If two experiments set the same parameter, the later one's value stands, though
                // both assignments are listed.
                evaluation.values[experiment.parameter] = variant.value;
                evaluation.experiments.push_back({experiment.id, experiment.parameter, variant.id});
                break;
            }
            draw -= variant.weight;
        }
    }
    return evaluation;
}

}  // namespace cloud
