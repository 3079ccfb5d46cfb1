#pragma once

// All that a decor's list of props is written with.

#include "content/decors/DecorBuilder.h"
#include "content/decors/Palette.h"
#include "content/decors/props/Billboard.h"
#include "content/decors/props/Buildings.h"
#include "content/decors/props/Horizon.h"
#include "content/decors/props/Paving.h"
#include "content/decors/props/Plants.h"
#include "content/decors/props/Playground.h"
#include "content/decors/props/Shops.h"
#include "content/decors/props/Street.h"
#include "content/decors/props/Vehicles.h"
