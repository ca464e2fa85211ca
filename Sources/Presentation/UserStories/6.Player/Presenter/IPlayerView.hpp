#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Presentation/UserStories/10.MeditationSet/Presenter/DictorsItemsDataSourceFactory.hpp"
#include "Presentation/UserStories/28.ActionSheet/Presenter/ActionSheetModel.hpp"
#include "Presentation/UserStories/6.Player/Presenter/PlayerBarButtonState.hpp"
#include "Presentation/UserStories/6.Player/Presenter/SettingsItemsDataSourceFactory.hpp"
#include "Services/ContentStore/MeditationKind.hpp"
#include "foundation/URL.hpp"

namespace ui {
class UIView;
class UIViewController;
}  // namespace ui

namespace zova {

class BreathingView;
class ISleepTimerSheetHost;

// What the player presenter asks of its screen.
class IPlayerView {
public:
    using SectionData = SettingsItemsDataSourceFactory::SectionData;
    using FeedItem = SettingsItemsDataSourceFactory::FeedItem;

    virtual ~IPlayerView() = default;
    virtual void setup(const MeditationKind& kind, const std::optional<foundation::URL>& backgroundURL) = 0;
    virtual void setTitle(const std::string& title) = 0;
    virtual void setDescription(const std::string& text) = 0;
    virtual void updateSettingsItems(const std::vector<SectionData>& sections, bool animated) = 0;
    // Reconfigures the live repeat, shuffle or sleep-timer button in place.
    virtual void updateSettingsItem(const FeedItem& item) = 0;
    virtual std::shared_ptr<ui::UIView> settingsItemView(FeedItem::Kind kind) const = 0;
    virtual void updateBarButtons(const std::vector<PlayerBarButtonState>& states) = 0;
    virtual void dismissPopView() = 0;
    // A tip next to `anchor`; false when it could not be shown.
    virtual bool showTip(const std::string& text, const std::shared_ptr<ui::UIView>& anchor) = 0;
    // The narrator portrait at `index`, if shown.
    virtual std::shared_ptr<ui::UIView> dictorItemView(std::size_t index) const = 0;
    virtual bool showsPopView() const = 0;
    virtual void close(bool animated) = 0;
    // Before the session overview covers the screen: the bar's right buttons go and the blur
    // fades in over the session's picture.
    virtual void prepareForOverview() = 0;
    // Shows the sleep-story tutorial over the screen; `completion` runs when it goes.
    virtual void showTutorial(std::function<void()> completion) = 0;
    virtual std::shared_ptr<BreathingView> breathingView() const = 0;
    // Where the sheets are presented from.
    virtual std::shared_ptr<ui::UIViewController> sheetPresenter() = 0;
    virtual std::shared_ptr<ISleepTimerSheetHost> sleepTimerSheetHost() = 0;
    // Shows a sheet of choices over the player.
    virtual void presentActionSheet(ActionSheetModel model) = 0;
    // The narrator picker.
    virtual void updateDictorsItems(
        const std::vector<DictorsItemsDataSourceFactory::SectionData>& sections) = 0;
    virtual void setDictorName(const std::string& name) = 0;
    virtual void scrollToDictor(std::size_t index) = 0;
    // The narrator's page as a sheet over the player.
    virtual void presentDictorInfo(const AppDomain::Person& dictor) = 0;
    virtual bool showsDictorInfo() const = 0;
    virtual void updateDictorInfo(const AppDomain::Person& dictor) = 0;
    virtual void dismissDictorInfo() = 0;
};

}  // namespace zova
