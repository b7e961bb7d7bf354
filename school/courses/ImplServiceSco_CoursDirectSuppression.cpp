// The course service: deletion of courses, deletion over weeks, splits over
// a period, permuted duplicates of fathers, sons made simple courses, and
// the remapping of every course of a calendar after a change of its periods.
#include <algorithm>
#include <map>
#include <utility>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/base/CompactageCours.h"
#include "school/courses/ImplServiceSco_CoursDirect.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/core/ExceptionsServicesSco.h"
#include "school/interfaces/grading/ServiceSco_CahierDeTexte.h"
#include "school/interfaces/settings/ServiceSco_RelationFamille.h"
#include "school/interfaces/timetable/DroitsArgumentsCours.h"
#include "school/interfaces/timetable/ServiceSco_AnnulationCoursDirect.h"
#include "school/interfaces/timetable/ServiceSco_Cours.h"
#include "school/interfaces/timetable/ServiceSco_MemoCours.h"
#include "school/interfaces/timetable/ServiceSco_PrioriteRessourceGroupeDeSalles.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/TablesScoAdministration.h"
#include "school/model/structure/TableSco_Calendrier.h"
#include "school/model/structure/TableSco_PeriodeCalendrier.h"
#include "school/model/structure/TableSco_Salle.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/model/timetable/TableSco_MemoCours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/model/timetable/TableSco_RelationCoursSubstitut.h"
#include "school/queries/core/RequetesDomaines.h"
#include "school/queries/timetable/RequetesAbsenceRessource.h"
#include "school/queries/timetable/RequetesCacheRessourceOccupation.h"
#include "school/queries/timetable/RequetesCours.h"
#include "valeurs/AssociationCardinalDomaine.h"

namespace tessaron {

namespace suppression_cours {

TS_RESOURCESTRING(RS_SuppressionRefuseeRaise,
                  u"Suppression refusée pour un des cours, avec option cRaiseSiErreur (équivalent "
                  u"OOT_AnnulerSiErreur)");
TS_RESOURCESTRING(RS_FractionnementIncompatible,
                  u"Demande de fractionnement sur domaine incompatible");
TS_RESOURCESTRING(RS_CoursNonPermutable, u"Cours non permutable");
TS_RESOURCESTRING(RS_PereRefuseALaSuppression, u"Cours père refusé à la suppression");
TS_RESOURCESTRING(
    RS_PeriodesNonEquilibrees,
    u"Modification périodes non équilibrée, les sommes des domaines avant et après diffèrent");
TS_RESOURCESTRING(RS_PeriodesCloturees, u"Modification périodes avec semaines clotûrées !?");
TS_RESOURCESTRING(RS_SuppressionsPeriodeRefusees,
                  u"Les cours à supprimer pour pouvoir modifier la période ont été refusés");
TS_RESOURCESTRING(RS_DeposesPeriodeRefusees,
                  u"Les cours à déposer pour pouvoir modifier la période ont été refusés");
TS_RESOURCESTRING(RS_MemosRefuses, u"Des suppressions de mémo nécessaires ont été refusées");
TS_RESOURCESTRING(RS_AnnulationsRefusees,
                  u"Des annulations nécessaires aux aménagements à la semaine ont été refusées");
TS_RESOURCESTRING(RS_SubstitutHorsDomaine,
                  u"Supprimerait sans autorisation un substitut hors domaine cours");
TS_RESOURCESTRING(RS_DomaineHorsAnnee, u"Semaines hors de 1 à 52 : %s");
TS_RESOURCESTRING(RS_ServiceAbsent, u"Service non recensé : %s");

// Impose counts as placed just like Pose. SupprimerUnCours relies on this to depose both kinds
// before deleting, and DeposerCoursHorsPeriodes to pick the courses it must depose.
bool EstPlace(TypeEtatCours AEtat) {
  return AEtat == TypeEtatCours::Impose || AEtat == TypeEtatCours::Pose;
}

TypeDomaine Annee() {
  return TypeDomaine::DepuisValeur(TypeDomaine::Masque);
}

// Default fields apart from PermetAction, which is set to true. The deletions and deposes started
// by CoursFilsEnSimples and by the change of periods pass it, as they receive no effect date from
// their caller.
TypeDateEffet DateVide() {
  TypeDateEffet d;
  d.PermetAction = true;
  return d;
}

// A week set from a client: weeks 1 to 52 only.
void ControlerDomaine(const TypeDomaine& ADomaine) {
  // Any bit outside the mask refuses the whole set, it is not trimmed to the year. An empty set
  // has no such bit and passes, so callers deal with emptiness themselves.
  if ((ADomaine.ValeurBrute() & ~TypeDomaine::Masque) != 0)
    throw EArgumentInvalide(Format(RS_DomaineHorsAnnee, {ADomaine.ToString()}));
}

// Use this where the work cannot go on without the service: it throws when none is registered and
// so never returns null. Code that can do without a service calls ServiceRecense and tests the
// pointer.
template <class I>
IPtr<I> Requis(const TBaseXi* ABase) {
  IPtr<I> s = ServiceRecense<I>(ABase);
  if (!s) throw Exception(Format(RS_ServiceAbsent, {I::IID.VersTexte()}));
  return s;
}

// The compaction suspended for the life of the object.
class TSuspensionCompactage {
 public:
  // Each object adds one and its destructor takes one back, so scopes may nest:
  // SupprimerSurDomaine holds one while SupprimerListe, called inside it, takes another.
  explicit TSuspensionCompactage(TServiceCoursDirect* AService) : FService(AService) {
    FService->VerrouillerCompactage(+1, {}, 0);
  }
  ~TSuspensionCompactage() {
    // A destructor is noexcept by default and may run while another exception unwinds; letting one
    // escape here would end the program.
    try {
      FService->VerrouillerCompactage(-1, {}, 0);
    } catch (...) {
    }
  }
  // A copy would run the -1 a second time for a single +1 and unbalance the lock.
  TSuspensionCompactage(const TSuspensionCompactage&) = delete;
  TSuspensionCompactage& operator=(const TSuspensionCompactage&) = delete;

 private:
  // Not owned; the service must outlive this object.
  TServiceCoursDirect* FService;
};

// The table is scanned first, so the service is required only when the course has an entry. A base
// without that service can still delete courses that have none.
void DetacherCahiers(TBaseXiSco* ABase, uint32_t ACours, const TypeDomaine& ADomaine) {
  bool LAvec = false;
  for (uint32_t n : *ABase->XiCahierDeTexte())
    if (const TypeCahierDeTexte* c = ABase->XiCahierDeTexte()->TrouverArticle(n);
        c && c->NumeroCours == ACours) {
      LAvec = true;
      break;
    }
  if (!LAvec) return;
  // Filled by the service because its signature asks for it; the list is not used afterwards.
  std::vector<uint32_t> LDetaches;
  Requis<IServiceCahierDeTexte>(ABase)->DetacherCDTsDuCours(ACours, ADomaine, LDetaches);
}

}  // namespace suppression_cours

// --- Supprimer

TypeRefusMultiple TServiceCoursDirect::Supprimer(const TypeDateEffet& ADateEffet,
                                                 std::span<const uint32_t> AListeCours,
                                                 const TypeOptionsSuppressionCours& AOptions) {
  // Checked at this entry only. SupprimerListe, which the class also calls for sons, for single
  // courses and for the change of periods, does not repeat it.
  ControlerArgumentsReserves(AOptions);
  return SupprimerListe(ADateEffet, AListeCours, AOptions);
}

// Works in two levels of transaction: one for the list and one inside it for each course, so a
// refused course is undone alone while the others stay deleted. Refusals carry the index in
// AListeCours, not the course number. SupprimerUnCours calls back here for the sons of a father.
TypeRefusMultiple TServiceCoursDirect::SupprimerListe(const TypeDateEffet& ADateEffet,
                                                      std::span<const uint32_t> AListeCours,
                                                      const TypeOptionsSuppressionCours& AOptions) {
  TypeRefusMultiple r;
  if (AListeCours.empty()) return r;
  suppression_cours::TSuspensionCompactage LSuspension(this);
  TAppelsMoteurCours* LMoteur = GetAppelsMoteurCours(FBase);
  // The optimisation is worth setting only for several courses. From here on, both the normal exit
  // and the catch must release it, hence the try around the whole body.
  const bool LOptimiser = AListeCours.size() > 1;
  if (LOptimiser) LMoteur->FixerOptimisationsCoursPeres(suppression_cours::Annee());
  try {
    TPorteeTransaction t(FBase);
    std::vector<uint32_t> LSalles;
    bool LNormalTraite = false;
    for (size_t i = 0; i < AListeCours.size(); ++i) {
      const int32_t LIndice = int32_t(i);
      TypeCours c;
      // Read again at each turn, because an earlier turn may have deleted the course. With the
      // list {7, 7}, index 0 deletes course 7 and index 1 is refused as nonexistent; a son listed
      // after its father meets the same refusal.
      if (!TrouverCours(AListeCours[i], c)) {
        AjouterRefusMultiple(r, CODE_REFUS_COURS_INEXISTANT, LIndice);
        continue;
      }
      if (c.Etat == TypeEtatCours::Impose && !AOptions.Contient(cAutoriserSuppressionVerrouilles)) {
        AjouterRefusMultiple(r, CODE_REFUS_COURS_VERROUILLE, LIndice);
        continue;
      }
      // A refused course keeps its history, entries and sons untouched.
      TPorteeTransaction tc(FBase);
      // Kept apart until the course is accepted, so that the rooms of a refused course do not
      // reach the update below.
      std::vector<uint32_t> LSallesCours;
      if (SupprimerUnCours(ADateEffet, AListeCours[i], AOptions, LIndice, r, LSallesCours)) {
        tc.Valider();
        LSalles.insert(LSalles.end(), LSallesCours.begin(), LSallesCours.end());
        if (c.StatutCours == TypeStatutCours::EnseignementNormal) LNormalTraite = true;
      } else {
        tc.Annuler();
      }
    }
    // Done once after the loop, when the deletions are in place, and once for each room thanks to
    // the sort and unique. Skipped for compaction, when no normal course was deleted, or when the
    // service is not registered.
    if (!AOptions.Contient(cPourCompactage) && LNormalTraite && !LSalles.empty()) {
      std::sort(LSalles.begin(), LSalles.end());
      LSalles.erase(std::unique(LSalles.begin(), LSalles.end()), LSalles.end());
      if (IPtr<IServicePrioriteRessourceGroupeDeSalles> s =
              ServiceRecense<IServicePrioriteRessourceGroupeDeSalles>(FBase))
        for (uint32_t n : LSalles) s->MiseAJourDeGroupeDeSalles(n);
    }
    // Every course has been tried by now. Throwing here leaves before t.Valider(), so with this
    // option a single refusal also gives up the deletions that had succeeded.
    if (!r.empty() && AOptions.Contient(cRaiseSiErreur))
      throw EEtapeRefusee(Charger(suppression_cours::RS_SuppressionRefuseeRaise));
    t.Valider();
  } catch (...) {
    if (LOptimiser) LMoteur->LibererOptimisationsCoursPeres();
    throw;
  }
  if (LOptimiser) LMoteur->LibererOptimisationsCoursPeres();
  return r;
}

// Returns false on a refusal, after adding it to ARefus under AIndice. Some steps may already be
// done by then, such as the history or the deletion of some sons, so the caller must run it inside
// its own transaction and cancel that on false.
bool TServiceCoursDirect::SupprimerUnCours(const TypeDateEffet& ADateEffet, uint32_t ACours,
                                           const TypeOptionsSuppressionCours& AOptions,
                                           int32_t AIndice, TypeRefusMultiple& ARefus,
                                           std::vector<uint32_t>& ASalles) {
  TypeCours c;
  LireCours(ACours, c);
  if (c.StatutCours == TypeStatutCours::EnseignementNormal) {
    if (suppression_cours::EstPlace(c.Etat)) {
      // The history is written and the entries detached before the depose, while the course still
      // has its placed state.
      HistoriserStd(ACours, ADateEffet, suppression_cours::Annee());
      suppression_cours::DetacherCahiers(FBase, ACours, c.DomainePotentiel);
      TypeOptionsDeposeCours LDepose{cAutoriserDeposeVerrouilles, cAutoriserDeposeFils,
                                     cEtendreDeposeQuinzaineNonPlacee};
      // The permission over closed weeks is passed on only if the caller gave it. The depose of
      // locked courses is always allowed here, since SupprimerListe has already refused an Impose
      // course that lacked permission.
      if (AOptions.Contient(cSupprimerAussiSurDomaineCloture))
        LDepose.Inclure(cAutoriserDeposeCloture);
      if (AOptions.Contient(cConserverSubstituts)) LDepose.Inclure(cSubstitutsGarantisViables);
      const TypeRefus d = suppression_cours::Requis<IServiceCours>(FBase)->DeposerCours(
          ADateEffet, ACours, suppression_cours::Annee(), LDepose);
      if (AjouterRefus(ARefus, d, AIndice)) return false;
    }
    // Rooms are noted while the relations of the course can still be listed, before
    // DoSupprimerCours. Only rooms with more than one occurrence count: one with a single
    // occurrence has no group to update.
    if (!AOptions.Contient(cPourCompactage))
      for (uint32_t n : FBase->XiRelationCoursRessource()->ListerRelationsDuCoursDeGenre(
               ACours, TypeGenreRessource::Salle)) {
        const uint32_t LSalle = FBase->XiRelationCoursRessource()->Article(n).NumeroRessource;
        if (FBase->XiSalle()->GetNombreDOccurences(LSalle) > 1) ASalles.push_back(LSalle);
      }
    // Sons go before their father, through the same path as any course, so their own memos,
    // families, entries and rooms are handled too.
    if (c.Parente == TypeParenteCours::CoursPere) {
      TypeOptionsSuppressionCours LOptionsFils = AOptions;
      // The lock was judged on the father; a locked son must not block a father that may be
      // deleted. The other options are inherited, so with cRaiseSiErreur a refused son throws
      // instead of coming back in rf.
      LOptionsFils.Inclure(cAutoriserSuppressionVerrouilles);
      const std::vector<uint32_t> LFils = FBase->XiCours()->ListerCoursFils(ACours);
      const TypeRefusMultiple rf = SupprimerListe(ADateEffet, LFils, LOptionsFils);
      if (!rf.empty()) {
        // The indexes in rf refer to LFils, which the caller does not know. If the father is at
        // index 3 and its son at index 1 is refused, the caller gets that code at index 3.
        for (const TypeRefusUnCode& e : rf) AjouterRefusMultiple(ARefus, e.CodeRefus, AIndice);
        return false;
      }
    }
  } else if (c.StatutCours == TypeStatutCours::EnseignementHistorique &&
             !AOptions.Contient(cPourCompactage)) {
    suppression_cours::Requis<IServiceSubstitut>(FBase)->SupprimerAmenagementsALaSemaine(
        ACours, false, false, false, false, suppression_cours::Annee());
  }
  // As with the entries, the scan avoids requiring the memo service for a course that has no memo.
  bool LMemos = false;
  for (uint32_t n : *FBase->XiMemoCours())
    if (const TypeMemoCours* m = FBase->XiMemoCours()->TrouverArticle(n);
        m && m->NumeroCours == ACours) {
      LMemos = true;
      break;
    }
  if (LMemos) suppression_cours::Requis<IServiceMemoCours>(FBase)->SupprimerDeCours(ACours);
  // Numbers are gathered first and deleted together afterwards, so the table is not changed while
  // it is being walked.
  std::vector<uint32_t> LFamilles;
  for (uint32_t n : *FBase->XiRelationFamille())
    if (const TypeRelationFamille* f = FBase->XiRelationFamille()->TrouverArticle(n);
        f && f->GenreFamilleElement == FAM_Cours && f->NumeroElement == ACours)
      LFamilles.push_back(n);
  if (!LFamilles.empty())
    suppression_cours::Requis<IServiceRelationFamille>(FBase)->SupprimerTableau(
        LFamilles, OOT_AnnulerSiErreur);
  // Needed for the courses that skipped the placed branch: unplaced ones and those whose status is
  // not normal teaching. For a course already detached above, the scan normally finds nothing
  // left.
  suppression_cours::DetacherCahiers(FBase, ACours, c.DomainePotentiel);
  DoSupprimerCours(ACours);
  return true;
}

// --- SupprimerSurDomaine

TypeRefusMultiple TServiceCoursDirect::SupprimerSurDomaine(const TypeDateEffet& ADateEffet,
                                                           std::span<const uint32_t> AListeCours,
                                                           const TypeDomaine& ADomaine) {
  // Splits each course at the given weeks, then deletes the course that keeps number n. A missing
  // course or a failed split is recorded under its index and the loop goes on with the next one.
  suppression_cours::ControlerDomaine(ADomaine);
  TypeRefusMultiple r;
  suppression_cours::TSuspensionCompactage LSuspension(this);
  TPorteeTransaction t(FBase);
  for (size_t i = 0; i < AListeCours.size(); ++i) {
    const int32_t LIndice = int32_t(i);
    const uint32_t n = AListeCours[i];
    if (!FBase->XiCours()->ArticleExiste(n)) {
      AjouterRefusMultiple(r, CODE_REFUS_COURS_INEXISTANT, LIndice);
      continue;
    }
    uint32_t LCree = 0;
    if (!Fractionner(n, ADomaine, cModeManuel, LCree).EstVide()) {
      AjouterRefusMultiple(r, CODE_REFUS_FRACTIONNEMENT, LIndice);
      continue;
    }
    const uint32_t LUn[1] = {n};
    // The list holds one course, so the index returned inside is always 0 and is replaced by the
    // position in AListeCours. No option is passed, so a course in the Impose state is refused.
    for (const TypeRefusUnCode& e : SupprimerListe(ADateEffet, LUn, {}))
      AjouterRefusMultiple(r, e.CodeRefus, LIndice);
  }
  t.Valider();
  return r;
}

// --- FractionnerPlusieursCours

std::vector<uint32_t> TServiceCoursDirect::FractionnerPlusieursCours(
    std::span<const uint32_t> ATableauCours, uint32_t ANumeroPeriodeFraction) {
  // A period number that finds no article means the whole year, and the calendar check below is
  // then skipped.
  TypeDomaine LSemaines = suppression_cours::Annee();
  const TypePeriodeCalendrier* LPeriode =
      FBase->XiPeriodeCalendrier()->TrouverArticle(ANumeroPeriodeFraction);
  if (LPeriode) LSemaines = LPeriode->DomainePeriode;
  // One slot for each input, in the same order. A course that does not exist keeps 0, so callers
  // can pair the result with ATableauCours by index.
  std::vector<uint32_t> r(ATableauCours.size(), 0);
  TPorteeTransaction t(FBase);
  for (size_t i = 0; i < ATableauCours.size(); ++i) {
    const uint32_t n = ATableauCours[i];
    if (!FBase->XiCours()->ArticleExiste(n)) continue;
    // The period must belong to the calendar of each course. One mismatch throws before
    // t.Valider(), so the splits already made for earlier courses are given up as well.
    if (LPeriode &&
        !FBase->RequetesCours()->EstPeriodeDuCalendrierDuCours(n, ANumeroPeriodeFraction))
      throw EDomaineRefusePourCours(Charger(suppression_cours::RS_FractionnementIncompatible));
    uint32_t LCree = 0;
    Fractionner(n, LSemaines, cModeManuel, LCree);
    r[i] = LCree;
  }
  t.Valider();
  return r;
}

// --- DupliquerPermuter

namespace suppression_cours {

// The teacher of the first teacher relation of the course, 0 when none.
uint32_t PremierProfesseur(TBaseXiSco* ABase, uint32_t ACours) {
  const std::vector<uint32_t> l = ABase->XiRelationCoursRessource()->ListerRelationsDuCoursDeGenre(
      ACours, TypeGenreRessource::Professeur);
  return l.empty() ? 0 : ABase->XiRelationCoursRessource()->Article(l.front()).NumeroRessource;
}

// These are the relations that DupliquerPermuter moves from son to son; teachers, rooms and other
// kinds stay where they are.
bool RessourceDesEleves(TypeGenreRessource AGenre) {
  return AGenre == TypeGenreRessource::Groupe || AGenre == TypeGenreRessource::Classe ||
         AGenre == TypeGenreRessource::PartieDivision;
}

}  // namespace suppression_cours

// Returns ACours followed by duplicates, one course in all for each son, the pupils moving on by
// one son each time. With teachers 10, 20, 30 facing classes A, B, C, the first duplicate gives
// 10-C, 20-A, 30-B and the second 10-B, 20-C, 30-A, so each class meets each teacher once. With no
// son or a single one, only ACours is returned.
std::vector<uint32_t> TServiceCoursDirect::DupliquerPermuter(
    uint32_t ACours, const TypeDomaineHebdomadaire& ADomaine) {
  const TypeDomaine LSemaines(ADomaine);
  suppression_cours::ControlerDomaine(LSemaines);
  TypeCours c;
  LireCours(ACours, c);
  if (FBase->RequetesCours()->DiagnosticPermutationCours(ACours, LSemaines) != 0)
    throw EOperationNonApplicable(Charger(suppression_cours::RS_CoursNonPermutable));
  // Sons sharing the teacher that orders them cannot all take part in the
  // rotation: refused before any change.
  {
    // PremierProfesseur gives 0 for a son without a teacher, so two such sons count as sharing one
    // and are refused too. Distinct values are what makes the sort below give a single possible
    // order.
    std::vector<uint32_t> LProfs;
    for (uint32_t f : FBase->XiCours()->ListerCoursFils(ACours))
      LProfs.push_back(suppression_cours::PremierProfesseur(FBase, f));
    std::sort(LProfs.begin(), LProfs.end());
    if (std::adjacent_find(LProfs.begin(), LProfs.end()) != LProfs.end())
      throw EOperationNonApplicable(Charger(suppression_cours::RS_CoursNonPermutable));
  }
  std::vector<uint32_t> r;
  // An empty set of weeks returns an empty list, without even ACours, but only after the checks
  // above have passed.
  if (LSemaines.EstVide()) return r;
  suppression_cours::TSuspensionCompactage LSuspension(this);
  r.push_back(ACours);
  const size_t LNombreFils = FBase->XiCours()->ListerCoursFils(ACours).size();
  // Null when there are fewer than two sons; the loop below then makes no turn and never uses it.
  IPtr<IServiceCours> LFacade =
      LNombreFils > 1 ? suppression_cours::Requis<IServiceCours>(FBase) : nullptr;
  TXiRelationCoursRessource* LRelations = FBase->XiRelationCoursRessource();
  for (size_t k = 1; k < LNombreFils; ++k) {
    // Copied from the previous duplicate and not from ACours, so the shifts add up: one step for
    // the first copy, two for the second. Copying ACours each time would repeat the first
    // rotation.
    const uint32_t LDuplicata = LFacade->DupliquerUnique(r.back(), ADomaine, false, 0);
    r.push_back(LDuplicata);
    std::vector<uint32_t> LFils = FBase->XiCours()->ListerCoursFils(LDuplicata);
    // Ordering by teacher makes position f mean the same teacher in each duplicate, whatever
    // numbers the new sons received. The rotation depends on it.
    std::stable_sort(LFils.begin(), LFils.end(), [&](uint32_t a, uint32_t b) {
      return suppression_cours::PremierProfesseur(FBase, a) <
             suppression_cours::PremierProfesseur(FBase, b);
    });
    // Every relation read before any is changed.
    std::vector<std::vector<uint32_t>> LAPasser(LFils.size());
    // If reading and moving were mixed, a relation moved from son 0 to son 1 would be listed again
    // with son 1 and moved on to son 2.
    for (size_t f = 0; f < LFils.size(); ++f)
      for (uint32_t n : LRelations->ListerRelationsDuCoursSurDomaine(LFils[f], LSemaines))
        if (suppression_cours::RessourceDesEleves(LRelations->Article(n).GenreRessource))
          LAPasser[f].push_back(n);
    for (size_t f = 0; f < LFils.size(); ++f)
      for (uint32_t n : LAPasser[f]) {
        TypeRelationCoursRessource x = LRelations->Article(n);
        // The modulo closes the ring: with 3 sons, the pupils of position 2 go to position 0.
        x.NumeroCours = LFils[(f + 1) % LFils.size()];
        DoModifierRelationCoursRessource(n, x);
      }
  }
  return r;
}

// --- CoursFilsEnSimples

TypeRefusMultiple TServiceCoursDirect::CoursFilsEnSimples(
    std::span<const uint32_t> AListeCoursPeres, std::vector<uint32_t>& ACoursSimplesFinaux) {
  // Each father has its own transaction. Its sons keep their numbers and become simple courses,
  // then the father, left without sons, is deleted.
  suppression_cours::TSuspensionCompactage LSuspension(this);
  TypeRefusMultiple r;
  ACoursSimplesFinaux.clear();
  TXiCours* LTable = FBase->XiCours();
  for (size_t i = 0; i < AListeCoursPeres.size(); ++i) {
    const int32_t LIndice = int32_t(i);
    TypeCours p;
    if (!TrouverCours(AListeCoursPeres[i], p)) {
      AjouterRefusMultiple(r, CODE_REFUS_COURS_INEXISTANT, LIndice);
      continue;
    }
    if (p.Parente != TypeParenteCours::CoursPere) {
      AjouterRefusMultiple(r, CODE_REFUS_COURS_NON_PERE, LIndice);
      continue;
    }
    TPorteeTransaction t(FBase);
    const size_t LAvant = ACoursSimplesFinaux.size();
    try {
      for (uint32_t f : LTable->ListerCoursFils(AListeCoursPeres[i])) {
        TypeCours s;
        LireCours(f, s);
        // The place is resolved while the row still names its father; the next two assignments cut
        // that link.
        s.Place = LTable->PlaceReelle(s);
        s.Parente = TypeParenteCours::CoursSimple;
        s.NumeroCoursPere = 0;
        DoModifierCours(f, s);
        ACoursSimplesFinaux.push_back(f);
      }
      // Comes after the sons are detached, because deleting a father also deletes the courses
      // still listed as its sons.
      const TypeRefus d = suppression_cours::Requis<IServiceCours>(FBase)->SupprimerCours(
          suppression_cours::DateVide(), AListeCoursPeres[i],
          TypeOptionsSuppressionCours{cAutoriserSuppressionVerrouilles,
                                      cSupprimerAussiSurDomaineCloture});
      if (!d.EstVide())
        throw EEtapeRefusee(Charger(suppression_cours::RS_PereRefuseALaSuppression));
    } catch (...) {
      t.Annuler();
      // Drops the sons of this father only; those of fathers already validated stay in the list.
      ACoursSimplesFinaux.resize(LAvant);
      AjouterRefusMultiple(r, CODE_REFUS_TRANSACTION, LIndice);
      throw;
    }
    t.Valider();
  }
  return r;
}

// --- Change of the periods of a calendar

TypeDomaine TServiceCoursDirect::RemapperDomaine(
    const TypeDomaine& ADomaine, const TypeDomaine& AAncien1, const TypeDomaine& ANouveau1,
    const TypeDomaine& AAncien2, const TypeDomaine& ANouveau2, const TypeDomaine& AAnneeScolaire) {
  // A set that touches an old period, even by one week, receives the whole new one; weeks outside
  // both old periods are kept. If period 1 goes from 1-20 to 1-24 and period 2 from 21-40 to
  // 25-40, then weeks 1-20 become 1-24, and so do weeks 3-5.
  TypeDomaine r = ADomaine - AAncien1 - AAncien2;
  if (!ADomaine.EstDisjoint(AAncien1)) r = r + ANouveau1;
  if (!ADomaine.EstDisjoint(AAncien2)) r = r + ANouveau2;
  // A set equal to the school year is stored as all 52 weeks. If the school year is 1-40, a course
  // over both periods of the example comes out as 1-52.
  if (r == AAnneeScolaire) r = suppression_cours::Annee();
  return r;
}

// The change of a calendar's two periods: weeks remapped from the old
// periods to the new ones.
struct TServiceCoursDirect::TypeRemappagePeriodes {
  // The four periods are references: the object must not outlive the sets it was built from. The
  // school year is held by value.
  const TypeDomaine& Ancien1;
  const TypeDomaine& Nouveau1;
  const TypeDomaine& Ancien2;
  const TypeDomaine& Nouveau2;
  TypeDomaine AnneeScolaire;
  TypeDomaine operator()(const TypeDomaine& ADomaine) const {
    return RemapperDomaine(ADomaine, Ancien1, Nouveau1, Ancien2, Nouveau2, AnneeScolaire);
  }
};

namespace suppression_cours {

// The weeks of the course's period.
TypeDomaine DomaineFrequenceCours(TBaseXiSco* ABase, const TypeCours& ACours) {
  // Used both to decide whether a placed course keeps any week and to compute its new weeks, so
  // the two answers agree.
  return ABase->ParametresAnnee()->GetDomaineFrequence(
      static_cast<int32_t>(FrequencePlaceDeGenrePeriode(ACours.Periode)));
}

// The normal courses of the calendar the change concerns: those (not sons)
// whose potential weeks are the first old period that leaves to delete,
// those that hold an old period whole to change.
void TrierCoursDePeriode(TBaseXiSco* ABase, uint32_t ACalendrier, const TypeDomaine& AAncien1,
                         const TypeDomaine& ANouveau1, const TypeDomaine& AAncien2,
                         std::vector<uint32_t>& ASupprimer, std::vector<uint32_t>& AMettreAJour) {
  TXiCours* LTable = ABase->XiCours();
  for (uint32_t n : LTable->ListerCoursDeCalendrier(ACalendrier)) {
    const TypeCours* c = LTable->TrouverArticle(n);
    if (!c || c->StatutCours != TypeStatutCours::EnseignementNormal) continue;
    // Deletion needs an exact match with a first period that becomes empty. A son that matches
    // goes into neither list, since it is deleted with its father. With old periods 1-20 and 21-40
    // and a new first period left empty, a course over 1-20 is deleted, while one over 1-40 is
    // updated.
    if (ANouveau1.EstVide() && c->DomainePotentiel == AAncien1) {
      if (c->Parente != TypeParenteCours::CoursFils) ASupprimer.push_back(n);
    } else if ((!AAncien1.EstVide() && AAncien1 <= c->DomainePotentiel) ||
               (!AAncien2.EstVide() && AAncien2 <= c->DomainePotentiel)) {
      // The emptiness tests in the condition matter: an empty set is included in any other, so
      // without them an empty old period would select each normal course. A course holding only
      // part of an old period is left alone.
      AMettreAJour.push_back(n);
    }
  }
}

// A course with memos gets their weeks corrected.
void CorrigerMemosDePeriode(TBaseXiSco* ABase, uint32_t ACours) {
  bool LMemos = false;
  for (uint32_t m : *ABase->XiMemoCours())
    if (const TypeMemoCours* e = ABase->XiMemoCours()->TrouverArticle(m);
        e && e->NumeroCours == ACours) {
      LMemos = true;
      break;
    }
  if (!LMemos) return;
  // Whatever the memo service throws, or its absence, reaches the caller as the same refused step.
  try {
    Requis<IServiceMemoCours>(ABase)->CorrigerDomainesPourCours(ACours);
  } catch (...) {
    throw EEtapeRefusee(Charger(RS_MemosRefuses));
  }
}

}  // namespace suppression_cours

// Moves weeks between the two periods of a calendar and brings its courses into line, in a fixed
// order: delete, depose, remap courses and relations, correct memos, then cancellations and
// substitutes. Everything is checked before the transaction opens, and any later failure throws
// before t.Valider().
void TServiceCoursDirect::MajDomainesTousCoursSurModificationPeriode(
    uint32_t ANumeroCalendrier, const TypeDomaine& AAncienDomaine1,
    const TypeDomaine& ANouveauDomaine1, const TypeDomaine& AAncienDomaine2,
    const TypeDomaine& ANouveauDomaine2, bool AForcerSuppressionSubstituts) {
  for (const TypeDomaine* d :
       {&AAncienDomaine1, &ANouveauDomaine1, &AAncienDomaine2, &ANouveauDomaine2})
    suppression_cours::ControlerDomaine(*d);
  // All the weeks at stake. Old and new periods must cover the same ones: 1-20 with 21-40 may
  // become 1-24 with 25-40, but not 1-24 with 26-40, which loses week 25.
  const TypeDomaine O = AAncienDomaine1 + AAncienDomaine2;
  if (!(ANouveauDomaine1 + ANouveauDomaine2 == O))
    throw EArgumentInvalide(Charger(suppression_cours::RS_PeriodesNonEquilibrees));
  TCustomXi::VerifierArticleExiste(FBase->XiCalendrier(), ANumeroCalendrier, false);
  if (AAncienDomaine1 == ANouveauDomaine1) return;
  // One closed week anywhere in the two periods is enough to refuse the change, even if that week
  // would stay in the same period.
  if (!FBase->RequetesDomaines()->DomaineCloturesDeCalendrier(ANumeroCalendrier).EstDisjoint(O))
    throw EArgumentInvalide(Charger(suppression_cours::RS_PeriodesCloturees));
  // Sorted before any write, because the choice compares the potential weeks with the old periods
  // and the remapping replaces those weeks.
  std::vector<uint32_t> LASupprimer, LAMettreAJour;
  suppression_cours::TrierCoursDePeriode(FBase, ANumeroCalendrier, AAncienDomaine1,
                                         ANouveauDomaine1, AAncienDomaine2, LASupprimer,
                                         LAMettreAJour);
  TPorteeTransaction t(FBase);
  suppression_cours::TSuspensionCompactage LSuspension(this);
  if (!SupprimerListe(suppression_cours::DateVide(), LASupprimer,
                      TypeOptionsSuppressionCours{cAutoriserSuppressionVerrouilles,
                                                  cSupprimerAussiSurDomaineCloture})
           .empty())
    throw EEtapeRefusee(Charger(suppression_cours::RS_SuppressionsPeriodeRefusees));
  const TypeRemappagePeriodes LRemapper{AAncienDomaine1, ANouveauDomaine1, AAncienDomaine2,
                                        ANouveauDomaine2,
                                        FBase->ParametresAnnee()->GetDomaineAnneeScolaire()};
  // Must run before the remapping: it tests the future weeks while the course still has its old
  // ones.
  DeposerCoursHorsPeriodes(LAMettreAJour, LRemapper);
  for (uint32_t n : LAMettreAJour) {
    RemapperCoursDePeriode(n, O, LRemapper);
    suppression_cours::CorrigerMemosDePeriode(FBase, n);
  }
  // The weeks that changed period. From 1-20 and 21-40 to 1-24 and 25-40: 1-40 minus 1-20 minus
  // 25-40 leaves 21-24. Cancellations and substitutes that touch none of them are not looked at.
  const TypeDomaine M =
      O - (AAncienDomaine1 * ANouveauDomaine1) - (AAncienDomaine2 * ANouveauDomaine2);
  // The refusal about substitutes passes through with its own type, so the caller can tell it from
  // other failures and call again with AForcerSuppressionSubstituts.
  try {
    MajAmenagementsSurModificationPeriode(LAMettreAJour, M, AForcerSuppressionSubstituts);
  } catch (const EDomaineRefusePourCours&) {
    throw;
  } catch (...) {
    throw EEtapeRefusee(Charger(suppression_cours::RS_AnnulationsRefusees));
  }
  FBase->RequetesCacheRessourceOccupation()->InvaliderToutes(KToutesInfosROC);
  t.Valider();
}

// A placed course whose new potential weeks hold no week of its period is
// deposed first.
void TServiceCoursDirect::DeposerCoursHorsPeriodes(const std::vector<uint32_t>& ACours,
                                                   const TypeRemappagePeriodes& ARemapper) {
  // Left placed, such a course would get an empty DomaineCours from RemapperCoursDePeriode.
  // Unplaced courses, and those that keep at least one week, are passed over.
  for (uint32_t n : ACours) {
    TypeCours c;
    LireCours(n, c);
    if (!suppression_cours::EstPlace(c.Etat) ||
        !ARemapper(c.DomainePotentiel)
             .EstDisjoint(suppression_cours::DomaineFrequenceCours(FBase, c)))
      continue;
    if (!suppression_cours::Requis<IServiceCours>(FBase)
             ->DeposerCours(suppression_cours::DateVide(), n, suppression_cours::Annee(),
                            TypeOptionsDeposeCours{cAutoriserDeposeVerrouilles})
             .EstVide())
      throw EEtapeRefusee(Charger(suppression_cours::RS_DeposesPeriodeRefusees));
  }
}

// The course's weeks and its relations' over the old periods remapped; a
// relation left with no week is deleted.
void TServiceCoursDirect::RemapperCoursDePeriode(uint32_t ACours, const TypeDomaine& AAnciennes,
                                                 const TypeRemappagePeriodes& ARemapper) {
  TXiRelationCoursRessource* LRelations = FBase->XiRelationCoursRessource();
  TypeCours c;
  LireCours(ACours, c);
  // Assigned first, since DomaineCours is derived from it. An empty DomaineCours stays empty;
  // otherwise, potential weeks 1-24 with a period covering 21-40 give 21-24.
  c.DomainePotentiel = ARemapper(c.DomainePotentiel);
  if (!c.DomaineCours.EstVide())
    c.DomaineCours = c.DomainePotentiel * suppression_cours::DomaineFrequenceCours(FBase, c);
  DoModifierCours(ACours, c);
  // Relations lying wholly outside the old periods are not listed and keep their weeks.
  for (uint32_t x : LRelations->ListerRelationsDuCoursSurDomaine(ACours, AAnciennes)) {
    TypeRelationCoursRessource rel = LRelations->Article(x);
    rel.DomaineRelation = ARemapper(rel.DomaineRelation);
    if (rel.DomaineRelation.EstVide())
      DoSupprimerRelationCoursRessource(x);
    else
      DoModifierRelationCoursRessource(x, rel);
  }
}

// Runs after the courses are remapped, as it compares cancellations and substitutes with their new
// DomaineCours. M holds the weeks that changed period; when it is empty there is nothing to
// adjust.
void TServiceCoursDirect::MajAmenagementsSurModificationPeriode(const std::vector<uint32_t>& ACours,
                                                                const TypeDomaine& M,
                                                                bool AForcerSuppressionSubstituts) {
  (void)ACours;
  if (M.EstVide()) return;
  TXiCours* LTable = FBase->XiCours();
  // Cancellations lose the weeks their course no longer has.
  TXiAnnulationCours* LAnnulations = FBase->XiAnnulationCours();
  // Gathered first and applied afterwards, since ModifierDomaine changes the table being walked.
  std::vector<std::pair<uint32_t, TypeDomaine>> LAReduire;
  for (uint32_t n : *LAnnulations) {
    const TypeAnnulationCours* a = LAnnulations->TrouverArticle(n);
    if (!a || a->DomaineAnnulation.EstDisjoint(M)) continue;
    const TypeCours* c = LTable->TrouverArticle(a->NumeroCours);
    // For a cancellation over 18-22 and a course now over 1-20, weeks 21-22 are taken off. If the
    // course no longer exists, all the weeks go.
    const TypeDomaine LHors = c ? a->DomaineAnnulation - c->DomaineCours : a->DomaineAnnulation;
    if (!LHors.EstVide()) LAReduire.emplace_back(n, LHors);
  }
  for (const auto& [n, d] : LAReduire)
    suppression_cours::Requis<IServiceAnnulationCoursDirect>(FBase)->ModifierDomaine(n, d,
                                                                                     TypeDomaine());
  // Substitutes over weeks their normal course no longer has.
  TXiRelationCoursSubstitut* LSubstitutions = FBase->XiRelationCoursSubstitut();
  std::vector<std::pair<uint32_t, TypeDomaine>> LEnlever;
  for (uint32_t n : *LSubstitutions) {
    const TypeRelationCoursSubstitut* s = LSubstitutions->TrouverArticle(n);
    if (!s || s->Domaine.EstDisjoint(M)) continue;
    const TypeCours* c = LTable->TrouverArticle(s->NumeroCoursNormal);
    // A missing normal course counts as having no week, so its substitute is wholly outside.
    const TypeDomaine LCours = c ? c->DomaineCours : TypeDomaine();
    if (s->Domaine <= LCours) continue;
    // Thrown while LEnlever is still being built, so no substitute has been touched yet.
    if (!AForcerSuppressionSubstituts)
      throw EDomaineRefusePourCours(Charger(suppression_cours::RS_SubstitutHorsDomaine));
    TypeDomaine LEnleve = s->Domaine - LCours;
    // A link of a single week removes all the weeks of the substitute course, not just that one.
    // If the course cannot be found, the single week computed above is kept.
    if (s->Domaine.NombreSemaines() == 1)
      if (const TypeCours* x = LTable->TrouverArticle(s->NumeroCoursSubstitut))
        LEnleve = x->DomaineCours;
    LEnlever.emplace_back(s->NumeroCoursSubstitut, LEnleve);
  }
  // Optional here: without the service the method ends normally as long as no substitute has to be
  // removed. If one has to be, Requis throws in the loop below.
  IPtr<IServiceSubstitut> LFacade = ServiceRecense<IServiceSubstitut>(FBase);
  for (const auto& [n, d] : LEnlever)
    suppression_cours::Requis<IServiceSubstitut>(FBase)->EnleverDomaineSubstitutMemeVerrouille(n, d,
                                                                                               0);
  if (!LFacade) return;
  LFacade->FairePlaceTousSubstituts(M);
  // The cancellations for absences, each with its absence as cause.
  for (uint32_t n : LTable->ListerCoursDeStatut(TypeStatutCours::EnseignementNormal)) {
    TypeCours c;
    if (!TrouverCours(n, c) || c.Parente == TypeParenteCours::CoursPere ||
        c.DomaineCours.EstDisjoint(M))
      continue;
    TypePlaceEtDuree LPlace;
    LTable->GetPlaceEtDuree(n, LPlace);
    IPtr<TAssociationCardinalDomaine> LParAbsence = Nouveau<TAssociationCardinalDomaine>();
    if (!FBase->RequetesAbsenceRessource()->CoursConcernesParAbsence(n, LPlace, LParAbsence.get()))
      continue;
    // One call for each absence, with the weeks it covers and its number as the cause, so that a
    // course hit by two absences gets a cancellation request for each.
    for (const TypeCardinalDomaine& e : LParAbsence->Elements())
      LFacade->AnnulerCours(n, e.Domaine, cacAbsence, e.Numero,
                            TypeOptionsAnnulationCours{cInterdireAnnulationSousJoursFeries,
                                                       cAutoriserAnnulerCoursPere});
  }
}

}  // namespace tessaron
