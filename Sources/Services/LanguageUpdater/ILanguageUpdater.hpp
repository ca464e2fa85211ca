#pragma once

#include <functional>
#include <memory>

#include "Core/Settings/Language.hpp"

namespace zova {

// Told on the main thread after a language change has been stored and synced.
class LanguageUpdaterDelegate {
public:
    virtual ~LanguageUpdaterDelegate() = default;
    virtual void languageDidUpdate() = 0;
};

// Reloads the app's content after a language change and calls the completion when done.
class LanguageHelperDelegate {
public:
    virtual ~LanguageHelperDelegate() = default;
    virtual void reloadContent(std::function<void()> completion) = 0;
};

class ILanguageUpdater {
public:
    virtual ~ILanguageUpdater() = default;
    // Held weakly; adding the same object twice keeps it once.
    virtual void addDelegate(const std::shared_ptr<LanguageUpdaterDelegate>& delegate) = 0;
    // Returns at once; the change goes on asynchronously on the main queue.
    virtual void setLanguage(Language language, bool showLoader, std::function<void()> completion = {}) = 0;
};

}  // namespace zova
