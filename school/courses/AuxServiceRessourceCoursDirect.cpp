/*
 * Replaces, adds or removes resources of one kind on a list of courses, and detaches a resource
 * from its courses ahead of its deletion. Executer checks the resource lists, then takes each
 * course through ModifierRessourcesCours in its own transaction: weeks worked out, relations of
 * the replaced resources cut, replacing ones checked, created and carried over to components, sons
 * and father. The steps talk through fields, so their order counts: FDomaineEffectif is set first,
 * FSaisiesRendues is filled by the cuts and emptied by the first addition. Refusals travel up as
 * codes, and the first one ends the work on that course. DetacherRessourceDesCours is a separate
 * route through the service facades, registered during static initialisation.
 */
#include "school/courses/AuxServiceRessourceCoursDirect.h"

#include <algorithm>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/courses/OutilsRessourcesCours.h"
#include "school/engine/AnalyseurSuperposition.h"
#include "school/engine/TransfertCours.h"
#include "school/frame/CoursDeRessource.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/core/ExceptionsServicesSco.h"
#include "school/interfaces/grading/ServiceSco_CahierDeTexte.h"
#include "school/interfaces/structure/ServiceSco_GestionGAEV.h"
#include "school/interfaces/structure/ServiceSco_GestionGroupe.h"
#include "school/interfaces/timetable/ExceptionsSubstitut.h"
#include "school/interfaces/timetable/ServiceSco_Cours.h"
#include "school/interfaces/timetable/ServiceSco_CoursHistorique.h"
#include "school/interfaces/timetable/ServiceSco_ModificationRessource.h"
#include "school/interfaces/timetable/ServiceSco_SaisiePrecision.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/queries/core/RequetesDomaines.h"
#include "school/queries/timetable/RequetesCours.h"
#include "school/queries/timetable/RequetesDivers.h"
#include "school/queries/timetable/RequetesRessource.h"
#include "service/base/ResultatBase.h"
#include "valeurs/EnumeresModele.h"

namespace tessaron {

using namespace ressources_cours;

namespace {

TS_RESOURCESTRING(RS_ModifSubstitutViaNormal,
                  u"Modif ressource de substitut ou historique via service normal");
TS_RESOURCESTRING(RS_RessourceInvalide, u"ressource de cours");
TS_RESOURCESTRING(RS_RessourcesIncoherentes, u"Ressources remplacées et remplaçantes incohérentes");

using G = TypeGenreRessource;
using O = TypeObstacleSuperposition;

// The make-room cancellations and the compaction of courses locked for
// the whole run, through the facades when they are there.
class TVerrousRun {
 public:
  explicit TVerrousRun(TBaseXiSco* ABase)
      : FSubstitut(ServiceRecense<IServiceSubstitut>(ABase)),
        FCours(ServiceRecense<IServiceCours>(ABase)) {
    if (FSubstitut) FSubstitut->VerrouillerMajAnnulationsPourFairePlace();
    // A constructor that throws never has its destructor run, so the lock already taken has to be
    // released by hand before the error goes on.
    try {
      if (FCours) FCours->SuspendreCompactage();
    } catch (...) {
      if (FSubstitut) FSubstitut->DeverrouillerMajAnnulationsPourFairePlace();
      throw;
    }
  }
  // Released in the reverse order of taking. A facade that was null was never locked, so the same
  // tests decide here.
  ~TVerrousRun() {
    if (FCours) FCours->ReprendreCompactage();
    if (FSubstitut) FSubstitut->DeverrouillerMajAnnulationsPourFairePlace();
  }
  // A copy would release the same locks a second time.
  TVerrousRun(const TVerrousRun&) = delete;
  TVerrousRun& operator=(const TVerrousRun&) = delete;

 private:
  IPtr<IServiceSubstitut> FSubstitut;
  IPtr<IServiceCours> FCours;
};

}  // namespace

// AService is dereferenced here and must not be null. The replaced and replacing lists are copied
// into vectors, so the caller's arrays may go once the object is built. Kind, weeks and options
// then hold for the whole list of courses.
TAuxServiceRessourceCoursDirect::TAuxServiceRessourceCoursDirect(
    TServiceRessourceCoursDirect* AService, const TypeDateEffet& ADateEffet,
    std::span<const uint32_t> AListeCours, TypeGenreRessource AGenre,
    std::span<const uint32_t> ARemplacees, std::span<const uint32_t> ARemplacantes,
    const TypeDomaine& ADomaine, TypeOptionsModifRessource AOptions)
    : FService(AService),
      FBase(AService->FBase),
      FDateEffet(ADateEffet),
      FListeCours(AListeCours.begin(), AListeCours.end()),
      FGenre(AGenre),
      FRemplacees(ARemplacees.begin(), ARemplacees.end()),
      FRemplacantes(ARemplacantes.begin(), ARemplacantes.end()),
      FDomaine(ADomaine),
      FOptions(AOptions) {}

// The result holds one entry per refused course, under its position in the list and not its
// number: for courses 40, 41 and 42 with 41 refused, it holds position 1 alone. Empty means that
// no course was refused. An exception is not turned into an entry: it leaves the loop, and the
// courses after it are not treated.
TypeRefusMultiple TAuxServiceRessourceCoursDirect::Executer() {
  ControlerRessources();
  // Taken after the checks, so that bad arguments throw before anything is locked, and held until
  // the last course is done.
  TVerrousRun LVerrous(FBase);
  // Each course in a transaction of its own.
  TypeRefusMultiple LResultat;
  for (size_t i = 0; i < FListeCours.size(); ++i) {
    const uint32_t c = FListeCours[i];
    // Tested when the course's turn comes, so one that went while an earlier course was treated
    // counts as a refusal and the loop goes on.
    if (!FBase->XiCours()->ArticleExiste(c)) {
      AjouterRefusMultiple(LResultat, CODE_REFUS_COURS_INEXISTANT, int32_t(i));
      continue;
    }
    TPorteeTransaction t(FBase);
    TypeCodeRefus LCode = CODE_REFUS_OK;
    LCode = ModifierRessourcesCours(c);
    // A refusal can come after relations were already cut or created. The steps below undo nothing
    // themselves: they return a code and count on this rollback.
    if (LCode != CODE_REFUS_OK) {
      AjouterRefusMultiple(LResultat, LCode, int32_t(i));
      t.Annuler();
    } else {
      t.Valider();
    }
  }
  return LResultat;
}

// Every resource first: nothing changes for a bad one.
void TAuxServiceRessourceCoursDirect::ControlerRessources() const {
  // A kind without a table is refused before the numbers are looked at, since the table is what
  // they are checked against.
  TXiClientServeur_* LTable = FBase->GetTableDeGenreRessource(FGenre);
  if (!LTable) throw EArgumentInvalide(Charger(RS_RessourceInvalide));
  for (const std::vector<uint32_t>* l : {&FRemplacees, &FRemplacantes})
    for (uint32_t n : *l) TServiceAccesCoursDirect::ControlerReference(LTable, n, false);
  // Each resource once, never both replaced and replacing.
  std::vector<uint32_t> LToutes = FRemplacees;
  // Joining the two lists makes one test do for both rules: replaced 5, 8 and replacing 8, 9 sort
  // to 5, 8, 8, 9, and the neighbouring 8s throw. A number given twice in one list is caught the
  // same way. The comparison on numbers alone holds because both lists are of kind FGenre.
  LToutes.insert(LToutes.end(), FRemplacantes.begin(), FRemplacantes.end());
  std::sort(LToutes.begin(), LToutes.end());
  if (std::adjacent_find(LToutes.begin(), LToutes.end()) != LToutes.end())
    throw EArgumentInvalide(Charger(RS_RessourcesIncoherentes));
}

// Changes one course and returns the first refusal met, possibly with part of the work done, which
// Executer then rolls back. The replaced relations are cut before the replacing ones are added, so
// the checks on an addition read the course without them. With no replacing resource this is a
// plain removal; with no replaced one, a plain addition, groups apart (RessourcesARetirer).
TypeCodeRefus TAuxServiceRessourceCoursDirect::ModifierRessourcesCours(uint32_t ACours) {
  TypeCours C;
  FService->LireCours(ACours, C);
  // Thrown and not returned as a code: a course of another status stops the whole run, not just
  // its own turn.
  if (C.StatutCours != TypeStatutCours::EnseignementNormal)
    throw EArgumentInvalide(Charger(RS_ModifSubstitutViaNormal));
  // A working copy for this course: cModificationCollective may be added to it below, and must not
  // carry over to the next course through FOptions.
  FOptionsCours = FOptions;
  // Left from the previous course, these would hand its precision entries or its sons to this one.
  FSaisiesRendues.clear();
  FRelationAjoutee = 0;
  FFilsARemplacer.clear();
  // Relations stand on whole periods, beyond the potential weeks: they are
  // cut by the operation's weeks.
  const TypeDomaine LCoupe = DomaineOperation(ACours, C);
  // Has to follow DomaineOperation, which sets FDomaineEffectif, and to come before the steps that
  // use C, because a split reads C again.
  if (TypeCodeRefus r = FractionnerHorsOperation(ACours, C); r != CODE_REFUS_OK) return r;
  // Called while the relations about to be cut still have their full weeks.
  FService->HistoriserStd(ACours, FDateEffet, FDomaine);
  const std::vector<TypeGenreRessourceEtNumero> LARetirer = RessourcesARetirer(ACours);
  if (FrereTientRessource(ACours, C)) return CODE_REFUS_GROUPE_INDIVISIBLE;
  // Chosen before anything is cut. The list serves three times: for the cut, for the count that
  // decides cModificationCollective, and for the rule on a son's teacher.
  const std::vector<uint32_t> LChoisies = RelationsARetirer(ACours, LARetirer, LCoupe);
  // Read before the cut as well: the rule on a son's teacher compares the first of these relations
  // with the chosen ones, and a list read afterwards could lack the very relation it looks for.
  const std::vector<uint32_t> LProfsDomaine =
      FBase->XiRelationCoursRessource()->ListerRelationsDuCoursDeGenreSurDomaine(
          ACours, G::Professeur, FDomaineEffectif);
  DetacherCahiersDeTextes(ACours, LProfsDomaine);
  // Counts relations, not resources: a single resource held by the course through two relations is
  // enough.
  if (LChoisies.size() >= 2) FOptionsCours.Inclure(cModificationCollective);
  ChoisirFilsARemplacer(ACours, C, LCoupe);
  if (TypeCodeRefus r = RemplacerDansLesFils(); r != CODE_REFUS_OK) return r;
  if (TypeCodeRefus r = RetirerRelations(LChoisies, LCoupe); r != CODE_REFUS_OK) return r;
  // A son changes its teacher, never adds one: its first teacher's relation
  // over the weeks is among those taken away.
  if (C.Parente == TypeParenteCours::CoursFils && FGenre == G::Professeur &&
      (LProfsDomaine.empty() ||
       std::find(LChoisies.begin(), LChoisies.end(), LProfsDomaine.front()) == LChoisies.end()))
    return CODE_REFUS_MULTIPLICITE;
  // The weeks given up by the cut are free again at this point, so VerifierAjout no longer finds
  // the replaced resources on them.
  if (TypeCodeRefus r = AjouterRemplacantes(ACours, C); r != CODE_REFUS_OK) return r;
  // Comes last because it reads the classes and parts the course holds once the replacement is
  // done. A refusal here undoes the whole change of the course.
  if (FOptions.Contient(cAffecteCalendrierPreferentiel) &&
      (FGenre == G::Groupe || FGenre == G::Classe || FGenre == G::PartieDivision))
    return CalendrierPreferentiel(ACours);
  return CODE_REFUS_OK;
}

// The operation's weeks: the weeks asked, to whole periods of the course's
// calendar, less its closed weeks unless they are asked too. The course's
// potential weeks among them are the effective ones.
TypeDomaine TAuxServiceRessourceCoursDirect::DomaineOperation(uint32_t ACours, const TypeCours& C) {
  // Gives two sets of weeks. The returned one cuts the relations; FDomaineEffectif bounds what is
  // added, split off and given room.
  TypeDomaine LOperation = DomaineAuxPeriodes(FBase, FDomaine, C.NumeroCalendrier);
  if (!FOptions.Contient(cAussiDomaineCloture)) {
    TypeDomaine LCloturees;
    FService->SemainesClotureesCours(ACours, LCloturees);
    LOperation.EnleverDomaine(LCloturees);
  }
  // The product is the weeks in common: an operation on weeks 10 to 15 for a course with potential
  // weeks 12 to 20 leaves 12 to 15 effective.
  FDomaineEffectif = C.DomainePotentiel * LOperation;
  return LOperation;
}

// A family or co-taught course changed over part of its weeks is split off
// the others first (C read again).
TypeCodeRefus TAuxServiceRessourceCoursDirect::FractionnerHorsOperation(uint32_t ACours,
                                                                        TypeCours& C) {
  // Three cases need no split: the operation covers the course's potential weeks, the course is
  // simple and not co-taught, or the weeks are holidays allowed by option. A son with potential
  // weeks 1 to 30 changed over 10 to 12 is split; one whose potential weeks are 10 to 12 is not.
  if (C.DomainePotentiel <= FDomaineEffectif ||
      (C.Parente == TypeParenteCours::CoursSimple && !C.CoEnseignement) ||
      FeriePurAutorise(C, FDomaineEffectif))
    return CODE_REFUS_OK;
  uint32_t LCree = 0;
  const TypeRefus LRefus = ServiceRequis<IServiceCours>(FBase)->Fractionner(
      ACours, FDomaineEffectif, cModeManuel, LCree);
  // Success comes in two forms, an empty refusal or one that holds just the OK code; both must be
  // let through.
  if (!LRefus.EstVide() && !(LRefus == TypeRefus{CODE_REFUS_OK})) return CODE_REFUS_FRACTIONNEMENT;
  // The split may have changed the course's weeks, and the caller goes on working with C.
  FService->LireCours(ACours, C);
  return CODE_REFUS_OK;
}

// The replaced resources; a group added in place of none takes the place of
// its components the course holds.
std::vector<TypeGenreRessourceEtNumero> TAuxServiceRessourceCoursDirect::RessourcesARetirer(
    uint32_t ACours) const {
  TXiRelationCoursRessource* tr = FBase->XiRelationCoursRessource();
  std::vector<TypeGenreRessourceEtNumero> LARetirer;
  // The kind travels with the number because the components added below are of other kinds than
  // FGenre.
  for (uint32_t n : FRemplacees) LARetirer.push_back({FGenre, n});
  // Take a group made of class 3 and part 7, added to a course that holds class 3 alone. Class 3
  // is listed here and cut, then AjouterComposantes brings back class 3 and part 7 over the weeks
  // of the group's relation. Under cSansGererComposantes the components stay as they are, and
  // VerifierAjout demands that they be there already.
  if (FGenre == G::Groupe && FRemplacees.empty() && !FOptions.Contient(cSansGererComposantes))
    for (uint32_t g : FRemplacantes)
      for (const TypeGenreRessourceEtNumero& k :
           FBase->XiRelationGroupeComposante()->ListeComposantesDuGroupe(g))
        if (!tr->ListerRelationsDuCoursEtRessource(ACours, k.Genre, k.Numero).empty())
          LARetirer.push_back(k);
  return LARetirer;
}

// A son's class or part changes with its brothers only: true when a
// brother holds one of the resources.
bool TAuxServiceRessourceCoursDirect::FrereTientRessource(uint32_t ACours,
                                                          const TypeCours& C) const {
  // Only classes and parts of a son are concerned. cSansGererComposantes lifts the rule.
  if ((FGenre != G::Classe && FGenre != G::PartieDivision) ||
      FOptions.Contient(cSansGererComposantes) || C.Parente != TypeParenteCours::CoursFils)
    return false;
  TXiRelationCoursRessource* tr = FBase->XiRelationCoursRessource();
  std::vector<uint32_t> LFreres;
  FBase->XiCours()->ListerCoursFreres(ACours, LFreres);
  // Both lists are searched, since a brother may hold the resource that leaves or the one that
  // arrives. No weeks are given: a brother's relation counts even outside the weeks of the
  // operation.
  for (uint32_t f : LFreres)
    for (const std::vector<uint32_t>* l : {&FRemplacees, &FRemplacantes})
      for (uint32_t n : *l)
        if (!tr->ListerRelationsDuCoursEtRessource(f, FGenre, n).empty()) return true;
  return false;
}

// The course's relations to the resources taken away, over the operation's
// weeks, each once.
std::vector<uint32_t> TAuxServiceRessourceCoursDirect::RelationsARetirer(
    uint32_t ACours, const std::vector<TypeGenreRessourceEtNumero>& ARessources,
    const TypeDomaine& ACoupe) const {
  TXiRelationCoursRessource* tr = FBase->XiRelationCoursRessource();
  // The same component can be asked for twice, when two added groups share it. Listed twice, its
  // relation would be cut twice and would wrongly count as a collective change.
  std::vector<uint32_t> LChoisies;
  for (const TypeGenreRessourceEtNumero& x : ARessources)
    for (uint32_t r :
         tr->ListerRelationsDuCoursEtRessourceSurDomaine(ACours, x.Genre, x.Numero, ACoupe))
      if (std::find(LChoisies.begin(), LChoisies.end(), r) == LChoisies.end())
        LChoisies.push_back(r);
  return LChoisies;
}

// The only teacher of the course replaced: its text books leave the course.
void TAuxServiceRessourceCoursDirect::DetacherCahiersDeTextes(
    uint32_t ACours, const std::vector<uint32_t>& AProfsDomaine) {
  // A plain addition takes no teacher away, so the text books stay.
  if (FGenre != G::Professeur || FRemplacees.empty()) return;
  TXiRelationCoursRessource* tr = FBase->XiRelationCoursRessource();
  std::vector<uint32_t> LProfs;
  // Teachers are counted, not relations: teacher 12 with two relations makes one, teachers 12 and
  // 15 make two and the books stay. The relations come from the caller, which listed them before
  // any cut.
  for (uint32_t r : AProfsDomaine) {
    const uint32_t p = tr->Article(r).NumeroRessource;
    if (std::find(LProfs.begin(), LProfs.end(), p) == LProfs.end()) LProfs.push_back(p);
  }
  if (LProfs.size() != 1) return;
  if (IPtr<IServiceCahierDeTexte> s = ServiceRecense<IServiceCahierDeTexte>(FBase)) {
    std::vector<uint32_t> LDetaches;
    s->DetacherCDTsDuCours(ACours, FDomaineEffectif, LDetaches);
  }
}

// A father's teacher or room replaced: the sons that hold a replaced one.
// Pupils' kinds stay with CorrigerRelationsDesFils: a son may not change
// them apart from its brothers (FrereTientRessource).
void TAuxServiceRessourceCoursDirect::ChoisirFilsARemplacer(uint32_t ACours, const TypeCours& C,
                                                            const TypeDomaine& ACoupe) {
  // Only a true replacement goes down to the sons from here: with either list empty there is
  // nothing to put in place of something else.
  if (C.Parente != TypeParenteCours::CoursPere || FRemplacees.empty() || FRemplacantes.empty() ||
      (FGenre != G::Professeur && FGenre != G::Salle))
    return;
  TXiRelationCoursRessource* tr = FBase->XiRelationCoursRessource();
  for (uint32_t f : FBase->XiCours()->ListerCoursFils(ACours)) {
    // Should the father be in its own list, the nested run would be sent back onto it.
    if (f == ACours) continue;
    for (uint32_t n : FRemplacees)
      if (!tr->ListerRelationsDuCoursEtRessourceSurDomaine(f, FGenre, n, ACoupe).empty()) {
        FFilsARemplacer.push_back(f);
        // One replaced resource is enough to choose the son. Going on could list it a second time,
        // and the nested run would treat it twice.
        break;
      }
  }
}

// The relations chosen lose the operation's weeks, the replacing resources
// taking them over.
TypeCodeRefus TAuxServiceRessourceCoursDirect::RetirerRelations(
    const std::vector<uint32_t>& ARelations, const TypeDomaine& ACoupe) {
  // Stops at the first refusal with the earlier relations already cut; the rollback in Executer
  // restores them.
  TXiRelationCoursRessource* tr = FBase->XiRelationCoursRessource();
  for (uint32_t r : ARelations) {
    TypeRelationCoursRessource x;
    // Cutting one relation may have made another of the list disappear, which is then no longer to
    // be treated.
    if (!tr->Lire(r, x)) continue;
    std::vector<uint32_t> LCreees;
    // The relation keeps its weeks less the cut: weeks 1 to 30 cut by 10 to 12 leave 1 to 9 and 13
    // to 30. Precision entries are collected only for teachers, and wait in FSaisiesRendues for
    // the first relation added.
    const TypeCodeRefus LCode = FService->ModifierDomaineRelation(
        FDateEffet, r, x.DomaineRelation - ACoupe, FGenre, FRemplacantes, FOptionsCours, LCreees,
        FGenre == G::Professeur ? &FSaisiesRendues : nullptr);
    if (LCode != CODE_REFUS_OK) return LCode;
    FCreees.insert(FCreees.end(), LCreees.begin(), LCreees.end());
    // MarquerRessource marks under FGenre, so a component of another kind, cut because its group
    // arrives, must not go through it: its number would be taken for that of a group.
    if (x.GenreRessource == FGenre) MarquerRessource(x.NumeroRessource);
  }
  return CODE_REFUS_OK;
}

// Each replacing resource added, given the precision entries handed back,
// and room made for it at the course's place.
TypeCodeRefus TAuxServiceRessourceCoursDirect::AjouterRemplacantes(uint32_t ACours,
                                                                   const TypeCours& C) {
  // Works in list order, and the order matters: the first resource receives the precision entries,
  // and each one is checked against a course that already holds those before it.
  for (uint32_t n : FRemplacantes) {
    TypeCodeRefus LCode = CODE_REFUS_OK;
    // An error becomes a refusal of this course alone, so the run goes on with the next. EAbort
    // must be caught ahead of the general handler to keep its meaning of stopping everything.
    try {
      LCode = AjouterRessourceCours(ACours, n);
    } catch (const EAbort&) {
      throw;
    } catch (const Exception&) {
      return CODE_REFUS_EXCEPTION;
    }
    if (LCode != CODE_REFUS_OK) return LCode;
    // FRelationAjoutee was set by the call just above, so the two must stay together.
    RendreSaisiesPrecision(FRelationAjoutee);
    MarquerRessource(n);
    // No room is made for a father, for a group, or for a course whose root has no place yet.
    if (C.Parente != TypeParenteCours::CoursPere && FGenre != G::Groupe &&
        RacinePlacee(FBase, ACours)) {
      try {
        FairePlace(ACours, n);
      } catch (const EErreurPoseSubstitutFairePlace&) {
        // Under cSansSupprimerSubstitut the failure is accepted and the resource stays on the
        // course. Without it the course is refused, addition included.
        if (!FOptions.Contient(cSansSupprimerSubstitut)) return CODE_REFUS_FAIRE_PLACE_SUBSTITUT;
      }
    }
  }
  return CODE_REFUS_OK;
}

void TAuxServiceRessourceCoursDirect::MarquerRessource(uint32_t ARessource) {
  IPtr<IServiceModificationRessource> s = ServiceRecense<IServiceModificationRessource>(FBase);
  if (!s) return;
  // The mark covers the weeks asked for, FDomaine, and not the effective weeks of the course,
  // which may be fewer.
  s->MarquerModifieeALaDateRessourceDuGenre(
      static_cast<TypeGenreRessourceEx>(FGenre), ARessource,
      TypeGenresModificationRessource{gmrKiv, gmrKivActualise}, FDomaine);
}

// Expects the resource to be on the course already. Without a substitute service nothing is done,
// not even the cancellations for absences.
void TAuxServiceRessourceCoursDirect::FairePlace(uint32_t ACours, uint32_t ARessource) {
  IPtr<IServiceSubstitut> s = ServiceRecense<IServiceSubstitut>(FBase);
  if (!s) return;
  TypePlaceEtDuree p;
  FBase->XiCours()->GetPlaceEtDuree(ACours, p);
  // The weeks the new resource is absent are cancelled first: no room is
  // made on them.
  AnnulerPourAbsences(FBase, ACours, p);
  // For a course placed on weeks 1 to 20, effective weeks 10 to 15 and a cancellation on week 12,
  // room is made on 10, 11 and 13 to 15. The cancellations are listed after AnnulerPourAbsences so
  // that those it has just made are taken off too.
  TypeDomaine W = p.Domaine * FDomaineEffectif;
  for (uint32_t a : FBase->XiAnnulationCours()->ListerAnnulationsDuCours(ACours))
    W.EnleverDomaine(FBase->XiAnnulationCours()->Article(a).DomaineAnnulation);
  // The course may be cancelled on each of the effective weeks, in which case there is no room to
  // make.
  if (W.EstVide()) return;
  s->FairePlaceRessource(
      FGenre, ARessource, W, p.Place, p.Duree, ACours,
      FOptions.Contient(cSansSupprimerSubstitut) ? cForcerNon : cForcerSemainesSaufVerrouillees);
}

// An adjustment made when it is possible, not a condition of the change: when no calendar fits,
// the course keeps its own and the result is OK. Only a refusal by ModifierCalendrier itself is
// passed on.
TypeCodeRefus TAuxServiceRessourceCoursDirect::CalendrierPreferentiel(uint32_t ACours) {
  // The calendar the course's classes and parts share, when they share one.
  TXiRelationCoursRessource* tr = FBase->XiRelationCoursRessource();
  std::vector<TypeGenreRessourceEtNumero> LClasses;
  for (uint32_t r : tr->ListerRelationsDuCours(ACours)) {
    const TypeRelationCoursRessource& x = tr->Article(r);
    if (x.GenreRessource == G::Classe || x.GenreRessource == G::PartieDivision)
      LClasses.push_back({x.GenreRessource, x.NumeroRessource});
  }
  bool LPlusieurs = false;
  const uint32_t LCalendrier =
      FBase->RequetesRessource()->CalendrierCommunDesComposantes(LClasses, LPlusieurs);
  // Several calendars, none at all, or the one the course already has: in these cases there is
  // nothing to change.
  if (LPlusieurs || LCalendrier == 0 ||
      LCalendrier == FBase->XiCours()->Article(ACours).NumeroCalendrier)
    return CODE_REFUS_OK;
  // Weeks that do not fit the new calendar leave the course on its present one, without refusing
  // the replacement.
  if (!FBase->RequetesCours()->DomainesConformesAuCalendrier(ACours, LCalendrier))
    return CODE_REFUS_OK;
  const uint32_t LCours[1] = {ACours};
  const TypeRefusMultiple r =
      ServiceRequis<IServiceCours>(FBase)->ModifierCalendrier(LCours, LCalendrier);
  // A single course was asked for, so the first refusal is the one that concerns it.
  return r.empty() ? CODE_REFUS_OK : r.front().CodeRefus;
}

// True when the option is on and W has no week in common with the year's weeks for the period of
// the course. With week 12 outside those weeks and week 13 inside, W = 12 passes and W = 12, 13
// does not. An empty W passes as well.
bool TAuxServiceRessourceCoursDirect::FeriePurAutorise(const TypeCours& C,
                                                       const TypeDomaine& W) const {
  if (!FOptions.Contient(cAutoriserAjoutFeriePur)) return false;
  const TypeDomaine LFrequence =
      FBase->ParametresAnnee()->GetDomaineFrequence(FrequencePlaceDeGenrePeriode(C.Periode));
  return (W * LFrequence).EstVide();
}

void TAuxServiceRessourceCoursDirect::RendreSaisiesPrecision(uint32_t ARelation) {
  // Nothing was collected, or there is no relation to attach the entries to; in the second case
  // they are kept.
  if (FSaisiesRendues.empty() || ARelation == 0) return;
  IPtr<IServiceSaisiePrecision> s = ServiceRequis<IServiceSaisiePrecision>(FBase);
  // The loop variable is a copy on purpose: number and relation are rewritten on it, and it serves
  // as the model for a new entry.
  for (TypeSaisiePrecision x : FSaisiesRendues) {
    x.Ident = 0;
    x.NumeroRelationCoursRessource = ARelation;
    uint32_t LCree = 0;
    s->CreerSurModele(x, LCree);
  }
  // Moved once, to the first replacing teacher.
  FSaisiesRendues.clear();
}

// Runs a second object of this class on the sons, with the same lists, weeks and kind, so that
// they pass the same checks as the father.
TypeCodeRefus TAuxServiceRessourceCoursDirect::RemplacerDansLesFils() {
  if (FFilsARemplacer.empty()) return CODE_REFUS_OK;
  // Before the father's own change, whose correction of the sons would
  // only take the replaced resource away: the sons make the same
  // replacement, without going back up to the father.
  TypeOptionsModifRessource LOptions = FOptions;
  // Going back up would make each son change the father while the father is itself being changed.
  LOptions.Inclure(cSansAjouterAuPere);
  TAuxServiceRessourceCoursDirect LFils(FService, FDateEffet, FFilsARemplacer, FGenre, FRemplacees,
                                        FRemplacantes, FDomaine, LOptions);
  // The courses left aside by the overlap check must be the same for the sons, otherwise a son
  // could be refused for a course its father may ignore.
  LFils.IgnorerCours(FIgnores);
  // One refused son is enough to refuse the father, so that the family does not end up with
  // different resources.
  if (!LFils.Executer().empty()) return CODE_REFUS_CORRECTION_FILS;
  FCreees.insert(FCreees.end(), LFils.RelationsCreees().begin(), LFils.RelationsCreees().end());
  return CODE_REFUS_OK;
}

// How many courses the resource may be in at once, never less than 1: a stored 0 gives 1, a stored
// 3 gives 3. Kinds other than room and teacher, and a number not found in its table, give 1 too.
int32_t TAuxServiceRessourceCoursDirect::NombreOccurrences(uint32_t ARessource) const {
  int32_t n = 1;
  if (FGenre == G::Salle) {
    if (const TypeSalle* s = FBase->XiSalle()->TrouverArticle(ARessource))
      n = int32_t(s->NombreDOccurences);
  } else if (FGenre == G::Professeur) {
    if (const TypeProfesseur* p = FBase->XiProfesseur()->TrouverArticle(ARessource))
      n = int32_t(p->NombreDOccurences);
  }
  return n > 1 ? n : 1;
}

// --- Adding one resource

TypeCodeRefus TAuxServiceRessourceCoursDirect::AjouterRessourceCours(uint32_t ACours,
                                                                     uint32_t ARessource) {
  // Read again rather than taken from the caller, because the cuts and the earlier additions may
  // have touched the course.
  TypeCours C;
  FService->LireCours(ACours, C);
  TypeDomaine W;
  // W starts empty and is filled by VerifierAjout with the weeks really to be added; the two steps
  // after it depend on that value. Both checks come before the first write for this resource.
  if (TypeCodeRefus r = VerifierAjout(ACours, C, ARessource, W); r != CODE_REFUS_OK) return r;
  if (TypeCodeRefus r = VerifierPlace(ACours, C, ARessource, W); r != CODE_REFUS_OK) return r;
  uint32_t LRelation = 0;
  if (TypeCodeRefus r = CreerOuEtendreRelation(ACours, C, ARessource, W, LRelation);
      r != CODE_REFUS_OK)
    return r;
  FRelationAjoutee = LRelation;
  return CompleterRelation(ACours, C, LRelation, ARessource);
}

// Checks the addition without looking at the course's place, and works out W. Nothing is written
// here. W has its final value before the first test on other courses.
TypeCodeRefus TAuxServiceRessourceCoursDirect::VerifierAjout(uint32_t ACours, const TypeCours& C,
                                                             uint32_t ARessource, TypeDomaine& W) {
  TXiRelationCoursRessource* tr = FBase->XiRelationCoursRessource();
  TXiRelationGroupeComposante* tg = FBase->XiRelationGroupeComposante();
  if (FGenre == G::Groupe && tg->EstGroupeSansComposante(ARessource))
    return CODE_REFUS_GROUPE_INVALIDE;
  // Only the weeks still lacking are added: with effective weeks 10 to 15 and the resource there
  // on 10 to 12, W is 13 to 15. If none is lacking, a resource with a single occurrence is
  // refused, while one with several is taken again over the whole set.
  TypeDomaine LDejaLa;
  tr->DomaineRessourceDansCours(FGenre, ARessource, LDejaLa, FDomaineEffectif, ACours);
  W = FDomaineEffectif - LDejaLa;
  if (W.EstVide()) {
    if (NombreOccurrences(ARessource) == 1) return CODE_REFUS_SUPERPOSITION_MEME_COURS;
    W = FDomaineEffectif;
  }
  // The full set of weeks is kept whole; a narrower one is limited to the school year, and refused
  // if nothing of it is left there.
  if (!(W == ToutesSemaines())) W = W * FBase->ParametresAnnee()->GetDomaineAnneeScolaire();
  if (W.EstVide()) return CODE_REFUS_COURS_CLOTURE;
  // A variable-membership course keeps its pupils: the first replacing
  // resource must be able to stand in for the first replaced one.
  if ((FGenre == G::Groupe || FGenre == G::Classe || FGenre == G::PartieDivision) &&
      !FRemplacantes.empty())
    if (IPtr<IServiceIntegriteGAEV> s = ServiceRecense<IServiceIntegriteGAEV>(FBase))
      if (!s->RessourceCompatibleGAEVDuCours(FGenre, FRemplacantes.front(), ACours,
                                             FRemplacees.empty() ? 0 : FRemplacees.front(), W))
        return CODE_REFUS_GAEV_INCOMPATIBLE;
  // A teacher or room with several occurrences may be in overlapping courses, so the search for
  // other courses is skipped for it.
  if (!((FGenre == G::Professeur || FGenre == G::Salle) && NombreOccurrences(ARessource) > 1)) {
    // The courses of the replaced resources are left aside.
    std::vector<uint32_t> LIgnores = FIgnores;
    // The replaced resource's other courses are added to a local copy of FIgnores, so that what is
    // ignored for this course does not build up over the run.
    for (uint32_t n : FRemplacees)
      for (uint32_t r : tr->ListerRelationsDeRessourceSurDomaine(FGenre, n, W))
        LIgnores.push_back(tr->Article(r).NumeroCours);
    for (uint32_t r : tr->ListerRelationsDeRessourceSurDomaine(FGenre, ARessource, W)) {
      const uint32_t LAutre = tr->Article(r).NumeroCours;
      // The course's own family shares its resources.
      if (LAutre == ACours || LAutre == C.NumeroCoursPere ||
          FBase->XiCours()->GetNumeroCoursPere(LAutre) == ACours ||
          std::find(LIgnores.begin(), LIgnores.end(), LAutre) != LIgnores.end())
        continue;
      // Substitutes and other courses that are not normal teaching do not block the addition at
      // this stage.
      if (FBase->XiCours()->GetStatutCours(LAutre) != TypeStatutCours::EnseignementNormal) continue;
      // The overlap is tested only on weeks both sides have: W on 10 to 15 against a relation on
      // 14 to 20 looks at 14 and 15.
      if (CoursSeChevauchent(FBase, ACours, LAutre, W * tr->Article(r).DomaineRelation))
        return CODE_REFUS_SUPERPOSITION_MEME_COURS;
    }
  }
  // With this option AjouterComposantes will not run, so the course must already hold each
  // component over the whole of W.
  if (FGenre == G::Groupe && FOptions.Contient(cSansGererComposantes))
    for (const TypeGenreRessourceEtNumero& k : tg->ListeComposantesDuGroupe(ARessource)) {
      TypeDomaine LComposante;
      tr->DomaineRessourceDansCours(k.Genre, k.Numero, LComposante, W, ACours);
      if (!(W <= LComposante)) return CODE_REFUS_OPERATION_COMPOSANTE;
    }
  return CODE_REFUS_OK;
}

// Tries the resource at the course's place by means of a temporary course, and lets the
// superposition analysis say what stands in the way. A course without a place, or with no week
// left there, has nothing to test and passes.
TypeCodeRefus TAuxServiceRessourceCoursDirect::VerifierPlace(uint32_t ACours, const TypeCours& C,
                                                             uint32_t ARessource,
                                                             const TypeDomaine& W) {
  // For a father, only a teacher is tested at its place.
  if (C.Parente == TypeParenteCours::CoursPere && FGenre != G::Professeur) return CODE_REFUS_OK;
  if (FeriePurAutorise(C, W)) return CODE_REFUS_OK;
  if (!RacinePlacee(FBase, ACours)) return CODE_REFUS_OK;
  TypePlaceEtDuree LEmplacement;
  FBase->XiCours()->GetPlaceEtDuree(ACours, LEmplacement);
  LEmplacement.Domaine = LEmplacement.Domaine * W;
  if (LEmplacement.Domaine.EstVide()) return CODE_REFUS_OK;
  // The test course, carrying the new resource only, lives in a
  // transaction always rolled back.
  TPorteeTransaction LTransaction(FBase, 1);
  // Made simple, with no father and no number of its own, the copy stands outside the family.
  // Place, period and state come from the root, since that is where the placing is held.
  TypeCours LTest = C;
  LTest.Parente = TypeParenteCours::CoursSimple;
  LTest.NumeroCoursPere = 0;
  LTest.IdentifiantCours = 0;
  LTest.Place = LEmplacement.Place;
  LTest.Periode = LEmplacement.Periode;
  LTest.Etat = EtatRacine(FBase, ACours);
  LTest.DomaineCours = LEmplacement.Domaine;
  LTest.DomainePotentiel = LEmplacement.Domaine;
  const uint32_t LNumero = FService->DoCreerCours(LTest);
  if (LNumero == 0) return CODE_REFUS_ANORMAL;
  // Done before the analysis, which must see the test course with the same cancellations as the
  // real one.
  CopierAnnulationsSurCoursTest(FBase, ACours, LNumero);
  TypeRelationCoursRessource r =
      RelationCoursTest(FBase, C, LNumero, FGenre, ARessource, LEmplacement.Domaine);
  FService->DoCreerRelationCoursRessource(r);
  TAnalyseurSuperposition a(FBase, FDateEffet, cAnalyseNormauxKivAnnuel, cAnnulationsModeNormal);
  // The real course sits at the same place as its copy and would otherwise come up as an obstacle
  // to itself.
  a.FCousinAIgnorer = ACours;
  if (C.Parente == TypeParenteCours::CoursFils) a.FPereEnPersonnalisation = C.NumeroCoursPere;
  const TypeObstaclesSuperposition LObstacles =
      a.ChercherGenants(LNumero, LEmplacement,
                        {O::rasGenantsCollectifs, O::rasGenantsFreres,
                         O::rasGenantsSimplesDontNormaux, O::rasJourFerie});
  // Brothers are looked at first: when several obstacles are found together, the caller gets the
  // code about the course's own family.
  if (LObstacles.Contient(O::rasGenantsFreres)) return CODE_REFUS_SUPERPOSITION_MEME_COURS;
  if (LObstacles.Contient(O::rasGenantsCollectifs) ||
      LObstacles.Contient(O::rasGenantsSimplesDontNormaux) || LObstacles.Contient(O::rasJourFerie))
    return CODE_REFUS_SUPERPOSITION;
  return CODE_REFUS_OK;
}

TypeCodeRefus TAuxServiceRessourceCoursDirect::CreerOuEtendreRelation(uint32_t ACours,
                                                                      const TypeCours& C,
                                                                      uint32_t ARessource,
                                                                      const TypeDomaine& W,
                                                                      uint32_t& ARelation) {
  TXiRelationCoursRessource* tr = FBase->XiRelationCoursRessource();
  const std::vector<uint32_t> LExistantes =
      tr->ListerRelationsDuCoursEtRessource(ACours, FGenre, ARessource);
  // An existing relation that shares weeks with W is stretched. A disjoint one is passed over by
  // default: with a relation on 1 to 5 and W on 10 to 12, a second relation is created; under
  // cCumulerDomainesConjoints the first takes both ranges.
  for (uint32_t n : LExistantes) {
    TypeRelationCoursRessource x;
    tr->LireExistant(n, x);
    if (x.DomaineRelation.EstDisjoint(W) && !FOptions.Contient(cCumulerDomainesConjoints)) continue;
    // Brought to whole periods again after the union, as relations must stand on whole periods of
    // the calendar.
    x.DomaineRelation = DomaineAuxPeriodes(FBase, x.DomaineRelation + W, C.NumeroCalendrier);
    FService->DoModifierRelationCoursRessource(n, x);
    ARelation = n;
    // Read by CompleterRelation, where a father gets a carrying son only for a relation that is
    // really new.
    FRelationNouvelle = false;
    FCreees.push_back(n);
    return CODE_REFUS_OK;
  }
  // Reached when the existing relations were all passed over as disjoint from W; this option
  // refuses a second relation beside them.
  if (!LExistantes.empty() && FOptions.Contient(cInterdireDomainesConjoints))
    return CODE_REFUS_ANORMAL;
  TypeRelationCoursRessource r;
  // Defaults come first, as they would overwrite the values set below. Subject and alternation are
  // taken from the course.
  tr->ValeursParDefaut(r);
  r.NumeroCours = ACours;
  r.GenreRessource = FGenre;
  r.NumeroRessource = ARessource;
  r.NumeroMatiere = C.NumeroMatiere;
  r.NumeroAlternance = C.NumeroAlternance;
  r.DomaineRelation = DomaineAuxPeriodes(FBase, W, C.NumeroCalendrier);
  ARelation = FService->DoCreerRelationCoursRessource(r);
  FRelationNouvelle = true;
  FCreees.push_back(ARelation);
  return CODE_REFUS_OK;
}

// Brings the rest of the data into line once the relation is stored: a carrying son, the group
// name, the group's components, then the father. R is read back so that these steps copy the
// relation as it was saved.
TypeCodeRefus TAuxServiceRessourceCoursDirect::CompleterRelation(uint32_t ACours,
                                                                 const TypeCours& C,
                                                                 uint32_t ARelation,
                                                                 uint32_t ARessource) {
  TypeRelationCoursRessource R;
  FBase->XiRelationCoursRessource()->LireExistant(ARelation, R);
  if (C.Parente == TypeParenteCours::CoursPere && FRemplacees.empty() && FRelationNouvelle)
    if (TypeCodeRefus r = CreerFilsPorteur(ACours, C, R); r != CODE_REFUS_OK) return r;
  // Comes before the components because it writes the name into R, and AjouterComposantes copies
  // R, name included.
  if (C.Parente == TypeParenteCours::CoursSimple) NommerGroupeNational(ACours, ARelation, R);
  if (FGenre == G::Groupe && !FOptions.Contient(cSansGererComposantes))
    if (TypeCodeRefus r = AjouterComposantes(ACours, R, ARessource); r != CODE_REFUS_OK) return r;
  // A son's group is not sent up to the father. cSansAjouterAuPere is what RemplacerDansLesFils
  // sets when the father is already being changed.
  if (C.Parente == TypeParenteCours::CoursFils && FGenre != G::Groupe &&
      !FOptions.Contient(cSansAjouterAuPere))
    return AjouterAuPere(ARelation);
  return CODE_REFUS_OK;
}

// A father's resources are those of its sons: a resource that joins the
// father in place of none comes with a son of its own, the father's
// length, that carries it.
TypeCodeRefus TAuxServiceRessourceCoursDirect::CreerFilsPorteur(
    uint32_t ACours, const TypeCours& C, const TypeRelationCoursRessource& R) {
  uint32_t LFils = 0;
  // A failure to create the son refuses the course, which also undoes the relation just given to
  // the father.
  try {
    LFils = ServiceRequis<IServiceCours>(FBase)->CreerFils(FDateEffet, ACours, C.Periode, 0,
                                                           C.Duree, R.NumeroMatiere,
                                                           R.NumeroAlternance, C.NumeroPonderation);
  } catch (const EAbort&) {
    throw;
  } catch (const Exception&) {
    return CODE_REFUS_ANORMAL;
  }
  if (LFils == 0) return CODE_REFUS_ANORMAL;
  TypeRelationCoursRessource x = R;
  // With its number cleared, the copy is created as a relation of the son and leaves the father's
  // untouched.
  x.Ident = 0;
  x.NumeroCours = LFils;
  FCreees.push_back(FService->DoCreerRelationCoursRessource(x));
  return CODE_REFUS_OK;
}

// A simple course with a single teacher over the relation's weeks: the
// relation (R written back) takes the group name of the course's national
// service.
void TAuxServiceRessourceCoursDirect::NommerGroupeNational(uint32_t ACours, uint32_t ARelation,
                                                           TypeRelationCoursRessource& R) {
  // Distinct teachers are collected, so one teacher held by two relations still counts as single.
  // With none or with several, the relation keeps its name.
  TXiRelationCoursRessource* tr = FBase->XiRelationCoursRessource();
  std::vector<uint32_t> LProfs;
  for (uint32_t r :
       tr->ListerRelationsDuCoursDeGenreSurDomaine(ACours, G::Professeur, R.DomaineRelation))
    if (const uint32_t p = tr->Article(r).NumeroRessource;
        std::find(LProfs.begin(), LProfs.end(), p) == LProfs.end())
      LProfs.push_back(p);
  if (LProfs.size() != 1) return;
  // Written only when there is a name and it differs, which spares a change of the relation for
  // nothing.
  if (const UString LNom = FBase->RequetesServiceGEP()->NomGroupeGEPDeCours(ACours);
      !LNom.empty() && LNom != R.NomGroupe) {
    R.NomGroupe = LNom;
    FService->DoModifierRelationCoursRessource(ARelation, R);
  }
}

// The group's components follow it over the weeks the course lacks them.
TypeCodeRefus TAuxServiceRessourceCoursDirect::AjouterComposantes(
    uint32_t ACours, const TypeRelationCoursRessource& R, uint32_t AGroupe) {
  TXiRelationCoursRessource* tr = FBase->XiRelationCoursRessource();
  for (const TypeGenreRessourceEtNumero& k :
       FBase->XiRelationGroupeComposante()->ListeComposantesDuGroupe(AGroupe)) {
    TypeDomaine LDejaLa;
    tr->DomaineRessourceDansCours(k.Genre, k.Numero, LDejaLa, R.DomaineRelation, ACours);
    // For a group relation on 10 to 15 and a class the course holds on 10 to 12, a relation is
    // created for 13 to 15. A class held on the full range is skipped, so no component is doubled.
    if (R.DomaineRelation <= LDejaLa) continue;
    // A component that cannot be created refuses the group as a whole, rather than leave it on the
    // course without some of its pupils.
    try {
      TypeRelationCoursRessource x = R;
      x.Ident = 0;
      x.GenreRessource = k.Genre;
      x.NumeroRessource = k.Numero;
      x.DomaineRelation = R.DomaineRelation - LDejaLa;
      FService->DoCreerRelationCoursRessource(x);
    } catch (const EAbort&) {
      throw;
    } catch (const Exception&) {
      return CODE_REFUS_OPERATION_COMPOSANTE;
    }
  }
  return CODE_REFUS_OK;
}

// Decides between three outcomes for a resource added to a son. Absent from the father: copied
// there, unless it is a class or part busy elsewhere. Present with a single occurrence: the
// father's relation must cover the weeks or be stretched. Present with several occurrences: copied
// only if the father does not hold enough of them.
TypeCodeRefus TAuxServiceRessourceCoursDirect::AjouterAuPere(uint32_t ARelation) {
  TXiRelationCoursRessource* tr = FBase->XiRelationCoursRessource();
  TypeRelationCoursRessource R;
  tr->LireExistant(ARelation, R);
  const uint32_t LPere = FBase->XiCours()->GetNumeroCoursPere(R.NumeroCours);
  // Without a father, or with a course given as its own father, there is nowhere to go up to.
  if (LPere == 0 || LPere == R.NumeroCours) return CODE_REFUS_OK;
  const TypePresenceAuPere LPresence = PresenceAuPere(R, LPere);
  if (LPresence.Domaine.EstVide()) {
    if ((R.GenreRessource == G::Classe || R.GenreRessource == G::PartieDivision) &&
        RessourceOccupeeHorsPere(R, LPere))
      return CODE_REFUS_SUPERPOSITION_MEME_COURS;
  } else if (!PlusieursOccurrences(R)) {
    return EtendreRelationDuPere(R, LPere, LPresence.Domaine);
  } else if (OccurrencesSuffisentAuPere(R, LPere)) {
    return CODE_REFUS_OK;
  }
  TypeRelationCoursRessource LCopie = CopieAuPere(R, LPere, LPresence);
  FCreees.push_back(FService->DoCreerRelationCoursRessource(LCopie));
  return CODE_REFUS_OK;
}

// The weeks the father holds the relation's resource, or for a part with
// none, its class's.
TAuxServiceRessourceCoursDirect::TypePresenceAuPere TAuxServiceRessourceCoursDirect::PresenceAuPere(
    const TypeRelationCoursRessource& R, uint32_t APere) const {
  TXiRelationCoursRessource* tr = FBase->XiRelationCoursRessource();
  TypePresenceAuPere p;
  tr->DomaineRessourceDansCours(R.GenreRessource, R.NumeroRessource, p.Domaine, R.DomaineRelation,
                                APere);
  // If the father holds class 3 and the son receives part 7 of it, the part's pupils are already
  // there, so the class's weeks stand for the part's. DomaineClasse is kept apart because
  // CopieAuPere needs to know about the class itself.
  if (R.GenreRessource == G::PartieDivision) {
    p.Classe = FBase->XiPartieDeClasse()->GetNumeroClasse(R.NumeroRessource);
    if (p.Classe)
      tr->DomaineRessourceDansCours(G::Classe, p.Classe, p.DomaineClasse, R.DomaineRelation, APere);
    if (p.Domaine.EstVide() && !p.DomaineClasse.EstVide()) p.Domaine = p.DomaineClasse;
  }
  return p;
}

// The resource is in a course outside the father's family that overlaps
// the father over the relation's weeks.
bool TAuxServiceRessourceCoursDirect::RessourceOccupeeHorsPere(const TypeRelationCoursRessource& R,
                                                               uint32_t APere) const {
  TXiRelationCoursRessource* tr = FBase->XiRelationCoursRessource();
  for (uint32_t r : tr->ListerRelationsDeRessourceSurDomaine(R.GenreRessource, R.NumeroRessource,
                                                             R.DomaineRelation)) {
    const uint32_t LAutre = tr->Article(r).NumeroCours;
    // The father and its sons share their resources, so their own relations are no sign that the
    // resource is busy.
    if (LAutre == APere || FBase->XiCours()->GetNumeroCoursPere(LAutre) == APere) continue;
    if (CoursSeChevauchent(FBase, APere, LAutre,
                           R.DomaineRelation * tr->Article(r).DomaineRelation))
      return true;
  }
  return false;
}

// A teacher or room that may be in several courses at once.
bool TAuxServiceRessourceCoursDirect::PlusieursOccurrences(
    const TypeRelationCoursRessource& R) const {
  return (R.GenreRessource == G::Professeur || R.GenreRessource == G::Salle) &&
         NombreOccurrences(R.NumeroRessource) > 1;
}

// The father holds the resource at least as many times as the son's
// overlapping brothers do.
bool TAuxServiceRessourceCoursDirect::OccurrencesSuffisentAuPere(
    const TypeRelationCoursRessource& R, uint32_t APere) const {
  TXiRelationCoursRessource* tr = FBase->XiRelationCoursRessource();
  // Relations are counted, not weeks. Father 2 and overlapping brothers 1 leaves 1, which is
  // enough; father 1 and brothers 2 gives -1, and AjouterAuPere adds a copy.
  int32_t n = int32_t(tr->ListerRelationsDuCoursEtRessourceSurDomaine(
                            APere, R.GenreRessource, R.NumeroRessource, R.DomaineRelation)
                          .size());
  std::vector<uint32_t> LFreres;
  FBase->XiCours()->ListerFreresChevauchants(R.NumeroCours, LFreres);
  for (uint32_t f : LFreres)
    n -= int32_t(tr->ListerRelationsDuCoursEtRessourceSurDomaine(
                       f, R.GenreRessource, R.NumeroRessource, R.DomaineRelation)
                     .size());
  return n >= 0;
}

// The father holds the resource over ADomaine: enough when it covers the
// relation; missing only on public holidays of the father, its relation
// stretches over them.
TypeCodeRefus TAuxServiceRessourceCoursDirect::EtendreRelationDuPere(
    const TypeRelationCoursRessource& R, uint32_t APere, const TypeDomaine& ADomaine) {
  if (R.DomaineRelation <= ADomaine) return CODE_REFUS_OK;
  TXiRelationCoursRessource* tr = FBase->XiRelationCoursRessource();
  TypeCours LCoursPere;
  FService->LireCours(APere, LCoursPere);
  // Only the missing weeks are examined: a relation on 10 to 15 with the father present on 10 to
  // 14 depends on week 15 alone. If that week is not an allowed holiday, the addition is refused.
  if (!FeriePurAutorise(LCoursPere, R.DomaineRelation - ADomaine))
    return CODE_REFUS_SUPERPOSITION_MEME_COURS;
  const std::vector<uint32_t> LRelationsPere = tr->ListerRelationsDuCoursEtRessourceSurDomaine(
      APere, R.GenreRessource, R.NumeroRessource, R.DomaineRelation);
  // Happens when PresenceAuPere answered with the class's weeks for a part: the father has no
  // relation to the part itself that could be stretched.
  if (LRelationsPere.empty()) return CODE_REFUS_SUPERPOSITION_MEME_COURS;
  TypeRelationCoursRessource x;
  tr->LireExistant(LRelationsPere.front(), x);
  x.DomaineRelation = x.DomaineRelation + R.DomaineRelation;
  FService->DoModifierRelationCoursRessource(LRelationsPere.front(), x);
  return CODE_REFUS_OK;
}

// The son's relation copied on the father; a part the father's class is
// absent from gives the class itself under cPartieFilsAjouteClassePere,
// when the class is free.
TypeRelationCoursRessource TAuxServiceRessourceCoursDirect::CopieAuPere(
    const TypeRelationCoursRessource& R, uint32_t APere,
    const TypePresenceAuPere& APresence) const {
  TypeRelationCoursRessource LCopie = R;
  LCopie.Ident = 0;
  LCopie.NumeroCours = APere;
  // The plain copy is the usual result. The class is considered only for a part, under the option,
  // when the part has a class and the father does not hold it on these weeks.
  if (!FOptions.Contient(cPartieFilsAjouteClassePere) || R.GenreRessource != G::PartieDivision ||
      !APresence.Classe || !APresence.DomaineClasse.EstVide())
    return LCopie;
  TXiRelationCoursRessource* tr = FBase->XiRelationCoursRessource();
  // The class is free if no course outside the father's family both holds it and overlaps the
  // father. One such course is enough to fall back on copying the part.
  bool LLibre = true;
  for (uint32_t r :
       tr->ListerRelationsDeRessourceSurDomaine(G::Classe, APresence.Classe, R.DomaineRelation)) {
    const uint32_t LAutre = tr->Article(r).NumeroCours;
    if (LAutre != APere && FBase->XiCours()->GetNumeroCoursPere(LAutre) != APere &&
        CoursSeChevauchent(FBase, APere, LAutre, R.DomaineRelation))
      LLibre = false;
  }
  if (LLibre) {
    LCopie.GenreRessource = G::Classe;
    LCopie.NumeroRessource = APresence.Classe;
  }
  return LCopie;
}

// --- Detaching a resource before its deletion

namespace {

// A class or part taken out of its groups. Nothing forced: a group whose
// marks, evaluations or internships need the component refuses, and the
// resource stays.
void RetirerComposanteDesGroupes(TBaseXiSco* ABase, const TypeDateEffet& ADate,
                                 TypeGenreRessource AGenre, uint32_t ARessource) {
  // Groups are made of classes and parts, so there is nothing to do for the other kinds.
  if (AGenre != G::Classe && AGenre != G::PartieDivision) return;
  TXiRelationGroupeComposante* tg = ABase->XiRelationGroupeComposante();
  // The groups are noted before any removal, because removing the component changes the very
  // relations being listed.
  std::vector<uint32_t> LGroupes;
  for (uint32_t k : tg->ListerRelationsDeComposante(ARessource, AGenre))
    LGroupes.push_back(tg->Article(k).NumeroGroupe);
  for (uint32_t g : LGroupes)
    if (ServiceRequis<IServiceGestionGroupe>(ABase)->SupprimerUneComposanteDuGroupe(
            ADate, g, ARessource, AGenre, false, false, false, false, true) == 0)
      throw EResultat(Nouveau<TResultatBaseModificationElementImpossible>());
}

// The resource taken from its normal courses, then (not for a teacher)
// from their sons.
void RetirerDesCoursNormaux(TBaseXiSco* ABase, IServiceCours& AFacade, const TypeDateEffet& ADate,
                            TypeGenreRessource AGenre, uint32_t ARessource,
                            TypeOptionsModifRessource AOptions) {
  TXiCours* tc = ABase->XiCours();
  TXiRelationCoursRessource* tr = ABase->XiRelationCoursRessource();
  const uint32_t LRessource[1] = {ARessource};
  // The relations are listed anew for the second pass, as removing the resource from a father may
  // already have taken it from its sons.
  for (bool LFils : {false, true}) {
    if (LFils && AGenre == G::Professeur) break;
    std::vector<uint32_t> LCours;
    for (uint32_t r : tr->ListerRelationsParRessource(ARessource, AGenre)) {
      const uint32_t c = tr->Article(r).NumeroCours;
      const TypeCours* x = tc->TrouverArticle(c);
      if (!x || x->StatutCours != TypeStatutCours::EnseignementNormal) continue;
      if ((x->Parente == TypeParenteCours::CoursFils) != LFils) continue;
      if (std::find(LCours.begin(), LCours.end(), c) == LCours.end()) LCours.push_back(c);
    }
    // An empty replacing list over all weeks makes this a pure removal. Relations that remain
    // after it are met again by ViderRelationsRestantes, which throws if it cannot empty them.
    if (!LCours.empty())
      AFacade.ModifierRessources(ADate, LCours, AGenre,
                                 std::vector<uint32_t>(LRessource, LRessource + 1), {},
                                 TypeDomaineHebdomadaire(ToutesSemaines()), AOptions);
  }
}

// The resource taken from its substitutes; a substitute that cannot do
// without it loses its weeks.
void RetirerDesSubstituts(TBaseXiSco* ABase, TypeGenreRessource AGenre, uint32_t ARessource,
                          TypeForcageSubstitut AForcer) {
  TXiCours* tc = ABase->XiCours();
  TXiRelationCoursRessource* tr = ABase->XiRelationCoursRessource();
  // Collected in full before the first change, since the loop below alters the relations this list
  // is drawn from. A substitute held through two relations is listed once.
  std::vector<uint32_t> LSubstituts;
  for (uint32_t r : tr->ListerRelationsParRessource(ARessource, AGenre)) {
    const uint32_t c = tr->Article(r).NumeroCours;
    const TypeStatutCours s = tc->GetStatutCours(c);
    if ((s == TypeStatutCours::EnseignementRemplacement ||
         s == TypeStatutCours::EnseignementAnnule ||
         s == TypeStatutCours::EnseignementPermanence) &&
        std::find(LSubstituts.begin(), LSubstituts.end(), c) == LSubstituts.end())
      LSubstituts.push_back(c);
  }
  for (uint32_t c : LSubstituts) {
    // Treating one substitute may have removed another of the list.
    if (!tc->ArticleExiste(c)) continue;
    TypePlaceEtDuree p;
    tc->GetPlaceEtDuree(c, p);
    IPtr<IServiceSubstitut> s = ServiceRequis<IServiceSubstitut>(ABase);
    // The first attempt keeps the substitute and takes only the resource away. If its weeks are
    // refused without it, the substitute loses them, locked or not.
    try {
      s->ModifierRessourceSubstitut(c, AGenre, ARessource, 0, 0, p.Domaine, p.Domaine, p.Place,
                                    p.Duree, AForcer, {});
    } catch (const EDomaineRefusePourCours&) {
      s->EnleverDomaineSubstitutMemeVerrouille(c, ToutesSemaines(), 0);
    }
  }
}

// Any relation left set to no week; one that stays refuses the deletion.
void ViderRelationsRestantes(TBaseXiSco* ABase, IServiceCours& AFacade, const TypeDateEffet& ADate,
                             TypeGenreRessource AGenre, uint32_t ARessource,
                             TypeOptionsModifRessource AOptions) {
  TXiRelationCoursRessource* tr = ABase->XiRelationCoursRessource();
  for (uint32_t r : tr->ListerRelationsParRessource(ARessource, AGenre)) {
    // The list was drawn up before the loop, and emptying one relation may have removed others.
    if (!tr->ArticleExiste(r)) continue;
    if (!AFacade
             .SetDomaineRelationCoursRessource(ADate, r, TypeDomaineHebdomadaire(), AGenre, {},
                                               AOptions)
             .EstVide())
      throw EResultat(Nouveau<TResultatBaseModificationElementImpossible>());
  }
}

}  // namespace

// The order goes from the widest step to the narrowest: listed courses deleted first, so that the
// later steps do not treat them; then groups, normal courses and substitutes; last, whatever
// relation is left. The group step and the last one throw when the resource cannot go. No
// transaction is opened here, so undoing the earlier steps falls to the caller.
void DetacherRessourceDesCours(TBaseXiSco* ABase, TypeGenreRessource AGenre, uint32_t ARessource,
                               TypeForcageSubstitut AForcer, TypeOptionsModifRessource AOptions,
                               std::span<const uint32_t> ACoursASupprimer,
                               std::span<const uint32_t> ACoursHistoriques,
                               std::span<const uint32_t> ACoursSubstituts) {
  TypeDateEffet LDate;
  LDate.PermetAction = true;
  IPtr<IServiceCours> LFacade = ServiceRequis<IServiceCours>(ABase);
  SupprimerCoursListes(ABase, LDate,
                       TypeOptionsSuppressionCours{cAutoriserSuppressionVerrouilles,
                                                   cSupprimerAussiSurDomaineCloture},
                       ACoursASupprimer, ACoursHistoriques, ACoursSubstituts);
  RetirerComposanteDesGroupes(ABase, LDate, AGenre, ARessource);
  RetirerDesCoursNormaux(ABase, *LFacade, LDate, AGenre, ARessource, AOptions);
  RetirerDesSubstituts(ABase, AGenre, ARessource, AForcer);
  ViderRelationsRestantes(ABase, *LFacade, LDate, AGenre, ARessource, AOptions);
}

namespace {

// The deleting services of the structure reach the routine through the
// frame's seam: a deletion forces nothing and keeps the components; one
// asked by the school-life side forces the substitutes' weeks, locked ones
// too, and leaves the components alone.
void RetirerSelonLaDemande(TBaseXiSco* ABase, const TRetraitRessource& r) {
  // Both branches include closed weeks, since a relation left on them would still tie the resource
  // down. They differ in the forcing of substitutes and in cSansGererComposantes.
  if (r.ParVieScolaire) {
    DetacherRessourceDesCours(
        ABase, r.Genre, r.Ressource, cForcerSemainesMemeVerrouillees,
        TypeOptionsModifRessource{cSansGererComposantes, cAussiDomaineCloture}, r.Normaux,
        r.Historiques, r.Substituts);
    return;
  }
  DetacherRessourceDesCours(ABase, r.Genre, r.Ressource, cForcerNon,
                            TypeOptionsModifRessource{cAussiDomaineCloture}, r.Normaux,
                            r.Historiques, r.Substituts);
}

// The variable exists only for its initialiser, which registers the routine during static
// initialisation; the comma operator drops the call's result and yields true. Without this line
// the seam would not know RetirerSelonLaDemande, which nothing else in the file refers to.
[[maybe_unused]] const bool KRetraitDefini =
    (DefinirRetraitRessourceDesCours(&RetirerSelonLaDemande), true);

}  // namespace

}  // namespace tessaron
