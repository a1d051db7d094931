#pragma once
#include <array>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace home {

// The coins of the sector at index 0 to 11, as the wheel shows them counter-clockwise from the pointer.
inline constexpr std::array<int, 12> kWheelCoins{100, 300, 700, 100, 200, 900, 100, 300, 500, 100, 200, 1000};
// What a spin that rests at a reduced angle (degrees, -330 to 0 in steps of 30) pays; 300 for any other.
int WheelPayout(int reducedAngle);
// The smooth ease of the wheel's turn: x^3 (x (6x - 15) + 10), clamped to 0..1.
float WheelEase(float x);

// The fortune-wheel window ("Fortune Wheel Window(Clone)"): when the home screen's free turn is ready, one
// spin of five turns and a sector in 4 s pays that sector's coins.
class FortuneWheelManager : public engine::Component {
 public:
  static constexpr float kSpinSeconds = 4;

  engine::Ref<engine::Button> TurnButton;
  engine::Ref<engine::Object> Circle;  // the wheel, turned about its centre
  // The sectors' coin labels on the wheel; they stay upright as it turns, so that 900 never reads as 006.
  std::vector<engine::Ref<engine::Object>> sectorLabels;
  engine::Ref<engine::Text> CoinsDeltaText;
  engine::Ref<engine::Object> coinsDelta;  // what shows and hides with the win's text: its badge
  engine::Ref<engine::Text> CurrentCoinsText;
  engine::Ref<engine::Text> RemainingTimeText;
  engine::Ref<engine::Object> _closebutton;
  int CurrentCoinsAmount = 1000;
  int PreviousCoinsAmount = 0;

  bool _isStarted = false;
  std::array<float, 12> _sectorsAngles{};
  float _finalAngle = 0;
  float _startAngle = 0;
  float _currentLerpRotationTime = 0;

  // The spin button.
  void TurnWheel();
  // The close button; not while the wheel turns, whose turn is already spent.
  void Back();
  void GiveAwardByAngle();
  void RewardCoins(int awardCoins);

  void OnCreate() override;
  void OnUpdate() override;

 private:
  engine::Routine HideCoinsDelta();
  engine::Routine UpdateCoinsAmount();
  void ShowWaitText();
  void TurnTo(float angle);
  // The spin button's face: fully opaque when a turn is ready, half clear otherwise.
  void TintTurnButton(float opacity);
  void ShowDelta(bool shown);
};

// The window's template.
const engine::Template& FortuneWheelTemplate();

}  // namespace home
