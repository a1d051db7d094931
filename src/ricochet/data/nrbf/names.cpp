/*
 * Builds the class layouts that the writer records ahead of an object's values. Names and types
 * sit in two parallel vectors, where the same index means the same member.
 */
#include "ricochet/data/nrbf/names.h"

namespace Ricochet::Nrbf {

ClassLayout ListLayout(const std::string& elementClass) {
  ClassLayout layout;
  // System classes carry no library id, so libraryId keeps its 0.
  layout.system = true;
  if (elementClass.empty()) {
    layout.name = ListName(SystemTypeArgument("System.String"));
    layout.memberTypes = {MemberType::TextArray(), MemberType::Of(Primitive::Int32), MemberType::Of(Primitive::Int32)};
  } else {
    layout.name = ListName(UserTypeArgument(elementClass));
    // The item array is typed by the element's name plus brackets, so "Level+Row" becomes
    // "Level+Row[]".
    layout.memberTypes = {UserClass(elementClass + "[]"), MemberType::Of(Primitive::Int32),
                          MemberType::Of(Primitive::Int32)};
  }
  // The list writers emit the array, size and version in this order.
  layout.memberNames = {"_items", "_size", "_version"};
  return layout;
}

ClassLayout EnumLayout(std::string name) {
  ClassLayout layout;
  layout.name = std::move(name);
  layout.libraryId = Writer::kLibraryId;
  layout.memberNames = {"value__"};
  layout.memberTypes = {MemberType::Of(Primitive::Int32)};
  return layout;
}

ClassLayout UserLayout(std::string name, std::vector<std::pair<std::string, MemberType>> members) {
  ClassLayout layout;
  layout.name = std::move(name);
  layout.libraryId = Writer::kLibraryId;
  for (auto& member : members) {
    layout.memberNames.push_back(std::move(member.first));
    layout.memberTypes.push_back(std::move(member.second));
  }
  return layout;
}

}  // namespace Ricochet::Nrbf
