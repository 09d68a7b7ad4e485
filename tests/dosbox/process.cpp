/*
 * Runs a child process with its output in a file, polling until it ends or its time is up, and
 * looks programs up on PATH. RunProcess builds its own copies of the argument and environment
 * strings, because the spawn call wants arrays of mutable pointers. The child is waited for on
 * both ways out of the loop, so no zombie stays behind.
 */
#include "tests/dosbox/process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace acceptance {
namespace {

// The pointers lead into the given strings, which must stay alive and unchanged until the spawn.
// The null at the end marks the end of the list.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& s : strings) pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

ProcessResult RunProcess(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                         const std::filesystem::path& output, std::chrono::milliseconds limit) {
  std::vector<std::string> arguments = argv;
  std::vector<std::string> variables;
  for (char** e = environ; *e; ++e) variables.emplace_back(*e);
  variables.insert(variables.end(), environment.begin(), environment.end());
  std::vector<char*> argument_pointers = Pointers(arguments);
  std::vector<char*> variable_pointers = Pointers(variables);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // Must follow the opening of stdout: stderr then shares its file offset, and the two streams do
  // not overwrite each other.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  // A child that reads its input meets the end of file at once and does not wait on a terminal.
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  pid_t pid = 0;
  const int error = posix_spawnp(&pid, arguments[0].c_str(), &actions, nullptr, argument_pointers.data(),
                                 variable_pointers.data());
  posix_spawn_file_actions_destroy(&actions);
  if (error) throw std::runtime_error("cannot start " + arguments[0]);

  const auto deadline = std::chrono::steady_clock::now() + limit;
  ProcessResult result;
  for (;;) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) {
      result.finished = true;
      // A child ended by a signal still counts as finished, with exit code -1.
      result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      return result;
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return result;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

bool OnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  if (!path) return false;
  std::string folders = path;
  // "<=" lets an empty last entry be tried too; an empty entry gives a path relative to the
  // current folder. After the last entry start is size + 1, which ends the loop.
  for (size_t start = 0; start <= folders.size();) {
    size_t end = folders.find(':', start);
    if (end == std::string::npos) end = folders.size();
    const std::filesystem::path candidate = std::filesystem::path(folders.substr(start, end - start)) / program;
    if (access(candidate.c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

}  // namespace acceptance
