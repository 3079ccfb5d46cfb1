/*
 * Hands two compile-time macros to the program as plain functions.
 */
#include "app/BuildInfo.h"

namespace App::BuildInfo {

const char* Version() {
    return MOODSHOT_VERSION;
}

bool IsTestBuild() {
    return MOODSHOT_TEST_BUILD;
}

}  // namespace App::BuildInfo
