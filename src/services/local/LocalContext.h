#pragma once

#include "services/local/AnswerQueue.h"
#include "services/local/Journal.h"
#include "services/local/LocalSettings.h"

namespace Services {

/// What the local back-ends share.
struct LocalContext {
    LocalSettings settings;
    Journal journal;
    AnswerQueue answers;
};

}  // namespace Services
