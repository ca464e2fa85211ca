#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Presentation/SharedElements/Views/Images/URLImageView.hpp"
#include "Presentation/UserStories/10.MeditationSet/Presenter/DictorsItemsDataSourceFactory.hpp"
#include "ui/UILabel.hpp"
#include "ui/UIScrollView.hpp"
#include "ui/UIScrollViewDelegate.hpp"
#include "ui/UIView.hpp"

namespace zova {

// The player's narrator picker: a horizontal, snapping row of round portraits, the centred one
// enlarged, with the chosen narrator's name under it. Taps and scrolls are reported as the
// picker's events; the presenter answers with the name and the scroll position.
class PlayerNarratorCarousel : public ui::UIView, public ui::UIScrollViewDelegate {
public:
    using Event = DictorsItemsDataSourceFactory::DictorChosenType;
    using Item = DictorsItemsDataSourceFactory::ConfigurationModel;

    static constexpr ui::CGFloat itemSide = 36;
    static constexpr ui::CGFloat lineSpacing = 2;
    static constexpr ui::CGFloat scaleRatio = 16.0 / 9.0;
    static constexpr ui::CGFloat carouselHeight = 64;
    static constexpr ui::CGFloat nameGap = 12;
    static constexpr double nameFadeSeconds = 0.2;

    struct Private {
        explicit Private() = default;
    };
    explicit PlayerNarratorCarousel(Private) {}
    static std::shared_ptr<PlayerNarratorCarousel> make();

    std::function<void(const Event&)> onEvent;

    void setItems(const std::vector<Item>& items);
    void setName(const std::string& name);
    void scrollTo(std::size_t index, bool animated);
    // The item nearest the centre for a content offset; none without items.
    std::optional<std::size_t> indexAt(ui::CGFloat offset) const;

    const std::vector<Item>& items() const { return items_; }
    std::shared_ptr<ui::UIView> portraitView(std::size_t index) const {
        return index < portraits_.size() ? portraits_[index] : nullptr;
    }
    const std::shared_ptr<ui::UIScrollView>& scrollView() const { return scrollView_; }
    const std::shared_ptr<ui::UILabel>& nameLabel() const { return nameLabel_; }
    bool isScrolling() const { return scrolling_; }
    // The block's height: nothing until narrators arrive.
    ui::CGFloat preferredHeight() const;

    void layoutSubviews() override;
    void scrollViewDidScroll(ui::UIScrollView& scrollView) override;
    void scrollViewWillEndDragging(ui::UIScrollView& scrollView, ui::CGPoint velocity,
                                   ui::CGPoint& targetContentOffset) override;
    void scrollViewDidEndDragging(ui::UIScrollView& scrollView, bool willDecelerate) override;
    void scrollViewDidEndDecelerating(ui::UIScrollView& scrollView) override;
    void scrollViewDidEndScrollingAnimation(ui::UIScrollView& scrollView) override;

private:
    void setUp();
    void report(const Event& event);
    void tapped(ui::CGPoint location);
    void scaleForOffset();
    // Centre to centre: the enlarged portrait and its neighbour never overlap.
    ui::CGFloat step() const { return itemSide * (1 + scaleRatio) / 2 + lineSpacing; }
    ui::CGFloat sideInset() const { return bounds().width() / 2 - itemSide / 2; }

    std::vector<Item> items_;
    std::shared_ptr<ui::UIScrollView> scrollView_;
    std::vector<std::shared_ptr<URLImageView>> portraits_;
    std::shared_ptr<ui::UILabel> nameLabel_;
    bool scrolling_ = false;
};

}  // namespace zova
