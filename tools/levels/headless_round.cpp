/*
 * Builds a headless game round once and plays stages on it in fixed time steps. The constructor
 * binds the global game services to its own engine, loads the tables and builds one board. Prepare
 * gives that board a new stage and opens it; Run does the same, lets the bot play and then clears
 * the board. Engine and board stay from round to round, while the level and the random source are
 * renewed by each Prepare.
 */
#include "headless_round.h"

#include <optional>
#include <stdexcept>

#include "engine/animation/tween_system.h"
#include "engine/physics/physics_system.h"
#include "engine/render/camera.h"
#include "engine/support/ticks.h"
#include "framework/core/context.h"
#include "framework/core/scene.h"
#include "framework/tables/table_manager.h"
#include "framework/tables/text_table.h"
#include "hub_services/player_data_manager.h"
#include "hub_services/protected_prefs.h"
#include "ricochet/data/content_configure.h"
#include "ricochet/data/options.h"
#include "ricochet/data/player_manager.h"
#include "ricochet/data/tables.h"
#include "ricochet/round/board_builder.h"
#include "ricochet/round/brick_play_board.h"
#include "ricochet/round/camera_shake.h"
#include "ricochet/round/round_templates.h"

namespace Ricochet::LevelBot {

namespace {
// Every round starts on the same date, so that what a stage hands out is the same on every run.
engine::Ticks StartTicks() {
  // Called from the constructor's initialiser list, so a failure throws before any global is bound
  // and there is nothing to undo.
  const std::optional<engine::Ticks> ticks = engine::ToTicks({2026, 3, 14, 21, 15, 0});
  if (!ticks) throw std::logic_error("the rounds' start date is no date");
  return *ticks;
}
}  // namespace

HeadlessRound::HeadlessRound(const std::string& assets) : m_clock(StartTicks()) {
  // The engine is handed pointers to members of this object. They are declared before m_engine, so
  // they are destroyed after it.
  m_services.clock = &m_clock;
  m_services.preferences = m_store.get();
  m_services.random = &m_random;
  m_services.assetRoot = assets;
  m_engine = std::make_unique<engine::Engine>(m_services);
  QIB::Sys::Context::Bind(*m_engine);
  hub_services::ProtectedPrefs::Bind(*m_store, {"Ab1", "c2D", "e3", "rkey_ent"}, m_random);
  hub_services::PlayerDataManager::inter(*m_engine);
  Options::ConnectTextTable();
  m_engine->AddSystem<engine::PhysicsSystem>();
  m_engine->AddSystem<engine::TweenSystem>();
  engine::Object& system = m_engine->CreateObject("System");
  auto& tables = system.Add<QIB::Table::TableManager>();
  using QIB::Table::TableAsset;
  tables.m_tables = {TableAsset::Of<Data::ItemTable>("ricochet/tables/items.tsv"),
                     TableAsset::Of<Data::ShipTable>("ricochet/tables/ships.tsv"),
                     TableAsset::Of<QIB::Table::TextTable>("ricochet/tables/texts.tsv")};
  auto& config = system.Add<ContentConfigure>();
  config.m_defLauncher = "falcon";
  m_engine->FlushCreated();
  tables.Initialize();
  PlayerManager::Load();
  RegisterRoundTemplates(*m_engine);
  Level::Initialize();
  engine::Object& camera = m_engine->CreateObject("Main Camera");
  camera.SetTag("MainCamera");
  camera.Add<engine::Camera>().SetOrthographicSize(7);
  camera.Add<CameraShake>();
  engine::Object& scene = m_engine->CreateObject("Play");
  m_board = &BuildPlayBoard(scene, {.position = {0, 0}, .scale = 1});
  m_engine->FlushCreated();
}

HeadlessRound::~HeadlessRound() {
  // The scene goes first, while the bindings made in the constructor still stand. The engine
  // itself is destroyed only after this body, with the other members.
  m_engine->ActiveScene().Unload();
  QIB::Scene::InitializeSingleton();
  PlayerManager::Initialize();
  hub_services::ProtectedPrefs::Unbind();
  QIB::Sys::Context::Unbind();
}

void HeadlessRound::Prepare(const std::string& text, std::uint32_t seed) {
  m_asset = std::make_shared<const LevelData>(LevelData::Parse(text, "stage"));
  m_level = std::shared_ptr<Level>(m_asset->Instantiate());
  // Assigning in place keeps the address that the services hold. The same seed then starts the
  // same draws, whatever earlier rounds used up.
  m_random = engine::Random(seed);
  m_board->BuildRowImplement = StageRows(*m_board, m_asset, m_level);
  m_board->EnableScroll = true;
  m_board->Prepare(m_asset, m_level);
  Frames(2);
  m_board->SetState(BrickPlayBoard::STATE_READY);
  Frames(2);
  m_board->SetState(BrickPlayBoard::STATE_START);
}

// One seed serves twice: for the engine's random source in Prepare, and for the bot's own aiming
// state in Play.
Outcome HeadlessRound::Run(const std::string& text, const Style& style) {
  Prepare(text, style.seed);
  Outcome outcome = Play(
      *m_board, [this](int n) { Frames(n); }, style);
  m_board->Clear();
  Frames(2);
  return outcome;
}

// The step is given, not measured, so a round does not depend on the speed of the machine.
void HeadlessRound::Frames(int count, double seconds) {
  for (int i = 0; i < count; ++i)
    m_engine->RunFrame(seconds, {});
}

}  // namespace Ricochet::LevelBot
