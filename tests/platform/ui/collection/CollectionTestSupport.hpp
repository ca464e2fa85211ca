/*
 * Puts one collection view, its flow layout, data source and delegate into a window so that tests
 * can change the data and read back the cells. The usual way in is fill(): it stores the values in
 * the model, reloads and runs a layout pass, during which the view asks the model for cells. The
 * model dequeues them under the identifier the fixture registered, and cell() and elementViews()
 * then look at the result. A test that changes the model's sections itself must also tell the
 * view, by a reload or an update.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "testsupport/ManualTime.hpp"
#include "ui/TouchDriver.hpp"
#include "ui/UICollectionView.hpp"
#include "ui/UICollectionViewDelegateFlowLayout.hpp"
#include "ui/UICollectionViewFlowLayout.hpp"
#include "ui/UIWindow.hpp"

namespace collectiontest {

using namespace ui;
using foundation::IndexPath;
using namespace std::chrono_literals;

// A cell that remembers the value it shows and how often it was prepared for reuse.
struct ValueCell : UICollectionViewCell {
    using UICollectionViewCell::UICollectionViewCell;
    // Holds -1 until the model sets it, so a cell that was made or reused but never filled shows
    // up in a comparison.
    int value = -1;
    int reuses = 0;
    void prepareForReuse() override {
        UICollectionViewCell::prepareForReuse();
        ++reuses;
        value = -1;
    }
};

// Sections of integer values; each cell shows its value.
struct Model : UICollectionViewDataSource {
    std::vector<std::vector<int>> sections;
    int cellsAsked = 0;
    std::ptrdiff_t numberOfSections(UICollectionView&) override { return std::ptrdiff_t(sections.size()); }
    std::ptrdiff_t numberOfItemsInSection(UICollectionView&, std::ptrdiff_t section) override {
        // The index is used unchecked, so the section must be smaller than sections.size().
        return std::ptrdiff_t(sections[std::size_t(section)].size());
    }
    std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView& view,
                                                        const IndexPath& path) override {
        ++cellsAsked;
        // The identifier must match the one registered on the view. A test may register another
        // class under it, provided that class derives from ValueCell.
        auto cell = view.dequeueReusableCell<ValueCell>("value", path);
        cell->value = sections[std::size_t(path.section)][std::size_t(path.item)];
        return cell;
    }
    std::shared_ptr<UICollectionReusableView> viewForSupplementaryElementOfKind(
        UICollectionView& view, const std::string& kind, const IndexPath& path) override {
        return view.dequeueReusableSupplementaryView(kind, "header", path);
    }
};

// Writes down selection and highlight as the collection view reports them.
struct Recorder : UICollectionViewDelegateFlowLayout {
    std::vector<std::string> events;
    // Section first, then item: IndexPath{5, 0} becomes "0.5", the reverse of the order in the
    // braces.
    static std::string at(const IndexPath& p) {
        return std::to_string(p.section) + "." + std::to_string(p.item);
    }
    void didHighlightItemAt(UICollectionView&, const IndexPath& p) override {
        events.push_back("highlight " + at(p));
    }
    void didUnhighlightItemAt(UICollectionView&, const IndexPath& p) override {
        events.push_back("unhighlight " + at(p));
    }
    void didSelectItemAt(UICollectionView&, const IndexPath& p) override {
        events.push_back("select " + at(p));
    }
    void didDeselectItemAt(UICollectionView&, const IndexPath& p) override {
        events.push_back("deselect " + at(p));
    }
};

// A phone-sized window filled by a collection view with one full-width row of height 100 per
// item, no insets from the safe area.
struct CollectionFixture {
    // Declared first, so it is built before the window and the view and destroyed after them.
    testsupport::ManualTime time;
    std::shared_ptr<UIWindow> window = UIWindow::make({0, 0, 390, 844});
    std::shared_ptr<UICollectionViewFlowLayout> layout = UICollectionViewFlowLayout::make();
    std::shared_ptr<UICollectionView> view;
    std::shared_ptr<Model> model = std::make_shared<Model>();
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
    // Built from the window, so it must stay declared below it.
    TouchDriver driver{window};
    int cellsMade = 0;

    explicit CollectionFixture(std::shared_ptr<UICollectionViewFlowLayout> customLayout = nullptr) {
        // Swapped in before the view is made. The item size and spacings below are then set on the
        // custom layout too, so a test that wants others must set them after the fixture is built.
        if (customLayout) layout = std::move(customLayout);
        layout->setItemSize({390, 100});
        layout->setMinimumLineSpacing(0);
        layout->setMinimumInteritemSpacing(0);
        view = UICollectionView::make({0, 0, 390, 844}, layout);
        // Keeps item 0 at y 0, which the frames expected by the tests count on.
        view->setContentInsetAdjustmentBehavior(UIScrollViewContentInsetAdjustmentBehavior::never);
        // The factory holds a pointer to this fixture, so the fixture must stay where it was
        // built. The counter rises only when a cell is constructed, not when one is reused.
        view->registerCell(
            [this] {
                ++cellsMade;
                return std::make_shared<ValueCell>();
            },
            "value");
        view->registerSupplementaryView<UICollectionReusableView>(UICollectionElementKindSectionHeader,
                                                                  "header");
        view->dataSource = model;
        view->delegate = recorder;
        window->addSubview(view);
    }

    void fill(std::vector<std::vector<int>> sections) {
        model->sections = std::move(sections);
        view->reloadData();
        // The reload by itself does not fetch cells; this pass does, so they can be read as soon
        // as fill() returns.
        window->layoutIfNeeded();
    }

    // The end is left out: range(0, 3) gives 0, 1, 2, and from >= to gives an empty vector.
    static std::vector<int> range(int from, int to) {
        std::vector<int> values;
        for (int v = from; v < to; ++v) values.push_back(v);
        return values;
    }

    // Null when the item has no cell on show, or when its cell is not a ValueCell, so check before
    // dereferencing if the item may be off screen.
    std::shared_ptr<ValueCell> cell(std::ptrdiff_t item, std::ptrdiff_t section = 0) const {
        return std::dynamic_pointer_cast<ValueCell>(view->cellForItem(IndexPath::forItem(item, section)));
    }

    // Element views placed in the collection view (cells, headers, decorations).
    std::size_t elementViews() const {
        std::size_t count = 0;
        for (const auto& sub : view->subviews())
            if (dynamic_cast<UICollectionReusableView*>(sub.get())) ++count;
        return count;
    }
};

}  // namespace collectiontest
