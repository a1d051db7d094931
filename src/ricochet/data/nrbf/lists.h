#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ricochet/data/nrbf/names.h"
#include "ricochet/data/nrbf/view.h"
#include "ricochet/data/nrbf/writer.h"

namespace Ricochet::Nrbf {

// Writes a member that refers to a generic list of user-class objects: the list, its array and each
// element follow in the stream. writeOne(writer, id, element) writes one element's class record.
template <class T, class WriteOne>
void WriteObjectList(Writer& writer, const std::string& elementClass, const std::vector<T>& items, WriteOne writeOne) {
  const std::vector<T>* list = &items;
  writer.Reference([list, elementClass, writeOne](Writer& w, std::int32_t listId) {
    static thread_local std::map<std::string, ClassLayout> layouts;
    auto [entry, made] = layouts.try_emplace(elementClass);
    if (made) entry->second = ListLayout(elementClass);
    w.ClassRecord(listId, entry->second);
    w.Reference([list, elementClass, writeOne](Writer& aw, std::int32_t arrayId) {
      aw.ClassArray(arrayId, static_cast<std::int32_t>(list->size()), UserClass(elementClass));
      for (const T& item : *list)
        aw.Reference([&item, writeOne](Writer& ew, std::int32_t id) { writeOne(ew, id, item); });
    });
    auto size = static_cast<std::int32_t>(list->size());
    w.Int32(size);
    w.Int32(size);  // the list's version: one change per element added
  });
}

// Writes a member that refers to a generic list of strings.
void WriteStringList(Writer& writer, const std::vector<std::string>& items);

// The objects of a list member, each of the element class. A null element makes the record unreadable,
// unless onNull is given: then it is told of the element, which is left out.
std::vector<const Record*> ReadObjectList(const View& view, const Record& owner, std::string_view member,
                                          std::string_view elementClass, const std::function<void()>& onNull = {});
std::vector<std::string> ReadStringList(const View& view, const Record& owner, std::string_view member);

}  // namespace Ricochet::Nrbf
