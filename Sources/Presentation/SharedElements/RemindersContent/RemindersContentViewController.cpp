/*
 * Shows the delegate's sections in a collection view built on demand together with its
 * compositional layout and diffable data source. viewDidLoad places the view and runs
 * reloadSections, which copies the delegate's sections into a snapshot; once that is applied, the
 * provider closures supply section layouts, cells and headers. Layouts and headers are looked up
 * in the applied snapshot, while cells are also checked against the delegate's current sections.
 * The closures capture the screen weakly, because the screen owns the view and data source that
 * use them.
 */
#include "Presentation/SharedElements/RemindersContent/RemindersContentViewController.hpp"

#include "Presentation/SharedElements/Layouts/TableDecorationView.hpp"
#include "Presentation/SharedElements/RemindersContent/ReminderSettingsCells.hpp"
#include "Presentation/SharedElements/RemindersContent/ReminderSettingsLayout.hpp"
#include "ui/NSLayoutConstraint.hpp"
#include "ui/UICollectionElementCategory.hpp"
#include "ui/UIColor.hpp"

namespace zova {

// shared_from_this throws unless a shared_ptr already owns the screen, so neither the collection
// view nor the data source can be first asked for in a constructor.
std::weak_ptr<RemindersContentViewController> RemindersContentViewController::weakSelf() {
    return std::static_pointer_cast<RemindersContentViewController>(shared_from_this());
}

const std::shared_ptr<ui::UICollectionView>& RemindersContentViewController::contentCollectionView() {
    if (!contentCollectionView_) {
        contentCollectionView_ = ui::UICollectionView::make({}, makeLayout(weakSelf()));
        contentCollectionView_->setBackgroundColor(ui::UIColor::clear());
        ReminderSettingsCells::registerViews(*contentCollectionView_);
    }
    return contentCollectionView_;
}

const std::shared_ptr<RemindersContentViewController::DataSource>&
RemindersContentViewController::dataSource() {
    if (!dataSource_) {
        const auto& collectionView = contentCollectionView();
        auto provider = cellProvider(weakSelf());
        // The collection view must get a cell for every item it shows; a row that can no
        // longer be told (the delegate went away) shows as an empty cell.
        dataSource_ = DataSource::make(
            collectionView, [provider](ui::UICollectionView& view, const foundation::IndexPath& indexPath,
                                       const ReminderSettingsItem& item) {
                auto cell = provider(view, indexPath, item);
                return cell ? cell : ReminderSettingsCells::blankCell(view, indexPath);
            });
        // The data source keeps this closure, so it is passed to it as a weak pointer; a strong
        // one would form a cycle and never be freed.
        dataSource_->supplementaryViewProvider = supplementaryViewProvider(weakSelf(), dataSource_);
    }
    return dataSource_;
}

void RemindersContentViewController::reloadSections(bool animated) {
    DataSource::Snapshot snapshot;
    if (const auto supplier = delegate.lock()) {
        for (const auto& content : supplier->reminderSettingsSections()) {
            // The whole section value is the identifier, compared by id, title and subtitle, so a
            // changed title makes a different section in the next snapshot.
            snapshot.appendSections({content.section});
            snapshot.appendItems(content.items, content.section);
        }
    }
    dataSource()->apply(std::move(snapshot), animated);
}

void RemindersContentViewController::viewDidLoad() {
    ZovaViewController::viewDidLoad();
    const auto& collectionView = contentCollectionView();
    // Otherwise the autoresizing mask would add constraints that conflict with the four below.
    collectionView->setTranslatesAutoresizingMaskIntoConstraints(false);
    view()->addSubview(collectionView);
    // The anchors need a common ancestor when activated, so the collection view is added first.
    ui::NSLayoutConstraint::activate({
        collectionView->leadingAnchor().constraintEqualTo(view()->leadingAnchor()),
        collectionView->trailingAnchor().constraintEqualTo(view()->trailingAnchor()),
        collectionView->topAnchor().constraintEqualTo(view()->topAnchor()),
        collectionView->bottomAnchor().constraintEqualTo(view()->bottomAnchor()),
    });
    // This first fill also creates the data source; a delegate attached later shows nothing until
    // reloadSections runs again.
    reloadSections(false);
}

std::shared_ptr<ui::UICollectionViewCompositionalLayout> RemindersContentViewController::makeLayout(
    std::weak_ptr<RemindersContentViewController> screen) {
    auto layout = ui::UICollectionViewCompositionalLayout::make(sectionProvider(std::move(screen)),
                                                                ReminderSettingsLayout::configuration());
    // Decoration views are registered on the layout, not on the collection view, under the same
    // kind that ReminderSettingsLayout::section gives the background item.
    layout->registerDecorationView(TableDecorationView::kind,
                                   [] { return std::make_shared<TableDecorationView>(); });
    return layout;
}

ui::UICollectionViewCompositionalLayoutSectionProvider RemindersContentViewController::sectionProvider(
    std::weak_ptr<RemindersContentViewController> screen) {
    return [screen = std::move(screen)](std::ptrdiff_t index,
                                        const ui::NSCollectionLayoutEnvironment& environment)
               -> std::shared_ptr<ui::NSCollectionLayoutSection> {
        const auto self = screen.lock();
        if (!self || index < 0) return nullptr;
        const auto sections = self->dataSource()->snapshot().sectionIdentifiers();
        // With three shown sections, index 2 gets a layout and index 3 gets none; negative indexes
        // were refused before this cast to an unsigned type.
        if (std::size_t(index) >= sections.size()) return nullptr;
        return ReminderSettingsLayout::section(sections[std::size_t(index)], environment);
    };
}

RemindersContentViewController::DataSource::CellProvider RemindersContentViewController::cellProvider(
    std::weak_ptr<RemindersContentViewController> screen) {
    return [screen = std::move(screen)](
               ui::UICollectionView& collectionView, const foundation::IndexPath& indexPath,
               const ReminderSettingsItem& item) -> std::shared_ptr<ui::UICollectionViewCell> {
        const auto self = screen.lock();
        if (!self) return nullptr;
        const auto supplier = self->delegate.lock();
        if (!supplier || indexPath.section < 0) return nullptr;
        // The item comes from the caller, but its section must still be within the delegate's
        // count: if two sections are supplied now, index path section 2 gives none and the closure
        // in dataSource() shows a blank cell.
        if (std::size_t(indexPath.section) >= supplier->reminderSettingsSections().size()) return nullptr;
        return ReminderSettingsCells::cell(collectionView, indexPath, item);
    };
}

RemindersContentViewController::DataSource::SupplementaryViewProvider
RemindersContentViewController::supplementaryViewProvider(
    std::weak_ptr<RemindersContentViewController> screen, std::weak_ptr<DataSource> dataSource) {
    return [screen = std::move(screen), dataSource = std::move(dataSource)](
               ui::UICollectionView& collectionView, const std::string& kind,
               const foundation::IndexPath& indexPath) -> std::shared_ptr<ui::UICollectionReusableView> {
        const auto self = screen.lock();
        const auto source = dataSource.lock();
        if (!self || !source || kind != ui::UICollectionElementKindSectionHeader || indexPath.section < 0)
            return nullptr;
        const auto sections = source->snapshot().sectionIdentifiers();
        if (std::size_t(indexPath.section) >= sections.size()) return nullptr;
        const auto& section = sections[std::size_t(indexPath.section)];
        // ReminderSettingsLayout::section uses the same test to decide whether a header is laid
        // out, so the two must stay in step.
        if (!section.hasTitle()) return nullptr;
        return ReminderSettingsCells::header(collectionView, indexPath, section);
    };
}

}  // namespace zova
