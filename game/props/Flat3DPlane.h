#pragma once

#include <optional>
#include <string>

#include "engine/render/Renderers.h"

namespace Flat3D {

/// Shows a textured rectangle, turned in space and seen in perspective, through the mesh renderer on its node. After
/// `Init` or `LinkToCurrentAssets`, call `OnChange` whenever a field has changed.
class Flat3DPlane final : public Engine::Component {
 public:
  const std::string& Name() const { return _name; }

  /// Without a material it keeps the renderer's, and without a texture the material's.
  void Init(Engine::Vec2 size, Engine::Vec3 rotation, Engine::Vec2 scale2D, Engine::Vec2 pivot, Engine::Vec2 offset,
            float cameraDistance, Engine::Vec2 textureScale, Engine::Vec2 textureOffset, float textureBondPatternOffset,
            bool updatePolygonCollider, Engine::TexturePtr texture, std::optional<Engine::Material> material);
  /// Rebuilds the mesh, the material and the collider. Nothing while the fields describe no plane.
  void OnChange();
  void CreateNewMesh();
  void LinkToCurrentAssets();

  /// Repeats along x and y in the ratio that keeps the texture's pixels square.
  Engine::Vec2 GetGoodScaleRatio() const;
  /// Each sets the repeats along its axis from those along the other.
  void FixTextureScaleX();
  void FixTextureScaleY();

  void Describe(Engine::Fields& fields) override;

 private:
  bool CanBuild() const;
  void FollowPivot();
  Engine::Mesh Project() const;
  void UpdateMaterial();

  std::string _name;
  Engine::Vec2 _size{10};
  /// Degrees, applied about z, then x, then y.
  Engine::Vec3 _rotation{0};
  /// Applied after the projection.
  Engine::Vec2 _scale2D{1};
  /// Where the pivot lies before the rotation.
  Engine::Vec2 _offset{0};
  Engine::Vec2 _pivot{0.5f};
  float _cameraDistance = 10;
  Engine::TexturePtr _texture;
  Engine::Vec2 _textureScale{1};
  Engine::Vec2 _textureOffset{0};
  /// See `Engine::Material`; each is off at 0.
  float _textureBondPatternOffset = 0;
  float _textureHeightXOffset = 0;
  bool _updatePolygonCollider = false;
  bool _showVerticesDistanceFromCamera = false;
  Engine::Vec2 _lastPivot{0};

  std::optional<Engine::Mesh> _mesh;
  std::optional<Engine::Material> _material;
};

}  // namespace Flat3D
