#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "ball_drop/field/block_widget.h"
#include "ball_drop/field/effect_widgets.h"
#include "ball_drop/field/props_widget.h"
#include "ball_drop/field/touch_base.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene.h"

namespace ball_drop {

class DotWidget;

// The templates the field makes its pieces from.
struct FieldTemplates {
  const engine::Template* dot = nullptr;
  std::array<const engine::Template*, 4> blocks{};  // by shape
  const engine::Template* prop = nullptr;
  const engine::Template* text = nullptr;
  std::array<const engine::Template*, 5> bursts{};  // by kind
};

// The field's base: the play status, the dispatch of touches, the update buses every piece joins, the pools
// of pieces and the current game.
class Game : public engine::Component {
 public:
  enum class PLAYSTATUS { NONE = 0, RUN = 1, STOP = 2 };

  // The current game, or null.
  static Game* main();

  float force = 4;        // launch speed of a volley, world units a second
  engine::Vec2 gameSize;  // the field's size, field units
  PLAYSTATUS status = PLAYSTATUS::NONE;
  engine::Ref<TouchBase> touchBase;
  FieldTemplates templates;
  // Plays a named effect; set by the builder.
  std::function<void(const std::string&)> playEffect;

  // The buses: pieces join the scaled one while enabled.
  void JoinBus(Widget& widget);
  void LeaveBus(Widget& widget);
  int BusSize() const { return static_cast<int>(m_bus.size()); }

  virtual void GameInit();
  virtual void SaveGame() {}
  virtual void GameFinish() { status = PLAYSTATUS::STOP; }
  virtual void GameStart() { status = PLAYSTATUS::RUN; }
  virtual void ShowText(engine::Vec2, const std::string&, engine::Color, float) {}
  virtual void ShowPs(engine::Vec2, PSWidget::PSType, engine::Color) {}
  virtual void ForceAddDot(int, int) {}
  virtual std::vector<DotWidget*> ExtarDot(DotWidget& source, int number, bool needSameLevel);
  virtual void MissDot() {}
  virtual void RecycleBlocks(BlockWidget& block);
  virtual void RecycleProp(PropsWidget& prop);
  virtual void GameClear(bool isRemove);
  virtual void StartTouch(engine::Vec2) {}
  virtual void HoldTouch(engine::Vec2) {}
  virtual void EndTouch(engine::Vec2) {}
  void OnTouched(int index, TouchBase::TouchBaseType type, engine::Vec2 screen);

  // Pieces, from their pools or their templates; positions in field units of parent.
  DotWidget& NewDot(engine::Object& parent, engine::Vec2 position, bool isGravityDown);
  BlockWidget& NewBlock(engine::Object& parent, BlockWidget::BlockType type, engine::Vec2 position);
  PropsWidget& NewProps(engine::Object& parent, PropsWidget::PropsType kind, engine::Vec2 position);
  TextWidget& NewText(engine::Object& parent, engine::Vec2 position, const std::string& text, engine::Color colour,
                      float fontSize);
  PSWidget& NewPS(engine::Object& parent, engine::Vec2 position, PSWidget::PSType type, engine::Color colour);
  void RecycleDot(DotWidget& dot);
  void RecyclePS(PSWidget& burst);
  void RecycleText(TextWidget& text);

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 protected:
  // The frame of the touch reader and the buses.
  void BaseUpdate();
  static engine::Ref<Game>& Slot();

 private:
  using Pool = std::deque<engine::Ref<engine::Object>>;
  engine::Object& Take(Pool& pool, const engine::Template* recipe, engine::Object& parent, const char* name);
  static void Return(Pool& pool, engine::Object& object);
  Pool m_dots;
  std::array<Pool, 4> m_blocks;
  Pool m_props;
  Pool m_texts;
  std::array<Pool, 5> m_bursts;
  std::vector<engine::Ref<Widget>> m_bus;
  std::vector<engine::Ref<Widget>> m_walk;  // the bus as it stood when this frame's walk began
};

}  // namespace ball_drop
