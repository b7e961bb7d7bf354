/*
 * Splits a course by weeks in a fixed order: check, duplicate, move what hangs on the weeks, then
 * shrink the original. FractionnerCours validates the request and hands a copy of the course,
 * taken before any change, to a TFractionnementCours. Placement flags drawn from that copy choose
 * the duplication mode and tell which of the two courses must be unplaced afterwards. The
 * duplicate comes first because the transfers and new relations need its number. Refusals from
 * duplicating, unplacing and changing weeks end in FRefus, and one left by the duplication step
 * stops the sequence before the original is touched.
 */
#include "school/engine/FractionnementCours.h"

#include <exception>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/engine/GestionViolations.h"
#include "school/engine/UtilitaireTraceCalcul.h"
#include "school/interfaces/timetable/ServiceSco_Cours.h"
#include "school/interfaces/timetable/ServiceSco_CoursDirect.h"
#include "school/interfaces/timetable/ServiceSco_PlacementCoursDirect.h"
#include "school/interfaces/timetable/ServiceSco_RelationCoursSubstitut.h"
#include "school/interfaces/timetable/ServiceSco_SubstitutDirect.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursSubstitut.h"
#include "school/queries/core/RequetesDomaines.h"

namespace tessaron {

namespace fractionnement_cours {

// Stands for the universe of weeks: subtracting a set from it gives the complement, as for the
// weeks outside D.
TypeDomaine ToutesSemaines() {
  return TypeDomaine::DepuisValeur(TypeDomaine::Masque);
}

bool EstPose(const TypeCours& c) {
  return c.Etat == TypeEtatCours::Impose || c.Etat == TypeEtatCours::Pose;
}

// A placed normal course that is not a father: one the violation manager
// follows.
bool EstSuiviParViolations(const TypeCours& c) {
  return c.StatutCours == TypeStatutCours::EnseignementNormal &&
         c.Parente != TypeParenteCours::CoursPere && EstPose(c);
}

// The codes of a service's refusals, CODE_REFUS_OK left out.
TypeRefus RefusDe(const TypeRefusMultiple& AMultiple) {
  // With the OK code excluded, an empty result means success, which is what the EstVide tests on
  // FRefus rely on.
  TypeRefus r = RefusDeRefusMultiple(AMultiple);
  r.Exclure(CODE_REFUS_OK);
  return r;
}

// The base's course compaction suspended for the object's life; given back
// also when the split raises (a failure to give it back then is dropped so
// as not to hide the first).
class TCompactageSuspendu {
 public:
  // The exception count noted here is compared in the destructor: an equal count means a normal
  // exit, a higher one means unwinding. Testing for zero would be wrong for an object built while
  // another exception was already in flight.
  explicit TCompactageSuspendu(TBaseXiSco* ABase)
      : FCours(ServiceRequis<IServiceCours>(ABase)), FExceptions(std::uncaught_exceptions()) {
    FCours->SuspendreCompactage();
  }
  // Destructors are noexcept by default, so without noexcept(false) a failure to resume on a
  // normal exit would terminate the program instead of reaching the caller.
  ~TCompactageSuspendu() noexcept(false) {
    if (std::uncaught_exceptions() == FExceptions) {
      FCours->ReprendreCompactage();
      return;
    }
    try {
      FCours->ReprendreCompactage();
    } catch (...) {
    }
  }
  // A copy would resume compaction a second time for a single suspension.
  TCompactageSuspendu(const TCompactageSuspendu&) = delete;
  TCompactageSuspendu& operator=(const TCompactageSuspendu&) = delete;

 private:
  IPtr<IServiceCours> FCours;
  int FExceptions;
};

}  // namespace fractionnement_cours

using namespace fractionnement_cours;

// With potential weeks 1 to 10 and D 1 to 4, the rest is 5 to 10 and the course splits; with D 1
// to 10 the rest is empty and it does not. If 5 to 10 are all in DomaineSemainesChomees, a normal
// course is turned down while a history course still splits.
bool EstFractionnable(TBaseXiSco* ABase, const TypeCours& ACours, const TypeDomaine& ADomaine) {
  const bool LNormal = ACours.StatutCours == TypeStatutCours::EnseignementNormal;
  if (!LNormal && ACours.StatutCours != TypeStatutCours::EnseignementHistorique) return false;
  if ((ACours.DomainePotentiel * ADomaine).EstVide()) return false;
  TypeDomaine LReste = ACours.DomainePotentiel - ADomaine;
  if (LNormal) LReste = LReste - ABase->RequetesDomaines()->DomaineSemainesChomees();
  return !LReste.EstVide();
}

TypeRefus FractionnerCours(TBaseXiSco* ABase, uint32_t ACours, const TypeDomaine& ADomaine,
                           TypeModeAuto AMode, uint32_t& ANouveauCours,
                           TJeuDAssouplissements* AAssouplissements) {
  // Cleared before the first return, so the early exits all report that no course was created.
  ANouveauCours = 0;
  TXiCours* t = ABase->XiCours();
  const TypeCours* c = t->TrouverArticle(ACours);
  if (!c) return TypeRefus{CODE_REFUS_COURS_INEXISTANT};
  if (c->Parente == TypeParenteCours::CoursFils) {
    // The number is replaced along with the record: the split, its duplicate and its refusals then
    // concern the father.
    ACours = c->NumeroCoursPere;
    c = t->TrouverArticle(ACours);
    if (!c) return TypeRefus{CODE_REFUS_COURS_INEXISTANT};
  }
  // Copied because the services called later change the course in the table, while the steps need
  // its state before the split.
  const TypeCours LLu = *c;
  if (!EstFractionnable(ABase, LLu, ADomaine)) return {};
  TCompactageSuspendu LSuspendu(ABase);
  TFractionnementCours f(ABase, ACours, LLu, ADomaine, AMode, AAssouplissements);
  f.SeparerDomaineCours();
  ANouveauCours = f.NouveauCours();
  return f.Refus();
}

TFractionnementCours::TFractionnementCours(TBaseXiSco* ABase, uint32_t ACours,
                                           const TypeCours& ACoursLu, const TypeDomaine& ADomaine,
                                           TypeModeAuto AMode,
                                           TJeuDAssouplissements* AAssouplissements)
    : FBase(ABase),
      FCours(ACours),
      FLu(ACoursLu),
      FDomaine(ADomaine),
      FMode(AMode),
      FAssouplissements(AAssouplissements) {}

// With D as weeks 1 to 4, a course placed in 1 to 4 sets FRienHorsDomaine and one placed in 5 to
// 10 sets FRienDansDomaine. An unplaced course leaves both false, so no unplacing follows.
void TFractionnementCours::CalculerDrapeauxPose() {
  FRienDansDomaine = FRienHorsDomaine = false;
  if (!EstPose(FLu)) return;
  const TypeDomaine LHors = fractionnement_cours::ToutesSemaines() - FDomaine;
  FRienDansDomaine = (FLu.DomaineCours * FDomaine).EstVide();
  FRienHorsDomaine = (FLu.DomaineCours * LHors).EstVide();
  if (FLu.Parente != TypeParenteCours::CoursPere || (FRienDansDomaine && FRienHorsDomaine)) return;
  // One son with nothing placed on a side is enough for the father.
  TXiCours* t = FBase->XiCours();
  for (uint32_t n : t->ListerCoursFils(FCours)) {
    const TypeCours& f = t->Article(n);
    if (f.StatutCours != TypeStatutCours::EnseignementNormal) continue;
    FRienDansDomaine = FRienDansDomaine || (f.DomaineCours * FDomaine).EstVide();
    FRienHorsDomaine = FRienHorsDomaine || (f.DomaineCours * LHors).EstVide();
  }
}

void TFractionnementCours::SeparerDomaineCours() {
  CalculerDrapeauxPose();
  const TypeDomaine LAnnee = FBase->ParametresAnnee()->GetDomaineAnneeScolaire();
  const TypeDomaine LReste = (FLu.DomainePotentiel - FDomaine) * LAnnee;
  // LReste goes to the duplicate; LRetire, which the original loses, also covers the weeks outside
  // the year. With year 3 to 40, potential 1 to 20 and D 3 to 10, the duplicate gets 11 to 20, the
  // original keeps 3 to 10, and weeks 1 and 2 go to neither.
  const TypeDomaine LRetire = (fractionnement_cours::ToutesSemaines() - LAnnee) + LReste;
  DupliquerResteCours(LReste);
  if (!FRefus.EstVide()) return;
  IPtr<IServiceSubstitutDirect> LSubstituts = ServiceRequis<IServiceSubstitutDirect>(FBase);
  LSubstituts->TransfererAmenagementsCours(FCours, FNouveau, LRetire,
                                           cTransfertFractionnementCompactage);
  if (FLu.StatutCours == TypeStatutCours::EnseignementHistorique) {
    IPtr<IServiceRelationCoursSubstitut> LRelations =
        ServiceRequis<IServiceRelationCoursSubstitut>(FBase);
    for (uint32_t n : FBase->XiRelationCoursSubstitut()->CoursNormauxDuSubstitut(FCours)) {
      uint32_t LCree = 0;
      LRelations->Creer(n, FNouveau, LReste, LCree);
    }
    // A history course gives up its weeks through this service, so it skips the placement change
    // and violation update of RetirerDomaineCours.
    LSubstituts->EnleverDomaineSubstitut(FCours, LRetire, FNouveau,
                                         cForcerSemainesMemeVerrouillees);
  } else {
    RetirerDomaineCours(LRetire);
  }
}

void TFractionnementCours::DupliquerResteCours(const TypeDomaine& AReste) {
  const TypeModeDuplicationCours LMode = FLu.StatutCours == TypeStatutCours::EnseignementHistorique
                                             ? dupFractionnementHistorique
                                         : FRienHorsDomaine ? dupFractionnementAvecDepose
                                                            : dupFractionnement;
  // One model is passed, so the front of the answer is its duplicate.
  const uint32_t LModeles[] = {FCours};
  const std::vector<uint32_t> LCrees =
      ServiceRequis<IServiceCoursDirect>(FBase)->Dupliquer(LModeles, 0, AReste, 0, LMode);
  // The service answers 0 for a model it could not duplicate.
  if (LCrees.empty() || LCrees.front() == 0) {
    FRefus = TypeRefus{CODE_REFUS_FRACTIONNEMENT};
    return;
  }
  FNouveau = LCrees.front();
  FRefus = {};
  // The duplicate covers weeks outside D, where nothing was placed, so it must not stay placed: a
  // course placed in 1 to 4 and split over 1 to 4 leaves a duplicate on 5 to 10 without a placed
  // week.
  if (FRienHorsDomaine) {
    const uint32_t LNouveau[] = {FNouveau};
    FRefus = RefusDe(ServiceRequis<IServiceCours>(FBase)->Deposer(
        TypeDateEffet::MakeAnnuelAction(), LNouveau, fractionnement_cours::ToutesSemaines(),
        TypeOptionsDeposeCours{cAutoriserDeposeVerrouilles}));
  }
  TXiCours* t = FBase->XiCours();
  // Read after the possible unplacing, so the trace and the test below see the duplicate's final
  // state.
  const TypeCours n = t->Article(FNouveau);
  if (TraceCalculActive(tcPlacementAuto, false))
    EcrireTraceCalculFormat(
        u"   fractionnement cours %u : cours %u créé sur potentiel %s et posé %s",
        {FCours, FNouveau, n.DomainePotentiel.ToString(), n.DomaineCours.ToString()});
  if (EstSuiviParViolations(n))
    if (TGestionViolationsBase* g = TGestionViolationsBase::DeLaBase(*FBase))
      g->MajSurFractionnementCours(FNouveau, FCours, FLu.DomaineCours, FAssouplissements, FMode);
}

// The weeks go first, then the course is unplaced if it had nothing in D, and the violation
// manager hears of it last, once the table is settled. A refusal at either of the first two steps
// leaves the manager untold.
void TFractionnementCours::RetirerDomaineCours(const TypeDomaine& ARetire) {
  const uint32_t LCours[] = {FCours};
  FRefus = RefusDe(ServiceRequis<IServicePlacementCoursDirect>(FBase)->ModifierDomaine(
      TypeDateEffet::MakeAnnuelAction(), LCours, TypeDomaine(), ARetire, 0,
      cModifDomainePourFractionnementSansDepose));
  if (!FRefus.EstVide()) return;
  TXiCours* t = FBase->XiCours();
  TypeCours c = t->Article(FCours);
  // The flag dates from before the split: a course placed in 5 to 10 and split over 1 to 4 has
  // just lost its placed weeks.
  if (FRienDansDomaine) {
    FRefus = RefusDe(ServiceRequis<IServiceCours>(FBase)->Deposer(
        TypeDateEffet::MakeAnnuelAction(), LCours, c.DomainePotentiel,
        TypeOptionsDeposeCours{cAutoriserDeposeVerrouilles}));
    if (!FRefus.EstVide()) return;
    // Read again because the unplacing may have changed the state that EstSuiviParViolations
    // tests.
    c = t->Article(FCours);
  }
  if (EstSuiviParViolations(c))
    if (TGestionViolationsBase* g = TGestionViolationsBase::DeLaBase(*FBase))
      g->MajSurDeposeCours(FCours, ARetire, FAssouplissements, t->PlaceReelle(c), FMode);
}

}  // namespace tessaron
