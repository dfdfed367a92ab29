/*
 * Cuts the compiler's spelling of a run of enumeration values into names whose index is their
 * value, and finds that index again.
 */
#include "platform/content/EnumNames.h"

#include <algorithm>

#include "platform/content/ContentNode.h"

std::vector<std::string_view> enum_names::Parse(std::string_view signature) {
    // The list reads "= {Kind::First, Kind::Second, (Kind)2, ...}]": a cast marks a value that is no member.
    signature.remove_prefix(signature.find("= ") + 3);
    signature.remove_suffix(2);
    std::vector<std::string_view> names;
    for (const std::string_view value : SplitList(signature, ',')) {
        // Without a colon `rfind` gives npos, and adding 1 wraps to 0, so "(Kind)2" stays whole.
        // Its ')' then makes it an empty name, which keeps later indices right.
        const std::string_view name = value.substr(value.rfind(':') + 1);
        names.push_back(name.find(')') == std::string_view::npos ? name : std::string_view());
    }
    return names;
}

std::optional<int> enum_names::IndexOf(std::span<const std::string_view> names, std::string_view name) {
    const auto found = std::ranges::find(names, name);
    // An empty name would otherwise match the placeholder of a value that is no member.
    if (name.empty() || found == names.end()) return std::nullopt;
    return static_cast<int>(found - names.begin());
}
