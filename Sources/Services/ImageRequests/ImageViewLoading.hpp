#pragma once

#include <memory>
#include <optional>

#include "foundation/URL.hpp"
#include "imageloader/ImageOptions.hpp"
#include "imageloader/RetrieveImageResult.hpp"
#include "ui/UIImageView.hpp"

namespace zova {

// Loads the image at `url` into `view` with no placeholder; without an address nothing is
// loaded and the completion hears the empty-source error.
void setImage(const std::shared_ptr<ui::UIImageView>& view, const std::optional<foundation::URL>& url,
              const imageloader::ImageOptions& options = {},
              imageloader::RetrieveCompletion completion = nullptr);

// Cancels the view's running load and leaves it without an image.
void resetImage(const std::shared_ptr<ui::UIImageView>& view);

}  // namespace zova
