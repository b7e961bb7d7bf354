/*
 * Poses, deposes and changes the weeks of timetable courses, turning a client's request into
 * checked calls on FPose and on the other services of the base. Malformed arguments are raised as
 * exceptions, while refusals tied to a course's state come back as codes, which the list
 * operations attach to the course's position in the input. ModifierDomaine is the longest path: it
 * plans the new weeks, then goes back through Deposer and Placer to take a placed normal course
 * off the grid and pose it again. Writes are made inside nested transaction scopes, so a step that
 * throws leaves before Valider is reached. The violation operations at the end act on the base's
 * violations manager and demand that it commits locally.
 */
#include "school/courses/ImplServiceSco_PlacementCours_Direct.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/Format.h"
#include "school/base/BaseXiSco.h"
#include "school/base/ImplServiceSco_CoursLocal.h"
#include "school/base/ServicesAssociation.h"
#include "school/base/ServicesInscrits.h"
#include "school/courses/CoursVolatils.h"
#include "school/courses/VerrousPose.h"
#include "school/engine/AnalyseurSuperposition.h"
#include "school/engine/ContexteContraintes.h"
#include "school/engine/GestionViolations.h"
#include "school/engine/JeuDeContraintesCours.h"
#include "school/engine/OptimisationsCoursPeres.h"
#include "school/engine/ValeursAssoupliesGestion.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/grading/ServiceSco_CahierDeTexte.h"
#include "school/interfaces/timetable/DroitsArgumentsCours.h"
#include "school/interfaces/timetable/ServiceSco_AnnulationCoursDirect.h"
#include "school/interfaces/timetable/ServiceSco_CoursLocal.h"
#include "school/interfaces/timetable/ServiceSco_MemoCours.h"
#include "school/interfaces/timetable/ServiceSco_RelationCoursSubstitut.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresCalculateur.h"
#include "school/model/settings/ParametresConfiguration.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_Calendrier.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/model/timetable/TableSco_MemoCours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/queries/core/RequetesDomaines.h"
#include "school/queries/structure/RequetesAlternance.h"
#include "school/queries/timetable/RequetesCours.h"
#include "service/base/SerialisateurNumeroArticle.h"

namespace tessaron {

namespace placement_cours_direct {
namespace {

TS_RESOURCESTRING(RS_PlacerFils, u"Utilisation de .Placer au lieu de .PlacerFils pour un fils");
TS_RESOURCESTRING(RS_PlacerPourDeposer,
                  u"Utilisation de .Placer au lieu de .Deposer pour déposer un cours");
TS_RESOURCESTRING(RS_PlacementSemaineQ, u"Placement d'un cours en SemaineQ");
TS_RESOURCESTRING(RS_MajAlternances, u"Problème de màj des alternances après placement cours");
TS_RESOURCESTRING(RS_PoserFilsNonFils, u"PoserFils appelé sur cours non fils");
TS_RESOURCESTRING(RS_FilsDepassePere, u"Pose d'un fils dépassant de son père");
TS_RESOURCESTRING(RS_FilsHorsDomainePere, u"Pose d'un fils sur domaine hors de celui de son père");
TS_RESOURCESTRING(RS_DomainesNonDisjoints,
                  u"Modification domaine cours: domaines enlevé et ajouté non disjoints");
TS_RESOURCESTRING(
    RS_MelangeSubstituts,
    u"Mélange de cours normaux et substituts autorisé seulement pour diminuer domaine");
TS_RESOURCESTRING(RS_ViolationsSansGestion,
                  u"Violations non activables si G_Violations non définie");
TS_RESOURCESTRING(RS_ViolationsHorsServeur,
                  u"Violations non activables hors serveur ou mode exclusif");
TS_RESOURCESTRING(RS_ViolationsNonActivees, u"Tentative de mettre à jour violations non activées");
TS_RESOURCESTRING(RS_MajPlusieursCoursAvecPlace,
                  u"Màj violations pour plus d'un cours impose chacun mis à jour à sa place");
TS_RESOURCESTRING(RS_MajViolationsHorsServeur,
                  u"Màj violations impossible hors serveur ou mode exclusif");
// The %s receives the name of the offending parameter, passed by LeverHorsLimites.
TS_RESOURCESTRING(RS_ArgumentHorsLimites, u"Argument hors limites : %s");

// Locked (Impose) and simply posed (Pose) courses both count as placed. Code that must tell them
// apart, such as the lock refusals, compares with Impose itself.
bool EtatPlace(TypeEtatCours AEtat) {
  return AEtat == TypeEtatCours::Impose || AEtat == TypeEtatCours::Pose;
}

// The full mask stands for "no restriction on weeks": it is the domain of a period that is not a
// fortnight, and the whole from which the protected weeks are subtracted.
TypeDomaine SemainesAnnee() {
  return TypeDomaine::DepuisValeur(TypeDomaine::Masque);
}

// No element beyond the enumeration's declared values.
template <class S>
bool EnsembleValide(const S& AEnsemble) {
  // The highest declared ordinal, which supposes values numbered from 0 without gaps. Bits above
  // it can exist because the set is stored in whole bytes.
  constexpr int LDernier = int(NombreValeursEnum<typename S::TypeElement>()) - 1;
  const uint8_t* o = AEnsemble.Octets();
  for (size_t i = 0; i < S::NombreOctets; ++i)
    for (int b = 0; b < 8; ++b) {
      // Storage starts at the byte that contains Min, not at value 0. With Min = 10, byte 0 covers
      // values 8 to 15: bit 2 is value 10, and bits 0 and 1 (values 8 and 9) make the set invalid
      // when they are on.
      const int v = int((size_t(S::Min / 8) + i) * 8) + b;
      if (((o[i] >> b) & 1) && (v < S::Min || v > LDernier)) return false;
    }
  return true;
}

// The conversion to size_t turns a negative value into a very large one, so this single comparison
// refuses both ends of the range.
template <class E>
bool EnumereValide(E AValeur) {
  return size_t(AValeur) < NombreValeursEnum<E>();
}

[[noreturn]] void LeverHorsLimites(const char16_t* AArgument) {
  throw EArgumentInvalide(Format(RS_ArgumentHorsLimites, {AArgument}));
}

// No week outside 1..52: a client's stray bits would reach the stored
// weeks of relations.
void ControlerSemaines(const TypeDomaine& ADomaine, const char16_t* AArgument) {
  if ((ADomaine.ValeurBrute() & ~TypeDomaine::Masque) != 0) LeverHorsLimites(AArgument);
}

// The current article of the courses table saved, restored at the end.
class TCoursCourantSauve {
 public:
  // Save and restore are tied to the scope, so the current article also comes back when a step of
  // the placement throws.
  explicit TCoursCourantSauve(TXiCours* ACours) : FCourant(ACours->Courant()) {
    FCourant->Sauver();
  }
  ~TCoursCourantSauve() { FCourant->Restaurer(); }
  // A copy would call Restaurer a second time for a single Sauver.
  TCoursCourantSauve(const TCoursCourantSauve&) = delete;
  TCoursCourantSauve& operator=(const TCoursCourantSauve&) = delete;

 private:
  // Not owned: it is reached through the courses table, which must outlive this object.
  TGestionCourant_* FCourant;
};

// Reduces a set of refusals to the one code that a TypeCodeRefus can carry. A set holding the
// codes numbered 3 and 7 gives 3; a set with no code from 1 upwards gives CODE_REFUS_OK.
TypeCodeRefus PlusPetitCode(const TypeRefus& ARefus) {
  for (int k = 1; k < KNombreCodesRefus; ++k)
    if (ARefus.Contient(static_cast<TypeCodeRefus>(k))) return static_cast<TypeCodeRefus>(k);
  return CODE_REFUS_OK;
}

}  // namespace
}  // namespace placement_cours_direct

using namespace placement_cours_direct;

// The same base goes to the parent class, to FBase for typed access to the tables, and to FPose,
// so that checks and poses see the same data and transactions.
TServicePlacementCoursDirect::TServicePlacementCoursDirect(TListeProxiesServicesInvocables* AListe,
                                                           TNetBase* ANetBase, TBaseXiSco* ABase)
    : TServiceNebrix(AListe, ANetBase, ABase), FBase(ABase), FPose(ABase) {}

// Tells the proxy which parameters hold article numbers and which table each belongs to. The
// strings spell the method and parameter names used in this class, and ".Elements" designates the
// items of a list; the compiler does not check them, so a renamed parameter has to be carried over
// here by hand.
void TServicePlacementCoursDirect::DeclarerProxies() {
  // A local copy of the pointer lets the lambda capture the base without capturing this.
  TBaseXiSco* B = FBase;
  RecenserProxy(CreerProxyServiceAssociation(
      IServicePlacementCoursDirect::IID, [B](IInfoServiceInvocable* i) {
        TXiClientServeur_* c = B->XiCours();
        DeclarerSerialisateurNumeroArticle(i, u"Placer", u"ACours", c);
        DeclarerSerialisateurNumeroArticle(i, u"Placer", u"ACousinsGenants.Elements", c);
        DeclarerSerialisateurNumeroArticle(i, u"Placer", u"AFractionne", c);
        DeclarerSerialisateurNumeroArticle(i, u"PoserFils", u"ACoursFils", c);
        DeclarerSerialisateurNumeroArticle(i, u"PoserFils", u"ACousinsGenants.Elements", c);
        DeclarerSerialisateurNumeroArticle(i, u"Deposer", u"AListeCours.Elements", c);
        DeclarerSerialisateurNumeroArticle(i, u"ModifierDomaine", u"AListeCours.Elements", c);
        // The one number declared here that refers to the calendars table and not to the courses
        // table.
        DeclarerSerialisateurNumeroArticle(i, u"ModifierDomaine", u"ACalendrier",
                                           B->XiCalendrier());
        DeclarerSerialisateurNumeroArticle(i, u"MettreAJourViolations", u"ACours.Elements", c);
      }));
}

void TServicePlacementCoursDirect::EcrireCours(uint32_t ACours, TypeCours& ARecord) {
  ServiceRequis<IServiceCoursBasNiveau>(FBase)->DoModifierCours(ACours, ARecord);
}

// --- Placer

TypeObstaclesSuperposition TServicePlacementCoursDirect::Placer(
    const TypeDateEffet& ADateEffet, uint32_t ACours, uint32_t APlace,
    const TypeGenrePeriode& AQuinzaine, uint32_t ADuree, const TypeDomaine& ADomaine,
    const TypeDomaine& ADomaineSubstitutsProteges,
    const TypeOptionsPlacementCours& AOptionsPlacement, std::vector<uint32_t>& ACousinsGenants,
    uint32_t& AFractionne, TypeRefus& ARefus) {
  // The outputs are reset before the first check, so an early return or an exception cannot leave
  // the caller with values from a previous call.
  ACousinsGenants.clear();
  AFractionne = 0;
  ARefus = {};
  TypeObstaclesSuperposition LObstacles;
  TXiCours* tc = FBase->XiCours();
  if (!tc->ArticleExiste(ACours)) throw EReferenceInvalide(u"accès cours");
  TypeCours c;
  // The record is read ahead of the argument checks because its duration replaces an ADuree of 0
  // in them.
  tc->LireExistant(ACours, c);
  ControlerArgumentsPlacer(c, APlace, AQuinzaine, ADuree, ADomaine, ADomaineSubstitutsProteges,
                           AOptionsPlacement);
  // A son's place is counted from the start of its father, whereas APlace is a place of the week.
  // PoserFils takes the relative form.
  if (c.Parente == TypeParenteCours::CoursFils) throw EArgumentInvalide(Charger(RS_PlacerFils));
  // Weeks outside the potential domain are dropped, not refused: weeks 1 to 10 asked of a course
  // that may have 5 to 20 are worked as 5 to 10. When nothing remains, the call returns with no
  // obstacle, no refusal and no write.
  const TypeDomaine LTravail = ADomaine * c.DomainePotentiel;
  if (LTravail.EstVide()) return LObstacles;
  const bool LPlace = EtatPlace(tc->GetEtat(ACours));
  ControlerSensPlacement(LPlace, APlace, AQuinzaine);
  // Starts as the caller's date. Only a placed course whose move changes the weeks concerned gets
  // an adjusted one.
  TypeDateEffet LDate = ADateEffet;
  if (LPlace && !DateEffetDuDeplacement(ACours, APlace, ADateEffet, LDate)) {
    ARefus = TypeRefus{CODE_REFUS_DATE_EFFET_AMBIGUE};
    return LObstacles;
  }
  // Checked before the transaction is opened, so a placement stopped here has written nothing.
  LObstacles = ObstaclesAvantPlacement(ACours, c, ADuree, AQuinzaine, LTravail);
  if (!LObstacles.EstVide()) {
    ARefus = TypeRefus{CODE_REFUS_PLACEMENT_INVALIDE};
    return LObstacles;
  }
  // Decided against the period read before the pose. An automatic course of SemaineA placed in
  // SemaineB follows its new period; placed again in SemaineA, it keeps the alternation it has.
  const bool LAlternanceSuit = AQuinzaine != c.Periode && c.AlternanceAutomatique;
  TPorteeTransaction LTransaction(FBase);
  // Declared after the transaction, hence destroyed first: the current article is restored before
  // the transaction scope closes, on a normal exit as on an exception.
  TCoursCourantSauve LCourant(tc);
  TypeResultatPlacement r;
  // Receives the adjusted date and the reduced weeks, not the caller's own values. What the pose
  // refuses is only reported through the outputs; the steps that follow read the stored record
  // again and work on what they find there.
  FPose.PoserCoursAvecOptions(LDate, ACours, r, AOptionsPlacement, ADomaineSubstitutsProteges,
                              ADuree, LTravail, AQuinzaine, APlace);
  LObstacles = r.ConditionsBloquantes;
  ACousinsGenants = r.CousinsGenants;
  AFractionne = r.NumeroFractionne;
  ARefus = r.Refus;
  LimiterFilsVolatiles(ACours);
  if (LAlternanceSuit) SuivreAlternance(ACours);
  CorrigerRegroupement(ACours);
  LTransaction.Valider();
  return LObstacles;
}

// Every argument of Placer checked before any write.
void TServicePlacementCoursDirect::ControlerArgumentsPlacer(
    const TypeCours& ACours, uint32_t APlace, TypeGenrePeriode AQuinzaine, uint32_t ADuree,
    const TypeDomaine& ADomaine, const TypeDomaine& ADomaineSubstitutsProteges,
    const TypeOptionsPlacementCours& AOptions) const {
  // The number of places in a week also serves as the limit for "no place": 0 to LPasDePlace - 1
  // are real places, and anything from LPasDePlace up means none.
  const uint32_t LPasDePlace = FBase->ParametresGrille()->GetPlacesParSemaine();
  if (!EnumereValide(AQuinzaine)) LeverHorsLimites(u"AQuinzaine");
  if (!EnsembleValide(AOptions)) LeverHorsLimites(u"AOptionsPlacement");
  ControlerSemaines(ADomaine, u"ADomaine");
  ControlerSemaines(ADomaineSubstitutsProteges, u"ADomaineSubstitutsProteges");
  // A duration of 0 is accepted and means the course's present one, which the next test
  // substitutes.
  if (ADuree > LPasDePlace) LeverHorsLimites(u"ADuree");
  // The course must end within the week. With 50 places, place 48 and duration 2 end at 50 and
  // pass, while duration 3 gives 51 and is refused. The sum is made in 64 bits so that it cannot
  // wrap.
  if (APlace < LPasDePlace && uint64_t(APlace) + (ADuree ? ADuree : ACours.Duree) > LPasDePlace)
    LeverHorsLimites(u"APlace");
}

// A placed course is deposed by Deposer, and nothing is placed in no
// fortnight.
void TServicePlacementCoursDirect::ControlerSensPlacement(bool AEtaitPlace, uint32_t APlace,
                                                          TypeGenrePeriode AQuinzaine) const {
  const uint32_t LPasDePlace = FBase->ParametresGrille()->GetPlacesParSemaine();
  // An unplaced course given no place passes both tests; only a placed one is sent to Deposer.
  if (APlace >= LPasDePlace && AEtaitPlace) throw EArgumentInvalide(Charger(RS_PlacerPourDeposer));
  if (APlace < LPasDePlace && AQuinzaine == TypeGenrePeriode::SemaineQ)
    throw EArgumentInvalide(Charger(RS_PlacementSemaineQ));
}

// A placed course moved to a place whose weeks from the effective date
// differ: the date adjusted to them when ambiguities may be, false
// otherwise.
bool TServicePlacementCoursDirect::DateEffetDuDeplacement(uint32_t ACours, uint32_t APlace,
                                                          const TypeDateEffet& ADateEffet,
                                                          TypeDateEffet& ADate) {
  // Compares the weeks that the effective date designates at the present place with those it
  // designates at the new place. When they are equal ADate is not touched, so the caller must have
  // set it to the original date beforehand.
  TypeDomaine LActuel, LNouveau;
  FBase->RequetesCours()->DomaineDeDateEffetCours(ACours, ADateEffet, LActuel);
  FBase->RequetesCours()->DomaineDeDateEffetCoursAPlace(ACours, APlace, ADateEffet, LNouveau);
  if (LActuel == LNouveau) return true;
  // The caller turns this false into CODE_REFUS_DATE_EFFET_AMBIGUE and writes nothing.
  if (!ADateEffet.AdapterAmbiguites) return false;
  AjusterDateEffetAuxSemaines(*FBase, ADateEffet, ADate);
  return true;
}

// What forbids the placement: a duration shorter than the sons' reach, or
// no week of the fortnight among the weeks to place.
TypeObstaclesSuperposition TServicePlacementCoursDirect::ObstaclesAvantPlacement(
    uint32_t ACours, const TypeCours& ARecord, uint32_t ADuree, TypeGenrePeriode AQuinzaine,
    const TypeDomaine& ATravail) const {
  TXiCours* tc = FBase->XiCours();
  TypeObstaclesSuperposition LObstacles;
  // Only a shortened duration can leave a son outside, so 0 (unchanged) and longer durations skip
  // the search. Sons at relative place 0 and 1, both of duration 2, reach 2 and 3: a father cut to
  // 3 still holds them, and one cut to 2 gets rasGenantsFreres.
  if (ADuree != 0 && ADuree < ARecord.Duree) {
    uint64_t LEtendue = 1;
    for (uint32_t f : tc->ListerCoursFils(ACours)) {
      const TypeCours& x = tc->Article(f);
      LEtendue = std::max<uint64_t>(LEtendue, uint64_t(x.Place) + x.Duree);
    }
    if (ADuree < LEtendue) LObstacles.Inclure(rasGenantsFreres);
  }
  // A request for SemaineB over weeks that all belong to QZ1 ends here. This obstacle adds to the
  // previous one, so both can be reported together.
  if ((ATravail * DomaineFrequence(AQuinzaine)).EstVide()) LObstacles.Inclure(rasDomaineCoursVide);
  return LObstacles;
}

// A father whose volatile sons have more arrangements than the calculator
// allows keeps them fixed.
void TServicePlacementCoursDirect::LimiterFilsVolatiles(uint32_t ACours) {
  // The record is read again because the pose has just gone through it; writing back the copy held
  // by Placer would bring old values back. The arrangements are counted last, and only for a
  // father whose sons are volatile.
  TypeCours c;
  FBase->XiCours()->LireExistant(ACours, c);
  if (c.Parente == TypeParenteCours::CoursPere && c.CoursFilsVolatiles &&
      GetDispositionsFilsVolatiles(FBase)->TropDAgencements(ACours)) {
    c.CoursFilsVolatiles = false;
    EcrireCours(ACours, c);
  }
}

// A course of automatic alternation placed in another fortnight takes the
// alternation of its new period.
void TServicePlacementCoursDirect::SuivreAlternance(uint32_t ACours) {
  // Must run after the pose: the alternation is worked out from the period now stored. A refusal
  // is raised as an exception, which makes Placer leave before it validates the pose.
  TypeCours c;
  FBase->XiCours()->LireExistant(ACours, c);
  const uint32_t LCours[] = {ACours};
  TypeRefusMultiple m = ServiceRequis<IServiceCours>(FBase)->ModifierAlternance(
      LCours, SemainesAnnee(), FBase->RequetesAlternance()->AlternanceDuCours(c));
  if (!m.empty()) throw EEtapeRefusee(Charger(RS_MajAlternances));
}

// The weeks of a fortnight, every week for any other period.
TypeDomaine TServicePlacementCoursDirect::DomaineFrequence(TypeGenrePeriode APeriode) const {
  if (APeriode == TypeGenrePeriode::SemaineA)
    return FBase->ParametresAnnee()->GetDomaineFrequence(TypeFrequencePlace::QZ1);
  if (APeriode == TypeGenrePeriode::SemaineB)
    return FBase->ParametresAnnee()->GetDomaineFrequence(TypeFrequencePlace::QZ2);
  return SemainesAnnee();
}

// Takes TISC_Regroupement out of a father's print options when a son differs from it in duration
// or period. One differing son is enough, so the search stops after a single write. It never puts
// the option back, and it does nothing for an absent course or one that is not a father, which is
// why Placer can call it on any course it has placed.
void TServicePlacementCoursDirect::CorrigerRegroupement(uint32_t APere) {
  TXiCours* tc = FBase->XiCours();
  TypeCours p;
  if (!tc->ArticleExiste(APere)) return;
  tc->LireExistant(APere, p);
  if (p.Parente != TypeParenteCours::CoursPere || !p.ImpressionMonoBloc.Contient(TISC_Regroupement))
    return;
  for (uint32_t f : tc->ListerCoursFils(APere)) {
    const TypeCours& x = tc->Article(f);
    if (x.Duree != p.Duree || x.Periode != p.Periode) {
      p.ImpressionMonoBloc.Exclure(TISC_Regroupement);
      EcrireCours(APere, p);
      return;
    }
  }
}

// --- PoserFils

TypeObstaclesSuperposition TServicePlacementCoursDirect::PoserFils(
    const TypeDateEffet& ADateEffet, uint32_t ACoursFils, uint32_t APlaceRelative,
    const TypeGenrePeriode& AQuinzaine, uint32_t ADuree, const TypeDomaine& ADomaine,
    const TypeOptionsPlacementCours& AOptions, std::vector<uint32_t>& ACousinsGenants) {
  ACousinsGenants.clear();
  TXiCours* tc = FBase->XiCours();
  if (!tc->ArticleExiste(ACoursFils)) throw EReferenceInvalide(u"accès cours");
  TypeCours f;
  tc->LireExistant(ACoursFils, f);
  if (!EnumereValide(AQuinzaine)) LeverHorsLimites(u"AQuinzaine");
  if (!EnsembleValide(AOptions)) LeverHorsLimites(u"AOptions");
  ControlerSemaines(ADomaine, u"ADomaine");
  if (f.Parente != TypeParenteCours::CoursFils)
    throw EArgumentInvalide(Charger(RS_PoserFilsNonFils));
  // The son within its father's length and weeks.
  TypeCours p;
  // The father is read through the son's number; its duration and potential weeks bound what
  // follows.
  tc->LireCoursPere(ACoursFils, p);
  // The relative place counts from the father's start. In a father of duration 4, a son of
  // duration 2 fits at place 2 (2 + 2 = 4) but not at place 3 (5). Nothing has bounded
  // APlaceRelative before this line, so the 64-bit sum is what keeps a huge value from wrapping
  // into range.
  if (uint64_t(APlaceRelative) + (ADuree ? ADuree : f.Duree) > p.Duree)
    throw EArgumentInvalide(Charger(RS_FilsDepassePere));
  // Here <= is inclusion between sets of weeks, not an order between numbers.
  if (!(ADomaine <= p.DomainePotentiel)) throw EArgumentInvalide(Charger(RS_FilsHorsDomainePere));
  // A nested level of the caller's transaction: a failure leaves nothing
  // half-written whoever calls.
  TPorteeTransaction LTransaction(FBase);
  // A father posed over part of its weeks is split off the others first.
  if (!(ADomaine == p.DomainePotentiel)) {
    TypeDomaine LFraction;
    // The split is made on the periods found for these weeks in the father's calendar, not on
    // ADomaine itself, so LFraction can differ from what was asked.
    FBase->RequetesDomaines()->DomainePeriodesRecouvrantes(ADomaine, p.NumeroCalendrier, LFraction);
    uint32_t LNouveau = 0;
    // The father is split, not the son, because the son's place and weeks are held within it.
    TypeRefus LRefus = ServiceRequis<IServiceCours>(FBase)->Fractionner(
        f.NumeroCoursPere, LFraction, cModeManuel, LNouveau);
    // The returned set can contain CODE_REFUS_OK, so it is taken out before emptiness is read as
    // success. The same step precedes the other tests on a TypeRefus in this code.
    LRefus.Exclure(CODE_REFUS_OK);
    if (!LRefus.EstVide()) {
      LTransaction.Valider();
      return {};
    }
  }
  // Called before the pose, while the stored son still has its former place and weeks.
  ServiceRequis<IServiceCoursBasNiveau>(FBase)->HistoriserStd(ACoursFils, ADateEffet, ADomaine);
  TypeResultatPlacement r;
  FPose.PoserCoursFils(ADateEffet, ACoursFils, r, AOptions, ADomaine, ADuree, AQuinzaine,
                       APlaceRelative);
  ACousinsGenants = r.CousinsGenants;
  // The son may have a new duration or period, which can end the father's grouped printing.
  CorrigerRegroupement(f.NumeroCoursPere);
  LTransaction.Valider();
  return r.ConditionsBloquantes;
}

// --- Deposer

TypeRefus TServicePlacementCoursDirect::DeposerUnCours(const TypeDateEffet& ADateEffet,
                                                       uint32_t ACours, const TypeDomaine& ADomaine,
                                                       const TypeDomaine& AProteges,
                                                       const TypeOptionsDeposeCours& AOptions) {
  // Obstacles are required by the call but dropped here: a depose reports refusals only.
  TypeObstaclesSuperposition LObstacles;
  TypeRefus r =
      FPose.DeposerCoursAvecOptions(ADateEffet, ACours, AOptions, ADomaine, AProteges, LObstacles);
  // Once the neutral code is removed, an empty set means deposed, and the caller can compare the
  // result with one exact code.
  r.Exclure(CODE_REFUS_OK);
  return r;
}

TypeRefusMultiple TServicePlacementCoursDirect::Deposer(
    const TypeDateEffet& ADateEffet, std::span<const uint32_t> AListeCours,
    const TypeDomaine& ADomaine, const TypeDomaine& ADomaineSubstitutsProteges,
    const TypeOptionsDeposeCours& AOptionsDepose) {
  ControlerArgumentsReserves(AOptionsDepose);
  TypeRefusMultiple LResultat;
  if (!EnsembleValide(AOptionsDepose)) LeverHorsLimites(u"AOptionsDepose");
  ControlerSemaines(ADomaine, u"ADomaine");
  ControlerSemaines(ADomaineSubstitutsProteges, u"ADomaineSubstitutsProteges");
  // Reached after the argument checks, so a malformed call is raised even when there is nothing to
  // depose.
  if (AListeCours.empty() || ADomaine.EstVide()) return LResultat;
  TPorteeTransaction LTransaction(FBase);
  TGestionViolationsBase* g = TGestionViolationsBase::DeLaBase(*FBase);
  // The optimisation for fathers is used only for a list of several courses on a base that has a
  // violations manager; otherwise the parenthesis is given a null pointer.
  TParentheseCoursPeres LOptimisations(AListeCours.size() > 1 && g ? g->OptimPere() : nullptr, 0,
                                       ADomaine);
  // Each refusal at the course's own position in the input list.
  for (size_t i = 0; i < AListeCours.size(); ++i)
    AjouterRefus(LResultat,
                 DeposerCoursDeLaListe(ADateEffet, AListeCours[i], ADomaine,
                                       ADomaineSubstitutsProteges, AOptionsDepose),
                 int32_t(i));
  // Validated even when some courses were refused. In a list of three whose second course is
  // refused, the result names position 1 and the other two stay deposed.
  LTransaction.Valider();
  return LResultat;
}

// One course of Deposer's list: its refusals, none when it is deposed or
// has no week to depose. A father refused for its split under
// cEtendreDeposeQuinzaineNonPlacee, over one fortnight, is deposed over all
// its potential weeks.
TypeRefus TServicePlacementCoursDirect::DeposerCoursDeLaListe(
    const TypeDateEffet& ADateEffet, uint32_t ACours, const TypeDomaine& ADomaine,
    const TypeDomaine& AProteges, const TypeOptionsDeposeCours& AOptions) {
  TXiCours* tc = FBase->XiCours();
  // An absent course is a refusal here, not an exception as in Placer, so that it does not stop
  // the rest of the list.
  if (!tc->ArticleExiste(ACours)) return TypeRefus{CODE_REFUS_COURS_INEXISTANT};
  TypeCours c;
  tc->LireExistant(ACours, c);
  // Separates "nothing to depose" from "may be deposed", since RefusAvantDepose answers
  // CODE_REFUS_OK in both cases.
  bool LRien = false;
  if (const TypeCodeRefus LCode = RefusAvantDepose(ACours, c, ADomaine, AOptions, LRien);
      LCode != CODE_REFUS_OK)
    return TypeRefus{LCode};
  if (LRien) return {};
  const TypeRefus r = DeposerUnCours(ADateEffet, ACours, ADomaine, AProteges, AOptions);
  const TypeDomaine LQZ1 = FBase->ParametresAnnee()->GetDomaineFrequence(TypeFrequencePlace::QZ1);
  const TypeDomaine LQZ2 = FBase->ParametresAnnee()->GetDomaineFrequence(TypeFrequencePlace::QZ2);
  // The equality is deliberate in its effect: the split must be the sole refusal, and a second
  // code beside it keeps the first answer. The weeks asked must also lie wholly within one
  // fortnight, QZ1 or QZ2.
  const bool LEtendre = r == TypeRefus{CODE_REFUS_FRACTIONNEMENT} &&
                        AOptions.Contient(cEtendreDeposeQuinzaineNonPlacee) &&
                        c.Parente == TypeParenteCours::CoursPere &&
                        (ADomaine <= LQZ1 || ADomaine <= LQZ2);
  if (!LEtendre) return r;
  // Read again after the first attempt, so that the second one covers the potential weeks as they
  // are stored now. It also passes its own option set in place of the caller's.
  tc->LireExistant(ACours, c);
  return DeposerUnCours(ADateEffet, ACours, c.DomainePotentiel, AProteges,
                        TypeOptionsDeposeCours{cAutoriserDeposeVerrouilles});
}

// Why the course may not be deposed over ADomaine (CODE_REFUS_OK: it may);
// ARien when none of its weeks is among them.
TypeCodeRefus TServicePlacementCoursDirect::RefusAvantDepose(uint32_t ACours,
                                                             const TypeCours& ARecord,
                                                             const TypeDomaine& ADomaine,
                                                             const TypeOptionsDeposeCours& AOptions,
                                                             bool& ARien) {
  // Tested ahead of the weeks, so a son is refused without the option even when none of its weeks
  // is concerned.
  if (ARecord.Parente == TypeParenteCours::CoursFils && !AOptions.Contient(cAutoriserDeposeFils))
    return CODE_REFUS_COURS_FILS;
  // The posed weeks count here, not the potential ones: a course can only be deposed where it is
  // posed.
  const TypeDomaine LConcernees = ADomaine * ARecord.DomaineCours;
  ARien = LConcernees.EstVide();
  if (ARien) return CODE_REFUS_OK;
  // Left empty when closed weeks are allowed. The inclusion test that follows then fails by
  // itself, because LConcernees is known not to be empty.
  TypeDomaine LCloturees;
  if (!AOptions.Contient(cAutoriserDeposeCloture))
    LCloturees = FBase->RequetesDomaines()->DomaineCloturesDeCalendrier(ARecord.NumeroCalendrier);
  // Refuses only when all the weeks concerned are closed. With weeks 5 to 10 concerned, closure of
  // 1 to 10 refuses at once; closure of 1 to 7 goes on, and further down stops only a course that
  // cannot be split.
  if (LConcernees <= LCloturees) return CODE_REFUS_COURS_CLOTURE;
  // With this option neither the lock nor a partial closure is looked at.
  if (AOptions.Contient(cAutoriserDeposeVerrouilles)) return CODE_REFUS_OK;
  if (FBase->XiCours()->GetEtat(ACours) == TypeEtatCours::Impose)
    return CODE_REFUS_COURS_VERROUILLE;
  if (!ARecord.Fractionnable && !(LConcernees * LCloturees).EstVide())
    return CODE_REFUS_COURS_FIXE_PARTIELLEMENT_CLOTURE;
  return CODE_REFUS_OK;
}

// --- ModifierDomaine

TypeRefusMultiple TServicePlacementCoursDirect::ModifierDomaine(
    const TypeDateEffet& ADateEffet, std::span<const uint32_t> AListeCours,
    const TypeDomaine& ADomainePotentielAjoute, const TypeDomaine& ADomainePotentielEnleve,
    uint32_t ACalendrier, const TypeModeModifDomaine& AMode) {
  ControlerArgumentsReserves(AMode);
  TypeRefusMultiple LResultat;
  if (!EnumereValide(AMode)) LeverHorsLimites(u"AMode");
  ControlerSemaines(ADomainePotentielAjoute, u"ADomainePotentielAjoute");
  ControlerSemaines(ADomainePotentielEnleve, u"ADomainePotentielEnleve");
  if (AListeCours.empty()) return LResultat;
  // A calendar change alone is real work, so the call ends here only when there is no week to add,
  // none to remove and no calendar.
  if (ADomainePotentielAjoute.EstVide() && ADomainePotentielEnleve.EstVide() && ACalendrier == 0)
    return LResultat;
  // Additions are applied before removals, so a week present in both would simply be removed. The
  // request is refused instead of being settled silently.
  if (!ADomainePotentielAjoute.EstDisjoint(ADomainePotentielEnleve))
    throw EArgumentInvalide(Charger(RS_DomainesNonDisjoints));
  // A calendar of 0 means that the courses keep theirs.
  if (ACalendrier != 0)
    TServiceAccesCoursDirect::ControlerReference(FBase->XiCalendrier(), ACalendrier, false);
  // The outer scope covers the whole batch, while ModifierDomaineCours opens an inner one for each
  // course it changes. A refused course is thus cancelled alone and the others are kept.
  TPorteeTransaction LExterne(FBase);
  // Zeros are filtered only from the list handed to the lock. The loop still runs over the full
  // input, which keeps the positions right.
  std::vector<uint32_t> LACompacter;
  for (uint32_t n : AListeCours)
    if (n != 0) LACompacter.push_back(n);
  TVerrouCompactagePose LCompactage(FBase, std::move(LACompacter));
  LCompactage.Prendre();
  TVerrouFairePlacePose LFairePlace(FBase);
  // Each refusal at the course's own position in the input list; a course
  // left with no potential week is deleted with the others after the loop.
  std::vector<uint32_t> ASupprimer;
  // Parallel to ASupprimer: the same index gives the course in one and its input position in the
  // other, so both must be filled together.
  std::vector<int32_t> LPositionsSupprimes;
  for (size_t i = 0; i < AListeCours.size(); ++i) {
    bool LASupprimer = false;
    const TypeCodeRefus LCode =
        ModifierDomaineCours(ADateEffet, AListeCours[i], ADomainePotentielAjoute,
                             ADomainePotentielEnleve, AMode, ACalendrier, LASupprimer);
    if (LCode != CODE_REFUS_OK) {
      AjouterRefusMultiple(LResultat, LCode, int32_t(i));
    } else if (LASupprimer) {
      ASupprimer.push_back(AListeCours[i]);
      LPositionsSupprimes.push_back(int32_t(i));
    }
  }
  // Called before the outer transaction is validated, so the deletions belong to the same unit of
  // work as the changes.
  SupprimerCoursSansSemaine(ADateEffet, ASupprimer, LPositionsSupprimes, AMode, LResultat);
  // Validation comes first, so the compaction lock is still held while the changes are validated;
  // it is released next, and the cleared places are ended last.
  LExterne.Valider();
  LCompactage.Liberer();
  LFairePlace.Terminer({});
  return LResultat;
}

// One course of ModifierDomaine, checked then changed in a transaction of
// its own; ASupprimer instead when no potential week would be left. A
// placed substitute or historical course changes from the effective date
// only.
TypeCodeRefus TServicePlacementCoursDirect::ModifierDomaineCours(
    const TypeDateEffet& ADateEffet, uint32_t ACours, const TypeDomaine& AAjoute,
    const TypeDomaine& AEnleve, TypeModeModifDomaine AMode, uint32_t ACalendrier,
    bool& ASupprimer) {
  TXiCours* tc = FBase->XiCours();
  if (!tc->ArticleExiste(ACours)) return CODE_REFUS_COURS_INEXISTANT;
  TypeCours c;
  tc->LireExistant(ACours, c);
  // Local copies, because the weeks may be cut down for this course while the caller's domains
  // serve for the rest of the list.
  TypeDomaine A = AAjoute, E = AEnleve;
  // A range test that relies on the declaration order of TypeStatutCours: a status inserted
  // between these two bounds would be covered as well.
  if (EtatPlace(tc->GetEtat(ACours)) &&
      c.StatutCours >= TypeStatutCours::EnseignementRemplacement &&
      c.StatutCours <= TypeStatutCours::EnseignementHistorique) {
    TypeDomaine LDates;
    FBase->RequetesCours()->DomaineDeDateEffetCours(ACours, ADateEffet, LDates);
    // With weeks 10 to 20 to remove and an effective date that covers 15 to 52, only 15 to 20
    // leave this course.
    A = A * LDates;
    E = E * LDates;
    if (AAjoute.EstVide() && AEnleve.EstVide()) return CODE_REFUS_OK;
  }
  TypeDomaine LPotentiel, LAPoser;
  const TypeCodeRefus LCode =
      VerifierModifDomaine(ACours, A, E, AMode, ACalendrier, LPotentiel, LAPoser);
  if (LCode != CODE_REFUS_OK) return LCode;
  // Only flagged: the deletion is made once for all such courses after the loop, and no inner
  // transaction is opened for them.
  if (LPotentiel.EstVide()) {
    ASupprimer = true;
    return CODE_REFUS_OK;
  }
  TPorteeTransaction LInterne(FBase);
  const TypeCodeRefus r =
      AppliquerModifDomaine(ADateEffet, ACours, LAPoser, LPotentiel, AMode, ACalendrier, A, E);
  // AppliquerModifDomaine can refuse after it has already deposed the course and rewritten its
  // weeks, so the cancellation is what restores the course.
  if (r == CODE_REFUS_OK)
    LInterne.Valider();
  else
    LInterne.Annuler();
  return r;
}

// The courses left with no potential week deleted; the deletion's refusals
// are given back at the positions of the input.
void TServicePlacementCoursDirect::SupprimerCoursSansSemaine(const TypeDateEffet& ADateEffet,
                                                             const std::vector<uint32_t>& ACours,
                                                             const std::vector<int32_t>& APositions,
                                                             TypeModeModifDomaine AMode,
                                                             TypeRefusMultiple& AResultat) {
  if (ACours.empty()) return;
  // Locked courses are deleted too: the refusals due to a lock were already given by
  // VerifierModifDomaine.
  TypeOptionsSuppressionCours o{cAutoriserSuppressionVerrouilles};
  if (AMode == cModifDomainePourRemplacementImport) o.Inclure(cConserverSubstituts);
  const TypeRefusMultiple s = ServiceRequis<IServiceCours>(FBase)->Supprimer(ADateEffet, ACours, o);
  // The indices received refer to the reduced list. For an input of four courses with the second
  // and fourth to delete, APositions is {1, 3}, so a refusal at index 1 is reported at position 3.
  // An index outside APositions is ignored.
  for (const TypeRefusUnCode& x : s)
    for (int32_t k : x.IndicesRefuses)
      if (k >= 0 && size_t(k) < APositions.size())
        AjouterRefusMultiple(AResultat, x.CodeRefus, APositions[size_t(k)]);
}

TypeCodeRefus TServicePlacementCoursDirect::VerifierModifDomaine(
    uint32_t ACours, const TypeDomaine& AAjoute, const TypeDomaine& AEnleve,
    TypeModeModifDomaine AMode, uint32_t ACalendrier, TypeDomaine& ANouveauPotentiel,
    TypeDomaine& ADomaineAPoser) {
  // Both results are emptied first: an empty ADomaineAPoser returned with CODE_REFUS_OK tells the
  // next step not to pose the course again.
  ANouveauPotentiel.Vider();
  ADomaineAPoser.Vider();
  TXiCours* tc = FBase->XiCours();
  if (!tc->ArticleExiste(ACours)) return CODE_REFUS_COURS_INEXISTANT;
  TypeCours c;
  tc->LireExistant(ACours, c);
  // Only additions are limited for these courses; a plain reduction passes. The exception ends the
  // whole batch, whereas the code returned for the other statuses concerns this course alone.
  if (c.StatutCours != TypeStatutCours::EnseignementNormal && !AAjoute.EstVide()) {
    if (c.StatutCours == TypeStatutCours::EnseignementRemplacement ||
        c.StatutCours == TypeStatutCours::EnseignementAnnule ||
        c.StatutCours == TypeStatutCours::EnseignementPermanence)
      throw EArgumentInvalide(Charger(RS_MelangeSubstituts));
    return CODE_REFUS_STATUS_COURS;
  }
  // A locked course loses no week with every constraint kept.
  TypeDomaine LEnleve = AEnleve;
  const TypeEtatCours LEtat = tc->GetEtat(ACours);
  if (AMode == cModifDomaineToutesContraintes && LEtat == TypeEtatCours::Impose) {
    // The removal is ignored and any addition is kept. A locked course on weeks 1 to 10, asked to
    // gain 11 and 12 and to lose 3, ends with 1 to 12. With nothing to add, the request has no
    // effect left and is refused.
    LEnleve.Vider();
    if (AAjoute.EstVide()) return CODE_REFUS_COURS_VERROUILLE;
  }
  ANouveauPotentiel = (c.DomainePotentiel + AAjoute) - LEnleve;
  // A son changes its weeks only to leave with none, when it shares a
  // resource with a brother.
  if (c.Parente == TypeParenteCours::CoursFils &&
      !(ANouveauPotentiel.EstVide() && FrerePartageRessource(ACours)))
    return CODE_REFUS_COURS_FILS;
  switch (c.StatutCours) {
    case TypeStatutCours::EnseignementRemplacement:
    case TypeStatutCours::EnseignementAnnule:
    case TypeStatutCours::EnseignementPermanence:
      // These courses cannot lose a week that the configuration locks. Weeks already cut by the
      // effective date are no longer in LEnleve, so they do not cause a refusal.
      if (!(LEnleve * FBase->ParametresConfiguration()->GetDomaineVerrouSemaines()).EstVide())
        return CODE_REFUS_COURS_VERROUILLE;
      ADomaineAPoser = ANouveauPotentiel;
      return CODE_REFUS_OK;
    case TypeStatutCours::EnseignementHistorique:
      ADomaineAPoser = ANouveauPotentiel;
      return CODE_REFUS_OK;
    default:
      break;
  }
  TypeDomaine LPeriodes;
  // A normal course takes its potential weeks from the periods of a calendar, the new one when it
  // is given. The result can differ from the plain sum and difference made above, hence the
  // reassignment.
  FBase->RequetesDomaines()->DomainePeriodesRecouvrantes(
      ANouveauPotentiel, ACalendrier ? ACalendrier : c.NumeroCalendrier, LPeriodes);
  ANouveauPotentiel = LPeriodes;
  // An unplaced course only has potential weeks to change: there is no place to verify and nothing
  // to pose.
  if (ANouveauPotentiel.EstVide() || !EtatPlace(LEtat)) return CODE_REFUS_OK;
  // The potential domain keeps the weeks of both fortnights, but a course of SemaineA is posed
  // only on those of QZ1.
  ADomaineAPoser = ANouveauPotentiel * DomaineFrequence(c.Periode);
  // The course keeps potential weeks but has none in its fortnight. AppliquerModifDomaine then
  // deposes a normal course and does not pose it again.
  if (ADomaineAPoser.EstVide()) return CODE_REFUS_OK;
  return VerifierPlaceModifDomaine(ACours, c, ADomaineAPoser);
}

// A relation of the son names a resource one of its brothers holds.
bool TServicePlacementCoursDirect::FrerePartageRessource(uint32_t AFils) const {
  TXiRelationCoursRessource* tr = FBase->XiRelationCoursRessource();
  std::vector<uint32_t> LFreres;
  FBase->XiCours()->ListerCoursFreres(AFils, LFreres);
  bool LFrereCommun = false;
  // A resource is recognised by its kind and its number together, and a single match with any
  // brother settles the answer.
  for (uint32_t r : tr->ListerRelationsDuCours(AFils)) {
    const TypeRelationCoursRessource& x = tr->Article(r);
    for (uint32_t fr : LFreres)
      if (!tr->ListerRelationsDuCoursEtRessource(fr, x.GenreRessource, x.NumeroRessource).empty())
        LFrereCommun = true;
  }
  return LFrereCommun;
}

// A placed course re-posed over ADomaineAPoser: each son of a father keeps
// a week of its fortnight, and nothing is in the way at the course's place.
TypeCodeRefus TServicePlacementCoursDirect::VerifierPlaceModifDomaine(
    uint32_t ACours, const TypeCours& ARecord, const TypeDomaine& ADomaineAPoser) const {
  TXiCours* tc = FBase->XiCours();
  if (ARecord.Parente == TypeParenteCours::CoursPere)
    for (uint32_t f : tc->ListerCoursFils(ACours)) {
      const TypeCours& x = tc->Article(f);
      // A father re-posed only on weeks of QZ1 would leave a son of SemaineB with no week at all,
      // so the change is refused before anything is written.
      if ((ADomaineAPoser * DomaineFrequence(x.Periode)).EstVide())
        return CODE_REFUS_PLACEMENT_INVALIDE;
    }
  // The only obstacles that stop the change. The list is given to the search and also applied to
  // its answer, so anything else reported does not count.
  const TypeObstaclesSuperposition LBloquants{rasGenantsCollectifs, rasGenantsSimplesDontNormaux,
                                              rasGenantsSimplesDontHistoriques, rasJourFerie};
  TAnalyseurSuperposition LAnalyseur(FBase, {}, cAnalyseNormauxKivAnnuel, cAnnulationsModeNormal);
  const TypeObstaclesSuperposition o = LAnalyseur.ChercherGenants(
      ACours,
      PlaceEtDuree(tc->PlaceReelle(ARecord), ARecord.Duree, ARecord.Periode, ADomaineAPoser),
      LBloquants);
  if (!(o * LBloquants).EstVide()) return CODE_REFUS_SUPERPOSITION;
  return CODE_REFUS_OK;
}

// Carries out a change already verified, in an order that matters: remember the placement, depose,
// rewrite the potential weeks, adjust what hangs on them, then pose again. A refusal returns at
// once with the earlier writes in place, and the caller must cancel its transaction.
TypeCodeRefus TServicePlacementCoursDirect::AppliquerModifDomaine(
    const TypeDateEffet& ADateEffet, uint32_t ACours, const TypeDomaine& ADomaineAPoser,
    const TypeDomaine& ANouveauPotentiel, TypeModeModifDomaine AMode, uint32_t ACalendrier,
    const TypeDomaine& AAjoute, const TypeDomaine& AEnleve) {
  TXiCours* tc = FBase->XiCours();
  TypeCours c;
  tc->LireExistant(ACours, c);
  TypeModifDomaineCours m;
  // Place, state and period are noted before the depose, because ReposerModifDomaine puts the
  // course back from them.
  m.Place = tc->PlaceReelle(c);
  m.Etat = tc->GetEtat(ACours);
  m.Periode = c.Periode;
  m.Statut = c.StatutCours;
  m.ModeSpecial = AMode == cModifDomainePourRemplacementImport ||
                  AMode == cModifDomainePourFractionnementSansDepose;
  // Substitutes are protected on the weeks that the change does not touch: adding 11 and 12 and
  // removing 3 protects the whole year except 3, 11 and 12. The import and split modes set no
  // protected weeks here and rely on their options.
  if (!m.ModeSpecial) m.Proteges = SemainesAnnee() - AAjoute - AEnleve;
  // Taken before EcrirePotentiels replaces the stored weeks. It can differ from AEnleve, since a
  // calendar's periods may change what actually leaves.
  const TypeDomaine LSortantes = c.DomainePotentiel - ANouveauPotentiel;
  // The service is optional, and the step is skipped on a base that does not have it. Only weeks
  // both leaving and explicitly removed are detached.
  if (IPtr<IServiceCahierDeTexte> cdt = ServiceRecense<IServiceCahierDeTexte>(FBase)) {
    std::vector<uint32_t> LDetaches;
    if (!(LSortantes * AEnleve).EstVide())
      cdt->DetacherCDTsDuCours(ACours, LSortantes * AEnleve, LDetaches);
  }
  if (c.StatutCours == TypeStatutCours::EnseignementNormal) {
    // The lock must not prevent this depose, since the state was noted and the lock is put back
    // later. The memos are kept because the last step brings them within the new weeks.
    TypeOptionsDeposeCours LOptions{cAutoriserDeposeVerrouilles, cConserverMemosDepose};
    if (m.ModeSpecial) {
      LOptions.Inclure(cSubstitutsGarantisViables);
      LOptions.Inclure(cAutoriserDeposeCloture);
    }
    const uint32_t LListe[] = {ACours};
    // The depose covers the whole year, not just the weeks that change, because the course is
    // posed again as a whole. An empty result means that nothing was refused.
    if (!Deposer(ADateEffet, LListe, SemainesAnnee(), m.Proteges, LOptions).empty())
      return CODE_REFUS_PLACEMENT_INVALIDE;
  }
  // The course and its sons.
  std::vector<uint32_t> LCours{ACours};
  // The father comes first in the list, and CorrigerAlternance depends on it: a son copies the
  // alternation its father has just received.
  for (uint32_t f : tc->ListerCoursFils(ACours)) LCours.push_back(f);
  EcrirePotentiels(LCours, ANouveauPotentiel, ACalendrier);
  if (TypeCodeRefus r = AjusterRelations(ADateEffet, LCours, AAjoute, LSortantes, AMode);
      r != CODE_REFUS_OK)
    return r;
  for (uint32_t n : LCours) {
    // Checked once the weeks and relations are written, because it judges the stored state; a
    // failure counts on the caller's cancellation.
    if (ACalendrier && !FBase->RequetesCours()->DomainesConformesAuCalendrier(n, ACalendrier))
      return CODE_REFUS_CONDITIONS_SPECIFIQUES;
    CorrigerAlternance(n);
    if (!AEnleve.EstVide()) EnleverAmenagements(n, AEnleve, m.ModeSpecial);
  }
  // Comes after the potential weeks are written, because Placer keeps only the weeks found in the
  // stored potential domain and would drop the added ones.
  if (!ADomaineAPoser.EstVide())
    if (TypeCodeRefus r = ReposerModifDomaine(ADateEffet, ACours, ADomaineAPoser, m);
        r != CODE_REFUS_OK)
      return r;
  // The memos brought within their course's new weeks (a course without
  // memos has nothing to correct).
  for (uint32_t n : LCours)
    if (!FBase->XiMemoCours()->ListerMemosDuCours(n).empty())
      ServiceRequis<IServiceMemoCours>(FBase)->CorrigerDomainesPourCours(n);
  return CODE_REFUS_OK;
}

// Father and sons receive the same potential weeks. A calendar of 0 leaves each course its own.
void TServicePlacementCoursDirect::EcrirePotentiels(const std::vector<uint32_t>& ACours,
                                                    const TypeDomaine& ANouveauPotentiel,
                                                    uint32_t ACalendrier) {
  TXiCours* tc = FBase->XiCours();
  for (uint32_t n : ACours) {
    TypeCours x;
    tc->LireExistant(n, x);
    x.DomainePotentiel = ANouveauPotentiel;
    if (ACalendrier) x.NumeroCalendrier = ACalendrier;
    EcrireCours(n, x);
  }
}

// The relations of the courses gain the weeks added and lose the weeks
// leaving.
TypeCodeRefus TServicePlacementCoursDirect::AjusterRelations(const TypeDateEffet& ADateEffet,
                                                             const std::vector<uint32_t>& ACours,
                                                             const TypeDomaine& AAjoute,
                                                             const TypeDomaine& ASortantes,
                                                             TypeModeModifDomaine AMode) {
  TXiRelationCoursRessource* tr = FBase->XiRelationCoursRessource();
  // Closed weeks are included, so that relations follow their course there too.
  TypeOptionsModifRessource LOptionsRelations{cAussiDomaineCloture, cModificationCollective};
  if (AMode == cModifDomainePourFractionnementSansDepose)
    LOptionsRelations.Inclure(cConserverPereSansProf);
  for (uint32_t n : ACours)
    for (uint32_t r : tr->ListerRelationsDuCours(n)) {
      const TypeRelationCoursRessource& x = tr->Article(r);
      // A relation narrower than its course stays narrower. One on weeks 1 to 5, with 11 and 12
      // added and 3 leaving, becomes 1, 2, 4, 5, 11 and 12.
      const TypeDomaine d = (x.DomaineRelation + AAjoute) - ASortantes;
      if (d == x.DomaineRelation) continue;
      TypeRefus LRefus = ServiceRequis<IServiceCours>(FBase)->SetDomaineRelationCoursRessource(
          ADateEffet, r, d, x.GenreRessource, {}, LOptionsRelations);
      LRefus.Exclure(CODE_REFUS_OK);
      // The first refused relation ends the loop; those already changed are undone by the
      // cancellation in ModifierDomaineCours.
      if (!LRefus.EstVide()) return CODE_REFUS_PLACEMENT_INVALIDE;
    }
  return CODE_REFUS_OK;
}

// A son of its father's period takes its father's alternation, any other
// course the one of its period.
void TServicePlacementCoursDirect::CorrigerAlternance(uint32_t ACours) {
  TXiCours* tc = FBase->XiCours();
  TypeCours x;
  tc->LireExistant(ACours, x);
  uint32_t LAlternance = 0;
  if (x.Parente == TypeParenteCours::CoursFils &&
      x.Periode == tc->Article(x.NumeroCoursPere).Periode)
    LAlternance = tc->Article(x.NumeroCoursPere).NumeroAlternance;
  else
    LAlternance = FBase->RequetesAlternance()->AlternanceDuCours(x);
  // Written only when it differs, which spares a write for courses already in agreement.
  if (x.NumeroAlternance != LAlternance) {
    x.NumeroAlternance = LAlternance;
    EcrireCours(ACours, x);
  }
}

// The weeks removed leave the course's cancellations, and its substitutes
// (but in the import and split modes).
void TServicePlacementCoursDirect::EnleverAmenagements(uint32_t ACours, const TypeDomaine& AEnleve,
                                                       bool AModeSpecial) {
  const std::vector<uint32_t> LAnnulations =
      FBase->XiAnnulationCours()->ListerAnnulationsDuCours(ACours);
  if (!LAnnulations.empty())
    if (IPtr<IServiceAnnulationCoursDirect> s =
            ServiceRecense<IServiceAnnulationCoursDirect>(FBase))
      s->ModifierDomaineTableau(LAnnulations, AEnleve, {}, OOT_AnnulerSiErreur);
  if (IPtr<IServiceRelationCoursSubstitut> s =
          ServiceRecense<IServiceRelationCoursSubstitut>(FBase)) {
    // Only these statuses have their substitutes removed here; a replacement course, for example,
    // goes through with just its cancellations adjusted.
    const TypeStatutCours LStatut = FBase->XiCours()->Article(ACours).StatutCours;
    const bool LAvecSubstituts = LStatut == TypeStatutCours::EnseignementNormal ||
                                 LStatut == TypeStatutCours::ConseilDeClasse ||
                                 LStatut == TypeStatutCours::EnseignementHistorique;
    if (LAvecSubstituts && !AModeSpecial) s->EnleverSubstituts(ACours, AEnleve, 0);
  }
}

// The course given its weeks to pose: a substitute or historical course
// written, a placed normal course placed again where it was (locked
// again when it was).
TypeCodeRefus TServicePlacementCoursDirect::ReposerModifDomaine(
    const TypeDateEffet& ADateEffet, uint32_t ACours, const TypeDomaine& ADomaineAPoser,
    const TypeModifDomaineCours& AModif) {
  // These courses were not deposed by AppliquerModifDomaine, so their posed weeks are replaced
  // directly in the record without going through Placer.
  if (AModif.Statut != TypeStatutCours::EnseignementNormal) {
    TypeCours c;
    FBase->XiCours()->LireExistant(ACours, c);
    c.DomaineCours = ADomaineAPoser;
    EcrireCours(ACours, c);
    return CODE_REFUS_OK;
  }
  // The state is the one noted before the depose. A normal course that had no place then gets none
  // now.
  if (!EtatPlace(AModif.Etat)) return CODE_REFUS_OK;
  TypeOptionsPlacementCours o{cConserverVerrou};
  if (AModif.ModeSpecial) o.Inclure(cConserverTousAmenagements);
  std::vector<uint32_t> LCousins;
  uint32_t LFractionne = 0;
  TypeRefus LRefus;
  // The duration 0 keeps the course's own, and the place and period are those noted earlier.
  // Placer opens its own scope inside the one of the current course.
  const TypeObstaclesSuperposition LObstacles =
      Placer(ADateEffet, ACours, AModif.Place, AModif.Periode, 0, ADomaineAPoser, AModif.Proteges,
             o, LCousins, LFractionne, LRefus);
  LRefus.Exclure(CODE_REFUS_OK);
  // The return type carries one code only, so the smallest of the refusals stands for all of them.
  if (!LRefus.EstVide()) return PlusPetitCode(LRefus);
  if (!LObstacles.EstVide() && !LCousins.empty()) return CODE_REFUS_PLACEMENT_INVALIDE;
  // The lock is set after the pose, since it fixes the course at the place it has just been given.
  if (AModif.Etat == TypeEtatCours::Impose) {
    const uint32_t LListe[] = {ACours};
    ServiceRequis<IServiceCours>(FBase)->ModifierVerrou(LListe, VerrouilleMemePlace);
  }
  return CODE_REFUS_OK;
}

// --- Violations

void TServicePlacementCoursDirect::ActiverViolations(const TypeOptionViolation& AAction) {
  if (!EnumereValide(AAction)) LeverHorsLimites(u"AAction");
  TGestionViolationsBase* g = TGestionViolationsBase::DeLaBase(*FBase);
  if (!g) throw EOperationNonApplicable(Charger(RS_ViolationsSansGestion));
  if (g->GetModeCommit() != TypeModeCommit::cCommitLocal)
    throw EOperationNonApplicable(Charger(RS_ViolationsHorsServeur));
  // The manager writes its tables only inside a transaction: a client's
  // call comes with none.
  TPorteeTransaction LTransaction(FBase);
  // The switch needs no default: EnumereValide has already refused undeclared values.
  switch (AAction) {
    case cActiverViolations:
      g->Activer(true);
      break;
    case cDesactiverViolations:
      g->Activer(false);
      break;
    case cReconstruireViolations:
      g->ReconstruireXis();
      break;
  }
  LTransaction.Valider();
}

void TServicePlacementCoursDirect::MettreAJourViolations(std::span<const uint32_t> ACours,
                                                         const TypeDomaine& ADomaineModifie,
                                                         uint32_t AAnciennePlaceVraie,
                                                         const TypeModeAuto& AModeAutomatique) {
  if (!EnumereValide(AModeAutomatique)) LeverHorsLimites(u"AModeAutomatique");
  ControlerSemaines(ADomaineModifie, u"ADomaineModifie");
  // The wire's $FFFFFFFF: no old place.
  const bool LAvecAnciennePlace = AAnciennePlaceVraie != KSansAnciennePlace;
  TGestionViolationsBase* g = TGestionViolationsBase::DeLaBase(*FBase);
  if (!g || !FBase->ParametresCalculateur()->GetViolationsActives())
    throw EOperationNonApplicable(Charger(RS_ViolationsNonActivees));
  // One old place can describe the move of one course only, so a list must do without it.
  if (ACours.size() > 1 && LAvecAnciennePlace)
    throw EArgumentInvalide(Charger(RS_MajPlusieursCoursAvecPlace));
  if (g->GetModeCommit() != TypeModeCommit::cCommitLocal)
    throw EOperationNonApplicable(Charger(RS_MajViolationsHorsServeur));
  // Placed after the checks, so an inactive manager or a wrong commit mode is raised even for an
  // empty request. It also guarantees that ACours[0] exists further down.
  if (ADomaineModifie.EstVide() || ACours.empty()) return;
  // Built on the context of the manager's own constraints and owned by this call: both update
  // methods receive it by reference while it is alive.
  std::unique_ptr<IValeursAssouplies> v =
      CreerValeursAssoupliesGestion(FBase, g->Contraintes()->ContexteCours()->InfoBase, nullptr);
  TPorteeTransaction LTransaction(FBase);
  // Several courses go through the list update, which takes no old place. A single one goes
  // through the update by number, where the client's "no old place" value is translated into the
  // manager's own PasDePlace().
  if (ACours.size() > 1)
    g->MajViolationsListeCours(std::vector<uint32_t>(ACours.begin(), ACours.end()), ADomaineModifie,
                               *v, AModeAutomatique);
  else
    g->MajViolationsCoursNumero(ACours[0], ADomaineModifie, *v,
                                LAvecAnciennePlace ? AAnciennePlaceVraie : g->PasDePlace(),
                                AModeAutomatique, false);
  LTransaction.Valider();
}

// With the service, the base's volatile-course dispositions.
[[maybe_unused]] static const bool KPlacementInscrit = InscrireService(
    u"TServicePlacementCoursDirect",
    [](TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase, TBaseXiSco* ABase) {
      Nouveau<TServicePlacementCoursDirect>(AListe, ANetBase, ABase);
      // LimiterFilsVolatiles asks the base for these dispositions after each placement, so they
      // are registered along with the service.
      RecenserDispositionsFilsVolatiles(ABase);
    });

}  // namespace tessaron
