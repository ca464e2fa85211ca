// Batch updates: collecting the operations, checking them against the data source's counts,
// and moving rows, headers and footers to their new places (animated on the shared clock).

#include <algorithm>
#include <map>

#include "TableGeometry.hpp"
#include "TableUpdatePlan.hpp"
#include "foundation/FatalError.hpp"
#include "foundation/RunLoop.hpp"
#include "ui/CATransaction.hpp"
#include "ui/UITableView.hpp"
#include "ui/UIWindow.hpp"

namespace ui {

namespace {

using foundation::IndexPath;
using Animation = UITableViewRowAnimation;

// How a cell looks at one end of its animation. Alpha defaults to 1, so a row that merely changes
// place stays opaque.
struct RowLook {
    CGRect frame;
    CGFloat alpha = 1;
};

// Where a row goes when it leaves with `animation` (and, read backwards, where it comes from
// when it arrives).
RowLook offstage(const CGRect& frame, Animation animation) {
    // The sideways animations move a row by its full width and keep it opaque, while the vertical
    // ones move it by its own height and fade it. For a row at y 88, 320 wide and 44 high, `right`
    // gives x 320 at alpha 1, `top` gives y 44 at alpha 0, and `middle` gives a frame of height 0
    // at y 110.
    switch (animation) {
        case Animation::right:
            return {frame.offsetBy(frame.width(), 0), 1};
        case Animation::left:
            return {frame.offsetBy(-frame.width(), 0), 1};
        case Animation::top:
            return {frame.offsetBy(0, -frame.height()), 0};
        case Animation::bottom:
            return {frame.offsetBy(0, frame.height()), 0};
        case Animation::middle:
            return {{frame.minX(), frame.midY(), frame.width(), 0}, 0};
        case Animation::fade:
        case Animation::automatic:
        case Animation::none:
            // These three share one look, in place and transparent. `none` is told apart by
            // applyUpdate, which hides a leaving cell at once and does not call this for an
            // arriving one.
            break;
    }
    return {frame, 0};
}

// How rows leave and arrive, by the operation that moves them.
class UpdateAnimations {
public:
    // The "out" maps are keyed by places before the update, the "in" maps by places after it, so
    // the two must not be mixed. Reloads are written after deletions, so where a path or section
    // is in both, the reload's animation stands.
    UpdateAnimations(const table::TableUpdateBatch& batch, const table::TableUpdatePlan& plan) : plan_(plan) {
        for (const auto& [path, animation] : batch.deletedRows) rowsOut_[path] = animation;
        for (const auto& [path, animation] : batch.reloadedRows) rowsOut_[path] = animation;
        for (const auto& [section, animation] : batch.deletedSections) sectionsOut_[section] = animation;
        for (const auto& [section, animation] : batch.reloadedSections) sectionsOut_[section] = animation;
        for (const auto& [path, animation] : batch.insertedRows) rowsIn_[path] = animation;
        for (const auto& [section, animation] : batch.insertedSections) sectionsIn_[section] = animation;
        // A reload names the old place of its row, and the new place may differ. So no per-row
        // lookup is made on arrival: the first reload's animation serves for all of them. With row
        // 2 reloaded as `left` and row 5 as `fade`, each leaves its own way, but both arrive from
        // the left.
        if (!batch.reloadedRows.empty()) reloadedRowIn_ = batch.reloadedRows.front().animation;
        if (!batch.reloadedSections.empty()) reloadedSectionIn_ = batch.reloadedSections.front().animation;
    }

    // A row before the update that does not survive it.
    Animation leaving(const IndexPath& path) const {
        // The section is asked first: a row whose whole section goes leaves with that section,
        // even if the row has an entry of its own.
        if (const auto found = sectionsOut_.find(path.section); found != sectionsOut_.end())
            return found->second;
        if (const auto found = rowsOut_.find(path); found != rowsOut_.end()) return found->second;
        return Animation::fade;
    }
    // A row after the update that is new.
    Animation arriving(const IndexPath& path) const {
        if (const auto found = rowsIn_.find(path); found != rowsIn_.end()) return found->second;
        // A section without a source is either inserted, and then has an entry in `sectionsIn_`,
        // or reloaded. A row that was inserted by its own path has already been answered above.
        if (!plan_.sectionSources[std::size_t(path.section)]) {
            const auto found = sectionsIn_.find(path.section);
            return found != sectionsIn_.end() ? found->second : reloadedSectionIn_;
        }
        return reloadedRowIn_;
    }

private:
    // Held by reference, so the plan must outlive this object. In applyUpdate both last for the
    // length of the call.
    const table::TableUpdatePlan& plan_;
    std::map<IndexPath, Animation> rowsOut_, rowsIn_;
    std::map<std::ptrdiff_t, Animation> sectionsOut_, sectionsIn_;
    Animation reloadedRowIn_ = Animation::fade;
    Animation reloadedSectionIn_ = Animation::fade;
};

}  // namespace

// A cell on its way out, with the look it ends at. For a row that is gone, `indexPath` is its
// place before the update; for a surviving row pushed out of view, it is the new place.
struct UITableView::Disappearing {
    std::shared_ptr<UITableViewCell> cell;
    IndexPath indexPath;
    RowLook end;
};

// The batch is made when the first operation is recorded. An update without operations therefore
// reaches commitBatch with none, and an empty one is used there.
table::TableUpdateBatch& UITableView::openBatch() {
    if (!batch_) batch_ = std::make_unique<table::TableUpdateBatch>();
    return *batch_;
}

// The completion is queued before endUpdates, because that call may commit and take the whole
// queue with it. Inside an outer update it waits for the outer commit.
void UITableView::performBatchUpdates(const std::function<void()>& updates, Completion completion) {
    beginUpdates();
    if (updates) updates();
    if (completion) batchCompletions_.push_back(std::move(completion));
    endUpdates();
}

// Calls may nest. Inner ones just raise the depth, so their operations join the outer batch, and
// the data source is not asked for the new counts until the depth is back at 0.
void UITableView::beginUpdates() {
    // What the table shows before the update is what the data source said before it.
    if (updateDepth_ == 0) loadIfNeeded();
    ++updateDepth_;
}

void UITableView::endUpdates() {
    foundation::precondition(updateDepth_ > 0, "UITableView: endUpdates without beginUpdates");
    if (--updateDepth_ == 0) commitBatch();
}

void UITableView::insertSections(const std::vector<std::ptrdiff_t>& sections, RowAnimation animation) {
    // Outside an update the call wraps itself in one: performBatchUpdates raises the depth to 1,
    // the same call then runs again and records, and endUpdates commits. Capturing by reference is
    // enough, since the block runs before this returns. The other operations below work the same
    // way.
    if (updateDepth_ == 0) return performBatchUpdates([&] { insertSections(sections, animation); });
    for (const auto section : sections) openBatch().insertedSections.push_back({section, animation});
}

void UITableView::deleteSections(const std::vector<std::ptrdiff_t>& sections, RowAnimation animation) {
    if (updateDepth_ == 0) return performBatchUpdates([&] { deleteSections(sections, animation); });
    for (const auto section : sections) openBatch().deletedSections.push_back({section, animation});
}

void UITableView::reloadSections(const std::vector<std::ptrdiff_t>& sections, RowAnimation animation) {
    if (updateDepth_ == 0) return performBatchUpdates([&] { reloadSections(sections, animation); });
    for (const auto section : sections) openBatch().reloadedSections.push_back({section, animation});
}

void UITableView::moveSection(std::ptrdiff_t section, std::ptrdiff_t newSection) {
    if (updateDepth_ == 0) return performBatchUpdates([&] { moveSection(section, newSection); });
    // The old place comes first and the new one second. Moves carry no animation style, so
    // UpdateAnimations has no entry for them.
    openBatch().movedSections.emplace_back(section, newSection);
}

void UITableView::insertRows(const std::vector<IndexPath>& indexPaths, RowAnimation animation) {
    if (updateDepth_ == 0) return performBatchUpdates([&] { insertRows(indexPaths, animation); });
    for (const auto& indexPath : indexPaths) openBatch().insertedRows.push_back({indexPath, animation});
}

void UITableView::deleteRows(const std::vector<IndexPath>& indexPaths, RowAnimation animation) {
    if (updateDepth_ == 0) return performBatchUpdates([&] { deleteRows(indexPaths, animation); });
    for (const auto& indexPath : indexPaths) openBatch().deletedRows.push_back({indexPath, animation});
}

void UITableView::reloadRows(const std::vector<IndexPath>& indexPaths, RowAnimation animation) {
    if (updateDepth_ == 0) return performBatchUpdates([&] { reloadRows(indexPaths, animation); });
    for (const auto& indexPath : indexPaths) openBatch().reloadedRows.push_back({indexPath, animation});
}

void UITableView::moveRow(const IndexPath& indexPath, const IndexPath& newIndexPath) {
    if (updateDepth_ == 0) return performBatchUpdates([&] { moveRow(indexPath, newIndexPath); });
    openBatch().movedRows.emplace_back(indexPath, newIndexPath);
}

bool UITableView::updatesAnimate() const {
    return window() != nullptr && !CATransaction::disableActions() && UIView::areAnimationsEnabled();
}

void UITableView::commitBatch() {
    // The batch and the completions are taken off the table before the data source or a completion
    // is called, so an update started from one of those collects into a batch of its own.
    table::TableUpdateBatch batch = batch_ ? std::move(*batch_) : table::TableUpdateBatch{};
    batch_.reset();
    Completion completion;
    if (!batchCompletions_.empty()) {
        // The completions of nested updates become one function that calls them in the order they
        // were queued. With none queued it stays null, which the later checks rely on.
        completion = [completions = std::move(batchCompletions_)](bool finished) {
            for (const auto& each : completions) each(finished);
        };
        // A moved-from vector is left in an unspecified state, so it is emptied explicitly.
        batchCompletions_.clear();
    }
    // The recorded operations are dropped here and not checked against the counts, as they no
    // longer describe a step from what is shown.
    if (needsReload_) {
        // The data was reloaded inside the batch: everything is shown afresh.
        loadAll();
        setNeedsLayout();
        if (completion) foundation::RunLoop::main().perform([completion] { completion(true); });
        return;
    }
    // The old counts come from the geometry, which still describes the table before the update,
    // and the new ones from the data source. The data must therefore have changed by the time the
    // outermost endUpdates runs: with 3 rows and one inserted, the source has to answer 4 here.
    // Negative answers count as 0, and no data source means no sections.
    std::vector<std::ptrdiff_t> before;
    for (const auto& section : geometry_->sections) before.push_back(std::ptrdiff_t(section.rows.size()));
    std::vector<std::ptrdiff_t> after;
    if (const auto source = dataSource()) {
        const auto sections = std::max<std::ptrdiff_t>(0, source->numberOfSections(*this));
        for (std::ptrdiff_t section = 0; section < sections; ++section)
            after.push_back(std::max<std::ptrdiff_t>(0, source->numberOfRowsInSection(*this, section)));
    }
    auto plan = table::planTableUpdate(before, after, batch);
    // A batch that does not fit the counts ends the program here, before geometry, cells or
    // selection have been touched.
    if (!plan) foundation::fatalError(plan.error());
    applyUpdate(batch, *plan, std::move(completion));
}

// Fills the geometry and section views for the new layout and returns where each surviving row
// went, old path to new. The plan's source lists are indexed by new place and hold the old one, or
// nothing for what is new.
std::map<IndexPath, IndexPath> UITableView::rebuildAfterUpdate(const table::TableUpdatePlan& plan,
                                                               const table::TableGeometry& old,
                                                               std::vector<SectionViews>& oldViews) {
    // Rows that stay keep what was measured; sections that stay keep their header and footer.
    std::map<IndexPath, IndexPath> moved;
    geometry_->sections.assign(plan.rowSources.size(), {});
    sectionViews_.assign(plan.rowSources.size(), {});
    for (std::size_t section = 0; section < plan.rowSources.size(); ++section) {
        const auto& sources = plan.rowSources[section];
        auto& metrics = geometry_->sections[section];
        metrics.rows.assign(sources.size(), 0);
        if (const auto source = plan.sectionSources[section]) {
            const auto& previous = old.sections[std::size_t(*source)];
            metrics.topPadding = previous.topPadding;
            metrics.header = previous.header;
            metrics.footer = previous.footer;
            // The views pass to the section's new place and the old slot is cleared. What is left
            // in `oldViews` belongs to sections that did not survive, which is what
            // dropSectionViews then takes down.
            sectionViews_[section] = std::move(oldViews[std::size_t(*source)]);
            oldViews[std::size_t(*source)] = {};
        } else {
            resolveSectionViews(std::ptrdiff_t(section));
        }
        std::vector<std::optional<CGFloat>> carried(sources.size());
        for (std::size_t row = 0; row < sources.size(); ++row) {
            if (!sources[row]) continue;
            // IndexPath takes the row first and the section second. After one row is inserted at
            // the top of section 0, its old row 2 maps to row 3 of the same section.
            moved[*sources[row]] = IndexPath(std::ptrdiff_t(row), std::ptrdiff_t(section));
            const auto& previous = old.sections[std::size_t(sources[row]->section)];
            const auto item = std::size_t(sources[row]->item);
            // Just automatic heights that were really measured are carried over. Estimates and
            // heights that are not automatic stay empty here, for resolveRowHeights to settle.
            if (previous.automatic[item] && !previous.estimated[item]) carried[row] = previous.rows[item];
        }
        resolveRowHeights(std::ptrdiff_t(section), carried);
    }
    // Done once all sections have their heights, and before applyUpdate asks for row frames or the
    // rows in a range.
    geometry_->recompute();
    return moved;
}

// Takes down the headers and footers left without a section. The delegate hears of each one that
// was shown while it is still in the table, with its section number from before the update.
void UITableView::dropSectionViews(std::vector<SectionViews>& views) {
    const auto d = tableDelegate();
    for (std::size_t section = 0; section < views.size(); ++section) {
        auto& view = views[section];
        if (view.header && view.headerShown) {
            if (d) d->didEndDisplayingHeaderView(*this, *view.header, std::ptrdiff_t(section));
            view.header->removeFromSuperview();
        }
        if (view.footer && view.footerShown) {
            if (d) d->didEndDisplayingFooterView(*this, *view.footer, std::ptrdiff_t(section));
            view.footer->removeFromSuperview();
        }
    }
}

void UITableView::followRows(const std::map<IndexPath, IndexPath>& moved) {
    // Built as a new set, because renaming in place could collide: with rows 1 and 2 both selected
    // and moving down by one, 1 would become 2 before 2 had become 3. Rows that are gone drop out
    // of the selection.
    std::set<IndexPath> selected;
    for (const auto& path : selected_)
        if (const auto found = moved.find(path); found != moved.end()) selected.insert(found->second);
    selected_ = std::move(selected);
    if (!touchedRow_) return;
    if (const auto found = moved.find(*touchedRow_); found != moved.end()) {
        touchedRow_ = found->second;
    } else {
        // The touched row is gone, so its highlight must not pass to the row now at that path.
        touchedRow_.reset();
        touchHighlighted_ = false;
    }
}

void UITableView::applyUpdate(const table::TableUpdateBatch& batch, const table::TableUpdatePlan& plan,
                              Completion completion) {
    const bool animate = updatesAnimate();
    // A copy, since rebuildAfterUpdate overwrites the geometry while reading the old one, and rows
    // that slide in need their old positions later on.
    const table::TableGeometry old = *geometry_;
    auto oldViews = std::move(sectionViews_);

    const UpdateAnimations animations(batch, plan);
    // The order matters: rebuilding first claims the section views that stay, and then the rest
    // can be dropped. The map it returns drives the selection and the cells below.
    const auto moved = rebuildAfterUpdate(plan, old, oldViews);
    dropSectionViews(oldViews);
    followRows(moved);
    const auto d = tableDelegate();

    // Cells: those of rows that stay follow them, the others leave.
    std::vector<std::shared_ptr<Disappearing>> gone;
    std::map<IndexPath, std::shared_ptr<UITableViewCell>> kept;
    for (const auto& [path, cell] : visible_) {
        const bool shown = cell->superview().get() == this;
        const auto found = moved.find(path);
        if (!shown) {
            recycle(cell, path, false);
        } else if (found != moved.end()) {
            kept[found->second] = cell;
        } else {
            const Animation animation = animations.leaving(path);
            gone.push_back(
                std::make_shared<Disappearing>(Disappearing{cell, path, offstage(cell->frame(), animation)}));
            // Hidden at once. The closing block leaves cells with alpha 0 as they are, so this one
            // does not show again.
            if (animation == Animation::none || !animate) cell->setAlpha(0);
            sendSubviewToBack(cell);
        }
    }
    // From here on `visible_` is keyed by the new paths.
    visible_ = std::move(kept);

    CGFloat minY = 0, maxY = 0;
    visibleRange(minY, maxY, overscanDistance);
    {
        const bool wasTiling = tiling_;
        tiling_ = true;
        // Measured before the rows are picked, since a changed height shifts the rows after it and
        // so changes which ones fall in the range. `tiling_` goes back to its earlier value and
        // not simply to false, as it may have been set already.
        measureRowsIn(minY, maxY, false);
        tiling_ = wasTiling;
    }
    const auto rows = geometry_->rowsIntersecting(minY, maxY);
    const std::set<IndexPath> wanted(rows.begin(), rows.end());
    for (auto it = visible_.begin(); it != visible_.end();) {
        if (wanted.contains(it->first)) {
            ++it;
            continue;
        }
        if (it->second->superview().get() == this) {
            // Pushed out of view: it slides to its new place, then goes.
            gone.push_back(std::make_shared<Disappearing>(
                Disappearing{it->second, it->first, {rowFrame(it->first), 1}}));
        } else {
            recycle(it->second, it->first, false);
        }
        it = visible_.erase(it);
    }
    for (const auto& path : rows) {
        auto found = visible_.find(path);
        if (found != visible_.end() && found->second->superview().get() == this) continue;
        if (found == visible_.end()) found = visible_.emplace(path, makeCell(path)).first;
        const auto cell = found->second;
        // Keeps an animation that surrounds this call from picking up the cell's setup and its
        // starting look.
        UIView::performWithoutAnimation([&] {
            configureCell(*cell, path);
            const auto& source = plan.rowSources[std::size_t(path.section)][std::size_t(path.item)];
            RowLook start{cell->frame(), 1};
            if (source && old.contains(*source)) {
                // A row that was out of view slides in from where it was.
                const table::Span span = old.row(*source);
                // Just the vertical position is the old one; size and x are already the new ones.
                // A row that was at y 900 and now belongs at 500 starts at 900 and slides up 400.
                start.frame = {cell->frame().minX(), span.y, cell->frame().width(), cell->frame().height()};
            } else if (animations.arriving(path) != Animation::none) {
                start = offstage(cell->frame(), animations.arriving(path));
            }
            if (animate) {
                // This is the start of the animation. `body` configures every visible cell again
                // inside the animated block, which brings it to its final place.
                cell->setFrame(start.frame);
                cell->setAlpha(start.alpha);
            }
        });
        if (d) d->willDisplayCell(*this, *cell, path);
        UIView::performWithoutAnimation([&] { insertSubview(cell, 0); });
    }
    // The new cells were inserted at the very back, below those already leaving, so the leaving
    // ones are sent behind them again.
    for (const auto& leavingCell : gone) sendSubviewToBack(leavingCell->cell);

    // The cells' own animations hold this completion, so it holds them weakly.
    std::vector<std::pair<std::weak_ptr<UITableViewCell>, IndexPath>> leavers;
    for (const auto& leavingCell : gone) leavers.emplace_back(leavingCell->cell, leavingCell->indexPath);
    // The table is held weakly too, so a running animation does not keep it alive. If it has gone,
    // the cells are not recycled, but the caller's completion still runs.
    const auto finish = [weakSelf = std::weak_ptr(std::static_pointer_cast<UITableView>(shared_from_this())),
                         leavers = std::move(leavers), completion](bool finished) {
        if (const auto self = weakSelf.lock()) {
            for (const auto& [weakCell, indexPath] : leavers) {
                const auto cell = weakCell.lock();
                if (!cell) continue;
                self->recycle(cell, indexPath, true);
                // A leaving cell may have been faded out, and must be opaque again when it is
                // reused.
                cell->setAlpha(1);
            }
            self->setNeedsLayout();
        }
        if (completion) completion(finished);
    };
    // Captures this function's locals by reference, so it must run before applyUpdate returns.
    const auto body = [&] {
        for (const auto& [path, cell] : visible_)
            if (cell->superview().get() == this) configureCell(*cell, path);
        for (const auto& leavingCell : gone) {
            leavingCell->cell->setFrame(leavingCell->end.frame);
            // Without this check, a cell hidden above could come back: one leaving `right` has an
            // end alpha of 1, even when nothing animates.
            if (leavingCell->cell->alpha() != 0) leavingCell->cell->setAlpha(leavingCell->end.alpha);
        }
        placeTableHeaderFooter();
        layoutSectionViews(minY, maxY);
    };
    setContentSize({bounds().width(), geometry_->contentHeight()});
    if (animate) {
        UIView::animate(
            rowAnimationDuration, 0,
            UIViewAnimationOptions::allowUserInteraction | UIViewAnimationOptions::beginFromCurrentState,
            body, finish);
    } else {
        UIView::performWithoutAnimation(body);
        // Does at once what `finish` does after an animation. The completion still goes through
        // the run loop, so it is not called from inside endUpdates.
        for (const auto& leavingCell : gone) {
            recycle(leavingCell->cell, leavingCell->indexPath, true);
            leavingCell->cell->setAlpha(1);
        }
        if (completion) foundation::RunLoop::main().perform([completion] { completion(true); });
    }
}

}  // namespace ui
