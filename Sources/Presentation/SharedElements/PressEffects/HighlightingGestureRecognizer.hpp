#pragma once

#include <functional>
#include <memory>

#include "Presentation/SharedElements/PressEffects/TouchGestureRecognizer.hpp"

namespace zova {

// The press-highlight recogniser of ordinary views: a touch recogniser (cancelled when the
// finger leaves the view) that hands every state change to its handler.
class HighlightingGestureRecognizer : public TouchGestureRecognizer {
public:
    using Handler = std::function<void(ui::UIGestureRecognizer&)>;

    explicit HighlightingGestureRecognizer(Handler handler);
    static std::shared_ptr<HighlightingGestureRecognizer> make(Handler handler) {
        return std::make_shared<HighlightingGestureRecognizer>(std::move(handler));
    }

    void handleHighlighting(ui::UIGestureRecognizer& sender);

private:
    Handler handler_;
};

}  // namespace zova
