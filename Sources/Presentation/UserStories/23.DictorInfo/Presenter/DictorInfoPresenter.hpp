#pragma once

#include <memory>
#include <optional>

#include "Services/ContentAPI/Domain/Person.hpp"
#include "ui/UIViewController.hpp"

namespace zova {

// Told when the narrator's page asks to close, with the narrator it showed.
class IDictorInfoPresenterDelegate {
public:
    virtual ~IDictorInfoPresenterDelegate() = default;
    virtual void dictorInfoDidClose(const std::optional<AppDomain::Person>& dictor) = 0;
};

// What the narrator's page is asked to show.
class IDictorInfoView {
public:
    virtual ~IDictorInfoView() = default;
    virtual bool isInitialized() const = 0;
    virtual void show(const AppDomain::Person& dictor) = 0;
};

// The narrator info screen's routes: none of its own (the player closes it).
class DictorInfoRouter {
public:
    std::weak_ptr<ui::UIViewController> transitionHandler;
};

// Keeps the last narrator given, so one given before the page is built shows when it loads.
class DictorInfoPresenter {
public:
    std::weak_ptr<IDictorInfoView> view;
    std::weak_ptr<IDictorInfoPresenterDelegate> delegate;
    std::shared_ptr<DictorInfoRouter> router = std::make_shared<DictorInfoRouter>();

    void viewDidLoad() { showIfReady(); }
    void update(AppDomain::Person dictor) {
        dictor_ = std::move(dictor);
        showIfReady();
    }
    void close() {
        if (auto listener = delegate.lock()) listener->dictorInfoDidClose(dictor_);
    }
    const std::optional<AppDomain::Person>& dictor() const { return dictor_; }

private:
    void showIfReady() {
        auto screen = view.lock();
        if (screen && dictor_ && screen->isInitialized()) screen->show(*dictor_);
    }

    std::optional<AppDomain::Person> dictor_;
};

}  // namespace zova
