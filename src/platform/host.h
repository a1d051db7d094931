#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio.h"
#include "platform/geometry.h"
#include "platform/input.h"
#include "platform/renderer.h"

namespace platform {

struct HostConfig {
  std::string title = "Pentacade";
  SizeI size{540, 960};    // window points; the output may have more pixels on a HiDPI screen
  bool audio = true;       // false: a silent device that still records what would play
  bool drawPixels = true;  // headless only; false: every draw is taken and no pixel is kept
};

// Where the application runs: a real window, or nothing at all for tests. Both draw the same way.
class Host {
 public:
  virtual ~Host() = default;
  // Appends what happened since the last call.
  virtual void PollEvents(std::vector<InputEvent>& events) = 0;
  virtual Renderer& Draw() = 0;
  virtual Audio& Sound() = 0;
  // Pixels of the drawing area.
  virtual SizeI OutputPixels() const = 0;
  // Minimised or hidden: nothing need be drawn.
  virtual bool IsHidden() const = 0;
  virtual void SetClipboard(std::string_view text) = 0;
  virtual std::string Clipboard() const = 0;
  // Opens an https address in the user's browser; false when refused.
  virtual bool OpenUrl(std::string_view url) = 0;
  // A short vibration, where the device has a way to give one.
  virtual void Vibrate(int milliseconds) = 0;
  // Waits for seconds of real time, to keep to a frame rate; the headless host returns at once.
  virtual void Sleep(double seconds) = 0;
  virtual bool IsHeadless() const = 0;
};

// Opens a resizable, HiDPI-aware window; null with a one-line reason when there is no display.
std::unique_ptr<Host> MakeWindowHost(const HostConfig& config, std::string& error);

// A host with no window: input is pushed in, frames are drawn to memory.
class HeadlessHost : public Host {
 public:
  virtual void Push(const InputEvent& event) = 0;
  virtual void Resize(SizeI pixels) = 0;
  virtual int VibrationCount() const = 0;
  virtual std::vector<std::string> OpenedUrls() const = 0;
};
std::unique_ptr<HeadlessHost> MakeHeadlessHost(const HostConfig& config);

}  // namespace platform
