/*
 * Turns reminder settings items and sections into collection view cells and headers. registerViews
 * has to run on a collection view before the other functions dequeue from it, because they rely on
 * the same cell types and reuse identifiers. The kind of model an item holds decides its cell
 * type.
 */
#include "Presentation/SharedElements/RemindersContent/ReminderSettingsCells.hpp"

#include "Presentation/SharedElements/ContainerCells/CollectionViewCellRegistration.hpp"
#include "ui/UICollectionElementCategory.hpp"

namespace zova {

namespace {

// Dequeues a cell by its type and configures it on every call, so a reused cell does not keep the
// values of its previous row.
template <class Cell>
std::shared_ptr<ui::UICollectionViewCell> configured(ui::UICollectionView& collectionView,
                                                     const foundation::IndexPath& indexPath,
                                                     const typename Cell::ConfigurationModel& model) {
    auto cell = dequeueReusableCell<Cell>(collectionView, indexPath);
    cell->configure(model);
    return cell;
}

}  // namespace

void ReminderSettingsCells::registerViews(ui::UICollectionView& collectionView) {
    registerCellType<SwitchCell>(collectionView);
    registerCellType<TimeCell>(collectionView);
    registerCellType<StepperCell>(collectionView);
    collectionView.registerCell<ui::UICollectionViewCell>(blankReuseIdentifier);
    collectionView.registerSupplementaryView<Header>(ui::UICollectionElementKindSectionHeader,
                                                     headerReuseIdentifier);
}

std::shared_ptr<ui::UICollectionViewCell> ReminderSettingsCells::cell(ui::UICollectionView& collectionView,
                                                                      const foundation::IndexPath& indexPath,
                                                                      const ReminderSettingsItem& item) {
    // The visitor names its return type because the branches share one lambda that must return the
    // same type for every model.
    return std::visit(
        [&](const auto& model) -> std::shared_ptr<ui::UICollectionViewCell> {
            using Model = std::decay_t<decltype(model)>;
            // The choice is made at compile time, so each model is only compiled against the cell
            // that accepts it. Model is stripped of const and reference first; otherwise neither
            // comparison would match and each kind would reach the stepper branch.
            if constexpr (std::is_same_v<Model, TableTitleSwitchView::ConfigurationModel>) {
                return configured<SwitchCell>(collectionView, indexPath, model);
            } else if constexpr (std::is_same_v<Model, TableTitlePickerView::ConfigurationModel>) {
                return configured<TimeCell>(collectionView, indexPath, model);
            } else {
                return configured<StepperCell>(collectionView, indexPath, model);
            }
        },
        item.model);
}

std::shared_ptr<ui::UICollectionViewCell> ReminderSettingsCells::blankCell(
    ui::UICollectionView& collectionView, const foundation::IndexPath& indexPath) {
    return collectionView.dequeueReusableCell(blankReuseIdentifier, indexPath);
}

std::shared_ptr<ui::UICollectionReusableView> ReminderSettingsCells::header(
    ui::UICollectionView& collectionView, const foundation::IndexPath& indexPath,
    const ReminderSettingsSection& section) {
    auto view = std::dynamic_pointer_cast<Header>(collectionView.dequeueReusableSupplementaryView(
        ui::UICollectionElementKindSectionHeader, headerReuseIdentifier, indexPath));
    // The cast yields null when the dequeued view is missing or is not a Header, and the caller
    // then gets null.
    if (!view) return nullptr;
    Header::Model model;
    // A section without a title gets an empty one, while the subtitle is handed over as it is.
    model.title = section.title.value_or("");
    model.description = section.subtitle;
    model.kind = Header::Kind::small;
    view->configure(model);
    return view;
}

}  // namespace zova
