// A cover takes the frame its caller gives it, whatever the size of the picture that arrives: the
// shipped pictures are drawn at hundreds of points, and a cover that took their size showed a
// crop of them, larger than the card it grew out of.
#include <gtest/gtest.h>

#include "../Presentation/AppShell/Base/ShellTestSupport.hpp"
#include "CompositionRoot/AppAnswers.hpp"
#include "Core/Locator/Locator.hpp"
#include "Presentation/SharedElements/Views/Images/URLCoverView.hpp"
#include "Presentation/SharedElements/Views/Images/URLImageView.hpp"
#include "declarative/UIHostingController.hpp"
#include "testsupport/ProcessSetUp.hpp"
#include "testsupport/ViewSearch.hpp"

namespace zova {
namespace {

using namespace std::chrono_literals;

const testsupport::ProcessSetUp answers([] { registerAppAnswers(Locator::shared()); });

struct CoverSizingTest : ::testing::Test, shelltest::AppFixture {};

TEST_F(CoverSizingTest, TheCoverFillsTheFrameItIsGivenOnceItsPictureHasArrived) {
    struct Framed {
        ui::CGFloat width, height;
    };
    for (const Framed frame : {Framed{390, 312}, Framed{48, 48}, Framed{176, 220}}) {
        SCOPED_TRACE(std::to_string(frame.width) + " x " + std::to_string(frame.height));
        auto host = declarative::UIHostingController::make(
            declarative::View(URLCoverView{foundation::URL::make(
                                  "zova-resource:///catalogue/images/cover-breathe-free.svg")})
                .frame(frame.width, frame.height));
        show(host);
        const auto views = testsupport::viewsOfClass<URLImageView>(host->view());
        ASSERT_EQ(views.size(), 1u);
        const auto& cover = views.front();
        ASSERT_TRUE(foundation::RunLoop::main().runUntil([&] { return cover->image().has_value(); }, 60s));
        settle();
        EXPECT_NE(cover->image()->size().width, frame.width) << "a picture of another size than the frame";
        EXPECT_EQ(cover->bounds().size, (ui::CGSize{frame.width, frame.height}));
    }
}

}  // namespace
}  // namespace zova
