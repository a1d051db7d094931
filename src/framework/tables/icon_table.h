#pragma once
#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/sprite.h"
#include "framework/core/singleton.h"

namespace QIB::Table {

// Item, shop and ship pictures by name, from three atlases (folders of pictures).
class IconTable : public Generic::SystemBehaviour<IconTable> {
 public:
  enum class Category : std::int32_t { Icon = 0, Shop = 1, Ship = 2 };
  struct AtlasInfo {
    Category m_category = Category::Icon;
    std::string m_spriteAtlas;  // a picture folder under art/; empty: no atlas
  };
  IconTable();
  // Indexed by category value; one entry, possibly empty, for each of the three.
  std::array<AtlasInfo, 3> m_atlasInfos{};

  // The picture of a name, matched without regard to case, each name looked up once; the small white
  // square when the atlas lacks it; null when the category has no atlas.
  const engine::Sprite* GetIcon(std::string_view name, Category category);
  const engine::Sprite& DefaultSprite() const { return m_defSprite; }
  // Not used: the table is ready once made.
  void Initialize(std::function<void(bool)> done = {}) override;
  // How often an atlas was asked, for tests.
  int AtlasLookups() const { return m_lookups; }

 private:
  struct InternalAtlasInfo {
    Category m_category;
    std::map<std::string, const engine::Sprite*, std::less<>> m_dict;
  };
  std::map<Category, InternalAtlasInfo> m_categories;
  engine::Sprite m_defSprite;
  int m_lookups = 0;
};

}  // namespace QIB::Table
