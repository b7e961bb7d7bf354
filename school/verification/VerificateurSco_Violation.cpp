// The verifiers of the stored violations of timetable constraints. The
// violations are derived data that the placement engine rebuilds: a faulty
// one is not repaired, the management of violations is switched off, which
// empties both tables. A faulty violation-course relation is deleted.
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "school/base/BaseXiSco.h"
#include "school/interfaces/timetable/ServiceSco_Cours.h"
#include "school/model/timetable/TableSco_ContrainteMatiereClasse.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCours.h"
#include "school/model/timetable/TableSco_RelationViolationCours.h"
#include "school/model/timetable/TableSco_Violation.h"
#include "school/verification/DeclarationVerificateur.h"
#include "school/verification/VerificationArticleSco.h"

namespace tessaron {

// Checks that stored violations and their links to courses agree with the constraint, relation and
// course tables. The violation rules share Tester and Corriger from a common base and differ in
// Faute, which picks the message or returns null. One fault there switches the whole management
// off instead of dropping one record. The link rules recompute the father of a course with
// PereDuCours and compare it with the stored one; a mismatch deletes that link. Since a violation
// without links is itself a fault, such deletions can end in the switch-off.
TS_RESOURCESTRING(RS_ViolationContrainteReferencee, u"Contrainte matière référencée");
TS_RESOURCESTRING(RS_ViolationContrainteNonNulle,
                  u"Contrainte matière référencée (devrait être 0)");
TS_RESOURCESTRING(RS_ViolationSansRelations, u"Violation sans relations");
TS_RESOURCESTRING(RS_ViolationDomaineViole, u"DomaineViole");
TS_RESOURCESTRING(RS_ViolationCoursPere, u"FNumeroCoursPere incorrect");
TS_RESOURCESTRING(RS_ViolationPereDeComplice,
                  u"FContribution.FNumeroPereDeCompliceEsclave incorrect");

namespace {

// The diagnostics of a subject constraint of a class.
bool EstDiagnosticContrainteMatiere(TypeDiagnostic ADiagnostic) {
  switch (ADiagnostic) {
    case DiagSuccessionMatiere:
    case DiagMatieresIncompatiblesJournee:
    case DiagMatieresIncompatiblesMatin:
    case DiagMatieresIncompatiblesSoir:
    case DiagMatieresIncompatiblesMatinOuSoir:
    case DiagMatieresIncompatiblesDeuxJours:
    case DiagMaximumHoraireMatiereJourneeAB:
    case DiagMaximumHoraireMatiereMatinAB:
    case DiagMaximumHoraireMatiereSoirAB:
    case DiagMaximumHoraireMatiereMatinOuSoirAB:
    case DiagMaximumHoraireMatiereJourneeQ:
    case DiagMaximumHoraireMatiereMatinQ:
    case DiagMaximumHoraireMatiereSoirQ:
    case DiagMaximumHoraireMatiereMatinOuSoirQ:
    case DiagOrdreHebdo:
    case DiagEnchainementImposeJournee:
    case DiagEnchainementImposeDemiJournee:
      return true;
    default:
      return false;
  }
}

// A faulty violation switches the management of violations off and ends
// the walk of the table (both tables are then empty). A refusal of the
// course service is reported by the framework and the violation stays.
class TVerificationArticleViolation : public TVerificationArticleSco {
 public:
  TS_CLASSE(TVerificationArticleViolation, TVerificationArticleSco)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TypeViolation v;
    // A violation that cannot be read passes, as there is no content to judge.
    if (!FBaseSco->XiViolation()->Lire(ANumeroArticle, v)) return;
    if (const TChaineRessource* LFaute = Faute(ANumeroArticle, v))
      AErreur = GenerationErreurStandard(Charger(*LFaute), ANumeroArticle);
  }
  // The article number goes unused because the remedy covers the whole table. Both flags are set
  // before the service call, so the walk ends after a refusal as well.
  void Corriger(uint32_t, TOptionsVerificationArticle& AOptions, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    AOptions.SetInterrompu(true);
    AOptions.ContinuerArticles = false;
    ServiceRequis<IServiceCours>(FBaseXi)->ActiverViolations(cDesactiverViolations);
  }

 protected:
  // Returns null for a sound violation, otherwise the address of a resource string. Tester reads
  // through that pointer after the call, so a subclass must not return the address of a local.
  virtual const TChaineRessource* Faute(uint32_t ANumero, const TypeViolation& AViolation) = 0;
};

class TVerificateurIdentiteDeViolation : public TVerificationArticleViolation {
 public:
  TS_CLASSE(TVerificateurIdentiteDeViolation, TVerificationArticleViolation)

 protected:
  // Works in both directions. DiagOrdreHebdo on a class needs a constraint number that is not 0
  // and still exists. The same diagnostic on a resource that is neither Classe nor PartieDivision
  // needs 0, and so does a diagnostic outside the list.
  const TChaineRessource* Faute(uint32_t, const TypeViolation& v) override {
    const TypeIdentiteViolation& i = v.FIdentite;
    if (EstDiagnosticContrainteMatiere(i.FDiagnostic) &&
        (i.FGenreRessource == TypeGenreRessource::Classe ||
         i.FGenreRessource == TypeGenreRessource::PartieDivision)) {
      if (i.FNumeroContrainteMatiere != 0 &&
          FBaseSco->XiContrainteMatiereClasse()->ArticleExiste(i.FNumeroContrainteMatiere))
        return nullptr;
      return &RS_ViolationContrainteReferencee;
    }
    return i.FNumeroContrainteMatiere != 0 ? &RS_ViolationContrainteNonNulle : nullptr;
  }
};

class TVerificateurExisteRelationsDeViolation : public TVerificationArticleViolation {
 public:
  TS_CLASSE(TVerificateurExisteRelationsDeViolation, TVerificationArticleViolation)

 protected:
  const TChaineRessource* Faute(uint32_t n, const TypeViolation&) override {
    return FBaseSco->XiRelationViolationCours()->ListerRelationsDeViolation(n).empty()
               ? &RS_ViolationSansRelations
               : nullptr;
  }
};

class TVerificateurDomaineVioleDeViolation : public TVerificationArticleViolation {
 public:
  TS_CLASSE(TVerificateurDomaineVioleDeViolation, TVerificationArticleViolation)

 protected:
  // Two faults share one message: an empty domain, and weeks that differ between the raw value and
  // Valeur. The mask keeps the low 56 bits, so bits 56 to 63 of the raw value play no part. The 1
  // is widened before the shift, because shifting a 32-bit int by 56 is undefined.
  const TChaineRessource* Faute(uint32_t, const TypeViolation& v) override {
    const TypeDomaine& d = v.FDomaineViole;
    // Any bit beyond weeks 1..52 in the seven bytes of the weeks.
    const uint64_t LSemaines = d.ValeurBrute() & ((uint64_t(1) << 56) - 1);
    return d.Valeur() == 0 || LSemaines != d.Valeur() ? &RS_ViolationDomaineViole : nullptr;
  }
};

// The father of a course: the course itself when it has none.
uint32_t PereDuCours(TBaseXiSco* ABase, uint32_t ACours) {
  TXiRelationCours* r = ABase->XiRelationCours();
  // The first readable relation with a father other than 0 wins. The search goes up one level: the
  // father's own father is not looked for.
  for (uint32_t n : r->ListerRelationsDuFils(ACours)) {
    TypeRelationCours l;
    if (r->Lire(n, l) && l.NumeroCoursPere != 0) return l.NumeroCoursPere;
  }
  return ACours;
}

// The stored father must equal the one recomputed now. If course 40 has father 12, the link must
// hold 12; if course 41 has none, it must hold 41, and 0 would be a fault.
class TVerificateurParenteCoursDeRelationViolationCours
    : public TVerificationArticleScoCorrectionSuppression {
 public:
  TS_CLASSE(TVerificateurParenteCoursDeRelationViolationCours,
            TVerificationArticleScoCorrectionSuppression)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TypeRelationViolationCours r;
    // A link whose course is gone passes here and is left to the corrector declared below on
    // FNumeroCours, which deletes it.
    if (!FBaseSco->XiRelationViolationCours()->Lire(ANumeroArticle, r) ||
        !FBaseSco->XiCours()->ArticleExiste(r.FNumeroCours))
      return;
    if (r.FNumeroCoursPere == PereDuCours(FBaseSco, r.FNumeroCours)) return;
    AErreur = GenerationErreurStandard(Charger(RS_ViolationCoursPere), ANumeroArticle);
  }
};

class TVerificateurParenteCompliceEsclaveDeRelationViolationCours
    : public TVerificationArticleScoCorrectionSuppression {
 public:
  TS_CLASSE(TVerificateurParenteCompliceEsclaveDeRelationViolationCours,
            TVerificationArticleScoCorrectionSuppression)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TypeRelationViolationCours r;
    if (!FBaseSco->XiRelationViolationCours()->Lire(ANumeroArticle, r)) return;
    const TypeContributionViolation& c = r.FContribution;
    bool LFaute = false;
    // Without an accomplice the father must be 0 too, unlike a fatherless course, which counts as
    // its own father. Accomplice 40 with father 12 needs 12. For an accomplice that no longer
    // exists LFaute stays false, and the corrector on FNumeroCompliceEsclave takes over.
    if (c.FNumeroCompliceEsclave == 0)
      LFaute = c.FNumeroPereDeCompliceEsclave != 0;
    else if (FBaseSco->XiCours()->ArticleExiste(c.FNumeroCompliceEsclave))
      LFaute = c.FNumeroPereDeCompliceEsclave != PereDuCours(FBaseSco, c.FNumeroCompliceEsclave);
    if (LFaute)
      AErreur = GenerationErreurStandard(Charger(RS_ViolationPereDeComplice), ANumeroArticle);
  }
};

// The inherited correctors (FIdentite.FNumeroRessource and
// FIdentite.FNumeroContrainteMatiere, deletion) are not declared.
const TDeclarationVerificateur& VerificateurViolation() {
  // A fault found by any of the three rules leads to the same Corriger, so they differ in what
  // they test and in the message, not in the remedy.
  static const TDeclarationVerificateur d{
      u"TVerificateurViolation",
      u"TXiViolation",
      {},
      {&FabriquerVerification<TVerificateurIdentiteDeViolation>,
       &FabriquerVerification<TVerificateurExisteRelationsDeViolation>,
       &FabriquerVerification<TVerificateurDomaineVioleDeViolation>}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurViolation);

// A lost reference in any of these five fields deletes the link, not the violation. The two rules
// add the case of a father that may well exist but is not the right one.
const TDeclarationVerificateur& VerificateurRelationViolationCours() {
  static const TDeclarationVerificateur d{
      u"TVerificateurRelationViolationCours",
      u"TXiRelationViolationCours",
      {Suppression(u"FNumeroCours"), Suppression(u"FNumeroViolation"),
       Suppression(u"FNumeroCoursPere"), Suppression(u"FContribution.FNumeroCompliceEsclave"),
       Suppression(u"FContribution.FNumeroPereDeCompliceEsclave")},
      {&FabriquerVerification<TVerificateurParenteCoursDeRelationViolationCours>,
       &FabriquerVerification<TVerificateurParenteCompliceEsclaveDeRelationViolationCours>}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurRelationViolationCours);

}  // namespace

}  // namespace tessaron
