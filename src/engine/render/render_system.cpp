/*
 * Draws one frame of the world: it finds the main camera, fills the background, gathers the
 * enabled drawables, sorts them and has each draw itself through a shared WorldView. The list is
 * rebuilt on each call and holds plain pointers owned by the objects' components, so its entries
 * are meant for that frame alone.
 */
#include "engine/render/render_system.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/engine.h"
#include "platform/renderer.h"

namespace engine {

// The y scale is negative because world y points up and pixel y down. With 100 pixels per unit and
// the origin at (360, 640), world (1, 2) lands on (460, 440).
Affine WorldToPixel(const Camera& camera, const Viewport& viewport) {
  float scale = camera.PixelsPerWorldUnit(viewport);
  Vec2 origin = camera.WorldToPixel({0, 0}, viewport);
  return {scale, 0, 0, -scale, origin.x, origin.y};
}

void RenderSystem::OnDraw(Engine& engine, DrawContext& context) {
  Camera* camera = Camera::Main(engine);
  SpriteLibrary* sprites = engine.GetSystem<SpriteLibrary>();
  m_lastCount = 0;
  // Without a camera or sprite library nothing is drawn: the count stays 0 and the last map keeps
  // its earlier value.
  if (!camera || !sprites) return;
  if (camera->ClearsBackground()) {
    platform::RectF area = context.viewport.Area();
    context.renderer.FillRect(area, camera->Background().ToRgba());
  }
  m_list.clear();
  engine.VisitActive([&](Object& object) {
    for (auto& component : object.Components())
      if (auto* drawable = dynamic_cast<Drawable*>(component.get()); drawable && drawable->Enabled())
        m_list.push_back(drawable);
    return true;
  });
  // The sort must be stable, since drawables with equal layer and order keep the order in which
  // the visit found them.
  std::stable_sort(m_list.begin(), m_list.end(), [](const Drawable* a, const Drawable* b) {
    if (a->SortingLayer() != b->SortingLayer()) return a->SortingLayer() < b->SortingLayer();
    return a->SortingOrder() < b->SortingOrder();
  });
  Affine toPixel = WorldToPixel(*camera, context.viewport);
  m_lastWorldToPixel = toPixel;
  WorldView view{context.renderer,
                 context.viewport,
                 *sprites,
                 *camera,
                 toPixel,
                 camera->PixelsPerWorldUnit(context.viewport),
                 camera->ViewRect(context.viewport)};
  platform::RectF area = context.viewport.Area();
  // The clip holds for every drawable and is lifted after the loop, so that later drawing is not
  // confined to this area.
  context.renderer.SetClip(platform::RectI{static_cast<int>(area.x), static_cast<int>(area.y),
                                           static_cast<int>(std::lround(area.w)),
                                           static_cast<int>(std::lround(area.h))});
  for (Drawable* drawable : m_list) {
    engine.Guard("draw", [&] { drawable->Draw(view); });
    ++m_lastCount;
  }
  context.renderer.SetClip(std::nullopt);
}

}  // namespace engine
