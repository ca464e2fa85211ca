#pragma once

#include "reactive/ObservationRegistrar.hpp"
#include "reactive/ObservationTracked.hpp"
#include "ui/CGFloat.hpp"

namespace zova {

// How the set screen looks while it grows out of its card or shrinks back onto it: the card's
// shape, how much of the content and of the cover's shading shows, and the cover's height over
// its width (the card's aspect at the ends of the transition, square at rest).
class CardSetCardTransition {
    reactive::ObservationRegistrar registrar_;

public:
    static constexpr ui::CGFloat restingCoverAspect = 1;

    reactive::ObservationTracked<bool> isInCardTransition{registrar_, "isInCardTransition", false};
    reactive::ObservationTracked<ui::CGFloat> aspectRatio{registrar_, "aspectRatio", restingCoverAspect};
    reactive::ObservationTracked<ui::CGFloat> cornerRadius{registrar_, "cornerRadius", 0};
    reactive::ObservationTracked<double> contentAlpha{registrar_, "contentAlpha", 1};
    reactive::ObservationTracked<double> headerOverlayAlpha{registrar_, "headerOverlayAlpha", 1};
    reactive::ObservationTracked<ui::CGFloat> coverAspect{registrar_, "coverAspect", restingCoverAspect};
    // The cover stands for the card: it takes the card's corners.
    reactive::ObservationTracked<bool> coverIsCard{registrar_, "coverIsCard", false};
};

}  // namespace zova
