#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Presentation/UserStories/29.Language/Presenter/LanguageItems.hpp"
#include "Services/LanguageUpdater/ILanguageUpdater.hpp"
#include "foundation/DispatchQueue.hpp"

namespace zova {

// What the language presenter draws into.
class ILanguageView {
public:
    virtual ~ILanguageView() = default;
    virtual void show(const std::vector<LanguageItem>& items) = 0;
    // The interface language changed: the screen's own texts (its title) are set again.
    virtual void languageDidChange() = 0;
};

// The language screen's presenter: the cards, built on a queue of its own, and the switch to
// another language through the language updater, which tells every open screen; this one then
// rebuilds its cards in the new language. Main thread.
class LanguagePresenter : public LanguageUpdaterDelegate,
                          public std::enable_shared_from_this<LanguagePresenter> {
public:
    enum class State { empty, loading, data, update };

    struct Dependencies {
        std::shared_ptr<ILanguageUpdater> languageUpdater;
        std::function<Language()> currentLanguage;
        std::function<void(const std::string&)> breadcrumb;
    };

    static std::shared_ptr<LanguagePresenter> make(Dependencies dependencies);
    explicit LanguagePresenter(Dependencies dependencies) : dependencies_(std::move(dependencies)) {}

    std::weak_ptr<ILanguageView> view;

    State state() const { return state_; }
    const std::vector<LanguageItem>& items() const { return items_; }

    void viewDidLoad() { fetch(); }
    void didSelectItem(std::size_t index);
    void languageDidUpdate() override;

private:
    void fetch();
    void show(std::vector<LanguageItem> items);

    Dependencies dependencies_;
    std::shared_ptr<foundation::DispatchQueue> queue_;
    State state_ = State::empty;
    std::vector<LanguageItem> items_;
};

}  // namespace zova
