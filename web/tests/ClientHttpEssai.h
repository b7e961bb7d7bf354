// Test helpers of the listener's tests: a blocking HTTP client over
// loopback with bounded waits, and a program run with its output captured.
#pragma once

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessaron::essai {

// A blocking client with a receive limit of 10 s.
class TClient {
 public:
  // ASource: the IPv4 loopback address to connect from (127.0.0.x), nil for
  // the system's choice.
  explicit TClient(uint16_t APort, bool AIPv6 = false, const char* ASource = nullptr) {
    FFd = ::socket(AIPv6 ? AF_INET6 : AF_INET, SOCK_STREAM, 0);
    if (ASource && !AIPv6) {
      sockaddr_in s{};
      s.sin_family = AF_INET;
      ::inet_pton(AF_INET, ASource, &s.sin_addr);
      ::bind(FFd, reinterpret_cast<sockaddr*>(&s), sizeof s);
    }
    timeval t{10, 0};
    ::setsockopt(FFd, SOL_SOCKET, SO_RCVTIMEO, &t, sizeof t);
    if (AIPv6) {
      sockaddr_in6 a{};
      a.sin6_family = AF_INET6;
      a.sin6_port = htons(APort);
      a.sin6_addr = in6addr_loopback;
      Connecte = ::connect(FFd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
      return;
    }
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(APort);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    Connecte = ::connect(FFd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
  }
  ~TClient() {
    if (FFd >= 0) ::close(FFd);
  }
  void Envoyer(std::string_view s) {
    while (!s.empty()) {
      const ssize_t n = ::send(FFd, s.data(), s.size(), MSG_NOSIGNAL);
      if (n <= 0) return;
      s.remove_prefix(static_cast<size_t>(n));
    }
  }
  // One response: its header and, unless AHead, its Content-Length body.
  // Empty when the server closed first.
  std::string Lire(bool AHead = false) {
    for (;;) {
      const size_t f = FLu.find("\r\n\r\n");
      if (f != std::string::npos) {
        size_t LLongueur = 0;
        const size_t c = FLu.find("Content-Length: ");
        if (!AHead && c != std::string::npos && c < f) LLongueur = std::stoul(FLu.substr(c + 16));
        if (FLu.size() >= f + 4 + LLongueur) {
          std::string r = FLu.substr(0, f + 4 + LLongueur);
          FLu.erase(0, r.size());
          if (r.compare(0, 10, "HTTP/1.1 1") == 0) continue;  // 100 Continue
          return r;
        }
      }
      if (!Recevoir()) return {};
    }
  }
  // True when the server closes the connection (within 10 s).
  bool FermeParServeur() {
    while (Recevoir()) {
    }
    return FFerme;
  }
  // Closes with a reset.
  void Reinitialiser() {
    linger l{1, 0};
    ::setsockopt(FFd, SOL_SOCKET, SO_LINGER, &l, sizeof l);
    ::close(FFd);
    FFd = -1;
  }
  bool Connecte = false;

 private:
  bool Recevoir() {
    char b[65536];
    const ssize_t n = ::recv(FFd, b, sizeof b, 0);
    if (n == 0 || (n < 0 && errno == ECONNRESET)) FFerme = true;
    if (n <= 0) return false;
    FLu.append(b, static_cast<size_t>(n));
    return true;
  }
  int FFd = -1;
  std::string FLu;
  bool FFerme = false;
};

// Runs a program (searched in PATH) with its arguments; its standard output,
// or nullopt when it could not run or failed.
inline std::optional<std::string> Executer(std::vector<std::string> AArguments) {
  int LTube[2];
  if (::pipe(LTube) != 0) return std::nullopt;
  posix_spawn_file_actions_t a;
  posix_spawn_file_actions_init(&a);
  posix_spawn_file_actions_adddup2(&a, LTube[1], 1);
  posix_spawn_file_actions_addclose(&a, LTube[0]);
  posix_spawn_file_actions_addopen(&a, 2, "/dev/null", O_WRONLY, 0);
  std::vector<char*> v;
  for (auto& x : AArguments) v.push_back(x.data());
  v.push_back(nullptr);
  pid_t LPid = 0;
  const int e = posix_spawnp(&LPid, v[0], &a, nullptr, v.data(), environ);
  posix_spawn_file_actions_destroy(&a);
  ::close(LTube[1]);
  std::string r;
  char b[4096];
  for (ssize_t n; e == 0 && (n = ::read(LTube[0], b, sizeof b)) > 0;)
    r.append(b, static_cast<size_t>(n));
  ::close(LTube[0]);
  int LStatut = 0;
  if (e != 0 || ::waitpid(LPid, &LStatut, 0) != LPid || !WIFEXITED(LStatut) ||
      WEXITSTATUS(LStatut) != 0)
    return std::nullopt;
  return r;
}

}  // namespace tessaron::essai
