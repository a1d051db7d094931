#pragma once

namespace ball_shooter {

// Where the field's parts stand, in world units; the camera shows a little over 5 above and below the centre,
// so that at 9:16 the field's framed slab, a rim wider than the walls, stands clear of the window's sides.
struct FieldLayout {
  float cameraHalfHeight = 5.35f;
  float fieldRim = 0.1f;       // of the slab beyond each wall, so the outer bricks keep clear of its line
  float innerWidth = 5.6f;     // between the side walls
  float topEdge = 3.9f;        // the upper wall's inner face
  float gameOverLine = -3.2f;  // a brick of the last safe row, even shrunken, still overlaps the region above
  float pointerY = -3.7f;      // the launcher's ball
  float bottomEdge = -4.4f;    // the lower wall's inner face
  float ballRadius = 0.12f;
  float wallThickness = 1;
  int hideHelpLineAfterXScore = 30;  // turns
};

}  // namespace ball_shooter
