/*
 * Turns a section's data into collection view layout, cells and a title header. The view
 * controller's section provider calls makeLayoutSection, and its cell and header providers call
 * makeCell and makeHeader on the same layout object. The layouts here share one skeleton, a
 * full-width row whose height starts as an estimate, and differ in the models they draw.
 * registerViews has to run on the collection view before a cell or header is dequeued from it.
 */
#include "Presentation/UserStories/10.MeditationSet/Controller/MeditationSetSectionLayout.hpp"

#include "Core/Theme/ThemeManager.hpp"
#include "Presentation/SharedElements/ContainerCells/CollectionViewCellRegistration.hpp"
#include "Presentation/SharedElements/Views/Headers/SectionTitleDescriptionHeader.hpp"
#include "ui/NSCollectionLayoutBoundarySupplementaryItem.hpp"
#include "ui/NSCollectionLayoutGroup.hpp"
#include "ui/NSCollectionLayoutItem.hpp"
#include "ui/UICollectionElementCategory.hpp"

namespace zova {
namespace {

using Dimension = ui::NSCollectionLayoutDimension;
using Kind = MeditationSetSectionData::Kind;

// Cell must be one of the types registered in registerViews. The model type follows from Cell, so
// a cell paired with another view's model does not compile unless the model converts.
template <class Cell>
std::shared_ptr<ui::UICollectionViewCell> configured(ui::UICollectionView& collectionView,
                                                     const foundation::IndexPath& indexPath,
                                                     const typename Cell::ConfigurationModel& model) {
    auto cell = dequeueReusableCell<Cell>(collectionView, indexPath);
    cell->configure(model);
    return cell;
}

// Uses the plain cell registered under the blank identifier, so a model the layout can't draw
// still yields a cell instead of null.
std::shared_ptr<ui::UICollectionViewCell> blank(ui::UICollectionView& collectionView,
                                                const foundation::IndexPath& indexPath) {
    return collectionView.dequeueReusableCell(MeditationSetSectionLayout::blankReuseIdentifier, indexPath);
}

// Item and group have the same size and each group holds one item, so every row forms a group of
// its own. The height is an estimate, which leaves the final height to the cell's own measuring.
std::shared_ptr<ui::NSCollectionLayoutSection> fullWidthSection(ui::CGFloat estimatedHeight, bool vertical) {
    const auto size = ui::NSCollectionLayoutSize::size(Dimension::fractionalWidth(1),
                                                       Dimension::estimated(estimatedHeight));
    auto item = ui::NSCollectionLayoutItem::make(size);
    auto group = vertical ? ui::NSCollectionLayoutGroup::vertical(size, {item})
                          : ui::NSCollectionLayoutGroup::horizontal(size, {item});
    return ui::NSCollectionLayoutSection::make(group);
}

}  // namespace

// The identifiers used here must be the ones used when dequeuing. A new cell type in makeCell
// needs its registration added here as well.
void MeditationSetSectionLayout::registerViews(ui::UICollectionView& collectionView) {
    registerCellType<SessionCell>(collectionView);
    registerCellType<DescriptionCell>(collectionView);
    registerCellType<DictorCell>(collectionView);
    registerCellType<PlaySessionsCell>(collectionView);
    collectionView.registerCell<ui::UICollectionViewCell>(blankReuseIdentifier);
    collectionView.registerSupplementaryView<SectionTitleDescriptionHeader>(
        ui::UICollectionElementKindSectionHeader, headerReuseIdentifier);
}

// Reserves space for the header only when there is a title, the same test makeHeader uses. If the
// two tests differed, the list would ask for a header that makeHeader declines to build. The
// assignment replaces boundary items set earlier on the layout.
void MeditationSetSectionLayout::addHeader(ui::NSCollectionLayoutSection& layout,
                                           const MeditationSetSectionData& section) {
    if (!section.title) return;
    layout.boundarySupplementaryItems = {ui::NSCollectionLayoutBoundarySupplementaryItem::make(
        ui::NSCollectionLayoutSize::size(Dimension::fractionalWidth(1),
                                         Dimension::estimated(estimatedHeaderHeight)),
        ui::UICollectionElementKindSectionHeader, ui::NSRectAlignment::top)};
}

std::shared_ptr<ui::UICollectionReusableView> MeditationSetSectionLayout::makeHeader(
    ui::UICollectionView& collectionView, const std::string& kind, const foundation::IndexPath& indexPath,
    Theme theme, const MeditationSetSectionData& section) const {
    if (!section.title) return nullptr;
    auto header = std::dynamic_pointer_cast<SectionTitleDescriptionHeader>(
        collectionView.dequeueReusableSupplementaryView(kind, headerReuseIdentifier, indexPath));
    // Null when the dequeued view is of another class, so configure is not called through a bad
    // pointer.
    if (!header) return nullptr;
    using HeaderKind = SectionTitleDescriptionHeader::Kind;
    // An empty description is passed on as none, so the header gets either real text or nullopt.
    const bool describes = section.description && !section.description->empty();
    header->configure(SectionTitleDescriptionHeader::Model{
        .title = *section.title,
        .description = describes ? section.description : std::nullopt,
        // The session list's title sits closer to its rows than the other sections' titles.
        .kind = section.kind == Kind::setList ? HeaderKind::setSessions : HeaderKind::setSection,
        .textColor = ThemeManager::listTextColor(theme)});
    return header;
}

std::shared_ptr<ui::NSCollectionLayoutSection> MeditationSetListItemLayout::makeLayoutSection(
    const MeditationSetSectionData& section, const ui::NSCollectionLayoutEnvironment& /*environment*/) const {
    // Narrators get their own height estimate and spacing; sessions and the description share the
    // row estimate. As each row is a group, the spacing falls between narrators: three of them
    // have two gaps of 24, 48 points in total.
    const bool dictors = section.kind == Kind::dictors;
    auto layout = fullWidthSection(dictors ? estimatedDictorHeight : estimatedRowHeight, true);
    if (dictors) layout->interGroupSpacing = dictorSpacing;
    addHeader(*layout, section);
    return layout;
}

std::shared_ptr<ui::UICollectionViewCell> MeditationSetListItemLayout::makeCell(
    ui::UICollectionView& collectionView, const foundation::IndexPath& indexPath,
    const MeditationSetFeedItem& item) const {
    // The branch is picked by the type the variant holds, not by the section's kind, so a row in
    // an unexpected section is still drawn by its matching cell.
    return std::visit(
        [&](const auto& model) -> std::shared_ptr<ui::UICollectionViewCell> {
            using Model = std::decay_t<decltype(model)>;
            if constexpr (std::is_same_v<Model, MeditationListCellModel>)
                return configured<SessionCell>(collectionView, indexPath, model);
            else if constexpr (std::is_same_v<Model, SetDescriptionListView::ConfigurationModel>)
                return configured<DescriptionCell>(collectionView, indexPath, model);
            else if constexpr (std::is_same_v<Model, DictorDescriptionListView::ConfigurationModel>)
                return configured<DictorCell>(collectionView, indexPath, model);
            else
                return blank(collectionView, indexPath);
        },
        item.value);
}

std::shared_ptr<ui::NSCollectionLayoutSection> MeditationSetButtonItemLayout::makeLayoutSection(
    const MeditationSetSectionData& section, const ui::NSCollectionLayoutEnvironment& /*environment*/) const {
    // A horizontal group with one full-width item still gives one row per group, as in the list
    // layout.
    auto layout = fullWidthSection(estimatedHeight, false);
    addHeader(*layout, section);
    return layout;
}

std::shared_ptr<ui::UICollectionViewCell> MeditationSetButtonItemLayout::makeCell(
    ui::UICollectionView& collectionView, const foundation::IndexPath& indexPath,
    const MeditationSetFeedItem& item) const {
    using Button = PlaySessionsSetListView::ConfigurationModel;
    // The other models end in the blank cell, the reverse of the list layout, which leaves this
    // model blank.
    if (const auto* model = std::get_if<Button>(&item.value))
        return configured<PlaySessionsCell>(collectionView, indexPath, *model);
    return blank(collectionView, indexPath);
}

}  // namespace zova
