#pragma once

#include <functional>
#include <memory>

#include "Presentation/UserStories/8.Main/Views/StickyViewModel.hpp"
#include "declarative/View.hpp"

namespace zova {

// Reserves the content's place inside the scrolling page (drawn invisible) and reports where
// that place is on screen.
struct StickyPlaceView {
    std::shared_ptr<StickyViewModel> viewModel;
    std::function<declarative::View()> content;

    declarative::View body() const;
};

// Draws the content pinned to the bottom edge until its place scrolls up to it, then lets it
// travel with its place: an invisible copy measures the resting position, the visible copy is
// moved by the model's offset.
struct StickyView {
    std::shared_ptr<StickyViewModel> viewModel;
    std::function<declarative::View()> content;

    declarative::View body() const;
};

}  // namespace zova
