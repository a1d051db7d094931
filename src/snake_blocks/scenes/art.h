#pragma once
#include "engine/support/math.h"

namespace engine {
class Object;
class WorldText;
class ParticleSystem;
}  // namespace engine

namespace snake_blocks {

// A number label in the world, of a line height in world units.
engine::WorldText& Number(engine::Object& parent, const char* name, float height, int order,
                          engine::Color colour = engine::Color::White());
// A burst of small squares, played by the game.
engine::ParticleSystem& Burst(engine::Object& parent, const char* name, engine::Color colour, int count, int order);

// Sorting layers of the world, back to front.
inline constexpr int kGroundOrder = -100;
inline constexpr int kPickUpOrder = 10;
inline constexpr int kBlockOrder = 20;
inline constexpr int kSnakeOrder = 100;
inline constexpr int kLabelOrder = 400;
// The physics layer of snake parts, which pass through each other.
inline constexpr int kPartLayer = 8;

}  // namespace snake_blocks
