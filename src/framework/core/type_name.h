#pragma once
#include <string>
#include <string_view>
#include <typeinfo>

namespace QIB {

// The dotted full name of a type as the log writes it: QIB::UI::UiManag gives "QIB.UI.UiManag".
std::string DottedTypeName(const std::type_info& type);
// The last part of a dotted name: "QIB.UI.UiManag" gives "UiManag".
std::string_view ShortTypeName(std::string_view dotted);

template <class T>
const std::string& TypeName() {
  static const std::string name = DottedTypeName(typeid(T));
  return name;
}

}  // namespace QIB
