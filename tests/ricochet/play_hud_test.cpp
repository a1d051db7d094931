// The round's heads-up layer over a real board: the warning banner and the aiming hint.
#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_fixture.h"
#include "engine/ui/ui_system.h"
#include "framework/core/scene.h"
#include "framework/core/template_library.h"
#include "framework/ui/ui_manag.h"
#include "framework/ui/ui_root.h"
#include "ricochet/board_fixture.h"
#include "ricochet/data/event_messenger.h"
#include "ricochet/interface_fixture.h"
#include "ricochet/screens/ui_play.h"
#include "ricochet/screens/ui_templates.h"

namespace Ricochet::testing {
namespace {

// A board with the play HUD open over it, as a play sub-scene opens it.
class HudWorld : public BoardWorld {
 protected:
  HudWorld() { manager = &OpenInterface(engine, RegisterScreenTemplates); }
  ~HudWorld() override { QIB::TemplateLibrary::Clear(); }
  UIPlay& OpenHud(std::int32_t stage) {
    hud = manager->Open<UIPlay>("PlayHud", QIB::UI::MakeArguments(stage, "Stage"));
    EXPECT_NE(hud, nullptr);
    hud->m_playBoard = board;
    Frames(1);
    return *hud;
  }
  float BannerAlpha() const { return hud->m_warningCanvas->Get<engine::CanvasGroup>()->Alpha(); }
  bool BannerShown() const { return hud->m_warningCanvas->ActiveSelf(); }

  QIB::UI::UiManag* manager = nullptr;
  UIPlay* hud = nullptr;
};

// Bricks one row above the bottom: every volley that begins so warns again, fading in over 0.3 s while it
// shrinks from three times its size over 0.5 s; once the bricks are gone it fades out over 0.5 s and goes.
TEST_F(HudWorld, TheWarningBannerFadesInAtEachWarnedVolleyAndFadesOutWhenItEnds) {
  OpenHud(1);
  Play(LevelText({". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
                  ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
                  "1:1 . . . . . . . ."}),
       false);
  ASSERT_TRUE(board->IsWarning());
  for (int volley = 0; volley < 2; ++volley) {
    SCOPED_TRACE(volley);
    EventMessenger::Broadcast(Message::StartPhase);
    EXPECT_TRUE(hud->IsWarningOn());
    EXPECT_TRUE(BannerShown());
    EXPECT_FLOAT_EQ(BannerAlpha(), 0);
    EXPECT_FLOAT_EQ(hud->m_warningCanvas->GetTransform().LocalScale().x, 3);
    RunFor(0.15);
    EXPECT_GT(BannerAlpha(), 0.2f);
    EXPECT_LT(BannerAlpha(), 0.8f);
    RunFor(0.2);
    EXPECT_FLOAT_EQ(BannerAlpha(), 1);
    EXPECT_GT(hud->m_warningCanvas->GetTransform().LocalScale().x, 1);
    RunFor(0.2);
    EXPECT_FLOAT_EQ(hud->m_warningCanvas->GetTransform().LocalScale().x, 1);
  }
  EventMessenger::Broadcast(Message::EndPhase);
  EXPECT_FALSE(hud->IsWarningOn());
  RunFor(0.25);
  EXPECT_TRUE(BannerShown());
  EXPECT_LT(BannerAlpha(), 0.8f);
  RunFor(0.3);
  EXPECT_FALSE(BannerShown());
}

// The aiming hint follows the stage on the board, not the one the HUD was opened with: after Next from
// stage 5 the board plays stage 6, which shows none.
TEST_F(HudWorld, TheAimingHintShowsBelowStageSixOfTheStageOnTheBoard) {
  OpenHud(5);
  Play(LevelText({"1:1 . . . . . . . ."}));
  EventMessenger::Broadcast(Message::StartPhase);
  EXPECT_TRUE(hud->m_guideHelper1->ActiveSelf());
  std::string six = LevelText({"1:1 . . . . . . . ."});
  six.replace(six.find("level 1"), 7, "level 6");
  Play(six);
  EventMessenger::Broadcast(Message::StartPhase);
  EXPECT_FALSE(hud->m_guideHelper1->ActiveSelf());
}

}  // namespace
}  // namespace Ricochet::testing
