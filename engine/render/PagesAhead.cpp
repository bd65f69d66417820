#include "engine/render/PagesAhead.h"

#include <set>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Gl.h"

namespace Engine {
namespace {

std::vector<std::weak_ptr<Texture>> expected;

/// Draws nothing, and notes the textures that it is asked to draw with. It maps coordinates as the batcher does, since
/// some drawables shape what they draw by the pixels that a unit covers, and keep it.
class TextureCollector final : public Painter {
 public:
  explicit TextureCollector(const DrawList& list) : _list(list) {}

  std::set<const Texture*> textures;

  /// A hidden mask graphic still draws its shape into the mask.
  void Collect(const DrawList::Item& item, bool isShape = false) {
    if (!item.drawable || (item.isHidden && !isShape) || item.clip.IsEmpty()) return;
    _item = &item;
    SetTransform(item.node->WorldTransform());
    Log::Guarded([&] { item.drawable->Draw(*this); });
  }

  void SetTransform(const Affine& toWorld) override { _toScreen = _list.WorldToScreen(*_item) * toWorld; }
  float PixelsPerUnit() const override { return std::max(Length(_toScreen.x), Length(_toScreen.y)); }
  void DrawTriangles(const Texture* texture, std::span<const Vertex>, std::span<const uint16_t>, size_t) override {
    if (texture) textures.insert(texture);
  }

 private:
  const DrawList& _list;
  const DrawList::Item* _item = nullptr;
  Affine _toScreen;
};

}  // namespace

void PagesAhead::Send() {
  const auto wasExpected = std::exchange(expected, {});
  if (!Texture::HasUnsentPages()) return;
  const DrawList list;
  TextureCollector collector(list);
  for (const DrawList::Item& item : list.Items()) collector.Collect(item);
  for (const DrawList::MaskShape& mask : list.Masks()) collector.Collect(mask.item, true);
  for (const std::weak_ptr<Texture>& page : wasExpected) {
    if (const TexturePtr texture = page.lock()) collector.textures.insert(texture.get());
  }
  // The pages of a scene just gone make room for those of the new one first.
  Gl::EmptyTrash();
  Texture::SendAhead(collector.textures);
}

void PagesAhead::Expect(const TexturePtr& page) {
  if (page) expected.push_back(page);
}

}  // namespace Engine
