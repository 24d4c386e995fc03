#include "window_launch.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

extern char** environ;

namespace carrierstats {

namespace {

double nowMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
  std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
      xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr), &std::free);
  return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

std::string textProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property, xcb_atom_t type) {
  std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
      xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, property, type, 0, 1024), nullptr),
      &std::free);
  if (!reply) return {};
  return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                     static_cast<size_t>(xcb_get_property_value_length(reply.get())));
}

// A "VmHWM:" or "VmRSS:" line of /proc/PID/status, in kB.
long statusKilobytes(pid_t process, const std::string& field) {
  std::ifstream status("/proc/" + std::to_string(process) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind(field, 0) == 0) return std::strtol(line.c_str() + field.size(), nullptr, 10);
  return -1;
}

// The time all threads of the process have run, from /proc/PID/task/*/schedstat, in ms.
double cpuMilliseconds(pid_t process) {
  double nanoseconds = 0;
  const std::filesystem::path tasks = "/proc/" + std::to_string(process) + "/task";
  std::error_code error;
  for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
    std::ifstream schedstat(task.path() / "schedstat");
    double running = 0;
    if (schedstat >> running) nanoseconds += running;
  }
  return nanoseconds / 1e6;
}

std::vector<std::string> environmentWith(const std::vector<std::string>& entries) {
  std::vector<std::string> result;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string inherited(*entry);
    const std::string name = inherited.substr(0, inherited.find('=') + 1);
    bool replaced = false;
    for (const std::string& extra : entries) replaced = replaced || extra.rfind(name, 0) == 0;
    if (!replaced) result.push_back(inherited);
  }
  result.insert(result.end(), entries.begin(), entries.end());
  return result;
}

std::vector<char*> pointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& text : strings) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

WindowLauncher::WindowLauncher() : connection_(xcb_connect(nullptr, nullptr), &xcb_disconnect) {
  xcb_connection_t* x = connection_.get();
  if (const int error = xcb_connection_has_error(x))
    throw std::runtime_error("cannot connect to the X display (xcb error " + std::to_string(error) + ")");
  const xcb_query_extension_reply_t* damage = xcb_get_extension_data(x, &xcb_damage_id);
  if (damage == nullptr || !damage->present) throw std::runtime_error("the X server has no damage extension");
  std::free(xcb_damage_query_version_reply(x, xcb_damage_query_version(x, 1, 1), nullptr));
  damageNotify_ = damage->first_event + XCB_DAMAGE_NOTIFY;
  root_ = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
  const uint32_t rootEvents = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(x, root_, XCB_CW_EVENT_MASK, &rootEvents);
  windowName_ = atom(x, "_NET_WM_NAME");
  utf8String_ = atom(x, "UTF8_STRING");
  protocols_ = atom(x, "WM_PROTOCOLS");
  deleteWindow_ = atom(x, "WM_DELETE_WINDOW");
  xcb_flush(x);
}

WindowLaunch WindowLauncher::launchAndClose(const std::vector<std::string>& command,
                                            const std::vector<std::string>& environment, const std::string& caption,
                                            int timeoutMs) {
  xcb_connection_t* x = connection_.get();
  int errorPipe[2];
  if (pipe2(errorPipe, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, errorPipe[1], STDERR_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<std::string> arguments = command;
  std::vector<std::string> variables = environmentWith(environment);
  const double started = nowMilliseconds();
  pid_t child = 0;
  const int spawned = posix_spawn(&child, arguments[0].c_str(), &actions, nullptr, pointers(arguments).data(),
                                  pointers(variables).data());
  posix_spawn_file_actions_destroy(&actions);
  close(errorPipe[1]);
  if (spawned != 0) {
    close(errorPipe[0]);
    throw std::runtime_error("cannot start " + arguments[0]);
  }

  WindowLaunch launch;
  xcb_window_t target = XCB_WINDOW_NONE;
  bool errorOpen = true, closeSent = false;
  // Reads what the program wrote to its error stream; an empty read means it closed it.
  const auto readError = [&] {
    char buffer[4096];
    const ssize_t count = read(errorPipe[0], buffer, sizeof buffer);
    if (count > 0)
      launch.standardError.append(buffer, static_cast<size_t>(count));
    else
      errorOpen = false;
  };
  while (true) {
    int status = 0;
    if (waitpid(child, &status, WNOHANG) == child) {
      launch.exited = WIFEXITED(status);
      if (launch.exited) launch.exitStatus = WEXITSTATUS(status);
      break;
    }
    const double left = started + timeoutMs - nowMilliseconds();
    if (left <= 0) {
      kill(child, SIGKILL);
      waitpid(child, nullptr, 0);
      break;
    }
    pollfd watched[] = {{xcb_get_file_descriptor(x), POLLIN, 0}, {errorOpen ? errorPipe[0] : -1, POLLIN, 0}};
    // Short polls while closing: the child's end shows in waitpid, not in a descriptor.
    poll(watched, 2, closeSent ? 5 : static_cast<int>(left) + 1);
    if (watched[1].revents != 0) readError();
    while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
      const uint8_t type = event->response_type & 0x7f;
      if (type == XCB_CREATE_NOTIFY) {
        const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
        // Watched from its creation, so that no drawing before its map is missed.
        if (created->parent == root_)
          xcb_damage_create(x, xcb_generate_id(x), created->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
      } else if (type == XCB_MAP_NOTIFY && target == XCB_WINDOW_NONE) {
        const auto* mapped = reinterpret_cast<xcb_map_notify_event_t*>(event);
        if (!mapped->override_redirect && textProperty(x, mapped->window, windowName_, utf8String_) == caption) {
          target = mapped->window;
          launch.mappedMs = nowMilliseconds() - started;
        }
      } else if (type == damageNotify_) {
        const auto* damaged = reinterpret_cast<xcb_damage_notify_event_t*>(event);
        if (damaged->drawable == target && launch.paintedMs < 0) {
          launch.paintedMs = nowMilliseconds() - started;
          launch.cpuMs = cpuMilliseconds(child);
          launch.peakResidentKb = statusKilobytes(child, "VmHWM:");
          launch.residentKb = statusKilobytes(child, "VmRSS:");
          xcb_client_message_event_t message{};
          message.response_type = XCB_CLIENT_MESSAGE;
          message.format = 32;
          message.window = target;
          message.type = protocols_;
          message.data.data32[0] = deleteWindow_;
          message.data.data32[1] = XCB_CURRENT_TIME;
          xcb_send_event(x, 0, target, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
          closeSent = true;
        }
        xcb_damage_subtract(x, damaged->damage, XCB_NONE, XCB_NONE);
      }
      std::free(event);
    }
    xcb_flush(x);
  }
  // What it wrote while ending; a process it started may hold the pipe open,
  // so a second of silence ends the reading.
  for (pollfd pending{errorPipe[0], POLLIN, 0}; errorOpen && poll(&pending, 1, 1000) > 0;) readError();
  close(errorPipe[0]);
  return launch;
}

}  // namespace carrierstats
