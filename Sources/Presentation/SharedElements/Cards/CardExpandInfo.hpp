#pragma once

#include <memory>

#include "reactive/ObservationRegistrar.hpp"
#include "reactive/ObservationTracked.hpp"
#include "ui/CGGeometry.hpp"

namespace zova {

// What a card shares with the card-expansion transition: its cover's opacity and its frame in
// the window. The owner makes one per card view, opaque and with a zero frame.
class CardExpandInfo {
public:
    static std::shared_ptr<CardExpandInfo> make() { return std::make_shared<CardExpandInfo>(); }

private:
    reactive::ObservationRegistrar registrar_;

public:
    reactive::ObservationTracked<ui::CGFloat> cardAlpha{registrar_, "cardAlpha", 1.0};
    reactive::ObservationTracked<ui::CGRect> cardFrameInWindow{registrar_, "cardFrameInWindow", ui::CGRect{}};
};

}  // namespace zova
