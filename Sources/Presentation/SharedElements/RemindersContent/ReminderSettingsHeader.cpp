/*
 * Moves every subview down by topInset after the base class has laid them out, and adds the same
 * 16 points to the fitted height, so 40 becomes 56.
 */
#include "Presentation/SharedElements/RemindersContent/ReminderSettingsHeader.hpp"

namespace zova {

void ReminderSettingsHeader::layoutSubviews() {
    SectionTitleDescriptionHeader::layoutSubviews();
    for (const auto& view : subviews()) {
        auto frame = view->frame();
        frame.origin.y += topInset;
        view->setFrame(frame);
    }
}

ui::CGSize ReminderSettingsHeader::sizeThatFits(ui::CGSize size) const {
    const ui::CGSize fitted = SectionTitleDescriptionHeader::sizeThatFits(size);
    return {fitted.width, fitted.height + topInset};
}

}  // namespace zova
