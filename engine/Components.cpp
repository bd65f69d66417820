#include "engine/Components.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/TrailRenderer.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Pointer.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics2DRaycaster.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Effects.h"
#include "engine/render/Image.h"
#include "engine/render/Renderers.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Components.h"
#include "engine/video/VideoPlayer.h"

namespace Engine {

void RegisterComponents() {
  Registry::Add<Camera, Canvas, CanvasScaler, CanvasGroup, SortingGroup, PressRelay>();
  Registry::Add<Image, RawImage, SpriteRenderer, MeshRenderer, RectMask, Mask, SoftMask, Shadow>();

  RegisterUiComponents();
  Registry::Add<Animation, Animator, ParticleSystem, Skeleton, TrailRenderer>();
  Registry::Add<AudioSource, VideoPlayer>();
  Registry::Add<BoxCollider2D, CapsuleCollider2D, CircleCollider2D, PolygonCollider2D, TriggerBody,
                Physics2DRaycaster>();
}

}  // namespace Engine
