#pragma once

#include <concepts>
#include <memory>

#include "Core/Runtime/InterfaceFile.hpp"
#include "Presentation/SharedElements/ContainerCells/HostedViewInterfaces.hpp"
#include "Presentation/SharedElements/ContainerCells/TypeDescription.hpp"
#include "foundation/Bundle.hpp"

namespace zova {

// The view a container cell hosts, made on first use: from the interface file named after
// its type when the app's bundle holds one, else in code with a zero frame (by `View::make`,
// with or without a frame, when the type has one). Forwards
// highlight and selection to the view when it takes them.
template <class View>
class HostedView {
public:
    const std::shared_ptr<View>& get() const {
        if (!view_) {
            const std::string name = typeDescription<View>();
            const auto bundle = foundation::Bundle::main();
            view_ = bundle && InterfaceFile::nibExists(name, *bundle)
                        ? InterfaceFile::loadFromNib<View>(name, *bundle)
                        : makeInCode();
        }
        return view_;
    }

    void forwardHighlight(bool highlighted) const {
        if (auto* view = dynamic_cast<HighlightableView*>(get().get())) view->setHighlighted(highlighted);
    }
    void forwardSelection(bool selected) const {
        if (auto* view = dynamic_cast<SelectableView*>(get().get())) view->setSelected(selected);
    }

private:
    mutable std::shared_ptr<View> view_;

    // With a zero frame; through the type's own `make` when it has one (views that add
    // subviews can do so only once a shared_ptr owns them).
    static std::shared_ptr<View> makeInCode() {
        if constexpr (requires {
                          { View::make(ui::CGRect{}) } -> std::convertible_to<std::shared_ptr<View>>;
                      }) {
            return View::make(ui::CGRect{});
        } else if constexpr (requires {
                                 { View::make() } -> std::convertible_to<std::shared_ptr<View>>;
                             }) {
            return View::make();
        } else {
            return std::make_shared<View>(ui::CGRect{});
        }
    }
};

}  // namespace zova
