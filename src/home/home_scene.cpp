#include "home/home_scene.h"

#include <string>

#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "home/home_manager.h"
#include "home/quit.h"
#include "hub_services/look/button.h"
#include "hub_services/look/card.h"
#include "hub_services/look/label.h"
#include "hub_services/look/pill.h"
#include "hub_services/look/screen.h"
#include "hub_services/rank/count_up.h"

namespace home {
namespace {

namespace look = hub_services::look;

constexpr engine::Vec2 kCardSize{324, 296};
constexpr float kCardGap = 24;
constexpr float kCardsTop = 236;  // below the top of the screen

void BuildTopBar(engine::Object& canvas, HomeManager& home) {
  engine::Object& bar =
      look::Node(canvas, "TopBar", {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .position = {0, -24}, .size = {672, 72}});
  look::PillParts rank = look::Badge(bar, {.place = {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .size = {72, 72}}});
  home.txtrankinfo = &rank.value;
  look::Label(bar, {.name = "RankCaption",
                    .text = "RANK",
                    .size = look::type::kCaption,
                    .colour = look::palette::muted,
                    .align = platform::TextAlign::Left,
                    .place = {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .position = {84, 0}, .size = {120, 40}}});
  look::PillParts coins =
      look::Pill(bar, {.name = "Coins",
                       .icon = "common/coin",
                       .text = "0",
                       .place = {.anchor = {1, 0.5f}, .pivot = {1, 0.5f}, .position = {-150, 0}, .size = {210, 64}}});
  home.txtcoinamount = &coins.value;
  look::PillParts diamonds = look::Pill(bar, {.name = "Diamonds",
                                              .icon = "common/diamond",
                                              .text = "0",
                                              .place = {.anchor = {1, 0.5f}, .pivot = {1, 0.5f}, .size = {136, 64}}});
  home.txtdiamondamount = &diamonds.value;
}

void BuildCards(engine::Object& canvas, HomeManager& home, const HomeConfig& config) {
  for (size_t i = 0; i < config.games.size(); ++i) {
    const HomeGame& game = config.games[i];
    float column = static_cast<float>(i % 2), row = static_cast<float>(i / 2);
    engine::Vec2 at{(column - 0.5f) * (kCardSize.x + kCardGap), -kCardsTop - row * (kCardSize.y + kCardGap)};
    look::CardParts card =
        look::Card(canvas, {.name = game.name,
                            .caption = game.caption,
                            .subtitle = game.subtitle,
                            .art = game.art,
                            .accent = game.accent,
                            .place = {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .position = at, .size = kCardSize}});
    if (game.play) card.button.onClick.AddListener(home, [&home, play = game.play] { play(home); });
    if (game.best == BestScore::None) continue;
    auto& count = card.subtitle.GetObject().Add<hub_services::CountUp>();
    count.text = &card.subtitle;
    count.prefix = "Best ";
    count.Show(0);
    (game.best == BestScore::Bestscore ? home.txthighscore : home.BallsHighscore) = &count;
  }
}

void BuildActions(engine::Object& canvas, HomeManager& home, const HomeConfig& config) {
  if (config.actions.empty()) return;
  engine::Object& bar = look::Node(canvas, "BottomBar",
                                   {.anchor = {0.5f, 0}, .pivot = {0.5f, 0}, .position = {0, 28}, .size = {672, 132}});
  float each = 672.0f / static_cast<float>(config.actions.size());
  for (size_t i = 0; i < config.actions.size(); ++i) {
    const HomeAction& action = config.actions[i];
    float x = -336 + each * (static_cast<float>(i) + 0.5f);
    look::ButtonParts button =
        look::Button(bar, {.name = action.name,
                           .icon = action.icon,
                           .place = {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .position = {x, 0}, .size = {96, 96}}});
    if (action.open) button.button.onClick.AddListener(home, [&home, open = action.open] { open(home); });
    look::Label(bar, {.name = action.name + "Caption",
                      .text = action.caption,
                      .size = look::type::kSmall,
                      .colour = look::palette::muted,
                      .place = {.anchor = {0.5f, 0}, .pivot = {0.5f, 0}, .position = {x, 0}, .size = {each, 30}}});
  }
}

}  // namespace

void BuildHomeScene(engine::Scene& scene, const HomeConfig& config) {
  engine::Object& camera = scene.CreateObject("Main Camera");
  camera.SetTag("MainCamera");
  camera.Add<engine::Camera>();

  engine::Object& canvas = look::ScreenCanvas(scene, {});
  auto& home = canvas.Add<HomeManager>();
  BuildTopBar(canvas, home);
  look::Label(canvas, {.name = "Title",
                       .text = "Pentacade",
                       .size = look::type::kTitle,
                       .place = {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .position = {0, -118}, .size = {600, 90}}});
  BuildCards(canvas, home, config);
  BuildActions(canvas, home, config);
  home.QuitPrefeb = &BuildQuitPanel(canvas);
}

}  // namespace home
