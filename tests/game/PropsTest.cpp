/*
 * Checks two props by numbers worked out by hand. A flat plane is turned in space and projected,
 * and its mesh, collider and texture coordinates are compared with the expected corner. A holder
 * of layered images is built from JSON, and must place its top layer and note where it stands on
 * the screen.
 */
#include <gtest/gtest.h>

#include "engine/physics/Colliders.h"
#include "game/Components.h"
#include "game/props/Flat3DPlane.h"
#include "game/props/LayeredImageHolder.h"
#include "tests/support/Stage.h"

namespace {

using namespace Engine;

class PropsTest : public testing::Test {
 protected:
  PropsTest() { Game::RegisterComponents(); }

  /// Builds a plane of 8 x 4, with a texture of 32 x 64, and gives its mesh.
  Mesh Build(Vec3 rotation, float cameraDistance = 10) {
    // Each call makes a new node, and `plane` then points at the latest one.
    plane = stage.Make(R"({"components": {"MeshRenderer": {}, "PolygonCollider2D": {}, "Flat3DPlane": {}}})")
                ->Get<Flat3D::Flat3DPlane>();
    plane->Init({8, 4}, rotation, Vec2(5), Vec2(0.5f), Vec2(0), cameraDistance, Vec2(1), Vec2(0), 0, true,
                Texture::Create(32, 64), {});
    // Called by hand, so that the mesh read below follows from the values given to Init.
    plane->OnChange();
    return plane->GetNode().Get<MeshRenderer>()->GetMesh();
  }

  Testing::Stage stage;
  Flat3D::Flat3DPlane* plane = nullptr;
};

TEST_F(PropsTest, APlaneIsProjectedWithItsFarSideSmaller) {
  struct Case {
    Vec3 rotation;
    Vec2 topRight;
    float depth;
  };
  // The corner starts 4 right of the middle and 2 above it, and is scaled by 5 over its depth.
  // Unturned that gives 4 * 5 / 10 = 2 and 2 * 5 / 10 = 1. Turned 90 degrees about x, the 2 goes
  // into depth: 10 + 2 = 12, and x is 4 * 5 / 12.
  for (const Case& each : {Case{{0, 0, 0}, {2, 1}, 10}, Case{{90, 0, 0}, {20 / 12.f, 0}, 12},
                           Case{{0, 90, 0}, {0, 10 / 6.f}, 6}, Case{{90, 0, 90}, {-10 / 14.f, 0}, 14}}) {
    const Mesh mesh = Build(each.rotation);
    EXPECT_LT(Distance(mesh.vertices.at(2), each.topRight), 1e-4) << each.depth;
    EXPECT_NEAR(mesh.uvs[2].z, 1 / each.depth, 1e-5);
    // The collider must keep to the projected outline, so that touches match what is seen.
    EXPECT_EQ(plane->GetNode().Get<PolygonCollider2D>()->Paths().at(0), mesh.vertices);
  }
  // With the camera at distance 0 there is nothing to project, and the mesh stays empty.
  EXPECT_TRUE(Build({0, 0, 0}, 0).vertices.empty());
}

TEST_F(PropsTest, APlaneFollowsANewPivotOnceAndKeepsItsPixelsSquare) {
  Build({0, 0, 0});
  plane->FixTextureScaleX();
  plane->OnChange();
  // OnChange has run twice by now; a shift applied each time would give (4, 2).
  EXPECT_EQ(plane->GetNode().LocalPosition(), Vec2(2, 1));
  const Vec3 uv = plane->GetNode().Get<MeshRenderer>()->GetMesh().uvs[2];
  // Square pixels need 8 / 32 = 0.25 repeats across and 4 / 64 = 0.0625 up, a ratio of 4.
  EXPECT_FLOAT_EQ(uv.x / uv.y, 4);
}

TEST_F(PropsTest, AHolderStacksItsTopLayerAndLaterNotesItsPlace) {
  Node* screen =
      stage.MakeOnCanvas(R"({"scale": 2, "children": [{"position": [30, 40], "components": {"LayeredImageHolder":
      {"plate": "Plate", "body": "Body", "holder": "Plate", "topLayer": "Top"}}, "children": [
      {"name": "Plate", "position": [0, -5], "components": {"Image": {}}}, {"name": "Body", "size": [10, 70], "components": {"Image": {}}},
      {"name": "Top", "components": {"Image": {}}}]}]})");
  auto* holder = screen->GetInChildren<LayeredImageHolder>();
  holder->SetStartAnchoredPositions(screen);
  EXPECT_EQ(holder->PlateStartAnchoredPosition(), Vec2(0, -5));
  // The top layer is raised by 70, the height of the body.
  EXPECT_EQ(stage.Find("Top")->AnchoredPosition(), Vec2(0, 70));
  stage.Wait(0.15);
  // The screen's scale of 2 does not enter into the noted place.
  EXPECT_EQ(holder->LocalPositionRelateToScreen(), Vec2(30, 40));
}

}  // namespace
