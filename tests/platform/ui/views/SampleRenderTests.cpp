// A screen-like view tree rendered headless and compared with reference/sample-screen.png
// (regenerate with ZOVA_UPDATE_REFERENCES=1; ZOVA_RENDER_OUT=<folder> writes what is drawn).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "ViewTestSupport.hpp"
#include "testsupport/ManualTime.hpp"
#include "ui/CAGradientLayer.hpp"
#include "ui/CATextLayer.hpp"
#include "ui/NSAttributedString.hpp"
#include "ui/UIGraphics.hpp"
#include "ui/UIWindow.hpp"

namespace ui {
namespace {

// Draws its text in `draw`, through the view drawing path (backing image at the screen scale).
class TextView : public UIView {
public:
    // Placed by constraints and its intrinsic size alone. With no background colour, whatever lies
    // behind the text shows through.
    TextView(std::string text, UIFont font, UIColor color)
        : text_(std::move(text)), font_(font), color_(color) {
        setTranslatesAutoresizingMaskIntoConstraints(false);
        setBackgroundColor(std::nullopt);
    }
    // Rounded up to whole points so that the view is never smaller than its measured text: 80.2 by
    // 22.5 would give 81 by 23.
    CGSize intrinsicContentSize() const override {
        const CGSize size = attributed().size();
        return {std::ceil(size.width), std::ceil(size.height)};
    }
    void draw(const CGRect& rect) override { attributed().draw(rect); }

private:
    // Measuring and drawing both build their string here, so the size asked for matches the text
    // drawn. A new attribute belongs here, not in one of the callers.
    NSAttributedString attributed() const {
        TextAttributes attributes;
        attributes.font = font_;
        attributes.foregroundColor = color_;
        return NSAttributedString(text_, attributes);
    }
    std::string text_;
    UIFont font_;
    UIColor color_;
};

class GradientView : public UIView {
public:
    // Hands the view a gradient layer as its backing layer. The cast in gradient() is unchecked
    // and relies on this.
    GradientView() : UIView(CGRect{}, CAGradientLayer::make()) {}
    CAGradientLayer& gradient() { return static_cast<CAGradientLayer&>(*layer()); }
};

UIColor hex(std::uint32_t value) { return UIColor::rgb(value); }

// Builds the tree and activates its constraints but does not run a layout, so the caller must let
// one happen before rendering. Any change to a colour, text or distance here changes the picture
// and calls for a new reference image.
std::shared_ptr<UIWindow> sampleScreen() {
    auto window = UIWindow::make({0, 0, 390, 844});
    window->setWindowSafeAreaInsets({47, 0, 34, 0});
    auto background = std::make_shared<GradientView>();
    // The background is placed by its frame, unlike the constrained views after it. It is added
    // first so that it lies beneath them.
    background->setFrame(window->bounds());
    background->gradient().setColors({hex(0x1B2A5A).cgColor(), hex(0x6A4C93).cgColor()});
    window->addSubview(background);

    auto title = std::make_shared<TextView>("Good evening", UIFont::systemFont(32, UIFontWeight::bold),
                                            UIColor::white());
    window->addSubview(title);
    auto subtitle = std::make_shared<TextView>("Wind down with a short session", UIFont::systemFont(17),
                                               UIColor::white(0.8, 1));
    window->addSubview(subtitle);
    // With the safe area's top at 47, the title starts at y 71. The subtitle hangs from the title,
    // so its position depends on the measured text height.
    NSLayoutConstraint::activate({
        title->leadingAnchor().constraintEqualTo(window->safeAreaLayoutGuide().leadingAnchor(), 24),
        title->topAnchor().constraintEqualTo(window->safeAreaLayoutGuide().topAnchor(), 24),
        subtitle->leadingAnchor().constraintEqualTo(title->leadingAnchor()),
        subtitle->topAnchor().constraintEqualTo(title->bottomAnchor(), 6),
    });

    // The view the next card hangs from: the subtitle at first, then each card in turn. Cards are
    // 96 high with gaps of 20, so their tops are 116 apart.
    std::shared_ptr<UIView> previous = subtitle;
    const char* names[] = {"Evening calm", "Deep sleep", "Body scan"};
    const char* minutes[] = {"Ten minutes", "Half an hour", "A quarter of an hour"};
    // The count must match the entries in both arrays above, which are indexed by it.
    for (int i = 0; i < 3; ++i) {
        auto card = testing::SizedView::make();
        card->setBackgroundColor(hex(0xF4F1EA));
        card->layer()->setCornerRadius(20);
        card->layer()->setCornerCurve(CALayerCornerCurve::continuous);
        card->layer()->setShadowOpacity(0.35f);
        card->layer()->setShadowRadius(12);
        card->layer()->setShadowOffset({0, 8});
        window->addSubview(card);
        auto icon = testing::SizedView::make({44, 44});
        icon->setBackgroundColor(hex(0x3D7068));
        // Half of 44, which makes the icon a circle. The symbol's 24 points with 10 on either side
        // fill the same 44.
        icon->layer()->setCornerRadius(22);
        auto symbol = UIView::make({10, 10, 24, 24});
        // If no image is found the symbol's layer just stays empty, and the screen is still built.
        if (auto image = UIImage::systemName(i == 1 ? "heart.fill" : "music.note"))
            symbol->layer()->setContents(image->withTintColor(UIColor::white()));
        symbol->layer()->setContentsGravity(CALayerContentsGravity::resizeAspect);
        icon->addSubview(symbol);
        card->addSubview(icon);
        auto name = std::make_shared<TextView>(names[i], UIFont::systemFont(19, UIFontWeight::semibold),
                                               hex(0x1B2A5A));
        auto length = std::make_shared<TextView>(minutes[i], UIFont::systemFont(15), hex(0x6B6B7B));
        card->addSubview(name);
        card->addSubview(length);
        // Each card is 390 - 2 × 20 = 350 wide. The two texts are set around its centre line, the
        // name ending 1 point above it and the length starting 3 below, so neither needs a fixed
        // height.
        NSLayoutConstraint::activate({
            card->leadingAnchor().constraintEqualTo(window->leadingAnchor(), 20),
            card->trailingAnchor().constraintEqualTo(window->trailingAnchor(), -20),
            card->topAnchor().constraintEqualTo(previous->bottomAnchor(), i == 0 ? 32 : 20),
            card->heightAnchor().constraintEqualToConstant(96),
            icon->leadingAnchor().constraintEqualTo(card->leadingAnchor(), 20),
            icon->centerYAnchor().constraintEqualTo(card->centerYAnchor()),
            name->leadingAnchor().constraintEqualTo(icon->trailingAnchor(), 16),
            name->bottomAnchor().constraintEqualTo(card->centerYAnchor(), -1),
            length->leadingAnchor().constraintEqualTo(name->leadingAnchor()),
            length->topAnchor().constraintEqualTo(card->centerYAnchor(), 3),
        });
        previous = card;
    }

    auto button = testing::SizedView::make();
    button->setBackgroundColor(hex(0xE0A458));
    // Half of the button's height of 56, giving fully rounded ends.
    button->layer()->setCornerRadius(28);
    button->layer()->setBorderWidth(2);
    button->layer()->setBorderColor(CGColor::white().copy(0.6));
    window->addSubview(button);
    auto label =
        std::make_shared<TextView>("Start", UIFont::systemFont(19, UIFontWeight::bold), hex(0x1B2A5A));
    button->addSubview(label);
    // The bottom edge is at 844 - 34 - 16 = 794, so the button covers y 738 to 794. It is tied to
    // the window, not to the cards, and does not move when they do.
    NSLayoutConstraint::activate({
        button->leadingAnchor().constraintEqualTo(window->leadingAnchor(), 20),
        button->trailingAnchor().constraintEqualTo(window->trailingAnchor(), -20),
        button->bottomAnchor().constraintEqualTo(window->safeAreaLayoutGuide().bottomAnchor(), -16),
        button->heightAnchor().constraintEqualToConstant(56),
        label->centerXAnchor().constraintEqualTo(button->centerXAnchor()),
        label->centerYAnchor().constraintEqualTo(button->centerYAnchor()),
    });
    return window;
}

// Replaces a file that already exists. The stream is a temporary, so it is flushed and closed by
// the end of the statement. Binary mode keeps the bytes from being changed as line endings.
void writeFile(const std::filesystem::path& path, const foundation::Data& data) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size()));
}

TEST(SampleScreen, RendersLikeItsReference) {
    testsupport::ManualTime time;
    auto window = sampleScreen();
    // Runs the pending layout. Without it the constrained views would not have their frames yet
    // when the window is rendered.
    time.runUntilIdle();
    // Scale 1 gives one pixel per point, 390 by 844, and is the picture that gets compared. The
    // rendering at scale 3 below is only written out to be looked at.
    const UIImage image = window->renderedImage(1);
    writeFile("/tmp/ui-views-sample.png", *window->renderedImage(3).pngData());
    if (const char* out = std::getenv("ZOVA_RENDER_OUT"))
        writeFile(std::filesystem::path(out) / "sample-screen.png", *image.pngData());
    // ZOVA_SOURCE_DIR must be set, since the reference is looked up under that folder.
    const auto path = std::filesystem::path(std::getenv("ZOVA_SOURCE_DIR")) /
                      "tests/platform/ui/views/reference/sample-screen.png";
    // Comes before the reference is loaded, so a missing one can be created this way. Only the
    // variable's presence counts, whatever its value, and such a run ends without comparing
    // anything.
    if (std::getenv("ZOVA_UPDATE_REFERENCES")) {
        writeFile(path, *image.pngData());
        return;
    }
    auto reference = UIImage::fromFile(path);
    ASSERT_TRUE(reference) << "missing " << path << "; run with ZOVA_UPDATE_REFERENCES=1";
    const CGImage a = *image.cgImage(), b = *reference->cgImage();
    // Equal sizes are required first, because the loops use the first image's dimensions to index
    // both.
    ASSERT_EQ(a.width(), b.width());
    ASSERT_EQ(a.height(), b.height());
    std::size_t differing = 0;
    for (std::size_t y = 0; y < a.height(); ++y)
        for (std::size_t x = 0; x < a.width(); ++x) {
            const CGColor p = a.pixel(x, y), q = b.pixel(x, y);
            // A pixel counts once however many of its channels are off. The tolerance of 0.04 is
            // about 10 steps of 255, which lets small differences in edge smoothing pass.
            differing += std::abs(p.red - q.red) > 0.04 || std::abs(p.green - q.green) > 0.04 ||
                         std::abs(p.blue - q.blue) > 0.04 || std::abs(p.alpha - q.alpha) > 0.04;
        }
    // Half a percent of 390 × 844 = 329,160 pixels, so up to 1,645 may differ. The casts keep the
    // division from being done in integers, where it would give 0 for any partial difference.
    EXPECT_LT(double(differing) / double(a.width() * a.height()), 0.005) << differing << " pixels differ";
}

}  // namespace
}  // namespace ui
