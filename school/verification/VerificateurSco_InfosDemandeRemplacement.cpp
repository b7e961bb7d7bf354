// The verifier of the replacement requests: the week asked lies in the
// weeks of the cancellation it replaces.
#include "foundation/noyau/ChainesRessources.h"
#include "school/base/BaseXiSco.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/model/timetable/TableSco_InfosDemandeRemplacement.h"
#include "school/verification/DeclarationVerificateur.h"
#include "school/verification/VerificationArticleSco.h"

namespace tessaron {

// Reports a replacement request whose week falls outside the domain of the cancellation it names.
// The test reads the request, looks up its cancellation and fills AErreur on a mismatch; the
// declaration then joins that test to the table's reference rules and is handed to the
// registration macro.
TS_RESOURCESTRING(RS_DemandeRemplacementHorsDomaine,
                  u"Semaine de demande de remplacement hors domaine d'annulation du cours !");

namespace verification_demandes {

class TVerificateurSemaineInfosDemandeRemplacement
    : public TVerificationArticleScoCorrectionSuppression {
 public:
  TS_CLASSE(TVerificateurSemaineInfosDemandeRemplacement,
            TVerificationArticleScoCorrectionSuppression)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    // Cleared first, so that a pointer reused from an earlier row cannot make this one look
    // faulty.
    AErreur.reset();
    const TypeInfosDemandeRemplacement& d =
        static_cast<TXiInfosDemandeRemplacement*>(FXiObj)->Article(n);
    const TypeAnnulationCours* a =
        FBaseSco->XiAnnulationCours()->TrouverArticle(d.NumeroAnnulation);
    // A request whose cancellation is not found passes here and is left to the NumeroAnnulation
    // rule below. With a domain of weeks 10 and 11, week 11 passes and week 12 gives the error.
    if (a && !a->DomaineAnnulation.Contient(int32_t(d.SemaineRemplacement)))
      AErreur = GenerationErreurStandard(Charger(RS_DemandeRemplacementHorsDomaine), n);
  }
};

}  // namespace verification_demandes

namespace {

const TDeclarationVerificateur& VerificateurInfosDemandeRemplacement() {
  // Built on the first call, so it does not depend on the initialisation order of statics in other
  // units.
  static const TDeclarationVerificateur d{
      u"TVerificateurInfosDemandeRemplacement",
      u"TXiInfosDemandeRemplacement",
      {Suppression(u"NumeroAnnulation"), Suppression(u"NumeroProfesseur"),
       Modification(u"NumeroLettreEnvoyee")},
      {&FabriquerVerification<
          verification_demandes::TVerificateurSemaineInfosDemandeRemplacement>}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurInfosDemandeRemplacement);

}  // namespace

}  // namespace tessaron
