#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/render/Image.h"

class ThumbnailItem;

/// Something pulled out of a thumbnail. It follows the finger until that lifts. The thumbnail hands it the touches.
class ItemUser : public Engine::Component {
 public:
  static inline Engine::Event<ItemUser&> OnSuccsessItemPulling, OnItemReleasing;

  static void SetImageAlpha(Engine::Image& image, float alpha) { image.SetAlpha(Engine::Clamp01(alpha)); }

  virtual void OnBeginDrag();
  virtual void OnDrag() { SetPosition(); }
  virtual void OnEndDrag() { _following.Stop(); }
  /// Destroys the item.
  virtual void OnPointerUp();

  /// It is over the place where it can be used.
  bool IsInsideCol() const { return _isInsideCol; }

  void Describe(Engine::Fields& fields) override;

  Engine::Ref<ThumbnailItem> thumbnailItem;

 protected:
  Engine::Image& ItemImage() const { return *GetNode().Get<Engine::Image>(); }
  void SetIsInsideCol(bool isInside) { _isInsideCol = isInside; }
  virtual void PlaySelectSound();
  virtual void SetPosition();

  std::vector<std::string> useSoundsNames;
  /// The atlas of its pictures: {0} is the kind of panel and {1} the theme.
  std::string resourcesPath;

 private:
  Engine::Routine FollowPointer();

  std::string selectSoundName;
  bool _isInsideCol = false;
  Engine::RoutineHandle _following;
};
