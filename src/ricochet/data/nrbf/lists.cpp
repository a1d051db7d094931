/*
 * Writes string lists and reads string and object lists in the stored generic-list shape: an item
 * array, a size and a version. Reading takes the elements from View::List and turns each into a
 * record pointer or a text.
 */
#include "ricochet/data/nrbf/lists.h"

#include <map>

namespace Ricochet::Nrbf {

void WriteStringList(Writer& writer, const std::vector<std::string>& items) {
  const std::vector<std::string>* list = &items;
  writer.Reference([list](Writer& w, std::int32_t listId) {
    // The empty element class selects the layout for strings.
    static const ClassLayout layout = ListLayout("");
    w.ClassRecord(listId, layout);
    w.Reference([list](Writer& aw, std::int32_t arrayId) { aw.StringArray(arrayId, *list); });
    auto size = static_cast<std::int32_t>(list->size());
    // Size, then version: a list of three strings writes 3 and 3.
    w.Int32(size);
    w.Int32(size);
  });
}

std::vector<const Record*> ReadObjectList(const View& view, const Record& owner, std::string_view member,
                                          std::string_view elementClass, const std::function<void()>& onNull) {
  std::vector<const Record*> objects;
  for (const Value& value : view.List(owner, member, kListPrefix)) {
    const Record* object = view.Object(value, elementClass);
    // For the entries A, null, B, a given onNull runs once and the result is A, B.
    if (!object && onNull) {
      onNull();
      continue;
    }
    if (!object) View::Fail("a null entry in " + std::string(member));
    objects.push_back(object);
  }
  return objects;
}

std::vector<std::string> ReadStringList(const View& view, const Record& owner, std::string_view member) {
  std::vector<std::string> texts;
  for (const Value& value : view.List(owner, member, kListPrefix)) {
    auto text = view.Text(value);
    if (!text) View::Fail("a null entry in " + std::string(member));
    texts.push_back(std::move(*text));
  }
  return texts;
}

}  // namespace Ricochet::Nrbf
