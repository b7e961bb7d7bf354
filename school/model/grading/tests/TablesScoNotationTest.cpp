// The grading tables: the lesson contents and homework that a row names
// survive the base's purge (and only those, in the table of the row's kind),
// and the lookups of the tables that hold fields.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <type_traits>
#include <utility>
#include <vector>

#include "database/BaseXi.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/grading/TablesScoExamens.h"

namespace tessaron {

namespace tables_sco_notation_test {

// The workbook tables of the school base, with the genre map of element
// kinds and the purge of the base over contents and homework.
class TBaseNotationEssai : public TBaseXi {
 public:
  TS_CLASSE(TBaseNotationEssai, TBaseXi)
  TBaseNotationEssai() : TBaseXi(0) {}
  void CreerTables() override {
    Contenus = CreerNonCompte<TXiContenuDeCours>();
    Travaux = CreerNonCompte<TXiTravailAFaire>();
    Documents = CreerNonCompte<TXiRelationDocumentJointTAF>(Contenus, Travaux);
    Dossiers = CreerNonCompte<TXiRelationDossierProgressionElement>(Contenus, Travaux);
    Cahiers = CreerNonCompte<TXiRelationCahierDeTexteElement>(Contenus, Travaux);
    Eleves = CreerNonCompte<TXiRelationTravailAFaireEleve>(Travaux);
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{
             Contenus, Travaux, Documents, Dossiers, Cahiers, Eleves})
      AjouterTable(t);
  }
  void DeclarerGenres() override {
    GenresAssoc()->Declarer(InfoType<TypeGenreElementCDT>(), tGECDT_ContenuDeCours, Contenus);
    GenresAssoc()->Declarer(InfoType<TypeGenreElementCDT>(), tGECDT_TravailAFaire, Travaux);
  }
  std::vector<const TClasse*> TablesAPurger() override {
    return {&TXiContenuDeCours::ClasseStatique(), &TXiTravailAFaire::ClasseStatique()};
  }

  TXiContenuDeCours* Contenus = nullptr;
  TXiTravailAFaire* Travaux = nullptr;
  TXiRelationDocumentJointTAF* Documents = nullptr;
  TXiRelationDossierProgressionElement* Dossiers = nullptr;
  TXiRelationCahierDeTexteElement* Cahiers = nullptr;
  TXiRelationTravailAFaireEleve* Eleves = nullptr;

 protected:
  ~TBaseNotationEssai() override = default;
};

template <class TTable>
uint32_t ElementEssai(TTable* ATable, TypeGenreElementCDT AGenre, uint32_t ANumero) {
  std::remove_cvref_t<decltype(ATable->Article(0))> r;
  r.GenreElementCDT = AGenre;
  r.NumeroElementCDT = ANumero;
  return ATable->CreerArticle(r);
}

// A row of one referring table that names element ANumero of kind AGenre;
// answers the referring table and the row.
struct TCasReference {
  const char* Nom;
  std::function<std::pair<TXiClientServeur_*, uint32_t>(TBaseNotationEssai*, TypeGenreElementCDT,
                                                        uint32_t)>
      Creer;
  bool ContenuPossible;
};

const TCasReference KCasReferences[] = {
    {"CahierDeTexteElement",
     [](TBaseNotationEssai* B, TypeGenreElementCDT G, uint32_t N) {
       return std::pair<TXiClientServeur_*, uint32_t>(B->Cahiers, ElementEssai(B->Cahiers, G, N));
     },
     true},
    {"DocumentJointTAF",
     [](TBaseNotationEssai* B, TypeGenreElementCDT G, uint32_t N) {
       return std::pair<TXiClientServeur_*, uint32_t>(B->Documents,
                                                      ElementEssai(B->Documents, G, N));
     },
     true},
    {"DossierProgressionElement",
     [](TBaseNotationEssai* B, TypeGenreElementCDT G, uint32_t N) {
       return std::pair<TXiClientServeur_*, uint32_t>(B->Dossiers, ElementEssai(B->Dossiers, G, N));
     },
     true},
    {"TravailAFaireEleve",
     [](TBaseNotationEssai* B, TypeGenreElementCDT, uint32_t N) {
       TypeRelationTravailAFaireEleve r;
       r.NumeroTravailAFaire = N;
       return std::pair<TXiClientServeur_*, uint32_t>(B->Eleves, B->Eleves->CreerArticle(r));
     },
     false},
};

// The base with two lesson contents and two homework: numbers 1 and 2 in
// both tables, so that a reference read in the wrong table would keep the
// element of the other kind.
struct TElementsEssai {
  TBaseNotationEssai* Base = CreerNonCompte<TBaseNotationEssai>();
  std::vector<uint32_t> Contenus;
  std::vector<uint32_t> Travaux;

  TElementsEssai() {
    for (int i = 0; i < 2; ++i) {
      TypeContenuDeCours c;
      Contenus.push_back(Base->Contenus->CreerArticle(c));
      TypeTravailAFaire t;
      Travaux.push_back(Base->Travaux->CreerArticle(t));
    }
  }
  ~TElementsEssai() { Base->Detruire(); }
  TElementsEssai(const TElementsEssai&) = delete;
  TElementsEssai& operator=(const TElementsEssai&) = delete;
};

TEST(TablesScoNotation, ANamedElementSurvivesThePurgeInTheTableOfItsKind) {
  for (const TCasReference& cas : KCasReferences) {
    for (TypeGenreElementCDT g : {tGECDT_ContenuDeCours, tGECDT_TravailAFaire}) {
      if (g == tGECDT_ContenuDeCours && !cas.ContenuPossible) continue;
      SCOPED_TRACE(testing::Message() << cas.Nom << " kind " << int(g));
      TElementsEssai f;
      ASSERT_EQ(f.Contenus, f.Travaux);
      TBaseNotationEssai* b = f.Base;
      const auto [LTable, LLigne] = cas.Creer(b, g, f.Contenus[1]);
      b->PurgerArticlesNonReferences();
      TXiClientServeur_* LNomme =
          g == tGECDT_ContenuDeCours ? static_cast<TXiClientServeur_*>(b->Contenus) : b->Travaux;
      TXiClientServeur_* LAutre =
          g == tGECDT_ContenuDeCours ? static_cast<TXiClientServeur_*>(b->Travaux) : b->Contenus;
      EXPECT_TRUE(LNomme->ArticleExiste(f.Contenus[1]));
      EXPECT_FALSE(LNomme->ArticleExiste(f.Contenus[0]));
      EXPECT_EQ(LAutre->NbArticles(), 0);
      EXPECT_THROW(LNomme->Supprimer(f.Contenus[1]), EExceptionReferencementArticleSurSuppression);
      // Without the row that named it, the element is dead too.
      LTable->Supprimer(LLigne);
      b->PurgerArticlesNonReferences();
      EXPECT_EQ(LNomme->NbArticles(), 0);
    }
  }
}

TEST(TablesScoNotation, ARowMustNameAnExistingElementOfItsKind) {
  TElementsEssai f;
  for (const TCasReference& cas : KCasReferences) {
    SCOPED_TRACE(cas.Nom);
    const TypeGenreElementCDT g =
        cas.ContenuPossible ? tGECDT_ContenuDeCours : tGECDT_TravailAFaire;
    EXPECT_THROW(cas.Creer(f.Base, g, 0), EExceptionReferencementInvalide);
    EXPECT_THROW(cas.Creer(f.Base, g, 3), EExceptionReferencementInvalide);
  }
  f.Base->Contenus->Supprimer(f.Contenus[0]);
  EXPECT_THROW(ElementEssai(f.Base->Cahiers, tGECDT_ContenuDeCours, f.Contenus[0]),
               EExceptionReferencementInvalide);
  // The same number is still a homework.
  EXPECT_NE(ElementEssai(f.Base->Cahiers, tGECDT_TravailAFaire, f.Travaux[0]), 0u);
}

// A table freed at the end of the test.
template <class T>
struct TTableEssai {
  T* Table = CreerNonCompte<T>();
  ~TTableEssai() { Table->Detruire(); }
  T* operator->() const { return Table; }
};

TEST(TablesScoNotation, CompetenceByIdentifier) {
  TTableEssai<TXiCompetence> t;
  TypeCompetence r;
  r.IdCompetence = u"IC3";
  r.IdLPC = u"323";
  const uint32_t n = t->CreerArticle(r);
  r.IdCompetence = u"IC12";
  r.IdLPC.clear();
  r.Ordre = 2;
  const uint32_t m = t->CreerArticle(r);
  EXPECT_EQ(t->ChercherParIdCompetence(u"IC3"), n);
  EXPECT_EQ(t->ChercherParIdCompetence(u"IC12"), m);
  EXPECT_EQ(t->ChercherParIdCompetence(u"IC1"), 0u);
  EXPECT_EQ(t->Article(n).IdLPC, u"323");
  EXPECT_THROW(t->CreerArticle(r), EExceptionCreationImpossible);
}

TEST(TablesScoNotation, SubItemByCodeLeavesEmptyCodesOut) {
  TTableEssai<TXiSousItem> t;
  TypeSousItem r;
  r.Libelle = u"a";
  r.IdSousItem = u"S1";
  const uint32_t sansCode1 = t->CreerArticle(r);
  r.Libelle = u"b";
  r.Ordre = 2;
  r.IdSousItem = u"S2";
  const uint32_t sansCode2 = t->CreerArticle(r);
  EXPECT_NE(sansCode1, sansCode2);
  EXPECT_EQ(t->ChercherParCode(u""), 0u);
  r.Code = u"C1.6";
  r.IdSousItem = u"S3";
  r.NumeroCompetence = 7;
  const uint32_t n = t->CreerArticle(r);
  EXPECT_EQ(t->ChercherParCode(u"C1.6"), n);
  EXPECT_EQ(t->Article(n).NumeroCompetence, 7u);
  EXPECT_THROW(t->CreerArticle(r), EExceptionCreationImpossible);
  // Another code for the row: found by the new code only.
  TypeSousItem LModifie = t->Article(n);
  LModifie.Code = u"C1.4";
  t->Modifier(n, LModifie);
  EXPECT_EQ(t->ChercherParCode(u"C1.6"), 0u);
  EXPECT_EQ(t->ChercherParCode(u"C1.4"), n);
}

TEST(TablesScoNotation, PredefinedExamOfAnOrigin) {
  TTableEssai<TXiExamenScolaire> t;
  TypeExamenScolaire r;
  r.Abreviation = u"X";
  t->CreerArticle(r);
  r.LibelleLong = u"bis";
  t->CreerArticle(r);  // user exams: any number, each pair of texts once
  r.OrigineCreation = OCES_Pre_SerieGenerale;
  r.Abreviation = u"G";
  r.LibelleLong = u"générale";
  const uint32_t g = t->CreerArticle(r);
  EXPECT_EQ(t->GetNumeroStd(OCES_Pre_SerieGenerale), g);
  EXPECT_EQ(t->GetNumeroStd(OCES_Pre_SerieProfessionnelle), 0u);
  EXPECT_EQ(t->GetNumeroStd(OCES_Utilisateur), 0u);
  TypeExamenScolaire LLu;
  ASSERT_TRUE(t->Lire(g, LLu));
  EXPECT_EQ(LLu.LibelleLong, u"générale");
  EXPECT_THROW(t->CreerArticle(r), EExceptionCreationImpossible);
}

}  // namespace tables_sco_notation_test

}  // namespace tessaron
