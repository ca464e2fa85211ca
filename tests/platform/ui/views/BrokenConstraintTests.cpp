#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "ViewTestSupport.hpp"
#include "testsupport/ManualTime.hpp"
#include "ui/UILayoutPriority.hpp"
#include "ui/UIWindow.hpp"

namespace ui {

inline void PrintTo(const CGRect& r, std::ostream* os) {
    *os << "(" << r.origin.x << ", " << r.origin.y << ", " << r.size.width << " x " << r.size.height << ")";
}

namespace {

using testing::SizedView;

// A card at the leading edge of a container that keeps its frame, never past its trailing edge,
// with a required width of 100 and, below it, a wish to fill the container: the width can
// hold only while the container is at least 100 wide.
struct CardInContainer {
    testsupport::ManualTime time;
    std::shared_ptr<UIView> container = UIView::make();  // zero size, as a cell before its first layout
    std::shared_ptr<SizedView> card = SizedView::make();
    std::shared_ptr<NSLayoutConstraint> width = card->widthAnchor().constraintEqualToConstant(100);

    CardInContainer() {
        container->addSubview(card);
        auto fill = card->widthAnchor().constraintEqualTo(container->widthAnchor());
        fill->setPriority(layoutPriority::defaultLow);
        NSLayoutConstraint::activate({
            card->leadingAnchor().constraintEqualTo(container->leadingAnchor()),
            card->trailingAnchor().constraintLessThanOrEqualTo(container->trailingAnchor()),
            card->topAnchor().constraintEqualTo(container->topAnchor()),
            card->bottomAnchor().constraintEqualTo(container->bottomAnchor()),
            fill,
        });
        width->identifier = "card width";
        width->setActive(true);
        container->layoutIfNeeded();
    }

    CGRect resize(CGFloat containerWidth) {
        container->setFrame({0, 0, containerWidth, 40});
        container->layoutIfNeeded();
        return card->frame();
    }
};

TEST(BrokenConstraints, ARequiredConstraintBrokenAtZeroSizeHoldsAgainWheneverItCan) {
    CardInContainer f;
    EXPECT_EQ(f.card->frame().size, (CGSize{0, 0})) << "broken while the container has no size";
    EXPECT_TRUE(f.width->isActive());
    // In order: room for it, too narrow again (the others hold), room again.
    for (const auto& [containerWidth, expected] :
         {std::pair{300.0, CGRect{0, 0, 100, 40}}, std::pair{60.0, CGRect{0, 0, 60, 40}},
          std::pair{300.0, CGRect{0, 0, 100, 40}}}) {
        EXPECT_EQ(f.resize(containerWidth), expected) << containerWidth;
    }
}

TEST(BrokenConstraints, ABrokenConstraintEndedOrChangedIsNotBroughtBackAsItWas) {
    {
        CardInContainer f;
        f.width->setActive(false);
        EXPECT_EQ(f.resize(300), (CGRect{0, 0, 300, 40})) << "an ended constraint stays out";
    }
    {
        CardInContainer f;
        f.width->setConstant(180);
        EXPECT_EQ(f.resize(300), (CGRect{0, 0, 180, 40})) << "the new constant, not the old one";
        EXPECT_EQ(f.resize(100), (CGRect{0, 0, 100, 40}));
        EXPECT_EQ(f.resize(300), (CGRect{0, 0, 180, 40}));
    }
}

TEST(BrokenConstraints, MeasuringWhileAConstraintIsBrokenLeavesTheFramesAlone) {
    // Measured on its own, the container could hold the card's width; measuring must neither
    // keep it in nor break the container's own frame for it.
    CardInContainer f;
    f.resize(60);
    (void)f.container->systemLayoutSizeFitting(UIView::layoutFittingCompressedSize);
    f.container->setNeedsLayout();
    f.container->layoutIfNeeded();
    EXPECT_EQ(f.container->frame(), (CGRect{0, 0, 60, 40}));
    EXPECT_EQ(f.card->frame(), (CGRect{0, 0, 60, 40}));
    EXPECT_EQ(f.resize(300), (CGRect{0, 0, 100, 40}));
}

}  // namespace
}  // namespace ui

namespace ui {
namespace {

int reports(const std::string& log) {
    int count = 0;
    for (std::size_t at = log.find("Unable to simultaneously"); at != std::string::npos;
         at = log.find("Unable to simultaneously", at + 1))
        ++count;
    return count;
}

// Views being put together contradict each other for a moment (a row's minimum height against
// the zero frame it has before it is placed): only what is still broken when views are laid out
// is reported, and that once.
TEST(BrokenConstraints, OnlyWhatIsStillBrokenWhenViewsAreLaidOutIsReported) {
    testsupport::ManualTime time;
    auto container = UIView::make({0, 0, 300, 400});
    auto row = UIView::make();
    auto content = testing::SizedView::make();
    row->addSubview(content);
    ::testing::internal::CaptureStderr();
    NSLayoutConstraint::activate({content->topAnchor().constraintEqualTo(row->topAnchor()),
                                  content->bottomAnchor().constraintEqualTo(row->bottomAnchor()),
                                  row->heightAnchor().constraintGreaterThanOrEqualToConstant(47)});
    row->setTranslatesAutoresizingMaskIntoConstraints(false);
    container->addSubview(row);
    NSLayoutConstraint::activate({row->leadingAnchor().constraintEqualTo(container->leadingAnchor()),
                                  row->topAnchor().constraintEqualTo(container->topAnchor()),
                                  row->widthAnchor().constraintEqualToConstant(300)});
    container->layoutIfNeeded();
    EXPECT_EQ(reports(::testing::internal::GetCapturedStderr()), 0);
    EXPECT_EQ(row->frame(), (CGRect{0, 0, 300, 47}));

    // A card laid out while its container has no size: a real conflict, reported once it is
    // still broken when laid out in a window, and not while it is put together off screen.
    ::testing::internal::CaptureStderr();
    CardInContainer f;
    f.container->setNeedsLayout();
    f.container->layoutIfNeeded();
    EXPECT_EQ(reports(::testing::internal::GetCapturedStderr()), 0) << "off screen";
    auto window = UIWindow::make({0, 0, 300, 400});
    ::testing::internal::CaptureStderr();
    window->addSubview(f.container);
    window->layoutIfNeeded();
    window->setNeedsLayout();
    window->layoutIfNeeded();
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(reports(log), 1) << log;
    EXPECT_NE(log.find("\"card width\" ui::testing::SizedView.width == 100"), std::string::npos)
        << "the report names the constraint and its view: " << log;
}

}  // namespace
}  // namespace ui
