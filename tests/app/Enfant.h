#pragma once
// Runs a program in a child process, as the desktop would start it: offscreen, with a
// preferences folder of its own, its error output in a file. The waits have no time limit of
// their own: a program that hangs is CTest's timeout's to catch, and a slow machine only makes
// a test slower.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

extern char** environ;

namespace test_enfant {

// A child still running when its test stops early (a failed assertion) is killed, not left
// behind.
struct Enfant {
  pid_t pid = -1;
  int status = 0;
  bool fini = false;

  Enfant() = default;
  Enfant(Enfant&& o) noexcept : pid(std::exchange(o.pid, -1)), status(o.status), fini(o.fini) {}
  Enfant& operator=(Enfant&&) = delete;
  ~Enfant() {
    if (pid > 0 && !fini) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
    }
  }
};

// Starts `programme` with `args`; `env` adds or replaces variables ("NOM=valeur"), and a
// variable named there without "=" is removed.
inline Enfant Lance(const std::string& programme, const std::filesystem::path& config,
                    const std::vector<std::string>& args, const std::filesystem::path& err,
                    std::vector<std::string> env_en_plus = {}) {
  env_en_plus.insert(env_en_plus.begin(), {"QT_QPA_PLATFORM=offscreen",
                                           "XDG_CONFIG_HOME=" + config.string(),
                                           "HOME=" + config.string()});
  // The later of two settings of a variable wins.
  std::map<std::string, std::optional<std::string>> reglages;
  for (const std::string& p : env_en_plus) {
    const auto egal = p.find('=');
    reglages[p.substr(0, egal)] = egal == std::string::npos ? std::nullopt : std::optional(p);
  }
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string v = *e;
    if (!reglages.count(v.substr(0, v.find('=')))) env.push_back(v);
  }
  for (const auto& [nom, v] : reglages)
    if (v) env.push_back(*v);
  std::vector<char*> envp;
  for (auto& v : env) envp.push_back(v.data());
  envp.push_back(nullptr);
  std::vector<std::string> argv_s = {programme};
  argv_s.insert(argv_s.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : argv_s) argv.push_back(a.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&fa, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  Enfant c;
  if (posix_spawn(&c.pid, programme.c_str(), &fa, nullptr, argv.data(), envp.data()) != 0) c.pid = -1;
  posix_spawn_file_actions_destroy(&fa);
  return c;
}

// Waits for the program to end.
inline void Attend(Enfant& c) {
  if (c.fini || c.pid <= 0) return;
  while (::waitpid(c.pid, &c.status, 0) < 0 && errno == EINTR) {
  }
  c.fini = true;
}

// Waits until `condition` holds (true) or the program has ended (false).
inline bool AttendQue(Enfant& c, const std::function<bool()>& condition) {
  for (;;) {
    if (condition()) return true;
    if (c.fini || ::waitpid(c.pid, &c.status, WNOHANG) == c.pid) {
      c.fini = true;
      return condition();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

}  // namespace test_enfant
