#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/ref.h"
#include "ricochet/data/hearing.h"
#include "ricochet/data/level.h"
#include "ricochet/data/level_data.h"
#include "ricochet/screens/subscene.h"

namespace Ricochet {

class BrickPlayBoard;
class UIPlay;

// The round of one play mode: loads the level, hands the board its hooks, runs the opening (prepare, ready,
// start, play), listens for the board's win and loss and the result screens' replay and next level, offers
// the continue after a loss and reports and saves the round at its end.
class PlaySubscene : public Subscene {
 public:
  using Level = Marmote::MereJoy::Tessel::Level;
  using LevelData = Marmote::MereJoy::Tessel::LevelData;

  static constexpr const char* STATE_PREPARE = "prepare";
  static constexpr const char* STATE_READY = "ready";
  static constexpr const char* STATE_START = "start";
  static constexpr const char* STATE_PLAY = "play";
  static constexpr const char* STATE_END = "end";

  bool m_enableRemove3Line = true;                      // a loss offers the remove-three-lines continue
  LevelData::Mode m_playMode = LevelData::Mode::Stage;  // whose catalogue levels come from
  engine::Ref<BrickPlayBoard> m_playBoard;
  // Opens the lobby when a level cannot be loaded; the default asks the manager.
  std::int32_t CurrentLevel = 0;
  std::string Mode;  // the mode name in lower case, as the records and achievements take it
  bool IsPlaying = false;

  // Reads [level, mode name], opens the play HUD, listens on the bus, reports the start and prepares.
  void OnActive(QIB::UI::ArgumentList arguments) override;
  // Drops the level, hides the board, stops listening, closes the HUD.
  void OnInactive() override;
  // Coming back to the foreground during a round opens the pause layer.
  virtual void OnPause(bool paused);
  void OnApplicationPause(bool paused) override { OnPause(paused); }

  std::int32_t Score() const { return m_score; }
  std::int32_t ContinueCount() const { return m_continueCount; }
  // The round has been decided, or the player asked to leave: further results are ignored.
  bool IsDecided() const { return m_isDecided; }
  const std::shared_ptr<Level>& RuntimeLevel() const { return m_level; }
  const std::shared_ptr<const LevelData>& Asset() const { return m_levelData; }
  UIPlay* PlayHud() const { return m_playHud.Get(); }

 protected:
  void PreInitialize() override;
  // Loads the level n of this mode; false when it has no asset.
  virtual bool LoadLevel(std::int32_t level);
  virtual std::shared_ptr<Level> InstantiateLevel(const LevelData& asset);
  virtual std::shared_ptr<Level::Row> BuildRowData(std::int32_t row) = 0;
  virtual void VerifyRowData(Level::Row& row) = 0;
  virtual void OnUpdateScore(std::int32_t total, std::int32_t added, std::int32_t combo);
  // Opens the result; the modes open their layer and call the base last.
  virtual void ShowResult(bool cleared);
  virtual void OnFailedLevel();
  virtual void OnReplayLevel();
  virtual void OnNextLevel();
  virtual void EnterPrepare();
  virtual void EnterStart();
  virtual void EnterPlay();
  virtual void EnterEnd();
  // The loaded asset's runtime row, or null past its end.
  std::shared_ptr<Level::Row> RuntimeRow(std::int32_t row) const;

  std::shared_ptr<const LevelData> m_levelData;
  std::shared_ptr<Level> m_level;
  LevelData::Mode m_mode = LevelData::Mode::Stage;
  std::int32_t m_score = 0;
  std::int32_t m_continueCount = 0;
  engine::Ref<UIPlay> m_playHud;

 private:
  void OnResultSuccess();
  void OnResultFailed();
  void OnReplay();
  void OnNext();
  void GiveUp();
  void CloseOffer();
  void AddListeners();
  void RemoveListeners();
  void LeaveForLobby();

  bool m_isDecided = false;
  Hearing m_hearing;
};

}  // namespace Ricochet
