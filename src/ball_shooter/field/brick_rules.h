#pragma once

namespace ball_shooter {

// The share of the full colour a brick of this life shows at this turn: life / turn - 1 / turn, within
// 0..1, so the newest bricks are full and the older and weaker ones drift towards the spent colour.
float BrickColourFraction(int life, int turn);

// The brick's scale after a hit: life / total of the full scale while that is above 0.3; below, the size
// it had. current is returned when the brick keeps its size.
float BrickScaleAfterHit(int life, int total, float fullScale, float current);

}  // namespace ball_shooter
