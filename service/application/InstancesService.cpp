// The instance records: names, the record's text and its checked reading,
// and the file helpers the service manager's units share.
#include "service/application/InstancesService.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <charconv>

#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/objets/AdminJournal.h"
#include "service/application/ServiceNTCorva.h"

namespace tessaron {

namespace {

// Turns an installed instance's record into text and back, and gives the file and process checks
// that go with it. Writing escapes each value onto its own "key=value" line; reading splits the
// same lines, undoes the escapes, then checks names, arguments and account before handing anything
// to the caller. The file helpers go through SystemeFichiers, report failure by a false or zero
// result, and keep no state between calls. Pid and status reading are built on the same bounded
// file read.
constexpr size_t KArgumentsMax = 256;
constexpr size_t KActionsEchecMax = 8;
// One day, 86,400,000 ms, which fits easily in 32 bits.
constexpr uint32_t KDelaiActionMaxMs = 24u * 3600u * 1000u;

// --- names and fields ---

bool EstHexaNomInstance(char16_t c) {
  return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// A text of 38 units must carry both braces, which are cut off so that one set of positions serves
// both forms. The hyphens then sit at 8, 13, 18 and 23, and the other positions must be
// hexadecimal digits.
bool EstGuidTexte(UStringView n) {
  if (n.size() == 38) {
    if (n.front() != u'{' || n.back() != u'}') return false;
    n = n.substr(1, 36);
  }
  if (n.size() != 36) return false;
  for (size_t i = 0; i < n.size(); ++i) {
    const bool LTiret = i == 8 || i == 13 || i == 18 || i == 23;
    if (LTiret ? n[i] != u'-' : !EstHexaNomInstance(n[i])) return false;
  }
  return true;
}

// --- record text ---

void AjouterEchappe(std::string& r, std::string_view v) {
  for (char c : v) {
    if (c == '\\')
      r += "\\\\";
    else if (c == '\n')
      r += "\\n";
    else if (c == '\r')
      r += "\\r";
    else
      r += c;
  }
}

// The inverse of AjouterEchappe. An unknown escape, or a backslash that ends the value, is refused
// rather than kept as it stands. On false, r holds only the part read so far.
bool Desechapper(std::string_view v, std::string& r) {
  r.clear();
  for (size_t i = 0; i < v.size(); ++i) {
    if (v[i] != '\\') {
      r += v[i];
      continue;
    }
    if (++i == v.size()) return false;
    switch (v[i]) {
      case '\\':
        r += '\\';
        break;
      case 'n':
        r += '\n';
        break;
      case 'r':
        r += '\r';
        break;
      default:
        return false;
    }
  }
  return true;
}

UString ErreurChamp(const char* AQuoi, std::string_view ACle) {
  return DepuisUtf8(std::string(AQuoi) + " « " + std::string(ACle) + " »");
}

}  // namespace

bool SansCaractereControleInstance(UStringView t) {
  return std::none_of(t.begin(), t.end(), [](char16_t c) { return c < 0x20 || c == 0x7F; });
}

// Digits and "-" are refused in first position: "a-1" passes, "1a" and "-a" do not.
bool NomCompteValide(UStringView n) {
  if (n.empty() || n.size() > 32) return false;
  for (size_t i = 0; i < n.size(); ++i) {
    const char16_t c = n[i];
    const bool LOk =
        (c >= u'a' && c <= u'z') || c == u'_' || (i > 0 && ((c >= u'0' && c <= u'9') || c == u'-'));
    if (!LOk) return false;
  }
  return true;
}

// The digit test keeps out signs and spaces, and from_chars reports the overflow that ten digits
// still allow: "4294967295" is read, "4294967296" is refused.
bool LireNombreEnregistrement(std::string_view v, uint32_t& n) {
  if (v.empty() || v.size() > 10 ||
      !std::all_of(v.begin(), v.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  return std::from_chars(v.data(), v.data() + v.size(), n).ec == std::errc{};
}

// The size is checked after each block, so on false ATexte may hold a partial text, or one longer
// than AMax; use it only when the result is true.
bool LireFichierInstance(const std::string& AChemin, std::string& ATexte, size_t AMax,
                         bool AVerrouPartage) {
  ISystemeFichiers& LFs = SystemeFichiers();
  const int fd = LFs.Ouvrir(AChemin, O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return false;
  if (AVerrouPartage) LFs.VerrouFichier(fd, LOCK_SH);
  ATexte.clear();
  char LTampon[4096];
  bool LOk = true;
  for (;;) {
    const ssize_t n = LFs.Lire(fd, LTampon, sizeof LTampon);
    if (n < 0) {
      // A signal interrupted the read before any byte came; this is not a failure, so the read is
      // tried again.
      if (errno == EINTR) continue;
      LOk = false;
      break;
    }
    if (n == 0) break;
    ATexte.append(LTampon, static_cast<size_t>(n));
    if (ATexte.size() > AMax) {
      LOk = false;
      break;
    }
  }
  LFs.Fermer(fd);
  return LOk;
}

bool EcrireFichierInstance(const std::string& AChemin, const std::string& ATexte) {
  ISystemeFichiers& LFs = SystemeFichiers();
  // In the same folder as the target, so the rename stays within one file system and replaces the
  // old file in one step.
  const std::string LTemporaire = AChemin + ".tmp";
  const int fd =
      LFs.Ouvrir(LTemporaire, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) return false;
  bool LOk = true;
  // A write may take only part of the text; LFait counts what is done and the next turn continues
  // from there.
  for (size_t LFait = 0; LOk && LFait < ATexte.size();) {
    const ssize_t n = LFs.Ecrire(fd, ATexte.data() + LFait, ATexte.size() - LFait);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0)
      LOk = false;
    else
      LFait += static_cast<size_t>(n);
  }
  // The content must reach the disk before the rename, or a crash could leave the final name on an
  // incomplete file.
  LOk = LOk && LFs.Synchroniser(fd) == 0;
  // Fermer stands first so that the descriptor is closed even when an earlier step failed.
  LOk = LFs.Fermer(fd) == 0 && LOk;
  const std::string LDossier = AChemin.substr(0, AChemin.rfind('/'));
  // Syncing the folder makes the rename itself durable. If only that last step fails, the result
  // is false although the new file is already in place.
  LOk = LOk && LFs.Renommer(LTemporaire, AChemin) == 0 && LFs.SynchroniserDossier(LDossier) == 0;
  if (!LOk) LFs.Supprimer(LTemporaire);
  return LOk;
}

// Creates one level per turn, from the root down: "/a/b" gives an empty prefix, which is skipped,
// then "/a", then "/a/b".
bool CreerDossierInstances(const std::string& ADossier) {
  ISystemeFichiers& LFs = SystemeFichiers();
  std::string LChemin;
  size_t LDebut = 0;
  while (LDebut <= ADossier.size()) {
    size_t LFin = ADossier.find('/', LDebut);
    if (LFin == std::string::npos) LFin = ADossier.size();
    LChemin = ADossier.substr(0, LFin);
    if (!LChemin.empty() && LFs.CreerDossier(LChemin, 0755) != 0 && errno != EEXIST) return false;
    LDebut = LFin + 1;
  }
  // EEXIST is also what a plain file of that name gives, so the final path is checked to be a
  // folder.
  struct stat e {};
  return LFs.EtatChemin(ADossier, &e) == 0 && S_ISDIR(e.st_mode);
}

// --- live state ---

pid_t LirePidInstance(const std::string& AChemin) {
  std::string t;
  if (!LireFichierInstance(AChemin, t, 32, false)) return 0;
  while (!t.empty() && (t.back() == '\n' || t.back() == ' ')) t.pop_back();
  uint32_t n = 0;
  // Zero and values above INT32_MAX are refused: the cast to pid_t would make the latter negative,
  // and kill takes zero or a negative number for a group of processes.
  if (!LireNombreEnregistrement(t, n) || n == 0 || n > static_cast<uint32_t>(INT32_MAX)) return 0;
  return static_cast<pid_t>(n);
}

bool ProcessusInstanceVivant(pid_t APid) {
  // Signal 0 sends nothing and only tests existence; EPERM means that the process exists but
  // belongs to another user.
  if (APid <= 0 || (::kill(APid, 0) != 0 && errno != EPERM)) return false;
  std::string LStat;
  if (!LireFichierInstance("/proc/" + std::to_string(APid) + "/stat", LStat, 4096, false))
    return true;
  // The state letter follows the command name, which may itself contain parentheses, hence the
  // search for the last one: in "12 (a) b) Z" it is at 8 and the state at 10. A line without this
  // shape counts as alive.
  const size_t p = LStat.rfind(')');
  return p == std::string::npos || p + 2 >= LStat.size() || LStat[p + 2] != 'Z';
}

bool LireStatutDossierInstance(const std::string& ADossierInstance, TypeStatutServiceNT& AStatut) {
  std::string t;
  return LireFichierInstance(ADossierInstance + "/execution/statut", t, 256, false) &&
         LireLigneStatut(t, AStatut);
}

void JournaliserRejetInstance(const UString& AMessage) {
  if (IPtr<IAdminJournalEvenement> LJournal = GetAdminJournalEvenement())
    LJournal->AjouterEvenement(u"TRACE", 2, AMessage);
}

bool NomInstanceValide(UStringView ANom) {
  // Tested first because the character rule below would refuse the braces. That rule has neither
  // "/" nor ".", so a name cannot be ".." or span several folders.
  if (EstGuidTexte(ANom)) return true;
  if (ANom.empty() || ANom.size() > 64) return false;
  return std::all_of(ANom.begin(), ANom.end(), [](char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
           c == u' ' || c == u'_' || c == u'-';
  });
}

// The repeated keys keep the order of their vectors, which matters for the arguments. An "="
// inside a value needs no escape, since the reader splits at the first one.
std::string EcrireEnregistrementInstance(const TypeEnregistrementInstance& E) {
  std::string r;
  auto Ligne = [&r](std::string_view c, std::string_view v) {
    r += c;
    r += '=';
    AjouterEchappe(r, v);
    r += '\n';
  };
  Ligne("Ident", VersUtf8(E.Ident));
  Ligne("Titre", VersUtf8(E.Titre));
  Ligne("Description", VersUtf8(E.Description));
  for (const UString& a : E.Arguments) Ligne("Argument", VersUtf8(a));
  Ligne("ModeDemarrage", std::to_string(E.ModeDemarrage));
  Ligne("DemarrageDiffere", E.DemarrageDiffere ? "1" : "0");
  for (const TypeActionEchec& a : E.ActionsEchec) Ligne("ActionEchec", std::to_string(a.DelaiMs));
  Ligne("RemiseAZeroEchecs", std::to_string(E.RemiseAZeroEchecsS));
  for (const UString& d : E.Dependances) Ligne("Dependance", VersUtf8(d));
  Ligne("Groupe", VersUtf8(E.Groupe));
  Ligne("Compte", VersUtf8(E.Compte));
  return r;
}

// Fills a local record and moves it to AEnregistrement only after the last check, so a refused
// text leaves the caller's record untouched.
bool LireEnregistrementInstance(std::string_view ATexte,
                                TypeEnregistrementInstance& AEnregistrement, UString& AErreur) {
  AErreur.clear();
  if (ATexte.size() > KTailleMaxEnregistrement) {
    AErreur = u"enregistrement trop long";
    return false;
  }
  // Decoding and encoding again must give the same bytes; a difference shows a sequence that is
  // not valid UTF-8.
  if (ATexte.find('\0') != std::string_view::npos || VersUtf8(DepuisUtf8(ATexte)) != ATexte) {
    AErreur = u"texte UTF-8 invalide";
    return false;
  }
  TypeEnregistrementInstance E;
  // Keys that must appear exactly once, even with an empty value. Argument, ActionEchec and
  // Dependance may repeat and are therefore not listed.
  static constexpr std::string_view KUniques[] = {
      "Ident",  "Titre", "Description", "ModeDemarrage", "DemarrageDiffere", "RemiseAZeroEchecs",
      "Groupe", "Compte"};
  bool LVus[std::size(KUniques)] = {};
  std::string LValeur;
  while (!ATexte.empty()) {
    const size_t LFin = ATexte.find('\n');
    // Each line must end with a line break, so a text cut in the middle of a line is refused.
    if (LFin == std::string_view::npos) {
      AErreur = u"dernière ligne inachevée";
      return false;
    }
    const std::string_view LLigne = ATexte.substr(0, LFin);
    ATexte.remove_prefix(LFin + 1);
    const size_t LEgal = LLigne.find('=');
    if (LEgal == std::string_view::npos) {
      AErreur = ErreurChamp("ligne sans", "=");
      return false;
    }
    const std::string_view LCle = LLigne.substr(0, LEgal);
    if (!Desechapper(LLigne.substr(LEgal + 1), LValeur)) {
      AErreur = ErreurChamp("échappement invalide dans", LCle);
      return false;
    }
    const auto LUnique = std::find(std::begin(KUniques), std::end(KUniques), LCle);
    if (LUnique != std::end(KUniques)) {
      bool& LVu = LVus[LUnique - std::begin(KUniques)];
      if (LVu) {
        AErreur = ErreurChamp("champ répété", LCle);
        return false;
      }
      LVu = true;
    }
    // In the chain below, a numeric key with a bad value fails its own condition and drops to the
    // final branch: "ModeDemarrage=7" exceeds SERVICE_DISABLED (4) and is refused there.
    uint32_t n = 0;
    const UString LTexte = DepuisUtf8(LValeur);
    if (LCle == "Ident")
      E.Ident = LTexte;
    else if (LCle == "Titre")
      E.Titre = LTexte;
    else if (LCle == "Description")
      E.Description = LTexte;
    else if (LCle == "Groupe")
      E.Groupe = LTexte;
    else if (LCle == "Compte")
      E.Compte = LTexte;
    else if (LCle == "Argument")
      E.Arguments.push_back(LTexte);
    else if (LCle == "Dependance")
      E.Dependances.push_back(LTexte);
    else if (LCle == "ModeDemarrage" && LireNombreEnregistrement(LValeur, n) &&
             n <= SERVICE_DISABLED)
      E.ModeDemarrage = n;
    else if (LCle == "DemarrageDiffere" && (LValeur == "0" || LValeur == "1"))
      E.DemarrageDiffere = LValeur == "1";
    else if (LCle == "RemiseAZeroEchecs" && LireNombreEnregistrement(LValeur, n))
      E.RemiseAZeroEchecsS = n;
    else if (LCle == "ActionEchec" && LireNombreEnregistrement(LValeur, n) &&
             n <= KDelaiActionMaxMs)
      E.ActionsEchec.push_back({n});
    else {
      // ActionEchec is named apart because it is a known key missing from KUniques; without that
      // test its bad values would be reported as an unknown field.
      AErreur =
          ErreurChamp(LUnique != std::end(KUniques) || LCle == "ActionEchec" ? "valeur invalide de"
                                                                             : "champ inconnu",
                      LCle);
      return false;
    }
  }
  for (size_t i = 0; i < std::size(KUniques); ++i)
    if (!LVus[i]) {
      AErreur = ErreurChamp("champ manquant", KUniques[i]);
      return false;
    }
  if (!NomInstanceValide(E.Ident)) {
    AErreur = u"nom d'instance invalide";
    return false;
  }
  // The smallest vector accepted is a program and the switch, such as "/opt/x" and "-svc". The
  // size test comes first because front() and back() need a vector that is not empty.
  const bool LArgumentsValides =
      E.Arguments.size() >= 2 && E.Arguments.size() <= KArgumentsMax &&
      E.Arguments.front().size() > 1 && E.Arguments.front()[0] == u'/' &&
      E.Arguments.back() == u"-svc" &&
      std::all_of(E.Arguments.begin(), E.Arguments.end(), [](const UString& a) {
        return !a.empty() && a.size() <= 4096 && SansCaractereControleInstance(a);
      });
  if (!LArgumentsValides) {
    AErreur = u"vecteur d'arguments invalide";
    return false;
  }
  // Description is not tested here, so it may hold line breaks, which the escapes carry through
  // the text.
  if (!SansCaractereControleInstance(E.Titre) || !SansCaractereControleInstance(E.Groupe) ||
      E.ActionsEchec.size() > KActionsEchecMax ||
      !std::all_of(E.Dependances.begin(), E.Dependances.end(),
                   [](const UString& d) { return NomInstanceValide(d); })) {
    AErreur = u"champ invalide";
    return false;
  }
  // An empty account is accepted, but its key must still be present.
  if (!E.Compte.empty() && !NomCompteValide(E.Compte)) {
    AErreur = ErreurChamp("valeur invalide de", "Compte");
    return false;
  }
  AEnregistrement = std::move(E);
  return true;
}

}  // namespace tessaron
