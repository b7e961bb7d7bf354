// The systemd unit text of an instance.
#include "service/application/UniteSystemd.h"

#include <cctype>

namespace tessaron {

namespace {

// systemd quoting of one ExecStart argument: in double quotes, "\" and '"'
// escaped, "%" and "$" doubled (no specifier or variable expands).
void AjouterArgumentSystemd(std::string& r, std::string_view a) {
  // The quotes are written even for an empty argument, which keeps its place in the command line.
  // An argument a"5% becomes "a\"5%%".
  r += '"';
  for (char c : a) {
    if (c == '\\' || c == '"') r += '\\';
    if (c == '%' || c == '$') r += c;
    r += c;
  }
  r += '"';
}

// For free text such as Description, which is not quoted: only the percent sign is special there,
// so "$" and quotes stay as they are.
std::string SansSpecificateursSystemd(std::string_view t) {
  std::string r;
  for (char c : t) {
    if (c == '%') r += '%';
    r += c;
  }
  return r;
}

}  // namespace

std::string NomUniteSystemd(UStringView AIdent) {
  static const char KHexa[] = "0123456789abcdef";
  std::string r = "tessaron-";
  // Unsigned bytes keep isalnum defined and both indexes within 0 to 15. A space gives \x20, and
  // "é", two bytes in UTF-8, gives \xc3\xa9.
  for (unsigned char c : VersUtf8(AIdent)) {
    if (std::isalnum(c) || c == ':' || c == '_' || c == '.' || c == '-') {
      r += static_cast<char>(c);
    } else {
      r += "\\x";
      r += KHexa[c >> 4];
      r += KHexa[c & 15];
    }
  }
  return r + ".service";
}

std::string TexteUniteSystemd(const TypeEnregistrementInstance& E, bool ANotify) {
  std::string r = "[Unit]\nDescription=";
  r += SansSpecificateursSystemd(VersUtf8(E.Titre));
  r += "\n";
  if (!E.Dependances.empty()) {
    std::string LListe;
    for (const UString& d : E.Dependances)
      LListe += (LListe.empty() ? "" : " ") + NomUniteSystemd(d);
    // Requires alone sets no order; After makes this unit start once the others have started.
    r += "Requires=" + LListe + "\nAfter=" + LListe + "\n";
  }
  if (!E.ActionsEchec.empty()) {
    r += "StartLimitIntervalSec=" + std::to_string(E.RemiseAZeroEchecsS) + "\n";
    // One start is allowed per failure action within the interval; only the first action's delay
    // is used, as RestartSec.
    r += "StartLimitBurst=" + std::to_string(E.ActionsEchec.size()) + "\n";
  }
  r += "\n[Service]\nType=";
  r += ANotify ? "notify" : "simple";
  r += "\nExecStart=";
  for (size_t i = 0; i < E.Arguments.size(); ++i) {
    if (i > 0) r += ' ';
    AjouterArgumentSystemd(r, VersUtf8(E.Arguments[i]));
  }
  r += "\n";
  if (E.ActionsEchec.empty()) {
    r += "Restart=no\n";
  } else {
    r +=
        "Restart=on-failure\nRestartSec=" + std::to_string(E.ActionsEchec.front().DelaiMs) + "ms\n";
  }
  if (!E.Compte.empty()) r += "User=" + VersUtf8(E.Compte) + "\n";
  // The browser console listens on port 80 by default.
  r += "AmbientCapabilities=CAP_NET_BIND_SERVICE\n";
  // Boot, system and automatic modes (0 to 2) get the section that enabling needs; manual and
  // disabled ones do not.
  if (E.ModeDemarrage <= SERVICE_AUTO_START) r += "\n[Install]\nWantedBy=multi-user.target\n";
  return r;
}

}  // namespace tessaron
