// The verifier of the relations between a normal course and its
// substitute: the normal course cancellable over the weeks, the statuses
// of both, the weeks those of the substitute.
#include "foundation/noyau/ChainesRessources.h"
#include "school/base/BaseXiSco.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursSubstitut.h"
#include "school/verification/CoursAnnulable.h"
#include "school/verification/DeclarationVerificateur.h"
#include "school/verification/VerificationArticleSco.h"

namespace tessaron {

// Checks the link between a normal course and its substitute from three sides: whether the normal
// course can be cancelled over the link's weeks, whether the two statuses go together, and whether
// the weeks agree. The three checks share the lookups of TRegleSubstitut and define only Tester,
// leaving the correction to their common base. They run independently, so one link can be reported
// by more than one of them.
TS_RESOURCESTRING(RS_SubstitutNormalIncorrect, u"NumeroCoursNormal incorrect");
TS_RESOURCESTRING(RS_SubstitutStatutNormal, u"NumeroCoursNormal de statut incorrect");
TS_RESOURCESTRING(RS_SubstitutStatutSubstitut, u"NumeroCoursSubstitut de statut incorrect");
TS_RESOURCESTRING(RS_SubstitutDeuxHistoriques,
                  u"NumeroCoursNormal et NumeroCoursSubstitut tous deux historiques");
TS_RESOURCESTRING(RS_SubstitutDomaine,
                  u"Le domaine de la relation est incohérent par rappport au domaine du substitut");

namespace verification_substituts {

// Gives the checks typed access to the link and to either of its courses. The cast in Relation
// relies on the declaration below, which binds these checks to TXiRelationCoursSubstitut.
class TRegleSubstitut : public TVerificationArticleScoCorrectionSuppression {
 protected:
  const TypeRelationCoursSubstitut& Relation(uint32_t n) const {
    return static_cast<TXiRelationCoursSubstitut*>(FXiObj)->Article(n);
  }
  // Takes a course number, not a relation number, because a link has two courses. The result is
  // null for an unknown course and callers test it.
  const TypeCours* Cours(uint32_t c) const { return FBaseSco->XiCours()->TrouverArticle(c); }
};

class TVerificateurAnnulationCoursNormalDeRelationCoursSubstitut : public TRegleSubstitut {
 public:
  TS_CLASSE(TVerificateurAnnulationCoursNormalDeRelationCoursSubstitut,
            TVerificationArticleScoCorrectionSuppression)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const TypeRelationCoursSubstitut& r = Relation(n);
    // The weeks passed are those of the link, not those of the substitute course; the third check
    // is the one that compares the two.
    if (!CoursAnnulableSurDomaine(FBaseSco, r.NumeroCoursNormal, r.Domaine))
      AErreur = GenerationErreurStandard(Charger(RS_SubstitutNormalIncorrect), n);
  }
};

class TVerificateurStatutCoursSubstitutDeRelationCoursSubstitut : public TRegleSubstitut {
 public:
  TS_CLASSE(TVerificateurStatutCoursSubstitutDeRelationCoursSubstitut,
            TVerificationArticleScoCorrectionSuppression)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const TypeRelationCoursSubstitut& r = Relation(n);
    const TypeCours* c = Cours(r.NumeroCoursNormal);
    const TypeCours* s = Cours(r.NumeroCoursSubstitut);
    // With either course missing there is no pair of statuses to judge. Both reference fields have
    // their own entry in the declaration.
    if (!c || !s) return;
    using enum TypeStatutCours;
    // The historic status is allowed on either side but not on both, so it is kept for the last
    // rule. A historic normal course with a cancelled substitute passes; two historic courses
    // reach the third message. The rules are tried in order and the first broken one gives the
    // message.
    const bool LHistorique = c->StatutCours == EnseignementHistorique;
    if (c->StatutCours != EnseignementNormal && !LHistorique)
      AErreur = GenerationErreurStandard(Charger(RS_SubstitutStatutNormal), n);
    else if (s->StatutCours != EnseignementRemplacement && s->StatutCours != EnseignementAnnule &&
             s->StatutCours != EnseignementPermanence && s->StatutCours != EnseignementHistorique)
      AErreur = GenerationErreurStandard(Charger(RS_SubstitutStatutSubstitut), n);
    else if (LHistorique && s->StatutCours == EnseignementHistorique)
      AErreur = GenerationErreurStandard(Charger(RS_SubstitutDeuxHistoriques), n);
  }
};

class TVerificateurDomaineCoursSubstitutDeRelationCoursSubstitut : public TRegleSubstitut {
 public:
  TS_CLASSE(TVerificateurDomaineCoursSubstitutDeRelationCoursSubstitut,
            TVerificationArticleScoCorrectionSuppression)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const TypeRelationCoursSubstitut& r = Relation(n);
    const TypeCours* s = Cours(r.NumeroCoursSubstitut);
    if (!s || r.Domaine == s->DomaineCours) return;
    // Two single weeks are accepted even when they differ: a link on week 12 with a substitute on
    // week 14 passes. A link on weeks 12 and 13 with that same substitute is reported.
    if (r.Domaine.NombreSemaines() == 1 && s->DomaineCours.NombreSemaines() == 1) return;
    AErreur = GenerationErreurStandard(Charger(RS_SubstitutDomaine), n);
  }
};

}  // namespace verification_substituts

namespace {

// Built once, on the first call, and shared afterwards. Both course references are listed, which
// is why the checks above can pass over a link whose course is missing.
const TDeclarationVerificateur& VerificateurRelationCoursSubstitut() {
  using namespace verification_substituts;
  static const TDeclarationVerificateur d{
      u"TVerificateurRelationCoursSubstitut",
      u"TXiRelationCoursSubstitut",
      {Suppression(u"NumeroCoursNormal"), Suppression(u"NumeroCoursSubstitut")},
      {&FabriquerVerification<TVerificateurAnnulationCoursNormalDeRelationCoursSubstitut>,
       &FabriquerVerification<TVerificateurStatutCoursSubstitutDeRelationCoursSubstitut>,
       &FabriquerVerification<TVerificateurDomaineCoursSubstitutDeRelationCoursSubstitut>}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurRelationCoursSubstitut);

}  // namespace

}  // namespace tessaron
