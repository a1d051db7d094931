#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/core/application.h"
#include "app/core/driver.h"
#include "ball_shooter/flow/game_manager.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/support/ticks.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "home/home_manager.h"
#include "hub_services/look/button.h"
#include "hub_services/look/number.h"
#include "hub_services/look/palette.h"
#include "hub_services/look/type.h"
#include "hub_services/player_data_manager.h"
#include "platform/host.h"
#include "platform/stand_ins.h"
#include "play/app_fixture.h"
#include "ricochet/round/brick_play_board.h"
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

// A path of playtest commands from the home screen, one a line, and looks at the screen as it stands:
//   check            every control and text, once the panels have eased in
//   solid NAME       the panel of that name, for the game moving beneath showing through
//   roomy NAME       the room between the panel's lines of text and its controls
//   compact NAME     the dialog of that name, for an empty band across it
//   plain NAME...    the texts of those names, for stars beneath them
//   stacked NAME...  objects that stand one below the other, for an empty band between them
//   ontop NAME       the panel of that name, for anything covering its controls
//   scrolls NAME     the list in the panel of that name, dragged by the text of its first row
//   balances         the home screen's coins, diamonds and rank, for a figure the record no longer holds
//   ways NAME WAY... the row of the dialog of that name: those ways alone, left to right, the last the main one
//   clear NAME       what the world draws beneath the object of that name, for a control or text over it
//   within FRAME NAME...  what the world draws beneath those objects, for a line or ball past the picture FRAME
//   fills NAME       the world picture of that name, for a band of the drawn area that it leaves bare
//   even NAME...     the texts in every object of those names (NAME* for names that start so), for two type sizes
// and one step that is no look but a shortcut to a screen that takes long play to reach:
//   lose             ends the round in play as lost, as a brick at the line would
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

// The looks at the ball drop's field, its rim and its shapes.
constexpr const char* kBallDropField = "clear blocks\nwithin frame emitter floor dots blocks\nfills frame\n";

// Each walk starts on a fresh data folder, as a first-time player would.
const Walk kWalks[] = {
    {"home and its panels", R"(
until home
check
plain MissionsCaption QuestsCaption ShopCaption SkinsCaption SettingsCaption
tap Missions
check
compact Dialog
tap Close
wait 1
)" + Visit("Quests", "tap Close") +
                                R"(tap Shop
check
even Price DiamondPrice
even What
tap Close
wait 1
tap Skins
check
compact BallSelection
even Price
)" + Visit("Skin1", "tap Close") +
                                "tap Settings\ncheck\ncompact Setting\n" + Visit("NextSnake", "tap Close") +
                                R"(tap FortuneWheel
check
compact Dialog
tap Close
wait 1
tap Rank
check
compact RankPanel
tap Close
wait 1
back
check
)"},
    // Every home panel and the back key on each: what the key opens stands on top, the quest list scrolls by
    // a drag on its rows, and the balances shown are the record's.
    {"home panels and the back key", R"(
until home
check
balances
tap Missions
wait 1
back
wait 1
balances
tap Quests
wait 1
scrolls Quest(Clone)
back
ontop Quit
tap Close
wait 1
ontop Quest(Clone)
tap Close
wait 1
tap Shop
wait 1
tap BuyMagnet
ontop InsufficentCoin(Clone)
back
ontop Quit
tap Close
wait 3
back
ontop Quit
tap Close
wait 1
ontop Shop(Clone)
tap Close
wait 1
tap Skins
wait 1
back
wait 1
tap Settings
wait 1
tap Rate
wait 1
ontop Rateus
back
wait 1
ontop Setting
back
wait 1
tap FortuneWheel
wait 1
back
wait 1
tap Rank
wait 1
back
wait 1
back
ontop Quit
tap Close
wait 1
balances
)"},
    {"classic snake", R"(
until home
tap ClassicSnake
until HowToPlay
check
wait 0.5
tap Right
check
tap Home
until QuitDialog
check
tap Close
until GameOver 30
check
tap Play
until Arrows
wait 0.5
until GameOver 30
wait 1
tap Home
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
compact VideoCanvas(Clone)
ontop VideoCanvas(Clone)
ways VideoCanvas(Clone) Coin Video
until Gameover(Clone) 30
wait 2
check
tap Play
until HowToPlay
tap Play
wait 2
)" + std::string(kPauseAndGoHome)},
    {"snake race", "until home\ntap SnakeRace\nuntil RaceMenu\ncheck\ntap Skins\ncheck\neven Buy*\nback\nwait 1\n" +
                       Visit("Themes") + R"(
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
wait 2
solid Progress
)" + kPauseAndGoHome},
    // The climb's snake runs into the blocks by itself, and its continue offer is the hub's.
    {"snake climb", R"(
until home
tap SnakeRace
until RaceMenu
tap Climb
tap World1
wait 0.5
tap Level1
until SnakeClimb
wait 3.5
tap Play
until VideoCanvas(Clone) 120
check
compact VideoCanvas(Clone)
ontop VideoCanvas(Clone)
ways VideoCanvas(Clone) Coin Video
tap Close
until Gameover(Clone) 10
wait 2
check
tap Home
until home
)"},
    {"ball shooter", R"(
until home
tap BallShooter
until HowToPlay
check
roomy HowToPlay
tap Play
press 0.5 0.5
move 0.52 0.8
release
check
tap Pause
until Pause
check
tap Play
wait 3
lose
until Continue? 5
check
compact VideoCanvas(Clone)
ontop VideoCanvas(Clone)
ways VideoCanvas(Clone) Coin Video
tap Close
until GameOver 5
wait 2
check
tap Home
until home
)"},
    // The field's shapes lie clear of the menu and the heads-up display, and the field fills the screen with
    // everything it draws inside its rim.
    {"ball drop", "until home\ntap BallDrop\nuntil GamePanel\ncheck\n" + std::string(kBallDropField) +
                      Visit("Settings") + Visit("HowToPlay") + Visit("Skins") + Visit("Records") + R"(
tap Play
wait 1
check
)" + kBallDropField + R"(tap 0.35 0.75
wait 1.5
)" + kBallDropField + R"(wait 4.5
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
wait 2
stacked Top BoardArea Items
tap Pause
until Paused
check
tap Resume
wait 1
lose
until Remove3Line 10
check
compact Remove3Line
ontop Remove3Line
ways Remove3Line Continue
tap Close
until StageResultFailed 10
wait 2
check
tap Home
until Claim
wait 1
check
tap Claim
wait 2
compact RewardMessage
tap Collect
wait 1
tap Close
wait 1
check
tap Wheel
wait 1
compact Dialog
tap Close
wait 1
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

// Where the canvas that draws this object lies, in pixels: the drawn area, or for a canvas that spans the
// window's width, that across the side bars too.
platform::RectF DrawnArea(const engine::Object& object, const engine::Viewport& viewport) {
  const engine::Canvas* root = nullptr;
  for (const engine::Object* at = &object; at; at = at->Parent())
    if (auto* canvas = at->Get<engine::Canvas>()) root = canvas;
  return root && root->Mode() == engine::CanvasMode::Screen ? root->PixelArea(viewport) : viewport.Area();
}

// The red, green and blue of one pixel of a drawn frame.
const std::uint8_t* PixelAt(const platform::Image& image, int x, int y) {
  return &image.rgba[4 * (static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x))];
}

// The pixel rects of every shown graphic beneath object: what is drawn on a panel rather than the panel itself.
// A text with nothing to say takes its box, but a player sees no box; withEmptyTexts says whether it counts.
void DrawnOn(const engine::UiSystem& ui, const engine::Object& object, std::vector<platform::RectF>& out,
             bool withEmptyTexts = true) {
  for (const auto& child : object.Children()) {
    if (!child->ActiveSelf()) continue;
    const auto* text = child->Get<engine::Text>();
    if (child->Get<engine::Graphic>() && (withEmptyTexts || !text || !text->String().empty()))
      out.push_back(ui.PixelRect(*child));
    DrawnOn(ui, *child, out, withEmptyTexts);
  }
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
    // The drawn area: clear of the side bars, and of the banner while one is shown. Controls and texts keep
    // within their canvas's part of the window, which is that unless the canvas spans the window's width.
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
      if (!Inside(whole, DrawnArea(*control.object, engine.GetViewport())) &&
          !control.object->GetInParent<engine::ScrollRect>())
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
      if (!Inside(ui->PixelRect(*text.object), DrawnArea(*text.object, engine.GetViewport())))
        faults.push_back(screen + "text \"" + text.text + "\" is off screen");
    }
    return faults;
  }

  // Whether the panel called name is solid: where nothing is drawn on it, each row of its face, inside its
  // rounded rim and lip, is one colour, so nothing moving beneath can show through.
  std::vector<std::string> SeeThrough(const std::string& name) {
    engine::Engine& engine = application->Engine();
    auto* ui = engine.GetSystem<engine::UiSystem>();
    engine::Object* panel = engine.Find(name);
    if (!ui || !panel || !panel->ActiveInHierarchy()) return {"no panel " + name + " is shown"};
    constexpr float kRim = 40;  // units of a panel's rounded corners and lip
    const float rim = kRim * UnitScale(*panel);
    platform::RectF face = ui->PixelRect(*panel);
    face = {face.x + rim, face.y + rim, face.w - 2 * rim, face.h - 2 * rim};
    std::vector<platform::RectF> drawnOn;
    DrawnOn(*ui, *panel, drawnOn);
    const platform::Image image = application->Host().Draw().ReadPixels();
    for (int y = static_cast<int>(face.y); y < static_cast<int>(face.y + face.h); ++y) {
      const std::uint8_t* first = nullptr;
      for (int x = static_cast<int>(face.x); x < static_cast<int>(face.x + face.w); ++x) {
        const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
        if (std::any_of(drawnOn.begin(), drawnOn.end(), [&](const platform::RectF& r) {
              // A glyph's edge may stray a pixel or two past its rect.
              constexpr float kStray = 3;
              return px >= r.x - kStray && px < r.x + r.w + kStray && py >= r.y - kStray && py < r.y + r.h + kStray;
            }))
          continue;
        const std::uint8_t* here = PixelAt(image, x, y);
        if (!first) first = here;
        for (int c = 0; c < 3; ++c)
          if (std::abs(here[c] - first[c]) > 3)
            return {name + " lets what is beneath show through at (" + std::to_string(x) + ", " + std::to_string(y) +
                    ")"};
      }
    }
    return {};
  }

  // Whether every line of text in the panel called name that is not a control's own caption keeps a clear
  // margin from the panel's controls: a line that touches a button reads as part of it.
  std::vector<std::string> Crowded(const std::string& name) {
    constexpr float kMargin = 12;  // units
    engine::Engine& engine = application->Engine();
    auto* ui = engine.GetSystem<engine::UiSystem>();
    engine::Object* panel = engine.Find(name);
    if (!ui || !panel || !panel->ActiveInHierarchy()) return {"no panel " + name + " is shown"};
    const float margin = kMargin * UnitScale(*panel);
    std::vector<engine::ControlInfo> controls;
    for (const engine::ControlInfo& control : ui->Controls())
      if (Contains(*panel, *control.object)) controls.push_back(control);
    std::vector<std::string> faults;
    for (const engine::TextInfo& text : ui->Texts()) {
      if (!Contains(*panel, *text.object)) continue;
      platform::RectF around = ui->PixelRect(*text.object);
      around = {around.x - margin, around.y - margin, around.w + 2 * margin, around.h + 2 * margin};
      for (const engine::ControlInfo& control : controls)
        if (!Contains(*control.object, *text.object) && Overlap(around, ui->PixelRect(*control.object)))
          faults.push_back(name + ": \"" + text.text + "\" crowds \"" + control.name + "\"");
    }
    return faults;
  }

  // Whether the body of the dialog called name has a wide band across it in which nothing is drawn: a
  // panel with one reads as unfinished.
  std::vector<std::string> Spread(const std::string& name) {
    constexpr float kWidestBand = 64;  // units: more than the space between two groups of a panel
    engine::Engine& engine = application->Engine();
    auto* ui = engine.GetSystem<engine::UiSystem>();
    engine::Object* dialog = engine.Find(name);
    const engine::Object* body = nullptr;
    const std::function<void(const engine::Object&)> seek = [&](const engine::Object& at) {
      for (const auto& child : at.Children())
        if (!body) child->Name() == "Body" ? void(body = child.get()) : seek(*child);
    };
    if (dialog) seek(*dialog);
    if (!ui || !body || !body->ActiveInHierarchy()) return {"no dialog " + name + " is shown"};
    // The whole card, from its title to its row of buttons: a row left empty is as much a band as a gap.
    const engine::Object& card = body->Parent() ? *body->Parent() : *body;
    const platform::RectF whole = ui->PixelRect(card);
    std::vector<platform::RectF> drawn;
    DrawnOn(*ui, card, drawn, /*withEmptyTexts=*/false);
    std::vector<std::pair<float, float>> spans{{whole.y, whole.y}, {whole.y + whole.h, whole.y + whole.h}};
    for (const platform::RectF& r : drawn)
      if (r.w > 0 && r.h > 0) spans.emplace_back(r.y, r.y + r.h);
    std::sort(spans.begin(), spans.end());
    float widest = 0, reached = spans.front().second;
    for (const auto& [top, bottom] : spans) {
      widest = std::max(widest, top - reached);
      reached = std::max(reached, bottom);
    }
    widest /= UnitScale(card);
    if (widest <= kWidestBand) return {};
    return {name + " has an empty band " + std::to_string(static_cast<int>(widest)) + " units high"};
  }

  // Whether each named object stands right below the one before it, with no wide empty band between.
  std::vector<std::string> Stacked(const std::vector<std::string>& names) {
    constexpr float kWidestGap = 96;  // units
    engine::Engine& engine = application->Engine();
    auto* ui = engine.GetSystem<engine::UiSystem>();
    std::vector<std::string> faults;
    const engine::Object* above = nullptr;
    for (const std::string& name : names) {
      const engine::Object* below = engine.Find(name);
      if (!ui || !below) return {"no " + name + " is shown"};
      if (above) {
        const platform::RectF upper = ui->PixelRect(*above);
        float gap = (ui->PixelRect(*below).y - upper.y - upper.h) / UnitScale(*below);
        if (gap > kWidestGap)
          faults.push_back("an empty band " + std::to_string(static_cast<int>(gap)) + " units high between " +
                           above->Name() + " and " + name);
      }
      above = below;
    }
    return faults;
  }

  // Whether the text called name, on the night ground, has nothing but the ground beneath it: each of its
  // pixels is the ground, its own colour or a blend of the two, and no star breaks up its letters.
  std::vector<std::string> Busy(const std::string& name) {
    constexpr float kOffLine = 10;  // in colour steps: a blend's rounding, not a star
    engine::Engine& engine = application->Engine();
    auto* ui = engine.GetSystem<engine::UiSystem>();
    engine::Object* object = engine.Find(name);
    auto* text = object ? object->Get<engine::Text>() : nullptr;
    if (!ui || !text || !object->ActiveInHierarchy()) return {"no text " + name + " is shown"};
    const platform::Rgba ground = hub_services::look::palette::night.ToRgba(), ink = text->GetColor().ToRgba();
    const auto step = [](int to, int from) { return static_cast<float>(to - from); };
    const float d[3] = {step(ink.r, ground.r), step(ink.g, ground.g), step(ink.b, ground.b)};
    const float length2 = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
    const platform::RectF rect = ui->PixelRect(*object);
    const platform::Image image = application->Host().Draw().ReadPixels();
    for (int y = std::max(0, static_cast<int>(rect.y)); y < std::min(image.height, static_cast<int>(rect.y + rect.h));
         ++y)
      for (int x = std::max(0, static_cast<int>(rect.x)); x < std::min(image.width, static_cast<int>(rect.x + rect.w));
           ++x) {
        const std::uint8_t* p = PixelAt(image, x, y);
        const float v[3] = {step(p[0], ground.r), step(p[1], ground.g), step(p[2], ground.b)};
        const float t = std::clamp((v[0] * d[0] + v[1] * d[1] + v[2] * d[2]) / length2, 0.0f, 1.0f);
        float off = 0;
        for (int c = 0; c < 3; ++c)
          off += (v[c] - t * d[c]) * (v[c] - t * d[c]);
        if (off > kOffLine * kOffLine)
          return {"something of the backdrop shows under \"" + text->String() + "\" at (" + std::to_string(x) + ", " +
                  std::to_string(y) + ")"};
      }
    return {};
  }

  // About the pixels that a text's letters take inside its rect, by its alignment.
  static platform::RectF InkRect(const engine::Text& text, const platform::RectF& rect, float scale) {
    const engine::Vec2 extent = text.Extent() * scale;
    const float w = std::min(extent.x, rect.w), h = std::min(extent.y, rect.h);
    float x = rect.x + (rect.w - w) / 2, y = rect.y + (rect.h - h) / 2;
    if (text.HorizontalAlignment() == platform::TextAlign::Left) x = rect.x;
    if (text.HorizontalAlignment() == platform::TextAlign::Right) x = rect.x + rect.w - w;
    if (text.VerticalAlignment() == engine::VerticalAlign::Top) y = rect.y;
    if (text.VerticalAlignment() == engine::VerticalAlign::Bottom) y = rect.y + rect.h - h;
    // A line's height holds room above and below its letters; two lines set close keep their letters apart.
    constexpr float kLetters = 0.7f;
    return {x, y + h * (1 - kLetters) / 2, w, h * kLetters};
  }

  // Whether what takes a tap at the middle of the text is the text's own ground (or nothing), not a dialog's dim
  // layer or a panel over it: a text beneath a dialog may lie under the dialog's texts.
  bool OnTop(engine::UiSystem& ui, const engine::Object& object) {
    const platform::RectF r = ui.PixelRect(object);
    const engine::Vec2 middle = application->Engine().GetViewport().PixelToReference({r.x + r.w / 2, r.y + r.h / 2});
    const engine::Graphic* hit = ui.Raycast(middle);
    return !hit || Contains(hit->GetObject(), object);
  }

  // Whether the text is an amount of a thousand or more written without its thousands marked, as no other
  // screen writes one.
  static bool Ungrouped(const std::string& text) {
    // An amount alone in its text, perhaps with a sign or "x " before it: not a date, a time or a name.
    size_t at = text.find_first_not_of("+-x ");
    if (at == std::string::npos) return false;
    const std::string number = text.substr(at);
    return number.size() >= 4 && std::all_of(number.begin(), number.end(),
                                             [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
  }

  // Texts that do not fit their box even at their smallest size, and texts whose letters run into another's.
  std::vector<std::string> TextFaults() {
    auto* ui = application->Engine().GetSystem<engine::UiSystem>();
    if (!ui) return {};
    struct Shown {
      const engine::Object* object;
      std::string text;
      platform::RectF ink;
    };
    std::vector<Shown> shown;
    std::vector<std::string> faults;
    const std::string screen = driver->SceneName() + ": ";
    for (const engine::TextInfo& info : ui->Texts()) {
      auto* text = info.object->Get<engine::Text>();
      if (!text || info.text.empty() || info.object->GetInParent<engine::ScrollRect>() || !OnTop(*ui, *info.object))
        continue;
      if (!text->Fit().fits) faults.push_back(screen + "text \"" + info.text + "\" spills out of its box");
      if (Ungrouped(info.text)) faults.push_back(screen + "\"" + info.text + "\" has no \",\" between its thousands");
      shown.push_back({info.object, info.text, InkRect(*text, ui->PixelRect(*info.object), UnitScale(*info.object))});
    }
    for (size_t i = 0; i < shown.size(); ++i)
      for (size_t j = i + 1; j < shown.size(); ++j)
        if (Overlap(shown[i].ink, shown[j].ink) && !Contains(*shown[i].object, *shown[j].object) &&
            !Contains(*shown[j].object, *shown[i].object))
          faults.push_back(screen + "text \"" + shown[i].text + "\" runs into \"" + shown[j].text + "\"");
    return faults;
  }

  // Whether a band beside the drawn area of a wide window lies flat, as if the screen stopped short of the window.
  std::vector<std::string> FlatBands() {
    const platform::RectF area = application->Engine().GetViewport().Area();
    if (area.x < 2) return {};
    const platform::Image image = application->Host().Draw().ReadPixels();
    const auto flat = [&image](int from, int to) {
      const std::uint8_t* first = PixelAt(image, from, 0);
      for (int y = 0; y < image.height; ++y)
        for (int x = from; x < to; ++x)
          for (int c = 0; c < 3; ++c)
            if (std::abs(PixelAt(image, x, y)[c] - first[c]) > 3) return false;
      return true;
    };
    const int left = static_cast<int>(area.x) - 1, right = static_cast<int>(std::ceil(area.x + area.w)) + 1;
    std::vector<std::string> faults;
    if (flat(0, left)) faults.push_back(driver->SceneName() + ": the band left of the screen is flat");
    if (flat(right, image.width)) faults.push_back(driver->SceneName() + ": the band right of the screen is flat");
    return faults;
  }

  // Whether the panel called name is shown with every control of it in reach: nothing stands over it.
  std::vector<std::string> Covering(const std::string& name) {
    engine::Engine& engine = application->Engine();
    auto* ui = engine.GetSystem<engine::UiSystem>();
    engine::Object* panel = engine.Find(name);
    if (!ui || !panel || !panel->ActiveInHierarchy()) return {"no panel " + name + " is shown"};
    std::vector<std::string> faults;
    int controls = 0;
    for (const engine::ControlInfo& control : ui->Controls()) {
      if (!Contains(*panel, *control.object)) continue;
      ++controls;
      // A lock laid over a control of the panel's own is part of the panel.
      const engine::Graphic* over = control.covered ? ui->Raycast(control.tapPoint) : nullptr;
      if (over && !Contains(*panel, over->GetObject()))
        faults.push_back(name + ": \"" + control.name + "\" is out of sight under another panel");
    }
    if (controls == 0) faults.push_back(name + " has no control to press");
    return faults;
  }

  // Whether the list in the panel called name moves under a finger that drags up from the text of a row.
  std::vector<std::string> Unscrolled(const std::string& name) {
    engine::Engine& engine = application->Engine();
    auto* ui = engine.GetSystem<engine::UiSystem>();
    engine::Object* panel = engine.Find(name);
    auto* list = panel ? panel->GetInChildren<engine::ScrollRect>() : nullptr;
    if (!ui || !list || !list->Content()) return {"no list in " + name};
    const engine::Text* row = nullptr;
    for (const engine::TextInfo& text : ui->Texts())
      if (!row && Contains(*list->Content(), *text.object) && text.object->Name() == "Detail")
        row = text.object->Get<engine::Text>();
    if (!row) return {name + " shows no row"};
    const platform::RectF rect = ui->PixelRect(row->GetObject());
    const platform::SizeI window = application->Host().OutputPixels();
    const float x = (rect.x + rect.w / 2) / static_cast<float>(window.w);
    const float y = (rect.y + rect.h / 2) / static_cast<float>(window.h);
    const float before = list->VerticalNormalizedPosition();
    const auto at = [](const char* step, float px, float py) {
      return std::string(step) + " " + std::to_string(px) + " " + std::to_string(py);
    };
    driver->Execute(at("press", x, y));
    driver->Execute(at("move", x, y - 0.1f));
    driver->Execute(at("move", x, y - 0.2f));
    driver->Execute("release");
    driver->Wait(0.5);
    if (std::abs(list->VerticalNormalizedPosition() - before) < 0.01f)
      return {name + ": a drag on a row's text does not scroll the list"};
    return {};
  }

  // Whether the row of buttons of the dialog called name shows the ways given, left to right, and no other, with
  // the last as the main button: a dialog offers only what it can do, and its safe choice the same way everywhere.
  std::vector<std::string> Ways(const std::vector<std::string>& names) {
    engine::Engine& engine = application->Engine();
    auto* ui = engine.GetSystem<engine::UiSystem>();
    engine::Object* dialog = names.empty() ? nullptr : engine.Find(names.front());
    const engine::Object* row = nullptr;
    const std::function<void(const engine::Object&)> seek = [&](const engine::Object& at) {
      for (const auto& child : at.Children())
        if (!row) child->Name() == "Actions" ? void(row = child.get()) : seek(*child);
    };
    if (dialog) seek(*dialog);
    if (!ui || !row || !row->ActiveInHierarchy())
      return {"no dialog " + (names.empty() ? "" : names.front()) + " is shown"};
    std::vector<const engine::Object*> shown;
    for (const auto& child : row->Children())
      if (child->ActiveSelf() && child->Get<engine::Button>()) shown.push_back(child.get());
    std::sort(shown.begin(), shown.end(), [&](const engine::Object* a, const engine::Object* b) {
      return ui->PixelRect(*a).x < ui->PixelRect(*b).x;
    });
    std::string seen;
    for (const engine::Object* way : shown)
      seen += (seen.empty() ? "" : " ") + way->Name();
    std::string wanted;
    for (size_t i = 1; i < names.size(); ++i)
      wanted += (wanted.empty() ? "" : " ") + names[i];
    if (seen != wanted) return {names.front() + " offers \"" + seen + "\", not \"" + wanted + "\""};
    const engine::Color main = hub_services::look::FaceOf(hub_services::look::Style::Primary, {});
    for (size_t i = 0; i < shown.size(); ++i) {
      const auto* face = shown[i]->Get<engine::Image>();
      const bool isMain = face && face->GetColor() == main;
      if (isMain != (i + 1 == shown.size()))
        return {names.front() + ": \"" + shown[i]->Name() + "\" is " + (isMain ? "" : "not ") + "the main button"};
    }
    return {};
  }

  // Whether the texts shown in the objects of the given names, or of names that start so for one that ends in "*",
  // are set at one size: a row of prices where the longer ones shrink reads as two kinds of thing.
  std::vector<std::string> Uneven(const std::vector<std::string>& names) {
    constexpr float kSameSize = 0.5f;  // units: the fit's own step
    auto* ui = application->Engine().GetSystem<engine::UiSystem>();
    if (!ui) return {"no interface"};
    const auto matches = [](const std::string& pattern, const std::string& name) {
      const bool prefix = !pattern.empty() && pattern.back() == '*';
      return prefix ? name.rfind(pattern.substr(0, pattern.size() - 1), 0) == 0 : name == pattern;
    };
    const auto named = [&](const engine::Object& object) {
      for (const engine::Object* at = &object; at; at = at->Parent())
        for (const std::string& pattern : names)
          if (matches(pattern, at->Name())) return true;
      return false;
    };
    const engine::Text* first = nullptr;
    float least = 0;
    for (const engine::TextInfo& info : ui->Texts()) {
      auto* text = info.object->Get<engine::Text>();
      if (!text || info.text.empty() || !named(*info.object)) continue;
      const float size = text->Fit().size;
      if (!first) first = text, least = size;
      if (std::abs(size - least) > kSameSize)
        return {"\"" + first->String() + "\" is set at " + std::to_string(static_cast<int>(least)) + " units and \"" +
                info.text + "\" at " + std::to_string(static_cast<int>(size))};
    }
    if (!first) return {"no text of those names is shown"};
    return {};
  }

  // Whether the home screen's top bar shows the coins, diamonds and rank that the record holds.
  std::vector<std::string> StaleBalances(const std::string&) {
    engine::Engine& engine = application->Engine();
    home::HomeManager* screen = home::HomeManager::_instance();
    hub_services::PlayerDataManager* record = hub_services::PlayerDataManager::Instance(engine);
    if (!screen || !record) return {"no home screen"};
    std::vector<std::string> faults;
    auto compare = [&](const char* what, engine::Text* text, int stored) {
      if (text && text->String() != hub_services::look::Number(stored))
        faults.push_back(std::string("the top bar shows ") + what + " " + text->String() + " where the record holds " +
                         std::to_string(stored));
    };
    compare("coins", screen->txtcoinamount.Get(), record->fields.Totalgold);
    compare("diamonds", screen->txtdiamondamount.Get(), record->fields.Totaldiamond);
    compare("rank", screen->txtrankinfo.Get(), record->fields.Rank);
    return faults;
  }

  // The pixel rects of every shown world picture beneath the object called name, as the last frame drew them.
  // With turned, each is the box round the picture as turned; without, the picture's own box about its middle,
  // so that a turned shape's rect is the shape rather than the box round its corners.
  std::vector<platform::RectF> WorldPictures(const std::string& name, bool turned) {
    engine::Engine& engine = application->Engine();
    auto* render = engine.GetSystem<engine::RenderSystem>();
    engine::Object* root = engine.Find(name);
    std::vector<platform::RectF> rects;
    if (!render || !root) return rects;
    const std::function<void(const engine::Object&)> visit = [&](const engine::Object& object) {
      if (!object.ActiveSelf()) return;
      if (auto* picture = object.Get<engine::SpriteRenderer>(); picture && picture->Enabled() && picture->GetSprite()) {
        const engine::Affine toPixel = render->LastWorldToPixel() * object.GetTransform().WorldMatrix();
        const engine::Rect r = picture->LocalBounds();
        const engine::Vec2 middle = toPixel.Apply({r.x + r.w / 2, r.y + r.h / 2});
        const engine::Vec2 across = toPixel.ApplyVector({r.w, 0}), up = toPixel.ApplyVector({0, r.h});
        const float w = turned ? std::abs(across.x) + std::abs(up.x) : across.Length();
        const float h = turned ? std::abs(across.y) + std::abs(up.y) : up.Length();
        rects.push_back({middle.x - w / 2, middle.y - h / 2, w, h});
      }
      for (const auto& child : object.Children())
        visit(*child);
    };
    visit(*root);
    return rects;
  }

  // Whether a control or a text of the screens stands over what the world draws beneath the object called name;
  // a touch area with no face of its own lies over the field on purpose.
  std::vector<std::string> OverWorld(const std::string& name) {
    auto* ui = application->Engine().GetSystem<engine::UiSystem>();
    const std::vector<platform::RectF> drawn = WorldPictures(name, false);
    if (!ui || drawn.empty()) return {"nothing is drawn beneath " + name};
    std::vector<std::pair<std::string, platform::RectF>> over;
    for (const engine::ControlInfo& control : ui->Controls()) {
      auto* face = control.object->Get<engine::Graphic>();
      if (control.usable && !(face && face->GetColor().a <= 0))
        over.emplace_back(control.name, ui->PixelRect(*control.object));
    }
    for (const engine::TextInfo& text : ui->Texts())
      if (!text.text.empty()) over.emplace_back(text.text, ui->PixelRect(*text.object));
    std::vector<std::string> faults;
    for (const auto& [what, rect] : over)
      if (std::any_of(drawn.begin(), drawn.end(), [&](const platform::RectF& r) { return Overlap(rect, r); }))
        faults.push_back(driver->SceneName() + ": \"" + what + "\" covers what is drawn beneath " + name);
    return faults;
  }

  // Whether what the world draws beneath each named object lies inside the world picture called frame.
  std::vector<std::string> PastFrame(const std::vector<std::string>& names) {
    const std::vector<platform::RectF> frames =
        names.empty() ? std::vector<platform::RectF>{} : WorldPictures(names[0], true);
    if (frames.empty()) return {"no picture is drawn as a frame"};
    std::vector<std::string> faults;
    for (size_t i = 1; i < names.size(); ++i)
      for (const platform::RectF& r : WorldPictures(names[i], true))
        if (!Inside(r, frames.front()))
          faults.push_back(driver->SceneName() + ": something beneath " + names[i] + " is drawn past the " + names[0] +
                           " at (" + std::to_string(static_cast<int>(r.x)) + ", " +
                           std::to_string(static_cast<int>(r.y)) + ")");
    return faults;
  }

  // Whether the world picture called name covers the whole drawn area, leaving no band of it bare.
  std::vector<std::string> Unfilled(const std::string& name) {
    const std::vector<platform::RectF> pictures = WorldPictures(name, true);
    if (pictures.empty()) return {"no picture " + name + " is drawn"};
    const platform::RectF area = application->Engine().GetViewport().Area(), r = pictures.front();
    std::vector<std::string> faults;
    const auto band = [&](const char* where, float units) {
      if (units > kSlack)
        faults.push_back(driver->SceneName() + ": a band " + std::to_string(static_cast<int>(units)) + " pixels high " +
                         where + " the " + name + " is bare");
    };
    band("above", r.y - area.y);
    band("below", area.y + area.h - r.y - r.h);
    band("left of", r.x - area.x);
    band("right of", area.x + area.w - r.x - r.w);
    return faults;
  }

  // The faults of a walk's named look at the screen, or nothing when the step is no look but a command.
  std::optional<std::vector<std::string>> NamedLook(const std::string& step) {
    std::istringstream words(step);
    std::string look;
    words >> look;
    const std::vector<std::string> names{std::istream_iterator<std::string>(words), {}};
    if (look == "stacked") return Stacked(names);
    if (look == "ways") return Ways(names);
    if (look == "within") return PastFrame(names);
    if (look == "balances") return StaleBalances("");
    if (look == "even") return Uneven(names);
    using Check = std::vector<std::string> (ScreenWalk::*)(const std::string&);
    static const std::map<std::string, Check> kLooks{
        {"solid", &ScreenWalk::SeeThrough}, {"roomy", &ScreenWalk::Crowded},  {"compact", &ScreenWalk::Spread},
        {"plain", &ScreenWalk::Busy},       {"ontop", &ScreenWalk::Covering}, {"scrolls", &ScreenWalk::Unscrolled},
        {"clear", &ScreenWalk::OverWorld},  {"fills", &ScreenWalk::Unfilled}};
    const auto found = kLooks.find(look);
    if (found == kLooks.end()) return std::nullopt;
    std::vector<std::string> faults;
    for (const std::string& name : names)
      for (std::string& fault : (this->*found->second)(name))
        faults.push_back(std::move(fault));
    return faults;
  }

  // Ends the round in play as lost, by the game's own loss: a Ricochet board fails, a ball shooter is over.
  void Lose() {
    engine::Engine& engine = application->Engine();
    if (auto* board = engine.FindComponent<Ricochet::BrickPlayBoard>())
      board->ForceFailed();
    else if (auto* shooter = engine.FindComponent<ball_shooter::GameManager>())
      shooter->GameOver();
    else
      ADD_FAILURE() << "no round to lose in " << driver->SceneName();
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
      if (std::optional<std::vector<std::string>> faults = NamedLook(step)) {
        for (const std::string& fault : *faults)
          ADD_FAILURE() << "after \"" << last << "\", " << fault;
        continue;
      }
      if (step == "lose") {
        Lose();
        continue;
      }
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
      for (const std::string& fault : FlatBands())
        ADD_FAILURE() << "after \"" << last << "\", " << fault;
      for (const std::string& fault : TextFaults())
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
