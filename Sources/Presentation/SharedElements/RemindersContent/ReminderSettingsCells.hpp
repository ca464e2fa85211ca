#pragma once

#include <memory>

#include "Presentation/SharedElements/ContainerCells/CollectionViewAutoSizedContainerCellBase.hpp"
#include "Presentation/SharedElements/RemindersContent/ReminderSettingsHeader.hpp"
#include "Presentation/SharedElements/RemindersContent/ReminderSettingsSection.hpp"
#include "foundation/IndexPath.hpp"
#include "ui/UICollectionView.hpp"

namespace zova {

// The cells and headers of the reminder settings list: each row kind in an auto-sized
// container cell of its row view, and a small title-and-subtitle header for titled sections.
struct ReminderSettingsCells {
    using SwitchCell = CollectionViewAutoSizedContainerCellBase<TableTitleSwitchView>;
    using TimeCell = CollectionViewAutoSizedContainerCellBase<TableTitlePickerView>;
    using StepperCell = CollectionViewAutoSizedContainerCellBase<TableTitleStepperView>;
    using Header = ReminderSettingsHeader;
    static constexpr const char* headerReuseIdentifier = "ReminderSettingsHeader";
    static constexpr const char* blankReuseIdentifier = "ReminderSettingsBlankCell";

    // Registers every cell type, the header and the blank cell with `collectionView`.
    static void registerViews(ui::UICollectionView& collectionView);

    // A cell of the item's kind for `indexPath`, configured with the item's model.
    static std::shared_ptr<ui::UICollectionViewCell> cell(ui::UICollectionView& collectionView,
                                                          const foundation::IndexPath& indexPath,
                                                          const ReminderSettingsItem& item);

    // An empty cell, for a row whose content can no longer be told (its screen is going away).
    static std::shared_ptr<ui::UICollectionViewCell> blankCell(ui::UICollectionView& collectionView,
                                                               const foundation::IndexPath& indexPath);

    // The header of `section`, showing its title and subtitle.
    static std::shared_ptr<ui::UICollectionReusableView> header(ui::UICollectionView& collectionView,
                                                                const foundation::IndexPath& indexPath,
                                                                const ReminderSettingsSection& section);
};

}  // namespace zova
