/*
 * Builds the node tree of each scene and template file, apart from templates that serve as a base,
 * and expects no logged error. Each tree is destroyed and the stage stepped before the next is
 * loaded.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "app/Components.h"
#include "engine/assets/Authored.h"
#include "engine/assets/Resources.h"
#include "engine/scene/NodeBuilder.h"
#include "tests/support/Stage.h"

namespace {

using namespace Engine;

// Gives paths relative to the folder and without extension, so "scenes/a/B.json" becomes "a/B".
std::vector<std::string> PathsIn(const std::string& folder) {
  std::vector<std::string> paths;
  const std::filesystem::path root = Resources::FileOf(folder);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (entry.is_regular_file()) paths.push_back(entry.path().lexically_relative(root).replace_extension());
  }
  return paths;
}

TEST(EveryResource, LoadsWithoutAnError) {
  Testing::Stage stage;
  App::RegisterComponents();
  // All files are read before any is loaded, since a base may be named by a file that comes later.
  // The search is for plain text and relies on exactly one space after "base":.
  std::string everything;
  for (const std::string folder : {"scenes", "templates"}) {
    for (const std::string& path : PathsIn(folder)) everything += *Resources::ReadFile(folder + "/" + path + ".json");
  }

  for (const std::string folder : {"scenes", "templates"}) {
    for (const std::string& path : PathsIn(folder)) {
      // A base may lack parameters or nodes that those built on it supply; it is loaded through them.
      if (everything.find("\"base\": \"" + path + "\"") != std::string::npos && folder == "templates") continue;
      const Json content = Authored::Load(folder, path, "templates");
      EXPECT_EQ(DumpJson(content).find("${"), std::string::npos) << path << " has a parameter without a value";
      NodeBuilder builder(path);
      Node& root = builder.AddTree(content, nullptr);
      builder.ReadFields();
      root.Destroy();
      stage.Step();
    }
  }
  EXPECT_THAT(stage.Errors(), testing::IsEmpty());
  // The other direction: a scene in the build order must have its file.
  for (const std::string& scene : Scenes::BuildOrder()) EXPECT_THAT(PathsIn("scenes"), testing::Contains(scene));
}

}  // namespace
