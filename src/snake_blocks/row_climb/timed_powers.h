#pragma once
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace snake_blocks {

// The icon and flag of one row-climb power: it lasts 5 s from its last pick-up, counting down on its icon.
// Every power's flag is static, so it acts on every snake in the scene.
class TimedPowerBase : public engine::Component {
 public:
  static constexpr float kLength = 5;   // seconds
  engine::Ref<engine::Image> img;       // filled by the time left
  engine::Ref<engine::Text> time_text;  // the seconds left, rounded up
  float time = 0;
  // Starts the power for 5 s, again from 5 when it runs.
  void Activate();
  void OnCreate() override;
  void OnUpdate() override;

 protected:
  virtual bool& Flag() = 0;
  virtual void Register() = 0;
};

template <class Kind>
class TimedPower : public TimedPowerBase {
 public:
  static inline bool active = false;
  static Kind* me() { return Slot().Get(); }
  static void Clear() {
    active = false;
    Slot() = nullptr;
  }

 protected:
  bool& Flag() override { return active; }
  void Register() override { Slot() = static_cast<Kind*>(this); }

 private:
  static engine::Ref<Kind>& Slot() {
    static engine::Ref<Kind> slot;
    return slot;
  }
};

// Extra climb for every snake, and the single variant's clock at double rate.
class Speed : public TimedPower<Speed> {};
// Food pulled towards the first snake.
class MagnetPower : public TimedPower<MagnetPower> {};
// The single variant's clock at double rate.
class DoubleScore : public TimedPower<DoubleScore> {};
// A block breaks at the first contact and the segment is kept.
class Destroyer : public TimedPower<Destroyer> {};

// Clears the four powers' flags, as a new snake does.
void ClearTimedPowers();

// The power pick-ups that the rows carry in place of food now and then.
class Powers : public engine::Component {
 public:
  static Powers* me();
  // Empties the slot until the next Powers starts, as a new snake does.
  static void Forget();
  std::vector<const engine::Template*> powers;
  // A new pick-up of a random kind, at the root; null when there are none.
  engine::Object* GetPower();
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
};

// The bar of power icons: children 3 to 6 show while magnet, bomb, speed and double score run.
class AdjustPower : public engine::Component {
 public:
  void OnUpdate() override;
};

}  // namespace snake_blocks
