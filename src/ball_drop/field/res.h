/*
 * Gathers the paths of templates and data files and the names of effect clips as compile-time
 * strings, so that a user of these constants needs no instance of the struct.
 */
#pragma once

namespace ball_drop {

// Templates, data files and the game's effect clip names.
struct Res {
  // Static constexpr members are implicitly inline since C++17, so the header can be included in
  // many sources without a separate definition.
  static constexpr const char* GAME_DOT = "prefabs/dot";
  static constexpr const char* GAME_BLOCK_SQUARE = "prefabs/blockSquare";
  static constexpr const char* GAME_BLOCK_CIRCLE = "prefabs/blockCircle";
  static constexpr const char* GAME_BLOCK_TRIANGLE = "prefabs/blockTriangle";
  static constexpr const char* GAME_BLOCK_PENTAGON = "prefabs/blockPentagon";
  static constexpr const char* GAME_PROP = "prefabs/prop";
  static constexpr const char* GAME_TEXT = "prefabs/text";
  static constexpr const char* GAME_PS_SQUARE = "prefabs/psSquare";
  static constexpr const char* GAME_PS_CIRCLE = "prefabs/psCircle";
  static constexpr const char* GAME_PS_TRIANGLE = "prefabs/psTriangle";
  static constexpr const char* GAME_PS_PENTAGON = "prefabs/psPentagon";
  static constexpr const char* GAME_PS_PROPS = "prefabs/psProps";
  // The data paths carry no file extension, unlike the snapshot's name below.
  static constexpr const char* DATA_LOCALIZATION = "ball_drop/binaryData/localization";
  static constexpr const char* DATA_DOTSKINS = "ball_drop/binaryData/dotskins";
  static constexpr const char* SNAPSHOT_FILE = "share.png";
  static constexpr const char* SFX_BTN = "btn";
  static constexpr const char* SFX_LEVEL_COMPLETE = "levelcomplete";
  static constexpr const char* SFX_CAMERA = "camera";
  static constexpr const char* SFX_SCORE = "sfx_score";
  // PropsWidget passes this name, and that of the double-size clip, to playEffect as literals, so
  // a rename has to be made there too.
  static constexpr const char* SFX_EXTRABALL = "sfx_extraball";
  // TopWidget::Release spells this name out as well.
  static constexpr const char* SFX_SHOOT = "sfx_shoot";
  static constexpr const char* SFX_DOUBLESIZE = "sfx_doublesize";
  // GameSingle uses the same text as its fallback when a skin names no collision clip.
  static constexpr const char* SFX_DOT_DEFAULT = "sfx_dot_default";
  static constexpr const char* SFX_LEVELUP = "sfx_levelup";
  static constexpr const char* SFX_BALLUP = "sfx_ballup";
  static constexpr const char* SFX_WAITBALLGONE = "sfx_waitballgone";
  static constexpr const char* SFX_COUNTDOWN = "sfx_countdown";
};

}  // namespace ball_drop
