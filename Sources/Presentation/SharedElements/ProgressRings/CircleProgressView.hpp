#pragma once

#include <memory>

#include "declarative/View.hpp"
#include "reactive/ObservationRegistrar.hpp"
#include "reactive/ObservationTracked.hpp"

namespace zova {

// The fraction a `CircleProgressView` shows. Writing the value it already holds notifies nobody,
// so the ring is not redrawn for it.
class CircleProgressViewModel {
public:
    static std::shared_ptr<CircleProgressViewModel> make() {
        return std::make_shared<CircleProgressViewModel>();
    }

private:
    reactive::ObservationRegistrar registrar_;

public:
    reactive::ObservationTracked<double> progress{registrar_, "progress", 0.0};
};

// A loading ring: a faint track and an accent arc that grows clockwise from the top to the
// model's fraction (a closed ring from 1 on, the track alone at 0 and below), centred in all
// the space it is given.
struct CircleProgressView {
    static constexpr ui::CGFloat ringSide = 36;
    static constexpr double trackOpacity = 0.1;

    std::shared_ptr<CircleProgressViewModel> viewModel;
    ui::CGFloat lineWidth = 5;

    // The part of the circle the arc covers for `progress`: 0 to at most 1.
    static double arcEnd(double progress);
    declarative::View body() const;
};

}  // namespace zova
