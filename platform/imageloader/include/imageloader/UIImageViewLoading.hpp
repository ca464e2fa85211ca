#pragma once

#include <memory>
#include <optional>

#include "imageloader/ImageOptions.hpp"
#include "imageloader/Resource.hpp"
#include "imageloader/RetrieveImageResult.hpp"
#include "imageloader/RetrieveTask.hpp"
#include "ui/UIImage.hpp"
#include "ui/UIImageView.hpp"

namespace imageloader {

// Loads `source` into `view` (main thread). A new call for the same view cancels the load it
// replaces; a view that goes away cancels its load. Without a source the placeholder is shown
// and the completion hears `emptySource`. The placeholder (or nothing) is shown while loading
// unless the options keep the current image. The image is set only if it is still the view's
// current load, with the options' transition only when it was downloaded (not from a cache).
std::shared_ptr<RetrieveTask> setImage(const std::shared_ptr<ui::UIImageView>& view,
                                       std::shared_ptr<const Resource> source,
                                       std::optional<ui::UIImage> placeholder = std::nullopt,
                                       ImageOptions options = {}, RetrieveCompletion completion = nullptr);

// Cancels the view's running load, if any.
void cancelDownloadTask(const ui::UIImageView& view);

// The view's running load, if any.
std::shared_ptr<RetrieveTask> currentTask(const ui::UIImageView& view);

}  // namespace imageloader
