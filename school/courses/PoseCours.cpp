/*
 * Places a course on the weekly grid, or takes it off, over a set of weeks, with what follows from
 * it: room made, course split, sons, history, violations. The public entries turn their options
 * into flags, fill a TypeArgumentsPose and hand it to PoserCoursCourant. That method runs the
 * steps of TPoseEnCours in a fixed order, then AppliquerPoseCours writes the record and updates
 * the violations. It calls itself again for the sons of a father, and for deposing old weeks
 * before a re-pose, under a bounded depth. The result and the sons' arrangements are passed by
 * reference through the nested levels, so a refusal deep down is seen above.
 */
#include "school/courses/PoseCours.h"

#include <algorithm>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/Format.h"
#include "school/base/BaseXiSco.h"
#include "school/base/CompteursVerrouillages.h"
#include "school/courses/OutilsRessourcesCours.h"
#include "school/courses/VerrousPose.h"
#include "school/engine/AnalyseurSuperposition.h"
#include "school/engine/ContexteContraintes.h"
#include "school/engine/GestionViolations.h"
#include "school/engine/JeuDeContraintesCours.h"
#include "school/engine/TransfertCours.h"
#include "school/engine/UtilitaireTraceCalcul.h"
#include "school/engine/ValeursAssoupliesGestion.h"
#include "school/engine/ValeursPlaces.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/timetable/ServiceSco_Cours.h"
#include "school/interfaces/timetable/ServiceSco_CoursHistorique.h"
#include "school/interfaces/timetable/ServiceSco_CoursLocal.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/model/settings/HorlogeModele.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/queries/core/RequetesDomaines.h"
#include "school/queries/structure/RequetesAlternance.h"
#include "school/queries/timetable/RequetesCacheOccupation.h"
#include "school/queries/timetable/RequetesCours.h"

namespace tessaron {

namespace pose_cours {
namespace {

TS_RESOURCESTRING(RS_ProfondeurPoseDepassee, u"Pose du cours %u : imbrication trop profonde");

// The trace channels of the pose: the best arrangement (11) and the making
// of room (15).
constexpr TypeTraceCalculateur KTraceDisposition = static_cast<TypeTraceCalculateur>(11);
// The making of room is traced on the pose's own channel, so both sets of lines appear together.
constexpr TypeTraceCalculateur KTraceFairePlace = tcPoserCoursCourant;

// One row of the correspondence of the public options to the pose flags: a
// placement option (acting in Placer, and in PoserFils when AussiFils), or a
// depose option, and the flag it gives.
struct TypeCorrespondanceOption {
  // Kept as int8_t so that -1 can mean no option; readers test for >= 0 before casting back to the
  // enum.
  int8_t Placement;  // TypeOptionPlacementCours, -1: none
  bool AussiFils;
  int8_t Depose;  // TypeOptionDeposeCours, -1: none
  TypeDrapeauPoseCours Drapeau;
};

// Each row names a placement option or a depose option, not both. Two options may lead to the same
// flag: cConserverTousAmenagements when placing and cSubstitutsGarantisViables when deposing both
// give dpConserverTousAmenagements. The rows with AussiFils set are the two about making room.
constexpr TypeCorrespondanceOption KCorrespondances[] = {
    {cAutoriserFairePlaceVerrouilles, true, -1, dpFairePlaceVerrouilles},
    {cAutoriserFairePlaceHistorique, true, -1, dpFairePlaceHistoriques},
    {cReorganiserSiFilsVolatiles, false, -1, dpReorganiserFilsVolatiles},
    {cConserverTousAmenagements, false, -1, dpConserverTousAmenagements},
    {cConserverAnnulationsPlace, false, -1, dpConserverAnnulations},
    {cEtudeAnnulationsGrossiere, false, -1, dpEtudeAnnulationsGrossiere},
    {cRespecterPropFixe, false, -1, dpRespecterPropFixe},
    {-1, false, cSubstitutsGarantisViables, dpConserverTousAmenagements},
    {-1, false, cConserverAnnulationsDepose, dpConserverAnnulations},
    {-1, false, cConserverMemosDepose, dpConserverMemos},
    {-1, false, cSubstitutsGarantisViables_HACK, dpConserverSubstituts},
};

// The same helpers as the resource units' (one entity: no ambiguity when
// both are seen).
using ressources_cours::EstPlace;
using ressources_cours::ToutesSemaines;
// A failed course counts as off the grid, just like one still to be placed.
bool EstDepose(TypeEtatCours AEtat) {
  return AEtat == TypeEtatCours::EnEchec || AEtat == TypeEtatCours::APoser;
}

UString TexteEtat(TypeEtatCours AEtat) {
  switch (AEtat) {
    case TypeEtatCours::EnEchec:
      return u"EnEchec";
    case TypeEtatCours::Impose:
      return u"Impose";
    case TypeEtatCours::Pose:
      return u"Pose";
    case TypeEtatCours::APoser:
      return u"APoser";
  }
  // A state outside the four named ones still gives a readable trace line.
  return u"?";
}

// A range test, so it depends on the order of the enum's values. The upper bound is the historical
// status itself, which is why LibererPlaceDuGenant tests for historical before calling this.
bool StatutDeSubstitut(TypeStatutCours AStatut) {
  return AStatut >= TypeStatutCours::EnseignementRemplacement &&
         AStatut <= TypeStatutCours::EnseignementHistorique;
}

// A son's record given another place and duration for the time of a search.
class TPlaceProvisoireFils {
 public:
  // The search reads the courses from the table, so the trial place has to be written there. The
  // whole old record is saved first, and the son must exist.
  TPlaceProvisoireFils(TXiCours* ATable, uint32_t AFils, uint32_t APlace, uint32_t ADuree)
      : FTable(ATable), FFils(AFils) {
    FTable->LireExistant(AFils, FAncien);
    TypeCours c = FAncien;
    c.Place = APlace;
    c.Duree = ADuree;
    FTable->Modifier(AFils, c);
  }
  // Puts the saved record back whole, so a change made to the son while this object lives is lost.
  // An exception is swallowed because one leaving a destructor would end the program.
  ~TPlaceProvisoireFils() {
    try {
      FTable->Modifier(FFils, FAncien);
    } catch (...) {
    }
  }
  // A copy would restore the record a second time, perhaps over a later change.
  TPlaceProvisoireFils(const TPlaceProvisoireFils&) = delete;
  TPlaceProvisoireFils& operator=(const TPlaceProvisoireFils&) = delete;

 private:
  TXiCours* FTable;
  uint32_t FFils;
  TypeCours FAncien;
};

// The course pushed on the trace of the pose, popped on leaving the level.
struct TPopTracePose {
  // Holds what TracerEntree returned, so a pop happens just where a push did, even if tracing is
  // switched on or off during the pose.
  bool Actif;
  ~TPopTracePose() {
    if (Actif) TracesCalculateur().PopCoursEnTest(TypeTracesCalculateur{tcPoserCoursCourant});
  }
};

// What stops the search for the courses in the way: what never gives way,
// and locked or historical courses unless the flags let them.
TypeObstaclesSuperposition ArretsFairePlace(TypeDrapeauxPoseCours ADrapeaux) {
  // These five conditions stop the search whatever the flags. With neither flag given, seven
  // conditions stop it; with both, these five remain.
  TypeObstaclesSuperposition LArret{rasGenantsClotures, rasGenantsCollectifs, rasGenantsFreres,
                                    rasHorsGrille, rasRessourceAbsente};
  if (!ADrapeaux.Contient(dpFairePlaceVerrouilles)) LArret.Inclure(rasGenantsVerrouillesRouges);
  if (!ADrapeaux.Contient(dpFairePlaceHistoriques))
    LArret.Inclure(rasGenantsSimplesDontHistoriques);
  return LArret;
}

void TracerFairePlace(const TypeObstaclesSuperposition& AObstacles, bool APossible,
                      const std::vector<uint32_t>& AGenants, const TypeDomaine& ADomaine) {
  // Leaves before any text is built, so an inactive trace costs almost nothing.
  if (!TraceCalculActive(KTraceFairePlace, true)) return;
  EcrireTraceCalcul(u"Analyse superposition : " +
                    TAnalyseurSuperposition::StrObstaclesSuperposition(AObstacles) +
                    (APossible ? u"" : u" (partiel car condition arrêt rencontrée)"));
  // A stopped search has an incomplete list and no course will be taken off, so the courses found
  // are not traced.
  if (!APossible) {
    EcrireTraceCalcul(u"===> FairePlaceCoursCourant refusé");
    return;
  }
  for (uint32_t g : AGenants)
    EcrireTraceCalcul(Format(u"===> déposer %u", {g}) + u" sur " + ADomaine.ToString());
}

}  // namespace
}  // namespace pose_cours

using namespace pose_cours;

// Flags add up: each option present contributes its flag, and rows for depose options are passed
// over.
TypeDrapeauxPoseCours DrapeauxDePlacement(const TypeOptionsPlacementCours& AOptions) {
  TypeDrapeauxPoseCours r;
  for (const TypeCorrespondanceOption& c : KCorrespondances)
    if (c.Placement >= 0 && AOptions.Contient(static_cast<TypeOptionPlacementCours>(c.Placement)))
      r.Inclure(c.Drapeau);
  return r;
}

// Narrower than DrapeauxDePlacement: a placement option without AussiFils is dropped here even
// when the caller gives it.
TypeDrapeauxPoseCours DrapeauxDePoseFils(const TypeOptionsPlacementCours& AOptions) {
  TypeDrapeauxPoseCours r;
  for (const TypeCorrespondanceOption& c : KCorrespondances)
    if (c.Placement >= 0 && c.AussiFils &&
        AOptions.Contient(static_cast<TypeOptionPlacementCours>(c.Placement)))
      r.Inclure(c.Drapeau);
  return r;
}

TypeDrapeauxPoseCours DrapeauxDeDepose(const TypeOptionsDeposeCours& AOptions) {
  TypeDrapeauxPoseCours r;
  for (const TypeCorrespondanceOption& c : KCorrespondances)
    if (c.Depose >= 0 && AOptions.Contient(static_cast<TypeOptionDeposeCours>(c.Depose)))
      r.Inclure(c.Drapeau);
  return r;
}

// --- TDispositionsFilsVolatiles

TDispositionsFilsVolatiles::TDispositionsFilsVolatiles(TBaseXi* ABase)
    : TObjetInterfacable(false), FBase(ABase) {}

// Registers the object in the database under this class's key, even for a derived class;
// GetDispositionsFilsVolatiles looks it up by that key. An object made with a null base registers
// nowhere.
void TDispositionsFilsVolatiles::AfterConstruction() {
  TObjetInterfacable::AfterConstruction();
  if (FBase) FBase->AjouterObjetDeClasse(ClasseStatique(), this);
}

// The base has no arrangement to offer. ReorganiserFils takes false as an empty result and the
// sons stay as they are.
bool TDispositionsFilsVolatiles::CalculerMeilleuresDispositionsFils(
    uint32_t, TypeMeilleureDispositionsFilsVolatiles&) {
  return false;
}

bool TDispositionsFilsVolatiles::TropDAgencements(uint32_t) {
  return false;
}

// Finds the calculator registered in the database, or falls back on a shared default, so
// ReorganiserFils can call through the result without testing it.
TDispositionsFilsVolatiles* GetDispositionsFilsVolatiles(const TBaseXi* ABase) {
  if (ABase)
    if (TObjetInterfacable* o =
            ABase->GetObjetDeClasse(TDispositionsFilsVolatiles::ClasseStatique()))
      return static_cast<TDispositionsFilsVolatiles*>(o);
  // Built once, on the first call that needs it, and shared by the databases with no calculator of
  // their own.
  static TDispositionsFilsVolatiles* const LDefaut =
      CreerNonCompte<TDispositionsFilsVolatiles>(nullptr);
  return LDefaut;
}

// --- TPoseCours

// One level of the recursion, bounded.
class TPoseCours::TNiveau {
 public:
  TNiveau(TPoseCours& APose, uint32_t ACours) : FPose(APose) {
    // Thrown before the depth is raised. The destructor does not run when a constructor throws, so
    // raising it first would leave the depth one too high for later poses.
    if (FPose.FProfondeur >= KProfondeurMax)
      throw EErreurAnormale(Format(RS_ProfondeurPoseDepassee, {ACours}));
    ++FPose.FProfondeur;
    // Unlike the depth, this count is not lowered on leaving: it adds up the poses made, nested
    // ones included.
    ++FPose.FNombrePoses;
  }
  ~TNiveau() { --FPose.FProfondeur; }
  // A copy would lower the depth twice.
  TNiveau(const TNiveau&) = delete;
  TNiveau& operator=(const TNiveau&) = delete;

 private:
  TPoseCours& FPose;
};

TPoseCours::TPoseCours(TBaseXiSco* ABase) : FBase(ABase) {}
TPoseCours::~TPoseCours() = default;

// Returns a copy, so a later change to the table is not seen in it; steps that need the current
// record read it again. A missing course throws rather than giving an empty record.
TypeCours TPoseCours::Lire(uint32_t ACours) const {
  TypeCours c;
  if (!FBase->XiCours()->ArticleExiste(ACours)) throw EReferenceInvalide(u"accès cours");
  FBase->XiCours()->LireExistant(ACours, c);
  return c;
}

// The number of places in a week, used as the place that means "none", since valid places run from
// 0 to one less. With 200 places a week, 199 is on the grid and 200 is off it.
uint32_t TPoseCours::PasDePlace() const {
  return FBase->ParametresGrille()->GetPlacesParSemaine();
}

// The result can hold weeks that were not asked for, because a period touched by one week is taken
// whole.
TypeDomaine TPoseCours::PeriodesRecouvrantes(const TypeDomaine& ADomaine,
                                             uint32_t ACalendrier) const {
  TypeDomaine r;
  FBase->RequetesDomaines()->DomainePeriodesRecouvrantes(ADomaine, ACalendrier, r);
  return r;
}

TypeDomaine TPoseCours::DomaineFrequence(TypeGenrePeriode APeriode) const {
  switch (APeriode) {
    case TypeGenrePeriode::SemaineA:
      return FBase->ParametresAnnee()->GetDomaineFrequence(TypeFrequencePlace::QZ1);
    case TypeGenrePeriode::SemaineB:
      return FBase->ParametresAnnee()->GetDomaineFrequence(TypeFrequencePlace::QZ2);
    default:
      // SemaineAB and SemaineQ both land here, so neither narrows the weeks by itself.
      return ToutesSemaines();
  }
}

void TPoseCours::PoserCoursAvecOptions(const TypeDateEffet& ADateEffet, uint32_t ACours,
                                       TypeResultatPlacement& AResultat,
                                       const TypeOptionsPlacementCours& AOptions,
                                       const TypeDomaine& ADomaineProteges, uint32_t ADuree,
                                       const TypeDomaine& ADomaine, TypeGenrePeriode APeriode,
                                       uint32_t APlace) {
  AResultat.Clear();
  TypeMeilleureDispositionsFilsVolatiles LDispositions;
  const TypeCours c = Lire(ACours);
  const TypeEtatCours LEtat = FBase->XiCours()->GetEtat(ACours);
  TypeArgumentsPose a;
  a.DateEffet = ADateEffet;
  a.Cours = ACours;
  a.PlaceReference = PasDePlace();
  a.Drapeaux = DrapeauxDePlacement(AOptions);
  a.Proteges = ADomaineProteges;
  a.Duree = ADuree;
  a.Domaine = ADomaine;
  a.Periode = APeriode;
  a.Place = APlace;
  // An extracted course stays extracted when placed again, whether or not the option is given.
  a.Extrait = AOptions.Contient(cExtraireCoursPlace) || c.EstExtrait;
  // On the grid, cConserverVerrou keeps the state of a course that was already placed; in the
  // other cases the state becomes Pose. A course in APoser thus becomes Pose even with the option.
  if (APlace < PasDePlace())
    a.Etat = AOptions.Contient(cConserverVerrou) && EstPlace(LEtat) ? LEtat : TypeEtatCours::Pose;
  else
    a.Etat = LEtat;
  PoserCoursCourant(a, AResultat, LDispositions);
}

// The place is relative to the father's and the son keeps its state, so a son that is off the grid
// is moved without being placed. No weeks are given as protected.
void TPoseCours::PoserCoursFils(const TypeDateEffet& ADateEffet, uint32_t AFils,
                                TypeResultatPlacement& AResultat,
                                const TypeOptionsPlacementCours& AOptions,
                                const TypeDomaine& ADomaine, uint32_t ADuree,
                                TypeGenrePeriode APeriode, uint32_t APlaceRelative) {
  AResultat.Clear();
  TypeMeilleureDispositionsFilsVolatiles LDispositions;
  const TypeCours c = Lire(AFils);
  TypeArgumentsPose a;
  a.DateEffet = ADateEffet;
  a.Cours = AFils;
  a.PlaceReference = PasDePlace();
  a.Drapeaux = DrapeauxDePoseFils(AOptions);
  // Makes EcrirePoseCours work out the son's alternation number again, as its period may change
  // here.
  if (c.AlternanceAutomatique) a.Drapeaux.Inclure(dpAlternanceFils);
  a.Duree = ADuree;
  a.Domaine = ADomaine;
  a.Periode = APeriode;
  a.Place = APlaceRelative;
  a.Extrait = AOptions.Contient(cExtraireCoursPlace) || c.EstExtrait;
  a.Etat = FBase->XiCours()->GetEtat(AFils);
  PoserCoursCourant(a, AResultat, LDispositions);
}

// A depose is a pose with no place and the state APoser, so it goes through the same steps. The
// course keeps its own duration and period; the refusal is returned and the blocking conditions go
// out through AObstacles.
TypeRefus TPoseCours::DeposerCoursAvecOptions(const TypeDateEffet& ADateEffet, uint32_t ACours,
                                              const TypeOptionsDeposeCours& AOptions,
                                              const TypeDomaine& ADomaine,
                                              const TypeDomaine& ADomaineProteges,
                                              TypeObstaclesSuperposition& AObstacles) {
  TypeResultatPlacement LResultat;
  LResultat.Clear();
  TypeMeilleureDispositionsFilsVolatiles LDispositions;
  const TypeCours c = Lire(ACours);
  TypeArgumentsPose a;
  a.DateEffet = ADateEffet;
  a.Cours = ACours;
  a.PlaceReference = PasDePlace();
  a.Drapeaux = DrapeauxDeDepose(AOptions);
  a.Proteges = ADomaineProteges;
  a.Duree = c.Duree;
  a.Domaine = ADomaine;
  a.Periode = c.Periode;
  a.Place = PasDePlace();
  a.Extrait = AOptions.Contient(cExtraireCoursDepose);
  a.Etat = TypeEtatCours::APoser;
  PoserCoursCourant(a, LResultat, LDispositions);
  AObstacles = LResultat.ConditionsBloquantes;
  return LResultat.Refus;
}

// A son is deposed by the pose itself; another course goes through the course service, with the
// right to depose locked courses.
void TPoseCours::RedeposerCours(const TypeDateEffet& ADateEffet, uint32_t ACours,
                                const TypeDomaine& ADomaine, bool AExtraire) {
  const TypeCours c = Lire(ACours);
  if (c.Parente == TypeParenteCours::CoursFils) {
    TypeResultatPlacement LResultat;
    TypeMeilleureDispositionsFilsVolatiles LDispositions;
    TypeArgumentsPose a;
    a.DateEffet = ADateEffet;
    a.Cours = ACours;
    a.PlaceReference = PasDePlace();
    a.Domaine = ADomaine;
    a.Periode = c.Periode;
    // The son keeps its relative place. When that place is on the grid, QualifierPose sees a
    // depose only if the son was placed.
    a.Place = c.Place;
    a.Extrait = AExtraire;
    a.Etat = TypeEtatCours::APoser;
    PoserCoursCourant(a, LResultat, LDispositions);
    return;
  }
  TypeOptionsDeposeCours o{cAutoriserDeposeVerrouilles};
  if (AExtraire) o.Inclure(cExtraireCoursDepose);
  ServiceRequis<IServiceCours>(FBase)->DeposerCours(ADateEffet, ACours, ADomaine, o);
}

// One pose being made, in PoserCoursCourant's order: the arguments as the
// steps settle them, the course's record before the pose and what the pose
// does to it. A step that returns false ends the pose.
class TPoseCours::TPoseEnCours {
 public:
  // The arguments are copied, so the steps may settle them without touching the caller's. FFils
  // and FPere are computed from FCours, so FCours must stay declared before them: members are
  // initialised in declaration order.
  TPoseEnCours(TPoseCours& APose, const TypeArgumentsPose& AArguments,
               TypeResultatPlacement& AResultat,
               TypeMeilleureDispositionsFilsVolatiles& ADispositions)
      : FPose(APose),
        FArguments(AArguments),
        FResultat(AResultat),
        FDispositions(ADispositions),
        FCours(APose.Lire(AArguments.Cours)),
        FFils(FCours.Parente == TypeParenteCours::CoursFils),
        FPere(FCours.Parente == TypeParenteCours::CoursPere),
        FEtaitPlace(EstPlace(APose.FBase->XiCours()->GetEtat(AArguments.Cours))) {
    // A duration of 0 means the course's own. AppliquerPoseCours relies on it to give each son its
    // own length instead of the father's.
    if (FArguments.Duree == 0) FArguments.Duree = FCours.Duree;
  }
  const TypeArgumentsPose& Arguments() const { return FArguments; }
  bool Placement() const { return FPlacement; }

  // True when the pose is traced (the course pushed on the trace).
  bool TracerEntree() const;
  // A son kept at its place takes its father's period.
  void GarderPlace();
  // The weeks asked, widened for a fortnight to the other fortnight's weeks
  // the course is not in, then to whole calendar periods.
  void EtendreDomaine();
  // Whether the pose takes the course off the grid or places it.
  void QualifierPose();
  // The weeks the pose acts on: the course's own for a depose, its
  // potential ones otherwise; room is made first when locked or historical
  // courses may give way.
  bool RestreindreDomaine();
  // A course (not a son) split off the weeks the pose does not act on.
  bool Fractionner();
  // Runs before the record is rewritten, while the table still holds the old place and weeks.
  void Historiser();
  // Room at the new place, the weeks where the course was placed deposed
  // first, and a father's volatile sons arranged.
  bool PreparerPlacement();
  // Cancelled where its resources are absent at the new place.
  void AnnulerSiRessourcesAbsentes();

 private:
  // Called from RestreindreDomaine or from PreparerPlacement depending on the flags, not from both
  // in one pose.
  bool FairePlace();
  void InvaliderValeurs();
  bool DeposerAnciennesSemaines();

  TPoseCours& FPose;
  TypeArgumentsPose FArguments;
  // Shared with the nested poses, whose refusals are written into it.
  TypeResultatPlacement& FResultat;
  // Shared as well, so the arrangements computed for a father are used again instead of being
  // computed twice.
  TypeMeilleureDispositionsFilsVolatiles& FDispositions;
  // The record as it was on entry. A split or a nested depose may have changed the table since, so
  // steps that run after one read the course again.
  const TypeCours FCours;
  const bool FFils;
  const bool FPere;
  const bool FEtaitPlace;
  // This and FPlacement can both stay false: a simple course that was not placed and is given the
  // state APoser is neither deposed nor placed.
  bool FDepose = false;
  bool FPlacement = false;
  // Set by RestreindreDomaine and read by Fractionner, so the order of these two steps matters.
  TypeDomaine FDomaineFractionnement;
  // The course after the split has volatile sons.
  bool FFilsVolatiles = false;
};

// Returns true only after the push, and the caller must then pop; TPopTracePose does so on every
// way out.
bool TPoseCours::TPoseEnCours::TracerEntree() const {
  if (!TraceCalculActive(tcPoserCoursCourant, true)) return false;
  const TypeArgumentsPose& a = FArguments;
  TXiCours* tc = FPose.FBase->XiCours();
  TracesCalculateur().PushCoursEnTest(TypeTracesCalculateur{tcPoserCoursCourant}, a.Cours);
  UString LPereTexte;
  if (FFils)
    LPereTexte = Format(u" (père %u %s)",
                        {FCours.NumeroCoursPere, TexteEtat(tc->GetEtat(FCours.NumeroCoursPere))});
  EcrireTraceCalcul(Format(u"<pose cours %u%s état %s place %u semaine %s durée %u dom %s>",
                           {a.Cours, LPereTexte, TexteEtat(a.Etat), a.Place,
                            LibelleTracePeriode(a.Periode), a.Duree, a.Domaine.ToString()}));
  return true;
}

// Acts for sons handled along with their father. The arguments come from the father, so his place
// and extracted mark are replaced by the son's own, and his "no place" does not reach the son.
void TPoseCours::TPoseEnCours::GarderPlace() {
  TypeArgumentsPose& a = FArguments;
  if (!a.Drapeaux.Contient(dpConserverPlace)) return;
  a.Extrait = FCours.EstExtrait;
  a.Place = FCours.Place;
  // A father on one fortnight imposes it: asked SemaineA, a son on SemaineB moves to SemaineA. A
  // father on SemaineAB or SemaineQ lets a son on SemaineB keep it.
  if (a.Periode == FCours.Periode) return;
  // Tested first because the next branch would also match and give the son SemaineAB back.
  if (a.Periode == TypeGenrePeriode::SemaineQ && FCours.Periode == TypeGenrePeriode::SemaineAB)
    a.Periode = TypeGenrePeriode::SemaineA;
  else if (a.Periode == TypeGenrePeriode::SemaineAB || a.Periode == TypeGenrePeriode::SemaineQ)
    a.Periode = FCours.Periode;
}

// On weeks, + joins, * keeps the common ones and - removes. The weeks added here are acted on but
// not placed, since AppliquerPoseCours cuts the placed weeks down to the period's fortnight.
void TPoseCours::TPoseEnCours::EtendreDomaine() {
  TypeArgumentsPose& a = FArguments;
  if (a.Periode == TypeGenrePeriode::SemaineA || a.Periode == TypeGenrePeriode::SemaineB) {
    const TypeDomaine LAutre = FPose.FBase->ParametresAnnee()->GetDomaineFrequence(
        a.Periode == TypeGenrePeriode::SemaineA ? TypeFrequencePlace::QZ2
                                                : TypeFrequencePlace::QZ1);
    // With weeks 1 to 4 in the calendar, 1 and 3 being SemaineA, a course placed in week 4 and
    // asked for SemaineA on 1 and 3 gains {2,4} minus {4}, so week 2, and the pose acts on weeks 1
    // to 3.
    a.Domaine = a.Domaine +
                ((FPose.PeriodesRecouvrantes(ToutesSemaines(), FCours.NumeroCalendrier) * LAutre) -
                 FCours.DomaineCours);
  }
  a.Domaine = FPose.PeriodesRecouvrantes(a.Domaine, FCours.NumeroCalendrier);
}

// Must follow GarderPlace, which may replace the place tested here. A son with no place counts as
// deposed even if it was not placed; another course has to have been placed.
void TPoseCours::TPoseEnCours::QualifierPose() {
  FDepose = EstDepose(FArguments.Etat) &&
            (FEtaitPlace || (FFils && FArguments.Place >= FPose.PasDePlace()));
  FPlacement = EstPlace(FArguments.Etat);
}

bool TPoseCours::TPoseEnCours::RestreindreDomaine() {
  TypeArgumentsPose& a = FArguments;
  // A simple course that is off the grid before and after the pose. If its state, duration and
  // period do not change there is nothing to write and the pose ends; otherwise all the weeks
  // asked are kept for the split.
  if (!(FPlacement || FEtaitPlace || FPere || FFils)) {
    if (a.Etat == FCours.Etat && a.Duree == FCours.Duree && a.Periode == FCours.Periode)
      return false;
    FDomaineFractionnement = a.Domaine;
    return true;
  }
  // Taken before the next line narrows the weeks. For a course possible in weeks 1 to 10 and
  // placed in 1 to 5, a depose asked on 4 to 8 splits on 4 to 8 but acts on 4 and 5.
  FDomaineFractionnement = a.Domaine * FCours.DomainePotentiel;
  a.Domaine = FDepose ? a.Domaine * FCours.DomaineCours : a.Domaine * FCours.DomainePotentiel;
  // No week left ends the pose, except for a depose of a course placed in no week and whose period
  // meets none of its potential weeks: its record is still written.
  if (a.Domaine.EstVide())
    return FDepose && FCours.DomaineCours.EstVide() &&
           (FCours.DomainePotentiel * FPose.DomaineFrequence(FCours.Periode)).EstVide();
  // Done once the pose is known to go on, before room is looked for and before the violations are
  // recomputed from these values.
  InvaliderValeurs();
  // When locked or historical courses may give way, room is made before the split and the history,
  // so a refusal leaves both undone. Without those flags PreparerPlacement does it later. A son
  // kept at its place looks for no room, its father having done so.
  if (FPlacement &&
      (a.Drapeaux.Contient(dpFairePlaceVerrouilles) ||
       a.Drapeaux.Contient(dpFairePlaceHistoriques)) &&
      !a.Drapeaux.Contient(dpConserverPlace))
    return FairePlace();
  return true;
}

// The relaxed values forgotten but for the course (its father's for a son
// kept at its place).
void TPoseCours::TPoseEnCours::InvaliderValeurs() {
  const uint32_t LGarde =
      FArguments.Drapeaux.Contient(dpConserverPlace) ? FCours.NumeroCoursPere : FArguments.Cours;
  // Either set may be absent. The own values are created by MajViolations on first need and
  // outlive the pose, so values from an earlier pose must be dropped here.
  if (FPose.FValeursPropres) FPose.FValeursPropres->Valeurs().InvaliderSaufCours(LGarde);
  if (FPose.FValeursExternes) FPose.FValeursExternes->Valeurs().InvaliderSaufCours(LGarde);
}

bool TPoseCours::TPoseEnCours::FairePlace() {
  const TypeArgumentsPose& a = FArguments;
  return FPose.FairePlaceCoursCourant(a.DateEffet, a.Cours, a.Drapeaux, a.Domaine, a.Periode,
                                      a.Duree, a.Place, FResultat, FDispositions);
}

bool TPoseCours::TPoseEnCours::Fractionner() {
  const TypeArgumentsPose& a = FArguments;
  // A son is not split on its own here.
  if (!FFils) {
    // Widened to whole calendar periods, so the split does not cut through one.
    const TypeDomaine LFraction =
        FPose.PeriodesRecouvrantes(FDomaineFractionnement, FCours.NumeroCalendrier);
    // Splits only if potential weeks remain outside. For a course possible in weeks 1 to 10 and a
    // fraction of 4 to 8, weeks 1 to 3, 9 and 10 remain and it is split; with a fraction of 1 to
    // 10 it is left whole.
    if (!(FCours.DomainePotentiel - LFraction).EstVide()) {
      uint32_t LNouveau = 0;
      const TypeModeAuto LMode = a.Drapeaux.Contient(dpRespecterPropFixe)
                                     ? TypeModeAuto::cModeAutomatique
                                     : TypeModeAuto::cModeManuel;
      FResultat.Refus = ServiceRequis<IServiceCours>(FPose.FBase)
                            ->Fractionner(a.Cours, LFraction, LMode, LNouveau);
      // The success code is taken out so that an empty set means success, here and for the callers
      // that test Refus.
      FResultat.Refus.Exclure(CODE_REFUS_OK);
      FResultat.NumeroFractionne = LNouveau;
      if (!FResultat.Refus.EstVide()) return false;
    }
  }
  // Read again because the split may have changed the course; this is reached for sons and unsplit
  // courses too.
  FFilsVolatiles = FPose.Lire(a.Cours).CoursFilsVolatiles;
  return true;
}

// The history of the course's weeks, at its new place (a son's relative to
// its father's) when it stays on the grid.
void TPoseCours::TPoseEnCours::Historiser() {
  const TypeArgumentsPose& a = FArguments;
  IPtr<IServiceCoursBasNiveau> LEcrivain = ServiceRequis<IServiceCoursBasNiveau>(FPose.FBase);
  // A depose records the weeks without a new place.
  if (FDepose) {
    LEcrivain->HistoriserStd(a.Cours, a.DateEffet, a.Domaine);
    return;
  }
  uint32_t LPlace = a.Place;
  // A son's place is an offset from its father: offset 3 under a father at 40 is recorded as 43. A
  // value meaning "no place" is not shifted.
  if (FFils && LPlace < FPose.PasDePlace())
    LPlace += FPose.FBase->XiCours()->PlaceReelleDuCours(FCours.NumeroCoursPere);
  LEcrivain->HistoriserStd(a.Cours, LPlace, a.DateEffet, a.Domaine);
}

bool TPoseCours::TPoseEnCours::PreparerPlacement() {
  const TypeArgumentsPose& a = FArguments;
  if (!FPlacement) return true;
  // The other half of the choice made in RestreindreDomaine. The flag tests come before
  // FairePlace, which has effects and must run only when all three flags are absent.
  if (!a.Drapeaux.Contient(dpFairePlaceVerrouilles) &&
      !a.Drapeaux.Contient(dpFairePlaceHistoriques) && !a.Drapeaux.Contient(dpConserverPlace) &&
      !FairePlace())
    return false;
  // Comes after the making of room, so a refusal there returns before this depose. The old weeks
  // must be gone before the record is rewritten at the new place.
  if (FEtaitPlace && !DeposerAnciennesSemaines()) return false;
  // The sons are moved before AppliquerPoseCours poses them, because it keeps each son at the
  // place then in its record.
  if (FPere && FFilsVolatiles && a.Drapeaux.Contient(dpReorganiserFilsVolatiles))
    FPose.ReorganiserFils(a.Cours, a.Place, a.Periode, FDispositions);
  return true;
}

// The weeks asked where the course is placed now, deposed before the
// re-pose.
bool TPoseCours::TPoseEnCours::DeposerAnciennesSemaines() {
  // Read again rather than taken from FCours, since the split or the making of room may have
  // changed the weeks placed.
  const TypeCours LAvant = FPose.Lire(FArguments.Cours);
  const TypeDomaine LAnciennes = FArguments.Domaine * LAvant.DomaineCours;
  // None of the weeks asked is occupied by the course, so there is nothing to take off.
  if (LAnciennes.EstVide()) return true;
  TypeArgumentsPose d = FArguments;
  d.Domaine = LAnciennes;
  d.Place = FPose.PasDePlace();
  d.Etat = TypeEtatCours::APoser;
  // The weeks are taken off under the period they were placed with, not the new one.
  d.Periode = LAvant.Periode;
  // Tells EcrirePoseCours that a new place follows, so memos are kept.
  d.Drapeaux.Inclure(dpDeposeAvantRepose);
  // With this flag left in, GarderPlace would replace the "no place" set above by the place in the
  // record.
  d.Drapeaux.Exclure(dpConserverPlace);
  FPose.PoserCoursCourant(d, FResultat, FDispositions);
  // The nested pose returns nothing; its outcome is read from the shared result, where a refusal
  // stops the outer pose too.
  return FResultat.Refus.EstVide();
}

void TPoseCours::TPoseEnCours::AnnulerSiRessourcesAbsentes() {
  // Fathers are skipped because each son goes through this step in its own pose.
  if (!FPlacement || FPere || FArguments.Drapeaux.Contient(dpRespecterPropFixe)) return;
  TypePlaceEtDuree LPose;
  // Read from the table, so this step must come after AppliquerPoseCours has written the new
  // place.
  FPose.FBase->XiCours()->GetPlaceEtDuree(FArguments.Cours, LPose);
  AnnulerPourAbsences(FPose.FBase, FArguments.Cours, LPose);
}

// The single path for placing, moving and deposing, and it re-enters itself. An early return is
// not an exception: the caller learns of a refusal from AResultat. The order of the steps is
// fixed, as each one uses arguments settled by those before it.
void TPoseCours::PoserCoursCourant(const TypeArgumentsPose& AArguments,
                                   TypeResultatPlacement& AResultat,
                                   TypeMeilleureDispositionsFilsVolatiles& ADispositions) {
  // First, so that too deep a recursion throws before the course is read or locked.
  TNiveau LNiveau(*this, AArguments.Cours);
  TPoseEnCours LPose(*this, AArguments, AResultat, ADispositions);
  const TPopTracePose LPopTrace{LPose.TracerEntree()};
  // Opened at each level and closed by Terminer at the very end; an early return or an exception
  // leaves it to its destructor.
  TVerrouFairePlacePose LVerrouFairePlace(FBase);
  LPose.GarderPlace();
  LPose.EtendreDomaine();
  LPose.QualifierPose();
  // Fractionner is not reached when no week is left to act on. Returning here leaves this course's
  // own pose unwritten.
  if (!LPose.RestreindreDomaine() || !LPose.Fractionner()) return;
  LPose.Historiser();
  // This level's own compaction lock, released by this level only.
  TVerrouCompactagePose LCompactage(FBase, {AArguments.Cours});
  // Taken before PreparerPlacement, so it covers the deposes made there and the writing of the
  // record.
  LCompactage.Prendre();
  if (!LPose.PreparerPlacement()) return;
  // The settled arguments are passed, not AArguments, whose weeks, place and period may have been
  // changed by the steps.
  AppliquerPoseCours(LPose.Arguments(), LPose.Arguments().Drapeaux, LPose.Placement(), AResultat,
                     ADispositions);
  LPose.AnnulerSiRessourcesAbsentes();
  LCompactage.Liberer();
  // Ends the lock with the weeks really acted on, after the compaction lock has been released.
  LVerrouFairePlace.Terminer(LPose.Arguments().Domaine);
}

void TPoseCours::AppliquerPoseCours(const TypeArgumentsPose& AArguments,
                                    TypeDrapeauxPoseCours ADrapeaux, bool APlacement,
                                    TypeResultatPlacement& AResultat,
                                    TypeMeilleureDispositionsFilsVolatiles& ADispositions) {
  TXiCours* tc = FBase->XiCours();
  // A deposed son keeps its place; a deposed course (not a son) that is not
  // every week is left in no fortnight.
  TypeCours c = Lire(AArguments.Cours);
  const bool LFils = c.Parente == TypeParenteCours::CoursFils;
  uint32_t LPlace = AArguments.Place;
  TypeGenrePeriode LPeriode = AArguments.Periode;
  // The place asked can mean "none" for a son, whose record must still hold its offset from the
  // father.
  if (LFils && LPlace >= PasDePlace()) LPlace = c.Place;
  if (!LFils) {
    if (EstDepose(AArguments.Etat) && LPeriode != TypeGenrePeriode::SemaineAB)
      LPeriode = TypeGenrePeriode::SemaineQ;
    // Tested on the period as just adjusted: a course on SemaineA that is deposed becomes
    // SemaineQ, and if its alternation is automatic the number is computed again.
    if (LPeriode != TypeGenrePeriode::SemaineAB && c.AlternanceAutomatique)
      ADrapeaux.Inclure(dpAlternance);
  }
  // The weeks placed, and the place the violations are brought up to date at.
  const TypeDomaine LDomaineCours =
      APlacement ? AArguments.Domaine * c.DomainePotentiel * DomaineFrequence(LPeriode)
                 : TypeDomaine();
  // For a depose this is the place being left, where the violations must be recomputed. It has to
  // be taken now, as EcrirePoseCours overwrites the record's place.
  uint32_t LPlaceGardee = APlacement ? LPlace : c.Place;
  // A course taken off the grid leaves the lunch occupation cache.
  TRequetesCacheOccupation* LCache = FBase->RequetesCacheOccupation();
  // Done before the write, which empties the course's weeks; the cache needs the old ones.
  if (!APlacement && LCache) LCache->EnleverCours(AArguments.Cours, c.DomaineCours);
  // A father placed is written before its sons, deposed after them; a son's
  // place for the violations is its real one.
  if (c.Parente == TypeParenteCours::CoursPere) {
    // Each son is posed with a copy of the father's arguments, in a nested pose one level down.
    auto PoserFils = [&] {
      for (uint32_t f : tc->ListerCoursFils(AArguments.Cours)) {
        TypeArgumentsPose s = AArguments;
        s.Cours = f;
        // The father's place, new when placing and old when deposing, from which the son's real
        // place is worked out for the violations.
        s.PlaceReference = LPlaceGardee;
        s.Drapeaux = ADrapeaux;
        // Makes GarderPlace restore the son's own place and stops the son from looking for room
        // again.
        s.Drapeaux.Inclure(dpConserverPlace);
        s.Drapeaux.Inclure(dpReorganiserFilsVolatiles);
        // This flag is worked out for the father's own record and is not handed down.
        s.Drapeaux.Exclure(dpAlternance);
        // Makes the son's pose take the duration from its own record.
        s.Duree = 0;
        PoserCoursCourant(s, AResultat, ADispositions);
      }
    };
    // The father is written first because the sons' history adds their offset to his real place,
    // which must already be the new one.
    if (APlacement) {
      EcrirePoseCours(AArguments.Cours, c, AArguments, ADrapeaux, LPlace, LPeriode,
                      AArguments.Duree, LDomaineCours);
      PoserFils();
    } else {
      // While the sons are deposed the father still stands at his old place, so their real places
      // can still be found.
      PoserFils();
      // Posing the sons may have changed the father's record; writing the earlier copy would undo
      // that.
      c = Lire(AArguments.Cours);
      EcrirePoseCours(AArguments.Cours, c, AArguments, ADrapeaux, LPlace, LPeriode,
                      AArguments.Duree, LDomaineCours);
    }
  } else {
    EcrirePoseCours(AArguments.Cours, c, AArguments, ADrapeaux, LPlace, LPeriode, AArguments.Duree,
                    LDomaineCours);
    if (LFils) {
      // A son posed along with its father uses the place handed down; one posed alone reads its
      // father's record.
      const uint32_t LBase = ADrapeaux.Contient(dpConserverPlace) ? AArguments.PlaceReference
                                                                  : Lire(c.NumeroCoursPere).Place;
      // Summed in 64 bits so that it cannot wrap, then capped at "no place". With 200 places a
      // week, offset 3 under a father at 40 gives 43, and under a father off the grid at 200 gives
      // 203, capped to 200.
      LPlaceGardee = std::min<uint64_t>(uint64_t(LPlaceGardee) + LBase, PasDePlace());
    }
    // Added after the write, with the weeks really placed. A father is not added himself; his sons
    // are, in their own poses.
    if (APlacement && LCache) LCache->AjouterCours(AArguments.Cours, LDomaineCours);
  }
  // Covers the weeks acted on, not just those placed, so weeks the course has left are brought up
  // to date too. It comes last because it needs the new records.
  MajViolations(AArguments.Cours, AArguments.Domaine, ADrapeaux, LPlaceGardee);
}

// Changes the caller's record as well as the table, so what the caller needs of the old values
// must be saved before the call.
void TPoseCours::EcrirePoseCours(uint32_t ACours, TypeCours& ARecord,
                                 const TypeArgumentsPose& AArguments,
                                 TypeDrapeauxPoseCours ADrapeaux, uint32_t APlace,
                                 TypeGenrePeriode APeriode, uint32_t ADuree,
                                 const TypeDomaine& ADomaineCours) {
  const bool LFils = ARecord.Parente == TypeParenteCours::CoursFils;
  ARecord.EstExtrait = AArguments.Extrait;
  ARecord.Etat = AArguments.Etat;
  ARecord.Place = APlace;
  ARecord.Duree = ADuree;
  ARecord.Periode = APeriode;
  ARecord.DomaineCours = ADomaineCours;
  ARecord.DerniereModif = HeureCouranteModele();
  // A reason left by an earlier failure no longer holds once the course is written again.
  ARecord.RaisonEchec = TypeRaisonEchec::Indetermine;
  // One fortnight is added to the choice without removing the other: a choice of S1 posed on
  // SemaineB becomes S1 and S2. SemaineAB sets both and SemaineQ leaves the choice as it was.
  switch (APeriode) {
    case TypeGenrePeriode::SemaineA:
      ARecord.ChoixSemaine.Inclure(TypeSemaineFrequence::S1);
      break;
    case TypeGenrePeriode::SemaineB:
      ARecord.ChoixSemaine.Inclure(TypeSemaineFrequence::S2);
      break;
    case TypeGenrePeriode::SemaineAB:
      ARecord.ChoixSemaine = TypeChoixSemaine{TypeSemaineFrequence::S1, TypeSemaineFrequence::S2};
      break;
    case TypeGenrePeriode::SemaineQ:
      break;
  }
  // Computed from the record, so it must follow the new period and weeks and come before the
  // write. Sons and other courses each answer to their own flag.
  if ((LFils && ADrapeaux.Contient(dpAlternanceFils)) ||
      (!LFils && ADrapeaux.Contient(dpAlternance)))
    ARecord.NumeroAlternance = FBase->RequetesAlternance()->AlternanceDuCours(ARecord);
  ServiceRequis<IServiceCoursBasNiveau>(FBase)->DoModifierCours(ACours, ARecord);
  if (ADrapeaux.Contient(dpConserverTousAmenagements)) return;
  // The service is optional: without it the course is written and the arrangements are left alone.
  if (IPtr<IServiceSubstitut> s = ServiceRecense<IServiceSubstitut>(FBase)) {
    // A depose that precedes a re-pose is handled as if the course stayed placed, and its memos
    // are kept for the new place.
    const bool LAvantRepose = ADrapeaux.Contient(dpDeposeAvantRepose);
    // Covers every week except the protected ones, not just the weeks of this pose; with none
    // protected, that is all weeks.
    s->SupprimerAmenagementsALaSemaine(ACours, ADrapeaux.Contient(dpConserverAnnulations),
                                       ADrapeaux.Contient(dpConserverMemos) || LAvantRepose,
                                       LAvantRepose || EstPlace(AArguments.Etat),
                                       ADrapeaux.Contient(dpConserverSubstituts),
                                       ToutesSemaines() - AArguments.Proteges);
  }
}

void TPoseCours::MajViolations(uint32_t ACours, const TypeDomaine& ADomaine,
                               TypeDrapeauxPoseCours ADrapeaux, uint32_t APlaceGardee) {
  TGestionViolationsBase* g = TGestionViolationsBase::DeLaBase(*FBase);
  // Without active management nothing is computed, and the own values are not even created.
  if (!TGestionViolationsBase::GestionActive(g)) return;
  // Values supplied from outside take precedence; the own ones are built the first time they are
  // needed and reused by later poses.
  IValeursAssouplies* v = FValeursExternes;
  if (!v) {
    if (!FValeursPropres)
      FValeursPropres = CreerValeursAssoupliesGestion(
          FBase, g->Contraintes()->ContexteCours()->InfoBase, nullptr);
    v = FValeursPropres.get();
  }
  g->MajViolationsCoursNumero(ACours, ADomaine, *v, APlaceGardee,
                              ADrapeaux.Contient(dpRespecterPropFixe)
                                  ? TypeModeAuto::cModeAutomatique
                                  : TypeModeAuto::cModeManuel,
                              ADrapeaux.Contient(dpConserverPlace));
}

// Both the making of room and PreparerPlacement may ask for the same father, and the second
// request finds the arrangements already there.
void TPoseCours::ReorganiserFils(uint32_t APere, uint32_t APlace, TypeGenrePeriode APeriode,
                                 TypeMeilleureDispositionsFilsVolatiles& ADispositions) {
  if (!ADispositions.EstRenseignePour(APere)) {
    // Computed once for the entry wrapper, even when nothing is found.
    TypeMeilleureDispositionsFilsVolatiles LCalcul;
    if (!GetDispositionsFilsVolatiles(FBase)->CalculerMeilleuresDispositionsFils(APere, LCalcul))
      LCalcul.Vider();
    // Set even when the result is empty, so that the next call recognises this father and does not
    // start the calculation again.
    LCalcul.NumeroPere = APere;
    TypeMeilleureDispositionsFilsVolatiles::Copier(LCalcul, ADispositions);
  }
  DisposerLesFilsDeLaMeilleureFacon(APere, APlace, APeriode, ADispositions);
}

void TPoseCours::DisposerLesFilsDeLaMeilleureFacon(
    uint32_t APere, uint32_t APlace, TypeGenrePeriode APeriode,
    TypeMeilleureDispositionsFilsVolatiles& ADispositions) {
  if (TraceCalculActive(KTraceDisposition, true))
    EcrireTraceCalcul(
        Format(u"DisposerLesFilsDeLaMeilleureFacon cours %u, meilleur disposition ", {APere}) +
        u"\"TODO\"");
  if (!ADispositions.EstRenseignePour(APere)) return;
  const int32_t LLigne = APeriode == TypeGenrePeriode::SemaineB ? 1 : 0;
  const auto& LLignes = ADispositions.DispositionsParPlaceEtSemaine[LLigne];
  // Keeps the index within the table; a place beyond it, such as "no place", leaves the sons where
  // they are.
  if (APlace >= LLignes.size()) return;
  IPtr<IServiceCoursBasNiveau> LEcrivain = ServiceRequis<IServiceCoursBasNiveau>(FBase);
  for (const TypeDispositionFils& d : ADispositions.GetAgencement(int32_t(APlace), LLigne)) {
    TypeCours f;
    // The arrangement may name a son that no longer exists; it is skipped and the others are still
    // moved.
    if (!FBase->XiCours()->ArticleExiste(d.Numero)) continue;
    FBase->XiCours()->LireExistant(d.Numero, f);
    // A son already where it should be is not written again.
    if (f.Place == d.PlaceRelative && f.Periode == d.Periode) continue;
    // Just the relative place and the period change, written straight through the low-level
    // service: no room is looked for here, and the father's own pose follows with the sons.
    f.Place = d.PlaceRelative;
    f.Periode = d.Periode;
    LEcrivain->DoModifierCours(d.Numero, f);
  }
}

// Searches for the courses in the way, takes them off if no stop condition was met, then checks
// that they are really gone. Returns true when the place is free.
bool TPoseCours::FairePlaceCoursCourant(const TypeDateEffet& ADateEffet, uint32_t ACours,
                                        TypeDrapeauxPoseCours ADrapeaux,
                                        const TypeDomaine& ADomaine, TypeGenrePeriode APeriode,
                                        uint32_t ADuree, uint32_t APlace,
                                        TypeResultatPlacement& AResultat,
                                        TypeMeilleureDispositionsFilsVolatiles& ADispositions) {
  // A course in no fortnight is given no search: there is nothing to make room for.
  if (APeriode == TypeGenrePeriode::SemaineQ) return true;
  const TypeCours c = Lire(ACours);
  TypeDomaine LDomaine = ADomaine;
  if (!ADrapeaux.Contient(dpRespecterPropFixe))
    LDomaine = PeriodesRecouvrantes(LDomaine, c.NumeroCalendrier);
  // Only the weeks of the fortnight are searched: for weeks 1 to 4 on SemaineA, with 1 and 3 in
  // that fortnight, weeks 1 and 3.
  TypePlaceEtDuree LCherche =
      PlaceEtDuree(APlace, ADuree, APeriode, LDomaine * DomaineFrequence(APeriode));
  // Done before the search, so the courses in the way are looked for with the sons in their new
  // arrangement.
  if (c.Parente == TypeParenteCours::CoursPere && EstPlace(c.Etat) && c.CoursFilsVolatiles &&
      ADrapeaux.Contient(dpReorganiserFilsVolatiles))
    RedisposerFilsVolatiles(ADateEffet, ACours, c, LDomaine, APlace, APeriode, AResultat,
                            ADispositions);
  const TypeObstaclesSuperposition LArret = ArretsFairePlace(ADrapeaux);
  std::vector<uint32_t> LGenants;
  const TypeObstaclesSuperposition LObstacles =
      ChercherGenantsFairePlace(ADateEffet, ACours, c, ADrapeaux, LArret, LCherche, LGenants);
  // The search may report other conditions too; one shared with the stop set is enough to refuse.
  const bool LPossible = (LObstacles * LArret).EstVide();
  if (AResultat.Refus.EstVide()) AResultat.CousinsGenants = LGenants;
  TracerFairePlace(LObstacles, LPossible, LGenants, LCherche.Domaine);
  // Nothing in the way is touched when the search was stopped, as part of the courses would then
  // be taken off for a pose that fails.
  if (LPossible)
    for (uint32_t g : LGenants)
      LibererPlaceDuGenant(ADateEffet, ACours, c, APlace, g, LCherche.Domaine, ADrapeaux);
  // Freeing a course can leave it in place, so the list is checked against the table instead of
  // being taken as done.
  const bool LLibre = RetenirGenantsRestants(LGenants, LCherche.Domaine, AResultat);
  // Conditions are left out in one case: courses were in the way and all were removed, so the
  // obstacles they caused no longer hold.
  if (!LPossible || LGenants.empty() || !LLibre)
    AResultat.ConditionsBloquantes = AResultat.ConditionsBloquantes + LObstacles;
  return LPossible && LLibre;
}

// A placed father whose volatile sons are to be arranged is deposed over
// the weeks, its sons arranged for the new place.
void TPoseCours::RedisposerFilsVolatiles(const TypeDateEffet& ADateEffet, uint32_t APere,
                                         const TypeCours& ARecord, const TypeDomaine& ADomaine,
                                         uint32_t APlace, TypeGenrePeriode APeriode,
                                         TypeResultatPlacement& AResultat,
                                         TypeMeilleureDispositionsFilsVolatiles& ADispositions) {
  // The state APoser keeps this nested pose from placing, and so from making room and coming back
  // here.
  TypeArgumentsPose d;
  d.DateEffet = ADateEffet;
  d.Cours = APere;
  d.PlaceReference = PasDePlace();
  d.Domaine = ADomaine;
  d.Periode = ARecord.Periode;
  d.Place = PasDePlace();
  d.Drapeaux.Inclure(dpDeposeAvantRepose);
  d.Etat = TypeEtatCours::APoser;
  PoserCoursCourant(d, AResultat, ADispositions);
  // After the depose, so the sons are rearranged while the father is off the weeks concerned.
  ReorganiserFils(APere, APlace, APeriode, ADispositions);
}

// The courses in the way of ACours at ACherche (a son searched at its
// father's place, its record given the place for the search), the search
// stopped by AArret.
TypeObstaclesSuperposition TPoseCours::ChercherGenantsFairePlace(
    const TypeDateEffet& ADateEffet, uint32_t ACours, const TypeCours& ARecord,
    TypeDrapeauxPoseCours ADrapeaux, const TypeObstaclesSuperposition& AArret,
    TypePlaceEtDuree& ACherche, std::vector<uint32_t>& AGenants) {
  // dpEtudeAnnulationsGrossiere selects the more constraining analysis; otherwise the normal one
  // is used.
  TAnalyseurSuperposition LAnalyseur(FBase, ADateEffet,
                                     ADrapeaux.Contient(dpEtudeAnnulationsGrossiere)
                                         ? cAnalyseContraignante
                                         : cAnalyseNormauxKivAnnuel,
                                     cAnnulationsModeNormal);
  // Held by pointer so that the son's record can be restored before the function ends, and is also
  // restored if the search throws.
  std::unique_ptr<TPlaceProvisoireFils> LProvisoire;
  if (ARecord.Parente == TypeParenteCours::CoursFils) {
    // The table receives the relative place, so this must come before the father's place is added
    // below.
    LProvisoire = std::make_unique<TPlaceProvisoireFils>(FBase->XiCours(), ACours, ACherche.Place,
                                                         ACherche.Duree);
    LAnalyseur.FPereEnPersonnalisation = ARecord.NumeroCoursPere;
    const TypeCours p = Lire(ARecord.NumeroCoursPere);
    // Turns the offset into a real place, in the caller's variable as well: offset 3 under a
    // father at 40 is searched at 43. With the father off the grid the offset is searched as it
    // is.
    if (EstPlace(p.Etat)) ACherche.Place += p.Place;
  }
  const TypeObstaclesSuperposition LObstacles =
      LAnalyseur.ChercherGenants(ACours, ACherche, AArret);
  // Restored now, so that what follows works on the son's true record.
  LProvisoire.reset();
  AGenants = LAnalyseur.GetListeGenantsSimples();
  return LObstacles;
}

// What a course in the way becomes: a normal course deposed; with every
// arrangement kept, the course (or the father's sons) cancelled over its
// weeks; otherwise a historical course or a substitute taken off the weeks
// from the effective date.
void TPoseCours::LibererPlaceDuGenant(const TypeDateEffet& ADateEffet, uint32_t ACours,
                                      const TypeCours& ARecord, uint32_t APlace, uint32_t AGenant,
                                      const TypeDomaine& ADomaine,
                                      TypeDrapeauxPoseCours ADrapeaux) {
  TXiCours* tc = FBase->XiCours();
  // The list was drawn up before any course was freed, so each is checked again; Lire would throw
  // on a missing one.
  if (!tc->ArticleExiste(AGenant)) return;
  const TypeCours LGenant = Lire(AGenant);
  if (LGenant.StatutCours == TypeStatutCours::EnseignementNormal) {
    DeposerCoursGenant(ADateEffet, AGenant, ACours, ADomaine, ADrapeaux);
  } else if (ADrapeaux.Contient(dpConserverTousAmenagements)) {
    IPtr<IServiceSubstitut> s = ServiceRequis<IServiceSubstitut>(FBase);
    // The course being posed is cancelled here, not the one in the way, and only on the weeks they
    // share: a search over weeks 1 to 10 against a course in 4 to 6 cancels 4 to 6. For a father,
    // his sons are cancelled in his stead.
    std::vector<uint32_t> LAnnules{ACours};
    if (ARecord.Parente == TypeParenteCours::CoursPere) LAnnules = tc->ListerCoursFils(ACours);
    for (uint32_t n : LAnnules)
      s->AnnulerCours(n, ADomaine * LGenant.DomaineCours, cacPourFairePlace, 0, {});
  } else {
    TypeDomaine LDates;
    // Gives the weeks that count from the effective date at this place, so earlier weeks of the
    // arrangement are not touched.
    FBase->RequetesCours()->DomaineDeDateEffetCoursAPlace(ACours, APlace, ADateEffet, LDates);
    const TypeDomaine LSemaines = ADomaine * LDates;
    // Tested before StatutDeSubstitut, whose range also takes in the historical status; the other
    // way round, such a course would go to the substitute service.
    if (LGenant.StatutCours == TypeStatutCours::EnseignementHistorique)
      ServiceRequis<IServiceCoursHistorique>(FBase)->Supprimer(AGenant, LSemaines, ACours, true);
    else if (StatutDeSubstitut(LGenant.StatutCours))
      ServiceRequis<IServiceSubstitut>(FBase)->EnleverDomaineSubstitutMemeVerrouille(
          AGenant, LSemaines, ACours);
  }
}

// The courses still placed over ADomaine, kept as the cousins in the way;
// true when none is.
bool TPoseCours::RetenirGenantsRestants(const std::vector<uint32_t>& AGenants,
                                        const TypeDomaine& ADomaine,
                                        TypeResultatPlacement& AResultat) {
  TXiCours* tc = FBase->XiCours();
  std::vector<uint32_t> LRestants;
  // The tests run in this order because reading the state or record needs an existing course. A
  // course still placed, but in other weeks, is not in the way. An empty list gives true.
  for (uint32_t g : AGenants)
    if (tc->ArticleExiste(g) && EstPlace(tc->GetEtat(g)) &&
        !(Lire(g).DomaineCours * ADomaine).EstVide())
      LRestants.push_back(g);
  AResultat.CousinsGenants = LRestants;
  return LRestants.empty();
}

void TPoseCours::DeposerCoursGenant(const TypeDateEffet& ADateEffet, uint32_t AGenant,
                                    uint32_t ACoursPose, const TypeDomaine& ADomaine,
                                    TypeDrapeauxPoseCours ADrapeaux) {
  TXiCours* tc = FBase->XiCours();
  TypeCours g = Lire(AGenant);
  // A son is not removed on its own, and a course already off the grid needs nothing.
  if (g.Parente == TypeParenteCours::CoursFils || !EstPlace(g.Etat)) return;
  TypeDomaine LSemaines;
  // When locked courses may give way, whole calendar periods are deposed, which can exceed the
  // shared weeks. Otherwise just the weeks in common go: a course in 1 to 8 against a search on 5
  // to 12 loses 5 to 8.
  if (ADrapeaux.Contient(dpFairePlaceVerrouilles) && !ADrapeaux.Contient(dpRespecterPropFixe))
    LSemaines = PeriodesRecouvrantes(ADomaine, g.NumeroCalendrier);
  else
    LSemaines = g.DomaineCours * ADomaine;
  // The course is either extracted, when dpRespecterPropFixe is given, or marked as removed, never
  // both.
  const bool LExtraire = ADrapeaux.Contient(dpRespecterPropFixe);
  if (!LExtraire) {
    // Marked as removed to make room, straight into the table.
    g.Familles.Inclure(KFamilleCoursVire);
    // Written before the depose, which reads the course again and so carries the mark along.
    tc->Modifier(AGenant, g);
  }
  if (TraceCalculActive(KTraceFairePlace, true))
    EcrireTraceCalcul(Format(u"Cours %u viré pour FairePlaceCoursCourant sur %s",
                             {AGenant, LSemaines.ToString()}));
  (void)ACoursPose;
  // The course is not a son at this point, so this goes through the course service, which is told
  // that locked courses may be deposed.
  RedeposerCours(ADateEffet, AGenant, LSemaines, LExtraire);
}

}  // namespace tessaron
