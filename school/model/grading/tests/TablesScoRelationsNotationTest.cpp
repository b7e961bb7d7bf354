// The grading memberships, coefficient sets, simulations and general
// coefficients: what their declarations refuse and accept, their defaults
// and their look-ups.
#include <gtest/gtest.h>

#include "database/BaseXi.h"
#include "essais/ArticlesEssai.h"
#include "essais/CasTableEssai.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/settings/ParametresPrevisionnel.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_MetaMatiere.h"

namespace tessaron {

namespace tables_sco_relations_notation_test {

using essai::IssueAcceptee;
using essai::IssueDoublon;
using essai::IssueReferencee;
using essai::IssueReferenceManquante;
using essai::OpCreer;
using essai::OpSupprimer;
using essai::TCasTable;
using essai::TXiArticlesEssai;

// Checks the relation tables of grading by running lists of row operations against them and then
// reading their indexes. This base supplies the settings and tables, each built after those it
// refers to, and RelationsNotationTest gives every test a new one. A test creates the rows to be
// referred to, passes its cases to VerifierCasTable, then queries the rows left. The cases of a
// list share one table and run in order, so an accepted row counts for the cases after it, and the
// literal numbers in the expectations are ranks among the accepted rows.
class TBaseRelationsNotationEssai : public TBaseXi {
 public:
  TS_CLASSE(TBaseRelationsNotationEssai, TBaseXi)
  TBaseRelationsNotationEssai() : TBaseXi(0) {}
  // Three stages in a fixed order: settings, then tables, then their registration. The
  // constructors take pointers to settings and tables, so anything used as an argument must exist
  // by then; Coefficients, for example, needs Matieres, Simulations, Jeux, Classes and Periodes.
  void CreerTables() override {
    TypeParametresGrilleNouvelleBase n;
    n.InitSelonPays();
    // Set after InitSelonPays so that these values replace whatever it chose: five open days out
    // of seven and eight one-place sequences a day.
    n.JoursOuvres = {true, true, true, true, true, false, false};
    n.PlacesParSequence = 1;
    n.SequencesParJour = 8;
    // A duration is a fraction of a day here: 60 minutes out of 1440 is 1/24, one hour.
    n.DureeSequence = TypeDuree(60.0 / 1440);
    Grille = Nouveau<TParametresGrille>(true);
    Grille->InitialiserDepuisGrille(n);
    // The year is built on the grid, which must therefore be initialised first; the periods are in
    // turn built on the year.
    Annee = Nouveau<TParametresAnnee>(Grille.get(), true);
    Annee->InitialiserValeursParDefaut();
    Previsionnel = Nouveau<TParametresPrevisionnel>(true);
    Previsionnel->InitialiserValeursParDefaut();
    Eleves = CreerNonCompte<TXiArticlesEssai>();
    Classes = CreerNonCompte<TXiArticlesEssai>();
    Professeurs = CreerNonCompte<TXiArticlesEssai>();
    Niveaux = CreerNonCompte<TXiArticlesEssai>();
    Disciplines = CreerNonCompte<TXiArticlesEssai>();
    MetaMatieres = CreerNonCompte<TXiMetaMatiere>();
    Matieres = CreerNonCompte<TXiMatiere>(Previsionnel.get(), Disciplines, MetaMatieres);
    Periodes = CreerNonCompte<TXiPeriodeNotation>(Annee.get());
    // All seven arguments are null, so a service can be created from its defaults alone, without
    // first filling the tables it could refer to.
    Services =
        CreerNonCompte<TXiService>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    PeriodesServices = CreerNonCompte<TXiRelationPeriodeNotationService>(Periodes, Services);
    ElevesServices = CreerNonCompte<TXiRelationEleveService>(Eleves, PeriodesServices);
    MatieresEleves = CreerNonCompte<TXiRelationMatiereEleve>(Matieres, Eleves);
    MetaMatieresEleves =
        CreerNonCompte<TXiRelationMetaMatiereEleve>(MetaMatieres, Eleves, Matieres, Services);
    NiveauxMetaMatieres = CreerNonCompte<TXiRelationNiveauMetaMatiere>(MetaMatieres, Niveaux);
    ProfsMetaMatieres =
        CreerNonCompte<TXiRelationProfMetaMatiere>(MetaMatieres, Niveaux, Professeurs);
    Simulations = CreerNonCompte<TXiSimulation>(Professeurs);
    Jeux = CreerNonCompte<TXiJeuCoefficient>(Classes, Periodes);
    Coefficients =
        CreerNonCompte<TXiCoefficientGeneral>(Matieres, Simulations, Jeux, Classes, Periodes);
    ClassesSimulations = CreerNonCompte<TXiRelationClasseSimulation>(Simulations, Classes);
    ElevesJeux = CreerNonCompte<TXiRelationEleveJeuCoefficient>(Eleves, Jeux, Periodes);
    // Every table created above must appear here as well; a new one needs its creation, its field
    // and its entry in this list.
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{Eleves,
                                                                          Classes,
                                                                          Professeurs,
                                                                          Niveaux,
                                                                          Disciplines,
                                                                          MetaMatieres,
                                                                          Matieres,
                                                                          Periodes,
                                                                          Services,
                                                                          PeriodesServices,
                                                                          ElevesServices,
                                                                          MatieresEleves,
                                                                          MetaMatieresEleves,
                                                                          NiveauxMetaMatieres,
                                                                          ProfsMetaMatieres,
                                                                          Simulations,
                                                                          Jeux,
                                                                          Coefficients,
                                                                          ClassesSimulations,
                                                                          ElevesJeux})
      AjouterTable(t);
  }

  // The tables receive the bare pointers of these settings through get(), so the base keeps the
  // settings for as long as the tables may use them.
  IPtr<TParametresGrille> Grille;
  IPtr<TParametresAnnee> Annee;
  IPtr<TParametresPrevisionnel> Previsionnel;
  TXiArticlesEssai* Eleves = nullptr;
  TXiArticlesEssai* Classes = nullptr;
  TXiArticlesEssai* Professeurs = nullptr;
  TXiArticlesEssai* Niveaux = nullptr;
  TXiArticlesEssai* Disciplines = nullptr;
  TXiMetaMatiere* MetaMatieres = nullptr;
  TXiMatiere* Matieres = nullptr;
  TXiPeriodeNotation* Periodes = nullptr;
  TXiService* Services = nullptr;
  TXiRelationPeriodeNotationService* PeriodesServices = nullptr;
  TXiRelationEleveService* ElevesServices = nullptr;
  TXiRelationMatiereEleve* MatieresEleves = nullptr;
  TXiRelationMetaMatiereEleve* MetaMatieresEleves = nullptr;
  TXiRelationNiveauMetaMatiere* NiveauxMetaMatieres = nullptr;
  TXiRelationProfMetaMatiere* ProfsMetaMatieres = nullptr;
  TXiSimulation* Simulations = nullptr;
  TXiJeuCoefficient* Jeux = nullptr;
  TXiCoefficientGeneral* Coefficients = nullptr;
  TXiRelationClasseSimulation* ClassesSimulations = nullptr;
  TXiRelationEleveJeuCoefficient* ElevesJeux = nullptr;

 protected:
  ~TBaseRelationsNotationEssai() override = default;
};

// Each test runs on its own base, because the framework builds a new fixture for each. Row numbers
// start again at 1, which is what allows expectations such as 1, 3, 2 to be written as literals.
class RelationsNotationTest : public ::testing::Test {
 protected:
  RelationsNotationTest() : B(CreerNonCompte<TBaseRelationsNotationEssai>()) {}
  ~RelationsNotationTest() override { B->Detruire(); }

  static uint32_t Plain(TXiArticlesEssai* ATable) {
    essai::TypeArticleEssai a;
    return ATable->CreerArticle(a);
  }
  // ACode goes into the label; unlike Matiere, this helper sets no separate code.
  uint32_t MetaMatiere(const char16_t* ACode) {
    TypeMetaMatiere m;
    B->MetaMatieres->InitialiserArticle(&m);
    m.Libelle = ACode;
    return B->MetaMatieres->CreerArticle(m);
  }
  // The code and the label take the same text, so two subjects made with different arguments
  // differ in both.
  uint32_t Matiere(const char16_t* ACode) {
    TypeMatiere m;
    B->Matieres->InitialiserArticle(&m);
    m.Code = ACode;
    m.Libelle = ACode;
    return B->Matieres->CreerArticle(m);
  }
  // The label is the only value set; a test that needs the period to be a standard term declares
  // it afterwards with SetNumeroStd.
  uint32_t Periode(const char16_t* ALibelle) {
    TypePeriodeNotation p;
    B->Periodes->InitialiserArticle(&p);
    p.Libelle = ALibelle;
    return B->Periodes->CreerArticle(p);
  }

  TBaseRelationsNotationEssai* B;
};

// Wraps a number for the fourth field of a case, which is a function giving the row to act on.
// Creation cases leave that field empty; deletion cases use it in place of a row filler. The
// number is captured by value, so the function stays valid after this call returns.
std::function<uint32_t()> Numero(uint32_t n) {
  return [n] { return n; };
}

TEST_F(RelationsNotationTest, MatieresDesElevesParAnneeEtParRang) {
  const uint32_t E1 = Plain(B->Eleves), E2 = Plain(B->Eleves);
  const uint32_t M1 = Matiere(u"M1"), M2 = Matiere(u"M2"), M3 = Matiere(u"M3"),
                 LVide = Matiere(u"VIDE");
  // The number of the empty subject is set before the forbidden values are declared. LVide is an
  // existing row, so only this declaration explains why the case that names it is refused like a
  // missing reference.
  B->Matieres->SetNumeroMatiereVide(LVide);
  B->MatieresEleves->DeclarerValeursInterdites();
  // Returns a filler that holds its own copies of the arguments. Capturing them by reference would
  // leave it reading dead parameters once the case list runs it. The later helpers of this kind do
  // the same.
  const auto Rel = [](TypeGenreAnnee g, uint32_t e, uint32_t m, uint32_t o) {
    return [=](TypeRelationMatiereEleve& r) {
      r.GenreAnnee = g;
      r.NumeroEleve = e;
      r.NumeroMatiere = m;
      r.Ordre = o;
    };
  };
  // Two keys are tested: year, pupil and subject, and year, pupil and rank. The third case breaks
  // the first at a free rank, the fourth breaks the second with a new subject, so each refusal has
  // one cause. Refused rows take no number: the accepted ones are 1 and 2 for M1, 3 for M3, 4 for
  // M2 and 5 for the other pupil.
  const TCasTable<TypeRelationMatiereEleve> LCas[] = {
      {"current year", OpCreer, Rel(IA_EnCours, E1, M1, 1), {}, IssueAcceptee},
      {"same subject, previous year", OpCreer, Rel(IA_Precedente, E1, M1, 1), {}, IssueAcceptee},
      {"same subject twice a year", OpCreer, Rel(IA_EnCours, E1, M1, 5), {}, IssueDoublon},
      {"two subjects at one rank", OpCreer, Rel(IA_EnCours, E1, M2, 1), {}, IssueDoublon},
      {"the empty subject", OpCreer, Rel(IA_EnCours, E1, LVide, 7), {}, IssueReferenceManquante},
      {"no pupil", OpCreer, Rel(IA_EnCours, 0, M3, 7), {}, IssueReferenceManquante},
      {"rank 3", OpCreer, Rel(IA_EnCours, E1, M3, 3), {}, IssueAcceptee},
      {"rank 2", OpCreer, Rel(IA_EnCours, E1, M2, 2), {}, IssueAcceptee},
      {"another pupil", OpCreer, Rel(IA_EnCours, E2, M2, 0), {}, IssueAcceptee},
  };
  // An empty string means that every case ended as expected.
  EXPECT_EQ(essai::VerifierCasTable(*B->MatieresEleves, LCas), "");

  auto* t = B->MatieresEleves;
  // M3 was stored before M2 but has rank 3 against 2, so the list M1, M2, M3 follows the ranks.
  // The values are subject numbers, not relation numbers.
  EXPECT_EQ(t->ListerMatieresDeLEleveDepuisOrdre(E1, IA_EnCours, 0),
            (std::vector<uint32_t>{M1, M2, M3}));
  // The starting rank is included: from 2, the subjects of ranks 2 and 3 remain.
  EXPECT_EQ(t->ListerMatieresDeLEleveDepuisOrdre(E1, IA_EnCours, 2),
            (std::vector<uint32_t>{M2, M3}));
  EXPECT_EQ(t->ListerMatieresDeLEleveDepuisOrdre(E1, IA_Precedente, 0),
            (std::vector<uint32_t>{M1}));
  // A start beyond the last rank, 3, gives an empty list.
  EXPECT_TRUE(t->ListerMatieresDeLEleveDepuisOrdre(E1, IA_EnCours, 4).empty());
  EXPECT_EQ(t->ListerRelationsDeLEleveDepuisOrdre(E2, IA_EnCours, 0), (std::vector<uint32_t>{5}));
  EXPECT_EQ(t->ChercherRelation(IA_Precedente, E1, M1), 2u);
  // M2 is stored for E1 in the current year only, so the year asked for must match.
  EXPECT_EQ(t->ChercherRelation(IA_Precedente, E1, M2), 0u);
  // Both years are listed here: relation 2 belongs to the previous one.
  EXPECT_EQ(t->ListerRelationsDeLEleve(E1), (std::vector<uint32_t>{1, 2, 3, 4}));
  // By year, then pupil.
  EXPECT_EQ(t->ListerRelationsDeLaMatiere(M1), (std::vector<uint32_t>{1, 2}));
  EXPECT_EQ(t->ListerRelationsDeLaMatiere(M2), (std::vector<uint32_t>{4, 5}));
}

TEST_F(RelationsNotationTest, MetaMatieresDesEleves) {
  const uint32_t E1 = Plain(B->Eleves), E2 = Plain(B->Eleves);
  const uint32_t MM1 = MetaMatiere(u"MM1"), MM2 = MetaMatiere(u"MM2");
  const uint32_t M1 = Matiere(u"M1"), M2 = Matiere(u"M2");
  const auto Rel = [](uint32_t mm, uint32_t e, uint32_t m) {
    return [=](TypeRelationMetaMatiereEleve& r) {
      r.NumeroMetaMatiere = mm;
      r.NumeroEleve = e;
      r.NumeroMatiere = m;
    };
  };
  // The subject and the service may be zero, but the meta-subject may not. A zero subject still
  // counts in the unique key, which is why the second case is a duplicate. The accepted rows are
  // numbered 1 without subject, 2 through M2, 3 through M1, 4 for the other pupil and 5 for MM2.
  const TCasTable<TypeRelationMetaMatiereEleve> LCas[] = {
      {"without subject nor service", OpCreer, Rel(MM1, E1, 0), {}, IssueAcceptee},
      {"the same twice", OpCreer, Rel(MM1, E1, 0), {}, IssueDoublon},
      {"through M2", OpCreer, Rel(MM1, E1, M2), {}, IssueAcceptee},
      {"through M1", OpCreer, Rel(MM1, E1, M1), {}, IssueAcceptee},
      {"another pupil", OpCreer, Rel(MM1, E2, M1), {}, IssueAcceptee},
      {"another meta-subject", OpCreer, Rel(MM2, E1, M1), {}, IssueAcceptee},
      {"no meta-subject", OpCreer, Rel(0, E1, M1), {}, IssueReferenceManquante},
      {"a missing service",
       OpCreer,
       [&](TypeRelationMetaMatiereEleve& r) {
         // The common fields are filled first and the service is added on top. No service has been
         // created, so 9 names nothing, while the zero left by the other cases means no service.
         Rel(MM2, E2, 0)(r);
         r.NumeroService = 9;
       },
       {},
       IssueReferenceManquante},
  };
  EXPECT_EQ(essai::VerifierCasTable(*B->MetaMatieresEleves, LCas), "");
  // The meta-subject's relations of the pupil, by subject.
  EXPECT_EQ(B->MetaMatieresEleves->ListerRelationsDeMetaMatiereEtEleve(MM1, E1),
            (std::vector<uint32_t>{1, 3, 2}));
  // The row with the missing service named MM2 and E2; the empty list shows that its refusal
  // stored nothing.
  EXPECT_EQ(B->MetaMatieresEleves->ListerRelationsDeMetaMatiereEtEleve(MM2, E2),
            (std::vector<uint32_t>{}));
  // The arguments are meta-subject, subject, pupil, while Rel takes the pupil before the subject.
  // All are plain integers, so the compiler does not notice a swap.
  EXPECT_EQ(B->MetaMatieresEleves->ChercherRelation(MM1, M1, E2), 4u);
  EXPECT_EQ(B->MetaMatieresEleves->ListerRelationsDeLEleve(E1),
            (std::vector<uint32_t>{1, 2, 3, 5}));
  EXPECT_EQ(B->MetaMatieresEleves->ListerRelationsDeLaMatiere(M1),
            (std::vector<uint32_t>{3, 4, 5}));
}

TEST_F(RelationsNotationTest, MetaMatieresDesNiveauxEtDesProfesseurs) {
  const uint32_t N1 = Plain(B->Niveaux), P1 = Plain(B->Professeurs), P2 = Plain(B->Professeurs);
  const uint32_t MM1 = MetaMatiere(u"MM1"), MM2 = MetaMatiere(u"MM2"), MM3 = MetaMatiere(u"MM3");
  const auto Niv = [](uint32_t mm, uint32_t n, uint32_t o, bool a) {
    return [=](TypeRelationNiveauMetaMatiere& r) {
      r.NumeroMetaMatiere = mm;
      r.NumeroNiveau = n;
      r.Ordre = o;
      r.EstAffiche = a;
    };
  };
  // A rank may be shared within a level, as rows 1 and 3 share rank 1, but a meta-subject may
  // appear there once only. The fourth case uses the free rank 4, so the repeated MM1 is its only
  // conflict.
  const TCasTable<TypeRelationNiveauMetaMatiere> LCasNiveaux[] = {
      {"hidden, rank 1", OpCreer, Niv(MM1, N1, 1, false), {}, IssueAcceptee},
      {"shown, rank 2", OpCreer, Niv(MM2, N1, 2, true), {}, IssueAcceptee},
      {"shown, rank 1", OpCreer, Niv(MM3, N1, 1, true), {}, IssueAcceptee},
      {"a meta-subject twice in a level", OpCreer, Niv(MM1, N1, 4, true), {}, IssueDoublon},
      {"no level", OpCreer, Niv(MM1, 0, 4, true), {}, IssueReferenceManquante},
  };
  EXPECT_EQ(essai::VerifierCasTable(*B->NiveauxMetaMatieres, LCasNiveaux), "");
  TypeRelationNiveauMetaMatiere d;
  B->NiveauxMetaMatieres->InitialiserArticle(&d);
  EXPECT_TRUE(d.EstAffiche);
  // By rank whether shown or hidden: rows 1 and 3 at rank 1, then row 2 at rank 2.
  EXPECT_EQ(B->NiveauxMetaMatieres->ListerRelationsDuNiveau(N1), (std::vector<uint32_t>{1, 3, 2}));
  // The display index puts the shown rows first and orders them by rank: row 3 is shown at rank 1,
  // row 2 shown at rank 2, and row 1, although at rank 1, comes last because it is hidden.
  EXPECT_EQ(B->NiveauxMetaMatieres->IndexAffichage()->ListeNumeros(),
            (std::vector<uint32_t>{3, 2, 1}));
  EXPECT_EQ(B->NiveauxMetaMatieres->ChercherRelation(MM2, N1), 2u);

  const auto Prof = [](uint32_t mm, uint32_t n, uint32_t p) {
    return [=](TypeRelationProfMetaMatiere& r) {
      r.NumeroMetaMatiere = mm;
      r.NumeroNiveau = n;
      r.NumeroProfesseur = p;
    };
  };
  // The key is the whole triple, so P1 may teach two meta-subjects and MM1 may have two teachers.
  // The rows are created out of order on purpose for the look-ups: 1 is P2 in MM1, 2 is P1 in MM2,
  // 3 is P1 in MM1.
  const TCasTable<TypeRelationProfMetaMatiere> LCasProfs[] = {
      {"P2 in MM1", OpCreer, Prof(MM1, N1, P2), {}, IssueAcceptee},
      {"P1 in MM2", OpCreer, Prof(MM2, N1, P1), {}, IssueAcceptee},
      {"P1 in MM1", OpCreer, Prof(MM1, N1, P1), {}, IssueAcceptee},
      {"the same triple", OpCreer, Prof(MM1, N1, P1), {}, IssueDoublon},
      {"no teacher", OpCreer, Prof(MM1, N1, 0), {}, IssueReferenceManquante},
  };
  EXPECT_EQ(essai::VerifierCasTable(*B->ProfsMetaMatieres, LCasProfs), "");
  // P1 comes before P2, so row 3 precedes row 1.
  EXPECT_EQ(B->ProfsMetaMatieres->ListerRelationsDeLaMetaMatiere(MM1),
            (std::vector<uint32_t>{3, 1}));
  // By teacher, then meta-subject: P1 has rows 3 (MM1) and 2 (MM2), then P2 has row 1. Ordering by
  // meta-subject first would give 3, 1, 2.
  EXPECT_EQ(B->ProfsMetaMatieres->ListerRelationsDuNiveau(N1), (std::vector<uint32_t>{3, 2, 1}));
  EXPECT_EQ(B->ProfsMetaMatieres->ListerRelationsDuProfesseur(P1), (std::vector<uint32_t>{3, 2}));
  EXPECT_EQ(B->ProfsMetaMatieres->ChercherRelation(MM2, N1, P1), 2u);
}

TEST_F(RelationsNotationTest, BonusDesElevesDansLesServices) {
  const uint32_t E1 = Plain(B->Eleves), E2 = Plain(B->Eleves);
  // A bonus row refers to the relation between a period and a service, not to the service itself,
  // so the period, the service and their relation R have to exist before the first case.
  const uint32_t P = Periode(u"P");
  TypeService s;
  B->Services->InitialiserArticle(&s);
  const uint32_t S = B->Services->CreerArticle(s);
  TypeRelationPeriodeNotationService rps;
  B->PeriodesServices->InitialiserArticle(&rps);
  rps.NumeroPeriodeNotation = P;
  rps.NumeroService = S;
  const uint32_t R = B->PeriodesServices->CreerArticle(rps);
  const auto Rel = [](uint32_t e, uint32_t r) {
    return [=](TypeRelationEleveService& x) {
      x.NumeroEleve = e;
      x.NumeroRelationPeriodeNotationService = r;
    };
  };
  const TCasTable<TypeRelationEleveService> LCas[] = {
      {"E2", OpCreer, Rel(E2, R), {}, IssueAcceptee},
      {"E1", OpCreer, Rel(E1, R), {}, IssueAcceptee},
      {"E1 twice", OpCreer, Rel(E1, R), {}, IssueDoublon},
      {"a missing service-period relation", OpCreer, Rel(E1, 7), {}, IssueReferenceManquante},
  };
  EXPECT_EQ(essai::VerifierCasTable(*B->ElevesServices, LCas), "");
  // Pupil order: E1 is in row 2 and E2 in row 1.
  EXPECT_EQ(B->ElevesServices->ListerRelationsDeLaRelationPeriodeService(R),
            (std::vector<uint32_t>{2, 1}));
  EXPECT_EQ(B->ElevesServices->ListerRelationsDeLEleve(E1), (std::vector<uint32_t>{2}));
  // Runs after the bonus cases because the refusal depends on them: rows 1 and 2 still name R, so
  // it cannot be deleted.
  const TCasTable<TypeRelationPeriodeNotationService> LSuppression[] = {
      {"a relation with bonuses", OpSupprimer, {}, Numero(R), IssueReferencee},
  };
  EXPECT_EQ(essai::VerifierCasTable(*B->PeriodesServices, LSuppression), "");
}

TEST_F(RelationsNotationTest, JeuxDeCoefficientsEtSimulations) {
  const uint32_t C1 = Plain(B->Classes), C2 = Plain(B->Classes);
  const uint32_t E1 = Plain(B->Eleves), PR = Plain(B->Professeurs);
  const uint32_t T1 = Periode(u"T1"), T2 = Periode(u"T2"), LAutre = Periode(u"Bac blanc");
  // T1 and T2 become the first two standard periods. LAutre is left undeclared, and that is what
  // makes the look-ups by period treat it differently below.
  B->Periodes->SetNumeroStd(0, T1);
  B->Periodes->SetNumeroStd(1, T2);
  const auto Jeu = [](uint32_t c, uint32_t p, const char16_t* l) {
    return [=](TypeJeuCoefficient& j) {
      j.NumeroClasse = c;
      j.NumeroPeriodeNotation = p;
      j.Libelle = l;
    };
  };
  // A label is unique within one class and one period; changing either frees it. The accepted sets
  // are 1 (A in C1, T1), 2 (A in C1, LAutre), 3 (A in C2, T1) and 4 (B in C1, T1), and the
  // assignments further down use these numbers.
  const TCasTable<TypeJeuCoefficient> LJeux[] = {
      {"A in C1, T1", OpCreer, Jeu(C1, T1, u"A"), {}, IssueAcceptee},
      {"A again in C1, T1", OpCreer, Jeu(C1, T1, u"A"), {}, IssueDoublon},
      {"A in C1, another period", OpCreer, Jeu(C1, LAutre, u"A"), {}, IssueAcceptee},
      {"A in C2, T1", OpCreer, Jeu(C2, T1, u"A"), {}, IssueAcceptee},
      {"B in C1, T1", OpCreer, Jeu(C1, T1, u"B"), {}, IssueAcceptee},
      {"no period", OpCreer, Jeu(C1, 0, u"C"), {}, IssueReferenceManquante},
  };
  EXPECT_EQ(essai::VerifierCasTable(*B->Jeux, LJeux), "");
  // Period first, then label: sets 1 and 4 of T1, then set 2 of LAutre.
  EXPECT_EQ(B->Jeux->JeuxDeLaClasse(C1), (std::vector<uint32_t>{1, 4, 2}));
  // T2 and 0 stand for the first term; another period for itself.
  EXPECT_EQ(B->Jeux->JeuxDeLaClassePourPeriode(C1, T2), (std::vector<uint32_t>{1, 4}));
  EXPECT_EQ(B->Jeux->JeuxDeLaClassePourPeriode(C1, 0), (std::vector<uint32_t>{1, 4}));
  EXPECT_EQ(B->Jeux->JeuxDeLaClassePourPeriode(C1, LAutre), (std::vector<uint32_t>{2}));
  EXPECT_EQ(B->Jeux->PeriodeDuJeu(2), LAutre);
  // An unknown set answers period 0.
  EXPECT_EQ(B->Jeux->PeriodeDuJeu(9), 0u);
  EXPECT_EQ(B->Jeux->JeuxDeLaPeriode(T1), (std::vector<uint32_t>{1, 3, 4}));

  const auto Affectation = [](uint32_t e, uint32_t j, uint32_t p) {
    return [=](TypeRelationEleveJeuCoefficient& r) {
      r.NumeroEleve = e;
      r.NumeroJeuCoefficient = j;
      r.NumeroPeriodeNotation = p;
    };
  };
  // A pupil has at most one set per period: set 4 is refused in T1 because set 1 is already there.
  // The missing set is tried in T2, where E1 has nothing, so set 9 is the only reason for the
  // refusal.
  const TCasTable<TypeRelationEleveJeuCoefficient> LAffectations[] = {
      {"E1 in A for T1", OpCreer, Affectation(E1, 1, T1), {}, IssueAcceptee},
      {"a second set in T1", OpCreer, Affectation(E1, 4, T1), {}, IssueDoublon},
      {"another period", OpCreer, Affectation(E1, 2, LAutre), {}, IssueAcceptee},
      {"a missing set", OpCreer, Affectation(E1, 9, T2), {}, IssueReferenceManquante},
  };
  EXPECT_EQ(essai::VerifierCasTable(*B->ElevesJeux, LAffectations), "");
  EXPECT_EQ(B->ElevesJeux->JeuDeLEleve(E1, LAutre), 2u);
  EXPECT_EQ(B->ElevesJeux->JeuxDeLEleve(E1), (std::vector<uint32_t>{1, 2}));
  EXPECT_EQ(B->ElevesJeux->ElevesDuJeu(1), (std::vector<uint32_t>{1}));
  EXPECT_EQ(B->ElevesJeux->ElevesDeLaPeriode(T1), (std::vector<uint32_t>{1}));

  const auto Sim = [](uint32_t p, const char16_t* l) {
    return [=](TypeSimulation& s) {
      s.NumeroProfesseur = p;
      s.Libelle = l;
    };
  };
  // Teacher 0 is accepted and makes a simulation of the school, whereas 9 names a teacher who does
  // not exist. The owner is part of the key, so "S" can be used once by the school and once by PR.
  const TCasTable<TypeSimulation> LSimulations[] = {
      {"of the school", OpCreer, Sim(0, u"S"), {}, IssueAcceptee},
      {"of a teacher, same name", OpCreer, Sim(PR, u"S"), {}, IssueAcceptee},
      {"same name and owner", OpCreer, Sim(PR, u"S"), {}, IssueDoublon},
      {"a missing teacher", OpCreer, Sim(9, u"T"), {}, IssueReferenceManquante},
  };
  EXPECT_EQ(essai::VerifierCasTable(*B->Simulations, LSimulations), "");
  // Only row 2 belongs to PR; the school's simulation is not added to a teacher's list.
  EXPECT_EQ(B->Simulations->SimulationsDuProfesseur(PR), (std::vector<uint32_t>{2}));

  const auto Classe = [](uint32_t s, uint32_t c) {
    return [=](TypeRelationClasseSimulation& r) {
      r.NumeroSimulation = s;
      r.NumeroClasse = c;
    };
  };
  // C2 is stored before C1 so that the order of the classes can be told from the order of the
  // rows. Unlike the teacher of a simulation, the simulation here is required and zero is refused.
  const TCasTable<TypeRelationClasseSimulation> LClasses[] = {
      {"C2", OpCreer, Classe(1, C2), {}, IssueAcceptee},
      {"C1", OpCreer, Classe(1, C1), {}, IssueAcceptee},
      {"C1 twice", OpCreer, Classe(1, C1), {}, IssueDoublon},
      {"no simulation", OpCreer, Classe(0, C1), {}, IssueReferenceManquante},
  };
  EXPECT_EQ(essai::VerifierCasTable(*B->ClassesSimulations, LClasses), "");
  // Class numbers in class order: C1 comes first although its relation is row 2.
  EXPECT_EQ(B->ClassesSimulations->ClassesDeLaSimulation(1), (std::vector<uint32_t>{C1, C2}));
  EXPECT_EQ(B->ClassesSimulations->RelationsDeLaClasse(C1), (std::vector<uint32_t>{2}));
}

TEST_F(RelationsNotationTest, CoefficientsGeneraux) {
  const uint32_t C1 = Plain(B->Classes), M1 = Matiere(u"M1"), M2 = Matiere(u"M2"),
                 T1 = Periode(u"T1");
  TypeCoefficientGeneral d;
  // Read before any coefficient is created: these are the values a new row starts with, and a zero
  // set means that it belongs to none.
  B->Coefficients->InitialiserArticle(&d);
  EXPECT_EQ(d.Coefficient, 0x0100);
  EXPECT_EQ(d.NumeroJeuCoefficient, 0u);
  // The set defaults to 0 since only the last case names one.
  const auto Coef = [](uint32_t m, uint32_t c, uint32_t p, uint32_t j = 0) {
    return [=](TypeCoefficientGeneral& x) {
      x.NumeroMatiere = m;
      x.NumeroClasse = c;
      x.NumeroPeriodeNotation = p;
      x.NumeroJeuCoefficient = j;
      x.Coefficient = 0x0200;
    };
  };
  // Class 0 stands for every class and is a key of its own, so rows 1 and 2 for M1 can exist
  // together. Subject and period are required. The refused cases on M2 use class 0, which no
  // accepted M2 row has, so they do not clash with row 3 and fail on the reference alone.
  const TCasTable<TypeCoefficientGeneral> LCas[] = {
      {"M1 in C1", OpCreer, Coef(M1, C1, T1), {}, IssueAcceptee},
      {"M1 for every class", OpCreer, Coef(M1, 0, T1), {}, IssueAcceptee},
      {"M1 in C1 twice", OpCreer, Coef(M1, C1, T1), {}, IssueDoublon},
      {"M2 in C1", OpCreer, Coef(M2, C1, T1), {}, IssueAcceptee},
      {"no subject", OpCreer, Coef(0, C1, T1), {}, IssueReferenceManquante},
      {"no period", OpCreer, Coef(M2, 0, 0), {}, IssueReferenceManquante},
      {"a missing set", OpCreer, Coef(M2, 0, T1, 5), {}, IssueReferenceManquante},
  };
  EXPECT_EQ(essai::VerifierCasTable(*B->Coefficients, LCas), "");
  EXPECT_EQ(B->Coefficients->ChercherCoefficient(M1, C1, 0, 0, T1), 1u);
  // The key has to match in full: with 1 as the third argument nothing is found, and the search
  // falls back neither on row 1 nor on row 2, which covers every class.
  EXPECT_EQ(B->Coefficients->ChercherCoefficient(M1, C1, 1, 0, T1), 0u);
  EXPECT_EQ(B->Coefficients->CoefficientsDeLaClasse(C1), (std::vector<uint32_t>{1, 3}));
  // Class 0 sorts before C1, so row 2 precedes row 1.
  EXPECT_EQ(B->Coefficients->CoefficientsDeLaMatiere(M1), (std::vector<uint32_t>{2, 1}));
  // By subject, then class: M1 for every class, M1 in C1, M2 in C1.
  EXPECT_EQ(B->Coefficients->CoefficientsDeLaPeriode(T1), (std::vector<uint32_t>{2, 1, 3}));
  // A class with coefficients is still referenced.
  const TCasTable<essai::TypeArticleEssai> LSuppression[] = {
      {"a class with coefficients", OpSupprimer, {}, Numero(C1), IssueReferencee},
  };
  EXPECT_EQ(essai::VerifierCasTable(*B->Classes, LSuppression), "");
}

}  // namespace tables_sco_relations_notation_test

}  // namespace tessaron
