// The list of providers of statistics logs and the copy of their logs of the
// day before.
#include "foundation/systeme/I_FournisseurLogStatistiques.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/objets/JournauxEvenements.h"
#include "foundation/systeme/CvDirectory.h"
#include "foundation/systeme/CvFile.h"
#include "foundation/systeme/CvPath.h"
#include "foundation/systeme/RessourcesLogStatistiques.h"
#include "foundation/systeme/TraceSimple.h"

namespace tessaron {

namespace {

// The level passed with each line that this list writes to its trace.
constexpr int32_t KNiveauTraceStats = 1;

// Gives a name for the trace. A provider that is not a TObjetInterfacable, or a null pointer, is
// written "?".
UString NomClasseFournisseurStats(IInterface* AFournisseur) {
  if (auto* o = dynamic_cast<TObjetInterfacable*>(AFournisseur)) return o->ClassName();
  return u"?";
}

// Copies ASource to ADestination through a temporary file beside it, synced
// and renamed over any former copy. False with errno on failure; the former
// copy is then as it was.
bool CopierLogStats(const std::string& ASource, const std::string& ADestination) {
  ISystemeFichiers& LSysteme = SystemeFichiers();
  // O_NONBLOCK keeps the open from hanging when the path names a pipe without a writer; the check
  // of the file type below then refuses it.
  TDescripteurFichier LEntree(
      LSysteme.Ouvrir(ASource, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!LEntree.Valide()) return false;
  struct stat s;
  if (LSysteme.EtatOuvert(LEntree.Get(), &s) != 0) return false;
  // No system call has failed here, so errno is set by hand to keep the promise made to the
  // caller.
  if (!S_ISREG(s.st_mode)) {
    errno = EINVAL;
    return false;
  }
  // The temporary file lies in the destination's folder, so the rename stays within one directory
  // and replaces the former copy in one step. The process number keeps two processes from writing
  // to the same temporary name.
  const std::string LTemporaire = ADestination + ".~" + std::to_string(::getpid());
  // O_TRUNC reuses a leftover of the same name, and O_NOFOLLOW makes the open fail if that name is
  // a symbolic link.
  TDescripteurFichier LSortie(
      LSysteme.Ouvrir(LTemporaire, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0640));
  if (!LSortie.Valide()) return false;
  // Closing and deleting may change errno, so the value of the first failure is kept aside and put
  // back for the caller.
  auto LAbandonner = [&] {
    int e = errno;
    LSortie.Fermer();
    LSysteme.Supprimer(LTemporaire);
    errno = e;
    return false;
  };
  char LTampon[65536];
  for (;;) {
    ssize_t n = LSysteme.Lire(LEntree.Get(), LTampon, sizeof LTampon);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return LAbandonner();
    if (n == 0) break;
    if (!EcrireTout(LSortie.Get(), LTampon, static_cast<size_t>(n))) return LAbandonner();
  }
  // The order matters: the data is synced and the file closed, both checked, before the rename.
  // Renaming earlier could leave a truncated log under the final name after a crash or a late
  // write error.
  if (LSysteme.Synchroniser(LSortie.Get()) != 0) return LAbandonner();
  if (LSortie.Fermer() != 0) return LAbandonner();
  if (LSysteme.Renommer(LTemporaire, ADestination) != 0) return LAbandonner();
  return true;
}

}  // namespace

TListeFournisseurLogStatistiques::TListeFournisseurLogStatistiques(
    const UString& ARepertoireDonnees, UString ASousRepertoire)
    : TObjetInterfacable(true),
      FSousRepertoire(std::move(ASousRepertoire)),
      FTrace(std::make_unique<TTraceSimple>(
          KTraceStatsHebergement, TPath::Make(ARepertoireDonnees, u"StatsHebergement.trace"), true,
          1, false)) {
  // The level is read from the key store here, once, when the list is built.
  FTrace->Activer(NiveauTraceRegistre(KTraceStatsHebergement));
}

TListeFournisseurLogStatistiques::~TListeFournisseurLogStatistiques() = default;

void TListeFournisseurLogStatistiques::Tracer(const UString& ATexte) {
  FTrace->Tracer(ATexte, KNiveauTraceStats);
}

void TListeFournisseurLogStatistiques::AjouterFournisseur(
    const IPtr<IFournisseurLogStatistiques>& AFournisseur) {
  // Nil providers are dropped here, which lets TransfererLogHier dereference each entry without a
  // test.
  if (!AFournisseur) return;
  FFournisseurs.push_back(AFournisseur);
  Tracer(Format(RS_AjoutJournalStats, {NomClasseFournisseurStats(AFournisseur.get())}));
}

void TListeFournisseurLogStatistiques::EnleverFournisseur(
    const IPtr<IFournisseurLogStatistiques>& AFournisseur) {
  // Only the first matching entry goes: a provider added twice has to be removed twice. One that
  // is not in the list is ignored and leaves no trace line.
  auto p = std::find(FFournisseurs.begin(), FFournisseurs.end(), AFournisseur);
  if (p == FFournisseurs.end()) return;
  FFournisseurs.erase(p);
  Tracer(Format(RS_SuppressionJournalStats, {NomClasseFournisseurStats(AFournisseur.get())}));
}

IPtr<IFournisseurLogStatistiques> TListeFournisseurLogStatistiques::GetFournisseur(
    int32_t AIndice) {
  if (AIndice < 0 || AIndice >= GetNombreFournisseurs()) return nullptr;
  return FFournisseurs[static_cast<size_t>(AIndice)];
}

UString TListeFournisseurLogStatistiques::TransfererLogHierDe(
    IFournisseurLogStatistiques& AFournisseur, const UString& ARepertoireCible) {
  const UString LSource = AFournisseur.GetCheminLogHier();
  // A provider without a log for that day is not a failure: the empty result means that nothing
  // reaches the event journals, only the trace.
  if (LSource.empty() || !TFile::Exists(LSource)) {
    Tracer(::tessaron::Charger(RS_LogHierInexistant));
    return {};
  }
  Tracer(Format(RS_TransfertDuLog, {LSource}));
  const UString LDossier =
      TPath::Make(TPath::Make(ARepertoireCible, FSousRepertoire), AFournisseur.GetSousRepertoire());
  if (!TDirectory::Exists(LDossier) && !TDirectory::CreateDirectory(LDossier))
    return Format(RS_ImpossibleCreerRepertoireStats, {LDossier});
  // The log keeps its own file name, so a second transfer of the same log replaces the first copy.
  const UString LDestination = TPath::Make(LDossier, TPath::ExtractFileName(LSource));
  if (!CopierLogStats(TPath::VersNatif(LSource), TPath::VersNatif(LDestination)))
    return Format(RS_ErreurCopieFichierStats, {LSource, LDestination});
  return {};
}

void TListeFournisseurLogStatistiques::TransfererLogHier(const UString& ARepertoireCible) {
  // A copy of the list: a provider may leave it while its log is copied.
  const std::vector<IPtr<IFournisseurLogStatistiques>> LFournisseurs = FFournisseurs;
  for (const auto& LFournisseur : LFournisseurs) {
    UString LErreur;
    // Whatever the provider or the copy raises as one of these two types becomes a text, handled
    // below like an error that was returned. The loop then moves on to the next provider.
    try {
      Tracer(Format(RS_TransfertLogHierDe, {NomClasseFournisseurStats(LFournisseur.get())}));
      LErreur = TransfererLogHierDe(*LFournisseur, ARepertoireCible);
    } catch (const Exception& e) {
      LErreur = e.Message();
    } catch (const std::exception& e) {
      LErreur = DepuisUtf8(e.what());
    }
    if (LErreur.empty()) continue;
    try {
      if (IPtr<IJournauxEvenements> LJournaux = GetJournauxEvenements())
        LJournaux->AjouterEvenement(u"Base", ::tessaron::Charger(RS_AnomalieStats), 1, LErreur,
                                    u"TransfererLogHier");
    } catch (const Exception&) {
      // A journal that fails does not stop the transfer of the others.
    }
    // Outside the try block above, so the error is traced even when the journal raised an
    // Exception or no journal is registered.
    Tracer(LErreur);
  }
}

IPtr<IListeFournisseurLogStatistiques> GetListeFournisseurLogStatistiques() {
  return GetExtensionTypee<IListeFournisseurLogStatistiques>();
}

}  // namespace tessaron
