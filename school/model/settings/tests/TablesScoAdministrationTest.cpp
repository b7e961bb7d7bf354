// The families, sub-families and family relations, and the import reports
// and automatic-import sources, over a small base whose genre map gives
// FAM_Eleve a stand-in pupils' table.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "database/BaseXi.h"
#include "school/model/settings/TableCP_FichierExterne.h"
#include "school/model/settings/TablesScoAdministration.h"

namespace tessaron {

namespace tables_sco_administration_test {

using V = std::vector<uint32_t>;

// The least a pupils' row needs here: a number that relations can refer to, and a name.
struct TypePersonneEssai {
  uint32_t Ident = 0;
  UString Nom;
};
TS_DECRIRE_RECORD(TypePersonneEssai, (Ident, Nom))
class TXiPersonneEssai : public TXiSco<TypePersonneEssai> {
 public:
  TS_CLASSE(TXiPersonneEssai, TXiSco<TypePersonneEssai>)

 protected:
  ~TXiPersonneEssai() override = default;
};

class TBaseAdministrationEssai : public TBaseXi {
 public:
  TS_CLASSE(TBaseAdministrationEssai, TBaseXi)
  TBaseAdministrationEssai() : TBaseXi(0) {}
  // The order matters: sub-families are given the families' table, relations are given both, and
  // reports are given the external files. Each of these must exist before its pointer is passed
  // on.
  void CreerTables() override {
    Eleves = CreerNonCompte<TXiPersonneEssai>();
    Familles = CreerNonCompte<TXiFamille>();
    SousFamilles = CreerNonCompte<TXiSousFamille>(Familles);
    Relations = CreerNonCompte<TXiRelationFamille>(Familles, SousFamilles);
    Fichiers = CreerNonCompte<TXiFichierExterne>();
    Rapports = CreerNonCompte<TXiRapportDImport>(Fichiers);
    Sources = CreerNonCompte<TXiSourceImportAuto>();
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{
             Eleves, Familles, SousFamilles, Relations, Fichiers, Rapports, Sources})
      AjouterTable(t);
  }
  // Only FAM_Eleve is tied to a table, so only relations of that kind have their element number
  // checked against existing rows. FAM_Aucun stays without one, and the relation test depends on
  // that.
  void DeclarerGenres() override { GenresAssoc()->Associer(FAM_Eleve, Eleves); }

  TXiPersonneEssai* Eleves = nullptr;
  TXiFamille* Familles = nullptr;
  TXiSousFamille* SousFamilles = nullptr;
  TXiRelationFamille* Relations = nullptr;
  TXiFichierExterne* Fichiers = nullptr;
  TXiRapportDImport* Rapports = nullptr;
  TXiSourceImportAuto* Sources = nullptr;

 protected:
  ~TBaseAdministrationEssai() override = default;
};

template <class T, class F>
uint32_t Ligne(TXiSco<T>* ATable, F AFiller) {
  // The record is initialised before the filler runs, so a test sets only the fields it cares
  // about. Whatever CreerArticle raises passes straight through, which the EXPECT_THROW checks
  // rely on.
  T r;
  ATable->InitialiserArticle(&r);
  AFiller(r);
  return ATable->CreerArticle(r);
}

class AdministrationTest : public ::testing::Test {
 protected:
  // The base's destructor is protected, so the fixture has to end it through Detruire.
  ~AdministrationTest() override { Base->Detruire(); }

  uint32_t Famille(const char16_t* ANom) {
    return Ligne(Base->Familles, [&](TypeFamille& r) { r.Nom = ANom; });
  }
  uint32_t SousFamille(uint32_t AFamille, const char16_t* ANom) {
    return Ligne(Base->SousFamilles, [&](TypeSousFamille& r) {
      r.NumeroFamille = AFamille;
      r.Nom = ANom;
    });
  }
  uint32_t Relation(uint32_t ASousFamille, uint32_t AElement, TypeGenreFamille AGenre) {
    return Ligne(Base->Relations, [&](TypeRelationFamille& r) {
      r.NumeroSousFamille = ASousFamille;
      // The family is read from the sub-family, so the two numbers in a relation agree without the
      // caller having to supply both.
      r.NumeroFamille = Base->SousFamilles->GetNumeroFamille(ASousFamille);
      r.NumeroElement = AElement;
      r.GenreFamilleElement = AGenre;
    });
  }
  uint32_t Eleve(const char16_t* ANom) {
    return Ligne(Base->Eleves, [&](TypePersonneEssai& r) { r.Nom = ANom; });
  }

  TBaseAdministrationEssai* Base = CreerNonCompte<TBaseAdministrationEssai>();
};

TEST_F(AdministrationTest, LesNomsDeFamillesEtDeSousFamilles) {
  const uint32_t f = Famille(u"Options");
  EXPECT_THROW(Famille(u"OPTIONS"), EExceptionCreationImpossible) << "whatever the case";
  const uint32_t g = Famille(u"Clubs");
  const uint32_t LLatin = SousFamille(f, u"Latin");
  // Created after "Latin" but expected before it in the list below, which shows that sub-families
  // are listed by name and not by creation.
  const uint32_t LGrec = SousFamille(f, u"Grec");
  // A name must be unique within its family, whatever the case. The next line shows that the same
  // name in another family is accepted.
  EXPECT_THROW(SousFamille(f, u"latin"), EExceptionCreationImpossible);
  EXPECT_NE(SousFamille(g, u"Latin"), 0u) << "another family";
  EXPECT_EQ(Base->SousFamilles->ListerParFamille(f), (V{LGrec, LLatin}));
  EXPECT_EQ(Base->SousFamilles->ListerParFamille(999), V{});
  EXPECT_EQ(Base->SousFamilles->GetNumeroFamille(LGrec), f);
  EXPECT_EQ(Base->SousFamilles->GetNumeroFamille(999), 0u);
  // 0 is refused just like an unknown number: a sub-family cannot exist without a family.
  EXPECT_THROW(SousFamille(0, u"Sans famille"), EExceptionReferencementInvalide);
  EXPECT_THROW(SousFamille(999, u"Perdue"), EExceptionReferencementInvalide);
  // A family with sub-families, a sub-family with relations: neither deleted.
  EXPECT_THROW(Base->Familles->Supprimer(f), EExceptionReferencementArticleSurSuppression);
  const uint32_t r = Relation(LGrec, Eleve(u"Zoé"), FAM_Eleve);
  EXPECT_THROW(Base->SousFamilles->Supprimer(LGrec), EExceptionReferencementArticleSurSuppression);
  // Deletion has to go from the bottom up: the relation, then both sub-families, then the family.
  // Any row still referring to the one above it blocks the step.
  Base->Relations->Supprimer(r);
  Base->SousFamilles->Supprimer(LGrec);
  Base->SousFamilles->Supprimer(LLatin);
  EXPECT_NO_THROW(Base->Familles->Supprimer(f));
}

TEST_F(AdministrationTest, UnElementUneFoisParSousFamilleEtSonGenre) {
  const uint32_t f = Famille(u"Options");
  const uint32_t LLatin = SousFamille(f, u"Latin");
  const uint32_t LGrec = SousFamille(f, u"Grec");
  const uint32_t e = Eleve(u"Hélène");
  const uint32_t r1 = Relation(LLatin, e, FAM_Eleve);
  EXPECT_THROW(Relation(LLatin, e, FAM_Eleve), EExceptionCreationImpossible);
  const uint32_t r2 = Relation(LGrec, e, FAM_Eleve);
  EXPECT_NE(r2, 0u) << "two sub-families of one family";
  // A pupil is required and must exist; FAM_Aucun has no table.
  EXPECT_THROW(Relation(LLatin, 0, FAM_Eleve), EExceptionReferencementInvalide);
  EXPECT_THROW(Relation(LLatin, 999, FAM_Eleve), EExceptionReferencementInvalide);
  // With a kind that has no table, 0 and 999 are both accepted as elements, whereas the same
  // numbers were refused for a pupil just before.
  const uint32_t a0 = Relation(LLatin, 0, FAM_Aucun);
  const uint32_t a9 = Relation(LLatin, 999, FAM_Aucun);
  EXPECT_THROW(Base->Eleves->Supprimer(e), EExceptionReferencementArticleSurSuppression);
  // The same number of another kind is another element.
  const uint32_t a1 = Relation(LGrec, e, FAM_Aucun);
  EXPECT_EQ(Base->Relations->ListerRelationsDElement(e, FAM_Eleve), (V{r1, r2}));
  EXPECT_EQ(Base->Relations->ListerRelationsDElement(e, FAM_Aucun), (V{a1}));
  // Ordered by element number, not by creation: 0, then the pupil, then 999, although r1 was
  // created first.
  EXPECT_EQ(Base->Relations->ListerParSousFamille(LLatin), (V{a0, r1, a9}));
  EXPECT_EQ(Base->Relations->ListerParFamilleEtGenre(f, FAM_Eleve), (V{r1, r2}));
  // The two relations of "Latin" come before that of "Grec". The element numbers therefore run 0,
  // 999, e: they are in order inside a sub-family but not across the family.
  EXPECT_EQ(Base->Relations->ListerParFamilleEtGenre(f, FAM_Aucun), (V{a0, a9, a1}));
  EXPECT_EQ(Base->Relations->ListerParFamilleEtGenre(f, FAM_Salle), V{});
  // r1, r2, a0, a9 and a1. The three refused relations left no row behind.
  EXPECT_EQ(Base->Relations->ListerParFamille(f).size(), 5u);
}

TEST_F(AdministrationTest, LesRapportsDImport) {
  const TDateTime d = 46000.5;
  // The default file number 0 stands for a report without a file and is accepted, while a number
  // that is not 0 must belong to an existing row, so 999 is refused.
  const auto Rapport = [&](const char16_t* ALibelle, uint32_t AFichier = 0) {
    return Ligne(Base->Rapports, [&](TypeRapportDImport& r) {
      r.Libelle = ALibelle;
      r.Date = d;
      r.NumeroFichierExterne = AFichier;
    });
  };
  const uint32_t r1 = Rapport(u"Import SIECLE");
  const uint32_t r2 = Rapport(u"import siecle");
  EXPECT_NE(r1, r2) << "one name and date, twice";
  EXPECT_THROW(Rapport(u"Perdu", 999), EExceptionReferencementInvalide);
  EXPECT_EQ(Base->Rapports->NbArticles(), 2);
}

// Separators and control characters each become one underscore, so "\r\n" gives two and the result
// stays a single name. The ends are trimmed before that: the final "\t\x01" disappears instead of
// leaving underscores. Dots are kept, and an empty label gives just the extension.
TEST(NomFichierRapport, UnSeulNomDansSonDossier) {
  const struct {
    const char16_t* Libelle;
    const char16_t* Nom;
  } LCas[] = {
      {u"  Import du 12 mars  ", u"Import du 12 mars.xml"},
      {u"Élèves d'Orléans", u"Élèves d'Orléans.xml"},
      {u"../../etc/passwd", u".._.._etc_passwd.xml"},
      {u"a\\b/c", u"a_b_c.xml"},
      {u"ligne\r\nsuivante\t\x01", u"ligne__suivante.xml"},
      {u"", u".xml"},
  };
  for (const auto& c : LCas)
    EXPECT_EQ(TXiRapportDImport_Base::NomFichierRapport(c.Libelle), c.Nom) << VersUtf8(c.Libelle);
}

TEST_F(AdministrationTest, LaDerniereSourceDUnGenreEtDUnResultat) {
  const auto Source = [&](const char16_t* AType, bool ASansErreur, TDateTime ADate) {
    return Ligne(Base->Sources, [&](TypeSourceImportAuto& r) {
      r.TypeDonnees = AType;
      r.SansErreur = ASansErreur;
      r.DateDImport = ADate;
    });
  };
  const TDateTime d = 46000.25;
  const uint32_t LReussie = Source(u"EDT", true, d);
  // Same type and same date as the first source, but the other result. The three together must be
  // unique, so this one is accepted and the repeated successful one below is refused.
  const uint32_t LEchouee = Source(u"EDT", false, d);
  EXPECT_NE(LReussie, LEchouee);
  EXPECT_THROW(Source(u"EDT", true, d), EExceptionCreationImpossible);
  const uint32_t LPlusTard = Source(u"EDT", true, d + 1);
  // Created after LPlusTard but dated two days before it, so the latest import has to be chosen by
  // date and not by row number. The "Eleves" source, dated later still, must not be taken for
  // "EDT".
  Source(u"EDT", true, d - 1);
  Source(u"Eleves", true, d + 5);
  EXPECT_EQ(Base->Sources->DerniereImport(u"EDT", true), LPlusTard);
  EXPECT_EQ(Base->Sources->DerniereImport(u"EDT", false), LEchouee);
  EXPECT_EQ(Base->Sources->DerniereImport(u"Profs", true), 0u);
  TypeSourceImportAuto LCle;
  LCle.TypeDonnees = u"EDT";
  LCle.SansErreur = true;
  // The date is left unset in the key and 2 is passed, so the search matches on type and result
  // alone. Among the three matching rows it gives the one with the latest date.
  EXPECT_EQ(Base->Sources->IndexTypeResultatDate()->Chercher(&LCle, 2), LPlusTard);
}

}  // namespace tables_sco_administration_test

}  // namespace tessaron
