#pragma once

#include <functional>
#include <memory>

#include "ui/UITapGestureRecognizer.hpp"

namespace zova {

// The platform's tap recogniser with a closure in place of a target; without a handler a tap
// is still recognised and does nothing.
class TapGestureRecognizer : public ui::UITapGestureRecognizer {
public:
    using Handler = std::function<void()>;

    explicit TapGestureRecognizer(Handler handler);
    static std::shared_ptr<TapGestureRecognizer> make(Handler handler) {
        return std::make_shared<TapGestureRecognizer>(std::move(handler));
    }

    void handleTap();

private:
    Handler handler_;
};

}  // namespace zova
