#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Engine;
}

namespace hub_services {

// The application's settings file (assets/settings.json): sections of named values, read once at start-up.
class Settings {
 public:
  ~Settings();
  Settings(Settings&&) noexcept;
  Settings& operator=(Settings&&) noexcept;

  // Reads the file; nothing, with a one-line reason in error, when it is missing or not valid JSON.
  static std::optional<Settings> Load(const std::string& path, std::string& error);
  // Reads settings from JSON text, for tests and for start-up without a file.
  static std::optional<Settings> Parse(std::string_view json, std::string& error);
  // The engine's settings file (settings.json in its asset folder), read at the first ask of its run and
  // shared by every later reader of that run; null, with the reason in error, when it cannot be read. A
  // reading is never handed to another engine: one that asks after another engine did reads the file anew.
  static const Settings* OfRun(const engine::Engine& engine, std::string& error);

  // The text value of key in section; nothing when either is missing or the value is not text.
  std::optional<std::string> Text(std::string_view section, std::string_view key) const;

 private:
  struct Data;
  explicit Settings(std::unique_ptr<Data> data);
  std::unique_ptr<Data> m_data;
};

}  // namespace hub_services
