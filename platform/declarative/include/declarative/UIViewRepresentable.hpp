#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <typeindex>

#include "declarative/EnvironmentValues.hpp"
#include "declarative/View.hpp"
#include "ui/UIView.hpp"

namespace declarative {

// What a represented view's make and update hear: its coordinator, the environment, and the
// animation of the current update (if any).
struct RepresentableContext {
    std::shared_ptr<void> coordinator;
    EnvironmentValues environment;
    std::optional<Animation> animation;
    template <class C>
    C* coordinatorAs() const {
        return static_cast<C*>(coordinator.get());
    }
};

namespace detail {
struct RepresentableFunctions {
    std::type_index kind = typeid(void);
    std::function<std::shared_ptr<void>()> makeCoordinator;
    std::function<std::shared_ptr<ui::UIView>(RepresentableContext&)> make;
    std::function<void(ui::UIView&, RepresentableContext&)> update;
    std::function<void(ui::UIView&, const std::shared_ptr<void>&)> dismantle;
};
View makeRepresentable(RepresentableFunctions functions);
}  // namespace detail

// A ui view inside declarative content. `R` provides
//   std::shared_ptr<SomeView> makeUIView(RepresentableContext&) const;
//   void updateUIView(SomeView&, RepresentableContext&) const;
// and optionally `std::shared_ptr<C> makeCoordinator() const` and
// `static void dismantleUIView(SomeView&, const std::shared_ptr<void>& coordinator)`.
// The view is made once per place in the tree and updated with every new value; it is sized
// by its `sizeThatFits` (its intrinsic size where it has one, else whatever is offered).
template <class R>
View UIViewRepresentable(R representable) {
    using Made =
        typename decltype(representable.makeUIView(std::declval<RepresentableContext&>()))::element_type;
    auto shared = std::make_shared<const R>(std::move(representable));
    detail::RepresentableFunctions functions;
    functions.kind = typeid(R);
    if constexpr (requires { shared->makeCoordinator(); }) {
        functions.makeCoordinator = [shared]() -> std::shared_ptr<void> { return shared->makeCoordinator(); };
    }
    functions.make = [shared](RepresentableContext& context) -> std::shared_ptr<ui::UIView> {
        return shared->makeUIView(context);
    };
    functions.update = [shared](ui::UIView& view, RepresentableContext& context) {
        if (auto* typed = dynamic_cast<Made*>(&view); typed != nullptr) shared->updateUIView(*typed, context);
    };
    if constexpr (requires(Made & view, const std::shared_ptr<void>& c) { R::dismantleUIView(view, c); }) {
        functions.dismantle = [](ui::UIView& view, const std::shared_ptr<void>& coordinator) {
            if (auto* typed = dynamic_cast<Made*>(&view); typed != nullptr)
                R::dismantleUIView(*typed, coordinator);
        };
    }
    return detail::makeRepresentable(std::move(functions));
}

}  // namespace declarative
