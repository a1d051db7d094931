#include <gtest/gtest.h>

#include "ball_drop/data/game_user.h"
#include "ball_drop/data/init_script.h"
#include "ball_drop/data/storage.h"
#include "ball_drop/data/tables.h"
#include "ball_drop/field/bottom_widget.h"
#include "ball_drop/field/dot_widget.h"
#include "ball_drop/field/top_widget.h"
#include "ball_drop/screens/audio_system.h"
#include "ball_drop/screens/bridge.h"
#include "ball_drop/screens/other_panels.h"
#include "ball_drop/screens/pause_panels.h"
#include "ball_drop/screens/skins_panel.h"
#include "ball_drop_world.h"
#include "engine/animation/animator.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "hub_services/ads/ads_controller.h"
#include "platform/log.h"

namespace ball_drop {
namespace {

class Play : public testing::BallDropWorld {
 protected:
  Play() {
    StartAds();
    InitScript::InitAll(Engine());  // as the game's first showing would: the profile is read now
  }
  // Starts a game and waits until it may be aimed.
  void Start() {
    Enter();
    Panel().OnTouchStart();
    ASSERT_TRUE(RunUntil([&] { return !Field().lockTouch; }, 2)) << "nothing unlocked the first volley";
  }
  void Volley(engine::Vec2 aim = {0.5f, -4}) {
    TapAim(aim);
    ASSERT_TRUE(RunUntil([&] { return !Field().topWidget->isShot; }, 60));
    ASSERT_TRUE(RunUntil([&] { return !Field().lockTouch || Shown(Manager().passPanel); }, 3));
  }
  // Ends the game as a block in the top row does, and waits for the result to settle.
  void Lose(std::int64_t score) {
    Panel().targetScore = score;
    GameSingle& field = Field();
    ASSERT_FALSE(field.liveBlock.empty());
    field.liveBlock.front()->mColRow.y = static_cast<float>(field.layout.rows - 1);
    field.JudgeFinish();
    ASSERT_TRUE(RunUntil([&] { return Shown(Manager().passPanel) && !PassPanel::instance()->isEnd; }, 6));
  }
  int Blocks() { return static_cast<int>(Field().liveBlock.size()); }
};

TEST_F(Play, AVolleyComesBackAndTheBlocksRiseARow) {
  Start();
  std::int64_t rows = Field().rollNumber;
  Volley();
  EXPECT_EQ(Field().rollNumber, rows + 1);
  EXPECT_EQ(Field().topWidget->HeldCount(), Field().controlBalls);
  EXPECT_EQ(Field().missedBalls, 0);
}

TEST_F(Play, APickUpTouchedByTwoBallsActsOnce) {
  Start();
  GameSingle& field = Field();
  field.ForceAddDot(1, 0);
  PropsWidget& prop = field.NewProps(*field.blocksParent, PropsWidget::PropsType::EXTRA_DOT, {0, 300});
  std::vector<DotWidget*> dots = field.dotsParent->GetAllInChildren<DotWidget>();
  ASSERT_GE(dots.size(), 2u);
  int before = field.controlBalls;
  for (DotWidget* dot : {dots[0], dots[1]}) {
    engine::TriggerContact touch{.other = &dot->GetObject()};
    prop.OnTriggerEnter(touch);
  }
  EXPECT_EQ(field.controlBalls, before + 1);
}

// Copies leave at the unit vector of (Random(-1, 1), 1), whole bounds: straight up or at 45 degrees left,
// at half the launch force; bonus balls add R(n / 3) to the balls gained.
TEST_F(Play, ExtraBallsLeaveUpOrLeftAndCountTowardsTheRows) {
  Start();
  GameSingle& field = Field();
  DotWidget& source = *field.dotsParent->GetAllInChildren<DotWidget>().front();
  int up = 0, leftwards = 0;
  for (DotWidget* copy : field.ExtarDot(source, 20, false)) {
    engine::Vec2 v = copy->force;
    if (std::abs(v.x) < 1e-4f && std::abs(v.y - 2) < 1e-4f)
      ++up;
    else if (std::abs(v.x + std::sqrt(2.0f)) < 1e-4f && std::abs(v.y - std::sqrt(2.0f)) < 1e-4f)
      ++leftwards;
  }
  EXPECT_EQ(up + leftwards, 20);
  EXPECT_GT(up, 0);
  EXPECT_GT(leftwards, 0);
  int grown = field.growBalls;
  field.ForceAddDot(5, 0);
  EXPECT_EQ(field.growBalls, grown + 2) << "R(5 / 3) is 2";
}

// The throw is 0.42 of the world's gravity, whatever the world's gravity is.
TEST_F(Play, ALaneThrowsItsBallIntoTheCageAwayFromItsEnd) {
  Start();
  GameSingle& field = Field();
  BottomWidget& floor = *field.bottomWidget;
  engine::physics::World& physics = Engine().GetSystem<engine::PhysicsSystem>()->World();
  const engine::Vec2 before = physics.Gravity();
  for (float gravity : {-9.81f, -5.0f}) {
    SCOPED_TRACE(gravity);
    physics.SetGravity({0, gravity});
    DotWidget& dot = field.NewDot(*field.dotsParent, {200, field.layout.floorY + 16}, true);
    field.controlBalls += 1;
    dot.acceptShoot = false;
    dot.SwitchRigidbody(false, true);
    dot.SetStatus(DotWidget::DotStatus::HOLD);
    dot.PlaceAt(floor.dotsLeftList.back());
    floor.dotsLeftBackList.emplace_back(&dot);
    Frames(1);
    EXPECT_EQ(dot.mStatus, DotWidget::DotStatus::CAGE);
    EXPECT_GT(dot.force.x, 0) << "the left-named lane throws towards +x";
    EXPECT_NEAR(dot.force.Length(), -gravity * 0.42f, 1e-3f);
    auto& back = field.topWidget->dotsSecPrepareList;
    EXPECT_NE(std::find(back.begin(), back.end(), engine::Ref<DotWidget>(dot)), back.end());
  }
  physics.SetGravity(before);
}

TEST_F(Play, AGameLeftMidwayComesBackWhereItWas) {
  Start();
  Volley();
  Panel().targetScore = 37;
  Panel().OnPause();
  Panel().OnPause();  // a second press while the first is under way
  Frames(20);
  ASSERT_TRUE(Shown(Manager().pausePanel));
  int blocks = Blocks(), balls = Field().controlBalls;
  auto& pause = dynamic_cast<PausePanel&>(*Manager().pausePanel);
  Engine().SetTimeScale(5);
  pause.endgamePause();
  ads.End(platform::AdOutcome::Closed);
  Frames(2);
  EXPECT_FALSE(root->ActiveSelf()) << "the end button leaves the game at once";
  EXPECT_EQ(left, 1);
  EXPECT_EQ(Engine().TimeScale(), 1);
  EXPECT_TRUE(GameUser::Instance().HasLastGame());

  Enter();
  EXPECT_EQ(shown, 2);
  EXPECT_TRUE(Shown(Manager().resumePanel)) << "a rebuilt game is offered";
  EXPECT_EQ(Blocks(), blocks);
  EXPECT_EQ(Field().controlBalls, balls);
  dynamic_cast<ResumePanel&>(*Manager().resumePanel).OnResume();
  ASSERT_TRUE(RunUntil([&] { return !Shown(Manager().resumePanel) && !Panel().isEnd; }, 1));
  Panel().OnTouchStart();
  EXPECT_EQ(Panel().targetScore, 37) << "the score comes back with its field";
}

// A game saved during a volley in which a block stood one row below the top comes back with that block in
// the top row. It ends once it is played on, with its own score, and not on its menu beneath the offer to play on.
TEST_F(Play, ASavedGameAboutToEndEndsOnlyOncePlayedOnAndWithItsScore) {
  Enter();
  const int rows = Field().layout.rows;
  root->SetActive(false);
  Frames(2);
  GameUser& user = GameUser::Instance();
  user.ClearLastGameData();
  user.dataDotsList = {DataDots{}};
  user.dataBlocksList = {DataBlocks{.typeIndex = 0, .colRow = {2, static_cast<float>(rows - 1)}, .number = 5}};
  user.lastRecord = 37;
  Enter();
  ASSERT_TRUE(Shown(Manager().resumePanel));
  EXPECT_FALSE(RunUntil([&] { return Shown(Manager().passPanel); }, 3)) << "a game not played on cannot end";
  EXPECT_EQ(Field().status, Game::PLAYSTATUS::NONE);
  dynamic_cast<ResumePanel&>(*Manager().resumePanel).OnResume();
  ASSERT_TRUE(RunUntil([&] { return !Shown(Manager().resumePanel) && !Panel().isEnd; }, 1));
  Panel().OnTouchStart();
  ASSERT_TRUE(RunUntil([&] { return Shown(Manager().passPanel) && !PassPanel::instance()->isEnd; }, 6));
  EXPECT_EQ(Panel().targetScore, 37);
  EXPECT_FALSE(Shown(Manager().resumePanel));
}

TEST_F(Play, ARevivedGameIsPaidOnlyWhatItsFirstResultDidNot) {
  Start();
  Record().SetTotalgold(0);
  Record().SetRanking(0);
  Lose(250);
  EXPECT_EQ(Record().Totalgold(), 2);
  EXPECT_FLOAT_EQ(Record().Ranking(), 2.5f);
  int points = GameUser::Instance().curSkills;
  PassPanel& result = *PassPanel::instance();
  ASSERT_TRUE(result.reviveBtn->ActiveSelf());
  result.watchVideo();
  ads.End(platform::AdOutcome::Rewarded);
  ASSERT_TRUE(RunUntil([&] { return Shown(Manager().gamePanel) && !Panel().isEnd; }, 1));
  Panel().OnTouchStart();
  EXPECT_EQ(Panel().targetScore, 250) << "the revived game goes on with its score";
  EXPECT_FALSE(Field().isNewGame);
  ASSERT_TRUE(RunUntil([&] { return !Field().lockTouch; }, 2));
  Lose(420);
  EXPECT_EQ(Record().Totalgold(), 4);
  EXPECT_FLOAT_EQ(Record().Ranking(), 4.2f);
  EXPECT_EQ(GameUser::Instance().curSkills, points) << "skin points were paid at the first result";
  EXPECT_FALSE(result.reviveBtn->ActiveSelf()) << "one revive a game";
  EXPECT_EQ(GameUser::Instance().dataRecordsList.size(), 1u) << "the history entry is written at once";
  EXPECT_EQ(GameUser::Instance().playTimes, 1);
}

// Every new game is paid in full, whichever way it began, after a better one; and a profile stored by an
// earlier build with a stale pay record pays in full as well.
TEST_F(Play, EveryNewGameIsPaidInFullAndCounted) {
  GameUser& user = GameUser::Instance();
  user.lastPaidGold = 50;
  user.lastPaidRanking = 50;
  user.lastPaidSkills = 10;
  user.lastCounted = true;
  Start();
  Record().SetTotalgold(0);
  Record().SetRanking(0);
  int points = user.curSkills;
  struct Game {
    const char* road;
    std::int64_t score;
    int gold;
    float ranking;  // the rank progress after it
  };
  // Scores from 100 up pay score / 100 coins and add score / 100 to the rank progress; one ball gives one
  // skin point.
  const Game games[] = {{"the first", 900, 9, 9}, {"go-on", 250, 11, 11.5f}, {"home", 120, 12, 12.7f}};
  for (size_t i = 0; i < std::size(games); ++i) {
    SCOPED_TRACE(games[i].road);
    if (i == 1) {
      PassPanel::instance()->OnGoOn();
      ads.End(platform::AdOutcome::Closed);
      ASSERT_TRUE(RunUntil([&] { return Shown(Manager().gamePanel) && !Panel().isEnd; }, 2));
      Panel().OnTouchStart();
      ASSERT_TRUE(RunUntil([&] { return !Field().lockTouch; }, 2));
    } else if (i == 2) {
      PassPanel::instance()->homepress();
      Frames(2);
      ASSERT_FALSE(root->ActiveSelf());
      Start();
    }
    Lose(games[i].score);
    EXPECT_EQ(Record().Totalgold(), games[i].gold);
    EXPECT_FLOAT_EQ(Record().Ranking(), games[i].ranking);
    EXPECT_EQ(user.curSkills, points + static_cast<int>(i) + 1);
    EXPECT_EQ(user.playTimes, static_cast<std::int64_t>(i) + 1);
    EXPECT_EQ(user.bestRecord, 900);
  }
  // Go-on and home write the history entry; the last game's waits for its own way on.
  ASSERT_EQ(user.dataRecordsList.size(), 2u);
  EXPECT_EQ(user.dataRecordsList[0].score, 250);
  EXPECT_EQ(user.dataRecordsList[1].score, 900);
}

// The lines the game writes for the platform, while it lives.
struct Requests {
  Requests() {
    id = platform::AddLogListener([this](const platform::LogLine& line) {
      if (line.text.starts_with("{")) lines.push_back(line.text);
    });
  }
  ~Requests() { platform::RemoveLogListener(id); }
  bool Has(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
  int id;
  std::vector<std::string> lines;
};

TEST_F(Play, TheGameComposesItsRequestsForThePlatform) {
  Requests sent;
  InitScript::isLoginGameCenter = false;
  Start();
  // After the first in-animation: tomorrow's bonus, min(1 + 1, 3) balls, once a run.
  EXPECT_TRUE(sent.Has(R"({"key":"velocityorbs_daily","content":"Today +2 Balls!","isRepeat":true,)"
                       R"("delayTim":82800,"badgeNum":1})"));
  EXPECT_EQ(Storage::ReadConfig(Storage::kRefuseNotification, "unset"), "false");
  Panel().targetScore = 12;
  Panel().OnPause();
  EXPECT_TRUE(sent.Has(R"({"event":"pause_score","num":12})"));
  Frames(20);
  dynamic_cast<PausePanel&>(*Manager().pausePanel).OnResume();
  ASSERT_TRUE(RunUntil([&] { return !Shown(Manager().pausePanel); }, 1));
  Lose(340);
  EXPECT_TRUE(sent.Has(R"({"event":"end_score","num":340})"));
  PassPanel::instance()->OnRank();
  EXPECT_TRUE(InitScript::isLoginGameCenter);
  EXPECT_TRUE(sent.Has(R"({"category":"ball_drop.best","score":340})"));
  EXPECT_TRUE(sent.Has(R"({"category":"ball_drop.best","timeScope":2})"));
  InitScript::isLoginGameCenter = false;
  auto reminders = std::count_if(sent.lines.begin(), sent.lines.end(),
                                 [](const std::string& line) { return line.find("velocityorbs_daily") != line.npos; });
  EXPECT_EQ(reminders, 1);
}

TEST(Reminder, TellsTomorrowsBonusThenCallsToPlay) {
  EXPECT_EQ(bridge::ReminderText(1, 0), "Today +2 Balls!");
  EXPECT_EQ(bridge::ReminderText(3, 0), "Today +3 Balls!");
  EXPECT_EQ(bridge::ReminderText(4, 2), "Let's play VelocityOrbs!") << "after three bonuses";
}

// The clips' lengths are those their files hold: the last page's position over the rate.
TEST_F(Play, AnEffectLivesAsLongAsItsClip) {
  Enter();
  AudioSystem& audio = *AudioSystem::instance();
  const struct {
    const char* clip;
    double seconds;
  } effects[] = {{"levelcomplete", 1.3}, {"sfx_extraball", 0.43}};
  for (const auto& played : effects) {
    SCOPED_TRACE(played.clip);
    AudioSystem::PlayOneShotEffect(played.clip);
    ASSERT_EQ(audio.sfxs.size(), 1u);
    engine::Ref<engine::Object> effect = audio.sfxs.front();
    Frames(1);
    RunFor(played.seconds - 0.1);
    EXPECT_TRUE(effect) << "cut short";
    RunFor(0.2);
    EXPECT_FALSE(effect) << "left behind";
    EXPECT_TRUE(audio.sfxs.empty());
  }
}

// A hold aims the emitter; dragged over the pause button it keeps its aim, and off it again follows.
TEST_F(Play, AHoldPassingOverAControlKeepsItsAim) {
  Start();
  TopWidget& chute = *Field().topWidget;
  auto rotation = [&] { return chute.dotEmiter->GetTransform().LocalRotation(); };
  using Kind = platform::InputEvent::Kind;
  Frames(1, {{Kind::PointerDown, 200, 900, 0}});
  RunFor(0.3);
  Frames(1, {{Kind::PointerMove, 150, 900, 0}});
  float aimed = rotation();
  const engine::Viewport& view = Engine().GetViewport();
  engine::Vec2 centred = Panel().pauseGo->Rect()->WorldBounds().Centre();  // the canvas's origin is its centre
  engine::Vec2 over = view.ReferenceToPixel(centred + engine::Vec2{360, view.ReferenceHeight() / 2});
  Frames(1, {{Kind::PointerMove, over.x, over.y, 0}});
  Frames(2);
  EXPECT_FLOAT_EQ(rotation(), aimed);
  Frames(1, {{Kind::PointerMove, 600, 900, 0}});
  EXPECT_NE(rotation(), aimed);
  Frames(1, {{Kind::PointerUp, 600, 900, 0}});
  EXPECT_TRUE(chute.isShot);
}

TEST_F(Play, TheDailyBonusOfTheFourthDayIsThreeBalls) {
  GameUser::Instance().keepPlayTims = 4;
  Enter();
  ASSERT_TRUE(Panel().dailyGo->ActiveSelf());
  EXPECT_EQ(Panel().dailyAddNum, 3);
  Panel().OnDailyAdd();
  EXPECT_EQ(Field().controlBalls, 4);
  EXPECT_EQ(GameUser::Instance().keepPlayTims, 5);
  EXPECT_FALSE(Panel().dailyGo->ActiveSelf());
}

// Once the daily bonus is taken, the start-video offer comes back once a second, ready video or not, until
// the game has taken its balls; with no video, a press only takes it away.
TEST_F(Play, TheStartVideoOfferComesBackEachSecondUntilItsBallsAreTaken) {
  Enter();
  Panel().OnDailyAdd();
  ASSERT_TRUE(Panel().startVideoGo->ActiveSelf()) << "a video is ready";
  Panel().OnStartVideo();
  ads.available = false;
  ads.End(platform::AdOutcome::Closed);
  ASSERT_FALSE(hub_services::AdsController::instance()->IsRewardedReady());
  EXPECT_FALSE(Panel().startVideoGo->ActiveSelf());
  EXPECT_TRUE(RunUntil([&] { return Panel().startVideoGo->ActiveSelf(); }, 1.1)) << "back within the second";
  ads.showing = platform::AdKind::Banner;
  Panel().OnStartVideo();
  EXPECT_FALSE(Panel().startVideoGo->ActiveSelf());
  EXPECT_EQ(ads.showing, platform::AdKind::Banner) << "no video to show";
  GameUser::Instance().lastFirstExtraBalls = true;
  EXPECT_FALSE(RunUntil([&] { return Panel().startVideoGo->ActiveSelf(); }, 2.5));
}

TEST_F(Play, ASkinIsPaidPointByPointAndPutInUse) {
  GameUser::Instance().curSkills = 5;
  Enter();
  Panel().OnSkin();
  auto& shop = dynamic_cast<SkinsPanel&>(*Manager().skinsPanel);
  ASSERT_TRUE(Shown(Manager().skinsPanel));
  ASSERT_EQ(DotSkins::DotSkinInfos().at(1).spendSkills, 5);
  for (int tap = 0; tap < 5; ++tap)
    shop.OnItemClick(0, 1);
  GameUser& user = GameUser::Instance();
  EXPECT_EQ(user.keepSkins.at(1), GameUser::kOwned);
  EXPECT_EQ(user.curSkills, 0);
  shop.OnItemClick(0, 2);  // no points left to pay with: nothing
  EXPECT_EQ(user.keepSkins.at(2), 0);
  shop.OnItemClick(0, 1);
  EXPECT_EQ(user.curSkin, 1);
  EXPECT_EQ(Field().dotStatus0, "ball_drop/tex/1-1");
  shop.OnItemClick(0, 1);
  RunFor(0.4);  // the shop's way out
  EXPECT_FALSE(Shown(Manager().skinsPanel)) << "tapping the skin in use closes the shop";
  EXPECT_FALSE(Panel().isEnd);
}

TEST_F(Play, TheBackKeyClosesEveryPopupOfTheMenu) {
  Enter();
  struct Popup {
    void (GamePanel::*open)();
    engine::Ref<BasePanel> UIManager::*panel;
  };
  const Popup popups[] = {{&GamePanel::OnSkin, &UIManager::skinsPanel},
                          {&GamePanel::OnRecords, &UIManager::historyPanel},
                          {&GamePanel::OnSetting, &UIManager::settingPanel},
                          {&GamePanel::OnHowToPlay, &UIManager::howToPlayPanel}};
  for (const Popup& popup : popups) {
    (Panel().*popup.open)();
    ASSERT_TRUE(Shown(Manager().*popup.panel));
    BackKey();
    RunFor(0.4);  // the popup's way out
    EXPECT_FALSE(Shown(Manager().*popup.panel));
    EXPECT_FALSE(Panel().isEnd) << "the menu is usable again";
  }
}

// The first-run guide moves on when the play screen's in-animation has played, not when it is shown.
TEST_F(Play, ThePlayScreenTakesItsGuideStepAfterItsInAnimation) {
  GameUser::Instance().guideStep = 0;
  Enter();
  ASSERT_TRUE(Panel().switchAnim);
  EXPECT_EQ(Panel().switchAnim->GetInteger(engine::kAnimState), BasePanel::PANEL_IN);
  EXPECT_EQ(GameUser::Instance().guideStep, 0) << "still easing in";
  RunFor(Panel().switchAnim->CurrentStateLength());
  EXPECT_EQ(GameUser::Instance().guideStep, 1);
  EXPECT_NE(Storage::ReadConfig(Storage::kUseInfo, "").find("\"guideStep\":1"), std::string::npos) << "and saved";
}

TEST_F(Play, EachShowingSetsTheFrameCap) {
  Engine().SetFrameCap(30);
  Enter();
  EXPECT_EQ(Engine().FrameCap(), 60);
}

TEST_F(Play, BornBallsLineUpInRowsReadyForTheNextVolley) {
  Start();
  TopWidget& chute = *Field().topWidget;
  size_t before = chute.dotsPrepareList.size();
  Field().BornBalls(*Field().dotsParent, {-20, 100}, 5, 2, true);
  ASSERT_EQ(chute.dotsPrepareList.size(), before + 5);
  auto at = [&](size_t k) { return chute.dotsPrepareList[before + k]->GetTransform().LocalPosition(); };
  EXPECT_EQ(at(0), (engine::Vec2{-20, 100}));
  EXPECT_EQ(at(3), (engine::Vec2{20, 140}));
  EXPECT_EQ(at(4), (engine::Vec2{-20, 180})) << "a new row every two balls";
}

// The out-animation runs before the switch, in real time while the game is paused, and a second tap
// during it changes nothing.
TEST_F(Play, AnAnimatedSwitchWaitsForItsOutAnimationEvenWhilePaused) {
  Enter();
  Panel().OnHowToPlay();
  BasePanel& guide = *Manager().howToPlayPanel;
  auto& anim = guide.GetObject().Add<engine::Animator>();
  anim.AddState({.name = "in", .length = 0.2f}, BasePanel::PANEL_IN);
  anim.AddState({.name = "out", .length = 0.3f}, BasePanel::PANEL_OUT);
  guide.switchAnim = anim;
  engine::Object& target = Manager().settingPanel->GetObject();
  for (float scale : {1.0f, 0.0f}) {
    SCOPED_TRACE(scale);
    guide.GetObject().SetActive(true);
    target.SetActive(false);
    Frames(1);
    Engine().SetTimeScale(scale);
    guide.NextPanel(target);
    Frames(6);
    guide.NextPanel(target);
    EXPECT_EQ(anim.GetInteger(engine::kAnimState), BasePanel::PANEL_IN) << "still in the button's pause";
    Frames(12);
    EXPECT_EQ(anim.GetInteger(engine::kAnimState), BasePanel::PANEL_OUT);
    EXPECT_TRUE(guide.GetObject().ActiveSelf()) << "the out-animation plays first";
    ASSERT_TRUE(RunUntil([&] { return target.ActiveSelf(); }, 0.5));
    EXPECT_FALSE(guide.GetObject().ActiveSelf());
    Frames(30);
    EXPECT_TRUE(target.ActiveSelf()) << "the second tap started no switch of its own";
  }
  Engine().SetTimeScale(1);
}

// The records list binds the rows in view to their entries, reaches the last one, and starts over with the
// new count when shown again.
TEST_F(Play, TheRecordsListShowsTheRowsInViewAndFollowsTheHistory) {
  GameUser& user = GameUser::Instance();
  user.dataRecordsList.clear();
  for (int i = 0; i < 50; ++i)
    user.dataRecordsList.push_back({"2026-01-01 10:00", 60, 50 - i});
  Enter();
  Panel().OnRecords();
  auto& history = dynamic_cast<HistoryPanel&>(*Manager().historyPanel);
  ASSERT_TRUE(history.listView);
  ListView& list = *history.listView;
  auto& rows = *list.GetObject().Get<engine::RecyclingList>();
  Frames(1);
  auto label = [&](int index) {
    engine::Object* row = rows.RowAt(index);
    auto* item = row ? row->Get<HistoryItem>() : nullptr;
    return item && item->labScore ? item->labScore->String() : std::string("(not shown)");
  };
  EXPECT_EQ(list.maxNum, 50);
  EXPECT_EQ(list.minAllShowIndex, 0);
  EXPECT_EQ(rows.Visible().first, 0);
  EXPECT_EQ(label(0), "50");
  list.RefreshView(49);
  Frames(1);
  EXPECT_EQ(rows.Visible().last, 49);
  EXPECT_EQ(label(49), "1");
  EXPECT_GT(list.minAllShowIndex, 0);

  history.OnClose();
  Frames(30);
  user.dataRecordsList.insert(user.dataRecordsList.begin(), {"2026-01-02 10:00", 60, 99});
  Panel().OnRecords();
  Frames(1);
  EXPECT_EQ(list.maxNum, 51);
  EXPECT_EQ(rows.Visible().first, 0);
  EXPECT_EQ(label(0), "99");
}

// The field as drawn, on a phone's window and a wide one: its rim stands at the sides of the screen, and what
// moves or stands inside it stays inside its rim.
class FieldShape : public testing::BallDropWorld, public ::testing::WithParamInterface<platform::SizeI> {
 protected:
  FieldShape() : BallDropWorld(GetParam()) {
    StartAds();
    InitScript::InitAll(Engine());
  }
  static constexpr float kRim = 8;  // the frame's rim, in field units, as its art draws it
  // Half the width inside the rim, in field units.
  float Inside() { return Field().frame->Size().x / 2 - kRim; }
  // A point of the world in field units.
  engine::Vec2 InField(engine::Vec2 at) { return Field().GetTransform().InverseTransformPoint(at); }
  // How far from the middle the widest corner of the picture on object reaches, in field units.
  float Reach(engine::Object& object) {
    auto* picture = object.Get<engine::SpriteRenderer>();
    if (!picture) return 0;
    engine::Rect r = picture->LocalBounds();
    float widest = 0;
    for (engine::Vec2 corner : {engine::Vec2{r.x, r.y}, {r.x + r.w, r.y}, {r.x, r.y + r.h}, {r.x + r.w, r.y + r.h}})
      widest = std::max(widest, std::abs(InField(object.GetTransform().TransformPoint(corner)).x));
    return widest;
  }
};

TEST_P(FieldShape, TheCagesEdgesEndOnTheRimAndBallsStayInsideIt) {
  Enter();
  EXPECT_FLOAT_EQ(Field().frame->Size().x, 720) << "the field is the screen's width";
  engine::Object& emitter = Field().topWidget->GetObject();
  for (const char* name : {"cageLeft", "cageRight"}) {
    engine::Object* bar = emitter.FindChild(name);
    ASSERT_NE(bar, nullptr) << name;
    EXPECT_GE(Reach(*bar), Inside()) << name << " stops short of the rim";
    EXPECT_LE(Reach(*bar), Inside() + kRim) << name << " reaches past the field";
  }
  Panel().OnTouchStart();
  ASSERT_TRUE(RunUntil([&] { return !Field().lockTouch; }, 2));
  Field().ForceAddDot(12, 0);
  // Volleys flung hard at both walls and into the corners, each watched frame by frame as it is drawn.
  float widest = 0;
  for (float x : {-6.0f, 6.0f, -2.0f, 2.0f, -0.6f, 0.6f}) {
    ASSERT_TRUE(RunUntil([&] { return !Field().lockTouch || Shown(Manager().passPanel); }, 30));
    if (Shown(Manager().passPanel)) break;
    TapAim({x, Field().topWidget->GetTransform().Position().y - 1.2f});
    for (int frame = 0; frame < 60 * 30 && Field().topWidget->isShot; ++frame) {
      Frames(1);
      for (DotWidget* dot : Field().dotsParent->GetAllInChildren<DotWidget>()) {
        float edge = std::abs(InField(dot->WorldPosition()).x) + DotWidget::radius * dot->GetTransform().LocalScale().x;
        widest = std::max(widest, edge);
      }
    }
  }
  EXPECT_GT(widest, Inside() - 4) << "no ball came near a wall: the volleys missed the test";
  EXPECT_LE(widest, Inside() + 1) << "a ball is drawn over the rim";  // a ball may press a unit into a wall
}

INSTANTIATE_TEST_SUITE_P(Windows, FieldShape, ::testing::Values(platform::SizeI{540, 960}, platform::SizeI{1280, 960}),
                         [](const ::testing::TestParamInfo<platform::SizeI>& param) {
                           return std::to_string(param.param.w) + "x" + std::to_string(param.param.h);
                         });

// While there is no best yet the figure beside the best's caption is empty, so the caption stands alone in the
// middle over the field rather than off to one side of an empty place.
TEST_F(Play, TheBestCaptionStandsInTheMiddleWhileThereIsNoBest) {
  GameUser::Instance().bestRecord = -1;
  Enter();
  RunFor(0.5);
  auto& ui = *Engine().GetSystem<engine::UiSystem>();
  const engine::Text* caption = Panel().bestscore->Get<engine::Text>();
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(Panel().labBest->String(), "");
  // The caption is set flush right in its box: its letters take the box's right end.
  const platform::RectF box = ui.PixelRect(caption->GetObject());
  const float letters = caption->Extent().x * box.w / caption->GetObject().Rect()->Size().x;
  ASSERT_GT(letters, 0);
  const platform::RectF area = Engine().GetViewport().Area();
  EXPECT_NEAR(box.x + box.w - letters / 2, area.x + area.w / 2, 1);
}

// Two runs from the same seed lay out the same rows, though set-up reseeds for every opening row.
// A 4:3 window: the screens widen to 1280 high and 1280 x 4 / 3 wide, at 0.75 pixels a unit, while the field
// keeps the design's 720 x 1280 in the window's middle 540 pixels.
class WideWindow : public testing::BallDropWorld {
 protected:
  WideWindow() : BallDropWorld({1280, 960}) {
    StartAds();
    InitScript::InitAll(Engine());
  }
};

TEST_F(WideWindow, TheScreensReachTheWindowsSidesWhileTheFieldKeepsItsShape) {
  Enter();
  Panel().OnTouchStart();
  ASSERT_TRUE(RunUntil([&] { return !Field().lockTouch; }, 2));
  RunFor(1);
  EXPECT_NEAR(Manager().canvasSize.x, 1280 * 4 / 3.0f, 0.01f);
  EXPECT_FLOAT_EQ(Manager().canvasSize.y, 1280);
  EXPECT_FLOAT_EQ(Manager().canvasScale, 0.75f);
  EXPECT_EQ(Field().gameSize, (engine::Vec2{720, 1280}));
  auto& ui = *Engine().GetSystem<engine::UiSystem>();
  // Pause in the window's top-left corner, 20 units in (15 pixels), 96 units (72 pixels) wide; the time in the
  // top-right corner, 20 units in; the score over the field's middle.
  platform::RectF pause = ui.PixelRect(*Panel().pauseGo);
  EXPECT_NEAR(pause.x, 15, 0.01f);
  EXPECT_NEAR(pause.y, 15, 0.01f);
  EXPECT_NEAR(pause.w, 72, 0.01f);
  platform::RectF time = ui.PixelRect(*Panel().timeGo);
  EXPECT_NEAR(time.x + time.w, 1280 - 15, 0.01f);
  platform::RectF score = ui.PixelRect(Panel().labNow->GetObject());
  EXPECT_NEAR(score.x + score.w / 2, 640, 0.01f);
  // A tap on pause, out beside the field, pauses the game.
  using Kind = platform::InputEvent::Kind;
  float x = pause.x + pause.w / 2, y = pause.y + pause.h / 2;
  Frames(1, {{Kind::PointerDown, x, y, 0}});
  Frames(1, {{Kind::PointerUp, x, y, 0}});
  EXPECT_TRUE(RunUntil([&] { return Shown(Manager().pausePanel); }, 2));
}

TEST(Seeded, ARunRepeatsFromItsSeed) {
  struct Run : testing::BallDropWorld {
    void TestBody() override {}
    std::vector<std::int64_t> Numbers() {
      GameUser::Reset();
      random.InitState(99);
      Enter();
      std::vector<std::int64_t> numbers;
      for (auto& block : Field().liveBlock)
        numbers.push_back(block->number * 10 + static_cast<int>(block->mType));
      return numbers;
    }
  };
  std::vector<std::int64_t> first = Run().Numbers();
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(Run().Numbers(), first);
}

}  // namespace
}  // namespace ball_drop
