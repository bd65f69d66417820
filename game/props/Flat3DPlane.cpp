/*
 * Projects a rectangle turned in space onto a flat mesh of four vertices and hands it to the
 * node's renderer and, if wanted, its polygon collider. `Init` or `LinkToCurrentAssets` must first
 * supply a mesh and a material, since `OnChange` does nothing without them. `OnChange` then moves
 * the node with its pivot, projects the corners, updates the material and passes everything on.
 * The other methods that change fields, such as those that fix the texture's scale, show no effect
 * until it is called again.
 */
#include "game/props/Flat3DPlane.h"

#include "engine/physics/Colliders.h"

namespace Flat3D {

using namespace Engine;

namespace {

/// As fractions of the plane, clockwise from its bottom left.
constexpr Vec2 CORNERS[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};

// The point starts at depth 0, and each turn works on the result of the one before, so the order
// z, x, y matters. A point at (0, 1) turned by 90 degrees about x moves from y wholly into depth.
Vec3 Turned(Vec2 point, Vec3 degrees) {
  const Vec2 xy = Rotated(point, degrees.z);
  const Vec2 yz = Rotated({xy.y, 0}, degrees.x);
  // Depth is passed as the first coordinate and x as the second, so they come back in that order
  // and are swapped in the result.
  const Vec2 zx = Rotated({yz.y, xy.x}, degrees.y);
  return {zx.y, yz.x, zx.x};
}

}  // namespace

void Flat3DPlane::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("name", _name);
  fields("size", _size);
  fields("rotation", _rotation);
  fields("scale2D", _scale2D);
  fields("offset", _offset);
  fields("pivot", _pivot);
  fields("cameraDistance", _cameraDistance);
  fields("texture", _texture);
  fields("textureScale", _textureScale);
  fields("textureOffset", _textureOffset);
  fields("textureBondPatternOffset", _textureBondPatternOffset);
  fields("textureHeightXOffset", _textureHeightXOffset);
  fields("updatePolygonCollider", _updatePolygonCollider);
  fields("showVerticesDistanceFromCamera", _showVerticesDistanceFromCamera);
  fields("lastPivot", _lastPivot);
  fields.Operation("LinkToCurrentAssets", this, &Flat3DPlane::LinkToCurrentAssets);
  fields.Operation("OnChange", this, &Flat3DPlane::OnChange);
}

void Flat3DPlane::Init(Vec2 size, Vec3 rotation, Vec2 scale2D, Vec2 pivot, Vec2 offset, float cameraDistance,
                       Vec2 textureScale, Vec2 textureOffset, float textureBondPatternOffset,
                       bool updatePolygonCollider, TexturePtr texture, std::optional<Material> material) {
  const auto* renderer = GetNode().Get<MeshRenderer>();
  // Checked before any field is assigned, so a failed call leaves the plane as it was.
  if (!material && !renderer) {
    Log::Error("sharedMaterial is null! Please assign a material before calling this method.");
    return;
  }
  _material = material ? *material : renderer->GetMaterial();
  _size = size;
  _rotation = rotation;
  _scale2D = scale2D;
  _pivot = pivot;
  _offset = offset;
  _cameraDistance = cameraDistance;
  _textureScale = textureScale;
  _textureOffset = textureOffset;
  _textureBondPatternOffset = textureBondPatternOffset;
  _updatePolygonCollider = updatePolygonCollider;
  // Falls back on the material's texture, so `_material` has to be set first.
  _texture = texture ? std::move(texture) : _material->texture;
  CreateNewMesh();
}

void Flat3DPlane::CreateNewMesh() {
  // The empty mesh only satisfies `CanBuild`; its shape comes with the next `OnChange`.
  _mesh.emplace();
  GetNode().GetOrAdd<MeshRenderer>()->SetMesh(*_mesh);
}

void Flat3DPlane::LinkToCurrentAssets() {
  const MeshRenderer& renderer = *GetNode().GetOrAdd<MeshRenderer>();
  _mesh = renderer.GetMesh();
  _material = renderer.GetMaterial();
  // Makes the current pivot the starting point, so the next `OnChange` does not shift a node that
  // already stands right.
  _lastPivot = _pivot;
}

void Flat3DPlane::OnChange() {
  if (!CanBuild()) return;
  FollowPivot();
  _mesh = Project();
  UpdateMaterial();

  MeshRenderer& renderer = *GetNode().GetOrAdd<MeshRenderer>();
  renderer.SetMesh(*_mesh);
  renderer.SetMaterial(*_material);
  auto* collider = GetNode().Get<PolygonCollider2D>();
  // The vertices run around the edge in order, so they serve as the collider's outline unchanged.
  if (_updatePolygonCollider && collider) collider->SetPaths({_mesh->vertices});
}

// The camera distance is a divisor and must be positive. The texture's scale may be negative, but
// not 0.
bool Flat3DPlane::CanBuild() const {
  const bool hasExtent = _size.x > 0 && _size.y > 0 && _scale2D.x > 0 && _scale2D.y > 0 && _cameraDistance > 0;
  return _mesh && _material && hasExtent && _textureScale.x != 0 && _textureScale.y != 0;
}

/// Moves the node with its pivot, so that an unturned plane stays where it was.
void Flat3DPlane::FollowPivot() {
  // Cancels the shift that the new pivot gives the vertices. With size 10, distance 10 and scales
  // of 1, a pivot going from 0 to 0.5 moves the node by 0.5 * 10 / 10 = 0.5.
  const Vec2 shift = (_pivot - _lastPivot) * _size * GetNode().WorldScale() * _scale2D / _cameraDistance;
  GetNode().SetLocalPosition(GetNode().LocalPosition() + shift);
  _lastPivot = _pivot;
}

Mesh Flat3DPlane::Project() const {
  Mesh mesh{.triangles = {0, 1, 3, 1, 2, 3}};
  for (const Vec2 corner : CORNERS) {
    const Vec3 point = Turned((corner - _pivot) * _size + _offset, _rotation);
    const float depth = point.z + _cameraDistance;
    // With size 10, pivot 0.5, distance 10 and no turn or offset, the corner (1, 1) lies at (5, 5)
    // and lands on (0.5, 0.5).
    mesh.vertices.push_back(Vec2(point) / depth * _scale2D);
    // The third component holds 1 / depth. Dividing by it after interpolation gives the true
    // texture position, so the texture does not bend along the diagonal between the two triangles.
    mesh.uvs.push_back(Vec3(corner * _textureScale + _textureOffset, 1) / depth);
  }
  return mesh;
}

void Flat3DPlane::UpdateMaterial() {
  const auto setOffset = [this](const char* keyword, const char* property, float value) {
    _material->SetKeyword(keyword, value != 0);
    if (value != 0) _material->SetFloat(property, value);
  };
  _material->SetTexture("_MainTex", _texture);
  setOffset("USE_BOND_PATTERN_OFFSET", "_BondPatternOffset", _textureBondPatternOffset);
  setOffset("USE_HEIGHT_X_OFFSET", "_HeightXOffset", _textureHeightXOffset);
}

// For a plane of 20 x 10 and a square texture the ratio is 2, giving (2, 1); for 10 x 20 it is
// 0.5, giving (1, 2). Without a texture the pixels count as square.
Vec2 Flat3DPlane::GetGoodScaleRatio() const {
  const Vec2 pixels = _texture ? _texture->Size() : Vec2(1);
  if (_size.x == _size.y) return {pixels.y, pixels.x};
  const float ratio = _size.x / _size.y * pixels.y / pixels.x;
  return _size.x > _size.y ? Vec2(ratio, 1) : Vec2(1, 1 / ratio);
}

void Flat3DPlane::FixTextureScaleX() {
  const Vec2 ratio = GetGoodScaleRatio();
  // With 3 repeats along y and a ratio of (2, 1), x gets 3 * 2 / 1 = 6.
  _textureScale.x = _textureScale.y * ratio.x / ratio.y;
}

void Flat3DPlane::FixTextureScaleY() {
  const Vec2 ratio = GetGoodScaleRatio();
  _textureScale.y = _textureScale.x * ratio.y / ratio.x;
}

}  // namespace Flat3D
