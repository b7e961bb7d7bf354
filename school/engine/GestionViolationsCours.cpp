// The violation manager: course updates, lunch re-evaluation, split and
// compaction, rebuild, activation and life cycle.
#include <algorithm>
#include <chrono>
#include <exception>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/Format.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/systeme/Horloge.h"
#include "school/engine/Assouplissements.h"
#include "school/engine/GestionViolations.h"
#include "school/engine/GestionViolationsInterne.h"
#include "school/engine/JeuDeContraintesCours.h"
#include "school/engine/OptimisationsCoursPeres.h"
#include "school/engine/ValeursPlaces.h"
#include "school/engine/ViolationsPotentielles.h"
#include "school/interfaces/settings/ServiceSco_ParametresCalculateur.h"
#include "school/interfaces/structure/ServiceSco_GestionFrequences.h"
#include "school/interfaces/timetable/ServiceSco_PlacementCoursDirect.h"
#include "school/interfaces/timetable/ServiceSco_Violation.h"
#include "school/queries/core/RequetesDomaines.h"
#include "school/queries/timetable/RequetesCoursDeRessource.h"

namespace tessaron {

using namespace gestion_violations;

namespace {

// Plain place values: no potential violation anywhere (the manager's
// default until a relaxed evaluation is given).
class TValeursSansViolation final : public IValeursAssouplies {
 public:
  // The grid sizes the place values here, and the object never holds relaxations: its relaxation
  // set stays null, and that null is what the withdrawal step receives when this default is in
  // use.
  explicit TValeursSansViolation(const TypeInfoGrilleCalcul& AGrille) : FValeurs(AGrille) {}
  TValeursPlaces& Valeurs() override { return FValeurs; }
  TJeuDAssouplissements* Assouplissements() const override { return nullptr; }
  void ViolationsALaPlace(uint32_t, std::vector<TViolationPotentielle*>&) override {}
  // Forwards to the plain values with an empty argument in fourth position, since no relaxation is
  // kept here that could widen the answer.
  bool EstValidePourCoursSurPlaceUnique(uint32_t ACours, const TypeDomaine& ADomaine,
                                        const TypeDomaine& ACalculateur,
                                        uint32_t APlace) const override {
    return FValeurs.EstValidePourCoursSurPlaceUnique(ACours, ADomaine, ACalculateur, {}, APlace);
  }
  // Passing 0 names no course to keep, so the values stop answering as valid for the course they
  // last evaluated.
  void OublierCoursEvalue() override { FValeurs.InvaliderSaufCours(0); }

 private:
  TValeursPlaces FValeurs;
};

// The lunch re-evaluation's depth and visited course, undone at the end.
class TNiveauMidi {
 public:
  // Add tells whether the course was newly inserted. That answer is kept so that a nested level on
  // a course already in the set does not remove the mark of the outer level when it ends.
  TNiveauMidi(int32_t& ANiveau, TypeEnsembleCardinal& ARevus, uint32_t ACours)
      : FNiveau(ANiveau), FRevus(ARevus), FCours(ACours), FAjoute(ARevus.Add(ACours)) {
    ++FNiveau;
  }
  ~TNiveauMidi() {
    --FNiveau;
    if (FAjoute) FRevus.Remove(FCours);
  }
  // A copy would decrement the depth and remove the mark a second time, so copying is forbidden.
  TNiveauMidi(const TNiveauMidi&) = delete;
  TNiveauMidi& operator=(const TNiveauMidi&) = delete;

 private:
  int32_t& FNiveau;
  TypeEnsembleCardinal& FRevus;
  uint32_t FCours;
  bool FAjoute;
};

}  // namespace

// --- Pool of fresh relaxed results

std::unique_ptr<IValeursAssouplies> TGestionViolationsBase::PrendreValeurs() {
  // Results handed back earlier are reused first, the latest one first. When the pool is empty the
  // factory builds one, and without a factory the plain values above serve.
  if (!FReserveValeurs.empty()) {
    std::unique_ptr<IValeursAssouplies> v = std::move(FReserveValeurs.back());
    FReserveValeurs.pop_back();
    return v;
  }
  if (FFabrique) return FFabrique();
  return std::make_unique<TValeursSansViolation>(FContraintes->ContexteCours()->InfoBase);
}

// Takes ownership and accepts null, which adds nothing to the pool, so PrendreValeurs can hand out
// the back entry without testing it.
void TGestionViolationsBase::RendreValeurs(std::unique_ptr<IValeursAssouplies> AValeurs) {
  if (!AValeurs) return;
  // Taken again, it must read as fresh: the course it evaluated may have
  // changed since, and it would otherwise still answer valid for it.
  AValeurs->OublierCoursEvalue();
  FReserveValeurs.push_back(std::move(AValeurs));
}

void TGestionViolationsBase::EvaluerCoursASaPlace(uint32_t ANumeroCours,
                                                  const TypeDomaine& ADomaine,
                                                  IValeursAssouplies& AValeursPlaces,
                                                  TypeModeAuto AModeAutomatique) {
  FContraintes->DiagnosticCoursASaPlace(DateEffetContexte(), ANumeroCours, ADomaine,
                                        AValeursPlaces.Valeurs(), {}, AModeAutomatique);
}

// --- Course updates

void TGestionViolationsBase::MajViolationsCoursNumero(
    uint32_t ANumeroCours, const TypeDomaine& ADomaineModifie, IValeursAssouplies& AValeursPlaces,
    uint32_t AAnciennePlaceVraie, TypeModeAuto AModeAutomatique, bool APendantPosePere) {
  TXiCours* tc = FBase->XiCours();
  TPositionCours LPosition(tc);
  // The update below works on the current article, so the cursor must reach the course first; an
  // unknown number ends the call with nothing changed.
  if (!tc->Courant()->Acceder(ANumeroCours)) return;
  MajViolationsCoursCourant(ADomaineModifie, AValeursPlaces, AAnciennePlaceVraie, AModeAutomatique,
                            APendantPosePere);
}

// Runs in a fixed order: withdraw what was recorded at the old place, evaluate the course where it
// stands unless the given values still hold, then record the result. Each step acts on the table's
// current course, which is why the cursor is set again between them.
void TGestionViolationsBase::MajViolationsCoursCourant(const TypeDomaine& ADomaineModifie,
                                                       IValeursAssouplies& AValeursPlaces,
                                                       uint32_t AAnciennePlaceVraie,
                                                       TypeModeAuto AModeAutomatique,
                                                       bool APendantPosePere) {
  if (!GestionActive()) return;
  TXiCours* tc = FBase->XiCours();
  uint32_t C = tc->Courant()->NumeroArticleCourant();
  const TypeCours* pc = tc->TrouverArticle(C);
  if (!pc) return;
  // The bracket is opened on the father with the full domain mask before the number is possibly
  // redirected, so it covers both the withdrawal and the recording.
  TParentheseCoursPeres LParenthese(FOptimPere, pc->NumeroCoursPere,
                                    TypeDomaine::DepuisValeur(TypeDomaine::Masque));
  TPositionCours LPosition(tc);
  // A course that does not carry violations itself is handled through its father when it is a
  // child. While the father is being placed nothing is done from the child, as the redirection
  // would update the father in the middle of its own placement.
  if (!EstCoursPorteur(C)) {
    if (pc->Parente != TypeParenteCours::CoursFils || APendantPosePere) return;
    C = pc->NumeroCoursPere;
    if (!tc->Courant()->Acceder(C)) return;
  }
  // The no-place value means there is nothing to withdraw. The rebuild relies on this, and passes
  // it for each course.
  if (AAnciennePlaceVraie != PasDePlace())
    MajSurDeposeCoursCourant(ADomaineModifie, AValeursPlaces.Assouplissements(),
                             AAnciennePlaceVraie, AModeAutomatique);
  // The withdrawal may have moved the cursor and changed the tables, so the course is reached
  // again and its record read afresh, as a copy that survives the evaluation below.
  tc->Courant()->Acceder(C);
  const TypeCours c = tc->Article(C);
  // An unplaced course stops here: its old violations have been withdrawn and there is no place to
  // evaluate.
  if (!EstPlace(c)) return;
  const bool LFils = c.Parente == TypeParenteCours::CoursFils;
  uint32_t LPlace = c.Place;
  bool LValide = !LFils;
  // A child is judged at its father's place, not its own. If the father is missing or unplaced
  // nothing is recorded, and if its children are volatile the values at hand are refused whatever
  // they hold, which forces a new evaluation.
  if (LFils) {
    const TypeCours* p = tc->TrouverArticle(c.NumeroCoursPere);
    if (!p || !EstPlace(*p)) return;
    LPlace = p->Place;
    LValide = !p->CoursFilsVolatiles;
  }
  // Validity is asked for the father number, so one evaluation can serve several children. With
  // father 10 and children 11 and 12, the evaluation made for 11 is reused for 12 if it still
  // holds for the same domain and place.
  LValide = LValide && AValeursPlaces.EstValidePourCoursSurPlaceUnique(
                           c.NumeroCoursPere, ADomaineModifie, DomaineCalculateur(*FBase), LPlace);
  if (!LValide) {
    if (TraceActive(tcPoserViolation))
      EcrireTraceCalculFormat(u"[ Màj violations : évaluation cours %u à sa place ]",
                              {c.NumeroCoursPere});
    ++FNombreEvaluations;
    // The evaluation moves through the course table, so the cursor is put back on the course
    // before recording.
    EvaluerCoursASaPlace(c.NumeroCoursPere, ADomaineModifie, AValeursPlaces, AModeAutomatique);
    tc->Courant()->Acceder(C);
  }
  MajSurPoseCoursCourant(ADomaineModifie, AValeursPlaces, AModeAutomatique);
}

// Each course is withdrawn from the place it holds now and recorded again there, so the list must
// be given once the courses stand where they should. Numbers that are not found are skipped, and
// the same values object is passed along from one course to the next.
void TGestionViolationsBase::MajViolationsListeCours(const std::vector<uint32_t>& AListeCours,
                                                     const TypeDomaine& ADomaineModifie,
                                                     IValeursAssouplies& AValeursPlaces,
                                                     TypeModeAuto AModeAutomatique) {
  TXiCours* tc = FBase->XiCours();
  TPositionCours LPosition(tc);
  for (uint32_t k : AListeCours) {
    if (!tc->Courant()->Acceder(k)) continue;
    MajViolationsCoursCourant(ADomaineModifie, AValeursPlaces, tc->PlaceReelle(tc->Article(k)),
                              AModeAutomatique, false);
  }
}

// Finds the courses whose recorded violations depend on a lunch slot affected by placing or
// withdrawing the current course, and runs the normal update on them. Those updates can come back
// here, so both the depth and the set of visited courses bound the recursion.
void TGestionViolationsBase::MajSurEmpietementMidi(uint32_t APlace, uint32_t ADuree,
                                                   TypeModeAuto AModeAutomatique,
                                                   const TypeDomaine& ADomaine,
                                                   TJeuDAssouplissements* AAssouplissements,
                                                   bool APose) {
  (void)AAssouplissements;
  const TParametresGrille* g = FBase->ParametresGrille();
  if (!g->GetActivationDemiPension() || APlace >= PasDePlace()) return;
  const uint32_t LParJour = g->GetPlacesParJour();
  // Places are numbered through the week, day after day. With 10 places per day, place 34 gives
  // day 3 and slot 4.
  const uint32_t LJour = APlace / LParJour;
  const uint32_t LTranche = APlace % LParJour;
  const uint32_t LDebutDP = g->GetDebutDemiPension();
  const uint32_t LFinDP = g->GetFinDemiPension();
  // Both intervals exclude their end. With lunch from 4 to 6, a course at slot 3 lasting 2 touches
  // it (3 < 6 and 4 < 5), while one lasting 1 does not (4 < 4 fails). Depths 0, 1 and 2 may enter;
  // a fourth nested call returns.
  if (!(LTranche < LFinDP && LDebutDP < LTranche + ADuree) || FEnCoursMajDJ > 2) return;
  TXiCours* tc = FBase->XiCours();
  const uint32_t LCours = tc->Courant()->NumeroArticleCourant();
  TNiveauMidi LNiveau(FEnCoursMajDJ, FCoursDejaRevusSiRepasTouche, LCours);

  // Courses are gathered in full before any is updated, because the updates rewrite the violation
  // and relation tables being read here.
  TypeEnsembleCardinal LCollectes;
  for (uint32_t n : FTableViolation->GetNumerosArticles()) {
    const TypeViolation& v = FTableViolation->Article(n);
    // A start at or beyond the no-place value means that this violation carries no lunch slot.
    if (v.FDebutDP >= PasDePlace()) continue;
    if (LJour < v.FIdentite.FPremierJour || LJour > v.FIdentite.FDernierJour) continue;
    // The violation matters only if the moved course uses the same resource on the given domain;
    // the day range was tested first.
    if (!FBase->RequetesCoursDeRessource()->ChercherCoursDeRessource(
            v.FIdentite.FGenreRessource, v.FIdentite.FNumeroRessource, LCours, ADomaine, false, {}))
      continue;
    // Here the places are absolute, unlike the slot test above. On placing, violations whose
    // recorded lunch the course now overlaps are kept; on withdrawal, those whose lunch lies
    // elsewhere, since the freed places may change where lunch can go.
    const bool LChevauche = APlace < v.FDebutDP + v.FDureeDP && v.FDebutDP < APlace + ADuree;
    if (LChevauche != APose) continue;
    for (uint32_t r : FTableRelationViolationCours->ListerRelationsDeViolation(n)) {
      const TypeRelationViolationCours& x = FTableRelationViolationCours->Article(r);
      LCollectes.Add(x.FNumeroCours);
      LCollectes.Add(x.FContribution.FNumeroCompliceEsclave);
    }
  }
  // Relations without an accomplice carry 0, which is not a course.
  LCollectes.Remove(0);
  // Courses under revision at an outer level are left out, and so is the current one, which the
  // level object has just added. Without this two courses sharing a lunch would keep re-evaluating
  // each other until the depth limit.
  for (uint32_t k : FCoursDejaRevusSiRepasTouche) LCollectes.Remove(k);
  if (LCollectes.Count() == 0) return;

  const bool LTrace = OptionsLibrairies().trace.actif;
  if (TraceActive(tcPoserViolation))
    EcrireTraceCalculFormat(u"  ###%d MIDI : cours %u empiete",
                            {FCoursDejaRevusSiRepasTouche.Count(), LCours});
  {
    TSujetsTrace LSujet(LTrace);
    LSujet.Cours(LCours);
    TPositionCours LPosition(tc);
    // A separate lease keeps these evaluations from overwriting the values the caller is still
    // using.
    TBailValeurs LValeurs(*this);
    // Each nested evaluation sets up the set's context afresh; the outer
    // evaluation is over when the recording runs.
    for (uint32_t k : LCollectes) {
      if (!tc->Courant()->Acceder(k)) continue;
      if (TraceActive(tcPoserViolation)) EcrireTraceCalcul(u"   màj due à empiètement midi :");
      ++FNombreEvaluationsMidi;
      // Copied because the update below moves the cursor and may change the table. The present
      // place is passed as the old one, so the course is withdrawn and recorded again where it is.
      const TypeCours ck = tc->Article(k);
      MajViolationsCoursCourant(ck.DomaineCours, *LValeurs, tc->PlaceReelle(ck), AModeAutomatique,
                                false);
    }
  }
  if (TraceActive(tcPoserViolation))
    EcrireTraceCalculFormat(u"  ###%d FIN empiètement midi pour cours %u",
                            {FCoursDejaRevusSiRepasTouche.Count(), LCours});
}

// --- Split and compaction

void TGestionViolationsBase::MajSurFractionnementCours(uint32_t ANumeroCopie,
                                                       uint32_t ANumeroOrigine,
                                                       const TypeDomaine& ADomaineOrigine,
                                                       TJeuDAssouplissements* AAssouplissements,
                                                       TypeModeAuto AModeAutomatique) {
  // Hands the original's relations over to the copy, then withdraws from the copy the part of the
  // domain it does not cover. The copy must already exist in the course table, otherwise nothing
  // changes.
  if (!GestionActive()) return;
  TXiCours* tc = FBase->XiCours();
  TPositionCours LPosition(tc);
  if (!tc->Courant()->Acceder(ANumeroCopie)) return;
  TXiRelationViolationCours& t = *FTableRelationViolationCours;
  // The list is taken by value, so rewriting relations does not disturb the loop. Exactly one of
  // the two member pointers is given: the first for a field of the relation itself, the second for
  // a field of its contribution.
  const auto Repointer = [&](std::vector<uint32_t> ARelations,
                             uint32_t TypeRelationViolationCours::*AChampRelation,
                             uint32_t TypeContributionViolation::*AChampContribution) {
    for (uint32_t r : ARelations) {
      // Read again on each pass, so a relation naming the original in several roles keeps the
      // changes made by the earlier passes.
      TypeRelationViolationCours x = t.Article(r);
      if (AChampRelation)
        x.*AChampRelation = ANumeroCopie;
      else
        x.FContribution.*AChampContribution = ANumeroCopie;
      ModifierRelation(r, x);
    }
  };
  // A course can appear in four roles: as the course, as its father, as the accomplice, and as the
  // accomplice's father. Each has its own list, and leaving one out would keep relations pointing
  // at the original.
  Repointer(t.ListerRelationsViolationDuCours(ANumeroOrigine),
            &TypeRelationViolationCours::FNumeroCours, nullptr);
  Repointer(t.ListerRelationsViolationDuPere(ANumeroOrigine),
            &TypeRelationViolationCours::FNumeroCoursPere, nullptr);
  Repointer(t.ListerRelationsDeComplice(ANumeroOrigine), nullptr,
            &TypeContributionViolation::FNumeroCompliceEsclave);
  Repointer(t.ListerRelationsDePereDeComplice(ANumeroOrigine), nullptr,
            &TypeContributionViolation::FNumeroPereDeCompliceEsclave);
  const TypeCours copie = tc->Article(ANumeroCopie);
  // If the original domain is weeks 1 to 10 and the copy has weeks 6 to 10, weeks 1 to 5 are
  // withdrawn from the copy. The cursor must still be on the copy, as the withdrawal acts on the
  // current course.
  MajSurDeposeCoursCourant(ADomaineOrigine - copie.DomaineCours, AAssouplissements,
                           tc->PlaceReelle(copie), AModeAutomatique);
}

// The target must exist, while the merged course is used by number alone, to look up its
// relations.
void TGestionViolationsBase::MajSurCompactageCoursNumero(uint32_t ANumeroCible,
                                                         uint32_t ANumeroFusionne) {
  TXiCours* tc = FBase->XiCours();
  if (!tc->ArticleExiste(ANumeroCible)) return;
  TPositionCours LPosition(tc);
  tc->Courant()->Acceder(ANumeroCible);
  MajSurCompactageCoursCourant(ANumeroFusionne);
}

// Renames the merged course to the target in one relation, in the role chosen by the flag. If
// another relation already has the resulting violation, course and accomplice, the two are
// combined into that one, so the triple stays unique.
void TGestionViolationsBase::FusionnerRelation(uint32_t ARelation, uint32_t ACible,
                                               bool ACommeEsclave,
                                               TypeEnsembleCardinal& AMarquees) {
  TXiRelationViolationCours& t = *FTableRelationViolationCours;
  TypeRelationViolationCours x = t.Article(ARelation);
  const uint32_t LPereCible = FBase->XiCours()->GetNumeroCoursPere(ACible);
  const uint32_t LCours = ACommeEsclave ? x.FNumeroCours : ACible;
  const uint32_t LEsclave = ACommeEsclave ? ACible : x.FContribution.FNumeroCompliceEsclave;
  const uint32_t LExistante = ChercherRelation(t, x.FNumeroViolation, LCours, LEsclave);
  // Finding the relation itself means it already carries the target's number, so it is simply
  // written back below.
  if (LExistante != 0 && LExistante != ARelation) {
    // Marked here and destroyed by the caller after both passes, so the lists being walked stay
    // usable.
    AMarquees.Add(ARelation);
    TypeRelationViolationCours y = t.Article(LExistante);
    // Contributions add up, but what stays violated without the merged course is what stayed
    // violated without either one. Contributions on weeks 1-3 and 3-5 give 1-5; absent-course
    // domains 1-4 and 3-6 give 3-4.
    y.FContribution.FDomaineContribue =
        y.FContribution.FDomaineContribue + x.FContribution.FDomaineContribue;
    y.FDomaineVioleSiCoursAbsent = y.FDomaineVioleSiCoursAbsent * x.FDomaineVioleSiCoursAbsent;
    if (ACommeEsclave)
      y.FContribution.FNumeroPereDeCompliceEsclave = LPereCible;
    else
      y.FNumeroCoursPere = LPereCible;
    ModifierRelation(LExistante, y);
    return;
  }
  if (ACommeEsclave) {
    x.FContribution.FNumeroCompliceEsclave = ACible;
    x.FContribution.FNumeroPereDeCompliceEsclave = LPereCible;
  } else {
    x.FNumeroCours = ACible;
    x.FNumeroCoursPere = LPereCible;
  }
  ModifierRelation(ARelation, x);
}

void TGestionViolationsBase::MajSurCompactageCoursCourant(uint32_t ANumeroFusionne) {
  if (!GestionActive()) return;
  const uint32_t T = FBase->XiCours()->Courant()->NumeroArticleCourant();
  TXiRelationViolationCours& t = *FTableRelationViolationCours;
  TypeEnsembleCardinal LMarquees;
  // Two passes because the merged course may be the course in some relations and the accomplice in
  // others. A relation naming it in both roles has its course renamed first, then its accomplice.
  for (uint32_t r : t.ListerRelationsViolationDuCours(ANumeroFusionne))
    FusionnerRelation(r, T, false, LMarquees);
  for (uint32_t r : t.ListerRelationsDeComplice(ANumeroFusionne))
    FusionnerRelation(r, T, true, LMarquees);
  // A marked relation may already have gone with an earlier destruction, hence the existence test.
  for (uint32_t r : LMarquees)
    if (t.ArticleExiste(r)) DetruireRelation(r);
}

// --- Rebuild

void TGestionViolationsBase::ReconstruireXis() {
  // In remote commit mode the service is asked to rebuild and nothing is done locally; in any mode
  // other than local the call has no effect.
  const TypeModeCommit LMode = GetModeCommit();
  if (LMode == TypeModeCommit::cCommitDistant) {
    ServiceRequis<IServicePlacementCoursDirect>(FBase)->ActiverViolations(cReconstruireViolations);
    return;
  }
  if (LMode != TypeModeCommit::cCommitLocal) return;
  FTableViolationForcee.reset();
  const bool LTrace = OptionsLibrairies().trace.actif;
  if (LTrace) EcrireTraceCalcul(u"***** RECONSTRUCTION VIOLATIONS *****");
  const auto LDebut = HorlogeCourante().Maintenant();
  ViderTables();
  {
    TBailValeurs LValeurs(*this);
    // One bracket spans the whole rebuild and encloses those opened by each course update.
    TParentheseCoursPeres LParenthese(FOptimPere, 0,
                                      TypeDomaine::DepuisValeur(TypeDomaine::Masque));
    TXiCours* tc = FBase->XiCours();
    TPositionCours LPosition(tc);
    TTraitementLong LNotifieur(u"Reconstruction des assouplissements");
    struct TCle {
      TypeParenteCours Parente;
      uint32_t Pere, Numero;
    };
    // The sort keys are copied out, so ordering the courses needs no table access and does not
    // depend on records that the updates may touch.
    std::vector<TCle> LCours;
    for (uint32_t n : tc->GetNumerosArticles()) {
      const TypeCours& c = tc->Article(n);
      if (c.StatutCours == TypeStatutCours::EnseignementNormal)
        LCours.push_back({c.Parente, c.NumeroCoursPere, n});
    }
    // Groups by parentage, then father, then number, which gives the same order on each run.
    // Within one parentage, course 12 of father 7 and courses 20 and 9 of father 5 come out as 9,
    // 20, 12; siblings are adjacent, so one evaluation of their father can serve them in turn.
    std::sort(LCours.begin(), LCours.end(), [](const TCle& a, const TCle& b) {
      if (a.Parente != b.Parente) return a.Parente < b.Parente;
      if (a.Pere != b.Pere) return a.Pere < b.Pere;
      return a.Numero < b.Numero;
    });
    // No course is withdrawn first: the tables started empty, and what a
    // course holds at its turn was recorded by the courses before it on the
    // courses as they stand. A withdrawal would take away the parts it has
    // in violations that its own evaluation does not give (a part's course
    // named master of its class's course by the site constraint of the
    // class), and they would be lost.
    for (const TCle& k : LCours) {
      if (!tc->Courant()->Acceder(k.Numero)) continue;
      const TypeCours c = tc->Article(k.Numero);
      MajViolationsCoursCourant(c.DomaineCours, *LValeurs, PasDePlace(), TypeModeAuto::cModeManuel,
                                false);
    }
    (*LValeurs).OublierCoursEvalue();
  }
  // The check's own rebuild is compared by the check; failures it made are
  // reported there.
  if (FVerificationEnCours) return;
  // Without tracing, write failures are reported and the work ends. With tracing, the result is
  // timed and then checked for coherence.
  if (!LTrace) {
    RapporterEchecsEcriture();
    return;
  }
  // Taken before the check starts, so the two durations stay separate in the trace.
  const auto LDuree = std::chrono::duration_cast<std::chrono::milliseconds>(
      HorlogeCourante().Maintenant() - LDebut);
  const auto LDebutVerif = HorlogeCourante().Maintenant();
  const bool LOk = VerifierCoherenceXis(false, true);
  const auto LDureeVerif = std::chrono::duration_cast<std::chrono::milliseconds>(
      HorlogeCourante().Maintenant() - LDebutVerif);
  EcrireTraceCalcul(u"***** FIN RECONSTRUCTION ****");
  if (TraceActive(tcPoserViolation) || TraceActive(tcPoserViolation2))
    EcrireTraceCalcul(u"(pas de profilage car trace active)");
  else
    EcrireTraceCalculFormat(
        u"(reconstruction = %u ms, vérification = %s)",
        {unsigned(LDuree.count()), LOk ? Format(u"%u ms", {unsigned(LDureeVerif.count())})
                                       : UString(u"non pertinente car erreurs")});
}

// In local commit mode the service deletes first, and if that write fails the local tables are
// left as they were rather than emptied on one side.
void TGestionViolationsBase::ViderTables() {
  if (!FTableViolation) return;
  if (GetModeCommit() == TypeModeCommit::cCommitLocal) {
    if (!Ecrire("ToutSupprimer", 0, [&] { Service()->ToutSupprimer(); })) return;
  }
  // What the service left (a local table it does not write) goes too.
  for (uint32_t n : FTableRelationViolationCours->GetNumerosArticles())
    FTableRelationViolationCours->Supprimer(n);
  for (uint32_t n : FTableViolation->GetNumerosArticles()) FTableViolation->Supprimer(n);
}

// --- Activation and life cycle

void TGestionViolationsBase::Activer(bool AVal) {
  // Activating twice does nothing, so an active manager is not rebuilt by accident. Deactivating
  // is always carried through, which empties the tables even if the switch was already off.
  if (AVal && GestionActive()) return;
  const TypeModeCommit LMode = GetModeCommit();
  if (LMode != TypeModeCommit::cCommitLocal) {
    if (LMode == TypeModeCommit::cCommitDistant)
      ServiceRequis<IServicePlacementCoursDirect>(FBase)->ActiverViolations(
          AVal ? cActiverViolations : cDesactiverViolations);
    return;
  }
  if (AVal && OptionsLibrairies().trace.actif)
    EcrireTraceCalcul(u"<<< Activation de la gestion des violations >>>");
  // The switch must be set before the rebuild, because course updates return at once while the
  // management is inactive.
  ServiceRequis<IServiceParametresCalculateur>(FBase)->ModifierViolationsActives(AVal);
  if (AVal) {
    ReconstruireXis();
  } else {
    ViderTables();
    FTableViolationForcee.reset();
  }
}

// The coherence check runs under tracing alone, for bases of kind 0, and its result does not stop
// the load.
void TGestionViolationsBase::ApresChargementBase() {
  if (GestionActive() && OptionsLibrairies().trace.actif && FBase->GenreBase() == 0)
    VerifierCoherenceXis(false, true);
  // A base converted from an older format has its violations switched off
  // and no violation record: they are rebuilt from the placed courses.
  const TClasse& LMarque = TXiViolation::ClasseStatique();
  if (!GestionActive() && FBase->GetObjetDeClasse(LMarque)) {
    // The marker object is replaced by null before activation, so the conversion is not taken up
    // again once the violations have been rebuilt.
    FBase->AjouterObjetDeClasse(LMarque, nullptr);
    Activer(true);
  }
  RapporterEchecsEcriture();
}

bool TGestionViolationsBase::ApresSauverBase() {
  // Saving keeps the violations and their switch as they are.
  return true;
}

// The tables are detached before the restore and attached again after it, so the two calls must be
// paired around the restore.
bool TGestionViolationsBase::AvantRestaurerBase() {
  DetacherTables();
  return true;
}

bool TGestionViolationsBase::ApresRestaurerBase() {
  AttacherTables();
  bool r = true;
  // The restore is reported as successful unless tracing is on and the coherence check fails.
  if (GestionActive() && OptionsLibrairies().trace.actif) r = VerifierCoherenceXis(false, true);
  RapporterEchecsEcriture();
  return r;
}

// Brings the frequency domains into line when the recomputed domain of non-working weeks differs
// from the previous one. Nothing happens without the domain queries or the frequency service.
void VerifierDomaineAnneeApresChargement(TBaseXiSco& ABase, bool AIgnorerAncien, bool ADeposer) {
  TRequetesDomaines* LDomaines = ABase.RequetesDomaines();
  if (!LDomaines) return;
  TypeDomaine LAncien, LNouveau;
  LDomaines->RecalculerDomaineSemainesChomees(LAncien, LNouveau);
  // An empty old domain makes any non-empty new one count as a change, so the update runs even
  // when the stored and recomputed domains agree.
  if (AIgnorerAncien) LAncien = TypeDomaine();
  if (LAncien == LNouveau) return;
  const IPtr<IServiceGestionFrequences> f = ServiceRecense<IServiceGestionFrequences>(&ABase);
  if (!f) return;
  // A failure here does not interrupt the loading: the exception ends at this point and leaves a
  // message when tracing is on.
  try {
    bool LDeposes = false;
    f->MajDomainesFrequencesApresModifSemainesFeriees(LAncien, LNouveau, false, ADeposer, LDeposes);
  } catch (const std::exception&) {
    if (OptionsLibrairies().trace.actif)
      EcrireTraceCalcul(u"Domaines des fréquences non mis à jour après chargement");
  }
}

}  // namespace tessaron
