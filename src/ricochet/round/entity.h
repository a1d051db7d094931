#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/drawable.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene.h"
#include "framework/pool/reusable_object.h"
#include "ricochet/data/point.h"
#include "ricochet/round/provider.h"

namespace Ricochet {

class BrickPlayBoard;

// The instance id of an object, by which the board keys its tables.
std::int32_t InstanceId(const engine::Object& object);

// Everything on the board: placement on the grid, drawing order, activation, movement, destruction.
class Entity : public engine::Component, public QIB::Internal::IReusableObject {
 public:
  struct SortingElement {
    engine::Ref<engine::Drawable> m_renderer;
    std::int32_t m_orderInLayer = 0;
  };

  std::int32_t m_sortingLayerId = 0;
  std::int32_t m_orderInLayer = 0;
  std::vector<SortingElement> m_sortingElements;
  const engine::Template* m_destroyFxTemplate = nullptr;
  // Takes part in play; an inactive entity has its colliders off.
  bool IsActive = false;

  std::int32_t Id() const { return InstanceId(GetObject()); }
  Point FieldPoint() const { return m_fieldPosition; }
  BrickPlayBoard* Board() const { return m_board.Get(); }
  // The entity's own transform, fetched once and kept.
  engine::Transform& SafeTransform() {
    if (!m_transform) m_transform = &GetTransform();
    return *m_transform;
  }

  // Every sorting element gets the entity's sorting layer and baseOrder plus both offsets.
  virtual void UpdateRenderOrder(std::int32_t baseOrder);
  void SetBaseOrder(std::int32_t order, std::int32_t step) { UpdateRenderOrder(order * step); }
  // Joins a board; with attachTransform under its base transform, with resetScale at scale 1.
  virtual void AttachTo(BrickPlayBoard& board, bool resetScale, bool attachTransform);
  // Only re-parents.
  void AttachTo(engine::Object& parent);
  virtual void DetachFrom();
  void OnActiveReusable() override {}
  void OnInactiveResuable() override {}
  // Column x and level row y; places the entity through the board and leaves it inactive.
  virtual void SetFieldPosition(std::int32_t x, std::int32_t y);
  virtual void Activate();
  virtual void Inactivate();
  virtual void OnUpdatedPosition() {}
  // Tweens the local y by delta.y over duration seconds (OutQuad); x is ignored.
  virtual void MoveBy(engine::Vec2 delta, float duration, std::function<void()> callback);
  virtual void StoreCurrentState() {}
  virtual void ResetoreState() {}
  virtual void OnDestroyed();
  void TurnOnCollider();
  void TurnOffCollider();
  // The value of the entity's provider of that type; 0 without one.
  std::int32_t GetValue(Provider::ProviderType type) const;

  void OnCreate() override;
  void OnEnable() override;

 protected:
  // Colours an effect spawned where the entity went; cells burst in their own colour.
  virtual void TintEffect(engine::Object& /*effect*/) {}
  engine::Ref<BrickPlayBoard> m_board;
  Point m_fieldPosition{};
  std::map<Provider::ProviderType, const Provider::IProvider*> m_providerDict;
  std::vector<engine::Ref<engine::Collider>> m_colliders;  // collected once, at creation

 private:
  engine::Transform* m_transform = nullptr;  // owned by this component's own object, so never left dangling
};

}  // namespace Ricochet
