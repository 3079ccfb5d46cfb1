/*
 * Lets derived components read and write integers, floats and strings in Prefs under exactly the
 * name they pass, so two classes that use the same name share one value. The calls keep nothing
 * themselves, and each read takes the fallback to use.
 */
#pragma once

#include <string>

#include "engine/platform/Prefs.h"
#include "game/core/OVBehaviour.h"

namespace Orvane {

/// A component with access to the store under keys that carry no version.
class Module : public OVBehaviour {
protected:
    static int GetInt(const std::string& name, int def) { return Prefs::GetInt(name, def); }
    static void SetInt(const std::string& name, int value) { Prefs::SetInt(name, value); }
    static float GetFloat(const std::string& name, float def) { return Prefs::GetFloat(name, def); }
    static void SetFloat(const std::string& name, float value) { Prefs::SetFloat(name, value); }
    static std::string GetString(const std::string& name, const std::string& def) {
        return Prefs::GetString(name, def);
    }
    static void SetString(const std::string& name, const std::string& value) {
        Prefs::SetString(name, value);
    }
};

}  // namespace Orvane
