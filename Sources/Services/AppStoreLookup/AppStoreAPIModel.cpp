/*
 * Decodes the lookup answer from JSON text down to single releases, handing the first error up
 * unchanged. An empty "results" array is a valid answer and gives a model with no releases.
 */
#include "Services/AppStoreLookup/AppStoreAPIModel.hpp"

#include "foundation/JSONDecoder.hpp"

namespace zova {
namespace {

// Splits a decoded value into a success flag and two out parameters, so that several required keys
// can be chained in one condition. `error` is set exactly when false is returned, and `out` then
// keeps its old value.
template <class T>
bool read(const foundation::KeyedDecodingContainer& container, std::string_view key, T& out,
          std::optional<foundation::DecodingError>& error) {
    auto value = container.decode<T>(key);
    if (!value) {
        error = std::move(value.error());
        return false;
    }
    out = std::move(*value);
    return true;
}

}  // namespace

std::expected<AppStoreAPIModel::Results, foundation::DecodingError> AppStoreAPIModel::Results::decode(
    const foundation::Decoder& decoder) {
    auto container = decoder.container();
    if (!container) return std::unexpected(std::move(container.error()));
    Results results;
    std::optional<foundation::DecodingError> error;
    // The || chain stops at the first key that fails, so the error returned belongs to that key
    // and is certain to be set.
    if (!read(*container, "trackId", results.appID, error) ||
        !read(*container, "currentVersionReleaseDate", results.currentVersionReleaseDate, error) ||
        !read(*container, "minimumOsVersion", results.minimumOSVersion, error)) {
        return std::unexpected(std::move(*error));
    }
    // Two layers here: the outer one fails on a decoding error, while the inner optional is merely
    // empty when there are no notes.
    auto notes = container->decodeIfPresent<std::string>("releaseNotes");
    if (!notes) return std::unexpected(std::move(notes.error()));
    results.releaseNotes = std::move(*notes);
    if (!read(*container, "version", results.version, error)) return std::unexpected(std::move(*error));
    return results;
}

std::expected<AppStoreAPIModel, foundation::DecodingError> AppStoreAPIModel::decode(
    const foundation::Decoder& decoder) {
    auto container = decoder.container();
    if (!container) return std::unexpected(std::move(container.error()));
    // One release that fails to decode fails the whole list.
    auto results = container->decode<std::vector<Results>>("results");
    if (!results) return std::unexpected(std::move(results.error()));
    return AppStoreAPIModel{std::move(*results)};
}

std::expected<AppStoreAPIModel, foundation::DecodingError> AppStoreAPIModel::fromJSON(std::string_view json) {
    return foundation::JSONDecoder().decode<AppStoreAPIModel>(json);
}

}  // namespace zova
