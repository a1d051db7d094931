/*
 * Draws a number with one sprite renderer per digit place. OnCreate makes the renderers once by
 * copying the reference, and SetNumber then reuses them, laying digits out from right to left and
 * hiding the spare ones. Since the digits grow leftwards from the origin, the whole object is
 * moved right to make up for it.
 */
#include "framework/ui/widgets/sprite_text.h"

#include <string>

#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"

namespace QIB::UI {
namespace {

// A digit's advance in world units: its picture width plus a little room, halved, as the digit art expects.
float HalfAdvance(const engine::Sprite* sprite) {
  float width = sprite ? sprite->size.x : 0;
  return (width + 10) * 0.5f;
}

}  // namespace

void SpriteText::OnCreate() {
  // Kept because SetNumber moves the object: each shift starts from this position, so repeated
  // calls do not add up.
  m_basePosition = GetTransform().LocalPosition();
  m_renderers.clear();
  engine::SpriteRenderer* reference = m_refRenderer.Get();
  if (!reference) return;
  m_renderers.push_back(reference);
  engine::Object& model = reference->GetObject();
  engine::Object* parent = model.Parent() ? model.Parent() : &GetObject();
  for (int place = 1; place < m_maxPlace; ++place) {
    engine::Object& copy = parent->CreateChild("place_" + std::to_string(place));
    copy.GetTransform().SetLocalScale(model.GetTransform().LocalScale());
    auto& renderer = copy.Add<engine::SpriteRenderer>();
    renderer.SetSprite(reference->GetSprite());
    renderer.SetSortingLayer(reference->SortingLayer());
    renderer.SetSortingOrder(reference->SortingOrder());
    m_renderers.push_back(&renderer);
  }
  // Takes the reference's colour over whatever m_color held before.
  SetColor(reference->GetColor());
}

void SpriteText::SetColor(engine::Color colour) {
  m_color = colour;
  for (engine::SpriteRenderer* renderer : m_renderers)
    renderer->SetColor(colour);
}

void SpriteText::SetNumber(std::int32_t number) {
  float edge = 0, total = 0;
  int digits = 0;
  size_t index = 0;
  // Ones digit first, each further one to the left of the last.
  for (std::int32_t rest = number; rest > 0 && index < m_renderers.size(); rest /= 10, ++index) {
    engine::SpriteRenderer& renderer = *m_renderers[index];
    renderer.GetObject().SetActive(true);
    const engine::Sprite* sprite = m_refSprites[static_cast<size_t>(rest % 10)];
    renderer.SetSprite(sprite);
    // With sprites 90 wide h is 50: the first digit sits at -0.25 and the second at -1, and total
    // grows by 0.5 for each.
    float h = HalfAdvance(sprite);
    float x = edge - h * 0.005f;
    renderer.GetTransform().SetLocalPosition({x, 0});
    edge = x - h * 0.01f;
    total += h * 0.01f;
    ++digits;
  }
  for (; index < m_renderers.size(); ++index)
    m_renderers[index]->GetObject().SetActive(false);
  if (digits == 0) return;
  float scale = GetTransform().LocalScale().y;
  float x = m_basePosition.x + total * 0.5f * scale;
  // An even count moves by a further half of the average digit share: two digits with a total of 1
  // at scale 1 move by 0.5 + 0.25 = 0.75.
  if (digits % 2 == 0) x += total * (0.5f / static_cast<float>(digits)) * scale;
  GetTransform().SetLocalPosition({x, m_basePosition.y});
}

void SpriteText::UpdateRenderOrder(int /*order*/) {
  if (m_renderers.empty()) return;
  int first = m_renderers.front()->SortingOrder();
  for (size_t i = 1; i < m_renderers.size(); ++i)
    m_renderers[i]->SetSortingOrder(first);
}

}  // namespace QIB::UI
