/*
 * Lays out a list of arranged views in a row or a column and reports the size they need together.
 * Property setters and edits of the list end in arrangementChanged, which invalidates the
 * intrinsic size and asks for a new layout. arrangedFrames measures the visible views, has a Run
 * divide the length along the axis, and places the views across it; layoutSubviews applies the
 * frames. customSpacing_ is keyed by raw view pointer, so a view's entry is erased when it leaves
 * the arranged list.
 */
#include "ui/UIStackView.hpp"

#include <algorithm>
#include <numeric>
#include <utility>

#include "foundation/RunLoop.hpp"

namespace ui {
namespace {

bool horizontal(NSLayoutConstraintAxis axis) { return axis == NSLayoutConstraintAxis::horizontal; }

CGFloat along(CGSize size, NSLayoutConstraintAxis axis) {
    return horizontal(axis) ? size.width : size.height;
}
CGFloat across(CGSize size, NSLayoutConstraintAxis axis) {
    return horizontal(axis) ? size.height : size.width;
}

using Offer = UIView::ArrangedOffer;

// How an arranged view takes the room across the axis: all of it when the stack fills, else its
// own size up to the room.
Offer::Across acrossFor(UIStackViewAlignment alignment) {
    return alignment == UIStackViewAlignment::fill ? Offer::Across::fill : Offer::Across::atMost;
}

}  // namespace

UIStackView::UIStackView(const CGRect& frame) : UIView(frame) { isOpaque = false; }

UIStackView::~UIStackView() = default;

std::shared_ptr<UIStackView> UIStackView::make(const CGRect& frame) {
    auto stack = std::make_shared<UIStackView>(frame);
    return stack;
}

std::shared_ptr<UIStackView> UIStackView::make(const std::vector<std::shared_ptr<UIView>>& arrangedSubviews) {
    auto stack = make();
    for (const auto& view : arrangedSubviews) stack->addArrangedSubview(view);
    return stack;
}

// A hidden view takes no room in the stack, so the others must be arranged again. Subviews that
// are not arranged do not affect the arrangement.
void UIStackView::subviewHiddenDidChange(UIView& subview) {
    const bool arranged = std::any_of(arranged_.begin(), arranged_.end(),
                                      [&subview](const auto& view) { return view.get() == &subview; });
    if (arranged) arrangementChanged();
}

void UIStackView::arrangementChanged() {
    invalidateIntrinsicContentSize();
    setNeedsLayout();
}

void UIStackView::setAxis(NSLayoutConstraintAxis axis) {
    if (axis == axis_) return;
    axis_ = axis;
    arrangementChanged();
}

void UIStackView::setDistribution(UIStackViewDistribution distribution) {
    if (distribution == distribution_) return;
    distribution_ = distribution;
    arrangementChanged();
}

void UIStackView::setAlignment(UIStackViewAlignment alignment) {
    if (alignment == alignment_) return;
    alignment_ = alignment;
    arrangementChanged();
}

void UIStackView::setSpacing(CGFloat spacing) {
    if (spacing == spacing_) return;
    spacing_ = spacing;
    arrangementChanged();
}

void UIStackView::setLayoutMarginsRelativeArrangement(bool relative) {
    if (relative == marginsRelative_) return;
    marginsRelative_ = relative;
    arrangementChanged();
}

void UIStackView::addArrangedSubview(const std::shared_ptr<UIView>& view) {
    insertArrangedSubview(view, arranged_.size());
}

void UIStackView::insertArrangedSubview(const std::shared_ptr<UIView>& view, std::size_t index) {
    if (!view || view.get() == this) return;
    // Inserting a view that is already arranged moves it. It is taken out first, so the index
    // counts positions in the list without it: moving A to index 2 in A, B, C gives B, C, A. Its
    // custom spacing stays with it.
    if (auto found = std::find(arranged_.begin(), arranged_.end(), view); found != arranged_.end()) {
        arranged_.erase(found);
    }
    // An index past the end appends.
    index = std::min(index, arranged_.size());
    arranged_.insert(arranged_.begin() + std::ptrdiff_t(index), view);
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    // A view that is already a subview is not added again, so moving it within the arranged list
    // leaves the subview order alone.
    if (view->superview().get() != this) addSubview(view);
    arrangementChanged();
}

// Ends the arranging only: the view remains a subview, and clearing its arranged frame releases it
// from the place the stack gave it.
void UIStackView::removeArrangedSubview(const std::shared_ptr<UIView>& view) {
    auto found = std::find(arranged_.begin(), arranged_.end(), view);
    if (found == arranged_.end()) return;
    arranged_.erase(found);
    customSpacing_.erase(view.get());
    view->setArrangedFrame(std::nullopt);
    arrangementChanged();
}

void UIStackView::willRemoveSubview(UIView& subview) {
    // A view that leaves the stack stops being arranged.
    auto found = std::find_if(arranged_.begin(), arranged_.end(),
                              [&](const auto& item) { return item.get() == &subview; });
    if (found == arranged_.end()) return;
    arranged_.erase(found);
    customSpacing_.erase(&subview);
    arrangementChanged();
}

void UIStackView::setCustomSpacing(CGFloat spacing, const std::shared_ptr<UIView>& after) {
    if (!after) return;
    // The default is stored as the absence of an entry, so customSpacing returns useDefaultSpacing
    // for such a view and the layout falls back to spacing_.
    if (spacing == useDefaultSpacing)
        customSpacing_.erase(after.get());
    else
        customSpacing_[after.get()] = spacing;
    arrangementChanged();
}

CGFloat UIStackView::customSpacing(const std::shared_ptr<UIView>& after) const {
    auto found = customSpacing_.find(after.get());
    return found == customSpacing_.end() ? useDefaultSpacing : found->second;
}

UIEdgeInsets UIStackView::contentInsets() const {
    return marginsRelative_ ? layoutMargins() : UIEdgeInsets{};
}

namespace {

// The visible arranged views along the axis: their lengths, the gaps after them and, once
// distributed, where each starts.
struct Run {
    struct Item {
        std::size_t index;  // in the arranged views
        CGSize size;
        UILayoutPriority hugging;
        UILayoutPriority resistance;
    };
    std::vector<Item> items;
    std::vector<CGFloat> sizes;
    // One entry per item. The last must be zero before measure runs, since no view follows it.
    std::vector<CGFloat> gaps;
    std::vector<CGFloat> starts;
    CGFloat gapsTotal = 0;
    // Sum of the measured lengths. Distributing changes sizes but not this total, so it keeps
    // describing the natural lengths.
    CGFloat content = 0;

    std::size_t count() const { return items.size(); }

    // Needs items and gaps filled in beforehand. The totals are added to and not reset, so call it
    // once per Run.
    void measure(NSLayoutConstraintAxis axis) {
        const std::size_t n = count();
        sizes.resize(n);
        starts.resize(n);
        for (std::size_t i = 0; i < n; ++i) {
            sizes[i] = along(items[i].size, axis);
            gapsTotal += gaps[i];
            content += sizes[i];
        }
    }

    // Fill: the extra room goes to the view that hugs least; a shortfall comes out of the
    // views that resist compression least. Among equals the later view gives or takes.
    void fill(CGFloat length) {
        const std::size_t n = count();
        // With lengths 50 and 30 and a gap of 10, a length of 120 leaves 30 extra, which goes to a
        // single view; a length of 80 leaves -10, a shortfall.
        CGFloat extra = length - content - gapsTotal;
        if (extra > 0) {
            // Needs at least one item, which arrangedFrames ensures by returning early. The scan
            // starts at the end and replaces the choice only for strictly lower hugging, so the
            // later view wins a tie.
            std::size_t chosen = n - 1;
            for (std::size_t i = n - 1; i-- > 0;) {
                if (items[i].hugging < items[chosen].hugging) chosen = i;
            }
            sizes[chosen] += extra;
        } else if (extra < 0) {
            std::vector<std::size_t> order(n);
            std::iota(order.begin(), order.end(), 0);
            std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
                const auto pa = items[a].resistance;
                const auto pb = items[b].resistance;
                return pa != pb ? pa < pb : a > b;
            });
            for (std::size_t i : order) {
                // A view gives up at most its whole length before the next one is asked. With
                // lengths 50 and 30, equal resistance and a shortfall of 40, the second view drops
                // to 0 and the first to 40. If the gaps alone exceed the length, the views end at
                // zero and the gaps run over.
                const CGFloat take = std::min(sizes[i], -extra);
                sizes[i] -= take;
                extra += take;
                if (extra >= 0) break;
            }
        }
    }

    void placeInOrder() {
        CGFloat position = 0;
        for (std::size_t i = 0; i < count(); ++i) {
            starts[i] = position;
            position += sizes[i] + gaps[i];
        }
    }

    // Centres evenly spaced from the first view's to the last one's, as long as the views keep
    // at least their spacing apart; false (nothing placed) when they would not.
    bool centreEvenly(CGFloat length) {
        // Needs at least two views, as the step divides by n - 1. For a length of 200, lengths 40,
        // 20 and 40 and gaps of 10, the first and last centres are 20 and 180, the step is 80 and
        // the views start at 0, 90 and 160.
        const std::size_t n = count();
        const CGFloat first = sizes.front() / 2;
        const CGFloat last = length - sizes.back() / 2;
        const CGFloat step = (last - first) / CGFloat(n - 1);
        bool fits = length >= content + gapsTotal;
        for (std::size_t i = 0; fits && i + 1 < n; ++i) {
            // Half of both neighbours comes off the step to give the clear space between them. The
            // small tolerance keeps rounding from rejecting a space that exactly matches the gap.
            fits = step - sizes[i] / 2 - sizes[i + 1] / 2 >= gaps[i] - 1e-9;
        }
        if (!fits) return false;
        for (std::size_t i = 0; i < n; ++i) starts[i] = first + step * CGFloat(i) - sizes[i] / 2;
        return true;
    }

    void distribute(UIStackViewDistribution distribution, CGFloat length) {
        const std::size_t n = count();
        switch (distribution) {
            case UIStackViewDistribution::fill:
                fill(length);
                break;
            case UIStackViewDistribution::fillEqually:
                // Measured lengths are ignored: a length of 320 with gaps totalling 20 gives three
                // views 100 each.
                std::fill(sizes.begin(), sizes.end(),
                          std::max<CGFloat>(0, (length - gapsTotal) / CGFloat(n)));
                break;
            case UIStackViewDistribution::fillProportionally: {
                const CGFloat room = std::max<CGFloat>(0, length - gapsTotal);
                // Lengths 50 and 100 in a room of 300 become 100 and 200. When the measured
                // lengths add up to zero there is no proportion to keep, so the room is shared
                // equally.
                for (std::size_t i = 0; i < n; ++i)
                    sizes[i] = content > 0 ? room * sizes[i] / content : room / CGFloat(n);
                break;
            }
            case UIStackViewDistribution::equalSpacing: {
                const CGFloat free = length - content;
                // The free room replaces the requested gaps, custom ones included: three views
                // totalling 140 in a length of 200 leave 60, so both gaps become 30. If that would
                // be tighter than the requested spacing, or there is a single view, the gaps stay
                // and the lengths adapt through fill.
                if (n > 1 && free >= gapsTotal) {
                    const CGFloat gap = free / CGFloat(n - 1);
                    for (std::size_t i = 0; i + 1 < n; ++i) gaps[i] = gap;
                } else {
                    fill(length);
                }
                break;
            }
            case UIStackViewDistribution::equalCentering:
                // Returns without placeInOrder, because centreEvenly has already set the starts
                // and placing in order would overwrite them.
                if (n > 1 && centreEvenly(length)) return;
                fill(length);
                break;
        }
        placeInOrder();
    }
};

// Where a view of thickness `own` sits across the axis: its start and its thickness.
std::pair<CGFloat, CGFloat> placeAcross(UIStackViewAlignment alignment, CGFloat own, CGFloat thickness) {
    switch (alignment) {
        case UIStackViewAlignment::fill:
            return {0, thickness};
        case UIStackViewAlignment::leading:
        case UIStackViewAlignment::firstBaseline:
            return {0, std::min(own, thickness)};
        case UIStackViewAlignment::center:
            // A view 20 thick in a thickness of 50 starts at 15; one thicker than the room is cut
            // to it and starts at 0.
            return {(thickness - std::min(own, thickness)) / 2, std::min(own, thickness)};
        case UIStackViewAlignment::trailing:
        case UIStackViewAlignment::lastBaseline:
            return {thickness - std::min(own, thickness), std::min(own, thickness)};
    }
    return {0, thickness};
}

}  // namespace

std::vector<CGRect> UIStackView::arrangedFrames(const CGRect& bounds) const {
    // One frame per arranged view, in the same order. Hidden views keep an empty rectangle, so an
    // index is valid in both lists.
    std::vector<CGRect> frames(arranged_.size(), CGRect{});
    const UIEdgeInsets insets = contentInsets();
    const CGRect area{bounds.minX() + insets.left, bounds.minY() + insets.top,
                      std::max<CGFloat>(0, bounds.width() - insets.left - insets.right),
                      std::max<CGFloat>(0, bounds.height() - insets.top - insets.bottom)};
    const CGFloat thickness = across(area.size, axis_);
    const Offer offer{axis_, thickness, acrossFor(alignment_)};
    Run run;
    for (std::size_t i = 0; i < arranged_.size(); ++i) {
        const UIView& view = *arranged_[i];
        if (view.isHidden()) continue;
        const auto custom = customSpacing_.find(&view);
        const CGFloat base = spacing_ == spacingUseSystem ? systemSpacing : spacing_;
        CGFloat gap = custom == customSpacing_.end() ? base : custom->second;
        // A custom spacing can itself be the system marker, so the marker is resolved again after
        // the choice between custom and default.
        if (gap == spacingUseSystem) gap = systemSpacing;
        run.items.push_back({i, view.arrangedFittingSize(offer), view.contentHuggingPriority(axis_),
                             view.contentCompressionResistancePriority(axis_)});
        run.gaps.push_back(gap);
    }
    if (run.items.empty()) return frames;
    // The last visible view has nothing after it; its gap would otherwise count in the total and
    // shorten the room for the views.
    run.gaps.back() = 0;

    run.measure(axis_);
    run.distribute(distribution_, along(area.size, axis_));

    for (std::size_t i = 0; i < run.count(); ++i) {
        // Across the axis the measured size counts, while along it the distributed length does.
        const auto [crossStart, crossSize] =
            placeAcross(alignment_, across(run.items[i].size, axis_), thickness);
        frames[run.items[i].index] =
            horizontal(axis_)
                ? CGRect{area.minX() + run.starts[i], area.minY() + crossStart, run.sizes[i], crossSize}
                : CGRect{area.minX() + crossStart, area.minY() + run.starts[i], crossSize, run.sizes[i]};
    }
    return frames;
}

// An arranged view's own thickness across the axis (what the stack's content needs) and its
// length along it at the thickness the stack gives it at its current size (`room`).
CGSize UIStackView::contentSize(const UIView& view, CGFloat room) const {
    const CGSize own = view.arrangedFittingSize({axis_, room, Offer::Across::own});
    // Without room across the axis, as before the stack has a size, both dimensions come from the
    // view's own size.
    if (room <= 0) return own;
    const CGFloat length = along(view.arrangedFittingSize({axis_, room, acrossFor(alignment_)}), axis_);
    return horizontal(axis_) ? CGSize{length, own.height} : CGSize{own.width, length};
}

// Two views 50 and 30 long with a spacing of 10 and insets of 8 at both ends need 106 along the
// axis. The result also depends on the current bounds through room, so it can change once the
// stack gets its size; layoutSubviews checks for that at its end.
CGSize UIStackView::intrinsicContentSize() const {
    CGFloat length = 0;
    CGFloat thickness = 0;
    bool any = false;
    const UIEdgeInsets insets = contentInsets();
    const CGFloat room =
        std::max<CGFloat>(0, horizontal(axis_) ? bounds().height() - insets.top - insets.bottom
                                               : bounds().width() - insets.left - insets.right);
    for (std::size_t i = 0; i < arranged_.size(); ++i) {
        if (arranged_[i]->isHidden()) continue;
        const CGSize size = contentSize(*arranged_[i], room);
        if (any) {
            // The spacing after the previous visible view.
            std::size_t previous = i;
            // Steps back over hidden views. A visible one must exist before i, because `any` is
            // already set.
            while (previous-- > 0 && arranged_[previous]->isHidden()) {
            }
            const auto custom = customSpacing_.find(arranged_[previous].get());
            const CGFloat base = spacing_ == spacingUseSystem ? systemSpacing : spacing_;
            length += custom == customSpacing_.end() ? base : custom->second;
        }
        length += along(size, axis_);
        thickness = std::max(thickness, across(size, axis_));
        any = true;
    }
    const CGSize content = horizontal(axis_) ? CGSize{length, thickness} : CGSize{thickness, length};
    return {content.width + insets.left + insets.right, content.height + insets.top + insets.bottom};
}

CGSize UIStackView::sizeThatFits(CGSize) const { return intrinsicContentSize(); }

void UIStackView::layoutSubviews() {
    // Measure first: Auto Layout's pass below would give arranged views its own frames for a
    // moment, and a wrapping label measured at that width would report the wrong height.
    auto frames = arrangedFrames(bounds());
    // Has to run before apply, so that the frames computed by the stack are the ones that remain.
    UIView::layoutSubviews();
    // Captures frames by reference, so a second call applies the newly measured ones.
    auto apply = [&] {
        for (std::size_t i = 0; i < arranged_.size(); ++i) {
            UIView& view = *arranged_[i];
            if (view.isHidden()) {
                // Drops the frame from an earlier layout, when the view was still visible.
                view.setArrangedFrame(std::nullopt);
                continue;
            }
            const CGRect& frame = frames[i];
            const CGPoint anchor = view.layer()->anchorPoint();
            // Only the size changes; the view keeps its own bounds origin.
            view.setBounds({view.bounds().origin, frame.size});
            // The centre is where the anchor point lies: a frame starting at 10 and 100 wide, with
            // an anchor of 0.5, puts it at 60.
            view.setCenter(
                {frame.minX() + anchor.x * frame.width(), frame.minY() + anchor.y * frame.height()});
            // Auto Layout places what is inside the view: at this frame, not the view's own size.
            view.setArrangedFrame(frame);
        }
    };
    apply();
    // Views whose height follows their width (wrapping text) measure differently at their new
    // width: once more with what they say now.
    if (auto again = arrangedFrames(bounds()); again != frames) {
        // The second measurement is applied without a third, so the pass ends even if the views
        // would answer differently again.
        frames = std::move(again);
        apply();
    }
    // The content's size may have changed with the views: the layout above measured the stack
    // before, perhaps before its views had their widths.
    const auto measured = engineIntrinsicContentSize();
    // Compares first, so a size that still holds is not invalidated by every layout pass.
    if (measured && *measured != intrinsicContentSize()) invalidateIntrinsicContentSize();
}

}  // namespace ui
