/*
 * Replaces an uncompacted base file with the bytes that an outside conversion library makes from
 * it. Compacter walks the list from Bibliotheques, stops at the first library that accepts the
 * product and version, and gives its entry points to CompacterAvec. That method converts the whole
 * file in memory, writes the original bytes to a backup and only then swaps the base. The helpers
 * report failure by returning false; Compacter turns that, or the lack of a library, into an
 * exception. Scope objects unload the libraries and remove half-written files on the early
 * returns.
 */
#include "school/base/CompactageNetBase.h"

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <set>
#include <utility>

#include "foundation/noyau/Format.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/objets/AdminJournal.h"
#include "foundation/serialisation/InformationApplication.h"
#include "foundation/serialisation/Resultat.h"
#include "foundation/systeme/CvPath.h"
#include "foundation/systeme/CvPatience.h"
#include "service/application/LigneDeCommande.h"

namespace tessaron {

namespace {

// The folder of a path (with no trailing "/"; "." for a bare name) and its
// last component.
std::pair<std::string, std::string> DossierEtNom(const std::string& AChemin) {
  const size_t p = AChemin.rfind('/');
  if (p == std::string::npos) return {".", AChemin};
  // "/b" has its slash at 0, where substr would give an empty folder, so the root is named; "/a/b"
  // gives "/a" and "b".
  return {p == 0 ? "/" : AChemin.substr(0, p), AChemin.substr(p + 1)};
}

// ANom less the text from its last dot (none when it has no dot).
std::string SansExtension(const std::string& ANom) {
  const size_t p = ANom.rfind('.');
  return p == std::string::npos ? ANom : ANom.substr(0, p);
}

bool EstFichierRegulier(const std::string& AChemin) {
  struct stat s {};
  return SystemeFichiers().EtatLien(AChemin, &s) == 0 && S_ISREG(s.st_mode);
}

void Journaliser(const UString& ATexte) {
  if (auto j = GetAdminJournalEvenement()) j->AjouterEvenement(u"TRACE", 2, ATexte);
}

// A loaded library, closed on leaving the scope.
class TBibliotheque {
 public:
  // RTLD_NOW makes a library with unresolved functions fail here rather than in the middle of a
  // conversion. RTLD_LOCAL keeps its symbols out of the lookups of libraries loaded later, which
  // matters as they export the same names.
  explicit TBibliotheque(const std::string& AChemin)
      : FPoignee(dlopen(AChemin.c_str(), RTLD_NOW | RTLD_LOCAL)) {}
  ~TBibliotheque() {
    if (FPoignee) dlclose(FPoignee);
  }
  // A copy would close the same handle twice.
  TBibliotheque(const TBibliotheque&) = delete;
  TBibliotheque& operator=(const TBibliotheque&) = delete;
  bool Chargee() const { return FPoignee != nullptr; }
  template <class F>
  F Fonction(const char* ANom) const {
    // Null when the symbol is absent too. The pointer is valid only while this object lives, since
    // the destructor unloads the code behind it.
    return FPoignee ? reinterpret_cast<F>(dlsym(FPoignee, ANom)) : nullptr;
  }

 private:
  void* FPoignee;
};

// Removes the file on leaving the scope unless kept.
struct TFichierProvisoire {
  std::string Chemin;
  bool Garder = false;
  ~TFichierProvisoire() {
    if (!Garder && !Chemin.empty()) SystemeFichiers().Supprimer(Chemin);
  }
};

bool EcrireEtSynchroniser(int d, const void* AOctets, size_t ATaille) {
  return EcrireTout(d, AOctets, ATaille) && SystemeFichiers().Synchroniser(d) == 0;
}

}  // namespace

std::vector<std::string> TCompactageNetBase::NomsSauvegarde(const std::string& ANomFichier) {
  const auto [LDossier, LNom] = DossierEtNom(ANomFichier);
  const std::string LBase = SansExtension(LNom);
  std::vector<std::string> r;
  std::set<std::string> LVus;
  for (int k = 0; k < KEssaisSauvegarde; ++k) {
    const std::string LSuffixe = "_CMD" + (k == 0 ? std::string() : std::to_string(k));
    // "ecole.dat" gives "ecole_CMD.bak", then "ecole_CMD1.bak". "ma.base.dat" leaves "ma.base",
    // whose first try is cut to "ma.bak"; the second is cut to the same name and becomes
    // "ma.base_CMD1.bak".
    std::string n = SansExtension(LBase + LSuffixe) + ".bak";
    // "ma.base" + "_CMD1" loses "base_CMD1" as its extension: the same name
    // at every try, so a repeated name keeps the whole suffix.
    if (!LVus.insert(n).second) {
      n = LBase + LSuffixe + ".bak";
      if (!LVus.insert(n).second) continue;
    }
    r.push_back(LDossier + "/" + n);
  }
  return r;
}

bool EcrireSauvegardeCompactage(const std::string& ANomFichier, const std::string& AOctets,
                                std::string& ASauvegarde) {
  ASauvegarde.clear();
  for (const std::string& n : TCompactageNetBase::NomsSauvegarde(ANomFichier)) {
    // O_EXCL makes the test for a free name and the creation one step, so an earlier backup is
    // never opened or truncated.
    TDescripteurFichier d(
        SystemeFichiers().Ouvrir(n, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (!d.Valide()) {
      // Only a taken name leads to the next try; another error ends the search at once.
      if (errno == EEXIST) continue;
      return false;
    }
    // Declared after the open has succeeded, so that leaving the scope can only remove a file
    // created here.
    TFichierProvisoire LProvisoire{n};
    if (!EcrireEtSynchroniser(d.Get(), AOctets.data(), AOctets.size())) return false;
    // Closed explicitly because a write error may be reported only at this point.
    if (d.Fermer() != 0) return false;
    // The folder is synced as well, to make the new name durable before the caller replaces the
    // base.
    if (SystemeFichiers().SynchroniserDossier(DossierEtNom(n).first) != 0) return false;
    LProvisoire.Garder = true;
    ASauvegarde = n;
    return true;
  }
  return false;
}

bool RemplacerFichierBase(const std::string& ANomFichier, const void* AOctets, size_t ATaille) {
  struct stat s {};
  // Read first for the mode to copy; a base that cannot be examined is not replaced.
  if (SystemeFichiers().EtatChemin(ANomFichier, &s) != 0) return false;
  // The name is fixed and opened with O_TRUNC, so a file left by an interrupted run is
  // overwritten.
  TFichierProvisoire LProvisoire{ANomFichier + ".compactage"};
  TDescripteurFichier d(
      SystemeFichiers().Ouvrir(LProvisoire.Chemin, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
  if (!d.Valide()) {
    // Nothing was opened: the empty path keeps the destructor from deleting a file of that name.
    LProvisoire.Chemin.clear();
    return false;
  }
  // The mask keeps the permission bits and drops the file type. The mode is set before the rename,
  // so the base never appears under its name with the 0600 of the creation.
  if (SystemeFichiers().ChangerModeOuvert(d.Get(), s.st_mode & 07777) != 0) return false;
  if (!EcrireEtSynchroniser(d.Get(), AOctets, ATaille)) return false;
  if (d.Fermer() != 0) return false;
  // Both names are in the same folder, hence on one file system, where a rename puts the complete
  // new file in place of the old one in a single step.
  if (SystemeFichiers().Renommer(LProvisoire.Chemin, ANomFichier) != 0) return false;
  LProvisoire.Garder = true;
  // Renamed: a failure to sync the folder cannot bring the old base back.
  SystemeFichiers().SynchroniserDossier(DossierEtNom(ANomFichier).first);
  return true;
}

TCompactageNetBase::TCompactageNetBase(UString ADossierProgramme, TypeVersion AVersionProgramme)
    : TObjetInterfacable(true),
      FDossierProgramme(std::move(ADossierProgramme)),
      FVersionProgramme(std::move(AVersionProgramme)) {}

std::vector<std::string> TCompactageNetBase::Bibliotheques() const {
  std::string LDossier =
      VersUtf8(FDossierProgramme.empty() ? TPath::RepertoireExecutable() : FDossierProgramme);
  while (LDossier.size() > 1 && LDossier.back() == '/') LDossier.pop_back();
  std::vector<std::string> r;
  TDescripteurFichier d(SystemeFichiers().Ouvrir(LDossier, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  std::vector<TEntreeDossier> LEntrees;
  // A relative folder yields no library even when it could be opened.
  if (!LDossier.empty() && LDossier.front() == '/' && d.Valide() &&
      SystemeFichiers().ListerDossier(d.Get(), LEntrees) == 0) {
    for (const TEntreeDossier& e : LEntrees) {
      const std::string& n = e.Nom;
      // 11 is the length of "ConvBase.so", the shortest name accepted; the test also keeps the two
      // compare calls within the string.
      if (n.size() < 11 || n.compare(0, 8, "ConvBase") != 0 ||
          n.compare(n.size() - 3, 3, ".so") != 0)
        continue;
      const std::string LChemin = LDossier + "/" + n;
      if (EstFichierRegulier(LChemin)) r.push_back(LChemin);
    }
    // Folder order is arbitrary, and the first library that accepts wins, so sorting makes the
    // choice repeatable. The order is by bytes: "ConvBase10.so" comes before "ConvBase2.so".
    std::sort(r.begin(), r.end());
  }
  UString LOption;
  // Added after the sort, so the library of the option is tried last.
  if (TLigneDeCommande::ValeurParam(u"DllConvBase", LOption) && !LOption.empty()) {
    const std::string c = VersUtf8(LOption);
    if (c.front() == '/' && EstFichierRegulier(c))
      r.push_back(c);
    else
      Journaliser(Format(RS_BibliothequeConversionIgnoree, {LOption}));
  }
  return r;
}

bool TCompactageNetBase::Compacter(const UString& ANomFichier, TypeProduitCorvalis AProduit,
                                   IProgression* AProgression, const TypeVersion& AVersionFichier) {
  const TypeVersion v(AVersionFichier, 4);
  for (const std::string& LChemin : Bibliotheques()) {
    // Must stay alive until CompacterAvec returns, as the functions passed to it are in this
    // library. A refused one is unloaded before the next is loaded.
    TBibliotheque b(LChemin);
    auto LVersionEstGeree = b.Fonction<TVersionEstGeree>("VersionEstGeree");
    if (!LVersionEstGeree) continue;
    // Only the low byte of the answer counts: 0x100 is a refusal, 0x101 an acceptance.
    if ((LVersionEstGeree(static_cast<uint32_t>(AProduit), v.Numeros[0], v.Numeros[1], v.Numeros[2],
                          v.Numeros[3]) &
         0xFF) == 0)
      continue;
    const bool LCompacte =
        CompacterAvec(VersUtf8(ANomFichier), b.Fonction<TConvertir>("Convertir"),
                      b.Fonction<TLibererMemoire>("LibererMemoire"), AProgression);
    // A library that accepted the version and then failed ends the search; the next ones are not
    // tried.
    if (!LCompacte) {
      EExceptionAbandonLecture x(ErreurInconnue, nullptr);
      x.DeterminerMessageEtTitreSelonCause();
      throw x;
    }
    return true;
  }
  TypeVersion LProgramme = FVersionProgramme;
  if (LProgramme.EstVide())
    if (auto i = GetInformationApplication()) LProgramme = i->GetVersion();
  EExceptionAbandonLecture x(CausePreRenseignee, nullptr);
  x.AffecterMessageEtTitre(Format(RS_BaseNonCompactee, {TypeVersion(v, 3).EnChaine() + u".x",
                                                        TypeVersion(LProgramme, 4).EnChaine()}),
                           Charger(RS_TitreOuvertureImpossible));
  throw x;
}

bool TCompactageNetBase::CompacterAvec(const std::string& ANomFichier, TConvertir AConvertir,
                                       TLibererMemoire ALiberer, IProgression* AProgression) {
  if (!AConvertir || !ALiberer) return false;
  std::string LOctets;
  // Reading comes before the progress display, so this return has nothing to hide.
  if (!LireFichierEntier(ANomFichier, LOctets)) return false;
  if (AProgression) {
    AProgression->SetTexteInfoProgression(Charger(RS_CompactageEnCours));
    AProgression->Afficher();
  }
  void* LTampon = nullptr;
  int32_t LTaille = 0;
  bool r = false;
  // An exception is turned into a failure so that the release of the buffer and the hiding of the
  // progress below still run.
  try {
    // The buffer and its size are the library's: an empty or absent one is a
    // failure, never a base.
    if (AConvertir(LOctets.data(), static_cast<int64_t>(LOctets.size()), &LTampon, &LTaille) != 0 &&
        LTampon && LTaille > 0) {
      std::string LSauvegarde;
      // The order matters: without a complete backup the && leaves the base untouched. If the
      // replacement fails, the backup stays.
      r = EcrireSauvegardeCompactage(ANomFichier, LOctets, LSauvegarde) &&
          RemplacerFichierBase(ANomFichier, LTampon, static_cast<size_t>(LTaille));
    }
  } catch (...) {
    r = false;
  }
  // The library frees what it allocated, after RemplacerFichierBase has finished reading the
  // buffer.
  ALiberer(LTampon);
  if (AProgression) AProgression->Masquer();
  return r;
}

}  // namespace tessaron
