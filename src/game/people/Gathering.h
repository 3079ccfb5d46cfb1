#pragma once

#include "game/people/People.h"

namespace Orvane {

/// On a rifle level, love and sickness draw the crowd to a circle in place of pairing two people.
namespace Gathering {

bool IsCalledFor(const People::Match& match);

void ToKiss(People& hit, const People::Match& match);
void ToVomit(People& hit, const People::Match& match);

}  // namespace Gathering

}  // namespace Orvane
