#pragma once

#include <functional>
#include <memory>
#include <string>

namespace ui {

// Raw values are the platform's.
enum class UIAlertActionStyle { defaultStyle = 0, cancel = 1, destructive = 2 };

// One button of an alert or action sheet: its title, style and what a tap on it does (after
// the alert is dismissed). A disabled action ignores taps.
class UIAlertAction {
public:
    using Handler = std::function<void(UIAlertAction&)>;

    UIAlertAction(std::string title, UIAlertActionStyle style, Handler handler);
    static std::shared_ptr<UIAlertAction> make(std::string title,
                                               UIAlertActionStyle style = UIAlertActionStyle::defaultStyle,
                                               Handler handler = nullptr) {
        return std::make_shared<UIAlertAction>(std::move(title), style, std::move(handler));
    }

    const std::string& title() const { return title_; }
    UIAlertActionStyle style() const { return style_; }
    bool isEnabled = true;
    // Runs the handler, if any.
    void perform();

private:
    std::string title_;
    UIAlertActionStyle style_;
    Handler handler_;
};

}  // namespace ui
