#include "engine/render/PagesAhead.h"

#include <set>

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Gl.h"

namespace Engine {
namespace {

/// Draws nothing, and notes the textures that it is asked to draw with.
class TextureCollector final : public Painter {
 public:
  std::set<const Texture*> textures;

  void SetTransform(const Affine&) override {}
  float PixelsPerUnit() const override { return 1; }
  void DrawTriangles(const Texture* texture, std::span<const Vertex>, std::span<const uint16_t>, size_t) override {
    if (texture) textures.insert(texture);
  }
};

}  // namespace

void PagesAhead::Send() {
  if (!Texture::HasUnsentPages()) return;
  TextureCollector collector;
  const DrawList list;
  const auto collect = [&](const DrawList::Item& item) {
    if (item.drawable && !item.isHidden) item.drawable->Draw(collector);
  };
  for (const DrawList::Item& item : list.Items()) collect(item);
  for (const DrawList::MaskShape& mask : list.Masks()) collect(mask.item);
  // The pages of a scene just gone make room for those of the new one first.
  Gl::EmptyTrash();
  Texture::SendAhead(collector.textures);
}

}  // namespace Engine
