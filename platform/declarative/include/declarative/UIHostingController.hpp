#pragma once

#include <cstdint>
#include <memory>

#include "declarative/HostingView.hpp"
#include "declarative/View.hpp"
#include "ui/UIViewController.hpp"

namespace declarative {

// What a hosting controller keeps in line with its content's size.
enum class UIHostingControllerSizingOptions : std::uint8_t {
    none = 0,
    // `preferredContentSize` follows the content's ideal size (for sheets and popovers).
    preferredContentSize = 1,
    // The view's intrinsic content size is the content's ideal size (for Auto Layout).
    intrinsicContentSize = 2,
};
constexpr UIHostingControllerSizingOptions operator|(UIHostingControllerSizingOptions a,
                                                     UIHostingControllerSizingOptions b) {
    return UIHostingControllerSizingOptions(std::uint8_t(a) | std::uint8_t(b));
}
constexpr bool contains(UIHostingControllerSizingOptions set, UIHostingControllerSizingOptions option) {
    return (std::uint8_t(set) & std::uint8_t(option)) != 0;
}

// A view controller whose view shows a declarative root view. It can be a window's root, be
// presented, or be a child of another controller; its content respects the safe area, the
// controller's additional safe-area insets included. Subclasses (a generic app base over its
// root view type) read the typed root view with `rootViewAs<T>()`.
class UIHostingController : public ui::UIViewController {
public:
    explicit UIHostingController(View rootView);
    ~UIHostingController() override;
    static std::shared_ptr<UIHostingController> make(View rootView) {
        return std::make_shared<UIHostingController>(std::move(rootView));
    }

    const View& rootView() const;
    // Replaces the content; what stays the same kind at the same place keeps its state.
    void setRootView(View rootView);
    template <class T>
    const T* rootViewAs() const {
        return rootView().as<T>();
    }

    UIHostingControllerSizingOptions sizingOptions() const { return sizingOptions_; }
    void setSizingOptions(UIHostingControllerSizingOptions options);
    // The size the content needs when offered `size` (the platform's sizeThatFits(in:)).
    CGSize sizeThatFits(CGSize size);

    // The hosting view (loads the view).
    std::shared_ptr<HostingView> hostingView();

    void loadView() override;
    void viewWillLayoutSubviews() override;

private:
    View rootView_;
    UIHostingControllerSizingOptions sizingOptions_ = UIHostingControllerSizingOptions::none;
    void contentSizeMayHaveChanged();
};

}  // namespace declarative
