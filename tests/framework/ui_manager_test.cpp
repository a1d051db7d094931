#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "framework/tables/text_table.h"
#include "framework/ui/fade_image.h"
#include "framework/ui/ui_message.h"
#include "framework/ui_world.h"

namespace QIB::UI {
namespace {

class Layers : public testing::UiWorld {};

// A heads-up layer whose back answer is set by the test, counting the questions.
class AnsweringHud : public UILayer {
 public:
  bool answer = false;
  int asked = 0;
  bool Back() override {
    ++asked;
    return answer;
  }
};

// Opens an answering heads-up layer filling the screen, as a sub-scene opens its HUD.
AnsweringHud* OpenAnsweringHud(UiManag& manager) {
  TemplateLibrary::Register("UI/Answering", engine::Template{"Answering", [](engine::Object& root) {
                                                               root.MakeRect().Fill();
                                                               root.Add<AnsweringHud>().m_layerType =
                                                                   UILayer::Type::Hud;
                                                             }});
  return manager.Open<AnsweringHud>("Answering");
}

TEST_F(Layers, TheRatioIsTheLastConfigurationAtLeastAsWideAsTheScreen) {
  // The reference screen is 720 x 1280: a ratio of 0.5625.
  struct Case {
    std::vector<float> ratios;
    float chosen;  // 0: none
  } cases[] = {{{0.5f, 0.5625f, 0.6f}, 0.6f}, {{0.6f, 0.5625f, 0.5f}, 0.5625f}, {{0.5f}, 0}};
  for (const Case& test : cases) {
    std::vector<UiManag::RatioConfig> configs;
    configs.reserve(test.ratios.size());
    for (float ratio : test.ratios)
      configs.push_back({.m_comment = "r", .m_ratio = ratio, .m_topOffset = -40});
    UiManag& manager = MakeManager({.ratios = configs});
    const UiManag::RatioConfig* chosen = manager.CurrentRatioConfig();
    if (test.chosen == 0) {
      EXPECT_EQ(chosen, nullptr);
      EXPECT_EQ(manager.m_rootLayer->Rect()->SizeDelta(), (engine::Vec2{0, 0}));  // left as laid out
    } else {
      ASSERT_NE(chosen, nullptr);
      EXPECT_EQ(chosen->m_ratio, test.chosen);
      EXPECT_EQ(manager.m_rootLayer->Rect()->SizeDelta().y, -40);
    }
    canvas->Destroy();
    Frames(1);
  }
}

TEST_F(Layers, AHudIsMadeOnceAndParkedWhenClosed) {
  UiManag& manager = MakeManager();
  UILayer* first = manager.Open("Hud");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Name(), "Hud");
  EXPECT_EQ(manager.CurrentHud(), first);
  EXPECT_EQ(first->GetObject().Parent(), manager.m_hudLayer.Get());
  first->Close();
  EXPECT_FALSE(first->GetObject().ActiveInHierarchy());
  EXPECT_EQ(first->GetObject().Parent(), manager.m_popupStorage.Get());
  EXPECT_EQ(manager.Open("Hud"), first);
  EXPECT_TRUE(first->GetObject().ActiveInHierarchy());
  EXPECT_EQ(manager.Find("Hud"), first);
  EXPECT_FALSE(manager.IsOpen("Hud"));  // heads-up layers are not stacked
}

TEST_F(Layers, ASecondOpeningOfAnOpenPopupTakesASuffixedName) {
  UiManag& manager = MakeManager();
  UILayer* first = manager.Open("Pop");
  UILayer* second = manager.Open("Pop");
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  EXPECT_EQ(first->Name(), "Pop");
  ASSERT_EQ(second->Name().size(), 7u);
  int suffix = std::stoi(second->Name().substr(4));
  EXPECT_EQ(second->Name().substr(0, 4), "Pop_");
  EXPECT_GE(suffix, 100);
  EXPECT_LE(suffix, 199);
  EXPECT_EQ(manager.PopupStack(), (std::vector<UILayer*>{first, second}));
}

TEST_F(Layers, ClosingActsOncePerOpeningAndRunsTheCallbackAfterLeavingTheStack) {
  UiManag& manager = MakeManager();
  UILayer* pop = manager.Open("Pop");
  int closed = 0;
  bool stackedWhenCalled = true;
  pop->OnClosedCallback = [&] {
    ++closed;
    stackedWhenCalled = manager.IsOpen("Pop");
  };
  pop->Close();
  pop->Close();          // a second press of a close button before it has gone
  EXPECT_EQ(closed, 0);  // the close fade ends at the next update
  Frames(3);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(stackedWhenCalled);
  EXPECT_TRUE(manager.PopupStack().empty());
}

TEST_F(Layers, ALayerThatCannotOpenIsReportedAndItsCallerGoesOn) {
  UiManag& manager = MakeManager();
  int closed = 0;
  EXPECT_EQ(manager.Open("Missing", {}, [&] { ++closed; }), nullptr);
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(Logged("Could not find UI prefab - name: UI/Missing"));
  EXPECT_TRUE(Logged("This is not a valid ui asset(Missing)"));
  // A template without a layer is no layer either.
  TemplateLibrary::Register("UI/Plain", engine::Template{"Plain", [](engine::Object& root) { root.MakeRect(); }});
  EXPECT_EQ(manager.Open("Plain"), nullptr);
  EXPECT_TRUE(Logged("This is not a valid ui asset(Plain)"));
  EXPECT_TRUE(manager.PopupStack().empty());
}

TEST_F(Layers, TheBackKeyClosesOnlyAnUnlockedTopLayer) {
  UiManag& manager = MakeManager();
  AnsweringHud* hud = OpenAnsweringHud(manager);
  ASSERT_NE(hud, nullptr);
  UILayer* locked = manager.Open("Locked");
  BackKey();
  Frames(2);
  EXPECT_TRUE(manager.IsOpen("Locked"));
  EXPECT_TRUE(Logged("lockedlayer - Locked"));
  EXPECT_EQ(hud->asked, 0);  // a layer on the stack keeps the question from the heads-up layer
  manager.Open("Pop");
  BackKey();
  Frames(2);
  EXPECT_FALSE(manager.IsOpen("Pop"));
  EXPECT_TRUE(manager.IsOpen("Locked"));
  locked->Close();
  Frames(2);

  // With the stack empty the heads-up layer is asked; when it declines, the quit layer opens unless the
  // scene's quit panel already shows.
  AddLayerTemplate("Quit", UILayer::Type::Popup, true);
  BackKey();
  EXPECT_EQ(hud->asked, 1);
  EXPECT_FALSE(manager.IsOpen("Quit"));  // the scene has no quit panel
  engine::Object& quitPanel = engine.CreateObject("QuitPanel");
  engine::Object& shown = quitPanel.CreateChild("Panel");
  engine.FlushCreated();
  BackKey();
  EXPECT_FALSE(manager.IsOpen("Quit"));
  shown.SetActive(false);
  BackKey();
  EXPECT_TRUE(manager.IsOpen("Quit"));
  hud->answer = true;
  manager.PopupStack().back()->Close();
  Frames(2);
  BackKey();
  EXPECT_FALSE(manager.IsOpen("Quit"));
  EXPECT_EQ(hud->asked, 4);
}

// A notice that came up over a dialog or the heads-up layer leaves the back key to them, and stays up.
TEST_F(Layers, TheBackKeyPassesATipByToWhatLiesBeneath) {
  AddLayerTemplate("Notice", UILayer::Type::Tip, false);
  UiManag& manager = MakeManager();
  AnsweringHud* hud = OpenAnsweringHud(manager);
  ASSERT_NE(hud, nullptr);
  hud->answer = true;
  manager.Open("Pop");
  manager.Open("Notice");
  BackKey();
  Frames(2);
  EXPECT_FALSE(manager.IsOpen("Pop"));
  EXPECT_TRUE(manager.IsOpen("Notice"));
  EXPECT_EQ(hud->asked, 0);
  BackKey();
  EXPECT_EQ(hud->asked, 1);
  EXPECT_TRUE(manager.IsOpen("Notice"));
}

TEST_F(Layers, ALoneTipIsNotModalButATipOverAPopupIs) {
  UiManag& manager = MakeManager();
  EXPECT_FALSE(manager.IsModalOpen());
  manager.Open("Tip");
  EXPECT_FALSE(manager.IsModalOpen());
  manager.Open("Pop");
  manager.Open("Tip");
  EXPECT_TRUE(manager.IsModalOpen());
  EXPECT_TRUE(manager.IsCoveredUI());
}

TEST_F(Layers, OverlappingFadesRunEveryActionAndOnlyTheLastHidesTheOverlay) {
  UiManag& manager = MakeManager();
  engine::Object& overlay = manager.m_fadeController->GetObject();
  EXPECT_FALSE(overlay.ActiveSelf());
  std::vector<std::string> ran;
  manager.FadeCall([&] { ran.emplace_back("call"); }, 0.5f);
  RunFor(0.2);
  manager.FadeIn(0.1f, [&] { ran.emplace_back("in"); });
  RunFor(0.5);  // the fade-in has acted; the call is still fading back
  EXPECT_EQ(ran, (std::vector<std::string>{"in", "call"}));
  EXPECT_TRUE(overlay.ActiveSelf());
  RunFor(0.7);
  EXPECT_FALSE(overlay.ActiveSelf());
  EXPECT_EQ(manager.RunningFades(), 0);

  // A fade's waits are game time: a paused game holds the action, while the overlay goes on fading.
  engine.SetTimeScale(0);
  int faded = 0;
  manager.FadeOut(0.2f, [&] { ++faded; });
  RunFor(1);
  EXPECT_EQ(faded, 0);
  EXPECT_NEAR(manager.m_fadeController->Alpha(), 1, 1e-4);
  engine.SetTimeScale(1);
  RunFor(0.3);
  EXPECT_EQ(faded, 1);
  EXPECT_TRUE(overlay.ActiveSelf());  // fading out leaves the screen covered
}

TEST_F(Layers, TheFadeOverlayCoversTheHudAndLiesBelowPopups) {
  UiManag& manager = MakeManager();
  UILayer* hud = manager.Open("Hud");
  engine::Vec2 centre{360, 640};
  EXPECT_EQ(&ui->Raycast(centre)->GetObject(), &hud->GetObject());
  manager.FadeOut(1, {});
  Frames(1);
  EXPECT_EQ(&ui->Raycast(centre)->GetObject(), &manager.m_fadeController->GetObject());
  UILayer* pause = manager.Open("Pop");  // a pause during the fade shows and takes the pointer
  RunFor(0.4);                           // once it has grown in
  EXPECT_EQ(&ui->Raycast(centre)->GetObject(), &pause->GetObject());
}

TEST_F(Layers, TheStartUpHidesTheProgressOverlay) {
  UiManag& manager = MakeManager();
  manager.ShowProgress(true, false);
  manager.ShowProgress(true, true);
  EXPECT_TRUE(manager.m_systemProgressBar->ActiveSelf());
  EXPECT_TRUE(manager.m_blankProgressBar->ActiveSelf());
  // A scene start with one step that finishes later.
  engine::Object& holder = engine.CreateObject("Scene");
  auto& scene = holder.Add<QIB::Scene>();
  scene.RegisterSequencer([](Sys::Sequencer&, const Sys::Sequencer::NextTriggerCallback& done) {
    done();
    return false;
  });
  engine.FlushCreated();
  Frames(3);
  EXPECT_FALSE(manager.m_systemProgressBar->ActiveSelf());
  EXPECT_TRUE(manager.m_blankProgressBar->ActiveSelf());  // the blank one is its owner's to hide
}

class Messages : public testing::UiWorld {
 protected:
  void SetUp() override {
    RegisterMessageTemplate();
    manager = &MakeManager();
  }
  void Press(UIMessage& box, const char* button) {
    engine::Object* control = box.GetObject().FindPath(std::string("Dialog/Panel/Actions/") + button);
    ASSERT_NE(control, nullptr);
    Frames(30);  // past the panel's entrance
    ui->Refresh();
    platform::RectF rect = ui->PixelRect(*control);
    Tap({rect.x + rect.w / 2, 1280 - (rect.y + rect.h / 2)});
  }
  UiManag* manager = nullptr;
};

TEST_F(Messages, ABoxWithTwoCallbacksRunsOnlyThePressedOne) {
  std::vector<std::string> ran;
  UIMessage* box = UiManag::MessageBoxIndirect(
      "Title", "Sure?", [&] { ran.emplace_back("left"); }, "Yes", [&] { ran.emplace_back("right"); }, "No");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->m_captionText->String(), "Title");
  EXPECT_EQ(box->m_rightButtonText->String(), "No");
  EXPECT_TRUE(box->m_rightButton->ActiveSelf());
  Frames(5);
  EXPECT_TRUE(manager->IsOpen("Message"));
  Press(*box, "RightButton");
  Frames(2);
  EXPECT_EQ(ran, (std::vector<std::string>{"right"}));
  EXPECT_FALSE(manager->IsOpen("Message"));
}

TEST_F(Messages, APlainBoxClosesOnceAndShowsItsTextIds) {
  UIMessage* box = UiManag::MessageBox("warn_title", "warn_body");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->m_messageText->String(), "warn_body");  // no text table: the id itself
  EXPECT_EQ(box->m_leftButtonText->String(), "ok");
  EXPECT_FALSE(box->m_rightButton->ActiveSelf());
  int closed = 0;
  box->OnClosedCallback = [&] { ++closed; };
  box->OnLeftButton();
  box->OnLeftButton();
  Frames(2);
  EXPECT_EQ(closed, 1);
}

TEST_F(Messages, ABoxWithAnUnknownArgumentListOnlyCloses) {
  int ran = 0;
  Action action = [&] { ++ran; };
  UILayer* box = manager->Open("Message", MakeArguments("a", "b", action, "x", action));
  ASSERT_NE(box, nullptr);
  Frames(2);
  EXPECT_FALSE(manager->IsOpen("Message"));
  EXPECT_EQ(ran, 0);
}

}  // namespace
}  // namespace QIB::UI
