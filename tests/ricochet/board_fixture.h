#pragma once
#include <memory>
#include <string>

#include "engine/animation/tween_system.h"
#include "engine/physics/physics_system.h"
#include "engine/render/camera.h"
#include "ricochet/data/level.h"
#include "ricochet/data/level_data.h"
#include "ricochet/fixture.h"
#include "ricochet/round/board_builder.h"
#include "ricochet/round/brick_play_board.h"
#include "ricochet/round/camera_shake.h"
#include "ricochet/round/launcher.h"
#include "ricochet/round/round_templates.h"

namespace Ricochet::testing {

// A board on its own, with physics and tweens, the round's templates and a main camera of size 7; a level
// is played from its text form.
class BoardWorld : public RicochetWorld {
 protected:
  using Level = Marmote::MereJoy::Tessel::Level;
  using LevelData = Marmote::MereJoy::Tessel::LevelData;

  BoardWorld() {
    engine.AddSystem<engine::PhysicsSystem>();
    engine.AddSystem<engine::TweenSystem>();
    Load();
    RegisterRoundTemplates(engine);
    Level::Initialize();
    engine::Object& camera = engine.CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.Add<engine::Camera>().SetOrthographicSize(7);
    camera.Add<CameraShake>();
    engine::Object& scene = engine.CreateObject("Play");
    board = &BuildPlayBoard(scene, {.position = {0, 0}, .scale = 1});
    engine.FlushCreated();
    board->BuildRowImplement = [this](std::int32_t row) -> std::shared_ptr<Level::Row> {
      if (!level || row < 0 || row >= level->MaxRow()) return nullptr;
      return level->m_rows[static_cast<size_t>(row)];
    };
  }

  // Prepares the level and runs the round's opening up to the first aim.
  void Play(const std::string& text, bool scroll = true) {
    asset = std::make_shared<LevelData>(LevelData::Parse(text, "test"));
    level = std::shared_ptr<Level>(asset->Instantiate());
    board->EnableScroll = scroll;
    board->Prepare(asset, level);
    Frames(2);
    board->SetState(BrickPlayBoard::STATE_READY);
    Frames(2);
    board->SetState(BrickPlayBoard::STATE_START);
    RunFor(2.5);
  }
  // Fires the volley at an angle in degrees, as a release after an aim does.
  void Fire(float angle) {
    Launcher& launcher = *board->m_launcher;
    launcher.SetState(Launcher::STATE_AIMING);
    launcher.SetAngle(angle);
    launcher.SetState(Launcher::STATE_LAUNCHING);
  }
  // Runs until the board is in a state, or gives up after seconds.
  bool RunUntilState(const char* state, double seconds = 30) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      if (board->IsState(state)) return true;
      Frames(1);
    }
    return board->IsState(state);
  }
  Destroyable* At(std::int32_t column, std::int32_t levelRow) const { return board->GetDestroyable(column, levelRow); }

  BrickPlayBoard* board = nullptr;
  std::shared_ptr<LevelData> asset;
  std::shared_ptr<Level> level;
};

// A level text of the given rows (top row first) padded below to 10 rows, so the first given row is level row 9.
inline std::string LevelText(const std::vector<std::string>& rows, const std::string& header = "balls 3") {
  std::string text = "mode stage\nlevel 1\n" + header + "\nrows\n";
  for (const auto& row : rows)
    text += row + "\n";
  for (size_t i = rows.size(); i < 10; ++i)
    text += ". . . . . . . . .\n";
  return text;
}

}  // namespace Ricochet::testing
