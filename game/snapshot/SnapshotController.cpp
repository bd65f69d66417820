/*
 * Runs the end of a session: the finished pizza is revealed cut, can be bitten, and can be saved
 * as a picture. The tray arrives from the screen loader when loading ends, and is then moved into
 * this scene and its pizza split into a whole copy and a cut original. The bite layer is prepared
 * separately on the first frame, and each press on it goes through the edge of bread, then crumbs,
 * sound and a punch. The snapshot runs as a routine that hides the controls, captures the frame
 * and brings them back.
 */
#include "game/snapshot/SnapshotController.h"

#include "device/Phone.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/animation/Tween.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Capture.h"
#include "engine/ui/controls/Button.h"
#include "framework/utils/Resources.h"
#include "framework/utils/SettingStore.h"
#include "game/snapshot/PizzaPictures.h"
#include "game/state/GameData.h"
#include "game/state/GameUtils.h"
#include "game/state/Navigation.h"
#include "library/end_session/EndSessionLayout.h"
#include "shell/scenes/GlobalEvents.h"
#include "shell/scenes/ScreenLoader.h"
#include "shell/sound/SoundManager.h"
#include "shell/windows/WindowManager.h"

using namespace Engine;
using namespace OrvikCore;

namespace {

constexpr float TRAY_SCALE = 1.15f;
constexpr int PIZZA_INDEX = 1;
constexpr float REVEAL_SECONDS = 3;

constexpr int CHEF_FACES = 3;
constexpr int BITE_SOUNDS = 7;
constexpr int REMARK_PERCENT = 50;
constexpr int CRUMBS_INDEX = 3;
constexpr float CRUMBS_SECONDS = 0.6f;
/// The crumbs' template is scaled by 100, and they start within half a bite's size.
constexpr float BITE_SIZE_PER_CRUMB_RADIUS = 200;
constexpr float PUNCH_DISTANCE = 15;
constexpr float PUNCH_SECONDS = 0.3f;
/// The tray's picture, the whole pizza and the cut one.
constexpr int PUNCHED_LAYERS = 3;

constexpr float V_ICON_SECONDS = 3;
constexpr float FLASH_FADE_SECONDS = 0.1f;
constexpr float FLASH_SECONDS = 0.3f;
constexpr float SHRINK_SECONDS = 0.5f;

// The cards that promote other games have a canvas of their own, which is left to show and hide itself.

bool IsEndSessionCanvas(const Node& root) { return root.Get<EndSession::EndSessionCanvas>(); }

void SetEndSessionVisible(bool isVisible) {
  if (EndSession::EndSessionLayout* layout = EndSession::EndSessionLayout::Instance)
    layout->SetCanvasVisible(isVisible);
}

bool TrySaveScreenToGallery() {
  try {
    // Only a granted permission counts as saved. A device error is logged and reported as a
    // failure, so that the caller can still bring the controls back.
    return Device::Phone::Current().GetGallery().SaveImageToGallery(CaptureScreen(), Application::ProductName,
                                                                    std::to_string(Time::LocalTicks())) ==
           Device::Gallery::Permission::Granted;
  } catch (const Device::DeviceError& error) {
    Log::Error("SaveImageToGallery: Failed! Exception[{}]", error.what());
    return false;
  }
}

}  // namespace

void SnapshotController::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("snapshotButton", snapshotButton);
  fields("playAginButton", playAginButton);
  fields("whiteScreen", whiteScreen);
  fields("vIcon", vIcon);
  fields("vSoundName", vSoundName);
  fields("padParent", padParent);
  fields("characterPos", characterPos);
  fields("pizzaMask", pizzaMask);
  fields("crumbsParticles", crumbsParticles);
  fields("bitesPaintableTexture", bitesPaintableTexture);
  fields("paintPad", paintPad);
  fields("biteBrashs", biteBrashs);
  fields("canvas", _canvas);
  fields.Operation("PressSnapshotButton", this, &SnapshotController::PressSnapshotButton);
  fields.Operation("PressPlayAginButton", this, &SnapshotController::PressPlayAginButton);
}

void SnapshotController::OnCreate() {
  ScreenLoader::OnEndLoadingScreenCallback.Subscribe(this, &SnapshotController::OnEndLoadingScreen);
  GlobalEvents::OnCoreSceneOpen.Subscribe(this, &SnapshotController::OnCoreAdditiveSceneOpen);
  GlobalEvents::OnCoreSceneClose.Subscribe(this, &SnapshotController::OnCoreAdditiveSceneClose);
  // Gathers the root canvases once, so that SetSceneVisible can switch them together. The end
  // session's canvas is passed over here and switched through its layout.
  for (const Node* root : GetNode().GetScene().Roots()) {
    Canvas* canvas = root->Get<Canvas>();
    if (canvas && !IsEndSessionCanvas(*root)) _activeSceneCanvases.push_back(canvas);
  }
}

void SnapshotController::OnFirstFrame() {
  WindowManager::instance->IsBackButtonEnable = true;
  PrepareBiteLayer();
  Utils::OnGamePlaySessionEnded();
  const int theme = Game::Utils::ThemeOrFreshDraw(GameData::CharacterIndex);
  SoundManager::instance->Play(fmt::format("Session End {}", Game::Utils::GetCharacterIndexForSound(theme)));
  ChangeChefFace();
}

void SnapshotController::OnEndLoadingScreen(Node* tray) {
  // Without a tray there is nothing to reveal, and PunchPizza later does nothing either.
  if (!tray) return;
  _tray = tray;
  tray->SetParent(padParent);
  tray->SetAsFirstSibling();
  tray->SetLocalPosition(Vec2(0));
  tray->SetLocalScale(TRAY_SCALE);
  // The bite layer is not a child of the tray, so it needs the same scale for the bites to match
  // the pizza.
  bitesPaintableTexture->GetNode().SetLocalScale(TRAY_SCALE);
  if (Node* pizza = tray->Child(PIZZA_INDEX)) Reveal(*tray, *pizza);
}

void SnapshotController::Reveal(Node& tray, Node& pizza) {
  Node* whole = PizzaPictures::CopyLooks(pizza, tray);
  // The copy takes the pizza's place and pushes it to index 2. Once the pizza has moved into the
  // cut node, a tray that held two children has its picture at 0, the whole copy at 1 and the cut
  // one at 2, the three that PunchPizza moves.
  whole->SetSiblingIndex(PIZZA_INDEX);
  whole->Add<Mask>();
  pizzaCloneImage = whole->Get<Image>();
  pizzaCloneImage->SetFill(Image::FillMethod::Radial360, Image::FillOrigin::Top, false);

  Node* cut = pizzaMask->Instantiate(&tray, pizza.Position());
  pizza.SetParent(cut);
  pizzaSoftMaskImage = cut->Get<Image>();
  _pizzaSoftMask = cut->Get<SoftMask>();

  // Sets the starting state at once, with the copy full and the cut pizza hidden, instead of
  // leaving it to the tween's first step.
  AnimateMasks(0);
  Tween::ValueTo(&GetNode(), 0, 1, {this, &SnapshotController::AnimateMasks},
                 {.time = REVEAL_SECONDS, .ease = Ease::Linear});
}

void SnapshotController::AnimateMasks(float fill) {
  // The two fills add up to 1, so the cut pizza appears as the copy goes: halfway through, at 1.5
  // of the 3 seconds, each shows 0.5.
  pizzaSoftMaskImage->SetFillAmount(fill);
  pizzaCloneImage->SetFillAmount(1 - fill);
  // Masked away, the copy would still take its time to draw.
  pizzaCloneImage->GetNode().SetActive(fill < 1);
}

void SnapshotController::PrepareBiteLayer() {
  const TexturePtr dough =
      Utils::LoadFromResources<Texture>(fmt::format("Themes/Baked/{}/dough_B", ToString(GameData::CurrentShapeType)));
  // Without the baked picture no relay is added, so presses take no bites.
  if (!dough) return;

  // From here on the pad is the adjusted copy; the layer's size, its painting and the bread's
  // edges all have to use this same picture.
  paintPad = PizzaPictures::BiteFilling(*paintPad);
  bitesPaintableTexture->SetSize(paintPad->Width(), paintPad->Height());
  bitesPaintableTexture->SetTextureToPaintOn(*dough, *paintPad);
  bitesPaintableTexture->SetTexture(paintPad);
  // Comes after the layer has its size and texture, because BiteEdges keeps that texture and fixes
  // its own width and height from it.
  _biteEdges =
      std::make_unique<BiteEdges>(*dough, bitesPaintableTexture->GetNode().Get<RawImage>()->GetTexture(), paintPad);
  TakeBiteShape(Random::Range(0, static_cast<int>(biteBrashs.size())));
  // As the later component, the relay hears of a press after the layer has painted it.
  bitesPaintableTexture->GetNode().Add<PressRelay>()->OnDown.Subscribe(this, &SnapshotController::AddPizzaBite);
}

void SnapshotController::TakeBiteShape(int index) {
  // Wraps round the list, so that AddPizzaBite can simply ask for the next index: with 4 brushes,
  // 4 gives 0. The list must not be empty.
  textureBiteIndex = index % static_cast<int>(biteBrashs.size());
  textureMask = biteBrashs[textureBiteIndex];
  bitesPaintableTexture->SetBrush(textureMask, 1, 0);
}

void SnapshotController::AddPizzaBite(const PointerEvent& event) {
  if (_biteEdges) _biteEdges->Edge(bitesPaintableTexture->LastPainted());
  if (bitesPaintableTexture->IsEdited()) {
    // The size is taken from the brush that made this bite, before the next one replaces it below.
    StartRoutine(Chew(event.position, std::max(textureMask->Width(), textureMask->Height())));
  }
  TakeBiteShape(textureBiteIndex + 1);
}

Routine SnapshotController::Chew(Vec2 point, float biteSize) {
  co_await NextFrame();
  // Normalising keeps only the direction of the crumbs from their parent's origin, so each punch
  // is equally strong: crumbs at (30, 40) give (9, 12), a length of 15.
  PunchPizza(Normalized(ScatterCrumbs(point, biteSize)) * PUNCH_DISTANCE);
  ChangeChefFace();
  const std::string crunch = fmt::format("Bite {}", Random::Range(1, BITE_SOUNDS + 1));
  SoundManager::instance->Play(crunch);
  Device::Phone::Current().GetVibrator().Vibrate();

  // Waits out the crunch, so that a remark does not talk over it.
  co_await Seconds(SoundManager::instance->GetSoundLength(crunch));
  if (Random::Range(0, 100) < REMARK_PERCENT) Game::Utils::PlayCheffMakingSound();
}

Vec2 SnapshotController::ScatterCrumbs(Vec2 point, float biteSize) const {
  Node* crumbs = crumbsParticles->Instantiate(padParent->Parent(), point);
  crumbs->SetSiblingIndex(CRUMBS_INDEX);
  // A brush 120 pixels across gives a radius of 0.6, which the template's scale of 100 turns into
  // 60, half the bite.
  crumbs->Get<ParticleSystem>()->radius = biteSize / BITE_SIZE_PER_CRUMB_RADIUS;
  // The removal is delayed, so the node is still there for its position to be read below.
  crumbs->Destroy(CRUMBS_SECONDS);
  return crumbs->LocalPosition();
}

void SnapshotController::PunchPizza(Vec2 amount) const {
  // Bites can be prepared before a tray has arrived, or without one.
  if (!_tray) return;
  const Tween::Options punch{.time = PUNCH_SECONDS};
  for (int i = 0; i < PUNCHED_LAYERS; ++i) Tween::PunchPosition(_tray->Child(i), amount, punch);
  // The bite layer lies outside the tray and gets the same punch, or the bites would slip against
  // the pizza.
  Tween::PunchPosition(&bitesPaintableTexture->GetNode(), amount, punch);
}

void SnapshotController::ChangeChefFace() const {
  const int face = Random::Range(1, CHEF_FACES + 1);
  characterPos->Get<Image>()->SetSprite(
      Sprite::Load(fmt::format("Themes/{}/chef-{:02}", GameData::CharacterIndex, face)));
}

void SnapshotController::PressSnapshotButton() {
  // Hidden before the routine starts, so that the frame it captures is drawn without the buttons
  // and the end session's canvas.
  SetControlsVisible(false);
  StartRoutine(RecordFrame());
}

void SnapshotController::SetControlsVisible(bool areVisible) const {
  snapshotButton->SetActive(areVisible);
  playAginButton->SetActive(areVisible);
  SetEndSessionVisible(areVisible);
}

Routine SnapshotController::RecordFrame() {
  co_await EndOfFrame();
  const bool isSaved = TrySaveScreenToGallery();
  // The controls return whether or not the picture was saved. After a failure the routine ends
  // here and the button can be pressed again.
  SetControlsVisible(true);
  if (!isSaved) co_return;

  // One saved picture is enough: the button stays disabled while the flash runs, and its parent
  // then shrinks away.
  snapshotButton->Get<Button>()->SetInteractable(false);
  vIcon->Instantiate(padParent->Parent())->Destroy(V_ICON_SECONDS);
  SoundManager::instance->Play(vSoundName);
  co_await Flash();
  Tween::ScaleTo(snapshotButton->Parent(), Vec2(0), {.time = SHRINK_SECONDS, .ease = Ease::OutElastic});
}

Routine SnapshotController::Flash() {
  const Color faded = Color::WHITE.WithAlpha(0);
  whiteScreen->SetActive(true);
  Tween::ColorFrom(whiteScreen, faded, {.time = FLASH_FADE_SECONDS});
  // Counted from the start of the fade in: 0.1 seconds to reach white, 0.2 at full white, then 0.1
  // to fade out.
  co_await Seconds(FLASH_SECONDS);
  Tween::ColorTo(whiteScreen, faded, {.time = FLASH_FADE_SECONDS});
  // The screen must not be switched off before its fade has ended.
  co_await Until([this] { return Tween::Count(whiteScreen) == 0; });
  whiteScreen->SetActive(false);
  // The fade out leaves the colour transparent. ColorFrom ends at the colour it finds, so another
  // flash would stay unseen without this.
  whiteScreen->Get<Image>()->SetColor(Color::WHITE);
}

void SnapshotController::PressPlayAginButton() { Game::SlideToHome(); }

void SnapshotController::SetSceneVisible(bool isVisible) const {
  // The soft mask exists only once Reveal has made the cut pizza.
  if (_pizzaSoftMask) _pizzaSoftMask->SetEnabled(isVisible);
  _canvas->SetEnabled(isVisible);
  for (Canvas* canvas : _activeSceneCanvases) {
    // A canvas may have gone since OnCreate gathered it.
    if (canvas) canvas->SetEnabled(isVisible);
  }
  SetEndSessionVisible(isVisible);
}
