/*
 * Finds a sprite by name in its category's atlas and remembers the answer, so the sprite library
 * is asked once for a name. Both sides are lower-cased before they are compared, and the
 * lower-cased name is the cache key.
 */
#include "framework/tables/icon_table.h"

#include <cctype>
#include <stdexcept>

#include "engine/render/sprite_library.h"
#include "engine/scene/engine.h"

namespace QIB::Table {

IconTable::IconTable() {
  m_defSprite.name = "default";
  m_defSprite.size = {2, 2};
  m_defSprite.pivot = {0.5f, 0.5f};  // (1, 1) of its 2 by 2 pixels
  m_defSprite.document =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"2\" height=\"2\"><rect width=\"2\" height=\"2\" "
      "fill=\"#FFFFFF\"/></svg>";
}

void IconTable::Initialize(std::function<void(bool)> /*done*/) {
  throw std::logic_error("IconTable.Initialize is not implemented");
}

const engine::Sprite* IconTable::GetIcon(std::string_view name, Category category) {
  const AtlasInfo& atlas = m_atlasInfos[static_cast<size_t>(category)];
  // Tested before anything is cached or counted, so a category without an atlas leaves no trace.
  if (atlas.m_spriteAtlas.empty()) return nullptr;
  auto [entry, made] = m_categories.try_emplace(category, InternalAtlasInfo{category, {}});
  std::string key;
  for (char c : name)
    key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (auto cached = entry->second.m_dict.find(key); cached != entry->second.m_dict.end()) return cached->second;
  ++m_lookups;
  const engine::Sprite* sprite = nullptr;
  if (auto* library = GetEngine().GetSystem<engine::SpriteLibrary>()) {
    for (const engine::Sprite* candidate : library->LoadAll(atlas.m_spriteAtlas)) {
      std::string candidateKey;
      for (char c : candidate->name)
        candidateKey += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      // The loop goes on after a match, so of two names that differ only in case the later one
      // wins.
      if (candidateKey == key) sprite = candidate;
    }
  }
  // A miss is cached as well.
  if (!sprite) sprite = &m_defSprite;
  entry->second.m_dict.emplace(key, sprite);
  return sprite;
}

}  // namespace QIB::Table
