#pragma once
#include "framework/ui/widgets/sprite_text.h"
#include "ricochet/round/cell.h"

namespace Ricochet {

// A cell with durability that balls, cleared lines, bombs and projectiles wear down; it may carry a cover
// that turns every hit but a forced one and alternates at every scroll.
class Destroyable : public Cell {
 public:
  const engine::Template* m_specialFxTemplate = nullptr;
  const engine::AudioClip* m_destroySfx = nullptr;
  const engine::AudioClip* m_coveredSfx = nullptr;
  engine::Ref<QIB::UI::SpriteText> m_durabilityText;
  bool m_useTextColor = true;
  bool m_coverable = false;
  bool m_coveredAtStart = true;
  engine::Ref<engine::SpriteRenderer> m_coverRenderer;

  bool IsDestroyableCell() const override { return true; }
  std::int32_t CurDurability() const { return m_durability; }
  bool IsCovered() const { return m_isCovered; }

  // False, and nothing done, when already worn out; a power of 0 or less destroys.
  bool OnHit(std::int32_t power, bool ignoreShield);
  void SetDurability(std::int32_t durability) { UpdateDurability(durability); }
  virtual void UpdateDurability(std::int32_t durability);
  void DecreaseDurability(std::int32_t value);
  void IncreaseDurability(std::int32_t value);
  void DecreaseDurabilityWithRate(float rate);
  // Takes the band of the current durability from the board's ladder.
  void UpdateColor();
  void UpdateColor(std::int32_t colorIndex) override;
  void ToggleCovered();

  void UpdateRenderOrder(std::int32_t baseOrder) override;
  void SetFieldPosition(std::int32_t x, std::int32_t y) override;
  void StoreCurrentState() override;
  void ResetoreState() override;
  void OnDestroyed() override;
  void OnScrollDown() override;
  void Alpha(float alpha) override;

 protected:
  bool m_isFirstCovered = true;
  bool m_isCovered = false;
  std::int32_t m_durability = 0;
  std::int32_t m_storedDurability = 0;
};

// The plain destroyable.
class Brick : public Destroyable {};

}  // namespace Ricochet
