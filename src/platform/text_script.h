#pragma once
#include <string_view>

namespace platform {

// The writing systems that shaping and line breaking tell apart. Common characters (spaces, digits,
// punctuation) and Inherited ones (combining marks) take the script of the text around them.
enum class Script { Common, Inherited, Latin, Greek, Cyrillic, Arabic, Hebrew, Thai, Cjk, Hangul, Other };

Script ScriptOf(char32_t c);
// The four-letter shaping tag of a script ("Latn", "Arab", ...); Common and Inherited give "Zyyy".
const char* ScriptTag(Script script);

// True when a line may end between text[index - 1] and text[index] (0 < index < text.size()):
// after a space; between characters of Chinese, Japanese or Thai, keeping clusters, closing marks
// and opening marks where they belong; never inside a Latin or Korean word or before a combining mark.
bool BreakAllowedBefore(std::u32string_view text, size_t index);

// True when a word too wide for any line may still be broken between text[index - 1] and
// text[index]: between two Korean syllables.
bool LastResortBreakBefore(std::u32string_view text, size_t index);

// Spaces that may end a line and are then neither drawn nor measured there.
bool IsBreakingSpace(char32_t c);

}  // namespace platform
