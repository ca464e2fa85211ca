#pragma once

#include <memory>
#include <optional>

#include "reactive/ObservationRegistrar.hpp"
#include "reactive/ObservationTracked.hpp"
#include "ui/CGRect.hpp"

namespace zova {

// The two measured frames of a piece of content pinned to the bottom of the screen: the place
// it owns inside the scrolling page and where the pinned copy rests, both in window
// coordinates. Observable; main thread.
class StickyViewModel {
public:
    static std::shared_ptr<StickyViewModel> make() { return std::make_shared<StickyViewModel>(); }

    reactive::ObservationTracked<std::optional<ui::CGRect>> placeFrame{registrar_, "placeFrame",
                                                                       std::nullopt};
    reactive::ObservationTracked<std::optional<ui::CGRect>> stickyFrame{registrar_, "stickyFrame",
                                                                        std::nullopt};

    // How far the pinned copy moves up: 0 while its place lies below its rest position (or
    // either frame is unknown), else the distance by which the place has passed it.
    ui::CGFloat stickyOffset() const;

private:
    reactive::ObservationRegistrar registrar_;
};

}  // namespace zova
