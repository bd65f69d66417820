#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "engine/scene/Component.h"

/// The component types that scenes can name and deep copies can make.
namespace Engine::Registry {

using Factory = std::unique_ptr<Component> (*)();

void Add(const std::type_info& type, Factory factory);

/// Registers each type under its class name without namespace. Harmless to repeat.
template <class... Types>
void Add() {
  (Add(typeid(Types), []() -> std::unique_ptr<Component> { return std::make_unique<Types>(); }), ...);
}

/// None for an unknown type.
std::unique_ptr<Component> Make(const std::string& name);
std::unique_ptr<Component> Make(const std::type_info& type);
std::string NameOf(const std::type_info& type);
/// The component's class, or one of its bases, has this name.
bool IsA(const Component& component, const std::string& name);

}  // namespace Engine::Registry
