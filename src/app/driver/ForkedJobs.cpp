/*
 * Runs numbered pieces of work in forked child processes, a limited number at once, and collects
 * their texts through pipes. Run starts children while there is room, polls their pipes and files
 * each result under its piece's index, whatever order they finish in. A first byte of "+" or "!"
 * tells an answer from an error message.
 */
#include "app/driver/ForkedJobs.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>

namespace tritile {

namespace {

struct Running {
  int index;
  pid_t pid;
  int fd;  // the read end of the child's pipe
  std::string received;
};

// A pipe may take just part of a long text, so this goes on from where the last write ended.
bool WriteAll(int fd, const std::string& text) {
  std::size_t sent = 0;
  while (sent < text.size()) {
    const ssize_t n = write(fd, text.data() + sent, text.size() - sent);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    sent += static_cast<std::size_t>(n);
  }
  return true;
}

// The child: the piece's text behind a one-byte mark, so an empty answer
// still differs from a child that died before answering.
[[noreturn]] void RunChild(int fd, int index, const std::function<std::string(int)>& work) {
  int status = 0;
  try {
    status = WriteAll(fd, "+" + work(index)) ? 0 : 3;
  } catch (const std::exception& e) {
    WriteAll(fd, std::string("!") + e.what());
    status = 2;
  } catch (...) {
    status = 2;
  }
  close(fd);
  // Skips the exit handlers and stdio flushing of a normal exit, which would run on state copied
  // from the parent.
  _exit(status);
}

// Waits for the child, so no zombie is left, and returns an empty text for a clean exit.
std::string EndOf(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFSIGNALED(status)) return "the job's process was killed by signal " + std::to_string(WTERMSIG(status));
  if (WIFEXITED(status) && WEXITSTATUS(status) != 0) {
    return "the job's process exited with status " + std::to_string(WEXITSTATUS(status));
  }
  return {};
}

}  // namespace

std::vector<ForkedJobs::Outcome> ForkedJobs::Run(int count, int jobs,
                                                 const std::function<std::string(int)>& work) {
  std::vector<Outcome> outcomes(static_cast<std::size_t>(std::max(0, count)));
  std::vector<Running> running;
  int next = 0;
  while (next < count || !running.empty()) {
    while (next < count && static_cast<int>(running.size()) < std::max(1, jobs)) {
      const int index = next++;
      int fds[2];
      if (pipe(fds) != 0) {
        outcomes[static_cast<std::size_t>(index)].failure = std::string("no pipe: ") + std::strerror(errno);
        continue;
      }
      const pid_t pid = fork();
      if (pid == 0) {
        close(fds[0]);
        for (const Running& other : running) close(other.fd);
        RunChild(fds[1], index, work);
      }
      // The parent must drop its write end, or reading would never reach the end after the child
      // closes its own.
      close(fds[1]);
      if (pid < 0) {
        close(fds[0]);
        outcomes[static_cast<std::size_t>(index)].failure = std::string("no process: ") + std::strerror(errno);
        continue;
      }
      running.push_back({index, pid, fds[0], {}});
    }
    if (running.empty()) continue;

    std::vector<pollfd> polled;
    for (const Running& r : running) polled.push_back({r.fd, POLLIN, 0});
    if (poll(polled.data(), polled.size(), -1) < 0) {
      if (errno == EINTR) continue;
      // Nothing can be waited for any more: read each to its end in turn.
      for (pollfd& p : polled) p.revents = POLLIN;
    }
    // Goes backwards because finished entries are erased: that shifts just the entries already
    // visited, so polled[i] and running[i] still belong together.
    for (std::size_t i = polled.size(); i-- > 0;) {
      if (polled[i].revents == 0) continue;
      Running& r = running[i];
      char buffer[65536];
      const ssize_t n = read(r.fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n > 0) {
        r.received.append(buffer, static_cast<std::size_t>(n));
        continue;
      }
      // The child closed its end: it has answered or died.
      close(r.fd);
      Outcome& outcome = outcomes[static_cast<std::size_t>(r.index)];
      const std::string end = EndOf(r.pid);
      // An answer counts only with exit status 0, so a text cut short by a failed write is not
      // taken for a whole one.
      if (!r.received.empty() && r.received[0] == '+' && end.empty()) {
        outcome.answered = true;
        outcome.text = r.received.substr(1);
      } else if (!r.received.empty() && r.received[0] == '!') {
        outcome.failure = r.received.substr(1);
      } else {
        outcome.failure = end.empty() ? "the job's process ended without an answer" : end;
      }
      running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  return outcomes;
}

}  // namespace tritile
