/*
 * Hides where media bytes come from behind a factory that opens decoders, and reports how much of
 * the resource is loaded. Each named constructor fills exactly one of path_, cache_, data_ and
 * error_, and the methods choose their behaviour by which one is set.
 */
#include "AssetSource.hpp"

#include "FFmpegDecoder.hpp"
#include "MemoryByteSource.hpp"

namespace media {

std::shared_ptr<AssetSource> AssetSource::file(std::filesystem::path path) {
    std::shared_ptr<AssetSource> source(new AssetSource());
    source->path_ = std::move(path);
    return source;
}

std::shared_ptr<AssetSource> AssetSource::stream(std::shared_ptr<StreamCache> cache) {
    std::shared_ptr<AssetSource> source(new AssetSource());
    source->cache_ = std::move(cache);
    return source;
}

std::shared_ptr<AssetSource> AssetSource::unavailable(foundation::Error error) {
    std::shared_ptr<AssetSource> source(new AssetSource());
    source->error_ = std::move(error);
    return source;
}

std::shared_ptr<AssetSource> AssetSource::memory(foundation::Data data) {
    std::shared_ptr<AssetSource> source(new AssetSource());
    source->data_ = std::make_shared<const foundation::Data>(std::move(data));
    return source;
}

AssetSource::~AssetSource() {
    // Other holders may keep the cache alive, so its work is cancelled here explicitly.
    if (cache_) cache_->cancelAll();
}

PlaybackSegment::DecoderFactory AssetSource::decoderFactory() const {
    if (error_) {
        // Each factory captures its own copy or shared pointer rather than this, so it can still
        // be called after the source is gone.
        return [error = *error_](const std::shared_ptr<ActivityBaton>&)
                   -> std::expected<std::unique_ptr<FFmpegDecoder>, foundation::Error> {
            return std::unexpected(error);
        };
    }
    if (path_) {
        return [path = *path_](const std::shared_ptr<ActivityBaton>&) { return FFmpegDecoder::open(path); };
    }
    if (data_) {
        return [data = data_](const std::shared_ptr<ActivityBaton>&) {
            return FFmpegDecoder::open(std::make_shared<MemoryByteSource>(data));
        };
    }
    return [cache = cache_](const std::shared_ptr<ActivityBaton>& baton) {
        auto reader = cache->makeReader(baton);
        // Registered before open so that a wait for bytes can be interrupted. If the baton was
        // cancelled earlier, the callback runs at once. The weak pointer keeps the baton from
        // prolonging the reader's life.
        baton->setCancellation([weak = std::weak_ptr<ByteSource>(reader)] {
            if (auto alive = weak.lock()) alive->cancel();
        });
        return FFmpegDecoder::open(std::move(reader));
    };
}

std::vector<std::pair<double, double>> AssetSource::loadedFractions() const {
    if (path_ || data_) return {{0.0, 1.0}};
    if (!cache_) return {};
    const auto length = cache_->length();
    // Without a known, positive length there is nothing to divide by. For a length of 1000, a
    // loaded range from 250 to 500 becomes 0.25 to 0.5.
    if (!length || *length <= 0) return {};
    std::vector<std::pair<double, double>> fractions;
    for (const auto& [start, end] : cache_->loadedRanges()) {
        fractions.emplace_back(static_cast<double>(start) / *length, static_cast<double>(end) / *length);
    }
    return fractions;
}

bool AssetSource::isComplete() const {
    if (path_ || data_) return true;
    if (!cache_) return false;
    const auto length = cache_->length();
    if (!length) return false;
    const auto ranges = cache_->loadedRanges();
    // Requires a single range from the first byte to the end; two ranges count as incomplete even
    // if they touch.
    return ranges.size() == 1 && ranges.front().first == 0 && ranges.front().second >= *length;
}

}  // namespace media
