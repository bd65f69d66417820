#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

/// Gives the table of a cooking scene the tint and the decorations of the chosen theme. It stands on the node with the
/// table's image.
class GamePlayBackground final : public Engine::Component {
 public:
  /// The theme that the table stands for: the chosen chef's, or the one drawn once a run for the random chef.
  static int Theme();

  void Describe(Engine::Fields& fields) override;

 private:
  void OnCreate() override;

  void Tint(int theme);
  void Decorate(int theme);

  Engine::Material _backgroundMaterial;
  /// What lies on the table as it was authored. It makes room for the decorations.
  Engine::Ref<Engine::Node> _everydayThings;
};
