#pragma once

#include <memory>

#include "Presentation/SharedElements/RemindersContent/ReminderSettingsSection.hpp"
#include "ui/CGFloat.hpp"
#include "ui/NSCollectionLayoutEnvironment.hpp"
#include "ui/NSCollectionLayoutSection.hpp"
#include "ui/UICollectionViewCompositionalLayoutConfiguration.hpp"

namespace zova {

// The geometry of the reminder settings list: full-width rows of estimated height stacked in
// one card per section, the cards inset from the screen's sides (wider on tablets), a header
// sized to its texts above the rows of a titled section.
struct ReminderSettingsLayout {
    static constexpr ui::CGFloat estimatedRowHeight = 112;
    static constexpr ui::CGFloat estimatedHeaderHeight = 44;
    static constexpr ui::CGFloat phoneSideInset = 24;
    static constexpr ui::CGFloat padSideInset = 80;
    static constexpr ui::CGFloat phoneSectionSpacing = 24;
    static constexpr ui::CGFloat padSectionSpacing = 36;

    // Whether the layout environment is a tablet's.
    static bool isPad(const ui::NSCollectionLayoutEnvironment& environment);

    // The section layout of one section for the environment.
    static std::shared_ptr<ui::NSCollectionLayoutSection> section(
        const ReminderSettingsSection& section, const ui::NSCollectionLayoutEnvironment& environment);

    // The whole layout's settings on this device: the space between sections.
    static ui::UICollectionViewCompositionalLayoutConfiguration configuration();
};

}  // namespace zova
