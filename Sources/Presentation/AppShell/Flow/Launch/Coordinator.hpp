#pragma once

#include <memory>
#include <vector>

#include "reactive/CurrentValueSubject.hpp"
#include "reactive/Never.hpp"

namespace zova {

// The base of the app's flow objects. A coordinator owns the coordinators of the sub-flows it
// started and keeps them alive while they run; the list is published so that others can wait
// for a first child.
class Coordinator : public std::enable_shared_from_this<Coordinator> {
public:
    using Children = std::vector<std::shared_ptr<Coordinator>>;

    Coordinator() = default;
    virtual ~Coordinator() = default;
    Coordinator(const Coordinator&) = delete;
    Coordinator& operator=(const Coordinator&) = delete;

    Children childCoordinators() const { return children_.value(); }
    void setChildCoordinators(Children children) { children_.send(std::move(children)); }
    const reactive::CurrentValueSubject<Children, reactive::Never>& childCoordinatorsPublisher() const {
        return children_;
    }

    virtual void start() = 0;
    void addChild(const std::shared_ptr<Coordinator>& child);
    // Removes the first entry that is this very coordinator; nothing when it is not a child.
    void removeChild(const std::shared_ptr<Coordinator>& child);

private:
    reactive::CurrentValueSubject<Children, reactive::Never> children_{Children{}};
};

}  // namespace zova
