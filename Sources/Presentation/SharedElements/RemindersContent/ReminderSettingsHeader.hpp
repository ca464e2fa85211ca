#pragma once

#include "Presentation/SharedElements/Views/Headers/SectionTitleDescriptionHeader.hpp"

namespace zova {

// The header of a titled reminder settings section: the small title and subtitle header,
// kept clear of the top of the rounded card it is drawn on.
class ReminderSettingsHeader : public SectionTitleDescriptionHeader {
public:
    static constexpr ui::CGFloat topInset = 16;

    using SectionTitleDescriptionHeader::SectionTitleDescriptionHeader;

    void layoutSubviews() override;
    ui::CGSize sizeThatFits(ui::CGSize size) const override;
};

}  // namespace zova
