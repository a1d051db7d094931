/*
 * Sets up the game's managers in order, connects them to the device's games service and the
 * screens, and then starts the intro. It also carries the actions that need the platform: signing
 * in, sharing, reporting achievements and opening the service's own screens. Sign-in answers come
 * through a callback at the end of a frame, and the service screens wait for that answer when the
 * player is not signed in yet. Creation must come before the start, because the sign-in functions
 * filled in there are copied into the achievements manager. The player record is saved once more
 * when the scene is destroyed.
 */
#include "ricochet/screens/main_scene.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

#include "engine/resources/resources.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "framework/core/log.h"
#include "framework/ui/ui_manag.h"
#include "platform/stand_ins.h"
#include "ricochet/data/achievements_manager.h"
#include "ricochet/data/content_configure.h"
#include "ricochet/data/event_messenger.h"
#include "ricochet/data/level.h"
#include "ricochet/data/level_manager.h"
#include "ricochet/data/options.h"
#include "ricochet/data/player_manager.h"
#include "ricochet/round/brick_play_board.h"
#include "ricochet/round/sfx.h"
#include "ricochet/screens/subscene_manager.h"

namespace Ricochet {

namespace {
// Delivers a sign-in answer later than the call that asked for it, so a caller has finished its
// own work before its callback runs. The callback is taken by value because the routine outlives
// the caller's arguments.
engine::Routine CallAtFrameEnd(std::function<void(bool)> callback, bool result) {
  co_await engine::EndOfFrame();
  if (callback) callback(result);
}
}  // namespace

void MainScene::OnCreate() {
  s_instance = this;
  // The games service of the device, unless the scene's builder handed in its own.
  if (platform::GamesService* games = GetEngine().GetServices().games) {
    // Each function is filled in only when empty, so a builder may replace one and keep the
    // service's version of the other.
    if (!m_isSignedIn) m_isSignedIn = [games] { return games->IsSignedIn(); };
    if (!m_authenticate) m_authenticate = [games](std::function<void(bool)> done) { games->SignIn(std::move(done)); };
  }
  cont = 1;
  // The listener reports later changes only, hence the direct call that follows it.
  EventMessenger::AddListener(Message::OptionChanged, Ricochet::Bind(*this, &MainScene::OnUpdateOption));
  OnUpdateOption();  // as stored at the last visit
  if (BrickPlayBoard* board = m_playBoard.Get()) board->GetObject().SetActive(false);
}

void MainScene::OnStart() {
  PlayerManager::Initialize();
  Marmote::MereJoy::Tessel::Level::Initialize();
  if (!m_subsceneManager) m_subsceneManager = GetObject().GetInChildren<SubsceneManager>(true);
  if (SubsceneManager* manager = m_subsceneManager.Get()) manager->Initialize(this);
  if (ContentConfigure::IsValidInstance()) ContentConfigure::Instance()->Initialize();
  if (LevelManager::IsValidInstance()) LevelManager::Instance()->Initialize();
  if (AchievementsManager::IsValidInstance()) {
    AchievementsManager& achievements = *AchievementsManager::Instance();
    // The achievements manager may keep these functions longer than the scene lives, so the one
    // that needs the scene holds a reference.
    engine::Ref<MainScene> self(this);
    achievements.OnIncrementPlatformAchievement = [self](Player::Achievement& entry, double point) {
      // The cast drops the fraction: a progress of 2.7 is passed on as 2.
      if (MainScene* live = self.Get()) live->OnIncrementPlatformAchievement(entry, static_cast<std::int32_t>(point));
    };
    // This is a copy, so replacing the scene's own m_isSignedIn after this point does not reach
    // the achievements.
    achievements.m_isSignedIn = m_isSignedIn;
    achievements.m_openNotice = [](const std::shared_ptr<Player::Achievement>& entry, std::function<void()> closed) {
      if (!QIB::UI::UiManag::IsValidInstance()) return false;
      QIB::UI::UILayer* notice = QIB::UI::UiManag::Instance()->Open("MissionNoti", QIB::UI::MakeArguments(entry));
      // False tells the caller that no notice is showing. In that case the closed callback will
      // not run, so it is handed over only once a layer exists.
      if (!notice) return false;
      notice->OnClosedCallback = std::move(closed);
      return true;
    };
    achievements.m_showReward = [](const Data::Reward* reward) {
      if (!QIB::UI::UiManag::IsValidInstance()) return;
      // A goal without a reward still opens the message, which closes itself with nothing to show.
      QIB::UI::UiManag::Instance()->Open("RewardMessage",
                                         reward ? QIB::UI::MakeArguments(*reward) : QIB::UI::ArgumentList{});
    };
  }
  // The intro is activated last, so that it finds the managers initialized and the achievement
  // callbacks in place.
  if (SubsceneManager* manager = m_subsceneManager.Get()) manager->Activate("intro", 0);
  QIB::Scene::OnStart();
}

void MainScene::OnDestroy() {
  // Leaving the game keeps what the last screens changed.
  if (PlayerManager::Record()) PlayerManager::Save();
  if (EventMessenger::ListenerCount(Message::OptionChanged) > 0)
    EventMessenger::RemoveListener(Message::OptionChanged, Ricochet::Bind(*this, &MainScene::OnUpdateOption));
}

void MainScene::OnUpdateOption() {
  ApplySoundOptions(GetObject());
}

// The return value only says that the request was taken, and it is true on each path; success or
// failure arrives through the callback. A player who is already signed in gets the answer without
// the service being asked.
bool MainScene::SignIn(std::function<void(bool)> resultCallback) {
  if (m_isSignedIn && m_isSignedIn()) {
    QIB::Log::Trace("Already authenticated");
    StartRoutine(CallAtFrameEnd(std::move(resultCallback), true));
    return true;
  }
  if (!m_authenticate) {
    // No games service to ask: the answer is a failed sign-in, given once, as the callers wait for it.
    StartRoutine(CallAtFrameEnd(std::move(resultCallback), false));
    return true;
  }
  // The service's function may be copied, or may answer more than once. The shared holder gives
  // all copies one callback to use up, so only the first answer counts.
  auto once = std::make_shared<std::function<void(bool)>>(std::move(resultCallback));
  engine::Ref<MainScene> self(this);
  // Copied out of the scene so that the answer can be worked out without touching a scene that may
  // be gone.
  std::function<bool()> signedIn = m_isSignedIn;
  m_authenticate([once, self, signedIn](bool) {
    if (!*once) return;
    std::function<void(bool)> callback = std::move(*once);
    *once = nullptr;
    // The flag passed by the service is ignored, and the sign-in state is asked again instead.
    // Without a function to ask, the result is false.
    bool result = signedIn && signedIn();
    // The routine needs a living scene to run on, so the callback is dropped when the scene has
    // gone.
    if (MainScene* live = self.Get()) live->StartRoutine(CallAtFrameEnd(std::move(callback), result));
  });
  return true;
}

void MainScene::SignOut() {
  // Changes the stored option only; it makes no call to the games service.
  Options::SetAudoSignIn(false);
}

std::string MainScene::ShareIconPath() const {
  const std::string& folder = GetEngine().GetServices().dataFolder;
  // An empty path means there is no place to keep the icon, and ShareApplication then skips the
  // copy.
  return folder.empty() ? std::string() : folder + "/cache/" + kShareIcon;
}

void MainScene::ShareApplication(const std::string& subject, const std::string& text) {
  std::string cached = ShareIconPath();
  std::error_code error;
  // The error-code form does not throw; a failed check reads as a missing file, so the copy is
  // tried again.
  if (!cached.empty() && !std::filesystem::exists(cached, error)) CopyShareIcon(cached);
  ShareImplement(subject, text);
}

// The icon is copied out of the read-only assets once, so that a share sheet can be handed a file of the
// player's own.
void MainScene::CopyShareIcon(const std::string& cached) {
  const engine::Resources& assets = GetEngine().GetResources();
  const std::string source = std::string("ricochet/") + kShareIcon;
  // ReadText serves here as a plain byte reader, and the binary mode below keeps the picture's
  // bytes from newline translation.
  std::optional<std::string> bytes = assets.Exists(source) ? assets.ReadText(source) : std::nullopt;
  if (!bytes || bytes->empty()) {
    QIB::Log::Trace("Invalid icon file.");
    return;
  }
  std::error_code error;
  // A failure here is not examined on its own: without the folder the file cannot be opened, and
  // the stream check below catches that.
  std::filesystem::create_directories(std::filesystem::path(cached).parent_path(), error);
  std::ofstream out(cached, std::ios::binary | std::ios::trunc);
  out.write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
  if (!out) {
    // Closed first because some systems refuse to remove a file that is still open.
    out.close();
    std::filesystem::remove(cached, error);  // a half-written icon would pass for a copied one next time
  }
}

void MainScene::ShareImplement(const std::string& subject, const std::string& text) {
  // The platform offers no share sheet, so the share ends here, in the log.
  QIB::Log::Trace("Share - " + subject + ": " + text + " (" + ShareIconPath() + ")");
}

void MainScene::OnIncrementPlatformAchievement(Player::Achievement& achievement, std::int32_t point) {
  // Signed out, the entry keeps its state, so a completed achievement stays at Completion and can
  // be passed on by a later call.
  if (!SignedIn()) return;
  const std::string id = achievement.Reference ? achievement.Reference->PlatformId() : std::string();
  QIB::Log::Trace("Increment Platform Achievement: " + id + ", point: " + std::to_string(point));
  if (platform::GamesService* games = GetEngine().GetServices().games; games && !id.empty())
    games->ReportProgress(id, point);
  // Only a completed entry moves on; one still in progress keeps its state and can report again.
  // The step does not depend on a platform id, so an entry without one advances too.
  if (achievement.m_state == Player::Achievement::State::Completion)
    achievement.m_state = Player::Achievement::State::Rewarded;
}

void MainScene::OpenAchievements() {
  OpenServiceScreen([](platform::GamesService& games) { games.ShowAchievements(); });
}

void MainScene::OpenLeaderboards() {
  OpenServiceScreen([](platform::GamesService& games) { games.ShowLeaderboards(); });
}

// Shows a screen of the games service, signing the player in first if needed. Without a service
// nothing happens, not even the progress display.
void MainScene::OpenServiceScreen(std::function<void(platform::GamesService&)> show) {
  platform::GamesService* games = GetEngine().GetServices().games;
  if (!games) return;
  if (SignedIn()) {
    show(*games);
    return;
  }
  if (QIB::UI::UiManag::IsValidInstance()) QIB::UI::UiManag::Instance()->ShowProgress(true, false);
  // The function is moved into the callback because the parameter is gone by the time the answer
  // comes. The progress display is taken down before the result is looked at, so a failed sign-in
  // clears it as well.
  SignIn([games, show = std::move(show)](bool success) {
    if (QIB::UI::UiManag::IsValidInstance()) QIB::UI::UiManag::Instance()->ShowProgress(false, false);
    if (success) show(*games);
  });
}

}  // namespace Ricochet
