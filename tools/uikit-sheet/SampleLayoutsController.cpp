/*
 * Builds a development screen at fixed positions for a 390-point width, with three collection
 * views that differ in layout but share one data source and one cell class. viewDidLoad makes each
 * list through a local helper and tags it; Tiles reads the tag to choose the item count and corner
 * radius, then hands number, colour and radius to the cell. viewDidAppear moves two of the lists
 * away from their start, using the behaviour and strip stored at load. The other functions present
 * a tip, a popup card and a glass sheet filled with sample text.
 */
#include "SampleLayoutsController.hpp"

#include <string>

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Theme/Palette.hpp"
#include "Presentation/ComponentsFactory/ComponentsFactory.hpp"
#include "Presentation/SharedElements/BackgroundSounds/MaterialPageHostingController.hpp"
#include "Presentation/SharedElements/GlassSheet/GlassActionSheet.hpp"
#include "Presentation/SharedElements/Layouts/CollectionViewPeekingBehavior.hpp"
#include "Presentation/SharedElements/Layouts/CollectionViewSnapAndScaleFlowLayout.hpp"
#include "Presentation/SharedElements/Layouts/CollectionViewWaterfallLayout.hpp"
#include "Presentation/SharedElements/Popup/PopupViewController.hpp"
#include "Presentation/SharedElements/Tips/TipUIPopoverViewController.hpp"
#include "Presentation/SharedElements/Views/Style/KitColors.hpp"
#include "Presentation/UserStories/28.ActionSheet/Views/TimerWheelPickerView.hpp"
#include "ui/UICollectionView.hpp"
#include "ui/UICollectionViewDataSource.hpp"
#include "ui/UICollectionViewDelegate.hpp"
#include "ui/UILabel.hpp"
#include "ui/UISheetPresentationController.hpp"
#include "ui/UIStackView.hpp"

namespace zova {

namespace {

ComponentsFactory factory;

// A rounded, numbered tile.
class TileCell : public ui::UICollectionViewCell {
public:
    std::shared_ptr<ui::UILabel> label = std::make_shared<ui::UILabel>();
    // Runs again when a cell is reused, so it sets each property anew and adds the label only
    // while it has no superview. Items count from 0 but labels from 1: item 0 shows 1.
    void configure(std::ptrdiff_t item, const ui::UIColor& colour, ui::CGFloat radius) {
        contentView()->setBackgroundColor(colour);
        contentView()->layer()->setCornerRadius(radius);
        contentView()->setClipsToBounds(true);
        if (!label->superview()) contentView()->addSubview(label);
        label->setText(std::to_string(item + 1));
        label->setTextColor(Palette::text());
        label->setFont(ui::UIFont::boldSystemFont(18));
        label->setTextAlignment(ui::NSTextAlignment::center);
    }
    // The label has no constraints, so it takes the content view's bounds here, after the base
    // class has done its own layout.
    void layoutSubviews() override {
        ui::UICollectionViewCell::layoutSubviews();
        label->setFrame(contentView()->bounds());
    }
};

// Palette is read once, on the first call, and the static array keeps the returned reference valid
// afterwards. Items past the fifth wrap round: item 7 gives 7 % 5 = 2, the rowPressed colour.
const ui::UIColor& paletteColour(std::ptrdiff_t item) {
    static const ui::UIColor colours[] = {Palette::accent(), Palette::tag(), Palette::rowPressed(),
                                          Palette::warning(), Palette::muted()};
    return colours[std::size_t(item) % std::size(colours)];
}

std::shared_ptr<ui::UIView> heading(const char* key, ui::CGFloat y, bool large = false) {
    auto label = large ? factory.largeTitleLabel(localized(key)) : factory.smallTitleLabel(localized(key));
    label->setTextAlignment(ui::NSTextAlignment::natural);
    if (!large) label->setTextColor(Palette::muted());
    label->setFrame({{16, y}, {358, large ? 40.0 : 22.0}});
    return label;
}

}  // namespace

// Answers all three collections, told apart by their tags.
struct SampleLayoutsController::Tiles : ui::UICollectionViewDataSource,
                                        ui::UICollectionViewDelegate,
                                        CollectionViewWaterfallLayoutDelegate {
    enum Tag { pager = 1, strip, wall };
    std::ptrdiff_t numberOfItemsInSection(ui::UICollectionView& view, std::ptrdiff_t) override {
        return view.tag == pager ? 5 : view.tag == strip ? 8 : 10;
    }
    std::shared_ptr<ui::UICollectionViewCell> cellForItemAt(ui::UICollectionView& view,
                                                            const foundation::IndexPath& path) override {
        // The cast relies on "tile" being registered for TileCell, which the helper in viewDidLoad
        // does before it sets the data source.
        auto cell = std::dynamic_pointer_cast<TileCell>(view.dequeueReusableCell("tile", path));
        // Strip cells are 48 points square, so a radius of 24 makes them circles.
        auto radius = view.tag == strip ? 24.0 : 16.0;
        cell->configure(path.item, paletteColour(path.item), radius);
        return cell;
    }
    ui::CGSize sizeForItemAt(ui::UICollectionView&, CollectionViewWaterfallLayout&,
                             const foundation::IndexPath& path) override {
        // The width stays 100 and only the height varies, repeating after six items: item 3 is 100
        // by 180, and item 7 uses ratio 7 % 6 = 1, so 100 by 100.
        static const ui::CGFloat ratios[] = {1.5, 1.0, 1.2, 1.8, 0.8, 1.3};
        return {100, 100 * ratios[std::size_t(path.item) % std::size(ratios)]};
    }
};

// The header only declares Tiles, so it has to be created here, where its definition is known, and
// it exists before viewDidLoad hands it to the lists.
SampleLayoutsController::SampleLayoutsController() : tiles_(std::make_shared<Tiles>()) {}
SampleLayoutsController::~SampleLayoutsController() = default;

void SampleLayoutsController::viewDidLoad() {
    view()->setBackgroundColor(Palette::screenBackground());
    view()->addSubview(heading("kitSample_layouts", 56, true));
    auto collection = [&](ui::CGRect frame, std::shared_ptr<ui::UICollectionViewLayout> layout, int tag) {
        auto list = ui::UICollectionView::make(frame, std::move(layout));
        // Tiles answers by tag, so the tag goes on before the data source that will be asked for
        // counts and cells.
        list->tag = tag;
        list->setBackgroundColor(ui::UIColor::clear());
        list->registerCell<TileCell>("tile");
        list->dataSource = tiles_;
        list->delegate = std::static_pointer_cast<ui::UIScrollViewDelegate>(
            std::static_pointer_cast<ui::UICollectionViewDelegate>(tiles_));
        view()->addSubview(list);
        return list;
    };
    view()->addSubview(heading("kitSample_pager", 108));
    behavior_ = CollectionViewPeekingBehavior::make({.cellSpacing = 12, .cellPeekWidth = 24});
    pager_ = collection({{0, 136}, {390, 160}}, ui::UICollectionViewFlowLayout::make(), Tiles::pager);
    configureForPeekingBehavior(*pager_, *behavior_);
    view()->addSubview(heading("kitSample_strip", 312));
    auto snap = std::make_shared<CollectionViewSnapAndScaleFlowLayout>();
    snap->scaleRatio = 16.0 / 9.0;
    snap->setItemSize({48, 48});
    snap->setMinimumLineSpacing(2);
    snap->setMinimumInteritemSpacing(0);
    strip_ = collection({{0, 344}, {390, 88}}, snap, Tiles::strip);
    // Lets the first and last cells rest 40 points in from the edges; the offset in viewDidAppear
    // counts on the same 40.
    strip_->setContentInset({0, 40, 0, 40});
    view()->addSubview(heading("kitSample_waterfall", 456));
    auto waterfall = std::make_shared<CollectionViewWaterfallLayout>();
    waterfall->setMinimumColumnSpacing(12);
    waterfall->setMinimumInteritemSpacing(12);
    waterfall->setSectionInset({0, 16, 16, 16});
    wall_ = collection({{0, 484}, {390, 360}}, waterfall, Tiles::wall);
}

// Runs on each appearance, so returning to the screen puts both lists back at these positions. It
// needs the members that viewDidLoad fills.
void SampleLayoutsController::viewDidAppear(bool animated) {
    ui::UIViewController::viewDidAppear(animated);
    // The pager on its second card, the strip on its third cell.
    behavior_->scrollToItem(1, false);
    // Cells are 48 + 2 = 50 points apart, so the third starts at 100. Taking off the left inset of
    // 40 gives an offset of 60, which leaves that cell 40 points from the left edge, where the
    // first one rests initially.
    strip_->setContentOffset({2 * 50 - 40, 0});
}

namespace {

// A dark card with a title, a line of text and the countdown wheel.
class SamplePopupContent : public ui::UIViewController {
public:
    void viewDidLoad() override {
        ui::UIViewController::viewDidLoad();
        view()->setBackgroundColor(Palette::sheetBackground());
        view()->layer()->setCornerRadius(24);
        auto title = factory.largeTitleLabel(localized("kitSample_weekTitle"));
        auto subtitle = factory.smallTitleLabel(localized("kitSample_weekSubtitle"));
        subtitle->setTextColor(Palette::muted());
        auto wheel = makeTimerWheel({.initialDuration = 45 * 60});
        auto stack = ui::UIStackView::make({title, subtitle, wheel});
        stack->setAxis(ui::NSLayoutConstraintAxis::vertical);
        stack->setSpacing(8);
        stack->setTranslatesAutoresizingMaskIntoConstraints(false);
        view()->addSubview(stack);
        // Constants are added to the anchor's position, so the bottom and trailing ones are
        // negative to move inward. With top and bottom both tied, the card's height follows the
        // stack's height plus 24 + 16.
        ui::NSLayoutConstraint::activate(
            {stack->topAnchor().constraintEqualTo(view()->topAnchor(), 24),
             stack->bottomAnchor().constraintEqualTo(view()->bottomAnchor(), -16),
             stack->leadingAnchor().constraintEqualTo(view()->leadingAnchor(), 20),
             stack->trailingAnchor().constraintEqualTo(view()->trailingAnchor(), -20)});
    }
};

}  // namespace

// The tip is anchored to strip_, which is empty until viewDidLoad has run, so the screen must be
// loaded first.
void SampleLayoutsController::presentSampleTip() {
    present(TipUIPopoverViewController::make(PopupTip{localized("kitSample_popUp")}, strip_), false);
}

void presentSamplePopup(ui::UIViewController& presenter) {
    auto popup = PopupViewController::make(std::make_shared<SamplePopupContent>());
    // overFullScreen leaves the presenter's view in place beneath the popup, where fullScreen
    // would remove it after the transition.
    popup->modalPresentationStyle = ui::UIModalPresentationStyle::overFullScreen;
    popup->modalTransitionStyle = ui::UIModalTransitionStyle::crossDissolve;
    presenter.present(popup, true);
}

void presentSampleGlassSheet(ui::UIViewController& presenter) {
    GlassActionSheetModel model{.title = localized("kitSample_sheetTitle")};
    for (const char* key : {"kitSample_rain", "kitSample_forest", "kitSample_soundOff"}) {
        ActionButtonConfigurationModel action;
        action.title = localized(key);
        model.actionModels.push_back(std::move(action));
    }
    auto sheet = MaterialPageHostingController<GlassActionSheetView>::make(
        GlassActionSheetView{GlassActionSheetViewModel::make(std::move(model))});
    // The style is set first because, as in UIKit, a sheet presentation controller is only there
    // for sheet styles.
    sheet->modalPresentationStyle = ui::UIModalPresentationStyle::pageSheet;
    // The detent is 3 * 60 + 24 = 204 points. Its 3 matches the three keys in the loop above, so a
    // change to that list needs a change here too.
    sheet->sheetPresentationController()->setDetents({ui::UISheetPresentationControllerDetent::custom(
        [](const auto&) { return std::optional<ui::CGFloat>(3 * 60 + 24); })});
    presenter.present(sheet, true);
}

}  // namespace zova
