#pragma once

namespace ball_shooter {

// Where the field's parts stand, in world units; the camera shows 5 above and below the centre.
struct FieldLayout {
  float cameraHalfHeight = 5;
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
