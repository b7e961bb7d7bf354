// The verifier of the labels of courses by week: a normal or historic
// course's label stands on a week the course is substituted.
#include "foundation/noyau/ChainesRessources.h"
#include "school/base/BaseXiSco.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursEtiquette.h"
#include "school/queries/timetable/RequetesEmploiDuTemps.h"
#include "school/queries/timetable/RequetesSubstituts.h"
#include "school/verification/DeclarationVerificateur.h"
#include "school/verification/VerificationArticleSco.h"

namespace tessaron {

TS_RESOURCESTRING(RS_EtiquetteCoursNormalNonAnnule,
                  u"Etiquette sur cours normal non annulé pour RelationCoursEtiquette numéro ");

namespace verification_etiquettes {

// The substitutes' labels (weeks outside the substitute, exceptional
// replacements) are not judged here.
class TVerificateurSemaineDeRelationCoursEtiquette
    : public TVerificationArticleScoCorrectionSuppression {
 public:
  TS_CLASSE(TVerificateurSemaineDeRelationCoursEtiquette,
            TVerificationArticleScoCorrectionSuppression)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const TypeRelationCoursEtiquette& r =
        static_cast<TXiRelationCoursEtiquette*>(FXiObj)->Article(n);
    const TypeCours* c = FBaseSco->XiCours()->TrouverArticle(r.NumeroCours);
    if (!c || (c->StatutCours != TypeStatutCours::EnseignementNormal &&
               c->StatutCours != TypeStatutCours::EnseignementHistorique))
      return;
    TypeDomaine LSemaine, LSubstituee;
    LSemaine.AjouterSemaine(int32_t(r.Semaine));
    FBaseSco->RequetesSubstituts()->DomaineAnnulationsCours(r.NumeroCours, LSemaine, LSubstituee,
                                                            KToutesCausesAnnulation);
    if (LSubstituee.EstVide())
      AErreur = GenerationErreurStandard(
          Charger(RS_EtiquetteCoursNormalNonAnnule) + U(std::to_string(n)), n);
  }
};

}  // namespace verification_etiquettes

namespace {

const TDeclarationVerificateur& VerificateurRelationCoursEtiquette() {
  static const TDeclarationVerificateur d{
      u"TVerificateurRelationCoursEtiquette",
      u"TXiRelationCoursEtiquette",
      {Suppression(u"NumeroCours"), Suppression(u"NumeroEtiquetteCours")},
      {&FabriquerVerification<
          verification_etiquettes::TVerificateurSemaineDeRelationCoursEtiquette>}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurRelationCoursEtiquette);

}  // namespace

TS_DECLARER_VERIFICATION_SEULE(
    TVerificateurRelationCoursEtiquette, VerifierSemaineDeRelationCoursEtiquette,
    verification_etiquettes::TVerificateurSemaineDeRelationCoursEtiquette);

}  // namespace tessaron
