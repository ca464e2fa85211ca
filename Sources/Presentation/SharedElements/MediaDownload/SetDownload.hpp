#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Presentation/SharedElements/MediaDownload/MediaDownloadViewModel.hpp"
#include "Services/ContentAPI/Domain/Card.hpp"

namespace zova {

// The download of one set's audio behind a set screen's download button: its state, made on
// first use, and what a tap does (remove a downloaded set, cancel one downloading, else start
// the download, after a sign-in where the screen asks for one), with the analytics of each.
class SetDownload : public std::enable_shared_from_this<SetDownload> {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;
    using MakeViewModel =
        std::function<std::shared_ptr<MediaDownloadViewModel>(MediaDownloadViewModel::Model)>;

    // What stands before a download starts for a user without an account.
    struct SignInStep {
        // Whether the user must sign in first (none: never).
        std::function<bool()> isNeeded;
        // Runs `done` once the user has signed in; none: the download does not start.
        std::function<void(std::function<void()> done)> signIn;
    };

    struct Dependencies {
        // None: the set has no download.
        MakeViewModel makeViewModel;
        std::function<void(const std::string& event, Parameters)> track;
        SignInStep signInStep;
    };

    static std::shared_ptr<SetDownload> make(AppDomain::Card card, Dependencies dependencies);
    SetDownload(AppDomain::Card card, Dependencies dependencies);

    // None for a set that is coming soon or has no audio.
    std::shared_ptr<MediaDownloadViewModel> viewModel();
    void tapped();

private:
    void start();
    void track(std::string_view event) const;

    AppDomain::Card card_;
    Dependencies dependencies_;
    // Made once; a set without a download keeps an empty one.
    std::optional<std::shared_ptr<MediaDownloadViewModel>> viewModel_;
};

}  // namespace zova
