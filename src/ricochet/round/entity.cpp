/*
 * Handles the life of an entity on the board: it joins with AttachTo, is placed with
 * SetFieldPosition, takes part after Activate and leaves through OnDestroyed or DetachFrom.
 * Colliders and providers are gathered once in OnCreate, and the later methods work from those
 * collections. IsActive and the colliders are switched together by Activate and Inactivate.
 */
#include "ricochet/round/entity.h"

#include "engine/animation/tweens.h"
#include "framework/pool/object_pool_manager.h"
#include "ricochet/round/brick_play_board.h"

namespace Ricochet {

std::int32_t InstanceId(const engine::Object& object) {
  // The tracking slot is unique among live objects, which is all the board's tables hold.
  return static_cast<std::int32_t>(object.TrackingSlot());
}

void Entity::OnCreate() {
  UpdateRenderOrder(0);
  // If two providers share a type, the one visited last is kept.
  for (auto* provider : GetObject().GetAllInChildren<Provider::IProvider>(true))
    m_providerDict[provider->Type()] = provider;
  for (auto* collider : GetObject().GetAllInChildren<engine::Collider>(true))
    m_colliders.emplace_back(collider);
}

void Entity::OnEnable() {
  // Enabling turns the colliders on without touching IsActive; SetFieldPosition turns them off
  // again until Activate.
  TurnOnCollider();
}

void Entity::UpdateRenderOrder(std::int32_t baseOrder) {
  for (auto& element : m_sortingElements) {
    engine::Drawable* renderer = element.m_renderer.Get();
    if (!renderer) continue;
    renderer->SetSortingLayer(m_sortingLayerId);
    // A base order of 20, an element offset of 2 and an entity offset of 1 give 23.
    renderer->SetSortingOrder(baseOrder + element.m_orderInLayer + m_orderInLayer);
  }
}

void Entity::AttachTo(BrickPlayBoard& board, bool resetScale, bool attachTransform) {
  m_board = board;
  if (attachTransform) GetObject().SetParent(&board.BaseTransform());
  if (resetScale) SafeTransform().SetLocalScale(1);
}

void Entity::AttachTo(engine::Object& parent) {
  GetObject().SetParent(&parent);
}

void Entity::DetachFrom() {
  if (GetObject().Parent()) GetObject().SetParent(nullptr);
  m_board = nullptr;
}

void Entity::SetFieldPosition(std::int32_t x, std::int32_t y) {
  m_fieldPosition = {x, y};
  // Without a board the grid point is still recorded, but the transform stays where it is.
  if (BrickPlayBoard* board = m_board.Get()) SafeTransform().SetLocalPosition(board->GetPositionInBoard(*this, x, y));
  OnUpdatedPosition();
  Inactivate();
}

void Entity::Activate() {
  IsActive = true;
  TurnOnCollider();
}

void Entity::Inactivate() {
  IsActive = false;
  TurnOffCollider();
}

void Entity::MoveBy(engine::Vec2 delta, float duration, std::function<void()> callback) {
  // The target is fixed from the height at the time of the call: at y 3 a delta of -1 ends at 2.
  float from = SafeTransform().LocalPosition().y;
  engine::Tween tween =
      engine::TweenLocalMoveY(GetObject(), {.to = from + delta.y, .seconds = duration, .ease = engine::Ease::OutQuad});
  tween.OwnedBy(*this);
  if (callback) tween.OnComplete(std::move(callback));
}

void Entity::OnDestroyed() {
  TurnOffCollider();
  // An inactive entity goes without its destroy effect.
  if (IsActive && m_destroyFxTemplate)
    if (engine::Object* fx =
            QIB::ObjectPoolManager::InstantiateWithPool(m_destroyFxTemplate, GetTransform().Position()))
      TintEffect(*fx);
  BrickPlayBoard* board = m_board.Get();
  if (!board) return;
  // The board decides whether the object returns to the pool. This stays last, because the entity
  // may be reused afterwards.
  if (board->OnDestroyedEntity(*this)) QIB::ObjectPoolManager::DestroyWithPool(&GetObject());
}

void Entity::TurnOnCollider() {
  for (auto& collider : m_colliders)
    if (collider) collider->SetEnabled(true);
}

void Entity::TurnOffCollider() {
  for (auto& collider : m_colliders)
    if (collider) collider->SetEnabled(false);
}

std::int32_t Entity::GetValue(Provider::ProviderType type) const {
  auto found = m_providerDict.find(type);
  return found == m_providerDict.end() ? 0 : found->second->Value();
}

}  // namespace Ricochet
