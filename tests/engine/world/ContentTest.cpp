/*
 * Writes scenes, templates and settings as JSON into a temporary folder and checks what the engine
 * builds from them. Probes note the events named in their JSON into one shared journal, which the
 * tests read and empty with Take, so the order of creation, loading and destruction shows as one
 * string. Other tests read the error log, or turn a plain record into JSON and back.
 */
#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/storage/Files.h"
#include "tests/engine/world/WorldTest.h"
#include "tests/support/TemporaryFolder.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::AllOf;
using testing::HasSubstr;

/// A world whose resources are written by the test.
class Content : public WorldTest {
 protected:
  Content() {
    Resources::SetRoot(_folder.Path());
    // The place in this list is the scene's index: One is 0 and Two is 1, so loading 2 has to
    // fail.
    Write("data/Engine", R"({"scenes": ["One", "Two"], "sortingLayers": ["Default"]})");
    for (const char* name : {"One", "Two"}) {
      Write(fmt::format("scenes/{}", name), fmt::format(R"({{"children": [{{"name": "{}", "components":
          {{"Probe": {{"notes": "create first destroy quit focus"}}}}}}]}})",
                                                        name));
    }
  }

  void Write(const std::string& path, const std::string& json) { Files::Write(_folder / (path + ".json"), json); }

 private:
  TemporaryFolder _folder;
};

TEST_F(Content, ScenesChangeBetweenFramesAndKeptNodesGoOn) {
  Load("One");
  Probe& kept = MakeProbe("kept");
  kept.GetNode().KeepAcrossScenes();
  Scenes::OnLoaded.Subscribe(&kept, [](Scene& scene, LoadMode) { Probe::Journal.push_back(scene.Name() + " loaded"); });
  Probe::Take();

  const SceneChangePtr load = Scenes::Load(1);
  EXPECT_FALSE(load->isDone);
  Step();
  // Noted for one frame only, so the journal shows a single step, after the change is complete.
  kept.notes = "step";
  Step();
  kept.notes = "";
  EXPECT_EQ(Probe::Take(), "One destroy, Two create, Two loaded, Two first, kept step");

  Scenes::Load("One", LoadMode::Additive);
  Step();
  EXPECT_EQ(Scenes::Active().Name(), "Two");
  Scenes::Unload("Two");
  Step();
  EXPECT_EQ(Scenes::Active().BuildIndex(), 0);
  EXPECT_TRUE(Scenes::Load("Three")->hasFailed && Scenes::Load(2)->hasFailed);
}

// The stage ends with the inner block, so the journal is read only after destruction. The probe
// would note a focus event, but gaining focus at the start brings none.
TEST(Quitting, TheNoticeComesBeforeDestructionAndTheFirstFocusIsNoChange) {
  {
    Stage stage;
    Registry::Add<Probe>();
    stage.Make(R"({"name": "a", "components": {"Probe": {"notes": "focus quit destroy"}}})");
    stage.GetRuntime().SetFocus(true);
  }
  EXPECT_EQ(Probe::Take(), "a quit, a destroy");
}

TEST_F(Content, TemplatesAreBuiltOnOthers) {
  Write("templates/Base", R"({"defaults": {"x": 1, "kind": "plain"}, "position": ["${x}", 2], "tag": "a ${kind} one",
      "components": {"Probe": {"notes": "n", "friend": "Kept"}, "Image": {}},
      "children": [{"name": "Dropped"}, {"name": "Kept", "scale": 2}, {"each": [5, 6], "name": "Row${index}", "rotation": "${item}"}]})");
  Write("templates/Variant",
        R"({"base": "Base", "with": {"x": 7}, "components": {"Probe": {"notes": "m"}, "Image": null},
      "children": [{"name": "Dropped", "remove": true}, {"name": "Kept", "rotation": 9}, {"name": "New"}]})");

  // The variant's x of 7 goes into the base's position, while kind keeps its default. Children are
  // matched by name: Dropped goes, Kept adds rotation 9 to its scale of 2, and New comes after the
  // rows. Null takes the Image away, and the Probe keeps its friend though its notes change.
  const Node* node = Template::Load("Variant")->Instantiate();
  EXPECT_EQ(node->Name() + "/" + node->Tag() + "/" + node->Get<Probe>()->notes, "Variant/a plain one/m");
  EXPECT_THAT(node->Position(), IsNear(7, 2));
  EXPECT_EQ(node->Components().size(), 1u);
  std::string children;
  for (Node* c : node->Children())
    children += fmt::format("{} {} {}; ", c->Name(), c->LocalRotation(), c->LocalScale().x);
  EXPECT_EQ(children, "Kept 9 2; Row0 5 1; Row1 6 1; New 0 1; ");
  EXPECT_EQ(node->Get<Probe>()->friendNode, node->Child(0));
  EXPECT_THAT(Errors(), testing::IsEmpty());
}

TEST_F(Content, EveryMistakeNamesItsFileAndNode) {
  const std::pair<const char*, const char*> cases[] = {
      {R"("colour": 1)", "colour"},
      {R"("position": "left")", "position"},
      {R"("components": {"Ghost": {}})", "Ghost"},
      {R"("components": {"Probe": {"mood": 1}})", "mood"},
      {R"("components": {"Probe": {"friend": "Nobody"}})", "Nobody"},
      {R"("components": {"Image": {"sprite": "No/such"}})", "No/such"},
      {R"("components": {"Image": {"type": "Wobbly"}})", "Wobbly"},
      {R"("components": {"Button": {"onClick": "Explode"}})", "Explode"},
  };
  int number = 0;
  for (const auto& [mistake, named] : cases) {
    const std::string name = fmt::format("Bad{}", ++number);
    Write("templates/" + name, fmt::format(R"({{"children": [{{"name": "Culprit", {}}}]}})", mistake));
    Template::Load(name)->Instantiate();
    EXPECT_THAT(Errors(),
                testing::ElementsAre(AllOf(HasSubstr(name + ".json"), HasSubstr("Culprit"), HasSubstr(named))));
    // Without this the next round would find two errors where it expects exactly one.
    log.clear();
  }
  // A template that rests on itself and a path that leaves the template folder must both come to
  // nothing, the second although that file exists.
  Write("templates/Circle", R"({"base": "Circle"})");
  EXPECT_FALSE(Template::Load("Circle"));
  EXPECT_FALSE(Template::Load("../data/Engine"));
}

enum class Crust { None = -1, Thin, Thick };

struct Order {
  int count = 1;
  float size = 0;
  Crust crust = Crust::None;
  Vec2 place{0};
  std::vector<std::string> toppings;

  // Serves writing and reading alike; the order of the calls is the order in the JSON.
  void Describe(Fields& fields) {
    fields("count", count);
    fields("size", size);
    fields("crust", crust);
    fields("place", place);
    fields("toppings", toppings);
  }
};

TEST(Records, AreWrittenInOrderAndReadLeniently) {
  const std::string text = R"({"count":2,"size":0.1,"crust":1,"place":{"x":1.5,"y":-2.0},"toppings":["é"]})";
  EXPECT_EQ(ToJson(Order{2, 0.1f, Crust::Thick, {1.5f, -2}, {"é"}}), text);
  Order order;
  // An unknown name is skipped and null leaves a field as it was, so the second text changes
  // nothing.
  EXPECT_TRUE(FromJson(text, order) && FromJson(R"({"unknown": [], "size": null})", order));
  EXPECT_EQ(ToJson(order), text);
  EXPECT_EQ(EnumName(Crust::None) + EnumName(static_cast<Crust>(7)), "None7");
}

TEST(Records, BadTextIsAnErrorAndNoCrash) {
  const std::string deep = R"({"a":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
  // Covers cut text, wrong types, numbers too large for their field and 100,000 nested lists. A
  // failed read leaves count at 1.
  for (const std::string& text :
       std::vector<std::string>{"", "[]", R"({"count":)", R"({"count":"2"})", R"({"count":1e30})", R"({"size":1e300})",
                                R"({"toppings":{}})", deep}) {
    Order order;
    std::string error;
    EXPECT_FALSE(FromJson(text, order, &error)) << text.substr(0, 20);
    EXPECT_NE(error, "");
    EXPECT_EQ(order.count, 1);
  }
}

}  // namespace
}  // namespace Testing
