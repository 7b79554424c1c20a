/*
 * Runs Xvfb as a child process and learns through a pipe which display number it chose. The
 * constructor returns once the number has arrived or the wait has failed, and the destructor stops
 * the server and reaps it.
 */
#include "bench/startup/x_server.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <string>
#include <vector>

extern char** environ;

namespace kalvo {

XServer::XServer() {
  int fds[2];
  if (pipe(fds) != 0) return;
  // Xvfb writes its display number to the descriptor given by -displayfd.
  const std::string fd = std::to_string(fds[1]);
  // With -noreset the server keeps its state when the last client disconnects, as happens between
  // measurements.
  std::vector<std::string> args = {"Xvfb",        "-displayfd", fd,         "-screen",   "0",
                                   "1024x768x24", "-br",        "-noreset", "-nolisten", "tcp"};
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const int spawned = posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // With the parent's copy of the write end closed, an Xvfb that exits early shows up as end of
  // file instead of a full timeout.
  close(fds[1]);
  if (spawned != 0) {
    pid_ = -1;
    close(fds[0]);
    return;
  }
  std::string number;
  // Each byte may take up to 10 s to arrive. The newline after the number ends the loop, so 99 and
  // a newline give ":99".
  pollfd ready{fds[0], POLLIN, 0};
  char c;
  while (poll(&ready, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && std::isdigit(c)) number += c;
  close(fds[0]);
  if (!number.empty()) display_ = ":" + number;
}

XServer::~XServer() {
  // The guard matters beyond tidiness: kill with -1 would signal every process the user may
  // signal.
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
}

}  // namespace kalvo
