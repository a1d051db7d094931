/*
 * Keeps the current game, feeds touches and frame updates to the field, and supplies its pieces
 * from pools. Each New method takes an inactive object from a pool or a template, links it to this
 * game, places it and only then activates it; a cleared piece comes back through the matching
 * Recycle method. Every frame the touch reader runs first, then the widgets on the bus. The
 * templates must be set before a piece is requested that its pool cannot supply.
 */
#include "ball_drop/field/game.h"

#include <algorithm>

#include "ball_drop/field/dot_widget.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/rect_transform.h"
#include "engine/support/random.h"
#include "platform/log.h"

namespace ball_drop {

engine::Ref<Game>& Game::Slot() {
  static engine::Ref<Game> live;
  return live;
}

Game* Game::main() {
  return Slot().Get();
}

void Game::OnCreate() {
  Slot() = engine::Ref<Game>(*this);
  if (auto* touch = GetObject().Get<TouchBase>()) {
    touchBase = touch;
    touch->RegistTouchFunc(
        [this](int index, TouchBase::TouchBaseType type, engine::Vec2 screen) { OnTouched(index, type, screen); });
  }
  platform::LogDebug("game script Awake");
}

void Game::OnStart() {
  // Takes the slot again, so the game started last is the one main() returns.
  Slot() = engine::Ref<Game>(*this);
  platform::LogDebug("game script Start");
}

void Game::JoinBus(Widget& widget) {
  engine::Ref<Widget> ref(widget);
  // A widget joining twice is kept once; otherwise it would be updated twice a frame.
  if (std::find(m_bus.begin(), m_bus.end(), ref) == m_bus.end()) m_bus.push_back(ref);
}

void Game::LeaveBus(Widget& widget) {
  engine::Ref<Widget> ref(widget);
  std::erase(m_bus, ref);
}

void Game::GameInit() {
  GameClear(false);
  status = PLAYSTATUS::NONE;
  // Without a parent rectangle the earlier gameSize stays.
  if (auto* rect = GetObject().Parent() ? GetObject().Parent()->Rect() : nullptr) gameSize = rect->Size();
}

void Game::GameClear(bool isRemove) {
  platform::LogDebug("here is  game clean;");
  for (Widget* widget : GetObject().GetAllInChildren<Widget>())
    if (widget->IsActiveAndEnabled()) widget->Clear(isRemove);
}

std::vector<DotWidget*> Game::ExtarDot(DotWidget& source, int number, bool needSameLevel) {
  std::vector<DotWidget*> copies;
  engine::Object* parent = source.GetObject().Parent();
  if (!parent) return copies;
  for (int i = 0; i < number; ++i) {
    DotWidget& copy = NewDot(*parent, source.GetTransform().LocalPosition(), true);
    source.CopyToParams(copy, needSameLevel);
    // Whole bounds: each copy leaves straight up or at 45 degrees to the left.
    engine::Vec2 direction{static_cast<float>(GetEngine().GetRandom().Range(-1, 1)), 1};
    // Must follow CopyToParams, which gives the copy the source's velocity. With force 4 the copy
    // leaves at speed 2, so the left diagonal is about (-1.41, 1.41).
    copy.Force(direction.Normalized() * force * 0.5f, false);
    copies.push_back(&copy);
  }
  return copies;
}

void Game::RecycleBlocks(BlockWidget& block) {
  // mType selects the pool, so it must still be the shape the block was made with, or NewBlock
  // would later reuse the wrong shape.
  Return(m_blocks[static_cast<size_t>(block.mType)], block.GetObject());
}

void Game::RecycleProp(PropsWidget& prop) {
  Return(m_props, prop.GetObject());
}

void Game::RecycleDot(DotWidget& dot) {
  Return(m_dots, dot.GetObject());
}

void Game::RecyclePS(PSWidget& burst) {
  Return(m_bursts[static_cast<size_t>(burst.mType)], burst.GetObject());
}

void Game::RecycleText(TextWidget& text) {
  Return(m_texts, text.GetObject());
}

void Game::Return(Pool& pool, engine::Object& object) {
  engine::Ref<engine::Object> ref(object);
  // Recycling an object twice leaves a single entry, so the pool does not offer it twice.
  if (std::find(pool.begin(), pool.end(), ref) == pool.end()) pool.push_back(ref);
}

// Returns an inactive object with the name, parent and scale set, so callers can finish its setup
// before OnEnable runs. The pool is used oldest first, and entries found gone or active again are
// dropped on the way.
engine::Object& Game::Take(Pool& pool, const engine::Template* recipe, engine::Object& parent, const char* name) {
  engine::Object* object = nullptr;
  while (!pool.empty() && !object) {
    engine::Ref<engine::Object> next = pool.front();
    pool.pop_front();
    // A pooled piece that was destroyed meanwhile is replaced by a new one.
    if (next && !next->IsDestroying() && !next->ActiveSelf()) object = next.Get();
  }
  if (!object) {
    object = &GetEngine().Instantiate(*recipe, &parent);
    object->SetActive(false);
  }
  object->SetName(name);
  if (object->Parent() != &parent) object->SetParent(&parent);
  object->GetTransform().SetLocalScale(1);
  return *object;
}

namespace {
template <class T>
T& Activate(engine::Object& object, Game& game) {
  T& widget = *object.Get<T>();
  widget.game = engine::Ref<Game>(game);
  return widget;
}
}  // namespace

DotWidget& Game::NewDot(engine::Object& parent, engine::Vec2 position, bool isGravityDown) {
  engine::Object& object = Take(m_dots, templates.dot, parent, "dot");
  auto& dot = Activate<DotWidget>(object, *this);
  object.GetTransform().SetLocalPosition(position);
  object.SetActive(true);
  // Has to come after activation, because DotWidget::OnEnable sets gravity to 1 and would undo a
  // zero set earlier.
  dot.SetGravity(isGravityDown ? 1.0f : 0.0f);
  return dot;
}

BlockWidget& Game::NewBlock(engine::Object& parent, BlockWidget::BlockType type, engine::Vec2 position) {
  engine::Object& object =
      Take(m_blocks[static_cast<size_t>(type)], templates.blocks[static_cast<size_t>(type)], parent, "block");
  auto& block = Activate<BlockWidget>(object, *this);
  // Set before activation and kept for RecycleBlocks, which uses it to find the pool.
  block.mType = type;
  object.GetTransform().SetLocalPosition(position);
  object.SetActive(true);
  return block;
}

PropsWidget& Game::NewProps(engine::Object& parent, PropsWidget::PropsType kind, engine::Vec2 position) {
  engine::Object& object = Take(m_props, templates.prop, parent, "prop");
  auto& prop = Activate<PropsWidget>(object, *this);
  object.GetTransform().SetLocalPosition(position);
  object.GetTransform().SetLocalRotation(0);
  object.SetActive(true);
  prop.UpdateType(kind);
  return prop;
}

TextWidget& Game::NewText(engine::Object& parent, engine::Vec2 position, const std::string& text, engine::Color colour,
                          float fontSize) {
  engine::Object& object = Take(m_texts, templates.text, parent, "text");
  auto& widget = Activate<TextWidget>(object, *this);
  object.GetTransform().SetLocalPosition(position);
  object.GetTransform().SetLocalRotation(0);
  object.SetActive(true);
  // Restarts the countdown, so a reused text gets its full second again.
  widget.TextInit(text, colour, fontSize);
  return widget;
}

PSWidget& Game::NewPS(engine::Object& parent, engine::Vec2 position, PSWidget::PSType type, engine::Color colour) {
  engine::Object& object =
      Take(m_bursts[static_cast<size_t>(type)], templates.bursts[static_cast<size_t>(type)], parent, "ps");
  auto& burst = Activate<PSWidget>(object, *this);
  burst.mType = type;
  object.GetTransform().SetLocalPosition(position);
  object.SetActive(true);
  // Runs on the active object and restarts the particles, so a reused burst shows none of its
  // former ones.
  burst.PSInit(colour);
  return burst;
}

void Game::OnTouched(int, TouchBase::TouchBaseType type, engine::Vec2 screen) {
  // Touches count only while the game runs; those arriving before the start or after the finish
  // are dropped, not queued.
  if (status != PLAYSTATUS::RUN) return;
  engine::Camera* camera = engine::Camera::Main(GetEngine());
  if (!camera) return;
  engine::Vec2 world = camera->ScreenToWorld(screen, GetEngine().GetViewport());
  switch (type) {
    case TouchBase::TouchBaseType::TouchBegan:
      StartTouch(world);
      break;
    case TouchBase::TouchBaseType::TouchMove:
      HoldTouch(world);
      break;
    case TouchBase::TouchBaseType::TouchFinished:
      EndTouch(world);
      break;
  }
}

void Game::OnUpdate() {
  BaseUpdate();
}

void Game::BaseUpdate() {
  const engine::Time& time = GetEngine().GetTime();
  if (touchBase) touchBase->InvokeUpdate(time.deltaTime);
  // Walks a copy because an update may add or remove widgets on m_bus. Newcomers wait for the next
  // frame, and a widget disabled earlier in the walk is skipped by the check below.
  m_walk = m_bus;
  for (const engine::Ref<Widget>& widget : m_walk)
    if (widget && widget->IsActiveAndEnabled()) widget->InvokeUpdate(time.deltaTime);
}

}  // namespace ball_drop
