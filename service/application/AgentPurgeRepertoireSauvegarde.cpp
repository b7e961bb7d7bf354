// The backup-folder purge and its thread.
#include "service/application/AgentPurgeRepertoireSauvegarde.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>

#include <algorithm>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/systeme/CvDirectory.h"
#include "foundation/systeme/CvPath.h"

namespace tessaron {

namespace {

constexpr UStringView KExtensionSauvegardePurge = u".SAUV";

UString SansExtensionPurge(const UString& ANom) {
  const size_t p = ANom.find_last_of(u'.');
  return p == UString::npos ? ANom : ANom.substr(0, p);
}

bool MemeNomPurge(const UString& A, const UString& B) {
  return MajusculesLocale(A) == MajusculesLocale(B);
}

// A name ending with ".sauv", any case.
bool NomSauvegardePurge(const UString& ANom) {
  return ANom.size() > KExtensionSauvegardePurge.size() &&
         MajusculesLocale(UStringView(ANom).substr(
             ANom.size() - KExtensionSauvegardePurge.size())) == KExtensionSauvegardePurge;
}

}  // namespace

void TypeInfoSauvegarde::SetNom(const UString& ANom) {
  FNom = ANom;
  const UString LSansExtension = SansExtensionPurge(ANom);
  FRadical = LSansExtension.substr(0, LSansExtension.size() >= 2 ? LSansExtension.size() - 2 : 0);
}

int CompareRadical(const TypeInfoSauvegarde& A, const TypeInfoSauvegarde& B) {
  return MajusculesLocale(A.FRadical).compare(MajusculesLocale(B.FRadical));
}

std::vector<UString> ChoisirSauvegardesASupprimer(TListInfoSauvegarde& AListe,
                                                  const UString& ANomSauvegarde) {
  std::stable_sort(AListe.begin(), AListe.end(),
                   [](const TypeInfoSauvegarde& a, const TypeInfoSauvegarde& b) {
                     const int c = CompareRadical(a, b);
                     return c != 0 ? c < 0 : a.FDateModification < b.FDateModification;
                   });
  std::vector<UString> LASupprimer;
  UString LNomRetenu;
  int64_t LDateRetenue = 0;
  bool LRetenu = false;
  for (size_t i = AListe.size(); i-- > 0;) {
    const TypeInfoSauvegarde& e = AListe[i];
    const UString LSansExtension = SansExtensionPurge(e.FNom);
    if (MemeNomPurge(e.FRadical, ANomSauvegarde) ||
        (!LSansExtension.empty() &&
         MemeNomPurge(LSansExtension.substr(0, LSansExtension.size() - 1), ANomSauvegarde)))
      continue;
    // A new family: its newest comes first; the previous family's is kept.
    if (i + 1 < AListe.size() && CompareRadical(e, AListe[i + 1]) != 0) {
      LRetenu = false;
      LDateRetenue = 0;
      LNomRetenu.clear();
    }
    if (!LRetenu || e.FDateModification > LDateRetenue) {
      if (LRetenu) LASupprimer.push_back(LNomRetenu);
      LNomRetenu = e.FNom;
      LDateRetenue = e.FDateModification;
      LRetenu = true;
    } else {
      LASupprimer.push_back(e.FNom);
    }
  }
  return LASupprimer;
}

TAgentPurgeRepertoireSauvegarde::~TAgentPurgeRepertoireSauvegarde() {
  FFinDemandee = true;
  if (FThreadAgent.joinable()) FThreadAgent.join();
}

void TAgentPurgeRepertoireSauvegarde::SetRepertoirePurge(const UString& ARepertoire) {
  if (!FLock) FRepertoirePurge = ARepertoire;
}

void TAgentPurgeRepertoireSauvegarde::SetNomSauvegarde(const UString& ANom) {
  if (!FLock) FNomSauvegarde = ANom;
}

void TAgentPurgeRepertoireSauvegarde::LancerPurge() {
  // The flag is raised here, on the caller's thread: a second request while
  // the thread starts does nothing.
  if (FLock.exchange(true)) return;
  if (FThreadAgent.joinable()) FThreadAgent.join();  // ended: it cleared the flag
  try {
    FThreadAgent = std::thread(&TAgentPurgeRepertoireSauvegarde::Purger, this, FRepertoirePurge,
                               FNomSauvegarde);
  } catch (...) {
    FLock = false;
    throw;
  }
}

void TAgentPurgeRepertoireSauvegarde::Attendre() {
  if (FThreadAgent.joinable()) FThreadAgent.join();
}

void TAgentPurgeRepertoireSauvegarde::ChercherSauvegardesASupprimer(const UString& ARepertoire,
                                                                    TListInfoSauvegarde& AListe) {
  ISystemeFichiers& f = SystemeFichiers();
  const std::string LDossier = TPath::VersNatif(ARepertoire);
  TDescripteurFichier d(f.Ouvrir(LDossier, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  std::vector<TEntreeDossier> LEntrees;
  if (!d.Valide() || f.ListerDossier(d.Get(), LEntrees) != 0) return;
  for (const TEntreeDossier& e : LEntrees) {
    if (FFinDemandee) break;
    TypeInfoSauvegarde i;
    i.SetNom(DepuisUtf8(e.Nom));
    if (!NomSauvegardePurge(i.FNom)) continue;
    // Regular files only: never a link, whatever it points to.
    struct stat s;
    if (f.EtatLien(LDossier + "/" + e.Nom, &s) != 0 || !S_ISREG(s.st_mode)) continue;
    i.FDateModification = static_cast<int64_t>(s.st_mtim.tv_sec) * 1000000000 + s.st_mtim.tv_nsec;
    AListe.push_back(std::move(i));
  }
}

void TAgentPurgeRepertoireSauvegarde::Purger(UString ARepertoire, UString ANom) {
  ::pthread_setname_np(::pthread_self(), "agent purge");
  std::lock_guard<std::mutex> LSection(FSectionCritique);
  try {
    if (!ARepertoire.empty() && ARepertoire.back() != u'/') ARepertoire += u'/';
    TListInfoSauvegarde LListe;
    ChercherSauvegardesASupprimer(ARepertoire, LListe);
    for (const UString& n : ChoisirSauvegardesASupprimer(LListe, ANom)) {
      if (FFinDemandee) break;
      if (FCrochetEssai) FCrochetEssai(n);
      // The name came from the folder's own listing: no separator in it.
      ISystemeFichiers& f = SystemeFichiers();
      f.Supprimer(TPath::VersNatif(ARepertoire + n));
      const UString LCompagnon = SansExtensionPurge(n);
      struct stat s;
      if (!LCompagnon.empty() && f.EtatLien(TPath::VersNatif(ARepertoire + LCompagnon), &s) == 0)
        TDirectory::Delete(ARepertoire + LCompagnon, true);  // a link goes, never its target
    }
  } catch (const std::exception&) {
    // A purge that fails leaves the rest as it is.
  }
  FLock = false;
}

}  // namespace tessaron
