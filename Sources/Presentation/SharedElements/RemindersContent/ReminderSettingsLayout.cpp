/*
 * Turns a section description and its environment into a compositional layout section:
 * single-column rows, a background card and, for a titled section, a header. Section geometry
 * takes the device idiom from the layout environment, while the spacing between sections takes it
 * from KitDevice, because configuration() receives no environment.
 */
#include "Presentation/SharedElements/RemindersContent/ReminderSettingsLayout.hpp"

#include "Presentation/SharedElements/Layouts/TableDecorationView.hpp"
#include "Presentation/SharedElements/Views/Style/KitDevice.hpp"
#include "ui/NSCollectionLayoutBoundarySupplementaryItem.hpp"
#include "ui/NSCollectionLayoutDecorationItem.hpp"
#include "ui/NSCollectionLayoutGroup.hpp"
#include "ui/NSCollectionLayoutItem.hpp"
#include "ui/UICollectionElementCategory.hpp"

namespace zova {

bool ReminderSettingsLayout::isPad(const ui::NSCollectionLayoutEnvironment& environment) {
    return environment.traitCollection.userInterfaceIdiom == ui::UIUserInterfaceIdiom::pad;
}

std::shared_ptr<ui::NSCollectionLayoutSection> ReminderSettingsLayout::section(
    const ReminderSettingsSection& section, const ui::NSCollectionLayoutEnvironment& environment) {
    using Dimension = ui::NSCollectionLayoutDimension;
    const auto rowSize = ui::NSCollectionLayoutSize::size(Dimension::fractionalWidth(1),
                                                          Dimension::estimated(estimatedRowHeight));
    // Item and group share one size, so each group holds a single full-width row; the height is an
    // estimate that self-sizing cells replace.
    auto item = ui::NSCollectionLayoutItem::make(rowSize);
    auto layout = ui::NSCollectionLayoutSection::make(ui::NSCollectionLayoutGroup::vertical(rowSize, {item}));
    const ui::CGFloat side = isPad(environment) ? padSideInset : phoneSideInset;
    const ui::NSDirectionalEdgeInsets insets{0, side, 0, side};
    layout->contentInsets = insets;

    auto background = ui::NSCollectionLayoutDecorationItem::background(TableDecorationView::kind);
    // A background item covers the whole section regardless of the section's own insets, so it
    // needs the same ones for the card to line up with the rows.
    background->contentInsets = insets;
    layout->decorationItems = {background};

    // An empty title counts as none, so such a section gets no header even if it has a subtitle.
    if (section.hasTitle()) {
        layout->boundarySupplementaryItems = {ui::NSCollectionLayoutBoundarySupplementaryItem::make(
            ui::NSCollectionLayoutSize::size(Dimension::fractionalWidth(1),
                                             Dimension::estimated(estimatedHeaderHeight)),
            ui::UICollectionElementKindSectionHeader, ui::NSRectAlignment::top)};
    }
    return layout;
}

ui::UICollectionViewCompositionalLayoutConfiguration ReminderSettingsLayout::configuration() {
    ui::UICollectionViewCompositionalLayoutConfiguration configuration;
    configuration.interSectionSpacing = KitDevice::isPad() ? padSectionSpacing : phoneSectionSpacing;
    return configuration;
}

}  // namespace zova
