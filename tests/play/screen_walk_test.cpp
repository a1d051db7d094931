#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/core/application.h"
#include "app/core/driver.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/support/ticks.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_system.h"
#include "hub_services/look/type.h"
#include "platform/host.h"
#include "platform/stand_ins.h"
#include "play/app_fixture.h"
#include "support/test_folder.h"

namespace app {
namespace {

// A window shape to walk at, and whether an ad banner loads and holds a strip of it.
struct Shape {
  const char* name;
  platform::SizeI size;
  bool banner = false;
};
const Shape kShapes[] = {
    {"Portrait", {540, 960}},
    {"Tall", {540, 1260}},  // 9:21
    {"Wide", {1280, 720}},
    {"PortraitWithBanner", {540, 960}, true},
};
void PrintTo(const Shape& shape, std::ostream* out) {
  *out << shape.name << " " << shape.size.w << "x" << shape.size.h << (shape.banner ? " with a banner" : "");
}

// A path of playtest commands from the home screen, one a line; "check" looks over the screen as it stands
// once its panels have eased in.
struct Walk {
  const char* name;
  std::string script;
};

// Opens a panel by its control, looks it over and leaves it by `leave`, with a second for it to ease out.
std::string Visit(const std::string& control, const std::string& leave = "back") {
  return "tap " + control + "\ncheck\n" + leave + "\nwait 1\n";
}
// Pauses the round, looks the pause screen over and goes home from it.
constexpr const char* kPauseAndGoHome = "tap Pause\nuntil Pause\ncheck\ntap Home\nuntil home\n";

// Each walk starts on a fresh data folder, as a first-time player would.
const Walk kWalks[] = {
    {"home and its panels", "until home\ncheck\n" + Visit("Missions", "tap Close") + Visit("Quests", "tap Close") +
                                Visit("Shop", "tap Close") + "tap Skins\ncheck\n" + Visit("Skin1", "tap Close") +
                                "tap Settings\ncheck\n" + Visit("NextSnake", "tap Close") +
                                Visit("FortuneWheel", "tap Close") + Visit("Rank", "tap Close") + "back\ncheck\n"},
    {"classic snake", R"(
until home
tap ClassicSnake
until HowToPlay
check
wait 0.5
tap Right
check
until GameOver 30
check
tap Play
until Arrows
wait 0.5
tap Down
tap Home
until QuitDialog
check
tap Leave
until home
)"},
    {"block snake", R"(
until home
tap BlockSnake
until HowToPlay
check
tap Play
wait 1
check
press 0.5 0.75
move 0.3 0.75
move 0.2 0.75
release
until VideoCanvas(Clone) 90
check
until Gameover(Clone) 30
wait 2
check
tap Play
until HowToPlay
tap Play
wait 2
)" + std::string(kPauseAndGoHome)},
    {"snake race", "until home\ntap SnakeRace\nuntil RaceMenu\ncheck\n" + Visit("Skins") + Visit("Themes") + R"(
tap Time
tap World1
check
tap Level1
until TimeRace
check
wait 3.2
tap Play
wait 1
check
)" + kPauseAndGoHome},
    {"ball shooter", R"(
until home
tap BallShooter
until HowToPlay
check
tap Play
press 0.5 0.5
move 0.52 0.8
release
check
)" + std::string(kPauseAndGoHome)},
    {"ball drop", "until home\ntap BallDrop\nuntil GamePanel\ncheck\n" + Visit("Settings") + Visit("HowToPlay") +
                      Visit("Skins") + Visit("Records") + R"(
tap Play
wait 1
check
tap 0.35 0.75
wait 6
tap Pause
until PausePanel
check
tap End
until Pentacade
check
)"},
    {"ricochet", R"(
until home
tap Ricochet
until Ricochet
check
tap Play
until RicochetMain
until OK
check
tap OK
until "Stage 1"
check
tap Pause
until Paused
check
tap Home
until Claim
wait 1
check
tap Claim
wait 2
tap Collect
wait 1
tap Close
wait 1
check
tap Hangar
until Upgrade
wait 1
check
tap Home
wait 1
check
)"},
};

// Less than a pixel's difference is rounding, not a fault.
constexpr float kSlack = 1.0f;

bool Overlap(const platform::RectF& a, const platform::RectF& b) {
  float w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
  float h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
  return w > kSlack && h > kSlack;
}
bool Inside(const platform::RectF& inner, const platform::RectF& outer) {
  return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
         inner.x + inner.w <= outer.x + outer.w + kSlack && inner.y + inner.h <= outer.y + outer.h + kSlack;
}
// Whether two rects share more than a pixel's rounding; an empty one shares nothing.
bool Covered(const platform::RectF& a, const platform::RectF& b) {
  return b.w > 0 && b.h > 0 && Overlap(a, b);
}
bool Contains(const engine::Object& ancestor, const engine::Object& object) {
  for (const engine::Object* at = &object; at; at = at->Parent())
    if (at == &ancestor) return true;
  return false;
}
// Interface units to pixels for the canvas that draws this object: the outermost one.
float UnitScale(const engine::Object& object) {
  const engine::Canvas* root = nullptr;
  for (const engine::Object* at = &object; at; at = at->Parent())
    if (auto* canvas = at->Get<engine::Canvas>()) root = canvas;
  return root ? root->ScaleFactor() : 1.0f;
}

class ScreenWalk : public testing::AppRun, public ::testing::WithParamInterface<std::tuple<Shape, size_t>> {
 protected:
  ScreenWalk() : AppRun("walk") {}
  const Shape& WindowShape() const { return std::get<0>(GetParam()); }

  platform::RectF BannerArea() const { return application->Ads().BannerArea(application->Host().OutputPixels()); }

  // The faults a player meets first on this screen, one line each.
  std::vector<std::string> Faults() {
    engine::Engine& engine = application->Engine();
    auto* ui = engine.GetSystem<engine::UiSystem>();
    if (!ui) return {"no interface"};
    std::vector<std::string> faults;
    // The drawn area: clear of the side bars, and of the banner while one is shown.
    const platform::RectF window = engine.GetViewport().Area();
    const std::string screen = driver->SceneName() + ": ";
    if (Covered(window, BannerArea())) faults.push_back(screen + "the drawn area reaches under the banner");
    std::vector<engine::ControlInfo> usable;
    for (const engine::ControlInfo& control : ui->Controls()) {
      if (!control.usable) continue;
      usable.push_back(control);
      platform::RectF whole = ui->PixelRect(*control.object);
      float scale = UnitScale(*control.object);
      float least = hub_services::look::type::kMinControl * scale - kSlack;
      if (whole.w < least || whole.h < least)
        faults.push_back(screen + "\"" + control.name + "\" is " + std::to_string(int(whole.w / scale)) + " x " +
                         std::to_string(int(whole.h / scale)) + " units");
      // A list scrolls its rows past the window's edge on purpose.
      if (!Inside(whole, window) && !control.object->GetInParent<engine::ScrollRect>())
        faults.push_back(screen + "\"" + control.name + "\" is off screen");
    }
    for (size_t i = 0; i < usable.size(); ++i)
      for (size_t j = i + 1; j < usable.size(); ++j) {
        const engine::ControlInfo &a = usable[i], &b = usable[j];
        if (Contains(*a.object, *b.object) || Contains(*b.object, *a.object)) continue;
        if (Overlap(ui->PixelRect(*a.object), ui->PixelRect(*b.object)))
          faults.push_back(screen + "\"" + a.name + "\" overlaps \"" + b.name + "\"");
      }
    for (const engine::TextInfo& text : ui->Texts()) {
      if (text.object->GetInParent<engine::ScrollRect>()) continue;
      if (!Inside(ui->PixelRect(*text.object), window))
        faults.push_back(screen + "text \"" + text.text + "\" is off screen");
    }
    return faults;
  }

  // Plays a walk's steps on a fresh data folder; a step that fails ends this walk only.
  void Play(const Walk& walk) {
    Options options = testing::TestOptions(folder);
    options.size = WindowShape().size;
    ASSERT_TRUE(Start(options));
    // Every kind of ad loads from the start, the banner with them, and each full-screen one plays itself out.
    if (WindowShape().banner) {
      driver->Execute("ads finish");
      ASSERT_TRUE(driver->LastOk());
    }
    bool bannerSeen = false;
    std::string last = "start";
    int checks = 0;
    std::istringstream lines(walk.script);
    for (std::string step; std::getline(lines, step);) {
      if (step.empty()) continue;
      // A full-screen ad that a step brought up plays out before the player goes on.
      for (int frame = 0; frame < 600 && application->Ads().IsShowingFullScreen(); ++frame)
        driver->Frame();
      if (step != "check") {
        std::string answer = driver->Execute(step);
        ASSERT_TRUE(driver->LastOk()) << step << " -> " << answer;
        last = step;
        bannerSeen = bannerSeen || BannerArea().h > 0;
        continue;
      }
      driver->Wait(1.5);
      ++checks;
      for (const std::string& fault : Faults())
        ADD_FAILURE() << "after \"" << last << "\", " << fault;
    }
    EXPECT_GT(checks, 0);
    EXPECT_EQ(bannerSeen, WindowShape().banner) << "a banner shows on some screen exactly when ads load";
    EXPECT_EQ(driver->CaughtErrors(), 0);
  }
};

TEST_P(ScreenWalk, HasRoomyControlsOnScreenThatDoNotOverlap) {
  Play(kWalks[std::get<1>(GetParam())]);
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, ScreenWalk,
                         ::testing::Combine(::testing::ValuesIn(kShapes),
                                            ::testing::Range<size_t>(0, std::size(kWalks))),
                         [](const ::testing::TestParamInfo<std::tuple<Shape, size_t>>& param) {
                           std::string name = std::string(std::get<0>(param.param).name) + "_";
                           for (char c : std::string(kWalks[std::get<1>(param.param)].name))
                             name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

}  // namespace
}  // namespace app
