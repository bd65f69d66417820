#pragma once

#include <map>
#include <memory>
#include <utility>

#include "engine/scene/Node.h"

namespace OrvikCore::Creative {

class CreativeModel;
class CreativeWidgetBase;

/// A slot for one widget in a corner of the screen.
///
///     "CreativeWidgetArea": { "type": "BottomLeft", "order": 1 }
class CreativeWidgetArea final : public Engine::Component {
 public:
  enum class Type { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
  /// The corner, and the slot within it, counted from 1.
  using Key = std::pair<Type, int>;

  /// Of two areas with one key, the one created last.
  static inline std::map<Key, Engine::Ref<CreativeWidgetArea>> Areas;
  /// None when no loaded scene has that area.
  static CreativeWidgetArea* Find(Key key);

  bool HasWidget() const { return _widget != nullptr; }
  void CreateWidget(const std::shared_ptr<CreativeModel>& model);
  /// Leaves the area empty.
  CreativeWidgetBase* PopWidget();
  void SetExistingWidget(CreativeWidgetBase& widget);
  void OnWidgetDestroy(const CreativeWidgetBase& widget);

  void Describe(Engine::Fields& fields) override;

 private:
  void OnCreate() override;
  void OnDestroy() override;

  Type _type = Type::BottomLeft;
  int _order = 1;
  Key _myKey;
  Engine::Ref<CreativeWidgetBase> _widget;
};

}  // namespace OrvikCore::Creative
