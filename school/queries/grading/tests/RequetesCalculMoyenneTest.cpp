// The averaging query: averages of arrays of grades under every mode, the
// deviations, and the array's growth and limit.
#include <gtest/gtest.h>

#include <vector>

#include "foundation/noyau/Exceptions.h"
#include "school/model/settings/ParametresNotation.h"
#include "school/queries/grading/RequetesCalculMoyenne.h"

namespace tessaron {
namespace {

using namespace note;

constexpr uint16_t N(uint32_t AEntier, uint32_t ACentiemes = 0) {
  return ComposerNote(AEntier, ACentiemes);
}
constexpr uint16_t KSur20 = N(20), KSur10 = N(10), KUn = N(1);

// One grade as the assessment service adds it.
struct TNoteCas {
  uint16_t Note;
  uint16_t Coefficient = KUn;
  uint16_t Bareme = KSur20;
  bool Bonus = false;
  bool Facultative = false;
  bool SiSuperieureA10 = false;
  bool RamenerSur20 = false;
};
TNoteCas Bonus(uint16_t ANote) {
  return {ANote, KUn, KSur20, true};
}
TNoteCas Facultative(uint16_t ANote, bool ASiSuperieureA10 = false) {
  return {ANote, KUn, KSur20, false, true, ASiSuperieureA10};
}

TypeTableauDeNotes Tableau(TRequetesCPCalculMoyenne& q, const std::vector<TNoteCas>& ANotes) {
  TypeTableauDeNotes t;
  t.InitialiserTableau();
  for (const TNoteCas& n : ANotes)
    q.AjouterNote(n.Note, n.Coefficient, t, n.RamenerSur20, n.Bareme, n.SiSuperieureA10, n.Bonus,
                  n.Facultative);
  return t;
}

class TRequetesCalculMoyenneEssai : public TRequetesCPCalculMoyenne {
 public:
  uint16_t BaremeReference() override { return KSur20; }
};

class CalculMoyenne : public ::testing::Test {
 protected:
  CalculMoyenne() : q(CreerNonCompte<TRequetesCalculMoyenneEssai>()) {}
  ~CalculMoyenne() override { q->Detruire(); }
  TRequetesCalculMoyenneEssai* q;
};

struct TCasMoyenne {
  const char* Nom;
  std::vector<TNoteCas> Notes;
  bool AvecCoefficients;
  uint16_t Attendue;
  TypeArrondi Arrondi = PasDArrondi;
  uint16_t CoefficientHaut = KUn;
  uint16_t CoefficientBas = KUn;
};

TEST_F(CalculMoyenne, MoyennesSelonLesModes) {
  const TCasMoyenne LCas[] = {
      {"plain mean, coefficients off", {{N(8)}, {N(12)}, {N(16)}}, false, N(12)},
      {"coefficient 2 and 1", {{N(10), N(2)}, {N(16)}}, true, N(12)},
      {"ratio mode", {{N(15), KUn, KSur10}, {N(10)}}, true, N(16, 67)},
      {"ratio mode, coefficients off", {{N(15), KUn, KSur10}, {N(10)}}, false, N(16, 67)},
      {"brought back: weighs as the reference scale",
       {{N(8), KUn, KSur10, false, false, false, true}, {N(10)}},
       true,
       N(13)},
      {"optional grade below the average left out",
       {{N(10)}, {N(12)}, Facultative(N(9))},
       true,
       N(11)},
      {"optional grade above the average counted",
       {{N(10)}, {N(12)}, Facultative(N(14))},
       true,
       N(12)},
      {"optional grades only: all count", {Facultative(N(9)), Facultative(N(13))}, true, N(11)},
      {"optional grades only: above-half rule",
       {Facultative(N(9), true), Facultative(N(13))},
       true,
       N(13)},
      {"bonus above half its scale", {{N(12)}, Bonus(N(14))}, true, N(16)},
      {"bonus below half its scale", {{N(12)}, Bonus(N(9))}, true, N(12)},
      {"bonus grades only count whole", {Bonus(N(14)), Bonus(N(8))}, true, N(11)},
      {"one grade 9 above half only",
       {{N(9), KUn, KSur20, false, false, true}},
       true,
       KNoteSansValeur},
      {"one grade on 10, ratio mode", {{N(7, 50), KUn, KSur10}}, true, N(15)},
      {"one code, coefficients off", {{KNoteAbsent}}, false, KNoteAbsent},
      {"no grade", {}, true, KNoteSansValeur},
      {"Abs, Abs", {{KNoteAbsent}, {KNoteAbsent}}, true, KNoteAbsent},
      {"Abs, Disp", {{KNoteAbsent}, {KNoteDispense}}, true, KNoteSansValeur},
      {"empty slot, Abs", {{KNoteVide}, {KNoteAbsent}}, true, KNoteAbsent},
      {"codes beside values are left out", {{N(12)}, {KNoteAbsent}, {N(14)}}, true, N(13)},
      {"zero sum of coefficients", {{N(10), 0}, {N(12), 0}}, true, KNoteSansValeur},
      {"19.97 rounded up to the point", {{N(19, 94)}, {N(20)}}, true, N(20), PointSuperieur},
      {"half point up", {{N(12)}, {N(12, 60)}}, true, N(12, 50), DemiPointSuperieur},
      {"20.5 through a bonus capped at 20", {{N(18)}, Bonus(N(12, 50))}, true, N(20)},
      {"best weighted 2, worst 0",
       {{N(10)}, {N(14)}, {N(18)}},
       true,
       N(16, 67),
       PasDArrondi,
       N(2),
       0},
      {"equal best grades: the larger coefficient weighted",
       {{N(16)}, {N(16), N(2)}, {N(4)}},
       true,
       N(14),
       PasDArrondi,
       N(2)},
      // 16 x 400 + 8 over 401; a product kept to 16 bits made the weight 144
      // (15.94).
      {"weight of the best grade beyond 256",
       {{N(16), N(200)}, {N(8)}},
       true,
       N(15, 98),
       PasDArrondi,
       N(2)},
      {"weight of the best grade below 256",
       {{N(16), N(100)}, {N(8)}},
       true,
       N(15, 96),
       PasDArrondi,
       N(2)},
  };
  for (const TCasMoyenne& c : LCas) {
    SCOPED_TRACE(c.Nom);
    const TypeTableauDeNotes t = Tableau(*q, c.Notes);
    EXPECT_EQ(
        q->CalculerMoyenne(t, c.AvecCoefficients, c.Arrondi, c.CoefficientBas, c.CoefficientHaut),
        c.Attendue);
  }
}

TEST_F(CalculMoyenne, Ecarts) {
  struct TCasEcarts {
    const char* Nom;
    std::vector<TNoteCas> Notes;
    uint16_t Moyenne;
    uint16_t Sup, Inf;
    TypeArrondi Arrondi = PasDArrondi;
  };
  const TCasEcarts LCas[] = {
      {"8, 12, 16", {{N(8)}, {N(12)}, {N(16)}}, N(12), N(4), N(4)},
      {"grades equal to the average count in neither",
       {{N(10)}, {N(12)}, {N(12)}, {N(15)}},
       N(12),
       N(3),
       N(2)},
      {"rounded", {{N(9)}, {N(13)}, {N(14)}}, N(12), N(2), N(3), PointSuperieur},
      {"average a code", {{N(9)}, {N(13)}}, KNoteSansValeur, 0, 0},
      {"no ordinary grade", {Bonus(N(9)), Bonus(N(13))}, N(11), 0, 0},
  };
  for (const TCasEcarts& c : LCas) {
    SCOPED_TRACE(c.Nom);
    const TypeTableauDeNotes t = Tableau(*q, c.Notes);
    uint16_t LSup = 1, LInf = 1;
    q->CalculerEcarts(t, LSup, c.Arrondi, c.Moyenne, LInf);
    EXPECT_EQ(LSup, c.Sup);
    EXPECT_EQ(LInf, c.Inf);
  }
}

TEST_F(CalculMoyenne, AjouterNoteTientLesCompteurs) {
  TypeTableauDeNotes t;
  q->AjouterNote(N(12), N(3), t, false, KSur10, false, false, false);
  EXPECT_EQ(t.NombreMaxNotes, 5);
  q->AjouterNote(KNoteAbsent, N(3), t, false, KSur20, false, false, false);
  q->AjouterNote(N(14), KUn, t, false, KSur20, false, true, false);
  q->AjouterNote(N(9), KUn, t, false, KSur20, false, false, true);
  q->AjouterNote(N(11), KUn, t, true, KSur20, true, false, false);
  q->AjouterNote(N(13), KUn, t, false, KSur20, false, false, false);
  EXPECT_EQ(t.NombreMaxNotes, 10);
  EXPECT_EQ(t.NombreTotalNotes, 6);
  EXPECT_EQ(t.NombreNotes, 3);
  EXPECT_EQ(t.NombreNotesFacultativesBonus, 1);
  EXPECT_EQ(t.NombreNotesFacultativesNotes, 1);
  EXPECT_EQ(t.NombreNotesSurBaremeAutreQue20, 1);
  EXPECT_EQ(t.GetCoefficient(1), N(3));
  EXPECT_EQ(t.GetCoefficient(2), 0);  // a code weighs nothing
  EXPECT_TRUE(t.GetRamenerSur20(5) && t.GetSiSuperieureA10(5));
}

TEST_F(CalculMoyenne, Une65536eNoteEstRefusee) {
  TypeTableauDeNotes t;
  for (uint32_t i = 0; i < 0xFFFF; ++i)
    q->AjouterNote(N(10), KUn, t, false, KSur20, false, false, false);
  ASSERT_EQ(t.NombreTotalNotes, 0xFFFF);
  EXPECT_THROW(q->AjouterNote(N(10), KUn, t, false, KSur20, false, false, false), ERangeError);
  EXPECT_EQ(t.NombreTotalNotes, 0xFFFF);
  EXPECT_EQ(t.NombreNotes, 0xFFFF);
  EXPECT_EQ(q->CalculerMoyenne(t, true, PasDArrondi, KUn, KUn), N(10));
}

// Counters beyond the arrays read only what the arrays hold.
TEST_F(CalculMoyenne, CompteursAuDelaDesTableaux) {
  TypeTableauDeNotes t = Tableau(*q, {{N(8)}, {N(12)}});
  t.SetNombreMaxNotes(2);
  t.NombreTotalNotes = 9;
  EXPECT_EQ(q->CalculerMoyenne(t, true, PasDArrondi, KUn, KUn), N(10));
}

TEST(RequetesCalculMoyenne, LeBaremeDeReferenceEstCeluiDesParametres) {
  IPtr<TParametresNotation> p = Nouveau<TParametresNotation>(true);
  p->InitialiserValeursParDefaut();
  TRequetesCalculMoyenne* q = CreerNonCompte<TRequetesCalculMoyenne>(p.get());
  EXPECT_EQ(q->BaremeReference(), KSur20);
  p->SetBaremeServiceNotation(N(10));
  EXPECT_EQ(q->BaremeReference(), KSur10);
  q->Detruire();
}

}  // namespace
}  // namespace tessaron
