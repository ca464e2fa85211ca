#pragma once

#include <memory>
#include <vector>

#include "Core/DiffableDataSources/UIKit/CollectionViewDiffableDataSource.hpp"
#include "Presentation/AppShell/Base/Controllers/ZovaViewController.hpp"
#include "Presentation/SharedElements/RemindersContent/ReminderSettingsSection.hpp"
#include "ui/UICollectionView.hpp"
#include "ui/UICollectionViewCompositionalLayout.hpp"

namespace zova {

// Supplies the reminder settings screen with its current sections and their rows.
class RemindersContentViewControllerDelegate {
public:
    virtual ~RemindersContentViewControllerDelegate() = default;
    virtual std::vector<ReminderSettingsSectionContent> reminderSettingsSections() const = 0;
};

// A reminder settings screen: its switch, time and stepper rows as grouped sections on rounded
// cards, in a collection view made on first use, driven by snapshots of what the delegate
// supplies. The layout and the data source hold the screen weakly: once it is gone they make
// no sections, cells or headers.
class RemindersContentViewController : public ZovaViewController {
public:
    using DataSource = CollectionViewDiffableDataSource<ReminderSettingsSection, ReminderSettingsItem>;

    explicit RemindersContentViewController(ScreenServices services)
        : ZovaViewController(std::move(services)) {}
    static std::shared_ptr<RemindersContentViewController> make(ScreenServices services) {
        return std::make_shared<RemindersContentViewController>(std::move(services));
    }

    std::weak_ptr<RemindersContentViewControllerDelegate> delegate;

    // Made on first use (with the layout) and kept.
    const std::shared_ptr<ui::UICollectionView>& contentCollectionView();
    // Made on first use over `contentCollectionView` and kept.
    const std::shared_ptr<DataSource>& dataSource();

    // Shows the delegate's current sections (nothing when there is no delegate).
    void reloadSections(bool animated = false);

    void viewDidLoad() override;

    // The layout of the list; its section provider holds `screen` weakly.
    static std::shared_ptr<ui::UICollectionViewCompositionalLayout> makeLayout(
        std::weak_ptr<RemindersContentViewController> screen);
    // For section `index`: its section layout, or none once the screen is gone or when the
    // shown sections are fewer.
    static ui::UICollectionViewCompositionalLayoutSectionProvider sectionProvider(
        std::weak_ptr<RemindersContentViewController> screen);
    // A configured cell for an item, or none once the screen or its delegate is gone or when
    // the delegate's sections are fewer than the index path asks for.
    static DataSource::CellProvider cellProvider(std::weak_ptr<RemindersContentViewController> screen);
    // The header of a titled section, or none.
    static DataSource::SupplementaryViewProvider supplementaryViewProvider(
        std::weak_ptr<RemindersContentViewController> screen, std::weak_ptr<DataSource> dataSource);

private:
    std::shared_ptr<ui::UICollectionView> contentCollectionView_;
    std::shared_ptr<DataSource> dataSource_;

    std::weak_ptr<RemindersContentViewController> weakSelf();
};

}  // namespace zova
