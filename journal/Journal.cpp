// The journal base, its size purge and the registry of journals by name.
#include "journal/Journal.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <mutex>
#include <string>

#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/serialisation/FormateurTexte.h"
#include "service/application/Administrateurs.h"

namespace tessaron {

namespace {

// Both live until the process ends: a journal held by an object freed at
// exit still leaves the registry in its destructor.
std::mutex& VerrouRegistreJournaux() {
  static auto* LVerrou = new std::mutex;
  return *LVerrou;
}

// Not owning: a journal leaves it in its destructor.
std::map<UString, TCustomJournal*>& RegistreJournaux() {
  static auto* LRegistre = new std::map<UString, TCustomJournal*>;
  return *LRegistre;
}

}  // namespace

// Works from the leaf up: a missing parent is created by recursion before the folder itself. A
// folder that already exists is accepted as it stands, its group and mode untouched.
bool CreerDossierJournal(const UString& ADossier) {
  std::string LDossier = VersUtf8(ADossier);
  while (LDossier.size() > 1 && LDossier.back() == '/') LDossier.pop_back();
  if (LDossier.empty()) return false;
  ISystemeFichiers& s = SystemeFichiers();
  struct stat LEtat {};
  if (s.EtatChemin(LDossier, &LEtat) == 0) return S_ISDIR(LEtat.st_mode);
  const size_t p = LDossier.rfind('/');
  // For "/a" the last slash is at 0 and the recursion stops there, the root needing no creation.
  if (p != std::string::npos && p > 0 && !CreerDossierJournal(DepuisUtf8(LDossier.substr(0, p))))
    return false;
  // Another process may create the folder between the test above and this call, hence EEXIST is
  // accepted; the last line checks that it really is a folder.
  if (s.CreerDossier(LDossier, 0700) != 0 && errno != EEXIST) return false;
  // The mode widens to 0770 only once the group has changed; otherwise the process's own group
  // would gain access. An owner of -1 leaves the owner unchanged.
  gid_t LGroupe = 0;
  // The administrators read the journals: the folder goes to their group
  // when the process may give it.
  if (GidGroupeAdministrateurs(LGroupe) &&
      s.ChangerProprietaire(LDossier, static_cast<uid_t>(-1), LGroupe) == 0)
    s.ChangerMode(LDossier, 0770);
  return s.EtatChemin(LDossier, &LEtat) == 0 && S_ISDIR(LEtat.st_mode);
}

TCustomJournal::TCustomJournal(UString ANom, UString AModeleChemin, bool AActif,
                               int32_t ATailleMaxMo, bool AAdministrable)
    : TObjetInterfacable(true),
      FNom(std::move(ANom)),
      FModeleChemin(std::move(AModeleChemin)),
      FActif(AActif),
      FTailleMaxMo(ATailleMaxMo),
      FAdministrable(AAdministrable) {
  std::lock_guard<std::mutex> LVerrou(VerrouRegistreJournaux());
  RegistreJournaux()[FNom] = this;
}

TCustomJournal::~TCustomJournal() {
  {
    std::lock_guard<std::mutex> LVerrou(VerrouRegistreJournaux());
    auto& r = RegistreJournaux();
    auto it = r.find(FNom);
    // A later journal may have taken the same name; comparing the pointer keeps its entry when the
    // replaced one is destroyed.
    if (it != r.end() && it->second == this) r.erase(it);
  }
  FermerFichier();
}

void TCustomJournal::FermerFichier() {
  // The cache and the open file's name are dropped together, as Purger and SupprimerFichier
  // compare paths with that name.
  FCache.reset();
  FFichierOuvert.clear();
}

UString TCustomJournal::Repertoire() const {
  const size_t p = FModeleChemin.rfind(u'/');
  return p == UString::npos ? UString() : FModeleChemin.substr(0, p + 1);
}

UString TCustomJournal::Extension() const {
  const size_t p = FModeleChemin.rfind(u'/');
  // The folder is cut off first so that a dot in it is not taken for an extension: "/a.b/Traces"
  // gives an empty one, "/a.b/.txt" gives ".txt".
  const UString LNom = p == UString::npos ? FModeleChemin : FModeleChemin.substr(p + 1);
  const size_t q = LNom.rfind(u'.');
  return q == UString::npos ? UString() : LNom.substr(q);
}

std::vector<std::string> EntreesDossierJournal(const std::string& ADossier) {
  std::vector<std::string> r;
  ISystemeFichiers& s = SystemeFichiers();
  TDescripteurFichier d(
      s.Ouvrir(ADossier.empty() ? std::string(".") : ADossier, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  std::vector<TEntreeDossier> LEntrees;
  if (!d.Valide() || s.ListerDossier(d.Get(), LEntrees) != 0) return r;
  for (TEntreeDossier& e : LEntrees) r.push_back(std::move(e.Nom));
  return r;
}

std::vector<UString> TCustomJournal::ListeFichiers() {
  std::vector<UString> LNoms;
  const std::string LDossier = VersUtf8(Repertoire());
  const std::string LExtension = VersUtf8(Extension());
  for (const std::string& LNom : EntreesDossierJournal(LDossier)) {
    // An empty extension matches every name of the folder.
    if (LNom.size() < LExtension.size() ||
        LNom.compare(LNom.size() - LExtension.size(), LExtension.size(), LExtension) != 0)
      continue;
    struct stat LEtat {};
    // Folders and other entries that are not regular files stay out of the list, and so out of the
    // purge that works from it.
    if (SystemeFichiers().EtatLien(LDossier + LNom, &LEtat) != 0 || !S_ISREG(LEtat.st_mode))
      continue;
    LNoms.push_back(DepuisUtf8(LNom));
  }
  // Purger relies on this order to delete the first names first, and on the absence of duplicates
  // to count each size once.
  std::sort(LNoms.begin(), LNoms.end());
  LNoms.erase(std::unique(LNoms.begin(), LNoms.end()), LNoms.end());
  return LNoms;
}

// Adds up the sizes, then deletes from the start of the sorted list until the sum fits. With a
// limit of 1 MiB (1048576) and files of 500000, 400000 and 300000 bytes, the first goes and the
// remaining 700000 end the loop.
bool TCustomJournal::Purger() {
  if (FTailleMaxMo <= 0) return false;
  bool LSupprime = false;
  try {
    const std::vector<UString> LFichiers = ListeFichiers();
    const UString LDossier = Repertoire();
    std::vector<int64_t> LTailles;
    int64_t LSomme = 0;
    for (const UString& f : LFichiers) {
      struct stat LEtat {};
      const int64_t t =
          SystemeFichiers().EtatChemin(VersUtf8(LDossier + f), &LEtat) == 0 ? LEtat.st_size : 0;
      LTailles.push_back(t);
      LSomme += t;
    }
    // Widened before the product: 2048 MiB would already overflow 32 bits.
    const int64_t LLimite = static_cast<int64_t>(FTailleMaxMo) * 1048576;
    for (size_t i = 0; i < LFichiers.size() && LSomme > LLimite; ++i) {
      const UString LChemin = LDossier + LFichiers[i];
      // The open file can be reached too; it is closed first so that later lines do not go into a
      // deleted file.
      if (LChemin == FFichierOuvert) FermerFichier();
      // Stops at the first failure rather than deleting newer files while an older one remains.
      if (SystemeFichiers().Supprimer(VersUtf8(LChemin)) != 0) break;
      LSomme -= LTailles[i];
      LSupprime = true;
    }
  } catch (...) {
    // The purge ends silently.
  }
  return LSupprime;
}

void TCustomJournal::SupprimerFichier(const UString& ACle) {
  try {
    const UString LChemin = CheminFichier(ACle);
    // The comparison ignores case, so a key typed in another case still closes the open file.
    if (FCache && MajusculesLocale(LChemin) == MajusculesLocale(FFichierOuvert)) FermerFichier();
    SystemeFichiers().Supprimer(VersUtf8(LChemin));
  } catch (...) {
  }
}

IFormatter* TCustomJournal::GetFormateur() {
  if (!FCache) FCache = std::make_unique<TCacheFormateurFichierTexte>(Entete());
  const UString LFichier = NomFichierCourant();
  CreerDossierJournal(Repertoire());
  struct stat LEtat {};
  if (SystemeFichiers().EtatChemin(VersUtf8(LFichier), &LEtat) != 0) {
    // A new period starts, or the file was deleted behind the cache's back.
    if (LFichier == FFichierOuvert) FermerFichier();
    // Purged before the new file is created, so that it is neither counted nor deleted. The purge
    // may close the open file and drop the cache, hence the second test of FCache.
    Purger();
    if (!FCache) FCache = std::make_unique<TCacheFormateurFichierTexte>(Entete());
    // Created here with the journal's own permissions; the cache opens it.
    const int d = SystemeFichiers().Ouvrir(VersUtf8(LFichier),
                                           O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, FModeFichier);
    // A failed creation is not reported here; the cache's own opening below raises if the file
    // cannot be opened.
    if (d >= 0) SystemeFichiers().Fermer(d);
  }
  IFormatter* f = FCache->GetFormateur(LFichier);
  // Recorded only after a successful opening, so that an exception leaves the previous name in
  // place.
  FFichierOuvert = LFichier;
  return f;
}

void TCustomJournal::EcrireLigneAvecPied(const UString& ATexte, const UString& APied) {
  IFormatter* f = GetFormateur();
  if (APied.empty()) {
    f->EcrireString(ATexte);
    return;
  }
  const std::string LPied = VersUtf8(APied);
  TStream* LFlux = f->GetFlux();
  const int64_t n = static_cast<int64_t>(LPied.size());
  // The text starts where the old footer did, and the footer is written again after it. The new
  // bytes are at least as many as those overwritten, so nothing of the old footer remains at the
  // end.
  if (LFlux->GetSize() >= n) LFlux->Seek(-n, soEnd);
  f->EcrireString(ATexte);
  LFlux->WriteBuffer(LPied.data(), n);
}

void TCustomJournal::EcrireBrut(const UString& ATexte) {
  GetFormateur()->EcrireString(ATexte);
}

void TCustomJournal::Ecrire(const UString& ATexte) {
  if (FActif) EcrireLigne(ATexte);
}

void TCustomJournal::EcrireFormat(UStringView AFormat,
                                  std::initializer_list<TArgFormat> AArguments) {
  // Tested before Format as well as in Ecrire, to spare an inactive journal the formatting.
  if (FActif) Ecrire(Format(AFormat, AArguments));
}

IPtr<IAdministrationJournal> TCustomJournal::JournalNomme(const UString& ANom) {
  std::lock_guard<std::mutex> LVerrou(VerrouRegistreJournaux());
  auto& r = RegistreJournaux();
  auto it = r.find(ANom);
  // The reference is taken while the registry is still locked.
  return it == r.end() ? nullptr : IPtr<IAdministrationJournal>(it->second);
}

std::vector<UString> TCustomJournal::NomsJournaux() {
  std::lock_guard<std::mutex> LVerrou(VerrouRegistreJournaux());
  std::vector<UString> LNoms;
  for (const auto& [n, j] : RegistreJournaux()) LNoms.push_back(n);
  return LNoms;
}

}  // namespace tessaron
