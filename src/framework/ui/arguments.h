#pragma once
#include <any>
#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace QIB::UI {

// What a layer is opened with: texts, callbacks, numbers, or none (an empty entry), by position.
using ArgumentList = std::vector<std::any>;
// A callback handed to a layer, such as a message box's button action.
using Action = std::function<void()>;

// The entry at index as T; null when it is missing, none or of another type.
template <class T>
const T* ArgumentAt(const ArgumentList& arguments, std::size_t index) {
  if (index >= arguments.size()) return nullptr;
  return std::any_cast<T>(&arguments[index]);
}

namespace detail {
template <class A>
std::any ToArgument(A&& value) {
  using Plain = std::decay_t<A>;
  if constexpr (std::is_same_v<Plain, std::nullptr_t>)
    return {};
  else if constexpr (std::is_same_v<Plain, const char*> || std::is_same_v<Plain, char*>)
    return std::string(value);
  else
    return std::any(std::forward<A>(value));
}
}  // namespace detail

// A list from values: text literals are kept as std::string and nullptr as none, so readers ask for one type.
template <class... A>
ArgumentList MakeArguments(A&&... values) {
  ArgumentList list;
  list.reserve(sizeof...(A));
  (list.push_back(detail::ToArgument(std::forward<A>(values))), ...);
  return list;
}

}  // namespace QIB::UI
