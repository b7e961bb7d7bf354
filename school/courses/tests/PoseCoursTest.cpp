// The pose of a course: the mapping of the public options to the pose
// flags, what the recursive pose writes and in which order, and the locks
// that each level takes and gives back.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/courses/PoseCours.h"
#include "school/courses/tests/BasePlacementEssai.h"
#include "school/model/timetable/TableSco_AbsenceRessource.h"
#include "school/queries/core/RequetesPlaces.h"

namespace tessaron {
namespace essai_pose_cours {
namespace {

using essai_placement::TBasePlacementEssai;

// Compares whole flag sets, so a flag too many fails as surely as a missing one.
TEST(DrapeauxPoseCours, UneTableDeCorrespondance) {
  struct TCas {
    const char* Nom;
    TypeDrapeauxPoseCours Obtenu;
    TypeDrapeauxPoseCours Attendu;
  };
  // All nine options at once, for the mapping used on sons: only the two that allow making room
  // may come through.
  const TypeOptionsPlacementCours LToutes{
      cAutoriserFairePlaceVerrouilles, cReorganiserSiFilsVolatiles, cExtraireCoursPlace,
      cConserverTousAmenagements,      cConserverAnnulationsPlace,  cConserverVerrou,
      cEtudeAnnulationsGrossiere,      cRespecterPropFixe,          cAutoriserFairePlaceHistorique};
  // Most cases pass a single option, which shows a mapping that leaks into a second flag. On the
  // depose side two options with nearly the same name differ: cSubstitutsGarantisViables keeps all
  // arrangements, while its _HACK variant keeps the substitutes alone.
  const TCas LCas[] = {
      {"placer verrouillés",
       DrapeauxDePlacement({cAutoriserFairePlaceVerrouilles}),
       {dpFairePlaceVerrouilles}},
      {"placer historiques",
       DrapeauxDePlacement({cAutoriserFairePlaceHistorique}),
       {dpFairePlaceHistoriques}},
      {"placer réorganiser",
       DrapeauxDePlacement({cReorganiserSiFilsVolatiles}),
       {dpReorganiserFilsVolatiles}},
      {"placer aménagements",
       DrapeauxDePlacement({cConserverTousAmenagements}),
       {dpConserverTousAmenagements}},
      {"placer annulations",
       DrapeauxDePlacement({cConserverAnnulationsPlace}),
       {dpConserverAnnulations}},
      {"placer grossière",
       DrapeauxDePlacement({cEtudeAnnulationsGrossiere}),
       {dpEtudeAnnulationsGrossiere}},
      {"placer proportion", DrapeauxDePlacement({cRespecterPropFixe}), {dpRespecterPropFixe}},
      // The extracted flag and the lock are arguments of their own.
      {"placer extraire, verrou", DrapeauxDePlacement({cExtraireCoursPlace, cConserverVerrou}), {}},
      {"fils: seules les places faites",
       DrapeauxDePoseFils(LToutes),
       {dpFairePlaceVerrouilles, dpFairePlaceHistoriques}},
      {"déposer viables",
       DrapeauxDeDepose({cSubstitutsGarantisViables}),
       {dpConserverTousAmenagements}},
      {"déposer annulations",
       DrapeauxDeDepose({cConserverAnnulationsDepose}),
       {dpConserverAnnulations}},
      {"déposer mémos", DrapeauxDeDepose({cConserverMemosDepose}), {dpConserverMemos}},
      {"déposer hack",
       DrapeauxDeDepose({cSubstitutsGarantisViables_HACK}),
       {dpConserverSubstituts}},
      {"déposer sans effet",
       DrapeauxDeDepose({cAutoriserDeposeVerrouilles, cExtraireCoursDepose, cAutoriserDeposeCloture,
                         cAutoriserDeposeFils, cEtendreDeposeQuinzaineNonPlacee}),
       {}},
  };
  for (const TCas& c : LCas) EXPECT_EQ(c.Obtenu, c.Attendu) << c.Nom;
}

// The members are public because the case lambdas reach them through a PoseCours reference, which
// C++ refuses for protected members when the code sits in the derived test class.
class PoseCours : public ::testing::Test, public TBasePlacementEssai {
 public:
  TPoseCours& Pose() { return Placement->Pose(); }
  // The pose of ACours as a wrapper hands it down.
  TPoseCours::TypeArgumentsPose Arguments(uint32_t ACours, TypeEtatCours AEtat, uint32_t APlace,
                                          TypeGenrePeriode APeriode) {
    // Drapeaux is left at its default; a test that needs flags sets them on the returned value.
    // The weeks are 1 to 40 in every case.
    TPoseCours::TypeArgumentsPose a;
    a.DateEffet = Annuel();
    a.Cours = ACours;
    a.PlaceReference = PasDePlace();
    a.Domaine = SemainesDe(1, 40);
    a.Periode = APeriode;
    a.Place = APlace;
    a.Etat = AEtat;
    return a;
  }
  void Poser(const TPoseCours::TypeArgumentsPose& a) {
    // The result and the dispositions are dropped on return, so callers judge by the writes and
    // calls recorded. A test that needs the blocking conditions calls PoserCoursCourant itself.
    TypeResultatPlacement r;
    r.Clear();
    TypeMeilleureDispositionsFilsVolatiles d;
    Pose().PoserCoursCourant(a, r, d);
  }
};

// What the pose writes, course by course, in order.
TEST_F(PoseCours, EcrituresDansLOrdre) {
  // Each expected write reads as course, state, place and period, for instance "Ecrire 12 Pose 10
  // AB". The numbers are known only once the case has built its courses, hence a function
  // returning the list.
  struct TCas {
    const char* Nom;
    // Builds the courses and runs the pose; the expected writes, with the
    // course numbers it gives.
    std::function<std::vector<std::string>(PoseCours&)> Executer;
  };
  const TCas LCas[] = {
      {"simple inchangé: rien d'écrit",
       [](PoseCours& f) -> std::vector<std::string> {
         // The course is already unplaced, so asking for APoser at no place changes nothing and
         // must not produce a write.
         const uint32_t c = f.Simple();
         // Clears what the setup recorded, so that only the writes of the pose are compared.
         f.Oublier();
         f.Poser(
             f.Arguments(c, TypeEtatCours::APoser, f.PasDePlace(), TypeGenrePeriode::SemaineAB));
         return {};
       }},
      {"cours placé replacé: ses anciennes semaines déposées d'abord",
       [](PoseCours& f) -> std::vector<std::string> {
         // Going from place 3 to place 10 takes two writes: the course is first unplaced, then
         // written at 10.
         const uint32_t c = f.Simple(TypeEtatCours::Pose, 3);
         f.Oublier();
         f.Poser(f.Arguments(c, TypeEtatCours::Pose, 10, TypeGenrePeriode::SemaineAB));
         const std::string n = std::to_string(c);
         return {"Ecrire " + n + " APoser " + std::to_string(f.PasDePlace()) + " AB",
                 "Ecrire " + n + " Pose 10 AB"};
       }},
      {"père placé avant ses fils",
       [](PoseCours& f) -> std::vector<std::string> {
         std::vector<uint32_t> s;
         // Fills s with the numbers of the sons, whose places are relative to the father: 0 and 2
         // stay as they are when he goes to 8, which means real places 8 and 10.
         const uint32_t p = f.Pere(TypeEtatCours::APoser, 0, s);
         f.Oublier();
         f.Poser(f.Arguments(p, TypeEtatCours::Pose, 8, TypeGenrePeriode::SemaineAB));
         return {"Ecrire " + std::to_string(p) + " Pose 8 AB",
                 "Ecrire " + std::to_string(s[0]) + " Pose 0 AB",
                 "Ecrire " + std::to_string(s[1]) + " Pose 2 AB"};
       }},
      {"père déposé après ses fils",
       [](PoseCours& f) -> std::vector<std::string> {
         std::vector<uint32_t> s;
         // The order is the reverse of a placement: the sons are unplaced while their father still
         // has his place. They keep their relative places 0 and 2; only the father's becomes the
         // absent place.
         const uint32_t p = f.Pere(TypeEtatCours::Pose, 8, s);
         f.Oublier();
         f.Poser(
             f.Arguments(p, TypeEtatCours::APoser, f.PasDePlace(), TypeGenrePeriode::SemaineAB));
         return {
             "Ecrire " + std::to_string(s[0]) + " APoser 0 AB",
             "Ecrire " + std::to_string(s[1]) + " APoser 2 AB",
             "Ecrire " + std::to_string(p) + " APoser " + std::to_string(f.PasDePlace()) + " AB"};
       }},
      {"cours déposé hors SemaineAB: SemaineQ",
       [](PoseCours& f) -> std::vector<std::string> {
         const uint32_t c = f.Simple(TypeEtatCours::Pose, 3, TypeGenrePeriode::SemaineA);
         TypeCours x = f.Lire(c);
         // The product of two week sets keeps the weeks they share, so the course really holds
         // only the weeks of that frequency before it is deposed.
         x.DomaineCours = x.DomaineCours *
                          f.Base->ParametresAnnee()->GetDomaineFrequence(TypeFrequencePlace::QZ1);
         // Written before the record is cleared, so this preparation does not count as a write of
         // the pose.
         f.Base->XiCours()->Modifier(c, x);
         f.Oublier();
         f.Poser(f.Arguments(c, TypeEtatCours::APoser, f.PasDePlace(), TypeGenrePeriode::SemaineA));
         return {"Ecrire " + std::to_string(c) + " APoser " + std::to_string(f.PasDePlace()) +
                 " Q"};
       }},
      {"SemaineQ pour un fils en SemaineAB qui suit son père: SemaineA",
       [](PoseCours& f) -> std::vector<std::string> {
         std::vector<uint32_t> s;
         // The father's number is not needed: the son is posed directly, under a father already at
         // 8.
         f.Pere(TypeEtatCours::Pose, 8, s);
         f.Oublier();
         auto a = f.Arguments(s[0], TypeEtatCours::Pose, 8, TypeGenrePeriode::SemaineQ);
         // With this flag the son keeps his own relative place: 8 is asked for, but both writes
         // show 0.
         a.Drapeaux.Inclure(dpConserverPlace);
         f.Poser(a);
         const std::string n = std::to_string(s[0]);
         return {"Ecrire " + n + " APoser 0 AB", "Ecrire " + n + " Pose 0 A"};
       }},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // Each case runs in its own transaction and is rolled back, so its courses do not weigh on the
    // next one.
    IPtr<ITransactionBase> t = Base->DebuterTransaction(0);
    Oublier();
    const std::vector<std::string> LAttendu = c.Executer(*this);
    EXPECT_EQ(Ecritures, LAttendu);
    // Both lock counts must be back at zero, whatever path the pose took.
    EXPECT_EQ(Compteur(), 0);
    EXPECT_EQ(SubstitutPose->Verrou, 0);
    t->Rollback();
  }
}

// A son posed inside its father's pose gives back only its own compaction
// lock: the father's stays held until the father's level ends.
TEST_F(PoseCours, UnFilsNeRelacheQueSonVerrou) {
  std::vector<uint32_t> s;
  const uint32_t p = Pere(TypeEtatCours::APoser, 0, s);
  Oublier();
  Poser(Arguments(p, TypeEtatCours::Pose, 8, TypeGenrePeriode::SemaineAB));
  // The number after Suspendre is the depth once the lock is taken, the one after Reprendre the
  // depth left. The father goes to 1, each son to 2 and back to 1, and the father's own release
  // ends at 0.
  const std::vector<std::string> LAttendu = {
      "Suspendre 1",
      "Suspendre 2",
      "Reprendre " + std::to_string(s[0]) + " 1",
      "Suspendre 2",
      "Reprendre " + std::to_string(s[1]) + " 1",
      "Reprendre " + std::to_string(p) + " 0",
  };
  std::vector<std::string> LVerrous;
  // rfind at position 0 is a prefix test. It would also pick up a ReprendreTout, so a wholesale
  // release would show as an extra entry.
  for (const std::string& a : Journal.Appels)
    if (a.rfind("Suspendre", 0) == 0 || a.rfind("Reprendre", 0) == 0) LVerrous.push_back(a);
  EXPECT_EQ(LVerrous, LAttendu);
  EXPECT_EQ(SubstitutPose->Verrou, 0);
}

// Every level gives its locks back also when something raises below it.
TEST_F(PoseCours, VerrousRendusSurException) {
  std::vector<uint32_t> s;
  const uint32_t p = Pere(TypeEtatCours::APoser, 0, s);
  // Makes the recorded call of that name raise, while the father's pose already holds locks.
  Journal.Echecs.insert("SupprimerAmenagements");
  EXPECT_THROW(Poser(Arguments(p, TypeEtatCours::Pose, 8, TypeGenrePeriode::SemaineAB)), Exception);
  EXPECT_EQ(Compteur(), 0);
  EXPECT_EQ(SubstitutPose->Verrou, 0);
  // The counts reached zero by each level giving back its own lock, not by one call releasing
  // everything, which would also free locks held by a caller.
  EXPECT_EQ(Appels("ReprendreTout"), std::vector<std::string>{});
}

TEST_F(PoseCours, ArrangementsSelonLesDrapeaux) {
  struct TCas {
    TypeDrapeauxPoseCours Drapeaux;
    TypeEtatCours Etat;
    const char* Attendu;  // "" for no call
  };
  // The words are the arguments the removal of arrangements receives, glued after the course
  // number, hence the leading space. A pose passes faireplace; a plain depose does not, but one
  // made before posing again passes it, along with memos. When all arrangements are kept, the
  // removal is not called.
  const TCas LCas[] = {
      {{}, TypeEtatCours::Pose, " faireplace"},
      {{dpConserverAnnulations, dpConserverMemos},
       TypeEtatCours::Pose,
       " annulations memos faireplace"},
      {{dpConserverSubstituts}, TypeEtatCours::APoser, " substituts"},
      {{dpDeposeAvantRepose}, TypeEtatCours::APoser, " memos faireplace"},
      {{dpConserverTousAmenagements}, TypeEtatCours::Pose, ""},
  };
  for (const TCas& c : LCas) {
    IPtr<ITransactionBase> t = Base->DebuterTransaction(0);
    // The course starts in the state opposite to the one asked for, so every case is a real
    // change.
    const uint32_t n =
        Simple(c.Etat == TypeEtatCours::Pose ? TypeEtatCours::APoser : TypeEtatCours::Pose, 3);
    Oublier();
    auto a = Arguments(n, c.Etat, c.Etat == TypeEtatCours::Pose ? 12 : PasDePlace(),
                       TypeGenrePeriode::SemaineAB);
    a.Drapeaux = c.Drapeaux;
    Poser(a);
    const std::vector<std::string> LAppels = Appels("SupprimerAmenagements");
    // Tests the first character: an empty string stands for no call, which is not the same as a
    // call without words.
    if (*c.Attendu) {
      EXPECT_EQ(LAppels,
                std::vector<std::string>{"SupprimerAmenagements " + std::to_string(n) + c.Attendu});
    } else {
      EXPECT_TRUE(LAppels.empty());
    }
    t->Rollback();
  }
}

// A course posed where one of its resources is absent is cancelled there,
// absence by absence with its number: re-posed at its own place, as the sons
// of a father are (the making of room, which refuses an absent resource,
// is not asked then). Not a father itself (its sons are, each for its own
// resources at its real place), nor under the proportion rule, nor a depose.
TEST_F(PoseCours, AnnuleePourLesAbsencesDeSesRessources) {
  const uint32_t LSalle = NouvelleSalle();
  TReferencesRequisesEssai LRefs;
  // Start and end are places within the week; the table wants absolute places, so both are
  // converted with the week's number.
  auto Absence = [&](int32_t ASemaine, uint32_t ADebut, uint32_t AFin) {
    TypeAbsenceRessource a;
    a.GenreRessource = TypeGenreRessource::Salle;
    a.NumeroRessource = LSalle;
    a.PlaceDebut = uint32_t(Base->RequetesPlaces()->PlaceAbsolueDeSemaine(ADebut, ASemaine));
    a.PlaceFin = uint32_t(Base->RequetesPlaces()->PlaceAbsolueDeSemaine(AFin, ASemaine));
    return LRefs.Creer(Base->XiAbsenceRessource(), a);
  };
  // Week 3 covers places 0 to 9, week 7 place 5 alone. A course at 4 meets both, the second only
  // through its next place, while a course at 14 meets none.
  const uint32_t LSemaine3 = Absence(3, 0, 9);
  const uint32_t LSemaine7 = Absence(7, 5, 5);
  // Week 9, after the places used: not met.
  Absence(9, 8, 12);
  // Each absence cancels its own single week and is named by its number, so two absences give two
  // separate calls.
  auto Annulation = [&](uint32_t ACours, int32_t ASemaine, uint32_t AAbsence) {
    return "AnnulerCours " + std::to_string(ACours) + " " +
           VersUtf8(SemainesDe(ASemaine, ASemaine).ToString()) + " " +
           std::to_string(int(cacAbsence)) + " " + std::to_string(AAbsence);
  };
  // ACours posed again at its own place.
  auto Reposer = [](PoseCours& f, uint32_t ACours, TypeDrapeauxPoseCours ADrapeaux = {}) {
    // The place is read back from the course and kept by the flag, so the pose repeats the present
    // position instead of looking for room.
    auto a =
        f.Arguments(ACours, TypeEtatCours::Pose, f.Lire(ACours).Place, TypeGenrePeriode::SemaineAB);
    a.Drapeaux = ADrapeaux;
    a.Drapeaux.Inclure(dpConserverPlace);
    f.Poser(a);
  };
  struct TCas {
    const char* Nom;
    std::function<std::vector<std::string>(PoseCours&)> Executer;
  };
  // The lambdas capture the room, the absences and the helpers by reference; they run in the loop
  // below, while these locals are alive.
  const TCas LCas[] = {
      {"cours simple",
       [&](PoseCours& f) -> std::vector<std::string> {
         const uint32_t c = f.Simple(TypeEtatCours::Pose, 4);
         f.Salle(c, SemainesDe(1, 40), LSalle);
         f.Oublier();
         Reposer(f, c);
         return {Annulation(c, 3, LSemaine3), Annulation(c, 7, LSemaine7)};
       }},
      {"cours simple hors des absences",
       [&](PoseCours& f) -> std::vector<std::string> {
         // Every absence ends at place 12 or before, so the room is never missing where this
         // course sits.
         const uint32_t c = f.Simple(TypeEtatCours::Pose, 14);
         f.Salle(c, SemainesDe(1, 40), LSalle);
         f.Oublier();
         Reposer(f, c);
         return {};
       }},
      {"proportion fixe respectée",
       [&](PoseCours& f) -> std::vector<std::string> {
         const uint32_t c = f.Simple(TypeEtatCours::Pose, 4);
         f.Salle(c, SemainesDe(1, 40), LSalle);
         f.Oublier();
         // Same place and room as the first case; the flag alone makes the cancellations
         // disappear.
         Reposer(f, c, {dpRespecterPropFixe});
         return {};
       }},
      {"cours déposé",
       [&](PoseCours& f) -> std::vector<std::string> {
         const uint32_t c = f.Simple(TypeEtatCours::Pose, 4);
         f.Salle(c, SemainesDe(1, 40), LSalle);
         f.Oublier();
         // A depose leaves the course with no place, so there is nothing to cancel although it
         // stood on both absences.
         f.Poser(
             f.Arguments(c, TypeEtatCours::APoser, f.PasDePlace(), TypeGenrePeriode::SemaineAB));
         return {};
       }},
      {"père: son fils à la salle, à sa place réelle",
       [&](PoseCours& f) -> std::vector<std::string> {
         std::vector<uint32_t> s;
         // The father at 2: its son at 2 relative to it sits at 4-5.
         const uint32_t p = f.Pere(TypeEtatCours::Pose, 2, s);
         // The father has the room too, yet no cancellation may carry his number.
         f.Salle(p, SemainesDe(1, 40), LSalle);
         f.Salle(s[1], SemainesDe(1, 40), LSalle);
         f.Oublier();
         Reposer(f, p);
         // The relative place 2 taken as a real one would cover 2-3 and miss the absence of week 7
         // at place 5. Expecting both weeks proves that the father's place is added.
         return {Annulation(s[1], 3, LSemaine3), Annulation(s[1], 7, LSemaine7)};
       }},
      {"placé ailleurs: la place refusée, rien d'annulé",
       [&](PoseCours& f) -> std::vector<std::string> {
         const uint32_t c = f.Simple();
         f.Salle(c, SemainesDe(1, 40), LSalle);
         f.Oublier();
         // The pose is called directly here because the reason for the refusal has to be read from
         // the result.
         TypeResultatPlacement r;
         r.Clear();
         TypeMeilleureDispositionsFilsVolatiles d;
         // The place-keeping flag is absent, so room has to be made at 4, and the absent resource
         // blocks it.
         f.Pose().PoserCoursCourant(
             f.Arguments(c, TypeEtatCours::Pose, 4, TypeGenrePeriode::SemaineAB), r, d);
         EXPECT_TRUE(r.ConditionsBloquantes.Contient(rasRessourceAbsente));
         // A refused pose must leave the course unplaced, not half written.
         EXPECT_EQ(f.Lire(c).Etat, TypeEtatCours::APoser);
         return {};
       }},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // The room and its absences were created before this transaction, so the rollback removes the
    // courses of the case and leaves the absences for the next.
    IPtr<ITransactionBase> t = Base->DebuterTransaction(0);
    const std::vector<std::string> LAttendu = c.Executer(*this);
    // The whole list is compared in order: week 3 before week 7, and an empty list means that no
    // cancellation was made at all.
    EXPECT_EQ(Appels("AnnulerCours"), LAttendu);
    EXPECT_EQ(SubstitutPose->Verrou, 0);
    t->Rollback();
  }
}

}  // namespace
}  // namespace essai_pose_cours
}  // namespace tessaron
