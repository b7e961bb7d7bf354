/*
 * Finds the courses of a timetable that overlap one another and repairs them, and separately
 * repairs weeks that belong to both QZ1 and QZ2. The search runs its phases in a fixed order
 * inside a transaction that is rolled back; each phase tries its own repair there, so that the
 * next one judges the timetable as it would be afterwards. What survives is plain memory: the
 * lists of TSuperpositionsCours and the report lines. Corriger then replays those lists on the
 * real base in the same order, so it needs a Tester run with the correction option first. The
 * frequency verifier likewise hands its common weeks from Tester to Corriger.
 */
#include "school/verification/SuperpositionCours.h"

#include <algorithm>
#include <map>
#include <set>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "school/base/BaseXiSco.h"
#include "school/engine/DomainesPourCalcul.h"
#include "school/interfaces/structure/ServiceSco_Classe.h"
#include "school/interfaces/structure/ServiceSco_GestionFrequences.h"
#include "school/interfaces/timetable/ServiceSco_CoursLocal.h"
#include "school/interfaces/timetable/ServiceSco_ParenteCoursDirect.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/model/settings/OptionsNebrix.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresConfiguration.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/patchers/ListePatcheursNetBaseNebrixRegles.h"
#include "school/queries/timetable/RequetesEmploiDuTemps.h"
#include "school/queries/timetable/RequetesSubstituts.h"
#include "school/verification/DeclarationVerificateur.h"

namespace tessaron {

TS_RESOURCESTRING(RS_SuperpositionTitre, u"**** SUPERPOSITION DE COURS");
TS_RESOURCESTRING(RS_SuperpositionPhaseFreres, u"** Cours fils en superposition avec un frère.");
TS_RESOURCESTRING(RS_SuperpositionPhaseAnnuel,
                  u"** Cours d'enseignement normal en superposition sur l'KIV annuel.\r\n"
                  u"   Ignore les superposition entre parties à cause des liens élèves\r\n"
                  u"   (Pour information, aucune correction envisagée)");
TS_RESOURCESTRING(
    RS_SuperpositionPhaseHistorique,
    u"** Cours d'enseignement normal en superposition avec historique sur l'KIV à la semaine.");
TS_RESOURCESTRING(RS_SuperpositionPhaseSemaine,
                  u"** Cours d'enseignement normal ou historique en superposition sur l'KIV à la "
                  u"semaine (sauf avec histo).");
TS_RESOURCESTRING(RS_SuperpositionPhaseSubstituts,
                  u"** Cours de substitution en superposition avec un autre cours de substitution");
// Title of the second run of PhaseSemaine, which looks again at the normal and historical courses
// once the clashing substitutes have been dealt with.
TS_RESOURCESTRING(RS_SuperpositionPhaseApresSubstituts,
                  u"** Cours d'enseignement normal en superposition de substituts (après la "
                  u"suppression des substituts en superposition).");
// The arguments must keep this order in both places that format it: the father's number as an
// integer, then the sons' numbers already joined into one text.
TS_RESOURCESTRING(RS_SuperpositionPere, u"Cours père %d pour les fils %s.");
TS_RESOURCESTRING(RS_SuperpositionCours, u"Cours %d sur le domaine %s");
TS_RESOURCESTRING(RS_ClassePourTestSuperposition, u"___ClassePourTestSuperpositionGroupe");

TS_RESOURCESTRING(RS_CorrectionSuperpositionTitre,
                  u"**** TRANSFORMATION,  ANNULATION OU SUPPRESSION DE COURS");
TS_RESOURCESTRING(RS_CorrTransformation,
                  u"** Transformation de cours fils en cours simples et indépendants");
TS_RESOURCESTRING(RS_CorrTransformationImpossible,
                  u"** Transformation de cours fils en cours simples et indépendants impossible");
TS_RESOURCESTRING(RS_CorrAnnuel, u"** Annulation de cours d'enseignement normal sur l'KIV annuel");
TS_RESOURCESTRING(RS_CorrAnnuelImpossible,
                  u"** Annulation impossible de cours d'enseignement normal sur l'KIV annuel");
// Used when the annual clashes are only listed: their courses are left to the weekly phases, which
// meet them again week by week.
TS_RESOURCESTRING(RS_CorrAnnuelNonEnvisagee,
                  u"** Correction non envisagée des superposition de cours d'enseignement normal "
                  u"sur l'KIV annuel, sera fait sur KIV semaine");
TS_RESOURCESTRING(RS_CorrHistorique,
                  u"** Annulation historique de cours d'enseignement normal sur KIV semaine");
TS_RESOURCESTRING(
    RS_CorrHistoriqueImpossible,
    u"** Annulation historique impossible de cours d'enseignement normal sur KIV semaine");
TS_RESOURCESTRING(RS_CorrSemaine,
                  u"** Annulation de cours d'enseignement normal ou historique sur KIV semaine");
TS_RESOURCESTRING(
    RS_CorrSemaineImpossible,
    u"** Annulation impossible de cours d'enseignement normal ou historique sur KIV semaine");
TS_RESOURCESTRING(RS_CorrSubstitut, u"** Suppression de cours de substitution");
TS_RESOURCESTRING(RS_CorrSubstitutImpossible,
                  u"** Suppression impossible de cours de substitution");

TS_RESOURCESTRING(RS_ErreurDomaineFrequences,
                  u"Erreur domaine fréquences : %s est à la fois Qz1 et Qz2");
TS_RESOURCESTRING(RS_CorrectionDomaineFrequences,
                  u"Correction domaine fréquences : %s est passé en Qz1 uniquement");
TS_RESOURCESTRING(RS_CorrectionFrequencesDepositionne,
                  u"La correction dépositionne des cours. Faire celle-ci à la main");

namespace {

// Caps the report lines of a search and, separately, those of a correction. The repairs themselves
// are not capped: findings beyond 200 are still recorded and handled, they just get no line.
constexpr int32_t KNbLignesMaxCorrection = 200;
// The options of the cancellations, as bits of TypeOptionsAnnulationCours.
constexpr uint8_t KAnnulationAnnuel = 9;
constexpr uint8_t KAnnulationHistorique = 8;
constexpr uint8_t KAnnulationSemaine = 2;
constexpr TypeOptionOperationTableau KSuppressionSubstitut = TypeOptionOperationTableau(2);

// Bit i becomes the enum value i: 9 (1001 in binary) gives values 0 and 3, 8 gives 3 alone, 2
// gives 1 alone. Bits above the fourth are ignored, so a new option with a higher value needs a
// longer loop.
TypeOptionsAnnulationCours OptionsAnnulation(uint8_t ABits) {
  TypeOptionsAnnulationCours o;
  for (int i = 0; i < 4; ++i)
    if (ABits & (1u << i)) o.Inclure(TypeOptionAnnulationCours(i));
  return o;
}

// Every week the domain type can hold. Intersecting with it changes nothing, which is why
// DomaineFrequence returns it for a course that follows neither week A nor week B.
TypeDomaine SemainesAnnee() {
  return TypeDomaine::DepuisValeur(TypeDomaine::Masque);
}

// The obstacles that count as an overlap. rasGenantsSimplesDontHistoriques is not in the set: it
// only refines a clash already established, and PhaseHistorique tests it separately.
const TypeObstaclesSuperposition KClash{rasGenantsCollectifs, rasGenantsSimples, rasGenantsFreres,
                                        rasGenantsAvecResiduIllicite};

// One kind in common with KClash is enough; obstacles of other kinds alone leave the week free.
bool EstClash(const TypeObstaclesSuperposition& AObstacles) {
  return !(AObstacles * KClash).EstVide();
}

// Courses in any other state are left out of the search by CoursAEtudier.
bool EstPlace(const TypeCours& c) {
  return c.Etat == TypeEtatCours::Impose || c.Etat == TypeEtatCours::Pose;
}

// Puts the engine's analyser behind the interface the search works with, so that a factory can
// supply another one without the phases changing.
class TAnalyseurMoteur : public IAnalyseurSuperpositionCours {
 public:
  TAnalyseurMoteur(TBaseXiSco* ABase, const TypeDateEffet& ADate,
                   TypeModeAnalyseSuperposition AMode, TypePriseEnCompteAnnulations AAnnulations)
      : FAnalyseur(ABase, ADate, AMode, AAnnulations) {}
  // Has to be set again before each question about a son, because PhaseFreres uses a single
  // analyser for the sons of all fathers.
  void SetPereEnPersonnalisation(uint32_t APere) override {
    FAnalyseur.FPereEnPersonnalisation = APere;
  }
  TypeObstaclesSuperposition ChercherGenants(uint32_t ACours, const TypePlaceEtDuree& AEmplacement,
                                             TypeObstaclesSuperposition AArret) override {
    return FAnalyseur.ChercherGenants(ACours, AEmplacement, AArret);
  }

 private:
  TAnalyseurSuperposition FAnalyseur;
};

// A static local is built on first use, so the factory can be replaced from any unit whatever the
// order of static initialisation. It starts empty, which means the engine's analyser.
TFabriqueAnalyseurSuperposition& FabriqueCourante() {
  static TFabriqueAnalyseurSuperposition f;
  return f;
}

// The two numbers are cast straight to the engine's enums. The brothers' and annual phases ask for
// 2 and 0, the weekly ones for 0 and 2; a replacement factory receives the same values.
std::unique_ptr<IAnalyseurSuperpositionCours> CreerAnalyseur(TBaseXiSco* ABase,
                                                             const TypeDateEffet& ADate,
                                                             uint8_t AMode, uint8_t AAnnulations) {
  const auto m = TypeModeAnalyseSuperposition(AMode);
  const auto a = TypePriseEnCompteAnnulations(AAnnulations);
  if (FabriqueCourante()) return FabriqueCourante()(ABase, ADate, m, a);
  return std::make_unique<TAnalyseurMoteur>(ABase, ADate, m, a);
}

// The base's locked weeks, emptied for the time of the search and given
// back on every exit: the search's cancellations would stop at them.
class TGardeSemainesVerrouillees {
 public:
  // The saved domain is read before anything is written, and a base without locked weeks is not
  // written to at all.
  explicit TGardeSemainesVerrouillees(TBaseXiSco* ABase) : FBase(ABase) {
    FSauve = FBase->ParametresConfiguration()->GetDomaineVerrouSemaines();
    if (!FSauve.EstVide()) FBase->ParametresConfiguration()->SetDomaineVerrouSemaines({});
  }
  // Writes only when the current domain differs from the saved one. The exception is swallowed
  // because one leaving a destructor during unwinding would end the program.
  ~TGardeSemainesVerrouillees() {
    try {
      if (FBase->ParametresConfiguration()->GetDomaineVerrouSemaines() != FSauve)
        FBase->ParametresConfiguration()->SetDomaineVerrouSemaines(FSauve);
    } catch (const Exception&) {
      // A destructor does not raise.
    }
  }
  // A copy would give the weeks back a second time, possibly after someone had changed them on
  // purpose.
  TGardeSemainesVerrouillees(const TGardeSemainesVerrouillees&) = delete;
  TGardeSemainesVerrouillees& operator=(const TGardeSemainesVerrouillees&) = delete;

 private:
  TBaseXiSco* FBase;
  TypeDomaine FSauve;
};

// Numbers 12 and 15 give "12, 15"; an empty list gives an empty text.
UString ListeNumeros(const std::vector<uint32_t>& ANumeros) {
  UString r;
  for (uint32_t n : ANumeros) {
    if (!r.empty()) r += u", ";
    r += U(std::to_string(n));
  }
  return r;
}

// One phase's report: its findings under its title, counted.
class TRapportPhase {
 public:
  // ANb is a reference to the search's single counter, so the cap covers all the phases together.
  // With a cap of 200 and 150 findings in the first phase, the later phases share the 50 lines
  // left.
  TRapportPhase(const UString& ATitre, int32_t ANbMax, int32_t& ANb)
      : FTitre(ATitre), FNbMax(ANbMax), FNb(ANb) {}
  // The count goes on past the cap, so the caller learns the true number of findings. The titled
  // error is created with its first line: a phase that writes no line returns a null pointer.
  void Ajouter(const UString& ALigne) {
    if (FNb < FNbMax) {
      if (!FErreur) FErreur = Nouveau<TErreur>(FTitre);
      FErreur->AjouterResultat(IPtr<IErreur>(Nouveau<TErreur>(ALigne)));
    }
    ++FNb;
  }
  IPtr<IErreur> Erreur() const { return FErreur; }

 private:
  UString FTitre;
  int32_t FNbMax;
  int32_t& FNb;
  IPtr<IErreur> FErreur;
};

// One search over one base. The phases are not independent: the weekly analyser and the weeks
// found free pass from one to the next through the fields, so an instance is meant for a single
// Executer.
class TRecherche {
 public:
  TRecherche(TBaseXiSco* ABase, int32_t ANbMax, TSuperpositionsCours& AResultats, int32_t& ANb,
             bool AAnnuelACorriger)
      : B(ABase),
        FCours(ABase->XiCours()),
        FNbMax(ANbMax),
        R(AResultats),
        FNb(ANb),
        FAnnuelACorriger(AAnnuelACorriger) {}

  // The order matters. The group classes come first so that the analysers can see them.
  // PhaseHistorique creates the analyser that both runs of PhaseSemaine and PhaseSubstituts call,
  // and PhaseSemaine runs again at the end because the substitutes' removal may have changed what
  // it finds.
  void Executer(std::vector<IPtr<IErreur>>& ARapports) {
    CreerClassesDeGroupes();
    ARapports.push_back(PhaseFreres());
    ARapports.push_back(PhaseAnnuel());
    ARapports.push_back(PhaseHistorique());
    ARapports.push_back(PhaseSemaine(Charger(RS_SuperpositionPhaseSemaine)));
    ARapports.push_back(PhaseSubstituts());
    ARapports.push_back(PhaseSemaine(Charger(RS_SuperpositionPhaseApresSubstituts)));
  }

 private:
  // A class per group without components, holding a copy of each of the
  // group's relations: the analyser then sees the group's courses as the
  // courses of one class.
  void CreerClassesDeGroupes() {
    // The classes and relations created here are ordinary records; they vanish only because the
    // caller rolls its transaction back. This must not be run outside such a scope.
    TXiGroupe* g = B->XiGroupe();
    TXiRelationGroupeComposante* c = B->XiRelationGroupeComposante();
    TXiRelationCoursRessource* rel = B->XiRelationCoursRessource();
    IPtr<IServiceClasse> LClasses;
    IPtr<IServiceCoursBasNiveau> LBasNiveau;
    for (uint32_t n : g->GetNumerosArticles()) {
      if (c->NombreComposantes(n) != 0) continue;
      const std::vector<uint32_t> LRelations =
          rel->ListerRelationsParRessource(n, TypeGenreRessource::Groupe);
      // A group without courses needs no class. The two services are fetched at the first group
      // that does, so a base with no such group never asks for them.
      if (LRelations.empty()) continue;
      if (!LClasses) LClasses = ServiceRequis<IServiceClasse>(B);
      if (!LBasNiveau) LBasNiveau = ServiceRequis<IServiceCoursBasNiveau>(B);
      uint32_t LClasse = 0;
      // The group's number makes the name distinct: group 12 gives
      // "___ClassePourTestSuperpositionGroupe12".
      LClasses->Creer(Charger(RS_ClassePourTestSuperposition) + U(std::to_string(n)), false,
                      LClasse);
      for (uint32_t r : LRelations) {
        TypeRelationCoursRessource LCopie = rel->Article(r);
        // The copy drops the identity of the original relation and its group name; everything
        // else, the course included, stays as in the source, so the class occupies the same
        // courses as the group.
        LCopie.Ident = 0;
        LCopie.GenreRessource = TypeGenreRessource::Classe;
        LCopie.NumeroRessource = LClasse;
        LCopie.NomGroupe.clear();
        LBasNiveau->DoCreerRelationCoursRessource(LCopie);
      }
    }
  }

  // Keeps the course's own place and duration but swaps in the weeks to be tested, which lets the
  // phases ask about a single week.
  TypePlaceEtDuree Emplacement(uint32_t ACours, const TypeDomaine& ADomaine) const {
    TypePlaceEtDuree e;
    FCours->GetPlaceEtDuree(ACours, e);
    e.Domaine = ADomaine;
    return e;
  }

  // Week A courses follow QZ1 and week B courses QZ2. The annual phase intersects with this so
  // that a run of weeks is not charged to a course that takes place every other week.
  TypeDomaine DomaineFrequence(TypeGenrePeriode APeriode) const {
    switch (APeriode) {
      case TypeGenrePeriode::SemaineA:
        return B->ParametresAnnee()->GetDomaineFrequence(TypeFrequencePlace::QZ1);
      case TypeGenrePeriode::SemaineB:
        return B->ParametresAnnee()->GetDomaineFrequence(TypeFrequencePlace::QZ2);
      default:
        return SemainesAnnee();
    }
  }

  // Weeks where the course is already cancelled, whatever the cause. The phases subtract them from
  // its domain; as this is asked again for each course, the trial cancellations of earlier phases
  // count too.
  TypeDomaine SemainesSubstituees(uint32_t ACours, const TypeDomaine& ADomaine) const {
    TypeDomaine d;
    B->RequetesSubstituts()->DomaineAnnulationsCours(ACours, ADomaine, d, KToutesCausesAnnulation);
    return d;
  }

  // The courses of those statuses, not fathers, placed.
  std::vector<uint32_t> CoursAEtudier(std::initializer_list<TypeStatutCours> AStatuts) const {
    // The numbers are gathered into a separate list before a phase starts, so the phase can cancel
    // or delete courses while walking through it. A number whose record can't be found is skipped.
    std::vector<uint32_t> r;
    for (uint32_t n : FCours->GetNumerosArticles()) {
      const TypeCours* c = FCours->TrouverArticle(n);
      if (!c || c->Parente == TypeParenteCours::CoursPere || !EstPlace(*c)) continue;
      if (std::find(AStatuts.begin(), AStatuts.end(), c->StatutCours) != AStatuts.end())
        r.push_back(n);
    }
    return r;
  }

  // A refusal of the engine or of a service skips the course; anything else
  // ends the search (the guards restore the base).
  template <class F>
  static void PourLeCours(F&& AFaire) {
    // What the action wrote to outer variables before the exception stays. The annual and
    // historical phases therefore still report the weeks found up to that point, whereas a result
    // assigned from SemainesEnClash is lost as a whole.
    try {
      AFaire();
    } catch (const Exception&) {
    }
  }

  // A refused cancellation leaves the course as it was, and the later phases may meet it again.
  // The finding has already been recorded by then, since the phases record and report before they
  // cancel.
  void Annuler(uint32_t ACours, const TypeDomaine& ADomaine, uint8_t AOptions) {
    PourLeCours([&] {
      ServiceRequis<IServiceSubstitut>(B)->AnnulerCours(ACours, ADomaine, cacMalveroSuperposition,
                                                        0, OptionsAnnulation(AOptions));
    });
  }

  // All the sons are tested before any father is transformed, so that one transformation can't
  // alter the answers for the remaining sons. The map groups the sons so that each father is
  // treated and reported once.
  IPtr<IErreur> PhaseFreres() {
    TRapportPhase LRapport(Charger(RS_SuperpositionPhaseFreres), FNbMax, FNb);
    auto a = CreerAnalyseur(B, TypeDateEffet::MakeAnnuel(), 2, 0);
    std::map<uint32_t, std::vector<uint32_t>> LFilsParPere;
    for (uint32_t n : CoursAEtudier({TypeStatutCours::EnseignementNormal})) {
      const TypeCours& c = FCours->Article(n);
      if (c.Parente != TypeParenteCours::CoursFils) continue;
      PourLeCours([&] {
        a->SetPereEnPersonnalisation(c.NumeroCoursPere);
        // Brothers are compared over the potential weeks of the son, not over DomaineCours as in
        // the other phases, and only the brothers' obstacle is looked at.
        const TypeObstaclesSuperposition o =
            a->ChercherGenants(n, Emplacement(n, c.DomainePotentiel), {rasGenantsFreres});
        if (o.Contient(rasGenantsFreres)) LFilsParPere[c.NumeroCoursPere].push_back(n);
      });
    }
    for (const auto& [p, LFils] : LFilsParPere) {
      R.PeresASuperpositionInterne.push_back(p);
      // The father's number is captured as a copy under the same name, because p is a structured
      // binding and not every compiler lets a lambda capture one directly.
      PourLeCours([&, p = p] {
        const uint32_t LPeres[] = {p};
        ServiceRequis<IServiceParenteCoursDirect>(B)->CoursPeresEnSimples(
            TypeDateEffet::MakeAnnuel(), LPeres, true, SemainesAnnee());
      });
      LRapport.Ajouter(Format(Charger(RS_SuperpositionPere), {int64_t(p), ListeNumeros(LFils)}));
    }
    return LRapport.Erreur();
  }

  // The weeks from ASemaine to the week before the next week of the
  // course's evaluation domain (the last week of the year when none).
  TypeDomaine SemainesRepresentees(int32_t ASemaine, const TypeDomaine& AEvaluation) const {
    // With evaluation weeks 3, 7 and 12, week 3 stands for 3 to 6, and week 12 for 12 up to the
    // last week of the year. A last week that lies before ASemaine or beyond the domain is
    // replaced by the domain's own last week, so the interval is never reversed.
    int32_t LFin = int32_t(B->ParametresAnnee()->GetNumeroDerniereSemaine());
    if (LFin < ASemaine || LFin > KDerniereSemaineDomaine) LFin = KDerniereSemaineDomaine;
    for (int32_t s = ASemaine + 1; s <= KDerniereSemaineDomaine; ++s)
      if (AEvaluation.Contient(s)) {
        LFin = s - 1;
        break;
      }
    TypeDomaine d;
    d.AjouterIntervalle(ASemaine, LFin);
    return d;
  }

  // Extends a clash found in one week to the weeks it represents, instead of asking the analyser
  // about each of them. The weeks are cancelled in the trial only if the caller wants annual
  // clashes corrected.
  IPtr<IErreur> PhaseAnnuel() {
    TRapportPhase LRapport(Charger(RS_SuperpositionPhaseAnnuel), FNbMax, FNb);
    auto a = CreerAnalyseur(
        B, TypeDateEffet::MakeApres(B->ParametresAnnee()->GetPremiereDate(), false), 2, 0);
    const TDomainesPourCalcul* LCalcul = TDomainesPourCalcul::DeLaBase(*B);
    for (uint32_t n : CoursAEtudier({TypeStatutCours::EnseignementNormal})) {
      const TypeCours c = FCours->Article(n);
      TypeDomaine LClash;
      PourLeCours([&] {
        const TypeDomaine D = c.DomaineCours - SemainesSubstituees(n, c.DomaineCours);
        if (D.EstVide()) return;
        // Without calculation domains every week of the course is its own evaluation week, so a
        // clash then stands for that week alone.
        const TypeDomaine LEvaluation = LCalcul ? D * LCalcul->DomaineCalculateur() : D;
        for (int32_t s = KPremiereSemaineDomaine; s <= KDerniereSemaineDomaine; ++s) {
          // Weeks already covered by an earlier clash are not tested again.
          if (!D.Contient(s) || LClash.Contient(s)) continue;
          TypeDomaine w;
          w.AjouterSemaine(s);
          if (!EstClash(a->ChercherGenants(n, Emplacement(n, w), {}))) continue;
          // Restricted to the weeks where the course really takes place. For a week A course over
          // weeks 1 to 8, evaluated in 1 and 5, with QZ1 on odd weeks, a clash in week 1 gives 1
          // to 4, then 1 and 3.
          const TypeDomaine LSemaines =
              SemainesRepresentees(s, LEvaluation) * DomaineFrequence(c.Periode) * D;
          LClash.AjouterDomaine(LSemaines);
          AjouterUnDomaineAuCours(R.CoursNormauxSupKIVAnnuel, n, LSemaines);
        }
      });
      if (LClash.EstVide()) continue;
      LRapport.Ajouter(Format(Charger(RS_SuperpositionCours), {int64_t(n), LClash.ToString()}));
      // When this is not asked for, the courses stay in place and the weekly phases see the same
      // clashes again.
      if (FAnnuelACorriger) Annuler(n, LClash, KAnnulationAnnuel);
    }
    return LRapport.Erreur();
  }

  IPtr<IErreur> PhaseHistorique() {
    TRapportPhase LRapport(Charger(RS_SuperpositionPhaseHistorique), FNbMax, FNb);
    // Kept in a field because SemainesEnClash uses it in the phases that follow; without this
    // phase they would call through a null pointer.
    FAnalyseurSemaine = CreerAnalyseur(B, TypeDateEffet::MakeAnnuel(), 0, 2);
    for (uint32_t n : CoursAEtudier({TypeStatutCours::EnseignementNormal})) {
      const TypeCours c = FCours->Article(n);
      TypeDomaine LClash;
      PourLeCours([&] {
        const TypeDomaine D = c.DomaineCours - SemainesSubstituees(n, c.DomaineCours);
        for (int32_t s = KPremiereSemaineDomaine; s <= KDerniereSemaineDomaine; ++s) {
          if (!D.Contient(s)) continue;
          TypeDomaine w;
          w.AjouterSemaine(s);
          const TypeObstaclesSuperposition o =
              FAnalyseurSemaine->ChercherGenants(n, Emplacement(n, w), {});
          // Three outcomes. A free week is remembered so that PhaseSemaine skips it, a clash
          // involving a historical course is recorded and cancelled here, and any other clash is
          // left to PhaseSemaine. Skipping free weeks is right only as long as later steps take
          // courses away and never add one.
          if (!EstClash(o)) {
            FSemainesLibres[n].AjouterSemaine(s);
          } else if (o.Contient(rasGenantsSimplesDontHistoriques)) {
            LClash.AjouterSemaine(s);
            AjouterUneSemaineAuCours(R.CoursNormauxSupHistoriquesKIVSemaine, n, s);
          }
        }
      });
      if (LClash.EstVide()) continue;
      LRapport.Ajouter(Format(Charger(RS_SuperpositionCours), {int64_t(n), LClash.ToString()}));
      Annuler(n, LClash, KAnnulationHistorique);
    }
    return LRapport.Erreur();
  }

  // The clashing weeks of ACours over ADomaine, one by one.
  TypeDomaine SemainesEnClash(uint32_t ACours, const TypeDomaine& ADomaine) {
    // Weeks are asked about singly because the analyser's answer covers the whole placement: over
    // several weeks at once it would not tell which of them clashes.
    TypeDomaine LClash;
    for (int32_t s = KPremiereSemaineDomaine; s <= KDerniereSemaineDomaine; ++s) {
      if (!ADomaine.Contient(s)) continue;
      TypeDomaine w;
      w.AjouterSemaine(s);
      if (EstClash(FAnalyseurSemaine->ChercherGenants(ACours, Emplacement(ACours, w), {})))
        LClash.AjouterSemaine(s);
    }
    return LClash;
  }

  // Runs twice under different titles. Each course is cancelled before the next one is tested, so
  // of two courses in conflict the lower placed in the list is treated first and the other is
  // judged after that.
  IPtr<IErreur> PhaseSemaine(const UString& ATitre) {
    TRapportPhase LRapport(ATitre, FNbMax, FNb);
    for (uint32_t n : CoursAEtudier(
             {TypeStatutCours::EnseignementNormal, TypeStatutCours::EnseignementHistorique})) {
      TypeDomaine LClash;
      PourLeCours([&] {
        const TypeCours c = FCours->Article(n);
        const auto f = FSemainesLibres.find(n);
        // Historical courses have no entry among the free weeks, since PhaseHistorique studies
        // only normal ones; all their weeks that are not cancelled are tested.
        const TypeDomaine D = c.DomaineCours - SemainesSubstituees(n, c.DomaineCours) -
                              (f == FSemainesLibres.end() ? TypeDomaine() : f->second);
        LClash = SemainesEnClash(n, D);
      });
      if (LClash.EstVide()) continue;
      // The second run adds its weeks to those of the first under the same course, so Corriger
      // cancels both in one call.
      AjouterUnDomaineAuCours(R.CoursAnnulablesSupKIVSemaine, n, LClash);
      LRapport.Ajouter(Format(Charger(RS_SuperpositionCours), {int64_t(n), LClash.ToString()}));
      Annuler(n, LClash, KAnnulationSemaine);
    }
    return LRapport.Erreur();
  }

  // Covers replacement, cancelled and supervision courses. Their whole domain is tested, with no
  // cancelled or free weeks subtracted, and the removal is limited to the weeks that clash.
  IPtr<IErreur> PhaseSubstituts() {
    TRapportPhase LRapport(Charger(RS_SuperpositionPhaseSubstituts), FNbMax, FNb);
    for (uint32_t n : CoursAEtudier({TypeStatutCours::EnseignementRemplacement,
                                     TypeStatutCours::EnseignementAnnule,
                                     TypeStatutCours::EnseignementPermanence})) {
      TypeDomaine LClash;
      PourLeCours([&] { LClash = SemainesEnClash(n, FCours->Article(n).DomaineCours); });
      if (LClash.EstVide()) continue;
      AjouterUnDomaineAuCours(R.SubstitutsASupprimer, n, LClash);
      LRapport.Ajouter(Format(Charger(RS_SuperpositionCours), {int64_t(n), LClash.ToString()}));
      PourLeCours([&] {
        const uint32_t LCours[] = {n};
        ServiceRequis<IServiceSubstitut>(B)->AnnulerOuSupprimer(
            LCours, LClash, cacMalveroSuperposition, 0, KSuppressionSubstitut);
      });
    }
    return LRapport.Erreur();
  }

  TBaseXiSco* B;
  TXiCours* FCours;
  int32_t FNbMax;
  TSuperpositionsCours& R;
  int32_t& FNb;
  bool FAnnuelACorriger;
  // Created by PhaseHistorique and used by the weekly and substitute phases.
  std::unique_ptr<IAnalyseurSuperpositionCours> FAnalyseurSemaine;
  // By normal course, the weeks PhaseHistorique found without a clash; a missing entry means that
  // none is known to be free.
  std::map<uint32_t, TypeDomaine> FSemainesLibres;
};

// The correction's lines under their headings, at most 200 in all.
class TRapportCorrection {
 public:
  // The heading's text is the key, so two headings with the same wording would be merged. Lines
  // beyond the cap are counted and dropped, whichever heading they belong to.
  void Ajouter(const UString& ATitre, const UString& ALigne) {
    if (FNb++ >= KNbLignesMaxCorrection) return;
    IPtr<IErreur>& e = FParTitre[ATitre];
    if (!e) {
      e = Nouveau<TErreur>(ATitre);
      FOrdre.push_back(ATitre);
    }
    e->AjouterResultat(IPtr<IErreur>(Nouveau<TErreur>(ALigne)));
  }
  // Follows FOrdre, the order in which the headings first appeared, because the map would sort
  // them by their text. With no line added the result is null.
  IPtr<IErreur> Erreur() const {
    IPtr<IErreur> r;
    for (const UString& t : FOrdre)
      CumulerDansErreur(FParTitre.at(t), r, Charger(RS_CorrectionSuperpositionTitre));
    return r;
  }

 private:
  int32_t FNb = 0;
  std::map<UString, IPtr<IErreur>> FParTitre;
  std::vector<UString> FOrdre;
};

}  // namespace

void AjouterUneSemaineAuCours(TDicCoursDomaine& ADic, uint32_t ANumeroCours, int32_t ASemaine) {
  ADic[ANumeroCours].AjouterSemaine(ASemaine);
}

// Merges with the weeks the course already has. An empty domain still creates the entry, and the
// dictionary then no longer counts as empty.
void AjouterUnDomaineAuCours(TDicCoursDomaine& ADic, uint32_t ANumeroCours,
                             const TypeDomaine& ADomaine) {
  ADic[ANumeroCours].AjouterDomaine(ADomaine);
}

// Returns the previous factory so that the caller can put it back later. Passing an empty one goes
// back to the engine's analyser.
TFabriqueAnalyseurSuperposition RemplacerFabriqueAnalyseurSuperposition(
    TFabriqueAnalyseurSuperposition AFabrique) {
  std::swap(FabriqueCourante(), AFabrique);
  return AFabrique;
}

// A list added to the structure has to be added here by hand, whereas Vider resets every field by
// itself.
bool TSuperpositionsCours::EstVide() const {
  return PeresASuperpositionInterne.empty() && SubstitutsASupprimer.empty() &&
         CoursAnnulablesSupKIVSemaine.empty() && CoursNormauxSupHistoriquesKIVSemaine.empty() &&
         CoursNormauxSupKIVAnnuel.empty();
}

void TSuperpositionsCours::Vider() {
  *this = TSuperpositionsCours();
}

// Adds to AResultats and ANbErreur without resetting them, so the caller must start with an empty
// result and a zero count.
void TrouverSuperpositionCours(TBaseXiSco* ABaseXi, int32_t ANbErreurMax,
                               TSuperpositionsCours& AResultats, IPtr<IErreur>& AErreurMere,
                               int32_t& ANbErreur, bool ACoursKIVAnnuelACorriger) {
  std::vector<IPtr<IErreur>> LRapports;
  {
    // Declared before the transaction and so destroyed after it: the tables are rolled back first,
    // and the locked weeks are given back last.
    TGardeSemainesVerrouillees LSemaines(ABaseXi);
    // Never committed: every step is undone when the scope ends.
    TPorteeTransaction LTransaction(ABaseXi, 0, TypeRepliTransaction::Tables);
    TRecherche(ABaseXi, ANbErreurMax, AResultats, ANbErreur, ACoursKIVAnnuelACorriger)
        .Executer(LRapports);
  }
  // The brothers' phase already adds fathers in ascending order; the sort matters when AResultats
  // held some from an earlier call.
  std::sort(AResultats.PeresASuperpositionInterne.begin(),
            AResultats.PeresASuperpositionInterne.end());
  for (const IPtr<IErreur>& e : LRapports)
    CumulerDansErreur(e, AErreurMere, Charger(RS_SuperpositionTitre));
}

// --- TVerificateurSuperposition.

void TVerificateurSuperposition::Tester(TOptionsVerificationArticle& AOptions,
                                        IPtr<IErreur>& AErreur) {
  AErreur.reset();
  // COptVerifToutes runs the check whatever the setting. Otherwise the manual setting needs the
  // manual bit and refuses a check made at the end of a load, even if both bits are present.
  const uint8_t o = AOptions.GetOptions();
  if (!(o & COptVerifToutes)) {
    switch (OptionsNebrix().VerificateurSuperpositionCours) {
      case TAV_Inactif:
        return;
      case TAV_ActifEnVerificationManuelle:
        if (!(o & COptVerifManuelle) || (o & COptVerifFinLecture)) return;
        break;
      case TAV_ActifSurTouteVerificationBase:
        break;
    }
  }
  TBaseXiSco* b = static_cast<TBaseXiSco*>(FBaseXi);
  FTrouvees.Vider();
  int32_t LNb = 0;
  TrouverSuperpositionCours(b, KNbLignesMaxCorrection, FTrouvees, AErreur, LNb,
                            FCorrigerSuperpositionsKIVAnnuel);
  // When the annual clashes won't be corrected, their courses become the current extract and all
  // others leave it, so the user can find them. This happens after the search's rollback and
  // therefore lasts.
  if (!FCorrigerSuperpositionsKIVAnnuel && !FTrouvees.CoursNormauxSupKIVAnnuel.empty()) {
    TXiCours* t = b->XiCours();
    std::vector<uint32_t> LAutres, LExtraits;
    for (uint32_t n : t->GetNumerosArticles())
      (FTrouvees.CoursNormauxSupKIVAnnuel.contains(n) ? LExtraits : LAutres).push_back(n);
    t->ModifierEstExtrait(LAutres, false);
    t->ModifierEstExtrait(LExtraits, true);
  }
  // The lists are kept only when a correction is to follow; otherwise a later Corriger finds
  // nothing to do.
  if (!(o & COptVerifCorriger)) FTrouvees.Vider();
}

// Replays the lists in the order of the search's phases, since each list was established with the
// previous repairs in place. Every item is tried on its own: a failure gets its line under an
// "impossible" heading and the rest goes on.
void TVerificateurSuperposition::Corriger(TOptionsVerificationArticle& AOptions,
                                          IPtr<IErreur>& AErreur) {
  AErreur.reset();
  AOptions.Continuer = false;
  TBaseXiSco* b = static_cast<TBaseXiSco*>(FBaseXi);
  TRapportCorrection LRapport;
  {
    // The locks are lifted here too, so that the real cancellations meet the same conditions as
    // those tried in the search.
    TGardeSemainesVerrouillees LSemaines(b);
    for (uint32_t p : FTrouvees.PeresASuperpositionInterne) {
      // Read before the transformation, after which the father may no longer have these sons.
      const std::vector<uint32_t> LFils = b->XiCours()->ListerCoursFils(p);
      bool LFait = false;
      std::vector<uint32_t> LNouveaux;
      try {
        const uint32_t LPeres[] = {p};
        // The numbers present before and after are compared to name the courses created. With 10,
        // 11 and 12 before and 11, 12, 20 and 21 after, the report names 20 and 21; if nothing new
        // appears, it names the former sons.
        const std::vector<uint32_t> v = b->XiCours()->GetNumerosArticles();
        const std::set<uint32_t> LAvant(v.begin(), v.end());
        const TypeRefusMultiple r =
            ServiceRequis<IServiceParenteCoursDirect>(b)->CoursPeresEnSimples(
                TypeDateEffet::MakeAnnuel(), LPeres, true, SemainesAnnee());
        // The service can refuse by its return value as well as by an exception, and both count as
        // a failure.
        LFait = RefusDeRefusMultiple(r).EstVide();
        for (uint32_t n : b->XiCours()->GetNumerosArticles())
          if (!LAvant.contains(n)) LNouveaux.push_back(n);
      } catch (const Exception&) {
        LFait = false;
      }
      if (LFait)
        LRapport.Ajouter(Charger(RS_CorrTransformation),
                         Format(Charger(RS_SuperpositionPere),
                                {int64_t(p), ListeNumeros(LNouveaux.empty() ? LFils : LNouveaux)}));
      else
        LRapport.Ajouter(Charger(RS_CorrTransformationImpossible),
                         Format(Charger(RS_SuperpositionPere), {int64_t(p), ListeNumeros(LFils)}));
    }
    // The line is built before the attempt, so the same text serves for success and failure; only
    // the heading differs.
    const auto Annuler = [&](const TDicCoursDomaine& ADic, uint8_t AOptionsAnnulation,
                             const UString& AFait, const UString& AImpossible) {
      for (const auto& [c, d] : ADic) {
        const UString LLigne = Format(Charger(RS_SuperpositionCours), {int64_t(c), d.ToString()});
        try {
          ServiceRequis<IServiceSubstitut>(b)->AnnulerCours(c, d, cacMalveroSuperposition, 0,
                                                            OptionsAnnulation(AOptionsAnnulation));
          LRapport.Ajouter(AFait, LLigne);
        } catch (const Exception&) {
          LRapport.Ajouter(AImpossible, LLigne);
        }
      }
    };
    // Without the flag the annual clashes are listed and left alone. The weekly list below still
    // covers those that the weekly phases found again.
    if (FCorrigerSuperpositionsKIVAnnuel) {
      Annuler(FTrouvees.CoursNormauxSupKIVAnnuel, KAnnulationAnnuel, Charger(RS_CorrAnnuel),
              Charger(RS_CorrAnnuelImpossible));
    } else {
      for (const auto& [c, d] : FTrouvees.CoursNormauxSupKIVAnnuel)
        LRapport.Ajouter(Charger(RS_CorrAnnuelNonEnvisagee),
                         Format(Charger(RS_SuperpositionCours), {int64_t(c), d.ToString()}));
    }
    Annuler(FTrouvees.CoursNormauxSupHistoriquesKIVSemaine, KAnnulationHistorique,
            Charger(RS_CorrHistorique), Charger(RS_CorrHistoriqueImpossible));
    Annuler(FTrouvees.CoursAnnulablesSupKIVSemaine, KAnnulationSemaine, Charger(RS_CorrSemaine),
            Charger(RS_CorrSemaineImpossible));
    for (const auto& [c, d] : FTrouvees.SubstitutsASupprimer) {
      const UString LLigne = Format(Charger(RS_SuperpositionCours), {int64_t(c), d.ToString()});
      try {
        const uint32_t LCours[] = {c};
        IPtr<IResultat> r = ServiceRequis<IServiceSubstitut>(b)->AnnulerOuSupprimer(
            LCours, d, cacMalveroSuperposition, 0, KSuppressionSubstitut);
        // A failure comes either as an error result or as an exception. A null result counts as
        // success.
        if (r && r->EstErreur())
          LRapport.Ajouter(Charger(RS_CorrSubstitutImpossible), LLigne);
        else
          LRapport.Ajouter(Charger(RS_CorrSubstitut), LLigne);
      } catch (const Exception&) {
        LRapport.Ajouter(Charger(RS_CorrSubstitutImpossible), LLigne);
      }
    }
  }
  // A second Corriger without a new Tester then repeats nothing.
  FTrouvees.Vider();
  AErreur = LRapport.Erreur();
}

// --- TVerificateurDomaineFrequence.

void TVerificateurDomaineFrequence::Tester(TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) {
  AErreur.reset();
  const TParametresAnnee* a = static_cast<TBaseXiSco*>(FBaseXi)->ParametresAnnee();
  // Weeks present in both domains: QZ1 with 1, 3, 5 and QZ2 with 2, 4, 5 give week 5. The field is
  // kept for Corriger, which does not compute it again.
  FDomaineCommun = a->GetDomaineFrequence(TypeFrequencePlace::QZ1) *
                   a->GetDomaineFrequence(TypeFrequencePlace::QZ2);
  if (!FDomaineCommun.EstVide())
    AErreur = GenerationErreurStandard(
        Format(Charger(RS_ErreurDomaineFrequences), {FDomaineCommun.ToString()}), 0);
}

void TVerificateurDomaineFrequence::Corriger(TOptionsVerificationArticle& AOptions,
                                             IPtr<IErreur>& AErreur) {
  AErreur.reset();
  TBaseXiSco* b = static_cast<TBaseXiSco*>(FBaseXi);
  const TParametresAnnee* a = b->ParametresAnnee();
  using enum TypeFrequencePlace;
  // Copies of the three domains, taken before the service changes them, so that they can be put
  // back. The order H, QZ1, QZ2 is shared with LDomaines and LFrequences below.
  const std::vector<TypeDomaine> LAnciens{a->GetDomaineFrequence(H), a->GetDomaineFrequence(QZ1),
                                          a->GetDomaineFrequence(QZ2)};
  // Only QZ2 gives up the common weeks. With week 5 in common, QZ2 goes from 2, 4, 5 to 2, 4 while
  // QZ1 keeps 1, 3, 5.
  const std::vector<TypeDomaine> LDomaines{LAnciens[0], LAnciens[1], LAnciens[2] - FDomaineCommun};
  bool LDepositionnes = false;
  {
    TPorteeTransaction LTransaction(b, 0, TypeRepliTransaction::Tables);
    ServiceRequis<IServiceGestionFrequences>(b)->AffecterDomainesFrequences(LDomaines, false,
                                                                            LDepositionnes);
    // Validated only if no course loses its place; otherwise leaving the scope rolls the change
    // back.
    if (!LDepositionnes) LTransaction.Valider();
  }
  if (LDepositionnes) {
    // The rollback gives the tables back, not the year's parameters.
    const TypeFrequencePlace LFrequences[] = {H, QZ1, QZ2};
    // Only the domains that really differ are written again. The index ties each frequency to its
    // saved domain, so the two arrays must keep the same order.
    for (size_t i = 0; i < 3; ++i)
      if (a->GetDomaineFrequence(LFrequences[i]) != LAnciens[i])
        b->ParametresAnnee()->SetDomaineFrequence(int32_t(LFrequences[i]), LAnciens[i]);
    AErreur = Nouveau<TErreur>(Charger(RS_CorrectionFrequencesDepositionne));
    AOptions.Continuer = false;
    return;
  }
  AErreur = Nouveau<TErreur>(
      Format(Charger(RS_CorrectionDomaineFrequences), {FDomaineCommun.ToString()}));
}

// --- Run alone.

void VerifierSuperpositionCours(TBaseXiSco* ABaseXi, IPtr<IErreur>& AErreurMere) {
  // With the flag set, annual clashes are cancelled both in the trial and in the correction, and
  // Tester leaves the user's extract untouched.
  auto* v = CreerNonCompte<TVerificateurSuperposition>();
  v->FCorrigerSuperpositionsKIVAnnuel = true;
  CorrigerVerificationSeule(u"TVerificateurCours", v, ABaseXi, AErreurMere);
}

namespace {
// Building this static object is what registers the check; nothing uses it by name, hence the
// attribute. The first text matches the one VerifierSuperpositionCours passes on.
[[maybe_unused]] const TInscriptionRegleVerification KInscriptionSuperposition{
    u"TVerificateurCours", u"VerifierSuperpositionCours", &VerifierSuperpositionCours};
}  // namespace

}  // namespace tessaron
