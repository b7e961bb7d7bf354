#include "foundation/systeme/CvFile.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <random>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Flux.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/Guid.h"
#include "foundation/noyau/RepertoireTemporaire.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/systeme/CheminsPrive.h"
#include "foundation/systeme/CvPath.h"
#include "foundation/systeme/Ressources.h"

namespace tessaron {

namespace {

constexpr const char* KAttributCreation = "user.tessaron.creation";

bool Etat(UStringView APath, struct stat& AEtat) {
  return chemins::EtatSysteme(APath, AEtat);
}

// The characters of the temporary names (as mkstemp draws them).
char CaractereTemporaire(std::mt19937_64& AGenerateur) {
  static constexpr char KCaracteres[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  return KCaracteres[AGenerateur() % (sizeof KCaracteres - 1)];
}

}  // namespace

bool TFile::Exists(UStringView APath) {
  struct stat e;
  return Etat(APath, e) && !S_ISDIR(e.st_mode);
}

bool TFile::Delete(UStringView APath) {
  if (APath.empty()) return false;
  return SystemeFichiers().Supprimer(TPath::VersNatif(APath)) == 0;
}

bool TFile::SameFile(UStringView APath1, UStringView APath2) {
  ISystemeFichiers& LSysteme = SystemeFichiers();
  TDescripteurFichier f1(LSysteme.Ouvrir(TPath::VersNatif(APath1), O_RDONLY | O_CLOEXEC));
  TDescripteurFichier f2(LSysteme.Ouvrir(TPath::VersNatif(APath2), O_RDONLY | O_CLOEXEC));
  if (!f1.Valide() || !f2.Valide()) return false;
  struct stat e1, e2;
  if (LSysteme.EtatOuvert(f1.Get(), &e1) != 0 || LSysteme.EtatOuvert(f2.Get(), &e2) != 0 ||
      e1.st_size != e2.st_size)
    return false;
  char a[65536], b[65536];
  int64_t LReste = e1.st_size;
  while (LReste > 0) {
    size_t n = static_cast<size_t>(std::min<int64_t>(LReste, sizeof a));
    if (!LireTout(f1.Get(), a, n) || !LireTout(f2.Get(), b, n) || std::memcmp(a, b, n) != 0)
      return false;
    LReste -= static_cast<int64_t>(n);
  }
  return true;
}

TDateTime TFile::CreationTime(UStringView APath) {
  if (APath.empty()) return 0;
  std::string n = TPath::VersNatif(APath);
  char LValeur[64];
  ssize_t t = SystemeFichiers().LireAttribut(n, KAttributCreation, LValeur, sizeof LValeur - 1);
  if (t > 0) {
    LValeur[t] = 0;
    char* LFin = nullptr;
    double d = std::strtod(LValeur, &LFin);
    if (LFin && *LFin == 0) return d;
  }
  struct statx x;
  if (SystemeFichiers().EtatEtendu(n, STATX_BTIME | STATX_MTIME, &x) != 0) return 0;
  struct statx_timestamp s = (x.stx_mask & STATX_BTIME) ? x.stx_btime : x.stx_mtime;
  struct timespec i {
    static_cast<time_t>(s.tv_sec), static_cast<long>(s.tv_nsec)
  };
  return chemins::VersDateTimeLocal(i);
}

TDateTime TFile::LastWriteTime(UStringView APath) {
  struct stat e;
  if (!Etat(APath, e)) return 0;
  return chemins::VersDateTimeLocal(e.st_mtim);
}

int64_t TFile::GetSize(UStringView APath) {
  struct stat e;
  if (!Etat(APath, e)) return 0;
  return e.st_size;
}

UString TFile::TailleEnChaine(int64_t ATaille) {
  static const char16_t* const KUnites[] = {u"o.", u" Ko", u" Mo", u" Go", u" To"};
  const uint64_t t = static_cast<uint64_t>(ATaille);
  int u = 0;
  for (int i = 4; i > 0; --i)
    if ((t >> (10 * i)) != 0) {
      u = i;
      break;
    }
  double x = static_cast<double>(t) / static_cast<double>(uint64_t(1) << (10 * u));
  int LDecimales = x < 10 ? 2 : (x < 100 ? 1 : 0);
  return Format(u"%.*f", {LDecimales, x}) + KUnites[u];
}

UString TFile::ReplaceIllegalChars(UStringView APath, char16_t AReplaceTo,
                                   UStringView AExtraIllegal) {
  static constexpr UStringView KInterdits = u"\\/:*?\"<>|";
  UString r(APath);
  for (char16_t& c : r)
    if (KInterdits.find(c) != UStringView::npos || AExtraIllegal.find(c) != UStringView::npos)
      c = AReplaceTo;
  return r;
}

UString TFile::ExactFileCase(UStringView APath) {
  UString LNom = TPath::ExtractFileName(APath);
  if (LNom.empty()) return UString();
  std::string LComplet = TPath::VersNatif(TPath::Expand(APath));
  struct stat e;
  if (SystemeFichiers().EtatLien(LComplet, &e) != 0) return UString();
  // Only the last component's case is checked against the given name.
  size_t p = LComplet.find_last_of('/');
  std::string LReel = LComplet.substr(p + 1);
  if (!chemins::MemeNomSansCasse(LReel, VersUtf8(LNom))) return UString();
  return DepuisUtf8(LComplet);
}

UString TFile::ExpandName(UStringView APath) {
  if (!TPath::ExtractFilePath(APath).empty()) return UString(APath);
  return TPath::Expand(APath);
}

void TFile::ModifierDateDeCreationDuFichier(UStringView ANomFichier, TDateTime aDateCreation) {
  TDescripteurFichier f(
      SystemeFichiers().Ouvrir(TPath::VersNatif(ANomFichier), O_WRONLY | O_CLOEXEC));
  if (!f.Valide()) return;
  char LValeur[64];
  int n = std::snprintf(LValeur, sizeof LValeur, "%.17g", aDateCreation.Valeur);
  SystemeFichiers().EcrireAttributOuvert(f.Get(), KAttributCreation, LValeur,
                                         static_cast<size_t>(n), 0);
}

bool TFile::DroitReelDEcrireDansRepertoire(UStringView APathRep) {
  UString LNom = TPath::Make(APathRep, NouveauGUID().VersTexte());
  std::string n = TPath::VersNatif(LNom);
  ISystemeFichiers& LSysteme = SystemeFichiers();
  TDescripteurFichier f(LSysteme.Ouvrir(n, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
  if (!f.Valide()) return false;
  f.Fermer();
  LSysteme.Supprimer(n);
  return true;
}

bool TFile::EstCheminUNC(UStringView APathRep) {
  return APathRep.starts_with(u"\\\\");
}

UString TFile::NomFichierTemporaire(UStringView APathRep, UStringView APrefixe,
                                    UStringView AExtension) {
  std::string LDossier;
  try {
    LDossier =
        APathRep.empty() ? VersUtf8(RepertoireTemporairePrive()) : TPath::VersNatif(APathRep);
  } catch (const Exception&) {
    return UString();
  }
  while (LDossier.size() > 1 && LDossier.back() == '/') LDossier.pop_back();
  std::string LPrefixe = VersUtf8(ReplaceIllegalChars(APrefixe.substr(0, 3), u'_'));
  std::string LSuffixe = AExtension.empty() ? std::string(".tmp") : VersUtf8(AExtension);
  if (LSuffixe.find('/') != std::string::npos) return UString();
  // Six random characters, drawn again while the name is taken.
  thread_local std::mt19937_64 LGenerateur{std::random_device{}()};
  for (int LEssai = 0; LEssai < 100; ++LEssai) {
    std::string LNom = LDossier + "/" + LPrefixe;
    for (int i = 0; i < 6; ++i) LNom += CaractereTemporaire(LGenerateur);
    LNom += LSuffixe;
    TDescripteurFichier f(
        SystemeFichiers().Ouvrir(LNom, O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (f.Valide()) return DepuisUtf8(LNom);
    if (errno != EEXIST) return UString();
  }
  return UString();
}

void TFile::VerifierExistenceFichierEx(UStringView ANomFichier, bool AEstServiceWindows) {
  if (Exists(ANomFichier)) return;
  UStringView n = ANomFichier;
  bool LUnc = false;
  if (n.starts_with(u"\\\\?\\UNC\\"))
    LUnc = n.size() > 8 && n[8] != u'\\';
  else if (n.starts_with(u"\\\\") && !n.starts_with(u"\\\\?\\") && !n.starts_with(u"\\\\.\\"))
    LUnc = n.size() > 2 && n[2] != u'\\';
  if (AEstServiceWindows && LUnc) throw Exception(Charger(RS_DossierReseauInaccessible));
  throw Exception(Format(RS_FichierInexistant, {UString(ANomFichier)}));
}

TListeFichiers::~TListeFichiers() {
  for (auto& e : FElements)
    if (e.Proprietaire) delete e.Stream;
}

void TListeFichiers::AjouterFichier(const UString& ANomFichierComplet, TStream* AStream,
                                    bool AProprietaire) {
  FElements.push_back({ANomFichierComplet, AStream, AProprietaire});
}

}  // namespace tessaron
