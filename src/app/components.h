#pragma once

namespace tg {

class ComponentRegistry;

// Tells the current run every component that a template may name.
void RegisterComponents();

// The lists, one for each part of the game, are under components/. Each is sorted by folder and then by name.
void RegisterEngineComponents(ComponentRegistry& registry);
void RegisterFrameworkComponents(ComponentRegistry& registry);  // Of core, data, services and platform.
void RegisterBattleComponents(ComponentRegistry& registry);
void RegisterUnitComponents(ComponentRegistry& registry);  // Whoever fights, and their shots and effects.
void RegisterHomeComponents(ComponentRegistry& registry);
void RegisterProgressionComponents(ComponentRegistry& registry);  // The screens that the home page leads to.

}  // namespace tg
