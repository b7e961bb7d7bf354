// The violation manager's self-check: the stored violations confronted with
// what the engine says of the placed courses, the references between
// courses, relations and violations, and on demand a rebuild compared with
// what was there. Each inconsistency is a critical trace line; the tables
// are never changed but by that rebuild.
#include <vector>

#include "foundation/noyau/Format.h"
#include "foundation/objets/JournauxEvenements.h"
#include "school/engine/GestionViolations.h"
#include "school/engine/GestionViolationsInterne.h"
#include "school/engine/JeuDeContraintesCours.h"
#include "school/engine/OptimisationsCoursPeres.h"
#include "school/engine/ValeursPlaces.h"
#include "school/queries/timetable/RequetesCours.h"

namespace tessaron {

using namespace gestion_violations;

namespace {

// The check asks the same question twice, once of the engine and once of the stored tables, and
// reports where the answers differ. VerifierCoherenceXis resets the verdict and the list, then
// runs the course, relation and violation passes and, on demand, the rebuild, which comes last
// because it rewrites the tables the passes read. Each pass reports through SignalerIncoherence,
// which turns the shared FResultatVerification false and lets the pass go on, so one run gathers
// several inconsistencies. The course pass moves the course table's current article, from which
// DiagnosticViolationDuCours takes its course. The asserted numbers are the bounds of the
// diagnostic ranges below.
static_assert(DiagMaximumHoraireRessourceJourneeAB == 4 &&
              DiagMatieresIncompatiblesDeuxJours == 19 &&
              DiagMaximumHoraireMatiereJourneeAB == 21 &&
              DiagMaximumHoraireMatiereMatinOuSoirQ == 28 && DiagPoidsPedagogiquesJournee == 33 &&
              DiagSitesIncompatiblesDureeTrajet == 38 && DiagDemiPensionPasDeService == 40 &&
              DiagJoursEcourtesGarantis == 54);

// The diagnostics whose presence at a course's place makes it evaluated bad.
constexpr TypeDiagnostics DiagnosticsViolablesVerification() {
  // The loops take whole ranges of the enumeration, both ends included: 4 to 19, 21 to 28 and 33
  // to 38, which makes 16 + 8 + 6 = 30 diagnostics, plus 40 and 54 added singly. Moving one of the
  // asserted bounds stops the compilation, but a diagnostic newly numbered inside a range joins
  // the set without notice.
  TypeDiagnostics r;
  for (int d = DiagMaximumHoraireRessourceJourneeAB; d <= DiagMatieresIncompatiblesDeuxJours; ++d)
    r.Inclure(TypeDiagnostic(d));
  for (int d = DiagMaximumHoraireMatiereJourneeAB; d <= DiagMaximumHoraireMatiereMatinOuSoirQ; ++d)
    r.Inclure(TypeDiagnostic(d));
  for (int d = DiagPoidsPedagogiquesJournee; d <= DiagSitesIncompatiblesDureeTrajet; ++d)
    r.Inclure(TypeDiagnostic(d));
  r.Inclure(DiagDemiPensionPasDeService);
  r.Inclure(DiagJoursEcourtesGarantis);
  return r;
}

// Left out of the check's evaluation: wishes, soft unavailabilities,
// substitutes, councils and the other constraints that never record a
// violation.
constexpr TypeDiagnostics KDiagnosticsInactifsVerification{DiagVoeuCours,
                                                           DiagVoeuRessource,
                                                           DiagRecreation,
                                                           DiagIndisponibiliteSoupleClasse,
                                                           DiagIndisponibiliteSoupleProf,
                                                           DiagIndisponibiliteSoupleSalle,
                                                           DiagIndisponibiliteSoupleCours,
                                                           DiagSitesIncompatiblesNbTransitionsJour,
                                                           DiagDemiPensionMaximaDepasses,
                                                           DiagProblemeSurSalle,
                                                           DiagAbsenceRessource,
                                                           DiagRemplacementHorsTrou,
                                                           DiagRemplacementHorsJourneePresence,
                                                           DiagRemplacementHorsDemiJourneePresence,
                                                           DiagRemplacementHorsPriorite1,
                                                           DiagRemplacementHorsPriorite2,
                                                           DiagJourFerie,
                                                           DiagPresenceConseil,
                                                           DiagChangementSemaineGAEV,
                                                           DiagSitesIncompatiblesNbTransitionsHebdo,
                                                           DiagRemplacementHorsMemeSitePresence,
                                                           DiagConseilOccupeOO,
                                                           DiagConseilOccupeOOVerrou,
                                                           DiagConseilOccupeOF,
                                                           DiagConseilOccupeFO,
                                                           DiagConseilOccupeFF};

// A recorded diagnostic that may stand on a course not evaluated bad: a
// guaranteed free range, worked half-days and shortened days are broken by
// the resource's day as a whole, not at the course's place.
bool DiagnosticSansEvaluationALaPlace(TypeDiagnostic ADiagnostic) {
  // DiagAucun belongs here so that a course with nothing recorded and a good evaluation passes as
  // consistent in VerifierCoursPlaces.
  return ADiagnostic == DiagAucun || ADiagnostic == DiagPlageHoraireGarantie ||
         ADiagnostic == DiagDemiJourneeTravaillee || ADiagnostic == DiagJoursEcourtesGarantis;
}

// The frame's closing line, written when the scope ends.
class TLigneFinVerification {
 public:
  // The trace switch is passed in once, so the opening and closing lines go together even if the
  // option changes during the check. Writing from the destructor covers the early returns too.
  explicit TLigneFinVerification(bool ATrace) : FTrace(ATrace) {}
  ~TLigneFinVerification() {
    if (FTrace) EcrireTraceCalcul(u"==== Fin vérifications xis ====");
  }
  TLigneFinVerification(const TLigneFinVerification&) = delete;
  TLigneFinVerification& operator=(const TLigneFinVerification&) = delete;

 private:
  bool FTrace;
};

// A flag set for the scope.
class TDrapeauPortee {
 public:
  // The value found on entry is put back on exit, rather than false, so an inner scope does not
  // clear a flag that an outer one has set. The flag is held by reference and must outlive the
  // scope.
  explicit TDrapeauPortee(bool& ADrapeau) : FDrapeau(ADrapeau), FAvant(ADrapeau) {
    FDrapeau = true;
  }
  ~TDrapeauPortee() { FDrapeau = FAvant; }
  TDrapeauPortee(const TDrapeauPortee&) = delete;
  TDrapeauPortee& operator=(const TDrapeauPortee&) = delete;

 private:
  bool& FDrapeau;
  bool FAvant;
};

}  // namespace

// The verdict stays false until the next check resets it. What ANumero counts depends on the
// caller: a course, violation or resource number, or a quantity such as a difference between two
// table sizes.
void TGestionViolationsBase::SignalerIncoherence(uint32_t ANumero, const UString& ATexte) {
  FResultatVerification = false;
  FIncoherences.push_back({ANumero, ATexte});
  TraceCritique(Format(u"!!! %u : %s", {ANumero, ATexte}), u"Vérificateur de violations");
}

int32_t TGestionViolationsBase::RapporterEchecsEcriture() {
  // Two running counters give the failures not yet reported: with 5 counted and 3 reported, n is
  // 2, the mark moves to 5 and a second call answers 0. The mark moves even when no journal is
  // available, so the caller is told of each failure once.
  const int32_t n = FNombreEchecsEcriture - FEchecsEcritureRapportes;
  if (n <= 0) return 0;
  FEchecsEcritureRapportes = FNombreEchecsEcriture;
  const UString LTexte = Format(u"Gestion des violations : %d écriture(s) en échec", {n});
  if (IPtr<IJournauxEvenements> j = GetJournauxEvenements())
    j->AjouterEvenement(u"Base", u"Violations", 1, LTexte, u"");
  return n;
}

// Works on the course table's current article, so the caller must position it first. Both relation
// lists are read in turn and the search stops at the first violation that qualifies.
TypeDiagnostic TGestionViolationsBase::DiagnosticViolationDuCours(
    const TypeDomaine& ADomaine) const {
  TXiRelationViolationCours& tr = *FTableRelationViolationCours;
  const uint32_t C = FBase->XiCours()->Courant()->NumeroArticleCourant();
  for (const std::vector<uint32_t>& LRelations :
       {tr.ListerRelationsViolationDuCours(C), tr.ListerRelationsDeComplice(C)})
    for (uint32_t n : LRelations) {
      const TypeRelationViolationCours& r = tr.Article(n);
      // Only a contribution made during the weeks asked about can count.
      if (r.FContribution.FDomaineContribue.EstDisjoint(ADomaine)) continue;
      const TypeViolation* v = FTableViolation->TrouverArticle(r.FNumeroViolation);
      // The violation must also be in breach in a week shared by ADomaine and the contribution.
      // With weeks 1 to 4 asked, 3 to 6 contributed and 5 to 6 violated, the shared weeks are 3
      // and 4, so the relation is passed over. A relation whose violation is gone is skipped here
      // too; VerifierRelations reports it.
      if (!v || v->FDomaineViole.EstDisjoint(ADomaine * r.FContribution.FDomaineContribue))
        continue;
      if (v->FIdentite.FDiagnostic != DiagAucun) return v->FIdentite.FDiagnostic;
    }
  return DiagAucun;
}

// The course must be placed, since its place selects the diagnostics read; VerifierCoursPlaces
// filters on this beforehand.
TypeDiagnostics TGestionViolationsBase::DiagnosticsCoursASaPlace(uint32_t ANumeroCours,
                                                                 const TypeDomaine& ADomaine) {
  TBailValeurs LValeurs(*this);
  TValeursPlaces& v = (*LValeurs).Valeurs();
  FContraintes->DiagnosticCoursASaPlace(DateEffetContexte(), ANumeroCours, ADomaine, v,
                                        KDiagnosticsInactifsVerification,
                                        TypeModeAuto::cModeManuel);
  // Has to be read before OublierCoursEvalue, while the values still belong to this course.
  const TypeDiagnostics r =
      v.DiagnosticsALaPlace(FBase->XiCours()->Article(ANumeroCours).Place, ADomaine);
  // Filtered values must not pass for the course's own in a later update.
  (*LValeurs).OublierCoursEvalue();
  return r;
}

// For each placed course of normal teaching, compares the engine's judgement with the recorded
// violations. Sons are not taken on their own: their father is evaluated, and their relations are
// read through him when he is not a carrier.
void TGestionViolationsBase::VerifierCoursPlaces() {
  TXiCours* tc = FBase->XiCours();
  const TypeDiagnostics LViolables = DiagnosticsViolablesVerification();
  const TypeDomaine LAnnee = TypeDomaine::DepuisValeur(TypeDomaine::Masque);
  for (uint32_t n : tc->GetNumerosArticles()) {
    const TypeCours c = tc->Article(n);
    if (c.StatutCours != TypeStatutCours::EnseignementNormal ||
        c.Parente == TypeParenteCours::CoursFils || !EstPlace(c))
      continue;
    TypeDomaine LEvaluation;
    FBase->RequetesCours()->DomaineOuvertCours(c, LAnnee, false, false, LEvaluation);
    // The course's own weeks, less those in which it is not open. The evaluation and the search
    // for recorded violations must use the same weeks, or they would differ without any
    // inconsistency.
    const TypeDomaine D = c.DomaineCours * LEvaluation;
    // Diagnostics outside the violable set do not make the course bad, even when the evaluation
    // finds them.
    const bool LMauvais = !(DiagnosticsCoursASaPlace(n, D) * LViolables).EstVide();
    TypeDiagnostic LRecense = DiagAucun;
    if (EstCoursPorteur(n)) {
      tc->Courant()->Acceder(n);
      LRecense = DiagnosticViolationDuCours(D);
    } else if (c.Parente == TypeParenteCours::CoursPere) {
      // A father who is not a carrier holds no relations, so his sons' are searched instead. One
      // recorded diagnostic is enough, as only its presence is set against the father's
      // evaluation.
      for (uint32_t f : tc->ListerCoursFils(n)) {
        tc->Courant()->Acceder(f);
        LRecense = DiagnosticViolationDuCours(D);
        if (LRecense != DiagAucun) break;
      }
    }
    // Only presence is compared, not which diagnostic: a course evaluated bad with some violation
    // recorded is consistent even if the two diagnostics differ.
    if (!LMauvais && !DiagnosticSansEvaluationALaPlace(LRecense))
      SignalerIncoherence(n, Format(u"cours recensé en violation diag %s mais pas évalué mauvais",
                                    {LibelleTraceDiagnostic(LRecense)}));
    else if (LMauvais && LRecense == DiagAucun)
      SignalerIncoherence(n, u"cours évalué avec violations non répertoriées");
  }
}

// The course and the violation of a relation are tested separately, so one relation can give two
// inconsistencies, each under the number of the record it refers to.
void TGestionViolationsBase::VerifierRelations() {
  TXiRelationViolationCours& tr = *FTableRelationViolationCours;
  for (uint32_t n : tr.GetNumerosArticles()) {
    const TypeRelationViolationCours r = tr.Article(n);
    if (!FBase->XiCours()->ArticleExiste(r.FNumeroCours))
      SignalerIncoherence(r.FNumeroCours, u"cours en violation n'existe plus");
    else if (!EstCoursPorteur(r.FNumeroCours))
      SignalerIncoherence(r.FNumeroCours,
                          u"cours père non homogène en violation, ou fils de père homogène");
    if (!FTableViolation->ArticleExiste(r.FNumeroViolation))
      SignalerIncoherence(r.FNumeroViolation, u"violation en relation n'existe plus");
  }
}

void TGestionViolationsBase::VerifierViolations() {
  TXiRelationViolationCours& tr = *FTableRelationViolationCours;
  TypeRelationViolationCours LCle;
  for (uint32_t n : FTableViolation->GetNumerosArticles()) {
    const TypeViolation v = FTableViolation->Article(n);
    const TypeIdentiteViolation& i = v.FIdentite;
    // A resource kind without a table is reported just like a resource that no longer exists.
    const TXiClientServeur_* LRessources = FBase->GetTableDeGenreRessource(i.FGenreRessource);
    if (!LRessources || !LRessources->ArticleExiste(i.FNumeroRessource))
      SignalerIncoherence(i.FNumeroRessource, TexteGenreRessourceGV(i.FGenreRessource) +
                                                  u" en violation n'existe plus");
    if (i.FPlage == pvInvalide) {
      SignalerIncoherence(n, u"violation plagée pvInvalide");
    } else if ((i.FPlage == pvJournee || i.FPlage == pvSemaine) && v.FDebutDP != PasDePlace()) {
      SignalerIncoherence(n, u"violation dépendante DP mais plage en journees");
    }
    // Only the violation number is filled in for the search; 0 found means that no course holds
    // this violation.
    LCle.FNumeroViolation = n;
    if (tr.IndexViolation()->Chercher(&LCle, 1) == 0)
      SignalerIncoherence(n, u"violation sans relations");
  }
}

void TGestionViolationsBase::ReconstruireEtComparer() {
  if (OptionsLibrairies().trace.actif)
    EcrireTraceCalcul(u"==== (reconstruction pour vérification) ====");
  // The violations are copied in full before the rebuild, because ReconstruireXis writes to the
  // same table and their identities are needed afterwards.
  const std::vector<uint32_t> LNumeros = FTableViolation->GetNumerosArticles();
  std::vector<TypeViolation> LCopie;
  LCopie.reserve(LNumeros.size());
  for (uint32_t n : LNumeros) LCopie.push_back(FTableViolation->Article(n));
  const int32_t LRelationsAvant = FTableRelationViolationCours->NbArticles();
  ReconstruireXis();
  // Earlier failures were already reported at the start of the check, so these were counted since
  // then.
  if (int32_t e = RapporterEchecsEcriture())
    SignalerIncoherence(uint32_t(e), u"écritures du service des violations en échec");
  if (!VerifierRecursiviteRepas())
    SignalerIncoherence(*FCoursDejaRevusSiRepasTouche.begin(),
                        u"cours restant en récursivité repas après reconstruction");
  // Relations are compared by number alone, and the gap is what gets reported: 120 before and 117
  // after gives 3 under the "MOINS" message.
  const int32_t LRelationsApres = FTableRelationViolationCours->NbArticles();
  if (LRelationsApres > LRelationsAvant)
    SignalerIncoherence(uint32_t(LRelationsApres - LRelationsAvant),
                        u"relations cours-violation de PLUS reconstruites qu'initiales");
  else if (LRelationsApres < LRelationsAvant)
    SignalerIncoherence(uint32_t(LRelationsAvant - LRelationsApres),
                        u"relations cours-violation de MOINS reconstruites qu'initiales");
  const int32_t LViolationsApres = FTableViolation->NbArticles();
  if (LViolationsApres > int32_t(LCopie.size()))
    SignalerIncoherence(uint32_t(LViolationsApres - int32_t(LCopie.size())),
                        u"violations de plus reconstruites qu'initiales");
  // Losses are sought by identity, since the count can hide them: if 10 violations become 10 with
  // one replaced by another, the test above is silent but the lost one is found here.
  for (const TypeViolation& v : LCopie)
    if (FTableViolation->ChercherViolation(v.FIdentite) == 0)
      SignalerIncoherence(v.FIdentite.FNumeroRessource,
                          Format(u"%s a perdu une violation diag %s après reconstruction",
                                 {TexteGenreRessourceGV(v.FIdentite.FGenreRessource),
                                  LibelleTraceDiagnostic(v.FIdentite.FDiagnostic)}));
}

bool TGestionViolationsBase::VerifierCoherenceXis(bool AAvecReconstruction, bool AAvecMessages) {
  if (!AAvecMessages) TracesCalculateur().AvecMessageTraceCritique = false;
  // A check's own rebuild does not check again (ReconstruireXis with the
  // trace switch on).
  TDrapeauPortee LEnCours(FVerificationEnCours);
  FResultatVerification = true;
  FIncoherences.clear();
  const bool LTrace = OptionsLibrairies().trace.actif;
  if (LTrace) EcrireTraceCalcul(u"==== Début vérifications xis ====");
  {
    TTraitementLong LNotifieur(u"Vérification des violations");
    TLigneFinVerification LFin(LTrace);
    // Declared after LFin and so destroyed before it, which puts the closing trace line after the
    // end of these two scopes.
    TPositionCours LPosition(FBase->XiCours());
    TParentheseCoursPeres LParenthese(FOptimPere, 0,
                                      TypeDomaine::DepuisValeur(TypeDomaine::Masque));
    // Comes before the tests on the tables and on activation, so that failed writes are reported
    // even when the check stops early.
    if (int32_t e = RapporterEchecsEcriture())
      SignalerIncoherence(uint32_t(e), u"écritures du service des violations en échec");
    if (!FTableViolation || !FTableRelationViolationCours) return FResultatVerification;
    // With management off, the only rule left is that both tables are empty; the passes below
    // would have nothing to compare.
    if (!GestionActive()) {
      if (const int32_t n = FTableViolation->NbArticles())
        SignalerIncoherence(uint32_t(n), u"nb violations > 0 alors que désactivées");
      if (const int32_t n = FTableRelationViolationCours->NbArticles())
        SignalerIncoherence(uint32_t(n), u"nb relations violation-cours > 0 alors que désactivées");
      return FResultatVerification;
    }
    VerifierCoursPlaces();
    VerifierRelations();
    VerifierViolations();
    if (AAvecReconstruction) ReconstruireEtComparer();
  }
  return FResultatVerification;
}

}  // namespace tessaron
