/*
 * Builds one name-to-value table from the item list macro and scans it in both directions. A
 * number without an entry, say 115, becomes the text "115", but parsing that text gives nullopt,
 * because only listed names match.
 */
#include "progression/experience/LockedByXPItem.h"

#include <utility>

namespace Orvane::Kelporia {
namespace {

constexpr std::pair<std::string_view, LockedByXPItem> kNames[] = {
#define KELP_LOCKED_BY_XP_ENTRY(name, value) {#name, LockedByXPItem::name},
    KELP_LOCKED_BY_XP_ITEMS(KELP_LOCKED_BY_XP_ENTRY)
#undef KELP_LOCKED_BY_XP_ENTRY
};

}  // namespace

std::string LockedByXPItemName(LockedByXPItem item) {
    for (const auto& [name, value] : kNames)
        if (value == item) return std::string(name);
    return std::to_string(static_cast<std::int32_t>(item));
}

std::optional<LockedByXPItem> ParseLockedByXPItem(std::string_view name) {
    for (const auto& [n, value] : kNames)
        if (n == name) return value;
    return std::nullopt;
}

}  // namespace Orvane::Kelporia
