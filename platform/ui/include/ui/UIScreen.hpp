#pragma once

#include <memory>
#include <string>

#include "ui/CGRect.hpp"
#include "ui/UIScreenConfiguration.hpp"
#include "ui/UITraitCollection.hpp"
#include "ui/UIUserInterfaceIdiom.hpp"

namespace ui {

// The display the app runs on. `main()` is the simulated phone (390 × 844 points at scale 3,
// the insets of a current phone); tests and the hosts install another with `setMain`. Main
// thread only. A host that resizes its window changes the main screen's size and posts
// `modeDidChangeNotification`.
class UIScreen {
public:
    using Configuration = UIScreenConfiguration;

    // Posted on the default notification centre (object: the screen) when the size changes.
    static constexpr const char* modeDidChangeNotification = "UIScreenModeDidChangeNotification";

    explicit UIScreen(Configuration configuration = {});
    static std::shared_ptr<UIScreen> make(Configuration configuration = {}) {
        return std::make_shared<UIScreen>(std::move(configuration));
    }

    static std::shared_ptr<UIScreen> main();
    // Replaces the main screen (nullptr: back to the default device).
    static void setMain(std::shared_ptr<UIScreen> screen);

    CGRect bounds() const { return {0, 0, configuration_.size.width, configuration_.size.height}; }
    CGFloat scale() const { return configuration_.scale; }
    CGFloat nativeScale() const { return configuration_.scale; }
    CGRect nativeBounds() const;
    int maximumFramesPerSecond() const { return configuration_.maximumFramesPerSecond; }
    // The radius of the display's rounded corners: 56 points on wide phones, else 40.
    CGFloat displayCornerRadius() const { return configuration_.size.width > 400 ? 56 : 40; }
    UIEdgeInsets safeAreaInsets() const { return configuration_.safeAreaInsets; }
    // Light style, the screen's scale and idiom, and the size classes of a phone held upright
    // (regular width once the screen is wider than a phone, compact height once it is wider
    // than tall).
    UITraitCollection traitCollection() const;
    const Configuration& configuration() const { return configuration_; }

    // A new size in points (a resized host window). Nothing when unchanged.
    void setSize(CGSize size);

private:
    Configuration configuration_;
};

}  // namespace ui
