/*
 * Keeps a destroyable's durability, its colour and label, and its cover in step. Hits enter
 * through OnHit, and changes of durability pass through UpdateDurability, which refreshes the
 * look. OnHit also mirrors the number into ReferedSlot, and ResetoreState writes it back there.
 * The cover flips at each scroll, with the first flip after placement done without animation.
 */
#include "ricochet/round/destroyable.h"

#include <algorithm>
#include <string>

#include "engine/animation/tweens.h"
#include "framework/pool/object_pool_manager.h"
#include "platform/log.h"
#include "ricochet/data/content_configure.h"
#include "ricochet/round/brick_play_board.h"
#include "ricochet/round/sfx.h"
#include "ricochet/round/sprite_alpha.h"

namespace Ricochet {

// A hit turned by the cover still returns true, so the result tells that the cell was alive, not
// that it lost durability.
bool Destroyable::OnHit(std::int32_t power, bool ignoreShield) {
  if (m_durability <= 0) return false;
  if (ignoreShield || !m_isCovered) {
    ActivateHitFx(true);
    DecreaseDurability(power);
    // The slot is updated before OnDestroyed, which may give this object back to the pool.
    if (ReferedSlot) ReferedSlot->m_durability = m_durability;
    if (m_durability <= 0) {
      OnDestroyed();
    } else {
      PlaySfx(GetEngine(), m_hitSfx);
      PlayPunchScaleAnimation(0.1f, 0.1f);
    }
  } else {
    PlaySfx(GetEngine(), m_coveredSfx);
  }
  return true;
}

void Destroyable::UpdateDurability(std::int32_t durability) {
  m_durability = durability;
  UpdateColor();
  if (m_durabilityText) m_durabilityText->SetNumber(m_durability);
}

void Destroyable::DecreaseDurability(std::int32_t value) {
  // With durability 5, a value of 2 leaves 3 and a value of 7 leaves 0; a value of 0 or less also
  // leaves 0.
  UpdateDurability(value <= 0 ? 0 : std::max(0, m_durability - value));
}

void Destroyable::IncreaseDurability(std::int32_t value) {
  // A negative value lowers the durability, but not below 0.
  UpdateDurability(std::max(0, m_durability + value));
}

void Destroyable::DecreaseDurabilityWithRate(float rate) {
  // The loss is truncated: 7 at rate 0.5 loses 3 and leaves 4, while 1 at rate 0.5 loses nothing.
  // Reaching 0 here does not call OnDestroyed.
  UpdateDurability(std::max(0, m_durability - static_cast<std::int32_t>(static_cast<float>(m_durability) * rate)));
}

void Destroyable::UpdateColor() {
  BrickPlayBoard* board = m_board.Get();
  if (!board) return;
  std::int32_t index = board->GetColorIndex(m_durability);
  // A negative index means no band, and the present colours stay.
  if (index < 0) return;
  UpdateColor(index);
  if (m_hitRenderer) m_hitRenderer->SetColor(m_hitColor.WithAlpha(m_hitRenderer->GetColor().a));
}

void Destroyable::UpdateColor(std::int32_t colorIndex) {
  if (m_cellCategory == CellCategory::Boss || !ContentConfigure::IsValidInstance()) return;
  const ContentConfigure& config = *ContentConfigure::Instance();
  if (m_renderer) {
    engine::Color colour = config.GetBrickColor(colorIndex);
    // Only the colour changes; the current alpha is carried over so that recolouring does not undo
    // a fade.
    m_renderer->SetColor(colour.WithAlpha(m_renderer->GetColor().a));
    m_hitColor = m_renderer->GetColor();
  }
  if (m_useTextColor && m_durabilityText)
    m_durabilityText->SetColor(config.GetTextColor(colorIndex).WithAlpha(m_durabilityText->Color().a));
}

void Destroyable::ToggleCovered() {
  m_isCovered = !m_isCovered;
  engine::SpriteRenderer* cover = m_coverRenderer.Get();
  if (cover) {
    engine::Object& object = cover->GetObject();
    if (!m_isCovered) {
      // The first flip after placement sets the end state at once, so a cell does not show a cover
      // leaving that was never seen.
      if (m_isFirstCovered) {
        object.SetActive(false);
      } else {
        TweenSpriteAlpha(*cover, 0, 0.35f).OwnedBy(*this);
        engine::TweenScale(object, engine::TweenSpec<float>{.to = 1.5f, .seconds = 0.35f}).OwnedBy(*this);
        engine::Ref<engine::Object> hide(object);
        engine::Ref<Destroyable> self(this);
        // Hiding waits for the same 0.35 seconds as the tweens, since an inactive object would not
        // show them. The refs are checked because either object may be gone by then.
        Invoke(
            [hide, self] {
              // A cover raised again meanwhile stays.
              if (hide && self && !self->IsCovered()) hide->SetActive(false);
            },
            0.35f);
      }
    } else {
      object.SetActive(true);
      if (m_isFirstCovered) {
        // An earlier lowering may have left the cover at scale 1.5 and alpha 0, so both are reset.
        object.GetTransform().SetLocalScale(1);
        cover->SetColor(cover->GetColor().WithAlpha(1));
      } else {
        TweenSpriteAlpha(*cover, 1, 0.35f).OwnedBy(*this);
        object.GetTransform().SetLocalScale(1.5f);
        engine::TweenScale(object, engine::TweenSpec<float>{.to = 1.0f, .seconds = 0.35f}).OwnedBy(*this);
      }
    }
  }
  m_isFirstCovered = false;
}

void Destroyable::UpdateRenderOrder(std::int32_t baseOrder) {
  Entity::UpdateRenderOrder(baseOrder);
  QIB::UI::SpriteText* label = m_durabilityText.Get();
  if (!label || label->Renderers().empty()) return;
  // Over the cell's own pictures in its drawing group; the label spreads the first digit's order to the rest.
  label->Renderers().front()->SetSortingOrder(baseOrder + 5);
  label->UpdateRenderOrder(baseOrder);
}

void Destroyable::SetFieldPosition(std::int32_t x, std::int32_t y) {
  Cell::SetFieldPosition(x, y);
  if (!m_coverable) return;
  // Holds the opposite of the wanted start, because the first scroll toggles it: m_coveredAtStart
  // true gives false here and covered after that scroll.
  m_isCovered = !m_coveredAtStart;
  m_isFirstCovered = true;
  if (m_coverRenderer) m_coverRenderer->GetObject().SetActive(false);
}

void Destroyable::StoreCurrentState() {
  Cell::StoreCurrentState();
  m_storedDurability = m_durability;
}

void Destroyable::ResetoreState() {
  Cell::ResetoreState();
  // Restores id and durability together so the slot describes this cell again.
  if (ReferedSlot) {
    ReferedSlot->m_cell = m_id;
    ReferedSlot->m_durability = m_storedDurability;
  }
  UpdateDurability(m_storedDurability);
}

void Destroyable::OnDestroyed() {
  // Taken before the base call, so the special effect appears where the cell stood even if that
  // call pools the object.
  engine::Vec2 at = GetTransform().Position();
  Cell::OnDestroyed();
  PlaySfx(GetEngine(), m_destroySfx);
  platform::LogDebug("collide happen here....");
  VibrateOnHit(GetEngine());
  if (m_specialFxTemplate) QIB::ObjectPoolManager::InstantiateWithPool(m_specialFxTemplate, at);
}

void Destroyable::OnScrollDown() {
  Cell::OnScrollDown();
  if (m_coverable) ToggleCovered();
}

void Destroyable::Alpha(float alpha) {
  Cell::Alpha(alpha);
  if (m_durabilityText) m_durabilityText->SetColor(m_durabilityText->Color().WithAlpha(alpha));
}

}  // namespace Ricochet
