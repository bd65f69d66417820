/*
 * Drives buttons, scrolling lists, text fields and dropdowns with simulated touches and keys and
 * checks what they show, store and call. The helpers build each control from JSON on a canvas
 * whose middle is at (400, 300); a test then taps, drags or types through the stage, lets frames
 * pass, and reads the control or the screen. Operations called by a control land in a small
 * recording component, so a test can tell how often and with which argument they ran.
 */
#include <gmock/gmock.h>

#include "engine/render/Canvas.h"
#include "engine/scene/Registry.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollRect.h"
#include "tests/support/Stage.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 CENTER(400, 300);

// Lists the number of each call, so a test sees missing and doubled calls alike. Describe offers
// Press by name, which is how the JSON bindings below reach it.
class Keypad final : public Component {
 public:
  void Describe(Fields& fields) override { fields.Operation("Press", this, &Keypad::Press); }
  void Press(int number) { pressed.push_back(number); }

  std::vector<int> pressed;
};

class Controls : public testing::Test, protected Testing::Stage {
 protected:
  Controls() { Registry::Add<Keypad>(); }

  void Hit(std::initializer_list<Key> keys) {
    for (const Key key : keys) Input::SendKey(key);
    Step();
  }

  // The button sits on the child and Press on its parent, so the binding has to be found further
  // up. The key covers 350 to 450 across.
  Node* MakeKeypad() {
    return MakeOnCanvas(R"({"components": {"Keypad": {}, "CanvasGroup": {}}, "children": [{"name": "Key", "size": 100,
        "components": {"Image": {}, "Button": {"onClick": {"operation": "Press", "argument": 7}}}}]})");
  }

  /// A 200 wide view of a 1000 wide strip that is one large button.
  ScrollRect& MakeList(const std::string& fields = "") {
    // What fields adds is spliced in behind an existing entry, so it has to begin with a comma;
    // the same holds for MakeField.
    return *MakeOnCanvas(R"({"size": 200, "components": {"Keypad": {}, "RectMask": {},
        "ScrollRect": {"content": "Strip", "vertical": false)" +
                         fields + R"(}},
        "children": [{"name": "Strip", "size": [1000, 200], "anchor": [0, 0.5], "pivot": [0, 0.5],
          "components": {"Image": {}, "Button": {"onClick": {"operation": "Press", "argument": 1}}}}]})")
                ->Get<ScrollRect>();
  }

  InputField& MakeField(int y, const std::string& fields = "") {
    return *MakeOnCanvas(R"({"size": [200, 100], "position": [0, )" + std::to_string(y) + R"(], "components": {
        "TouchArea": {}, "InputField": {"label": "Label", "placeholder": "Hint")" +
                         fields + R"(}},
        "children": [{"name": "Hint", "stretch": true, "components": {"Text": {"text": "Name"}}},
          {"name": "Label", "stretch": true, "components": {"Text": {"alignment": "UpperLeft"}}}]})")
                ->Get<InputField>();
  }
};

TEST_F(Controls, ButtonDarkensWhileHeldAndCallsItsOperationOnRelease) {
  auto* keypad = MakeKeypad()->Get<Keypad>();
  Down(CENTER);
  EXPECT_NEAR(ColorAt(CENTER).r, 0.8f, 0.01f);
  EXPECT_THAT(keypad->pressed, IsEmpty());
  Up();
  EXPECT_EQ(ColorAt(CENTER), Color::WHITE);
  EXPECT_THAT(keypad->pressed, ElementsAre(7));
}

TEST_F(Controls, ButtonIgnoresTapsThatLeaveItOrComeWhileItIsOff) {
  Node* keypad = MakeKeypad();
  auto* button = Find<Button>();
  Drag(CENTER, CENTER + Vec2(200, 0));
  button->SetInteractable(false);
  Tap(CENTER);
  button->SetInteractable(true);
  keypad->Get<CanvasGroup>()->interactable = false;
  Tap(CENTER);
  keypad->Get<CanvasGroup>()->interactable = true;
  EXPECT_THAT(keypad->Get<Keypad>()->pressed, IsEmpty());

  // Hidden under the finger, it never hears of the release.
  Down(CENTER);
  keypad->SetActive(false);
  Up();
  keypad->SetActive(true);
  EXPECT_FALSE(button->IsPressed());
  EXPECT_EQ(ColorAt(CENTER), Color::WHITE);
}

TEST_F(Controls, BindingFollowsACopyAndAnUnknownOneIsReported) {
  Node* original = MakeKeypad();
  Node* copy = original->Clone(original->Parent());
  // The copy lies exactly over the original and takes the tap; its binding must lead to its own
  // Keypad, not to the one it was copied from.
  Tap(CENTER);
  EXPECT_THAT(copy->Get<Keypad>()->pressed, ElementsAre(7));
  EXPECT_THAT(original->Get<Keypad>()->pressed, IsEmpty());

  MakeOnCanvas(R"({"components": {"Button": {"onClick": "Explode"}}})");
  EXPECT_EQ(CountLogged("there is no operation Explode"), 1);
}

TEST_F(Controls, ListFollowsADragCoastsOnAndSwallowsTheClick) {
  ScrollRect& list = MakeList();
  Vec2 reported(0);
  list.onValueChanged.Subscribe(&list, [&](Vec2 position) { reported = position; });
  // The finger moves 160 of the 800 that a 1000 wide strip can travel in a 200 wide view, hence
  // 0.2. The 30 downwards must not count, as vertical is off.
  Drag(CENTER + Vec2(80, 0), CENTER - Vec2(80, 30), 30);
  const float released = list.HorizontalNormalizedPosition();
  EXPECT_NEAR(released, 160. / 800, 0.03);
  Wait(4);
  EXPECT_NEAR(list.HorizontalNormalizedPosition(), released + 0.17, 0.05);
  EXPECT_EQ(list.Velocity(), Vec2(0));
  EXPECT_EQ(list.Content()->AnchoredPosition().y, 0);
  EXPECT_EQ(reported, list.NormalizedPosition());
  EXPECT_THAT(Find<Keypad>()->pressed, IsEmpty());
  Tap(CENTER);
  EXPECT_THAT(Find<Keypad>()->pressed, ElementsAre(1));
}

TEST_F(Controls, ListSpringsBackFromBeyondItsEndUnlessClamped) {
  ScrollRect& list = MakeList();
  Down(CENTER);
  MoveTo(CENTER + Vec2(300, 0), 10);
  EXPECT_NEAR(list.Content()->AnchoredPosition().x, 85, 15);
  Up();
  Wait(1.5);
  EXPECT_NEAR(list.Content()->AnchoredPosition().x, 0, 0.1);

  list.movementType = ScrollRect::MovementType::Clamped;
  // From 0.9, a drag of 300 would reach 0.9 + 300 / 800 = 1.275; clamping stops it at 1, with
  // nothing to spring back from.
  list.SetHorizontalNormalizedPosition(0.9f);
  Drag(CENTER, CENTER - Vec2(300, 0), 5);
  Step();
  EXPECT_FLOAT_EQ(list.HorizontalNormalizedPosition(), 1);
}

TEST_F(Controls, ListKeepsItsPlaceAtScaleZeroAndWithNothingToScroll) {
  ScrollRect& list = MakeList();
  list.GetNode().SetLocalScale(0);
  list.SetHorizontalNormalizedPosition(0.5f);
  Step(5);
  // Half of the 800 to scroll, counted in the list's own units, so the zero scale plays no part.
  EXPECT_FLOAT_EQ(list.Content()->AnchoredPosition().x, -400);

  // A strip narrower than its view leaves nothing to scroll, and then neither 1 nor NAN may move
  // it or leak into the position.
  list.Content()->SetSize({50, 200});
  list.SetHorizontalNormalizedPosition(1);
  list.SetHorizontalNormalizedPosition(NAN);
  EXPECT_FLOAT_EQ(list.Content()->AnchoredPosition().x, 0);
  EXPECT_EQ(list.NormalizedPosition(), Vec2(0));
}

TEST_F(Controls, FieldEditsWholeCharactersAtItsCaret) {
  InputField& field = MakeField(0, R"(, "characterLimit": 8)");
  Type("ignored");
  Tap(CENTER);
  // The line break is dropped by a one-line field, and the e with its combining accent counts as
  // one character, so the first Backspace takes both. Left and Backspace then remove the ñ,
  // leaving a披 with the caret between.
  Type("añ披e\u0301\n");
  EXPECT_FALSE(Find("Hint")->Get<Text>()->IsEnabled());
  Hit({Key::Backspace, Key::Left, Key::Backspace});
  Type("<b>");
  EXPECT_EQ(field.GetText(), "a<b>披");
  Hit({Key::Home, Key::Delete, Key::End});
  // Four characters are there already and the limit is 8, so only 1234 still fits.
  Type("123456789");
  EXPECT_EQ(field.GetText(), "<b>披1234");

  Tap(Vec2(301, 330));
  Hit({Key::Home, Key::Right, Key::Backspace, Key::Enter});
  EXPECT_EQ(field.GetText(), "b>披1234");
  EXPECT_FALSE(Input::WantsText);
}

TEST_F(Controls, FieldsPassTheKeyboardOnAndHidePasswords) {
  InputField& message = MakeField(0, R"(, "multiLine": true)");
  InputField& password = MakeField(-150, R"(, "password": true)");
  Tap(CENTER);
  Type("one");
  Hit({Key::Enter});
  Type("two");
  Hit({Key::Up, Key::End});
  Type("!");
  Hit({Key::Tab});
  Type("pä");
  EXPECT_EQ(message.GetText(), "one!\ntwo");
  EXPECT_EQ(password.GetText(), "pä");
  EXPECT_EQ(password.GetNode().Find("Label")->Get<Text>()->GetText(), "••");

  Input::SendText("!");
  Tap(Vec2(10, 10));
  EXPECT_EQ(password.GetText(), "pä!") << "What is typed just before the press still arrives.";
  EXPECT_EQ(InputField::Focused(), nullptr);
  password.Focus();
  password.GetNode().Destroy();
  Step();
  EXPECT_FALSE(Input::WantsText);
}

TEST_F(Controls, FieldShowsHebrewFromRightToLeftLineByLine) {
  InputField& field = MakeField(0, R"(, "multiLine": true)");
  field.Focus();
  const std::string typed = "אבג 12 דהוזחטי";
  Type(typed);
  const Text& label = *field.GetNode().Find("Label")->Get<Text>();
  const auto caret = [&label](size_t place) { return label.CaretRect(place).Center(); };
  EXPECT_NEAR(caret(0).x, 100, 1);
  EXPECT_LT(caret(3).x, caret(1).x);
  EXPECT_LT(caret(6).x, caret(3).x);
  EXPECT_LT(caret(5).x, caret(6).x) << "Digits keep their own direction.";
  EXPECT_LT(caret(8).y, caret(1).y) << "The last word goes down, not the first.";
  EXPECT_EQ(label.PlaceNearest(caret(9)), 9u);
  EXPECT_EQ(field.GetText(), typed);

  // Home goes to the start of the wrapped line, at its right end before the ד. Left moves forward
  // through the text there, so Delete takes the ה.
  Hit({Key::Home, Key::Left, Key::Delete});
  EXPECT_EQ(field.GetText(), "אבג 12 דוזחטי");
  field.SetText("abc");
  EXPECT_NEAR(caret(0).x, -100, 1);
}

TEST_F(Controls, FieldScrollsItsCaretIntoViewAndShowsNothingOutside) {
  for (const char* fields : {"", R"(, "multiLine": true)"}) {
    InputField& field = MakeField(0, fields);
    field.Focus();
    Type("MMMM MMMM MMMM MMMM MMMM");
    const Rect box = field.GetNode().WorldRect();
    EXPECT_TRUE(box.Contains(Find("Caret")->Position())) << fields;

    const TexturePtr screen = Texture::Create(Shot());
    // The scan reaches 100 beyond the field on every side, so letters that spill over are counted.
    int inside = 0, outside = 0;
    for (int y = 150; y < 450; ++y) {
      for (int x = 200; x < 600; ++x)
        (box.Contains(Vec2(x, y)) ? inside : outside) += screen->GetPixel(x, y) == Color::WHITE;
    }
    EXPECT_GT(inside, 500);
    EXPECT_EQ(outside, 0);
    field.GetNode().SetActive(false);
  }
}

TEST_F(Controls, DropdownOpensInFrontAndOnScreenAndReportsTheChoice) {
  // The list would hang below the field, from y = 50 down, but two items need 120, and the later
  // image covers that strip. Tapping an item works only if the list is moved onto the screen and
  // lies in front.
  Node* form = MakeOnCanvas(R"({"components": {"Keypad": {}}, "children": [
      {"name": "Topic", "size": [200, 60], "position": [0, -220], "components": {"TouchArea": {}, "Dropdown": {
         "caption": "Caption", "list": "List", "item": "Item", "options": ["Sound", "Other"], "onValueChanged": "Press"}},
       "children": [{"name": "Caption", "components": {"Text": {}}},
         {"name": "List", "active": false, "anchor": [0.5, 0], "pivot": [0.5, 1], "size": [200, 0],
          "components": {"VerticalLayoutGroup": {}, "ContentSizeFitter": {"vertical": true}},
          "children": [{"name": "Item", "size": [200, 60], "components": {"Text": {}, "Button": {}}}]}]},
      {"size": [800, 50], "position": [0, -275], "components": {"Image": {}}}]})");
  auto* dropdown = Find<Dropdown>();
  Tap(Vec2(400, 80));
  Tap(Vec2(20, 500));
  EXPECT_FALSE(dropdown->IsOpen());
  EXPECT_EQ(dropdown->Value(), Dropdown::NO_OPTION);

  // The second round chooses the same option again, which must not be reported: Press runs once,
  // with index 1.
  for (int time = 0; time < 2; ++time) {
    Tap(Vec2(400, 80));
    Tap("Other");
  }
  EXPECT_EQ(dropdown->Caption()->GetText(), "Other");
  EXPECT_THAT(form->Get<Keypad>()->pressed, ElementsAre(1));
  EXPECT_EQ(Find("Other"), nullptr);
  EXPECT_THAT(Errors(), IsEmpty());
}

}  // namespace
}  // namespace Engine
