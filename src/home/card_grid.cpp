#include "home/card_grid.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"

namespace home {
namespace {

constexpr float kMostExtraGap = 24;

}  // namespace

CardGrid::Placement CardGrid::Fit(float height) const {
  auto rows = static_cast<float>((cards.size() + 1) / 2);
  if (rows <= 0) return {0, cardSize.y, cardSize.y + gap};
  float room = height - titleHeight - (rows - 1) * gap;
  float card = std::clamp(room / rows, cardSize.y, std::max(tallestCard, cardSize.y));
  // What the cards cannot take opens the rows a little, never so far that they stop reading as one grid,
  // and the rest is shared above the title and below the last row. Short of room, the block stays centred.
  float spare = room - rows * card;
  float between = rows > 1 ? std::clamp(spare / (rows + 1), 0.0f, kMostExtraGap) : 0;
  float top = (spare - (rows - 1) * between) / 2;
  return {top, card, card + gap + between};
}

void CardGrid::Arrange() {
  engine::RectTransform* rect = GetObject().Rect();
  if (!rect) return;
  float height = rect->Size().y;
  if (height == m_laidOutFor) return;
  m_laidOutFor = height;
  Placement at = Fit(height);
  if (engine::Object* shown = title.Get(); shown && shown->Rect()) shown->Rect()->SetAnchoredPosition({0, -at.top});
  for (size_t i = 0; i < cards.size(); ++i) {
    engine::Object* card = cards[i].Get();
    if (!card || !card->Rect()) continue;
    float column = static_cast<float>(i % 2), row = static_cast<float>(i / 2);
    card->Rect()->SetSizeDelta({cardSize.x, at.cardHeight});
    card->Rect()->SetAnchoredPosition(
        {(column - 0.5f) * (cardSize.x + gap), -(at.top + titleHeight + row * at.rowPitch)});
  }
}

}  // namespace home
