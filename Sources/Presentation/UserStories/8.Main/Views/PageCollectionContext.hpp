#pragma once

#include <cstdint>

namespace zova {

// Which tab a page collection serves and how it looks there. Packed into one integer for the
// view model: bits 0-7 the tab page, bit 8 `isHome`, bit 16 `isGradientOn`.
struct PageCollectionContext {
    std::uint8_t tabBarPage = 0;
    bool isHome = false;
    bool isGradientOn = false;

    constexpr std::uint32_t packed() const {
        return std::uint32_t(tabBarPage) | (isHome ? 1u << 8 : 0u) | (isGradientOn ? 1u << 16 : 0u);
    }
    static constexpr PageCollectionContext unpacked(std::uint32_t value) {
        return {std::uint8_t(value & 0xFF), (value & (1u << 8)) != 0, (value & (1u << 16)) != 0};
    }
    friend bool operator==(const PageCollectionContext&, const PageCollectionContext&) = default;
};

}  // namespace zova
