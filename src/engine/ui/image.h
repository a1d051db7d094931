#pragma once
#include <string_view>

#include "engine/render/quad.h"
#include "engine/ui/graphic.h"

namespace engine {

struct Sprite;

enum class ImageType {
  Simple,  // the sprite stretched over the rect
  Sliced,  // nine-sliced: corners keep their size
  Filled,  // only a part, by the fill amount
};

enum class FillMethod { Horizontal, Vertical, Radial360 };

// A sprite over its object's rect, tinted by its colour; with no sprite, a plain rectangle of its colour.
class Image : public Graphic {
 public:
  const Sprite* GetSprite() const { return m_sprite; }
  void SetSprite(const Sprite* sprite) { m_sprite = sprite; }
  // Looks the sprite up by path ("common/coin"); a missing one is a counted error and leaves a plain rect.
  void SetSprite(std::string_view path);
  // Sizes the rect to the sprite's own size, in interface units.
  void SetNativeSize();

  ImageType Type() const { return m_type; }
  void SetType(ImageType type) { m_type = type; }
  FillMethod GetFillMethod() const { return m_fillMethod; }
  void SetFillMethod(FillMethod method) { m_fillMethod = method; }
  // Where a horizontal or vertical fill starts: Left or Right, Bottom or Top.
  void SetFillOrigin(FillOrigin origin) { m_fillOrigin = origin; }
  // A radial fill starts at the top and runs clockwise unless told otherwise.
  void SetFillClockwise(bool clockwise) { m_clockwise = clockwise; }
  float FillAmount() const { return m_fillAmount; }
  // 0..1; a direct set ends a tween of the fill.
  void SetFillAmount(float amount);
  void SetFillAmountRaw(float amount) { m_fillAmount = Clamp01(amount); }
  // Keeps the sprite's shape, fitted and centred in the rect.
  bool PreserveAspect() const { return m_preserveAspect; }
  void SetPreserveAspect(bool preserve) { m_preserveAspect = preserve; }

  // The part of the rect the sprite covers, in the object's space.
  Rect DrawnRect() const;
  void Paint(const UiPaint& paint) override;

 private:
  void PaintPlain(const UiPaint& paint, const Rect& local, Color colour) const;

  const Sprite* m_sprite = nullptr;
  ImageType m_type = ImageType::Simple;
  FillMethod m_fillMethod = FillMethod::Horizontal;
  FillOrigin m_fillOrigin = FillOrigin::Left;
  bool m_clockwise = true;
  float m_fillAmount = 1;
  bool m_preserveAspect = false;
};

}  // namespace engine
