// One running program per user and preferences folder: a later launch hands its documents to
// the running one (as the desktop hands a document to a program already open) and ends.
// The two talk over a Unix socket in the abstract namespace: no file to leave behind, and the
// running program takes documents only from its own user.

#include <QMenuBar>
#include <QSocketNotifier>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/App1.h"
#include "base/Empreinte.h"
#include "platform/Files.h"

namespace App1 {

namespace {

int ecoute = -1;
std::unique_ptr<QSocketNotifier> notificateur;

socklen_t Adresse(sockaddr_un& a) {
  const std::string nom = Nom_Instance(platform::preferencesFolder().string());
  a = sockaddr_un{};
  a.sun_family = AF_UNIX;
  const size_t n = std::min(nom.size(), sizeof a.sun_path - 1);
  std::memcpy(a.sun_path + 1, nom.data(), n);  // sun_path[0] stays 0: the abstract namespace
  return static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + n);
}

void Recoit() {
  const int c = ::accept4(ecoute, nullptr, nullptr, SOCK_CLOEXEC);
  if (c < 0) return;
  ucred cred{};
  socklen_t l = sizeof cred;
  if (::getsockopt(c, SOL_SOCKET, SO_PEERCRED, &cred, &l) != 0 || cred.uid != ::getuid()) {
    ::close(c);
    return;
  }
  // The other launch writes everything at once and closes; a silent peer is not waited for.
  timeval t{2, 0};
  ::setsockopt(c, SOL_SOCKET, SO_RCVTIMEO, &t, sizeof t);
  std::string recu;
  char buf[4096];
  for (;;) {
    const ssize_t n = ::read(c, buf, sizeof buf);
    if (n > 0) {
      recu.append(buf, static_cast<size_t>(n));
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      break;
    }
  }
  ::close(c);
  std::vector<std::string> documents;
  for (size_t debut = 0; debut < recu.size();) {
    size_t fin = recu.find('\0', debut);
    if (fin == std::string::npos) break;  // cut short: the last path is not whole
    if (fin > debut) documents.push_back(recu.substr(debut, fin - debut));
    debut = fin + 1;
  }
  Protege("App1:Event_OpenDocument", [&] {
    if (documents.empty()) Montre_Barre(true);
    for (const std::string& d : documents) Event_OpenDocument(d);
    Event_EnableMenuItems();
  });
}

}  // namespace

std::string Nom_Instance(const std::string& dossierPreferences) {
  const std::uint64_t h = Empreinte::Fnv1a(dossierPreferences);
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
  return "Corvane-" + std::to_string(::getuid()) + "-" + hex;
}

bool Remet_A_Instance(const std::vector<std::string>& documents) {
  const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (s < 0) return false;
  sockaddr_un a;
  const socklen_t l = Adresse(a);
  if (::connect(s, reinterpret_cast<const sockaddr*>(&a), l) != 0) {
    ::close(s);
    return false;
  }
  std::string message;
  for (const std::string& d : documents) {
    std::error_code ec;
    const std::filesystem::path p = std::filesystem::absolute(d, ec);  // the other's folder differs
    message += ec ? d : p.string();
    message += '\0';
  }
  bool ok = true;
  for (size_t fait = 0; fait < message.size();) {
    const ssize_t n = ::send(s, message.data() + fait, message.size() - fait, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = false;
      break;
    }
    fait += static_cast<size_t>(n);
  }
  ::close(s);
  return ok;
}

void Ecoute_Instance() {
  if (ecoute >= 0) return;
  const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (s < 0) return;
  sockaddr_un a;
  const socklen_t l = Adresse(a);
  // Taken already (another launch got there first): this one simply runs alone.
  if (::bind(s, reinterpret_cast<const sockaddr*>(&a), l) != 0 || ::listen(s, 8) != 0) {
    ::close(s);
    return;
  }
  ecoute = s;
  notificateur = std::make_unique<QSocketNotifier>(s, QSocketNotifier::Read);
  QObject::connect(notificateur.get(), &QSocketNotifier::activated, [] { Recoit(); });
}

void Fin_Ecoute_Instance() {
  notificateur.reset();
  if (ecoute >= 0) ::close(ecoute);
  ecoute = -1;
}

}  // namespace App1
