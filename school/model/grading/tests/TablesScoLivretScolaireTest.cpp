// The report-book tables: what their declarations refuse and accept, and the
// look-ups that their services and queries lean on.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "database/BaseXi.h"
#include "essais/ArticlesEssai.h"
#include "essais/CasTableEssai.h"
#include "school/model/grading/TablesScoLivretScolaire.h"

namespace tessaron {

namespace tables_sco_livret_test {

using essai::OpCreer;
using essai::OpModifier;
using essai::OpSupprimer;
using essai::TCasTable;
using V = std::vector<uint32_t>;

// The six tables over plain stand-ins for what they reference.
class TBaseLivretEssai : public TBaseXi {
 public:
  TS_CLASSE(TBaseLivretEssai, TBaseXi)
  TBaseLivretEssai() : TBaseXi(0) {}
  void CreerTables() override {
    // Loops over the addresses of the pointers, so the assignment fills the members themselves
    // rather than copies.
    for (essai::TXiArticlesEssai** t :
         {&Filieres, &MetaMatieres, &Eleves, &Services, &Niveaux, &Avis, &RelationsPeriodes})
      *t = CreerNonCompte<essai::TXiArticlesEssai>();
    Enseignements = CreerNonCompte<TXiEnseignementLivretScolaire>(Filieres, MetaMatieres);
    Items = CreerNonCompte<TXiItemLivretScolaire>(Enseignements);
    Evaluations = CreerNonCompte<TXiEvaluationLivretScolaire>(Eleves, Items);
    Infos = CreerNonCompte<TXiInfosLivretScolaireEleve>(Avis, Eleves, Niveaux);
    Correspondances =
        CreerNonCompte<TXiCorrespondanceLivretScolaire>(Eleves, MetaMatieres, Services);
    ECTS = CreerNonCompte<TXiECTSEleve>(Eleves, RelationsPeriodes);
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{
             Filieres, MetaMatieres, Eleves, Services, Niveaux, Avis, RelationsPeriodes,
             Enseignements, Items, Evaluations, Infos, Correspondances, ECTS})
      AjouterTable(t);
  }
  uint32_t Plain(essai::TXiArticlesEssai* ATable) {
    essai::TypeArticleEssai a;
    return ATable->CreerArticle(a);
  }

  essai::TXiArticlesEssai *Filieres = nullptr, *MetaMatieres = nullptr, *Eleves = nullptr,
                          *Services = nullptr, *Niveaux = nullptr, *Avis = nullptr,
                          *RelationsPeriodes = nullptr;
  TXiEnseignementLivretScolaire* Enseignements = nullptr;
  TXiItemLivretScolaire* Items = nullptr;
  TXiEvaluationLivretScolaire* Evaluations = nullptr;
  TXiInfosLivretScolaireEleve* Infos = nullptr;
  TXiCorrespondanceLivretScolaire* Correspondances = nullptr;
  TXiECTSEleve* ECTS = nullptr;

 protected:
  ~TBaseLivretEssai() override = default;
};

// Gives each test its own base with two courses of study, three meta-subjects, two pupils and two
// services. Levels, opinions and period relations are left empty; a test that needs one adds it.
// Each table counts for itself, so M1 and E1 can be the same number.
class LivretScolaireTables : public ::testing::Test {
 protected:
  LivretScolaireTables() : B(CreerNonCompte<TBaseLivretEssai>()) {
    F1 = B->Plain(B->Filieres);
    F2 = B->Plain(B->Filieres);
    M1 = B->Plain(B->MetaMatieres);
    M2 = B->Plain(B->MetaMatieres);
    M3 = B->Plain(B->MetaMatieres);
    E1 = B->Plain(B->Eleves);
    E2 = B->Plain(B->Eleves);
    S1 = B->Plain(B->Services);
    S2 = B->Plain(B->Services);
  }
  ~LivretScolaireTables() override { B->Detruire(); }

  // The braces fill the record by position, so this call depends on the order of the fields in
  // TypeEnseignementLivretScolaire; the leading 0 is the first field, not the course.
  uint32_t Enseignement(uint32_t AFiliere, uint32_t AMeta, TypeGenreEnseignement AGenre,
                        int32_t ARang) {
    TypeEnseignementLivretScolaire e{0, AFiliere, AMeta, AGenre, ARang};
    return B->Enseignements->CreerArticle(e);
  }
  uint32_t Correspondance(uint32_t AMeta, TypeGenreEnseignement AGenre, uint32_t AService,
                          uint32_t AEleve) {
    TypeCorrespondanceLivretScolaire c{0, AMeta, AGenre, AService, AEleve};
    return B->Correspondances->CreerArticle(c);
  }

  TBaseLivretEssai* B;
  uint32_t F1, F2, M1, M2, M3, E1, E2, S1, S2;
};

// Goes down the chain of teaching, item and evaluation, each step creating the article that the
// next refers to.
TEST_F(LivretScolaireTables, TeachingsAndItemsFollowTheirDeclarations) {
  const uint32_t T1 = Enseignement(F1, M1, EnsCommun, 1);
  const auto Ens = [](uint32_t AF, uint32_t AM, TypeGenreEnseignement AG, int32_t AR) {
    return [=](TypeEnseignementLivretScolaire& e) {
      e.NumeroFiliere = AF;
      e.NumeroMetaMatiere = AM;
      e.GenreEnseignement = AG;
      e.RangAffichage = AR;
    };
  };
  // Two keys are at work: course, kind and rank; and course, kind and meta-subject. The first row
  // clashes with T1 by rank only, the fifth by meta-subject only, as rank 2 is free. Accepted rows
  // stay, and the last row needs that: it moves T1 to rank 1 of EnsSpecialite, which the second
  // row has taken with M2.
  const TCasTable<TypeEnseignementLivretScolaire> LEnseignements[] = {
      {"a second teaching at the same rank of a kind",
       OpCreer,
       Ens(F1, M2, EnsCommun, 1),
       {},
       essai::IssueDoublon},
      {"the same rank in another kind",
       OpCreer,
       Ens(F1, M2, EnsSpecialite, 1),
       {},
       essai::IssueAcceptee},
      {"the same rank in another course",
       OpCreer,
       Ens(F2, M2, EnsCommun, 1),
       {},
       essai::IssueAcceptee},
      {"the meta-subject in a second kind",
       OpCreer,
       Ens(F1, M1, EnsLV, 1),
       {},
       essai::IssueAcceptee},
      {"the meta-subject twice in one kind",
       OpCreer,
       Ens(F1, M1, EnsCommun, 2),
       {},
       essai::IssueDoublon},
      {"no course of study", OpCreer, Ens(0, M3, EnsCommun, 5), {}, essai::IssueReferenceManquante},
      {"a missing meta-subject",
       OpCreer,
       Ens(F1, 999, EnsCommun, 5),
       {},
       essai::IssueReferenceManquante},
      {"moved onto another's rank", OpModifier, Ens(F1, M1, EnsSpecialite, 1), [=] { return T1; },
       essai::IssueDoublon},
  };
  EXPECT_EQ(essai::VerifierCasTable(*B->Enseignements, LEnseignements), "");

  TypeItemLivretScolaire i{0, T1, 1, u"Lire"};
  const uint32_t I1 = B->Items->CreerArticle(i);
  // The first row clashes with I1 at rank 1 of T1, whatever the text. The second sets no teaching,
  // which is refused like a missing one.
  const TCasTable<TypeItemLivretScolaire> LItems[] = {
      {"a second item at one rank",
       OpCreer,
       [=](TypeItemLivretScolaire& x) {
         x.NumeroEnseignementLivretScolaire = T1;
         x.RangAffichage = 1;
       },
       {},
       essai::IssueDoublon},
      {"no teaching",
       OpCreer,
       [](TypeItemLivretScolaire& x) { x.RangAffichage = 2; },
       {},
       essai::IssueReferenceManquante},
  };
  EXPECT_EQ(essai::VerifierCasTable(*B->Items, LItems), "");

  // Has to come after I1 is created: it is the item that keeps T1 from being deleted.
  const TCasTable<TypeEnseignementLivretScolaire> LSuppression[] = {
      {"a teaching with an item", OpSupprimer, {}, [=] { return T1; }, essai::IssueReferencee},
  };
  EXPECT_EQ(essai::VerifierCasTable(*B->Enseignements, LSuppression), "");

  TypeEvaluationLivretScolaire v{0, E1, I1, 3};
  B->Evaluations->CreerArticle(v);
  const TCasTable<TypeEvaluationLivretScolaire> LEvaluations[] = {
      {"a pupil's second evaluation of an item",
       OpCreer,
       [=, this](TypeEvaluationLivretScolaire& x) {
         // E1 is a member of the fixture and needs this in the capture; I1 is a local and is
         // copied.
         x.NumeroEleve = E1;
         x.NumeroItemLivretScolaire = I1;
       },
       {},
       essai::IssueDoublon},
      {"no pupil",
       OpCreer,
       [=](TypeEvaluationLivretScolaire& x) { x.NumeroItemLivretScolaire = I1; },
       {},
       essai::IssueReferenceManquante},
  };
  EXPECT_EQ(essai::VerifierCasTable(*B->Evaluations, LEvaluations), "");
}

TEST_F(LivretScolaireTables, RecordsAndCreditsFollowTheirDeclarations) {
  const uint32_t N1 = B->Plain(B->Niveaux);
  const uint32_t R1 = B->Plain(B->RelationsPeriodes);
  TypeInfosLivretScolaireEleve i{0, E1, N1, 0, u""};
  B->Infos->CreerArticle(i);
  const auto Infos = [](uint32_t AE, uint32_t AN, uint32_t AA) {
    return [=](TypeInfosLivretScolaireEleve& x) {
      x.NumeroEleve = AE;
      x.NumeroNiveau = AN;
      x.NumeroAvisChefDetablissement = AA;
    };
  };
  // The key is pupil and level: E2 may have a record at N1 beside E1's. An opinion of 0 is
  // accepted as none, while a level of 0 is refused.
  const TCasTable<TypeInfosLivretScolaireEleve> LInfos[] = {
      {"a second record of a pupil and level", OpCreer, Infos(E1, N1, 0), {}, essai::IssueDoublon},
      {"another pupil, no opinion", OpCreer, Infos(E2, N1, 0), {}, essai::IssueAcceptee},
      {"a missing opinion", OpCreer, Infos(E2, 999, 999), {}, essai::IssueReferenceManquante},
      {"no level", OpCreer, Infos(E2, 0, 0), {}, essai::IssueReferenceManquante},
  };
  EXPECT_EQ(essai::VerifierCasTable(*B->Infos, LInfos), "");
  // One record from the accepted row; the two refused ones for E2 must have left nothing.
  EXPECT_EQ(B->Infos->ListerInfosDeLEleve(E2).size(), 1u);

  TypeECTSEleve c{0, E1, R1, 6};
  const uint32_t C1 = B->ECTS->CreerArticle(c);
  const auto Credits = [](uint32_t AE, uint32_t AR) {
    return [=](TypeECTSEleve& x) {
      x.NumeroEleve = AE;
      x.NumeroRelationPeriodeNotationService = AR;
    };
  };
  // Pupil and period relation form the key, so the record's last value, 6 in C1 and not set in
  // these rows, plays no part.
  const TCasTable<TypeECTSEleve> LCredits[] = {
      {"a pupil's second credits of a period", OpCreer, Credits(E1, R1), {}, essai::IssueDoublon},
      {"another pupil", OpCreer, Credits(E2, R1), {}, essai::IssueAcceptee},
      {"no period", OpCreer, Credits(E2, 0), {}, essai::IssueReferenceManquante},
  };
  EXPECT_EQ(essai::VerifierCasTable(*B->ECTS, LCredits), "");
  const V LDeR1 = B->ECTS->ListerECTSDeLaRelationPeriodeNotationService(R1);
  EXPECT_EQ(LDeR1.size(), 2u);
  EXPECT_EQ(LDeR1.front(), C1);
  // 0 is no period and lists nothing; it does not mean every record.
  EXPECT_EQ(B->ECTS->ListerECTSDeLaRelationPeriodeNotationService(0), V{});
}

TEST_F(LivretScolaireTables, TeachingLookUpsOrderByKindThenRank) {
  // Creation order and expected order differ: the numbers run LV2, C2, LV1, C1, so a look-up that
  // merely followed them would fail.
  const uint32_t LV2 = Enseignement(F1, M2, EnsLV, 2);
  const uint32_t C2 = Enseignement(F1, M1, EnsCommun, 2);
  const uint32_t LV1 = Enseignement(F1, M1, EnsLV, 1);
  const uint32_t C1 = Enseignement(F1, M3, EnsCommun, 1);
  const uint32_t Autre = Enseignement(F2, M2, EnsAutres, 1);

  // EnsCommun sorts before EnsLV, and rank counts only within a kind.
  EXPECT_EQ(B->Enseignements->ListerEnseignementsDeLaFiliere(F1), (V{C1, C2, LV1, LV2}));
  EXPECT_EQ(B->Enseignements->ListerEnseignementsDeLaFiliereEtDuGenre(F1, EnsLV), (V{LV1, LV2}));
  // C2 has rank 2 and LV1 rank 1, yet C2 comes first, since the kind is compared before the rank.
  EXPECT_EQ(B->Enseignements->ListerEnseignementsDeLaFiliereEtDeLaMetaMatiere(F1, M1),
            (V{C2, LV1}));
  EXPECT_EQ(B->Enseignements->ChercherEnseignement(F1, M1, EnsLV), LV1);
  EXPECT_EQ(B->Enseignements->ChercherEnseignement(F1, M1, EnsSpecialite), 0u);
  // F1 has four teachings but three meta-subjects; M1 is taught in two kinds and listed once.
  EXPECT_EQ(B->Enseignements->ListerMetaMatieresDeLaFiliere(F1), (V{M1, M2, M3}));
  EXPECT_EQ(B->Enseignements->ListerMetaMatieres(), (V{M1, M2, M3}));
  EXPECT_EQ(B->Enseignements->ListerFilieres(), (V{F1, F2}));
  EXPECT_EQ(B->Enseignements->GetGenreEnseignement(Autre), EnsAutres);
  // An unknown number gives the same answer as a common teaching, so a caller that must tell them
  // apart has to check the number first.
  EXPECT_EQ(B->Enseignements->GetGenreEnseignement(999), EnsCommun);

  // The kind that comes first in the enumeration, whatever the creation order.
  TypeGenreEnseignement g = EnsAutres;
  // M1 is taught in F1 both as EnsCommun and as EnsLV. g starts at a third value, so the result
  // must have been written by the call.
  EXPECT_TRUE(B->Enseignements->ChercherGenreEnseignement(M1, F1, g));
  EXPECT_EQ(g, EnsCommun);
  g = EnsAutres;
  EXPECT_TRUE(B->Enseignements->ChercherGenreEnseignement(M2, F1, g));
  EXPECT_EQ(g, EnsLV);
  g = EnsFacultatif;
  // F2 teaches M2 only. When nothing is found, the result is false and g keeps the value it had.
  EXPECT_FALSE(B->Enseignements->ChercherGenreEnseignement(M3, F2, g));
  EXPECT_EQ(g, EnsFacultatif);
  EXPECT_EQ(B->Enseignements->ListerEnseignementsDeLaFiliere(999), V{});
}

TEST_F(LivretScolaireTables, CorrespondenceLookUps) {
  // The five records stay close to each other within the key: A, Bx and E differ only by service
  // and pupil, C stands apart by kind and D by meta-subject.
  const uint32_t A = Correspondance(M1, EnsCommun, S2, E1);
  const uint32_t Bx = Correspondance(M1, EnsCommun, S1, E2);
  const uint32_t C = Correspondance(M1, EnsLV, S1, E1);
  const uint32_t D = Correspondance(M2, EnsCommun, S1, E1);
  const uint32_t E = Correspondance(M1, EnsCommun, S1, E1);
  const auto Cor = [](uint32_t AM, TypeGenreEnseignement AG, uint32_t AS, uint32_t AE) {
    return [=](TypeCorrespondanceLivretScolaire& x) {
      x.NumeroMetaMatiere = AM;
      x.GenreEnseignement = AG;
      x.NumeroService = AS;
      x.NumeroEleve = AE;
    };
  };
  const TCasTable<TypeCorrespondanceLivretScolaire> LCas[] = {
      {"the whole key twice", OpCreer, Cor(M1, EnsCommun, S1, E1), {}, essai::IssueDoublon},
      {"no service", OpCreer, Cor(M1, EnsCommun, 0, E1), {}, essai::IssueReferenceManquante},
      {"no pupil", OpCreer, Cor(M1, EnsCommun, S1, 0), {}, essai::IssueReferenceManquante},
  };
  EXPECT_EQ(essai::VerifierCasTable(*B->Correspondances, LCas), "");

  TXiCorrespondanceLivretScolaire& t = *B->Correspondances;
  const V LServices{S1, S2, 999}, LEleves{E1, E2};
  // Pairs without a record are skipped, never answered as 0.
  EXPECT_EQ(t.ListerCorrespondances(M1, EnsCommun, LServices, LEleves), (V{A, Bx, E}));
  // An empty list of services or pupils matches nothing; it is not read as no restriction.
  EXPECT_EQ(t.ListerCorrespondances(M1, EnsCommun, {}, LEleves), V{});
  EXPECT_EQ(t.ListerCorrespondances(M1, EnsCommun, LServices, {}), V{});
  EXPECT_EQ(t.ListerCorrespondances(M3, EnsCommun, LServices, LEleves), V{});
  EXPECT_EQ(t.ChercherCorrespondance(M1, EnsLV, S1, E1), C);
  EXPECT_EQ(t.ChercherCorrespondance(M1, EnsLV, S2, E1), 0u);
  // Sorted by service: S1 comes first although its record E was created last.
  EXPECT_EQ(t.ListerServicesDeLaCorrespondance(M1, EnsCommun, E1), (V{S1, S2}));
  EXPECT_EQ(t.ListerServicesDeLaCorrespondance(M1, EnsSpecialite, E1), V{});
  EXPECT_EQ(t.ListerCorrespondancesDeLaMetaMatiereEtDuGenre(M1, EnsCommun).size(), 3u);
  EXPECT_EQ(t.ListerCorrespondancesDuGenre(EnsLV), V{C});
  // C, D and E, over both kinds and both meta-subjects.
  EXPECT_EQ(t.ListerCorrespondancesDuServiceEtDeLEleve(S1, E1).size(), 3u);
  EXPECT_EQ(t.ListerCorrespondancesDeLEleve(E2), V{Bx});
  EXPECT_EQ(t.ListerCorrespondancesDeLaMetaMatiere(M2), V{D});
  EXPECT_EQ(t.ListerCorrespondancesDuService(S2), V{A});
  EXPECT_EQ(t.GetNumeroService(A), S2);
  EXPECT_EQ(t.GetNumeroEleve(Bx), E2);
  EXPECT_EQ(t.GetGenreEnseignement(C), EnsLV);
  EXPECT_EQ(t.GetNumeroMetaMatiere(D), M2);
  // For an unknown record the number is 0, but the kind is EnsCommun, which a real record may hold
  // as well.
  EXPECT_EQ(t.GetNumeroService(999), 0u);
  EXPECT_EQ(t.GetGenreEnseignement(999), EnsCommun);
}

}  // namespace tables_sco_livret_test

}  // namespace tessaron
