#pragma once

#include <optional>
#include <vector>

#include "ui/LayoutItem.hpp"
#include "ui/solver/Constraint.hpp"
#include "ui/solver/Variable.hpp"

namespace ui {

// What the layout engine keeps per item: its unknowns, the active constraints that mention
// it, and the constraints the engine made for it (frame pins of views that translate their
// frames, intrinsic-size constraints, a system guide's ties to its view).
struct LayoutItem::EngineState {
    solver::Variable minX{"minX"};
    solver::Variable minY{"minY"};
    solver::Variable width{"width"};
    solver::Variable height{"height"};
    bool inEngine = false;
    std::vector<NSLayoutConstraint*> constraints;
    std::vector<solver::Constraint> pins;
    std::vector<solver::Constraint> intrinsic;
    std::vector<solver::Constraint> guideTies;
    bool intrinsicValid = false;
    // The intrinsic size the engine's constraints were made from.
    CGSize intrinsicSize{-1, -1};
    bool hasApplied = false;
    CGRect applied;
    // The frame a stack view gave the view when `pins` hold it there (views placed by
    // constraints that a container arranges by frame).
    std::optional<CGRect> arranged;
    // A view placed by constraints keeps the frame it was last given where its constraints leave
    // it free (weakest of all): `holds` tie it there, at `held`.
    std::vector<solver::Constraint> holds;
    std::optional<CGRect> held;
    const void* heldIn = nullptr;  // the superview `held` is relative to
    bool heldFirmly = false;       // held just below required: nothing outside places the view
    bool framedByHand = false;     // its frame was set by someone other than Auto Layout
};

}  // namespace ui
