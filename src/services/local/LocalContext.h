#pragma once

#include "services/local/AnswerQueue.h"
#include "services/local/Journal.h"
#include "services/local/LocalSettings.h"
#include "services/local/house/Creative.h"

namespace Services {

/// What the local back-ends share.
struct LocalContext {
    LocalSettings settings;
    Journal journal;
    AnswerQueue answers;

    /// For the texts painted into pictures, such as the in-world posters.
    House::Translator translate;
};

}  // namespace Services
