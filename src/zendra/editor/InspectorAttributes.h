#pragma once

#include <string>
#include <variant>
#include <vector>

// How an inspector draws a field. `ConditionalSourceField` names the field that decides.

namespace Orvane::Zendra {

/// The value of an enumeration field.
struct EnumValue {
    std::string name;
    int number = 0;
};

/// A member of an enumeration, by its name or its number.
using EnumMember = std::variant<std::string, int>;

/// Shows its field while a boolean field has the given value.
struct OvBoolShowAttribute {
    std::string ConditionalSourceField;
    bool ShowWhenEqualToValue = true;

    bool IsShown(bool source) const { return source == ShowWhenEqualToValue; }
};

/// Hides its field while an enumeration field equals one of the values.
struct OvEnumShowAttribute {
    std::string ConditionalSourceField;
    std::vector<EnumMember> values;

    bool IsShown(const EnumValue& source) const;
};

/// The same for a field of flags, which is compared as a whole.
struct OvFlagShowAttribute : OvEnumShowAttribute {};

/// Shows its field without letting it be edited.
struct OvReadOnlyAttribute {};

/// Draws a text field as a tag picker.
struct OvTagSelectorAttribute {
    bool UseDefaultTagFieldDrawer = false;
};

}  // namespace Orvane::Zendra
