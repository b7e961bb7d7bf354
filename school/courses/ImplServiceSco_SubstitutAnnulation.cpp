// Cancelling and restoring courses on some weeks, with the automatic
// substitutes that keep the parts of a course an absence does not touch.
#include <algorithm>
#include <exception>
#include <span>
#include <utility>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/Format.h"
#include "foundation/serialisation/Resultat.h"
#include "foundation/systeme/TraceSimple.h"
#include "school/base/BaseXiSco.h"
#include "school/courses/ImplServiceSco_SubstitutDirect.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/timetable/DroitsArgumentsCours.h"
#include "school/interfaces/timetable/ExceptionsSubstitut.h"
#include "school/interfaces/timetable/ServiceSco_AnnulationCours.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/timetable/TableSco_AbsenceRessource.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/model/timetable/TableSco_RelationCoursSubstitut.h"
#include "school/queries/core/RequetesDomaines.h"
#include "school/queries/core/RequetesPlaces.h"
#include "school/queries/timetable/RequetesAbsenceRessource.h"
#include "school/queries/timetable/RequetesAnnulationsCours.h"
#include "school/queries/timetable/RequetesSubstituts.h"
#include "service/base/ResultatBase.h"
#include "service/base/ResultatOperationTableau.h"
#include "service/base/ServiceBaseTransactionnel.h"

namespace tessaron {

namespace substitut_annulation {
namespace {

TS_RESOURCESTRING(RS_StatutNonSupporte, u"Statut cours non supporté");
TS_RESOURCESTRING(RS_FairePlaceNonDesannulable,
                  u"Annulations pour faire place non forçables à désannuler");
TS_RESOURCESTRING(RS_SeulsNormauxDesannulables, u"Seuls les cours normaux sont désannulables");
TS_RESOURCESTRING(RS_CoursInexistant, u"Cours inexistant");
TS_RESOURCESTRING(RS_StatutCoursNonSupporte, u"StatutCours non supporté");
// %d takes the course number, widened to int64_t, and %s the message of the refusal.
TS_RESOURCESTRING(RS_PieceAutomatiqueRefusee, u"Substitut automatique du cours %d refusé : %s");

// Tells the two ways of cancelling apart: courses of these statuses receive a cancellation record
// and can be restored, while the others accepted lose the weeks themselves. The cancelling and
// restoring methods below share this test, so a status added here changes them together.
bool AnnulationNormalOuHistorique(TypeStatutCours s) {
  return s == TypeStatutCours::EnseignementNormal || s == TypeStatutCours::EnseignementHistorique;
}

// Runs one automatic piece: a service's refusal is traced and dropped (the
// cancellation stands without that piece); any other fault goes on.
template <class F>
uint32_t PieceAutomatique(uint32_t ACours, F&& AFaire) {
  // Each piece runs in a call of its own, so a refusal costs that piece and not the next ones.
  // Only EExceptionSerialisable is caught; the 0 returned then means "no substitute created",
  // which the callers leave out of their lists.
  try {
    return AFaire();
  } catch (const EExceptionSerialisable& e) {
    TTraceSimple::Tracer(u"Substituts",
                         Format(RS_PieceAutomatiqueRefusee, {int64_t(ACours), e.Message()}), 1);
    return 0;
  }
}

// Built from the full mask, so that the search for earlier cancellations is not limited to the
// weeks being cancelled.
TypeDomaine AnnulationAnnee() {
  return TypeDomaine::DepuisValeur(TypeDomaine::Masque);
}

// Used to find the weeks that were already cancelled whatever the reason. A cause missing from
// this set would make its weeks look new, and automatic substitutes would be made for them.
// DesannulerCours uses a shorter set of its own.
TypeCausesAnnulationCours ToutesCausesAnnulation() {
  return TypeCausesAnnulationCours{cacAbsence,         cacManuelle,
                                   cacPourFairePlace,  cacTemporaire,
                                   cacSubstitut,       cacSessionConseil,
                                   cacConseilDeClasse, cacJourFerie,
                                   cacHistorique,      cacMalveroSuperposition};
}

// The weeks of the course's cancellation of that cause and number.
TypeDomaine DomaineDeLaCause(TXiAnnulationCours* t, uint32_t ACours,
                             TypeCauseAnnulationCours ACause, uint32_t ANumero) {
  // 0 means that no such cancellation was found. The empty domain then takes nothing away in
  // AnnulerNormal and makes DesannulerCours return at once.
  const uint32_t a = t->ChercherAnnulation(ACours, ACause, ANumero);
  return a ? t->Article(a).DomaineAnnulation : TypeDomaine();
}

TypeDomaine SemaineSeule(int32_t w) {
  TypeDomaine d;
  d.AjouterSemaine(w);
  return d;
}

// The item added to the array when there is one.
void AjouterSi(TypeCardinalDomaineDynArray* ATableau, const TypeCardinalDomaine& AItem) {
  if (ATableau) ATableau->push_back(AItem);
}

// What the operation of the item came to, counted in the result and the
// arrays: a done item counts a success (with its number, 0 being a
// creation that failed), an absent one among the cancelled.
void CompterIssue(IEditionResultatOperationTableau* AEdition,
                  TypeCardinalDomaineDynArray* AResultats, TypeCardinalDomaineDynArray* AEchecs,
                  const TypeCardinalDomaine& AItem, TServiceSubstitutDirect::TIssueItem AIssue,
                  uint32_t ANumero) {
  using TIssueItem = TServiceSubstitutDirect::TIssueItem;
  // For an item done, ANumero has three readings. KSans counts a success and fills no array; 42
  // puts 42 with the item's weeks in the results; 0 puts the item's own number in the results and
  // the item among the failures, though the success is still counted.
  switch (AIssue) {
    case TIssueItem::Fait:
      AEdition->IncrementerSucces();
      if (ANumero != TServiceSubstitutDirect::KSans) {
        AjouterSi(AResultats, {ANumero ? ANumero : AItem.Numero, AItem.Domaine});
        // A creating operation that created nothing.
        if (ANumero == 0) AjouterSi(AEchecs, AItem);
      }
      break;
    // Neither a success nor a failure: the item leaves no mark in the result or the arrays.
    case TIssueItem::Ignore:
      break;
    case TIssueItem::Absent:
    case TIssueItem::AbsentEchec:
      AEdition->AjouterNumeroAnnule(AItem.Numero);
      if (AIssue == TIssueItem::AbsentEchec) AjouterSi(AEchecs, AItem);
      break;
  }
}

}  // namespace
}  // namespace substitut_annulation

// Cuts the course around an absence whose bounds are both inclusive, the piece before it first. A
// course at 10 for 4 places with an absence on [11, 12] gives {10, 1} and {13, 1}. The list is
// empty when the absence covers the whole course and also when it does not touch it.
std::vector<TPieceCours> PartiesHorsAbsence(uint32_t APlace, uint32_t ADuree, uint32_t ADebut,
                                            uint32_t AFin) {
  std::vector<TPieceCours> r;
  // The end is exclusive, and computed in 64 bits so that a place near the 32-bit limit does not
  // wrap round to a small number.
  const uint64_t LFinCours = uint64_t(APlace) + ADuree;
  // No overlap of [place, place + duration) with [a, b].
  if (ADuree == 0 || AFin < ADebut || LFinCours <= ADebut || APlace > AFin) return r;
  if (APlace < ADebut) r.push_back({APlace, ADebut - APlace});
  // AFin + 1 is the first place after the absence. The comparison is made in 64 bits because the
  // largest AFin would otherwise wrap to 0 and yield a piece that does not exist.
  if (uint64_t(AFin) + 1 < LFinCours) r.push_back({AFin + 1, uint32_t(LFinCours - AFin - 1)});
  return r;
}

// The complement of PartiesHorsAbsence: for the course at 10 for 4 places and the absence on [11,
// 12], lo is 11 and hi is 13, giving {11, 2}. A duration of 0 means no overlap, and the place then
// has no meaning.
TPieceCours PartiePendantAbsence(uint32_t APlace, uint32_t ADuree, uint32_t ADebut, uint32_t AFin) {
  const uint64_t lo = std::max<uint64_t>(APlace, ADebut);
  const uint64_t hi = std::min<uint64_t>(uint64_t(APlace) + ADuree, uint64_t(AFin) + 1);
  if (AFin < ADebut || hi <= lo) return {0, 0};
  return {uint32_t(lo), uint32_t(hi - lo)};
}

// --- AnnulerCours

// The automatic substitutes of a course for an absence: the pieces of the
// course outside the absence in its first and last weeks, and the piece
// during it without the absent resources.
class TServiceSubstitutDirect::TSubstitutsAbsence {
 public:
  explicit TSubstitutsAbsence(TServiceSubstitutDirect& AService)
      : FService(AService), FBase(AService.FBase) {}
  // With ACreer the pieces of ACours outside the absence in its first and
  // last weeks are created; without, the substitutes equal to them lose
  // those weeks. The numbers created.
  std::vector<uint32_t> HorsAbsence(bool ACreer, uint32_t ACours, const TypeDomaine& ASemaines,
                                    uint32_t AAbsence);
  // The same for the piece during the absence, without the absent
  // resources.
  std::vector<uint32_t> PendantAbsence(bool ACreer, uint32_t ACours, const TypeDomaine& ASemaines,
                                       uint32_t AAbsence);
  // The course stays viable without the absent resources: a teacher's
  // absence only from a co-taught course, and one that does not cancel it.
  bool Remplacable(uint32_t ACours, uint32_t AAbsence, const TypeDomaine& ADomaine);

 private:
  // An absence's weeks within ASemaines with its range of week places [Debut, Fin].
  struct TPlage {
    // The weeks listed together share one range of places, which is why a first and a last week
    // with different bounds need separate entries.
    TypeDomaine Semaines;
    uint32_t Debut = 0;
    uint32_t Fin = 0;
  };
  // The first and last weeks (each alone), and with AVEntre the weeks
  // between them together, within ASemaines. Raises for an absent absence.
  std::vector<TPlage> Plages(uint32_t AAbsence, const TypeDomaine& ASemaines, bool AVEntre);
  // Each substitute of ANormal that AModele at APlace for ADuree would
  // compact with loses ASemaines.
  void EnleverStandard(uint32_t ANormal, uint32_t AModele, uint32_t ADuree, uint32_t APlace,
                       const TypeDomaine& ASemaines);

  // Borrowed, not owned: these helpers are built as locals inside the service's own operations and
  // do not outlive them.
  TServiceSubstitutDirect& FService;
  TBaseXiSco* const FBase;
};

// One course being cancelled over some weeks: a normal or historical
// course gets a cancellation, a substitute loses the weeks; with automatic
// substitutes for an absence, the pieces around the absence are placed.
class TServiceSubstitutDirect::TAnnulationCours {
 public:
  // The request for automatic substitutes is kept only when the cause is cacAbsence, because
  // CreerSubstitutsAbsence reads ANumeroCause as the number of an absence. With another cause that
  // number would point into the wrong table.
  TAnnulationCours(TServiceSubstitutDirect& AService, uint32_t ACours,
                   TypeCauseAnnulationCours ACause, uint32_t ANumeroCause, bool ASubstitutsAuto)
      : FService(AService),
        FBase(AService.FBase),
        FCours(ACours),
        FCause(ACause),
        FNumeroCause(ANumeroCause),
        FSubstitutsAuto(ASubstitutsAuto && ACause == cacAbsence) {}
  // ADomaine less the locked weeks unless forced, and under
  // cInterdireAnnulationSousJoursFeries less the weeks off and those whose
  // day of the course's place is not worked.
  TypeDomaine SemainesAAnnuler(const TypeDomaine& ADomaine,
                               const TypeOptionsAnnulationCours& AOptions) const;
  // The cancellation over the weeks not yet cancelled by that cause and
  // number: the weeks cancelled; the substitutes made for the weeks that
  // had no cancellation of any cause go to ASubstitutsCrees.
  TypeDomaine AnnulerNormal(const TypeDomaine& ASemaines, std::vector<uint32_t>& ASubstitutsCrees);
  // The substitute ARecord loses the weeks; the automatic substitutes are
  // made while it is off the grid. The substitutes made.
  std::vector<uint32_t> AnnulerSubstitut(const TypeCours& ARecord, const TypeDomaine& ASemaines);

 private:
  // The automatic substitutes of the course over ASemaines: the pieces
  // outside the absence, and the course without the absent resources
  // during it when it stays viable.
  std::vector<uint32_t> CreerSubstitutsAbsence(const TypeDomaine& ASemaines);

  TServiceSubstitutDirect& FService;
  TBaseXiSco* const FBase;
  const uint32_t FCours;
  const TypeCauseAnnulationCours FCause;
  // Identifies the cancellation together with FCause, and is the absence's number when the cause
  // is cacAbsence.
  const uint32_t FNumeroCause;
  // Already narrowed to absences by the constructor, so the methods test this flag alone.
  const bool FSubstitutsAuto;
};

void TServiceSubstitutDirect::AnnulerCours(uint32_t ANoCoursInitial, const TypeDomaine& ADomaine,
                                           const TypeCauseAnnulationCours& AGenreCauseAnnulation,
                                           uint32_t ANumeroCauseAnnulation,
                                           const TypeOptionsAnnulationCours& AOptions,
                                           TypeDomaine& ADomaineAnnule,
                                           std::vector<uint32_t>& ASubstitutsCrees) {
  using namespace substitut_annulation;
  // The outputs are emptied before the checks, so an early return or an exception in them leaves
  // no old values behind. ADomaine is read after this and must not be the same object as
  // ADomaineAnnule.
  ADomaineAnnule = TypeDomaine();
  ASubstitutsCrees.clear();
  ControlerArgumentsReserves(AOptions);
  // Must precede SemainesAAnnuler, which may read the course's record to find its place.
  ControlerReference(FBase->XiCours(), ANoCoursInitial, false);
  TAnnulationCours LAnnulation(*this, ANoCoursInitial, AGenreCauseAnnulation,
                               ANumeroCauseAnnulation,
                               AOptions.Contient(cCreerSubstitutsAutomatiquesSiAbsence));
  // Worked out before the transaction is opened, so a call whose weeks are all locked or not
  // worked ends without one.
  const TypeDomaine LSemaines = LAnnulation.SemainesAAnnuler(ADomaine, AOptions);
  if (LSemaines.EstVide()) return;
  TTransactionService LTransaction(*this);
  TypeCours LCours;
  LireCours(ANoCoursInitial, LCours);
  // The status picks the path. ADomaineAnnule is filled on the normal path only; for a substitute
  // it stays empty and ASubstitutsCrees alone carries a result.
  if (AnnulationNormalOuHistorique(LCours.StatutCours))
    ADomaineAnnule = LAnnulation.AnnulerNormal(LSemaines, ASubstitutsCrees);
  else if (LCours.StatutCours == TypeStatutCours::EnseignementRemplacement ||
           LCours.StatutCours == TypeStatutCours::EnseignementAnnule ||
           LCours.StatutCours == TypeStatutCours::EnseignementPermanence)
    ASubstitutsCrees = LAnnulation.AnnulerSubstitut(LCours, LSemaines);
  else
    throw EArgumentInvalide(Charger(RS_StatutNonSupporte));
  // Not reached when a step above raises, the unsupported status included, so the transaction is
  // marked finished only for a complete cancellation.
  LTransaction.Terminer();
}

TypeDomaine TServiceSubstitutDirect::TAnnulationCours::SemainesAAnnuler(
    const TypeDomaine& ADomaine, const TypeOptionsAnnulationCours& AOptions) const {
  TypeDomaine LSemaines = AOptions.Contient(cForcerSemainesVerrouillees)
                              ? ADomaine
                              : FService.DomaineNonVerrouille(ADomaine);
  if (!AOptions.Contient(cInterdireAnnulationSousJoursFeries) || LSemaines.EstVide())
    return LSemaines;
  LSemaines = LSemaines - FBase->RequetesDomaines()->DomaineSemainesChomees();
  // The place within the week; joined to a week number below, it gives the absolute place whose
  // day is tested.
  const uint32_t LPlace = FBase->XiCours()->PlaceReelle(FBase->XiCours()->Article(FCours));
  TRequetesPlaces* LPlaces = FBase->RequetesPlaces();
  // The loop walks an array taken from the domain, so weeks can be removed from LSemaines on the
  // way. With weeks 3, 4 and 5 and a day not worked in week 4, weeks 3 and 5 remain.
  for (int32_t w : LSemaines.ToDynArray())
    if (!LPlaces->EstPlaceTravaillee(LPlaces->PlaceAbsolueDeSemaine(LPlace, w), true))
      LSemaines.EnleverSemaine(w);
  return LSemaines;
}

TypeDomaine TServiceSubstitutDirect::TAnnulationCours::AnnulerNormal(
    const TypeDomaine& ASemaines, std::vector<uint32_t>& ASubstitutsCrees) {
  using namespace substitut_annulation;
  // Must be read before AjouterPourLeCours: afterwards the weeks just cancelled would be among
  // them, LNouvelles would be empty and no substitute would be made.
  TypeDomaine LDejaAnnulees;
  FBase->RequetesSubstituts()->DomaineAnnulationsCours(FCours, AnnulationAnnee(), LDejaAnnulees,
                                                       ToutesCausesAnnulation());
  const TypeDomaine LAnnulees =
      ASemaines - DomaineDeLaCause(FBase->XiAnnulationCours(), FCours, FCause, FNumeroCause);
  ServiceRequis<IServiceAnnulationCours>(FBase)->AjouterPourLeCours(FCours, FCause, FNumeroCause,
                                                                    LAnnulees);
  // Say weeks 5, 6 and 7 are asked for, 5 being cancelled already by this cause and number and 6
  // by another cause. LAnnulees is then {6, 7} and LDejaAnnulees {5, 6}, so substitutes are made
  // for week 7 only, while {6, 7} is returned.
  const TypeDomaine LNouvelles = LAnnulees - LDejaAnnulees;
  if (FSubstitutsAuto && !LNouvelles.EstVide())
    ASubstitutsCrees = CreerSubstitutsAbsence(LNouvelles);
  return LAnnulees;
}

std::vector<uint32_t> TServiceSubstitutDirect::TAnnulationCours::AnnulerSubstitut(
    const TypeCours& ARecord, const TypeDomaine& ASemaines) {
  TXiCours* LTable = FBase->XiCours();
  TypeCours LHorsGrille = ARecord;
  LHorsGrille.Etat = TypeEtatCours::APoser;
  // While the substitute stands in state APoser it does not hold its place against the pieces
  // about to be put there.
  LTable->ModifierLocal(FCours, &LHorsGrille);
  bool LRendu = false;
  // The remembered state back, whatever the exit.
  struct TEtatRendu {
    TXiCours* Table;
    uint32_t Cours;
    TypeEtatCours Etat;
    bool& Rendu;
    ~TEtatRendu() {
      // On the normal path LRendu is true by now and the guard does nothing. It also leaves alone
      // a course that has been deleted meanwhile.
      if (Rendu || !Table->ArticleExiste(Cours)) return;
      // A destructor that lets an exception out while another is unwinding ends the program, so
      // everything is caught here.
      try {
        // The record is read again instead of writing ARecord back, so that only the state returns
        // to its old value and other changes made in between are kept.
        TypeCours LRecord = Table->Article(Cours);
        LRecord.Etat = Etat;
        Table->ModifierLocal(Cours, &LRecord);
      } catch (...) {
        // The failure in flight goes on.
      }
    }
  } LGarde{LTable, FCours, ARecord.Etat, LRendu};
  // A substitute has no cancellation of its own: every week is new.
  std::vector<uint32_t> LCrees;
  if (FSubstitutsAuto) LCrees = CreerSubstitutsAbsence(ASemaines);
  if (LTable->ArticleExiste(FCours)) {
    TypeCours LRecord = LTable->Article(FCours);
    LRecord.Etat = ARecord.Etat;
    LTable->ModifierLocal(FCours, &LRecord);
  }
  // Set only after the state has been written back, so that a failure of that write still leaves
  // the guard its attempt, and before EnleverDomaine, whose failure must not trigger a second
  // write.
  LRendu = true;
  // The weeks go last, because the pieces are built from this course's own record, which must
  // still be whole while they are made.
  FService.EnleverDomaine(FCours, ASemaines, 0, cForcerSemainesSaufVerrouillees);
  return LCrees;
}

std::vector<uint32_t> TServiceSubstitutDirect::TAnnulationCours::CreerSubstitutsAbsence(
    const TypeDomaine& ASemaines) {
  TSubstitutsAbsence LAbsence(FService);
  // An absence number that does not exist raises here, in Plages, before Remplacable is asked. The
  // numbers returned list the pieces outside the absence first, then those during it.
  std::vector<uint32_t> LCrees = LAbsence.HorsAbsence(true, FCours, ASemaines, FNumeroCause);
  if (LAbsence.Remplacable(FCours, FNumeroCause, ASemaines)) {
    const std::vector<uint32_t> LPendant =
        LAbsence.PendantAbsence(true, FCours, ASemaines, FNumeroCause);
    LCrees.insert(LCrees.end(), LPendant.begin(), LPendant.end());
  }
  return LCrees;
}

bool TServiceSubstitutDirect::TSubstitutsAbsence::Remplacable(uint32_t ACours, uint32_t AAbsence,
                                                              const TypeDomaine& ADomaine) {
  TXiAbsenceRessource* LAbsences = FBase->XiAbsenceRessource();
  if (!LAbsences->ArticleExiste(AAbsence)) return false;
  // Co-teaching is judged on the normal course: when ACours is itself a substitute, its normal
  // course takes its place for that question. The final test on the absence still uses ACours.
  uint32_t LCours = ACours;
  TXiCours* LTable = FBase->XiCours();
  const TypeStatutCours LStatut = LTable->GetStatutCours(ACours);
  // The range test relies on the order of the enumeration: a status inserted between these two
  // values would be treated as a substitute's.
  if (LStatut >= TypeStatutCours::EnseignementRemplacement &&
      LStatut <= TypeStatutCours::EnseignementPermanence) {
    LCours = FBase->XiRelationCoursSubstitut()->CoursNormalDuSubstitut(ACours);
  }
  // Only a teacher's absence needs a co-taught course, where another teacher can remain. For other
  // kinds of resource the final test decides alone.
  if (LAbsences->Article(AAbsence).GenreRessource == TypeGenreRessource::Professeur &&
      !LTable->EstCoursSimpleEnCoEnseignement(LCours))
    return false;
  return !FBase->RequetesAnnulationsCours()->AbsenceAnnuleCours(ACours, AAbsence, ADomaine);
}

std::vector<TServiceSubstitutDirect::TSubstitutsAbsence::TPlage>
TServiceSubstitutDirect::TSubstitutsAbsence::Plages(uint32_t AAbsence, const TypeDomaine& ASemaines,
                                                    bool AVEntre) {
  // Called outside PieceAutomatique, so a missing absence reaches the caller instead of being
  // traced and dropped.
  FService.ControlerReference(FBase->XiAbsenceRessource(), AAbsence, false);
  std::vector<TPlage> LPlages;
  uint32_t LDebut = 0, LFin = 0;
  int32_t LPremiere = 0, LDerniere = 0;
  // Without bounds in the weeks there is nothing to cut, and the empty list makes the callers do
  // nothing.
  if (!FBase->RequetesAbsenceRessource()->BornesAbsenceEnSemaines(AAbsence, LDebut, LPremiere, LFin,
                                                                  LDerniere))
    return LPlages;
  // Places are counted from 0 within the week, so this is the last valid one.
  const uint32_t LDernierePlace = FService.PlacesParSemaine() - 1;
  // An absence within one week keeps both its bounds. Treated as a first and a last week it would
  // give two ranges for the same week, one running to the week's end and one starting at 0.
  if (LPremiere == LDerniere) {
    if (ASemaines.Contient(LPremiere))
      LPlages.push_back({substitut_annulation::SemaineSeule(LPremiere), LDebut, LFin});
    return LPlages;
  }
  // With 100 places a week, an absence from place 30 of week 5 to place 12 of week 8 gives [30,
  // 99] for week 5, [0, 12] for week 8 and, with AVEntre, [0, 99] for weeks 6 and 7 together.
  if (ASemaines.Contient(LPremiere))
    LPlages.push_back({substitut_annulation::SemaineSeule(LPremiere), LDebut, LDernierePlace});
  if (ASemaines.Contient(LDerniere))
    LPlages.push_back({substitut_annulation::SemaineSeule(LDerniere), 0, LFin});
  if (AVEntre) {
    TypeDomaine LEntre;
    // Two consecutive weeks have none between them; without the test the interval would be built
    // with its start after its end.
    if (LDerniere - LPremiere > 1) LEntre.AjouterIntervalle(LPremiere + 1, LDerniere - 1);
    LEntre = LEntre * ASemaines;
    if (!LEntre.EstVide()) LPlages.push_back({LEntre, 0, LDernierePlace});
  }
  return LPlages;
}

std::vector<uint32_t> TServiceSubstitutDirect::TSubstitutsAbsence::HorsAbsence(
    bool ACreer, uint32_t ACours, const TypeDomaine& ASemaines, uint32_t AAbsence) {
  using namespace substitut_annulation;
  std::vector<uint32_t> LCrees;
  // Copied, because the loop creates substitutes in the same table while the place and duration
  // are still needed.
  const TypeCours LCours = FBase->XiCours()->Article(ACours);
  const uint32_t LPlace = FBase->XiCours()->PlaceReelle(LCours);
  // The weeks between are left out: the absence fills them entirely, so no part of the course lies
  // outside it there.
  for (const TPlage& LPlage : Plages(AAbsence, ASemaines, false)) {
    for (const TPieceCours& LPiece :
         PartiesHorsAbsence(LPlace, LCours.Duree, LPlage.Debut, LPlage.Fin)) {
      const uint32_t LCree = PieceAutomatique(ACours, [&]() -> uint32_t {
        if (!ACreer) {
          // The course is both the normal course whose substitutes are searched and the model of
          // the piece, since a piece outside the absence keeps all the resources.
          EnleverStandard(ACours, ACours, LPiece.Duree, LPiece.Place, LPlage.Semaines);
          return 0;
        }
        return FService.CreerSubstitutPlace(ACours, LPlage.Semaines, LPlage.Semaines, LPiece.Place,
                                            LPiece.Duree, cForcerNon, TypeDomaine(),
                                            cRolePourSubstitut, false);
      });
      // 0 comes from a refused piece and from the removal mode; neither has a number to return.
      if (LCree) LCrees.push_back(LCree);
    }
  }
  return LCrees;
}

std::vector<uint32_t> TServiceSubstitutDirect::TSubstitutsAbsence::PendantAbsence(
    bool ACreer, uint32_t ACours, const TypeDomaine& ASemaines, uint32_t AAbsence) {
  using namespace substitut_annulation;
  std::vector<uint32_t> LCrees;
  const TypeCours LCours = FBase->XiCours()->Article(ACours);
  const uint32_t LPlace = FBase->XiCours()->PlaceReelle(LCours);
  TypeEnsemblesRessources LAbsents;
  FBase->RequetesAbsenceRessource()->RessourcesConcerneesParAbsence(AAbsence, LAbsents);
  TXiRelationCoursRessource* LRelations = FBase->XiRelationCoursRessource();
  // The weeks between are wanted here, since the absence covers the whole course in them and the
  // course may go on without the absent resources.
  for (const TPlage& LPlage : Plages(AAbsence, ASemaines, true)) {
    const TPieceCours LPiece = PartiePendantAbsence(LPlace, LCours.Duree, LPlage.Debut, LPlage.Fin);
    // Tested before the temporary copy is made, so a week in which the absence misses the course
    // costs nothing.
    if (LPiece.Duree == 0) continue;
    const uint32_t LCree = PieceAutomatique(ACours, [&]() -> uint32_t {
      IPtr<IServiceSubstitut> LFacade = ServiceRequis<IServiceSubstitut>(FBase);
      const uint32_t LCopie =
          LFacade->CreerSubstitutTmp(ACours, LPlage.Semaines, LPlage.Semaines, LPiece.Duree);
      // Declared straight after the copy is made, so that its scope covers both returns and the
      // exceptions that PieceAutomatique catches outside.
      TSubstitutTmpLibere LLiberation(LFacade, LCopie);
      // The relations are collected first and deleted afterwards, so that none disappears while
      // the list is read through references into the table. Those of the copy are deleted, not
      // those of ACours.
      std::vector<uint32_t> LAEnlever;
      for (uint32_t n : LRelations->ListerRelationsDuCoursSurDomaine(LCopie, LPlage.Semaines)) {
        const TypeRelationCoursRessource& LRelation = LRelations->Article(n);
        if (LAbsents[LRelation.GenreRessource].Contains(LRelation.NumeroRessource))
          LAEnlever.push_back(n);
      }
      for (uint32_t n : LAEnlever) LRelations->SupprimerLocal(n);
      if (!ACreer) {
        // The model is the copy already stripped of the absent resources; with ACours as the model
        // the resources compared would include those the substitute was made without.
        EnleverStandard(ACours, LCopie, LPiece.Duree, LPiece.Place, LPlage.Semaines);
        return 0;
      }
      // Passed as a variable of its own, so that a change made to it by the call cannot reach
      // ACours, which the next ranges still use.
      uint32_t LRef = ACours;
      return FService.PoserSubstitutLocal(LCopie, LRef, LPlage.Semaines, LPiece.Place, false,
                                          cForcerNon, TypeDomaine());
    });
    if (LCree) LCrees.push_back(LCree);
  }
  return LCrees;
}

void TServiceSubstitutDirect::TSubstitutsAbsence::EnleverStandard(uint32_t ANormal,
                                                                  uint32_t AModele, uint32_t ADuree,
                                                                  uint32_t APlace,
                                                                  const TypeDomaine& ASemaines) {
  TXiCours* LTable = FBase->XiCours();
  // The piece as the creation makes it: a substitute at APlace for ADuree.
  TypeCours LModele = LTable->Article(AModele);
  // Taken from the model's record as stored, before its status, place and duration are replaced
  // below. LModele is a local copy, so the table keeps the original values.
  const TRessourcesCompactage LRessources = TRessourcesCompactage::DuCours(FBase, AModele, LModele);
  // When the model is the normal course itself, as for HorsAbsence, it must take a substitute's
  // status to be compared with substitutes. A temporary copy that already has such a status keeps
  // it.
  if (!StatutSubstitut(LModele.StatutCours))
    LModele.StatutCours = TypeStatutCours::EnseignementRemplacement;
  LModele.Place = APlace;
  LModele.Duree = ADuree;
  TXiRelationCoursSubstitut* LSubstitutions = FBase->XiRelationCoursSubstitut();
  // The numbers are copied out before the first removal, because EnleverDomaine may change the
  // relations being listed.
  std::vector<uint32_t> LSubstituts;
  for (uint32_t r : LSubstitutions->ListerRelationsDuCoursNormal(ANormal))
    LSubstituts.push_back(LSubstitutions->Article(r).NumeroCoursSubstitut);
  for (uint32_t s : LSubstituts) {
    if (!LTable->ArticleExiste(s)) continue;
    // No mark of an automatic origin is consulted: a substitute is recognised by compacting with
    // the piece that would be created today.
    if (FService.SubstitutsCompactables(LModele, LRessources, s, LTable->Article(s), APlace,
                                        ADuree))
      FService.EnleverDomaine(s, ASemaines, 0, cForcerSemainesSaufVerrouillees);
  }
}

// --- DesannulerCours

bool TServiceSubstitutDirect::DesannulerCours(uint32_t ANoCoursInitial, const TypeDomaine& ADomaine,
                                              const TypeCauseAnnulationCours& AGenreCauseAnnulation,
                                              uint32_t ANumeroCauseAnnulation,
                                              bool ASupprimerSubstitutsStandardSiAbsence) {
  using namespace substitut_annulation;
  // Refused before any reading. Cancellations of this cause are brought up to date by
  // MettreAJourAnnulationsPourFairePlace further down, not restored on request.
  if (AGenreCauseAnnulation == cacPourFairePlace)
    throw EArgumentInvalide(Charger(RS_FairePlaceNonDesannulable));
  ControlerReference(FBase->XiCours(), ANoCoursInitial, false);
  TypeCours c;
  LireCours(ANoCoursInitial, c);
  if (!AnnulationNormalOuHistorique(c.StatutCours))
    throw EArgumentInvalide(Charger(RS_SeulsNormauxDesannulables));
  TXiAnnulationCours* ta = FBase->XiAnnulationCours();
  TypeDomaine D =
      DomaineDeLaCause(ta, ANoCoursInitial, AGenreCauseAnnulation, ANumeroCauseAnnulation);
  // Nothing cancelled by this cause and number counts as restored, and no transaction is opened.
  if (D.EstVide()) return true;
  TTransactionService LTransaction(*this);
  TVerrouMajAnnulations LVerrou(this);
  bool r = true;
  // Comes before the remaining cancellations are read, so that the one being lifted no longer
  // counts among them.
  ServiceRequis<IServiceAnnulationCours>(FBase)->EnleverPourLeCours(
      ANoCoursInitial, AGenreCauseAnnulation, ANumeroCauseAnnulation, ADomaine);
  // Keeps the weeks in which the course really takes place again. If the cause covered {3, 4, 5},
  // the request is {4, 5, 6} and week 5 is also cancelled by hand, D becomes {4, 5} less {5}, that
  // is {4}.
  D = D * ADomaine -
      ta->DomaineAnnuleDuCours(
          ANoCoursInitial,
          TypeCausesAnnulationCours{cacAbsence, cacManuelle, cacPourFairePlace, cacTemporaire,
                                    cacHistorique, cacMalveroSuperposition});
  // The whole follow-up hangs on this condition. A caller passing false, like the two array
  // restorations below, only lifts the cancellation: no substitute loses weeks, no place is made,
  // and the result is true.
  if (ASupprimerSubstitutsStandardSiAbsence && AGenreCauseAnnulation == cacAbsence &&
      ANumeroCauseAnnulation != 0 && !D.EstVide()) {
    TSubstitutsAbsence LAbsence(*this);
    LAbsence.HorsAbsence(false, ANoCoursInitial, D, ANumeroCauseAnnulation);
    if (FBase->XiCours()->EstCoursSimpleEnCoEnseignement(ANoCoursInitial))
      LAbsence.PendantAbsence(false, ANoCoursInitial, D, ANumeroCauseAnnulation);
    IPtr<IServiceSubstitut> f = ServiceRequis<IServiceSubstitut>(FBase);
    for (uint32_t s : f->RemplacantsSurPlacePourCours(ANoCoursInitial, D))
      if (FBase->XiCours()->ArticleExiste(s))
        EnleverDomaine(s, D, 0, cForcerSemainesSaufVerrouillees);
    try {
      // Runs after the substitutes have given up the weeks, so that they are no longer in the way
      // when place is made for the course.
      const TypeCours x = FBase->XiCours()->Article(ANoCoursInitial);
      FairePlace(ANoCoursInitial, D, FBase->XiCours()->PlaceReelle(x), x.Duree, cForcerNon, 0,
                 TypeDomaine(), false, false);
    } catch (const EErreurPoseSubstitut&) {
      // The course stays restored, in conflict.
      r = false;
    }
    // Also runs when making place failed, since the course is restored in both cases.
    MettreAJourAnnulationsPourFairePlace(D);
  }
  // Held from before the cancellation is lifted until the explicit update above is done, and
  // released before the transaction ends.
  LVerrou.Liberer();
  // Reached with r false as well: the restoration is kept, and the return value alone tells the
  // caller about the conflict.
  LTransaction.Terminer();
  return r;
}

// --- Operations on lessons

IPtr<IResultat> TServiceSubstitutDirect::CadreSeances(
    const TypeCardinalDomaineDynArray& AItems, TypeCardinalDomaineDynArray& AEchecs,
    TypeOptionOperationTableau AOption,
    const std::function<void(const TypeCardinalDomaine&)>& AOperation) {
  // Adapts an operation that returns nothing: the number parameter is left at KSans, so each item
  // that does not raise counts as one success and adds nothing to an array.
  return CadreTableau(AItems, nullptr, &AEchecs, AOption,
                      [&](const TypeCardinalDomaine& x, uint32_t&) {
                        AOperation(x);
                        return TIssueItem::Fait;
                      });
}

IPtr<IResultat> TServiceSubstitutDirect::CadreTableau(const TypeCardinalDomaineDynArray& AItems,
                                                      TypeCardinalDomaineDynArray* AResultats,
                                                      TypeCardinalDomaineDynArray* AEchecs,
                                                      TypeOptionOperationTableau AOption,
                                                      const TOperationItem& AOperation) {
  using namespace substitut_annulation;
  // Either array may be null when the caller does not want it. AItems is read after the clearing
  // and must be neither of them.
  if (AResultats) AResultats->clear();
  if (AEchecs) AEchecs->clear();
  TXiCours* tc = FBase->XiCours();
  // Opened whatever the option. When the option lets the loop continue, an item's exception is
  // caught inside it, so the transaction still finishes and keeps the other items' work.
  TTransactionService LTransaction(*this);
  // The count of successes starts at 0.
  IPtr<IResultat> r = CreerResultatModificationTableauPartielle(0);
  IPtr<IEditionResultatOperationTableau> e = As<IEditionResultatOperationTableau>(r);
  e->SetTable(tc);
  // A number that is no course is reported by its own number.
  e->SetTolererArticlesInexistants(true);
  const bool LContinuer = AOption != OOT_AnnulerSiErreur;
  for (size_t k = 0; k < AItems.size(); ++k) {
    const TypeCardinalDomaine& x = AItems[k];
    // A course the operation itself deleted is no failure to report; a
    // number that was never a course is.
    const bool LExistait = tc->ArticleExiste(x.Numero);
    uint32_t LNumero = KSans;
    TIssueItem LIssue = TIssueItem::Fait;
    try {
      LIssue = AOperation(x, LNumero);
    } catch (const Exception& LErreur) {
      // False only for a course that was there before the operation and is gone after it. If
      // course 8 existed and its operation deleted it before raising, 8 is left out of the arrays;
      // an unknown number 99 is put in them.
      const bool LReporter = !LExistait || tc->ArticleExiste(x.Numero);
      if (!LContinuer) {
        // The work of the items before the failure is undone too, so the whole list is given back
        // as failed, including items not yet tried. The failing one is left out when its course
        // was deleted.
        for (size_t j = 0; j < AItems.size(); ++j)
          if (j != k || LReporter) {
            AjouterSi(AResultats, AItems[j]);
            AjouterSi(AEchecs, AItems[j]);
          }
      }
      // Under OOT_AnnulerSiErreur this raises the whole result.
      e->AjouterException(LErreur, x.Numero, LContinuer);
      // Makes sure that a failure under this option cannot go on to Terminer, even if the line
      // above returned.
      if (!LContinuer) throw;
      if (LReporter) {
        AjouterSi(AResultats, x);
        AjouterSi(AEchecs, x);
      }
      continue;
    }
    CompterIssue(e.get(), AResultats, AEchecs, x, LIssue, LNumero);
  }
  IPtr<IResultat> LResultat;
  // Asked for before Terminer, so that if it raises under the option the transaction is not marked
  // finished.
  e->GetResultatSelonOption(LResultat, AOption);
  LTransaction.Terminer();
  return LResultat;
}

void TServiceSubstitutDirect::AnnulerOuSupprimerUn(uint32_t ACours, const TypeDomaine& ADomaine,
                                                   TypeCauseAnnulationCours ACause,
                                                   uint32_t ANumeroCause) {
  using namespace substitut_annulation;
  TXiCours* tc = FBase->XiCours();
  if (!tc->ArticleExiste(ACours)) throw EArgumentInvalide(Charger(RS_CoursInexistant));
  const TypeCours c = tc->Article(ACours);
  // EnseignementAnnule is refused here although AnnulerCours accepts it, so this path is the
  // narrower of the two.
  if (c.StatutCours == TypeStatutCours::ConseilDeClasse ||
      c.StatutCours == TypeStatutCours::EnseignementAnnule)
    throw EArgumentInvalide(Charger(RS_StatutCoursNonSupporte));
  if (AnnulationNormalOuHistorique(c.StatutCours)) {
    // The request may reach beyond the course's own weeks; only the shared ones can be cancelled.
    // Asking for weeks 1 to 10 of a course held in weeks 8 to 12 leaves 8 to 10.
    TypeDomaine D = ADomaine * c.DomaineCours;
    const uint32_t p = tc->PlaceReelle(c);
    TRequetesPlaces* rp = FBase->RequetesPlaces();
    for (int32_t w : D.ToDynArray())
      if (!rp->EstPlaceTravaillee(rp->PlaceAbsolueDeSemaine(p, w), true)) D.EnleverSemaine(w);
    // When no worked week remains, the method returns without an error and the item is not treated
    // as failed. The empty options request neither the forcing of locked weeks nor automatic
    // substitutes.
    if (!D.EstVide())
      ServiceRequis<IServiceSubstitut>(FBase)->AnnulerCours(ACours, D, ACause, ANumeroCause, {});
    return;
  }
  EnleverDomaine(ACours, ADomaine, 0, cForcerSemainesSaufVerrouillees);
}

IPtr<IResultat> TServiceSubstitutDirect::AnnulerOuSupprimerSeances(
    const TypeCardinalDomaineDynArray& ACoursEtDomaines,
    const TypeCauseAnnulationCours& AGenreCauseAnnulation, uint32_t ANumeroCauseAnnulation,
    TypeCardinalDomaineDynArray& ACoursEtDomainesEnEchec,
    const TypeOptionOperationTableau& AOption) {
  // Each item carries its own weeks here, and each one that does not raise counts as a success,
  // unlike in AnnulerOuSupprimer below.
  return CadreSeances(
      ACoursEtDomaines, ACoursEtDomainesEnEchec, AOption, [&](const TypeCardinalDomaine& x) {
        AnnulerOuSupprimerUn(x.Numero, x.Domaine, AGenreCauseAnnulation, ANumeroCauseAnnulation);
      });
}

IPtr<IResultat> TServiceSubstitutDirect::AnnulerOuSupprimer(
    std::span<const uint32_t> ANumerosCours, const TypeDomaine& ADomaine,
    const TypeCauseAnnulationCours& AGenreCauseAnnulation, uint32_t ANumeroCauseAnnulation,
    const TypeOptionOperationTableau& AOption) {
  // Every course is paired with the same weeks so that the common loop can be used. A number given
  // twice makes two items.
  TypeCardinalDomaineDynArray LItems;
  for (uint32_t n : ANumerosCours) LItems.push_back({n, ADomaine});
  return CadreTableau(
      LItems, nullptr, nullptr, AOption, [&](const TypeCardinalDomaine& x, uint32_t&) {
        AnnulerOuSupprimerUn(x.Numero, x.Domaine, AGenreCauseAnnulation, ANumeroCauseAnnulation);
        // Successes are deliberately not counted on this path; failures still reach the result,
        // because CadreTableau handles the exceptions itself.
        return TIssueItem::Ignore;
      });
}

// --- Restoring arrays

IPtr<IResultat> TServiceSubstitutDirect::DesannulerListeCours(
    std::span<const uint32_t> ANumerosCours, const TypeDomaine& ADomaine,
    const TypeCauseAnnulationCours& AGenreCauseAnnulation, uint32_t ANumeroCauseAnnulation,
    const TypeOptionOperationTableau& AOption) {
  using namespace substitut_annulation;
  TypeCardinalDomaineDynArray LItems;
  for (uint32_t n : ANumerosCours) LItems.push_back({n, ADomaine});
  TXiCours* tc = FBase->XiCours();
  return CadreTableau(
      LItems, nullptr, nullptr, AOption, [&](const TypeCardinalDomaine& x, uint32_t&) {
        const TypeCours* c = tc->TrouverArticle(x.Numero);
        // Absent courses and those that are not normal or historical are passed over silently, so
        // a mixed selection can be given. The pointer is used only before DesannulerCours changes
        // anything.
        if (!c || !AnnulationNormalOuHistorique(c->StatutCours)) return TIssueItem::Ignore;
        // The return value can be dropped: with false as the last argument it is true whenever the
        // call does not raise.
        DesannulerCours(x.Numero, x.Domaine, AGenreCauseAnnulation, ANumeroCauseAnnulation, false);
        return TIssueItem::Fait;
      });
}

IPtr<IResultat> TServiceSubstitutDirect::DesannulerCoursSeances(
    const TypeCardinalDomaineDynArray& ACoursEtDomaines,
    const TypeCauseAnnulationCours& AGenreCauseAnnulation, uint32_t ANumeroCauseAnnulation,
    TypeCardinalDomaineDynArray& ACoursEtDomainesEnEchec,
    const TypeOptionOperationTableau& AOption) {
  using namespace substitut_annulation;
  TXiCours* tc = FBase->XiCours();
  return CadreTableau(ACoursEtDomaines, nullptr, &ACoursEtDomainesEnEchec, AOption,
                      [&](const TypeCardinalDomaine& x, uint32_t&) {
                        const TypeCours* c = tc->TrouverArticle(x.Numero);
                        // Stricter than DesannulerListeCours: both cases are reported as cancelled
                        // numbers. An absent course stays out of the failure array, while an
                        // existing course of another status is put in it with its weeks.
                        if (!c) return TIssueItem::Absent;
                        if (!AnnulationNormalOuHistorique(c->StatutCours))
                          return TIssueItem::AbsentEchec;
                        DesannulerCours(x.Numero, x.Domaine, AGenreCauseAnnulation,
                                        ANumeroCauseAnnulation, false);
                        return TIssueItem::Fait;
                      });
}

}  // namespace tessaron
