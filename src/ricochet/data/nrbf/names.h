#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ricochet/data/nrbf/format.h"
#include "ricochet/data/nrbf/writer.h"

namespace Ricochet::Nrbf {

// The library the stored Ricochet classes are recorded under.
inline constexpr std::string_view kLibraryName =
    "Pentacade.Ricochet, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
// The system library, as system type names quote it.
inline constexpr std::string_view kSystemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// A type as a generic argument names it: "Ricochet.Player+Item, <library>".
inline std::string UserTypeArgument(std::string_view name) {
  return std::string(name) + ", " + std::string(kLibraryName);
}
inline std::string SystemTypeArgument(std::string_view name) {
  return std::string(name) + ", " + std::string(kSystemLibrary);
}
// The generic list of that element type argument.
inline std::string ListName(const std::string& elementArgument) {
  return "System.Collections.Generic.List`1[[" + elementArgument + "]]";
}
inline constexpr std::string_view kListPrefix = "System.Collections.Generic.List`1[[";

// A user class member type.
inline MemberType UserClass(std::string name) {
  return MemberType::User(std::move(name), Writer::kLibraryId);
}

// The layout of a generic list of user-class elements, or of strings when elementClass is empty.
ClassLayout ListLayout(const std::string& elementClass);
// The layout of a stored user class: its name and its members' names and types, in their stored order.
ClassLayout UserLayout(std::string name, std::vector<std::pair<std::string, MemberType>> members);
// The one-member layout of a boxed enumeration value.
ClassLayout EnumLayout(std::string name);

}  // namespace Ricochet::Nrbf
