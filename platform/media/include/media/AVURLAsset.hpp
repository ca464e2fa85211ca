#pragma once

#include "media/AVAsset.hpp"
#include "media/AVAssetResourceLoader.hpp"
#include "media/AVURLAssetOptions.hpp"

#include "foundation/URL.hpp"

#include <memory>

namespace media {

// An asset at an address: a file, an app resource ("zova-resource:///…"), an http(s) stream
// (range requests through the URL session, with the options' header fields), or a custom scheme
// whose bytes the resource loader's delegate serves.
class AVURLAsset final : public AVAsset {
public:
    static std::shared_ptr<AVURLAsset> make(foundation::URL url, AVURLAssetOptions options = {});

    const foundation::URL& url() const { return url_; }
    const AVURLAssetOptions& options() const { return options_; }
    const std::shared_ptr<AVAssetResourceLoader>& resourceLoader() const { return resourceLoader_; }

    std::shared_ptr<AssetSource> source() override;

    struct Private;
    AVURLAsset(const Private&, foundation::URL url, AVURLAssetOptions options);

private:
    foundation::URL url_;
    AVURLAssetOptions options_;
    std::shared_ptr<AVAssetResourceLoader> resourceLoader_ = AVAssetResourceLoader::make();
    std::shared_ptr<AssetSource> source_;
};

}  // namespace media
