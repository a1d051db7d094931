#include "snake_blocks/scenes/counts_apart.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "hub_services/hub_world.h"

namespace snake_blocks {
namespace {

class CountsApartWorld : public hub_services::testing::HubWorld {
 protected:
  CountsApartWorld() {
    RegisterCameraOnlyScenes({"Race"});
    OpenFirstScene({54, 96});
    for (engine::Object** head : {&player, &rival}) {
      *head = &Engine().CreateObject("Head");
      (*head)->CreateChild("Count").GetTransform().SetLocalPosition({0, 0.44f});
    }
    auto& apart = Engine().CreateObject("CountsApart").Add<CountsApart>();
    apart.first = player->FindChild("Count");
    apart.second = rival->FindChild("Count");
  }
  // The across distance between the two labels once the heads stand at these points.
  float LabelsApartAt(engine::Vec2 playerAt, engine::Vec2 rivalAt) {
    player->GetTransform().SetPosition(playerAt);
    rival->GetTransform().SetPosition(rivalAt);
    Frames(1);
    return rival->FindChild("Count")->GetTransform().Position().x -
           player->FindChild("Count")->GetTransform().Position().x;
  }
  engine::Object* player = nullptr;
  engine::Object* rival = nullptr;
};

// Side by side, even on top of each other, the labels stand a label's width apart with each on its own
// snake's side; once the heads part, or one runs well ahead, each label is back above its own head.
TEST_F(CountsApartWorld, LabelsOfHeadsSideBySideNeverCoverEachOther) {
  EXPECT_NEAR(LabelsApartAt({0, 0}, {0.2f, 0}), 0.62f, 1e-4f);
  EXPECT_NEAR(LabelsApartAt({0.2f, 0}, {0, 0.1f}), -0.62f, 1e-4f);
  EXPECT_GE(LabelsApartAt({0, 0}, {0, 0}), 0.62f - 1e-4f);
  EXPECT_FLOAT_EQ(LabelsApartAt({0, 0}, {1.2f, 0}), 1.2f);
  EXPECT_FLOAT_EQ(LabelsApartAt({0, 0}, {0.1f, 2}), 0.1f);
}

}  // namespace
}  // namespace snake_blocks
