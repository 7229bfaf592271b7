/*
 * Starts a driver program once in its batch mode and talks to it through two pipes. The
 * constructor forks a shell that runs the program with its standard input and output wired to
 * those pipes. Each `ask` writes one JSON array line and reads one JSON answer line. The
 * destructor closes both ends and then reaps the child. `rowDriver` keeps at most one such process
 * for the whole test run, and only when VELMORANTE_ROW_DRIVER names a program.
 */
#include "support/driver.h"

#include <sys/wait.h>
#include <csignal>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "cli/json.h"
#include "support/json_value.h"

namespace vm::test {

DriverProcess::DriverProcess(const std::string& program) {
  // With SIGPIPE ignored, writing to a driver that exited makes fputs or fflush fail. `ask` then
  // returns status -1 instead of the test process being killed.
  std::signal(SIGPIPE, SIG_IGN);  // a driver that died is a failed answer, not a dead test
  int in[2], out[2];
  if (pipe(in) != 0 || pipe(out) != 0) throw std::runtime_error("no pipe for the driver");
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("cannot start the driver");
  if (pid_ == 0) {
    // Wires the child's stdin to the read end of `in` and its stdout to the write end of `out`.
    dup2(in[0], 0);
    dup2(out[1], 1);
    // All four original descriptors are closed in the child. In particular `in[1]` must be closed,
    // or the child would hold its own stdin open and never see end of file.
    close(in[0]);
    close(in[1]);
    close(out[0]);
    close(out[1]);
    // Running through /bin/sh lets `program` be a whole command line such as one starting with
    // node. `exec` replaces the shell, so `pid_` is the driver itself.
    const std::string line = "exec " + program + " batch";
    execl("/bin/sh", "sh", "-c", line.c_str(), static_cast<char*>(nullptr));
    // Reached only when execl fails; 127 is the shell's usual code for a command that could not
    // run.
    _exit(127);
  }
  // The parent keeps only the write end of `in` and the read end of `out`, wrapped as stdio
  // streams.
  close(in[0]);
  close(out[1]);
  to_ = fdopen(in[1], "w");
  from_ = fdopen(out[0], "r");
}

DriverProcess::~DriverProcess() {
  // Closing `to_` first ends the driver's input, so its batch loop can finish before waitpid
  // blocks on it.
  if (to_) std::fclose(to_);
  if (from_) std::fclose(from_);
  if (pid_ > 0) waitpid(pid_, nullptr, 0);
}

DriverProcess::Answer DriverProcess::ask(const std::vector<std::string>& args) {
  std::string line = "[";
  // Quotes each argument with `cli::quote` and joins them into one JSON array line, e.g.
  // {"run","frmx"} becomes ["run","frmx"].
  for (std::size_t i = 0; i < args.size(); ++i) line += (i ? "," : "") + cli::quote(args[i]);
  line += "]\n";
  Answer a;
  // A failed write leaves the Answer at its default status of -1.
  if (std::fputs(line.c_str(), to_) < 0 || std::fflush(to_) != 0) return a;
  std::string reply;
  // Reads one reply line, stopping at the newline or at end of file when the driver has died.
  for (int c; (c = std::fgetc(from_)) != EOF && c != '\n';) reply += static_cast<char>(c);
  const auto v = parseJson(reply);
  // A reply that is not JSON, or lacks any of the three keys, also gives status -1.
  if (!v || !v->get("status") || !v->get("stdout") || !v->get("stderr")) return a;
  a.status = static_cast<int>(v->get("status")->number);
  a.out = v->get("stdout")->string;
  a.err = v->get("stderr")->string;
  return a;
}

DriverProcess* rowDriver() {
  // Built once on first call, as a function-local static. An unset or empty variable leaves it
  // null for the whole run.
  static const std::unique_ptr<DriverProcess> driver = []() -> std::unique_ptr<DriverProcess> {
    const char* program = std::getenv("VELMORANTE_ROW_DRIVER");
    if (!program || !*program) return nullptr;
    // the rows expect the date of the in-process host
    setenv("VELMORANTE_TODAY", "2026-01-01", 1);
    return std::make_unique<DriverProcess>(program);
  }();
  return driver.get();
}

}  // namespace vm::test
