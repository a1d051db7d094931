/*
 * Places two texts along x so that the pair is centred on zero, leaving their y alone.
 */
#include "ball_drop/screens/centred_pair.h"

#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/text.h"

namespace ball_drop {
namespace {

void PlaceAt(engine::Text& text, float x) {
  engine::RectTransform* rect = text.GetObject().Rect();
  if (rect && rect->AnchoredPosition().x != x) rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
}

}  // namespace

void CentredPair::Fit() {
  engine::Text* left = caption.Get();
  engine::Text* right = value.Get();
  if (!left || !right) return;
  const bool alone = right->String().empty() || !right->GetObject().ActiveSelf();
  const float captionWidth = left->Extent().x;
  const float width = alone ? captionWidth : captionWidth + gap + right->Extent().x;
  // With a caption of 100, a gap of 16 and a value of 40, width is 156: the caption ends at 22,
  // the value starts at 38 and ends at 78.
  const float captionEnd = -width / 2 + captionWidth;
  PlaceAt(*left, captionEnd);
  PlaceAt(*right, captionEnd + gap);
}

}  // namespace ball_drop
