// Fuzz target: the server's users base over bytes of outside, read with its
// interventions. The first byte chooses. Without bit 1, the rest is a
// users-base stream (data-server orders, archives, remote administration)
// read whole or merged (bit 0) into the users base of a manager; a refused
// stream leaves the base as it was: every table, index and counter, and the
// initial articles. With bit 1, the rest is a ".profils" file (of any
// version, its older forms brought up to date as it is read) read by a new
// manager's base; a read that goes through leaves each administration group
// with its kind's default rights (or none, made after the read), and each
// other group of an older file with its rights in the current layout.
#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "essais/EtatBaseUTIEssai.h"
#include "foundation/noyau/RepertoireTemporaire.h"
#include "foundation/services/InvocateurMultiple.h"
#include "school/files/GestionBaseUtilisateurs.h"
#include "school/model/people/DroitsKIV.h"
#include "school/model/people/ImplInitialisationDroitBUDeSCO.h"

using namespace tessaron;

namespace {

TGestionnaireInvocateursMultiples& NotificationsFluxUTIFuzz() {
  static TGestionnaireInvocateursMultiples LGestionnaire;
  return LGestionnaire;
}

IPtr<TGestionBaseUtilisateurs> GestionFluxUTIFuzz() {
  auto g = Nouveau<TGestionBaseUtilisateurs>(
      IPtr<IInstanciateurBaseUtilisateurs>(
          Nouveau<TInstanciateurBaseUTIScoServeur>(&NotificationsFluxUTIFuzz())),
      UString());
  g->Initialiser();
  return g;
}

void LireFluxUTIFuzz(const uint8_t* AOctets, size_t ATaille, bool ARemplacerTout) {
  // The server's users base with its initial articles and no file: its
  // writes do nothing.
  IPtr<TGestionBaseUtilisateurs> g = GestionFluxUTIFuzz();
  IPtr<IErreur> e;
  g->GetNetBase()->TerminerLecture(nullptr, true, e);
  const std::string LAvant = essai::EtatBaseUTI(g->GetBaseUtilisateurs());
  TMemoryStream LFlux(std::vector<uint8_t>(AOctets, AOctets + ATaille));
  try {
    g->LireDepuisFlux(&LFlux, ARemplacerTout);
  } catch (const Exception&) {
    // Refused whole.
    if (essai::EtatBaseUTI(g->GetBaseUtilisateurs()) != LAvant) std::abort();
  }
  g->Liberer();
}

// The private folder of the file read, for the whole run.
struct TDossierProfilsFuzz {
  std::string Dossier;
  TDossierProfilsFuzz() {
    Dossier = VersUtf8(RepertoireTemporairePrive()) + "/fuzz-profils-XXXXXX";
    if (!::mkdtemp(Dossier.data())) std::abort();
  }
  ~TDossierProfilsFuzz() {
    std::error_code e;
    std::filesystem::remove_all(Dossier, e);
  }
};

void VerifierGroupesProfilsFuzz(TNetBaseUTI* ANet, TBaseXiUTI* ABase) {
  static const IPtr<TInitialisationDroitBUDeSCO> LDroits = Nouveau<TInitialisationDroitBUDeSCO>();
  const bool LAncien = ANet->GetVersionFichier() < ANet->GetVersionProgramme();
  TXiGroupeUtilisateurs* t = ABase->Groupes();
  for (uint32_t n : t->GetNumerosArticles()) {
    const TypeGroupeUtilisateurs& g = t->Article(n);
    TypeDroitsGenreClientMetier LDefauts;
    LDroits->GetDroitsParDefaut(g.Autorisations, LDefauts);
    if (g.Autorisations == GA_Admin) {
      const bool LCorrige = g.Droits[GCM_KIV] == LDefauts[GCM_KIV] &&
                            g.Droits[GCM_VIESCOLAIRE] == LDefauts[GCM_VIESCOLAIRE];
      const bool LCree = g.Droits[GCM_KIV].empty() && g.Droits[GCM_VIESCOLAIRE].empty();
      if (!LCorrige && !LCree) std::abort();
    } else if (LAncien) {
      const size_t k = g.Droits[GCM_KIV].size();
      if (k != CTailleDroitsKIV && g.Droits[GCM_KIV] != LDefauts[GCM_KIV]) std::abort();
      if (g.Droits[GCM_VIESCOLAIRE].empty() && !LDefauts[GCM_VIESCOLAIRE].empty()) std::abort();
    }
  }
}

void LireFichierUTIFuzz(const uint8_t* AOctets, size_t ATaille) {
  static TDossierProfilsFuzz LDossier;
  const std::string LChemin = LDossier.Dossier + "/utilisateurs.profils";
  {
    std::ofstream f(LChemin, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(AOctets), static_cast<std::streamsize>(ATaille));
    if (!f) std::abort();
  }
  IPtr<TGestionBaseUtilisateurs> g = GestionFluxUTIFuzz();
  IPtr<IErreur> e;
  bool LLu = true;
  try {
    g->GetNetBase()->LireBaseDepuisFichiers(DepuisUtf8(LChemin), {}, e, nullptr, nullptr, {},
                                            nullptr);
  } catch (const Exception&) {
    LLu = false;
  }
  if (LLu) VerifierGroupesProfilsFuzz(g->GetNetBase(), g->GetBaseUtilisateurs());
  g->Liberer();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille == 0) return 0;
  if (AOctets[0] & 2)
    LireFichierUTIFuzz(AOctets + 1, ATaille - 1);
  else
    LireFluxUTIFuzz(AOctets + 1, ATaille - 1, (AOctets[0] & 1) != 0);
  return 0;
}
