#pragma once

#include <memory>

#include "Presentation/AppShell/Base/Controllers/ZovaStyledViewController.hpp"
#include "Presentation/SharedElements/Views/BottomButton/BottomButton.hpp"

namespace zova {

class RemindersButtonViewControllerDelegate {
public:
    virtual ~RemindersButtonViewControllerDelegate() = default;
    virtual void remindersButtonTapped() = 0;
};

// The confirm button under a proposed reminders list: 8 points below its top, 24 from its
// sides (124 off phones), ending 48 points above the screen's bottom.
class RemindersButtonViewController : public ZovaStyledViewController {
public:
    enum class State { saveReminder, selectMeditationTime };

    static std::shared_ptr<RemindersButtonViewController> make() {
        return std::make_shared<RemindersButtonViewController>();
    }

    void viewDidLoad() override;
    // The strip's height: the gap above the button, the button and the space below it.
    double stripHeight() const;
    const std::shared_ptr<BottomButton>& button();
    void buttonAction();

    std::weak_ptr<RemindersButtonViewControllerDelegate> delegate;
    State state = State::saveReminder;
    // The bottom safe-area inset of the active window, which the list already keeps clear.
    double bottomInset = 0;
    bool isPhone = true;

private:
    std::shared_ptr<BottomButton> button_;
};

}  // namespace zova
