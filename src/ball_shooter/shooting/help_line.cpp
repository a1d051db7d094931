/*
 * Sets the line's colour and size anew each frame. The score drives the fade between two colours
 * fixed at creation, and the drag's length drives the scale.
 */
#include "ball_shooter/shooting/help_line.h"

#include "ball_shooter/core/move_towards.h"
#include "ball_shooter/field/score_handler.h"
#include "ball_shooter/flow/game_manager.h"
#include "ball_shooter/shooting/drag_handler.h"
#include "engine/render/sprite_renderer.h"

namespace ball_shooter {

void HelpLine::OnCreate() {
  m_sprite = GetObject().Get<engine::SpriteRenderer>();
  helpLineBaseColor = m_sprite ? m_sprite->GetColor() : engine::Color::White();
  // The same colour with alpha 0, so the blend changes only the opacity.
  helpLineHiddenAlphaColor = helpLineBaseColor.WithAlpha(0);
}

void HelpLine::OnUpdate() {
  ScoreHandler* scores = ScoreHandler::instance();
  GameManager* manager = GameManager::instance();
  if (m_sprite && scores && manager) {
    const float fade =
        Progress(static_cast<float>(scores->score), static_cast<float>(manager->hideHelpLineAfterXScore));
    m_sprite->SetColor(engine::Lerp(helpLineBaseColor, helpLineHiddenAlphaColor, fade));
  }
  DragHandler* drag = DragHandler::instance();
  if (!drag || !drag->isDragging) {
    GetTransform().SetLocalScale(engine::Vec2{});
  } else if (drag->isDraggingDown()) {
    // A drag of 8 reference units gives a scale of 0.8.
    const float length = drag->DistanceBetweenStartTouchPointAndCurrentTouchPoint() * pointerScaleRatio;
    GetTransform().SetLocalScale(engine::Vec2{length, length});
  }
}

}  // namespace ball_shooter
