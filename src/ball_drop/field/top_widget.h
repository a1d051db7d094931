#pragma once
#include <vector>

#include "ball_drop/field/widget.h"

namespace ball_drop {

class DotWidget;

// The emitter: the aiming arrow and the chute that lines up ready balls and fires a volley one by one.
class TopWidget : public Widget {
 public:
  float topOffset = 200;                                        // field units below the field's top
  engine::Ref<engine::Object> spLeft, spRight;                  // the side rails
  engine::Ref<engine::Object> dotEmiter;                        // the arrow
  engine::Ref<engine::Object> dotEmiterDots;                    // its dotted line
  engine::Ref<engine::Object> dotsUpLeftTran, dotsUpRightTran;  // where the lanes end
  engine::Ref<engine::Object> dotsDownTran;                     // parent of the slot markers "dot0".."dotN-1"
  int dotsDownCount = 4;
  std::vector<engine::Vec2> dotsDownList;                  // slot positions, world units; the last one fires
  std::vector<engine::Ref<DotWidget>> dotsPrepareList;     // ready for the next volley
  std::vector<engine::Ref<DotWidget>> dotsSecPrepareList;  // back during this volley
  std::vector<engine::Ref<DotWidget>> dotsWaitList;        // per slot
  engine::Ref<DotWidget> firstInDot;
  bool isShot = false;
  engine::Vec2 power;
  float moveSpeed = 0.08f;  // world units a frame

  void InsertPrepareDots(DotWidget& dot);
  void RemovePrepare(DotWidget& dot);
  void SwitchPrepare();
  void UpdateLen(float totalLen);
  void SwitchEmiter(bool isShow);
  void UpdateEmiter(float rot, float height);
  void ShotDot(float newPower);
  // Reads the slot markers again: set-up has moved the emitter.
  void CollectSlots();
  // Balls in the chute's lists and slots, counted once each.
  int HeldCount() const;

  void Clear(bool isRemove) override;
  void InvokeUpdate(float tim) override;
  void OnEnable() override;

 private:
  void Release();
  int Convey();
  void FeedEntry(int gaps);
  float m_rotation = 0;
};

}  // namespace ball_drop
