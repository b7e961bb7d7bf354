#include "network/TacheVieuxVerrousME.h"

#include <vector>

#include "foundation/noyau/Format.h"
#include "foundation/noyau/FormatDate.h"
#include "foundation/noyau/RepertoireTemporaire.h"
#include "foundation/objets/CvFactoryGUID.h"
#include "network/CaptureFenetres.h"
#include "network/CvServeur.h"
#include "network/InterlocuteurReseau.h"

namespace tessaron {

namespace {

// 15 minutes, in days.
constexpr double KVvmAgeVerrou = 15.0 / 1440.0;

}  // namespace

TTacheDeconnexionClientsAvecVieuxVerrouME::TTacheDeconnexionClientsAvecVieuxVerrouME(
    IPtr<IConsultationEtatModeExclusif> AConsultationEtatModeExclusif, bool ACapturerFenetres,
    IPtr<IServeur> AServeur)
    : TCustomTachePlanifiee(false),
      FConsultationEtatModeExclusif(std::move(AConsultationEtatModeExclusif)),
      FServeur(std::move(AServeur)),
      FCapturerFenetres(ACapturerFenetres) {
  SetDebut(MaintenantTachesPlanifiees());
  SetPeriode(TypeDuree(2.0 / 1440.0));
  SetActive(true);
}

TTacheDeconnexionClientsAvecVieuxVerrouME::~TTacheDeconnexionClientsAvecVieuxVerrouME() {
  TDemandesCapturesFenetres::Instance().Expirer(this);
}

UString TTacheDeconnexionClientsAvecVieuxVerrouME::NouveauRepertoireCaptures() {
  return RepertoireTemporairePrive() + u"/CapturesClientsAvantDeconnexion" +
         TCvFactoryGUID::CreateGUID();
}

void TTacheDeconnexionClientsAvecVieuxVerrouME::Executer() {
  // The captures asked at the last run are answered by now or never.
  TDemandesCapturesFenetres::Instance().Expirer(this);
  if (!FConsultationEtatModeExclusif) return;
  const double LLimite = MaintenantTachesPlanifiees().Valeur - KVvmAgeVerrou;
  const TypeTableauInfosAnciensVerrous LAnciens =
      FConsultationEtatModeExclusif->GetAnciensVerrous(LLimite);
  // Seen at the last run: the same connection with the same lock date.
  auto LDejaVu = [&](const TypeInfosAncienVerrous& v) {
    auto it = FVerrousVus.find(v.IdentConnexion);
    return it != FVerrousVus.end() && it->second.DateMiseVerrou.Valeur == v.DateMiseVerrou.Valeur;
  };
  std::vector<TypeInfosAncienVerrous> LNouveaux;
  for (const TypeInfosAncienVerrous& v : LAnciens) {
    if (!LDejaVu(v)) {
      LNouveaux.push_back(v);
      continue;
    }
    if (!FConsultationEtatModeExclusif->EstClientVerrouille(v.IdentConnexion)) continue;
    if (FServeur) FServeur->DeconnecterClient(v.IdentConnexion, MDA_DeconnexionParAdministrateur);
    if (OnJournal)
      OnJournal(u"TTacheDeconnexionClientsAvecVieuxVerrouME",
                Format(RS_ClientDeconnecteVieuxVerrouME,
                       {v.IdentConnexion, v.Poste, v.VersionClient,
                        FormaterDate(u"dd/mm/yyyy hh:nn:ss", v.DateMiseVerrou.Valeur)}));
  }
  FVerrousVus.clear();
  auto* LCommuniquant = dynamic_cast<ICommuniquantReseau*>(FServeur.get());
  for (const TypeInfosAncienVerrous& v : LNouveaux) {
    if (FCapturerFenetres && LCommuniquant) {
      const uint64_t LJeton = TDemandesCapturesFenetres::Instance().Emettre(
          v.IdentConnexion, this, [this](const TCommandeEnvoyerInfosFenetres& r) {
            EnregistrerCaptures(r, NouveauRepertoireCaptures());
          });
      IPtr<IInterlocuteur> i;
      CreerInterlocuteurClientUnique(KIdentInterlocuteurCommandesModification,
                                     IPtr<ICommuniquantReseau>(LCommuniquant), TCP, i,
                                     v.IdentConnexion);
      IPtr<TCommandeCapturerFenetres> o = Nouveau<TCommandeCapturerFenetres>(i, LJeton);
      IPtr<IResultat> r;
      o->Traiter(TComportementAsynchrone::Instance(), 0, r);
    }
    FVerrousVus[v.IdentConnexion] = v;
  }
}

}  // namespace tessaron
