/*
 * Edits the child list by copying it, changing the copy and sending it back whole, so each change
 * is published as one complete list.
 */
#include "Presentation/AppShell/Flow/Launch/Coordinator.hpp"

#include <algorithm>

namespace zova {

void Coordinator::addChild(const std::shared_ptr<Coordinator>& child) {
    auto children = childCoordinators();
    children.push_back(child);
    setChildCoordinators(std::move(children));
}

void Coordinator::removeChild(const std::shared_ptr<Coordinator>& child) {
    auto children = childCoordinators();
    const auto found = std::ranges::find(children, child);
    // Leaving here keeps an unknown child from publishing an unchanged list.
    if (found == children.end()) return;
    children.erase(found);
    setChildCoordinators(std::move(children));
}

}  // namespace zova
