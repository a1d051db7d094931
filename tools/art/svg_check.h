#pragma once
#include <optional>
#include <string>
#include <vector>

// Reading and vetting our hand-written SVG sprites, for the contact-sheet tool and its test.
namespace art {

// The drawing box of a sprite, in reference units (the reference screen is 720 x 1280).
struct ViewBox {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
};

// Nine-slice corner insets, in the same units as the view box.
struct Slice {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

// What a sprite's root element says about its size and slicing.
struct SvgHeader {
  ViewBox viewBox;
  std::optional<Slice> slice;  // from data-slice="left top right bottom"
  std::string tint;            // from data-tint="#RRGGBB": the colour the game usually tints it; for sheets only
};

// Reads the root element of an SVG text; empty when it has no root or no usable view box.
std::optional<SvgHeader> ReadHeader(const std::string& svg);

// Lists, one message each, what the game's rasteriser would ignore or draw wrongly in an SVG text:
// filters, clipping, masks, <use>, <text>, embedded images, linked gradients, gradients placed by fractions
// of the bounding box (only percentages work there), and a missing view box or a bad slice.
std::vector<std::string> FindProblems(const std::string& svg);

}  // namespace art
