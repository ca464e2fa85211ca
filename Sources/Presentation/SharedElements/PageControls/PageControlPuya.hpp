#pragma once

#include "Presentation/SharedElements/PageControls/TravellingPageControl.hpp"

namespace zova {

// A page control whose element 0 travels: the current page's dot slides past the others, which step back one
// slot.
class PageControlPuya : public TravellingPageControl {
public:
    using TravellingPageControl::TravellingPageControl;
    void applyProgress(double progress) override;
};

}  // namespace zova
