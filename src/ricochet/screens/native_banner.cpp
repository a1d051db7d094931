/*
 * Measures its own panel once on creation, then scales picture sizes against that measure and
 * switches the banner group's colliders. CalculateAdRect needs OnCreate to have run; before that
 * the panel size may be zero and a picture's size comes back unchanged.
 */
#include "ricochet/screens/native_banner.h"

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"

namespace Ricochet {

void NativeBanner::OnCreate() {
  if (engine::RectTransform* rect = GetObject().Rect()) m_defAdSize = rect->SizeDelta();
}

engine::Vec2 NativeBanner::CalculateAdRect(engine::Vec2 source) const {
  if (source.x <= 0 || source.y <= 0 || m_defAdSize.x <= 0 || m_defAdSize.y <= 0) return source;
  const bool landscape = source.x > source.y;
  const bool flatter = source.y / source.x < m_defAdSize.y / m_defAdSize.x;
  // With a 400 x 200 panel, 800 x 200 has ratio 0.25 against 0.5 and becomes 400 x 100.
  if (landscape && flatter) {
    if (source.x <= m_defAdSize.x) return source;
    return {m_defAdSize.x, source.y * m_defAdSize.x / source.x};
  }
  if (source.y <= m_defAdSize.y) return source;
  return {source.x * m_defAdSize.y / source.y, m_defAdSize.y};
}

void NativeBanner::ActivateColliders() {
  SetColliders(true);
}

void NativeBanner::InactivateColliders() {
  SetColliders(false);
}

void NativeBanner::SetColliders(bool enabled) {
  engine::Object* group = m_bannerGroup.Get();
  // A hidden group's colliders stay as they were.
  if (!group || !group->ActiveSelf()) return;
  for (engine::Collider* collider : group->GetAllInChildren<engine::Collider>(true))
    collider->SetEnabled(enabled);
}

}  // namespace Ricochet
