#pragma once
// A driver program started once in its batch mode and asked one command
// at a time: the native velmorante-cli, or the WebAssembly one under node
// ("node build-web/velmorante-cli.js").
#include <cstdio>
#include <string>
#include <sys/types.h>
#include <vector>

namespace vm::test {

class DriverProcess {
 public:
  // `program` is a command line of the shell, started with "batch" added.
  explicit DriverProcess(const std::string& program);
  ~DriverProcess();
  DriverProcess(const DriverProcess&) = delete;
  DriverProcess& operator=(const DriverProcess&) = delete;

  struct Answer {
    int status = -1;
    std::string out, err;
  };
  // The answer to one command (its arguments without the program's name);
  // status -1 when the driver gave none.
  Answer ask(const std::vector<std::string>& args);

 private:
  pid_t pid_ = -1;
  std::FILE* to_ = nullptr;
  std::FILE* from_ = nullptr;
};

// The driver the window rows run through, as VELMORANTE_ROW_DRIVER names
// it; null when they run in-process, as they do by default.
DriverProcess* rowDriver();

}  // namespace vm::test
