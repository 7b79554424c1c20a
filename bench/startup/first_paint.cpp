/*
 * Measures the time from spawning a program to its first non-black pixel, as a separate client of
 * the same X server. Map events on the root window are selected before the child starts, so its
 * first window cannot be missed; the window named by that event is then sampled until its corner
 * changes. The child is killed and reaped whether or not it painted, and reaping it yields its
 * peak memory.
 */
#include "bench/startup/first_paint.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

extern char** environ;

namespace kalvo {

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kTimeout = std::chrono::seconds(20);
constexpr auto kPollInterval = std::chrono::microseconds(200);

struct XcbConnection {
  explicit XcbConnection(const std::string& display)
      : connection(xcb_connect(display.c_str(), nullptr)) {}
  // xcb_connect returns an object even when connecting fails, and that one has to be released too.
  ~XcbConnection() { xcb_disconnect(connection); }
  xcb_connection_t* connection;
};

// The environment of this process with DISPLAY replaced and no platform override.
std::vector<std::string> ChildEnvironment(const std::string& display) {
  std::vector<std::string> result;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    // The compared length includes the equals sign, so only the exact name matches:
    // QT_QPA_PLATFORMTHEME, for one, is passed on.
    if (std::strncmp(*entry, "DISPLAY=", 8) == 0) continue;
    if (std::strncmp(*entry, "QT_QPA_PLATFORM=", 16) == 0) continue;
    result.emplace_back(*entry);
  }
  result.push_back("DISPLAY=" + display);
  return result;
}

pid_t Spawn(const std::string& program, const std::string& display) {
  std::vector<std::string> environment = ChildEnvironment(display);
  std::vector<char*> envp;
  // The pointers lead into the strings of environment, which must stay alive and unmodified until
  // posix_spawn returns.
  for (std::string& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);
  std::string name = program;
  char* argv[] = {name.data(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  // The program is taken as a path, with no search through PATH. Failure comes back as a nonzero
  // error number and becomes -1 here.
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  return spawned == 0 ? pid : -1;
}

// The first top-level window mapped after the call that selected the events.
std::optional<xcb_window_t> WaitForMap(xcb_connection_t* connection, Clock::time_point deadline) {
  const int fd = xcb_get_file_descriptor(connection);
  while (Clock::now() < deadline) {
    // Drain the queue before sleeping: xcb may already have read events off the socket, and poll
    // would not report those.
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
      // The top bit of response_type only marks events sent by another client, so it is masked off
      // before comparing.
      const bool mapped = (event->response_type & 0x7F) == XCB_MAP_NOTIFY;
      const xcb_window_t window = reinterpret_cast<xcb_map_notify_event_t*>(event)->window;
      std::free(event);
      if (mapped) return window;
    }
    pollfd ready{fd, POLLIN, 0};
    // The wait ends after 10 ms even without traffic, so the deadline is overrun by about that
    // much at most.
    poll(&ready, 1, 10);
  }
  return std::nullopt;
}

// The pixel at (1, 1) of the window; nullopt once the window is gone.
std::optional<std::uint32_t> CornerPixel(xcb_connection_t* connection, xcb_window_t window) {
  const xcb_get_image_cookie_t cookie =
      xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 1, 1, 1, 1, ~0u);
  std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> reply(
      xcb_get_image_reply(connection, cookie, nullptr), &std::free);
  // A request that fails, as it does for a destroyed window, gives a null reply.
  if (!reply || xcb_get_image_data_length(reply.get()) < 3) return std::nullopt;
  std::uint32_t pixel = 0;
  // Only three bytes are copied: a fourth, padding or alpha, could be nonzero in a black pixel and
  // pass for paint.
  std::memcpy(&pixel, xcb_get_image_data(reply.get()), 3);
  return pixel;
}

// False means either that the pixel could not be read or that the deadline passed while it was
// still black.
bool WaitForPaint(xcb_connection_t* connection, xcb_window_t window, Clock::time_point deadline) {
  while (Clock::now() < deadline) {
    const std::optional<std::uint32_t> pixel = CornerPixel(connection, window);
    if (!pixel) return false;
    if (*pixel != 0) return true;
    std::this_thread::sleep_for(kPollInterval);
  }
  return false;
}

}  // namespace

StartupMeasurement MeasureFirstPaint(const std::string& display, const std::string& program) {
  StartupMeasurement result;
  XcbConnection x(display);
  if (xcb_connection_has_error(x.connection)) return result;
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x.connection)).data->root;
  const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_void_cookie_t selected =
      xcb_change_window_attributes_checked(x.connection, root, XCB_CW_EVENT_MASK, &events);
  // Waiting for the server's answer ensures the event selection is in force before the child
  // exists. The result is null on success, which free accepts.
  std::free(xcb_request_check(x.connection, selected));

  const Clock::time_point start = Clock::now();
  const pid_t pid = Spawn(program, display);
  if (pid < 0) return result;
  // Both waits share this deadline: a window mapped after 3 s leaves 17 s for painting.
  const Clock::time_point deadline = start + kTimeout;
  const std::optional<xcb_window_t> window = WaitForMap(x.connection, deadline);
  const bool painted = window && WaitForPaint(x.connection, *window, deadline);
  // Taken before the kill and the wait, so that the child's teardown is not counted.
  const Clock::time_point painted_at = Clock::now();

  kill(pid, SIGKILL);
  int status = 0;
  rusage usage{};
  // Resource usage is available only once the child is reaped; SIGKILL cannot be caught, so the
  // child cannot hold up this wait by ignoring it.
  wait4(pid, &status, 0, &usage);
  result.ok = painted;
  // Filled in even when ok is false; it is then the time until the wait was given up.
  result.seconds_to_first_paint = std::chrono::duration<double>(painted_at - start).count();
  // Linux reports ru_maxrss in KiB, so 51200 becomes 50 MiB.
  result.peak_rss_mib = static_cast<double>(usage.ru_maxrss) / 1024.0;
  return result;
}

}  // namespace kalvo
