/*
 * Hides the decor shown before, then activates the one at the id's position.
 */
#include "game/core/DecorManager.h"

namespace Orvane {

void DecorManager::ChangeDecor(DecorID index) {
    if (_currentDecor) _currentDecor->SetActive(false);
    _currentDecor = decors.at(static_cast<std::size_t>(index));
    _currentDecor->SetActive(true);
}

}  // namespace Orvane
