/*
 * Keeps a field visible unless a listed member matches the source by name or number; an empty list
 * always shows it.
 */
#include "zendra/editor/InspectorAttributes.h"

#include <algorithm>

namespace Orvane::Zendra {

bool OvEnumShowAttribute::IsShown(const EnumValue& source) const {
    return std::ranges::none_of(values, [&source](const EnumMember& member) {
        return member == EnumMember(source.name) || member == EnumMember(source.number);
    });
}

}  // namespace Orvane::Zendra
