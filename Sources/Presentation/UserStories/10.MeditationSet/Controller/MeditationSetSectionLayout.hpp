/*
 * Declares the strategy objects that draw the set screen's sections. Each section's data carries a
 * shared pointer to a const layout, and the screen asks that layout for the section's geometry,
 * its cells and its header. The base keeps what the layouts have in common, namely registration,
 * identifiers and the title header, while the derived classes decide geometry and cells. The
 * layouts take the section or item as an argument and hold nothing but a row count, so none has to
 * be updated when rows change.
 */
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "Core/Theme/Theme.hpp"
#include "Presentation/SharedElements/ContainerCells/CollectionViewAutoSizedContainerCellBase.hpp"
#include "Presentation/SharedElements/ContainerCells/CollectionViewContainerCellBase.hpp"
#include "Presentation/UserStories/10.MeditationSet/Controller/MeditationSetSectionData.hpp"
#include "Presentation/UserStories/10.MeditationSet/Views/MeditationListView.hpp"
#include "foundation/IndexPath.hpp"
#include "ui/NSCollectionLayoutEnvironment.hpp"
#include "ui/NSCollectionLayoutSection.hpp"
#include "ui/UICollectionView.hpp"

namespace zova {

// How one section of the set screen is laid out and which cells and header draw it. The list
// layout draws the sessions, the description and the narrators; the button layout draws the
// play-sessions row.
class MeditationSetSectionLayout {
public:
    using SessionCell = CollectionViewAutoSizedContainerCellBase<MeditationListView>;
    using DescriptionCell = CollectionViewAutoSizedContainerCellBase<SetDescriptionListView>;
    using DictorCell = CollectionViewAutoSizedContainerCellBase<DictorDescriptionListView>;
    using PlaySessionsCell = CollectionViewAutoSizedContainerCellBase<PlaySessionsSetListView>;
    // Used for registering and for dequeuing the header, so both sides have to go through this
    // constant.
    static constexpr const char* headerReuseIdentifier = "MeditationSetSectionHeader";
    // Public because the screen's cell provider also dequeues this cell when it finds no section
    // or layout for a row.
    static constexpr const char* blankReuseIdentifier = "MeditationSetBlankCell";

    // The count is the caller's and is not checked against the section's items. It can't change
    // afterwards, so a section with a different number of rows needs a new layout if the count is
    // to match.
    explicit MeditationSetSectionLayout(std::size_t numberOfItems) : numberOfItems_(numberOfItems) {}
    // Virtual because the class is a polymorphic base, so deleting a derived layout through a base
    // pointer stays well defined.
    virtual ~MeditationSetSectionLayout() = default;

    std::size_t numberOfItems() const { return numberOfItems_; }

    // The result must leave room for what makeCell and makeHeader deliver. An override calls
    // addHeader itself; without that call a titled section gets no header space.
    virtual std::shared_ptr<ui::NSCollectionLayoutSection> makeLayoutSection(
        const MeditationSetSectionData& section,
        const ui::NSCollectionLayoutEnvironment& environment) const = 0;
    // A configured cell; a row the layout does not draw gets an empty cell.
    virtual std::shared_ptr<ui::UICollectionViewCell> makeCell(ui::UICollectionView& collectionView,
                                                               const foundation::IndexPath& indexPath,
                                                               const MeditationSetFeedItem& item) const = 0;
    // The section's title header, or none for a section without title.
    std::shared_ptr<ui::UICollectionReusableView> makeHeader(ui::UICollectionView& collectionView,
                                                             const std::string& kind,
                                                             const foundation::IndexPath& indexPath,
                                                             Theme theme,
                                                             const MeditationSetSectionData& section) const;

    // Registers every cell the layouts make and the header.
    static void registerViews(ui::UICollectionView& collectionView);
    // The header's height estimate before it measures itself.
    static constexpr ui::CGFloat estimatedHeaderHeight = 52;

protected:
    // Changes the given layout section in place and leaves it as it is when the section has no
    // title.
    static void addHeader(ui::NSCollectionLayoutSection& layout, const MeditationSetSectionData& section);

private:
    std::size_t numberOfItems_;
};

// Stacks rows vertically and sets the height estimate by section kind, while the cell follows the
// model in the row.
class MeditationSetListItemLayout final : public MeditationSetSectionLayout {
public:
    // This and the narrator height are only starting values until the cells are measured. A value
    // far from the real height makes the content size shift more as rows come on screen.
    static constexpr ui::CGFloat estimatedRowHeight = 104;
    static constexpr ui::CGFloat estimatedDictorHeight = 58;
    // Goes between neighbouring narrators, not before the first or after the last.
    static constexpr ui::CGFloat dictorSpacing = 24;

    using MeditationSetSectionLayout::MeditationSetSectionLayout;
    std::shared_ptr<ui::NSCollectionLayoutSection> makeLayoutSection(
        const MeditationSetSectionData& section,
        const ui::NSCollectionLayoutEnvironment& environment) const override;
    std::shared_ptr<ui::UICollectionViewCell> makeCell(ui::UICollectionView& collectionView,
                                                       const foundation::IndexPath& indexPath,
                                                       const MeditationSetFeedItem& item) const override;
};

// Draws only the button's model; a row with another model gets the blank cell.
class MeditationSetButtonItemLayout final : public MeditationSetSectionLayout {
public:
    // An estimate as well, so the button row's final height comes from its cell.
    static constexpr ui::CGFloat estimatedHeight = 146;

    using MeditationSetSectionLayout::MeditationSetSectionLayout;
    std::shared_ptr<ui::NSCollectionLayoutSection> makeLayoutSection(
        const MeditationSetSectionData& section,
        const ui::NSCollectionLayoutEnvironment& environment) const override;
    std::shared_ptr<ui::UICollectionViewCell> makeCell(ui::UICollectionView& collectionView,
                                                       const foundation::IndexPath& indexPath,
                                                       const MeditationSetFeedItem& item) const override;
};

}  // namespace zova
