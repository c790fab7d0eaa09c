#pragma once

namespace Engine {

// Declares every engine component that blueprints may name (interface, motion, localization).
// Safe to call more than once.
void RegisterEngineBlueprintComponents();

} // namespace Engine
