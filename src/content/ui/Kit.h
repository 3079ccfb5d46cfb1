#pragma once

// Everything that a screen's builder needs.
#include "content/ui/Buttons.h"
#include "content/ui/Labels.h"
#include "content/ui/Layout.h"
#include "content/ui/Palette.h"
#include "content/ui/Panels.h"
#include "content/ui/Pictures.h"
#include "engine/ui/Sprites.h"
