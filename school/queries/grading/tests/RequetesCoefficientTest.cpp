// The general coefficient of a grading service: by simulation, by set, by
// class, through the service it is attached to, and shared by the class
// parts of a whole-group service.
#include <gtest/gtest.h>

#include "database/BaseXi.h"
#include "database/XiObj.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/queries/grading/RequetesCoefficient.h"

namespace tessaron {
namespace {

// Holds the three tables that the fixture fills, with the grid and year settings behind the period
// table. Subjects, classes, sets and simulations have no table here: the tests use them as bare
// numbers.
class TBaseCoefficientsEssai : public TBaseXi {
 public:
  TS_CLASSE(TBaseCoefficientsEssai, TBaseXi)
  TBaseCoefficientsEssai() : TBaseXi(0) {}
  // The order follows the constructor arguments: the year takes the grid and the period table
  // takes the year, so each must exist before the next.
  void CreerTables() override {
    TypeParametresGrilleNouvelleBase n;
    n.InitSelonPays();
    n.JoursOuvres = {true, true, true, true, true, false, false};
    n.PlacesParSequence = 1;
    n.SequencesParJour = 8;
    // Durations are fractions of a day: 60 minutes of 1440.
    n.DureeSequence = TypeDuree(60.0 / 1440);
    Grille = Nouveau<TParametresGrille>(true);
    Grille->InitialiserDepuisGrille(n);
    Annee = Nouveau<TParametresAnnee>(Grille.get(), true);
    Annee->InitialiserValeursParDefaut();
    Periodes = CreerNonCompte<TXiPeriodeNotation>(Annee.get());
    Services =
        CreerNonCompte<TXiService>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    Coefficients = CreerNonCompte<TXiCoefficientGeneral>();
    for (TXiClientServeur_* t :
         std::initializer_list<TXiClientServeur_*>{Periodes, Services, Coefficients})
      AjouterTable(t);
  }

  // Counted references that keep the grid and the year alive, since the next objects are given
  // only plain pointers to them.
  IPtr<TParametresGrille> Grille;
  IPtr<TParametresAnnee> Annee;
  TXiPeriodeNotation* Periodes = nullptr;
  TXiService* Services = nullptr;
  TXiCoefficientGeneral* Coefficients = nullptr;

 protected:
  ~TBaseCoefficientsEssai() override = default;
};

// Subjects, classes, set and simulation use different numbers, so a number compared with the wrong
// field matches nothing.
constexpr uint32_t M1 = 11, M2 = 12, C1 = 21, C2 = 22, J = 31, SIM = 41;

class RequetesCoefficientTest : public ::testing::Test {
 protected:
  // B is declared before q and so is initialised first; q's arguments read the tables from it.
  RequetesCoefficientTest()
      : B(CreerNonCompte<TBaseCoefficientsEssai>()),
        q(CreerNonCompte<TRequetesCoefficient>(B->Services, B->Periodes, B->Coefficients)) {
    // T1, T2 and AUTRE hold 1, 2 and 3, which relies on the table numbering these records from 1
    // in creation order.
    for (const char16_t* l : {u"T1", u"T2", u"Autre"}) {
      TypePeriodeNotation p;
      B->Periodes->InitialiserArticle(&p);
      p.Libelle = l;
      B->Periodes->CreerArticle(p);
    }
    // Only the first two periods become predefined; the third stays an ordinary one, and the
    // lookups below treat it differently.
    B->Periodes->SetNumeroStd(0, T1);
    B->Periodes->SetNumeroStd(1, T2);
  }
  // q goes first because it was built on the tables of B.
  ~RequetesCoefficientTest() override {
    q->Detruire();
    B->Detruire();
  }

  // Creates a service in two steps, because the parent and attachment fields hold identifiers, not
  // record numbers, and the service's own identifier is read back after creation. APere 0 makes
  // the service its own parent; ARattachement 0 leaves it unattached.
  uint32_t Service(uint32_t AMatiere, uint32_t AClasse, uint32_t APere = 0,
                   uint32_t ARattachement = 0) {
    TypeService s;
    B->Services->InitialiserArticle(&s);
    s.GenreService = GS_Matiere;
    s.NumeroMatiere = AMatiere;
    s.NumeroClasse = AClasse;
    s.NumeroGroupe = 1;
    // Gives every service a different teacher: 1 for the first, 2 for the second.
    s.NumeroProfesseur = B->Services->NbArticles() + 1;
    const uint32_t n = B->Services->CreerArticle(s);
    B->Services->Lire(n, s);
    s.IdentServicePere = APere ? B->Services->GetIdent(APere) : s.Ident;
    s.IdentServiceRattachement = ARattachement ? B->Services->GetIdent(ARattachement) : 0;
    B->Services->Modifier(n, s);
    return n;
  }
  uint32_t Coefficient(uint32_t AMatiere, uint32_t AClasse, uint32_t AJeu, uint32_t ASimulation,
                       uint32_t APeriode, uint16_t AValeur) {
    TypeCoefficientGeneral c;
    B->Coefficients->InitialiserArticle(&c);
    c.NumeroMatiere = AMatiere;
    c.NumeroClasse = AClasse;
    c.NumeroJeuCoefficient = AJeu;
    c.NumeroSimulation = ASimulation;
    c.NumeroPeriodeNotation = APeriode;
    c.Coefficient = AValeur;
    return B->Coefficients->CreerArticle(c);
  }
  // Returns the number of the coefficient record found, or 0. Coherent is reset first, so finding
  // it true afterwards shows that this call set it.
  uint32_t Chercher(uint32_t AService, uint32_t APeriode, uint32_t AJeu = 0,
                    uint32_t ASimulation = 0) {
    Coherent = false;
    return q->CoefficientGeneralDuService(AService, ASimulation, Coherent, APeriode, AJeu);
  }

  static constexpr uint32_t T1 = 1, T2 = 2, AUTRE = 3;
  TBaseCoefficientsEssai* B;
  TRequetesCoefficient* q;
  bool Coherent = false;
};

TEST_F(RequetesCoefficientTest, ParClasseJeuSimulationEtRattachement) {
  // LRattache has subject M2 and class C2 but is attached to S, of class C1. LGroupe has no class,
  // and no service names it as parent.
  const uint32_t S = Service(M1, C1), LRattache = Service(M2, C2, 0, S), LGroupe = Service(M1, 0);
  const uint32_t LClasse = Coefficient(M1, C1, 0, 0, T1, 0x0200);
  const uint32_t LAutre = Coefficient(M1, C1, 0, 0, AUTRE, 0x0300);
  const uint32_t LJeu = Coefficient(M1, C1, J, 0, T1, 0x0400);
  // Recorded with class 0 and period AUTRE, yet expected for a query with class C1, T1 and set J:
  // the simulation outweighs the other criteria.
  const uint32_t LSimulation = Coefficient(M1, 0, 0, SIM, AUTRE, 0x0500);
  const uint32_t LMatiere2 = Coefficient(M2, C1, 0, 0, T1, 0x0600);
  struct TCas {
    const char* Nom;
    uint32_t Service, Periode, Jeu, Simulation, Attendu;
  } const LCas[] = {
      {"class, first term", S, T1, 0, 0, LClasse},
      {"a predefined period stands for the first term", S, T2, 0, 0, LClasse},
      {"period 0 stands for the first term", S, 0, 0, 0, LClasse},
      {"another period", S, AUTRE, 0, 0, LAutre},
      {"a set", S, T2, J, 0, LJeu},
      {"a set without a record", S, AUTRE, J, 0, 0},
      {"a simulation, whatever the period and set", S, T1, J, SIM, LSimulation},
      {"attached: the class of the other, its own subject", LRattache, T1, 0, 0, LMatiere2},
      {"a set of a whole-group service", LGroupe, T1, J, 0, 0},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(Chercher(c.Service, c.Periode, c.Jeu, c.Simulation), c.Attendu);
    // Finding no record still counts as coherent.
    EXPECT_TRUE(Coherent);
  }
  // Only three services exist, so 99 raises the exception instead of giving 0.
  EXPECT_THROW(Chercher(99, T1), EExceptionArticleInexistant);
}

TEST_F(RequetesCoefficientTest, ServiceEnGroupeSelonSesParties) {
  // G has no class; the two services that follow name it as their parent and become its class
  // parts.
  const uint32_t G = Service(M1, 0);
  Service(M1, C1, G);
  Service(M1, C2, G);
  EXPECT_EQ(Chercher(G, T1), 0u);  // no part has one
  EXPECT_TRUE(Coherent);
  const uint32_t LPremier = Coefficient(M1, C1, 0, 0, T1, 0x0200);
  EXPECT_EQ(Chercher(G, T1), 0u);  // one part has none
  EXPECT_TRUE(Coherent);
  const uint32_t LSecond = Coefficient(M1, C2, 0, 0, T1, 0x0200);
  // Both parts now hold 0x0200, so the record of the first part answers for the group. T2 is
  // predefined and leads to the records stored under T1.
  EXPECT_EQ(Chercher(G, T2), LPremier);
  EXPECT_TRUE(Coherent);
  TypeCoefficientGeneral c;
  B->Coefficients->Lire(LSecond, c);
  // With 0x0200 against 0x0300 no shared value exists: the result is 0 as for a missing record,
  // and only Coherent tells the two apart.
  c.Coefficient = 0x0300;
  B->Coefficients->Modifier(LSecond, c);
  EXPECT_EQ(Chercher(G, T1), 0u);
  EXPECT_FALSE(Coherent);
}

}  // namespace
}  // namespace tessaron
