/*
 * Keeps the program's details in the running world through `PerRun`.
 */
#include "engine/platform/AppInfo.h"

#include "engine/platform/PerRun.h"

namespace Engine {

AppInfo& AppInfo::Current() {
    return PerRun<AppInfo>();
}

}  // namespace Engine
