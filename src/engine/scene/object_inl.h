/*
 * Finds components by type: the downward searches share one walk that visits a parent before its
 * children, and the upward one follows parent pointers, starting with the object itself.
 */
#pragma once
// Template members of Object that need Component's definition.

namespace engine {

namespace detail {
template <class T, class Visit>
void WalkObjects(const Object& object, bool includeHidden, Visit& visit) {
  if (!includeHidden && !object.ActiveSelf()) return;
  // False skips this object's children, but its siblings are still visited, so a visitor that
  // wants to stop must go on returning false.
  if (!visit(object)) return;
  for (auto& child : object.Children())
    WalkObjects<T>(*child, includeHidden, visit);
}
}  // namespace detail

template <class T>
T* Object::GetInChildren(bool includeHidden) const {
  T* found = nullptr;
  auto visit = [&](const Object& object) {
    if (found) return false;
    found = object.Get<T>();
    return found == nullptr;
  };
  if (!includeHidden && !ActiveInHierarchy()) return nullptr;
  detail::WalkObjects<T>(*this, true, visit);
  return found;
}

template <class T>
T* Object::GetInParent() const {
  for (const Object* object = this; object; object = object->Parent())
    if (T* found = object->Get<T>()) return found;
  return nullptr;
}

template <class T>
std::vector<T*> Object::GetAllInChildren(bool includeHidden) const {
  std::vector<T*> all;
  auto visit = [&](const Object& object) {
    for (auto& component : object.Components())
      if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(found);
    return true;
  };
  // The walk tests ActiveSelf only from this object down, so a hidden parent above has to be ruled
  // out here.
  if (!includeHidden && !ActiveInHierarchy()) return all;
  detail::WalkObjects<T>(*this, includeHidden, visit);
  return all;
}

}  // namespace engine
