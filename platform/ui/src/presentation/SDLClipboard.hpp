#pragma once

#include "ui/UIPasteboard.hpp"

namespace ui {

// The desktop clipboard through SDL: there while SDL's video runs on a real display (not the
// dummy or offscreen drivers a headless run uses).
class SDLClipboard final : public UIPasteboard::SystemClipboard {
public:
    bool isAvailable() const override;
    std::optional<std::string> text() const override;
    void setText(const std::string& text) override;
};

}  // namespace ui
