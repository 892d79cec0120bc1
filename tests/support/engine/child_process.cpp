/*
 * Runs a program in a child process whose output and errors share one pipe, read here as a stream.
 * A `pid_` of 0 means that the child has been waited for.
 */
#include "support/engine/child_process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <utility>

ChildProcess::ChildProcess(Command command) {
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  int ends[2];
  // The pipe's own ends close on exec, while the copies made by `dup2` stay open.
  if (pipe2(ends, O_CLOEXEC) != 0 || (pid_ = fork()) < 0) throw std::runtime_error{"Cannot run " + command[0]};
  if (pid_ == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(ends[1], STDOUT_FILENO);
    dup2(ends[1], STDERR_FILENO);
    execvp(arguments[0], arguments.data());
    // Reached only if the program could not be started.
    _exit(127);
  }
  // While this end stayed open, reading would never meet the end of the output.
  close(ends[1]);
  output_ = fdopen(ends[0], "r");
}

ChildProcess::~ChildProcess() {
  kill();
  fclose(output_);
}

std::string ChildProcess::sibling(const std::string& name) {
  return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

std::string ChildProcess::readLine() {
  std::string line;
  // A blank line and the end of the output both give an empty string.
  for (int byte = 0; (byte = fgetc(output_)) != EOF && byte != '\n';) line += static_cast<char>(byte);
  return line;
}

std::string ChildProcess::readAll() {
  std::string text;
  for (int byte = 0; (byte = fgetc(output_)) != EOF;) text += static_cast<char>(byte);
  return text;
}

int ChildProcess::wait() {
  int status = 0;
  // Clears `pid_` first, so a second call gives -1 and `kill` signals no finished process. Death
  // by a signal gives -1 too.
  if (pid_ == 0 || waitpid(std::exchange(pid_, 0), &status, 0) < 0) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void ChildProcess::kill() {
  if (pid_ != 0) ::kill(pid_, SIGKILL);
  wait();
}
