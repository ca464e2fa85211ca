/*
 * Maps each kind to the marker in front of its entry, returned as a view of a string literal and
 * so valid for the whole run.
 */
#include "Services/DebugLogsService/DebugLogKind.hpp"

namespace zova {

std::string_view marker(DebugLogKind kind) {
    switch (kind) {
        case DebugLogKind::info:
            return "🔵";
        case DebugLogKind::action:
            return "⚡";
        case DebugLogKind::pin:
            return "📌";
        case DebugLogKind::warning:
            return "⚠️";
        case DebugLogKind::refresh:
            return "♻️";
        case DebugLogKind::purchase:
            return "🛍";
        case DebugLogKind::storage:
            return "🗂";
        case DebugLogKind::link:
            return "🔗";
        case DebugLogKind::success:
            return "🟢";
        case DebugLogKind::failure:
            return "🔴";
        case DebugLogKind::like:
            return "👍";
        case DebugLogKind::dislike:
            return "👎";
        case DebugLogKind::download:
            return "📥";
        // DebugLogEntry::make skips marker and blank for this kind, so it never asks for this
        // value.
        case DebugLogKind::plain:
            return "";
        // Requests, responses and actions share one marker, so the stored text does not tell them
        // apart.
        case DebugLogKind::request:
            return "⚡";
        case DebugLogKind::response:
            return "⚡";
    }
    // Reached only by a value outside the enumerators; without a default label, compilers can warn
    // about a kind that has no case.
    return "";
}

}  // namespace zova
