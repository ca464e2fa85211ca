#pragma once

#include "PlaybackSegment.hpp"
#include "StreamCache.hpp"

#include "foundation/Data.hpp"
#include "foundation/Error.hpp"

#include <filesystem>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace media {

// Where an asset's bytes come from: a local file, or a stream cache fed by the resource loader
// delegate or by HTTP. Also what a player item reports as loaded.
class AssetSource {
public:
    static std::shared_ptr<AssetSource> file(std::filesystem::path path);
    static std::shared_ptr<AssetSource> stream(std::shared_ptr<StreamCache> cache);
    static std::shared_ptr<AssetSource> unavailable(foundation::Error error);
    static std::shared_ptr<AssetSource> memory(foundation::Data data);
    ~AssetSource();

    PlaybackSegment::DecoderFactory decoderFactory() const;
    // Loaded parts of the resource as fractions of its length, in order.
    std::vector<std::pair<double, double>> loadedFractions() const;
    // The whole resource is here: playback cannot starve for bytes.
    bool isComplete() const;

private:
    AssetSource() = default;
    std::optional<std::filesystem::path> path_;
    std::shared_ptr<StreamCache> cache_;
    std::shared_ptr<const foundation::Data> data_;
    std::optional<foundation::Error> error_;
};

}  // namespace media
