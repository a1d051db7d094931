/*
 * Reads the JSON settings file and answers text lookups by section and key. OfRun keeps one
 * reading per engine run and gets it through Load, which reads the file and leaves the checking to
 * Parse. Failures come back as an empty result with a reason in error, not as exceptions from the
 * JSON parser.
 */
#include "hub_services/settings.h"

#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/scene/engine.h"

namespace hub_services {

struct Settings::Data {
  nlohmann::json root;
};

Settings::Settings(std::unique_ptr<Data> data) : m_data(std::move(data)) {}
// Defaulted here and not in the header, because unique_ptr can delete Data only where the struct
// is complete.
Settings::~Settings() = default;
Settings::Settings(Settings&&) noexcept = default;
Settings& Settings::operator=(Settings&&) noexcept = default;

std::optional<Settings> Settings::Load(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "Cannot read the settings file " + path;
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  auto settings = Parse(text.str(), error);
  if (!settings) error = "The settings file " + path + " is not valid: " + error;
  return settings;
}

std::optional<Settings> Settings::Parse(std::string_view json, std::string& error) {
  // The last argument turns exceptions off; broken text gives a discarded value instead.
  auto root = nlohmann::json::parse(json, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    error = "expected one JSON object";
    return std::nullopt;
  }
  return Settings(std::make_unique<Data>(Data{std::move(root)}));
}

const Settings* Settings::OfRun(const engine::Engine& engine, std::string& error) {
  struct Reading {
    std::uint64_t run = 0;  // the engine's serial, which no other engine of the process shares
    std::optional<Settings> settings;
    std::string error;
  };
  static Reading reading;  // main thread only, as every reader is
  // A failed reading is kept as well, so a missing file is tried once per run and later callers
  // get the same reason.
  if (reading.run != engine.Serial()) {
    reading.run = engine.Serial();
    reading.error.clear();
    reading.settings = Load(engine.GetServices().assetRoot + "/settings.json", reading.error);
  }
  if (!reading.settings) error = reading.error;
  return reading.settings ? &*reading.settings : nullptr;
}

std::optional<std::string> Settings::Text(std::string_view section, std::string_view key) const {
  auto found = m_data->root.find(section);
  if (found == m_data->root.end() || !found->is_object()) return std::nullopt;
  auto value = found->find(key);
  // A value of another type counts as missing: the number 5 gives nothing, not "5".
  if (value == found->end() || !value->is_string()) return std::nullopt;
  return value->get<std::string>();
}

}  // namespace hub_services
