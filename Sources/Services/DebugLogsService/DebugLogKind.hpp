#pragma once

#include <string_view>

namespace zova {

// What an entry of the debug log is about, shown as a marker in front of its text. The order
// is fixed (stored logs were written with it); `plain` has no marker at all.
enum class DebugLogKind {
    info,      // 🔵
    action,    // ⚡
    pin,       // 📌
    warning,   // ⚠️
    refresh,   // ♻️
    purchase,  // 🛍
    storage,   // 🗂
    link,      // 🔗
    success,   // 🟢
    failure,   // 🔴
    like,      // 👍
    dislike,   // 👎
    download,  // 📥
    plain,     // no marker and no blank
    request,   // ⚡
    response,  // ⚡
};

std::string_view marker(DebugLogKind kind);

}  // namespace zova
