// The verifier of the labels of courses by week: a normal or historic
// course's label stands on a week the course is substituted, a
// substitute's on one of its weeks unless it replaces nothing.
#include "foundation/noyau/ChainesRessources.h"
#include "school/base/BaseXiSco.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursEtiquette.h"
#include "school/model/timetable/TableSco_RelationCoursSubstitut.h"
#include "school/queries/timetable/RequetesEmploiDuTemps.h"
#include "school/queries/timetable/RequetesSubstituts.h"
#include "school/verification/DeclarationVerificateur.h"
#include "school/verification/VerificationArticleSco.h"

namespace tessaron {

// Checks that a course label stands on a week where it has a meaning, and has the label deleted
// otherwise. Tester reads the labelled course and splits on its status: a substitute is compared
// with its own weeks, a normal or historic course with the weeks of its substitutions. The
// declaration joins this check to the correctors of the two references. Both messages end in a
// blank because the record's number is appended to them.
TS_RESOURCESTRING(RS_EtiquetteCoursSubstitut,
                  u"Etiquette sur cours de substitution: soit hors domaine soit sur cours non "
                  u"exceptionnel, RelationCoursEtiquette = numéro ");
TS_RESOURCESTRING(RS_EtiquetteCoursNormalNonAnnule,
                  u"Etiquette sur cours normal non annulé pour RelationCoursEtiquette numéro ");

namespace verification_etiquettes {

// No Corriger is defined here: the base class supplies the correction, which is the deletion of
// the label.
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
    // A label whose course is gone is not reported here; the NumeroCours corrector in the
    // declaration below deals with it.
    if (!c) return;
    // For a course with weeks 3 and 4, a label on week 4 passes at once and one on week 7 is an
    // error, unless the course is an orphan substitute. That lookup comes second, so it is made
    // for weeks outside the domain alone.
    if (c->StatutCours == TypeStatutCours::EnseignementRemplacement ||
        c->StatutCours == TypeStatutCours::EnseignementAnnule ||
        c->StatutCours == TypeStatutCours::EnseignementPermanence) {
      // An exceptional replacement (replacing nothing) carries its labels
      // on any week.
      if (!c->DomaineCours.Contient(int32_t(r.Semaine)) &&
          !FBaseSco->XiRelationCoursSubstitut()->EstSubstitutOrphelin(r.NumeroCours))
        AErreur =
            GenerationErreurStandard(Charger(RS_EtiquetteCoursSubstitut) + U(std::to_string(n)), n);
      return;
    }
    // Courses of any remaining status are accepted with a label on any week.
    if (c->StatutCours != TypeStatutCours::EnseignementNormal &&
        c->StatutCours != TypeStatutCours::EnseignementHistorique)
      return;
    // The question is limited to the label's week. For week 12, LSemaine holds 12 alone, and
    // LSubstituee comes back empty if the course is not substituted that week, which is the error.
    // All causes of cancellation count.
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

// Both references use Suppression, since a label link without its course or its label has nothing
// left to say.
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

// Makes the week check callable by itself, without the reference correctors of the full verifier.
TS_DECLARER_VERIFICATION_SEULE(
    TVerificateurRelationCoursEtiquette, VerifierSemaineDeRelationCoursEtiquette,
    verification_etiquettes::TVerificateurSemaineDeRelationCoursEtiquette);

}  // namespace tessaron
