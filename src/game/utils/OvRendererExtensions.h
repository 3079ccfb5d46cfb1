#pragma once

#include "engine/render/Renderer.h"

namespace Orvane {

/// A change of colour gives the renderer a material of its own, so that others who shared it keep theirs.
namespace OvRendererExtensions {

void ChangeAllMaterial(Engine::Renderer& that, Engine::MaterialPtr material);
float GetOpacity(const Engine::Renderer& that);
void SetOpacity(Engine::Renderer& that, float opacity);
void SetColor(Engine::Renderer& that, Engine::Color color);

Engine::Material& OwnMaterial(Engine::Renderer& that);

}  // namespace OvRendererExtensions

}  // namespace Orvane
