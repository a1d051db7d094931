/*
 * Holds the templates in one map from path to a separately allocated template, so each keeps its
 * address while others come and go, and lookups hand out plain pointers to them. Such a pointer
 * lasts until its path is unregistered or the library is cleared.
 */
#include "framework/core/template_library.h"

#include <memory>

namespace QIB {
namespace {

std::map<std::string, std::unique_ptr<engine::Template>, std::less<>>& Library() {
  static std::map<std::string, std::unique_ptr<engine::Template>, std::less<>> library;
  return library;
}

}  // namespace

void TemplateLibrary::Register(std::string path, engine::Template recipe) {
  auto& slot = Library()[std::move(path)];
  if (slot)
    *slot = std::move(recipe);  // the same address, so pools keyed by it stay valid
  else
    slot = std::make_unique<engine::Template>(std::move(recipe));
}

void TemplateLibrary::Unregister(std::string_view path) {
  if (auto found = Library().find(path); found != Library().end()) Library().erase(found);
}

const engine::Template* TemplateLibrary::Find(std::string_view path) {
  auto found = Library().find(path);
  return found == Library().end() ? nullptr : found->second.get();
}

std::vector<std::pair<std::string, const engine::Template*>> TemplateLibrary::FindAll(std::string_view folder) {
  std::vector<std::pair<std::string, const engine::Template*>> all;
  // The slash keeps similar names out: "Cell" becomes "Cell/", which rejects "Cells/Red" but
  // accepts "Cell/Ice/Thin" and yields "Ice/Thin".
  std::string prefix = std::string(folder) + "/";
  // Keys with a common prefix are adjacent in the sorted map, so the walk can stop at the first
  // mismatch.
  for (auto it = Library().lower_bound(prefix); it != Library().end() && it->first.rfind(prefix, 0) == 0; ++it)
    all.emplace_back(it->first.substr(prefix.size()), it->second.get());
  return all;
}

void TemplateLibrary::Clear() {
  Library().clear();
}

}  // namespace QIB
