// The verifier of the courses that hinder a council session: neither a
// council course nor a father.
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "school/base/BaseXiSco.h"
#include "school/model/grading/TablesScoConseils.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/verification/DeclarationVerificateur.h"
#include "school/verification/VerificationArticleSco.h"

namespace tessaron {

// Checks one row at a time of the courses that hinder a council session, and reports it when its
// course is a class council or a father course. The check writes nothing itself: correction is
// left to the base class. The declaration ties the check, given as a factory, to its table and to
// a suppression for the session and course fields, and the closing macro registers it.
TS_RESOURCESTRING(RS_CoursGenantSessionStatut,
                  u"Statut Cours incorrect pour le CoursGenantSession %d (cours=%d)");

namespace verification_sessions {

class TVerificateurParenteCoursDeCoursGenantSession
    : public TVerificationArticleScoCorrectionSuppression {
 public:
  TS_CLASSE(TVerificateurParenteCoursDeCoursGenantSession,
            TVerificationArticleScoCorrectionSuppression)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const TypeCoursGenantSession& g = static_cast<TXiCoursGenantSession*>(FXiObj)->Article(n);
    const TypeCours* c = FBaseSco->XiCours()->TrouverArticle(g.NumeroCours);
    // A course number with no matching row gives a null pointer and raises no error here, since
    // only a course that was found can be judged. Either condition alone is enough for the report.
    if (c && (c->StatutCours == TypeStatutCours::ConseilDeClasse ||
              c->Parente == TypeParenteCours::CoursPere))
      AErreur = GenerationErreurStandard(
          Format(Charger(RS_CoursGenantSessionStatut), {int64_t(n), int64_t(g.NumeroCours)}), n);
  }
};

}  // namespace verification_sessions

namespace {

const TDeclarationVerificateur& VerificateurCoursGenantSession() {
  static const TDeclarationVerificateur d{
      u"TVerificateurCoursGenantSession",
      u"TXiCoursGenantSession",
      {Suppression(u"NumeroSession"), Suppression(u"NumeroCours")},
      {&FabriquerVerification<
          verification_sessions::TVerificateurParenteCoursDeCoursGenantSession>}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurCoursGenantSession);

}  // namespace

}  // namespace tessaron
