/*
 * Turns a skill's enum name into both a picture path and a text key. The sprite is looked up
 * first, and only when it exists are the picture and the label set together.
 */
#include "library/pages/LibrarySkillItem.h"

#include "framework/utils/Resources.h"
#include "framework/utils/Texts.h"
#include "library/catalogue/LibraryDataManager.h"
#include "library/common/Labels.h"

namespace OrvikCore::Library {

void LibrarySkillItem::Describe(Engine::Fields& fields) {
  Component::Describe(fields);
  fields("image", _image);
  fields("text", _text);
}

void LibrarySkillItem::SetSkillType(GameSkillType gameSkillType) {
  const std::string name = Engine::EnumName(gameSkillType);
  const auto sprite = Utils::LoadFromResources<Engine::Sprite>("OrvikCore/Library/Skills/" + name);
  // Leaves before the label too, so no name shows without its picture.
  if (!sprite) return;
  _image->SetSprite(sprite);
  _image->SetNativeSize();
  // The prefix goes on after the name is converted to underscore case.
  const std::string key = "skill_" + Utils::ConvertCamelCaseToUnderscoreCase(name);
  SetLabel(*_text, LibraryDataManager::Instance->CurrentData().GetLocalizationText(key));
}

}  // namespace OrvikCore::Library
