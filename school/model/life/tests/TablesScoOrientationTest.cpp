// The orientation reference lists: the unique keys and their look-ups, the
// example sectors' origins, the relations' pairs and their lists.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "database/BaseXi.h"
#include "database/XiCS.h"
#include "school/model/life/TablesScoEleves.h"
#include "school/model/life/TablesScoOrientation.h"
#include "school/model/life/TablesScoStages.h"
#include "school/model/life/tests/BasePunitionsEssai.h"

namespace tessaron {

namespace tables_sco_orientation_test {

using base_punitions_essai::Ligne;
using V = std::vector<uint32_t>;

// Supplies the database for the tests of the orientation lists, with one table for each kind of
// row. The tables are built without being given one another, unlike tables that take the ones they
// refer to. The tests add rows through the fixture's helpers or local lambdas, then compare the
// returned record numbers with the look-ups and ordered lists, and expect an exception for each
// duplicate key.
class TBaseOrientationEssai : public TBaseXi {
 public:
  TS_CLASSE(TBaseOrientationEssai, TBaseXi)
  TBaseOrientationEssai() : TBaseXi(0) {}
  void CreerTables() override {
    AjouterTable(Orientations = CreerNonCompte<TXiOrientation>());
    AjouterTable(Secteurs = CreerNonCompte<TXiSecteurDActivite>());
    AjouterTable(Specialites = CreerNonCompte<TXiSpecialite>());
    AjouterTable(Options = CreerNonCompte<TXiOption>());
    AjouterTable(SpecialitesOptions = CreerNonCompte<TXiRelationSpecialiteOption>());
    AjouterTable(Niveaux = CreerNonCompte<TXiRelationOrientationNiveau>());
    AjouterTable(LV1 = CreerNonCompte<TXiRelationEtablissementLV1>());
    AjouterTable(Eleves = CreerNonCompte<TXiOrientationEleve>());
    AjouterTable(Modeles = CreerNonCompte<TXiModeleOrientation>());
  }
  // Null until CreerTables has run, and not deleted by this class, whose destructor is the default
  // one.
  TXiOrientation* Orientations = nullptr;
  TXiSecteurDActivite* Secteurs = nullptr;
  TXiSpecialite* Specialites = nullptr;
  TXiOption* Options = nullptr;
  TXiRelationSpecialiteOption* SpecialitesOptions = nullptr;
  TXiRelationOrientationNiveau* Niveaux = nullptr;
  TXiRelationEtablissementLV1* LV1 = nullptr;
  TXiOrientationEleve* Eleves = nullptr;
  TXiModeleOrientation* Modeles = nullptr;

 protected:
  ~TBaseOrientationEssai() override = default;
};

// Each helper adds one row and returns its record number, or lets the exception of a refused row
// through, which is what the EXPECT_THROW checks wait for.
class OrientationTest : public ::testing::Test {
 protected:
  uint32_t Orientation(const char16_t* ALibelle) {
    return Ligne(Base->Orientations, [&](TypeOrientation& r) { r.Libelle = ALibelle; });
  }
  // A sector of 0 means none. The number is stored as given: the tests use sector 4 without ever
  // creating it.
  uint32_t Specialite(uint32_t AOrientation, const char16_t* ALibelle, uint32_t ASecteur = 0) {
    return Ligne(Base->Specialites, [&](TypeSpecialite& r) {
      r.NumeroOrientation = AOrientation;
      r.Libelle = ALibelle;
      r.NumeroSecteurDActivite = ASecteur;
    });
  }
  uint32_t Option(const char16_t* A1, const char16_t* A2, const char16_t* A3) {
    return Ligne(Base->Options, [&](TypeOption& r) {
      r.Option1 = A1;
      r.Option2 = A2;
      r.Option3 = A3;
    });
  }
  uint32_t Secteur(const char16_t* ALibelle, TypeOrigineCreationSecteurDActivite AOrigine) {
    return Ligne(Base->Secteurs, [&](TypeSecteurDActivite& r) {
      r.Libelle = ALibelle;
      r.OrigineCreation = AOrigine;
    });
  }
  uint32_t Niveau(uint32_t ANiveau, uint32_t AOrientation, uint32_t ANature) {
    return Ligne(Base->Niveaux, [&](TypeRelationOrientationNiveau& r) {
      r.NumeroNiveau = ANiveau;
      r.NumeroOrientation = AOrientation;
      r.NumeroNature = ANature;
    });
  }

  base_punitions_essai::TBasePossedee<TBaseOrientationEssai> Base;
};

TEST_F(OrientationTest, OrientationsEtSpecialitesParLibelle) {
  const uint32_t LGT = Orientation(u"2nde GT");
  const uint32_t LPro = Orientation(u"Bac pro");
  EXPECT_THROW(Orientation(u"2nde GT"), EExceptionCreationImpossible);
  EXPECT_EQ(Base->Orientations->TrouverParLibelle(u"Bac pro"), LPro);
  // As the unique index compares: a label in other case is the same.
  EXPECT_EQ(Base->Orientations->TrouverParLibelle(u"bac pro"), LPro);
  // The whole label has to match; the beginning of an existing one finds nothing.
  EXPECT_EQ(Base->Orientations->TrouverParLibelle(u"Bac"), 0u);

  const uint32_t LVenteGT = Specialite(LGT, u"Vente", 4);
  const uint32_t LArtsGT = Specialite(LGT, u"Arts");
  const uint32_t LVentePro = Specialite(LPro, u"Vente", 4);  // another orientation
  // Refused although its sector, 0, differs from the stored 4: the key is the orientation with the
  // label, and the sector is not part of it.
  EXPECT_THROW(Specialite(LGT, u"Vente"), EExceptionCreationImpossible);
  EXPECT_EQ(Base->Specialites->TrouverParOrientationEtLibelle(LPro, u"Vente"), LVentePro);
  EXPECT_EQ(Base->Specialites->TrouverParOrientationEtLibelle(LPro, u"Arts"), 0u);
  // Arts was created after Vente but comes first, as the list follows the label.
  EXPECT_EQ(Base->Specialites->ListerParOrientation(LGT), (V{LArtsGT, LVenteGT}));
  EXPECT_EQ(Base->Specialites->ListerParSecteurDActivite(4), (V{LVenteGT, LVentePro}));
  // Asking for sector 0 is a real question: it lists the specialities without sector instead of
  // giving an empty list.
  EXPECT_EQ(Base->Specialites->ListerParSecteurDActivite(0), V{LArtsGT});
}

TEST_F(OrientationTest, OptionsParLeursTroisLibelles) {
  // The third label may be left blank and still counts in the key, so this option and the next one
  // are two different rows.
  const uint32_t LSans = Option(u"Latin", u"LCA", u"");
  const uint32_t LAvec = Option(u"Latin", u"LCA", u"x");
  EXPECT_NE(LSans, LAvec);
  EXPECT_THROW(Option(u"Latin", u"LCA", u"x"), EExceptionCreationImpossible);
  // All three labels must match, each at its own place. Latin alone finds nothing, nor does the
  // pair LCA, Latin in the wrong order, nor a third label that no row has.
  struct TCas {
    const char16_t *A1, *A2, *A3;
    uint32_t Attendu;
  } LCas[] = {{u"Latin", u"LCA", u"", LSans},
              {u"Latin", u"LCA", u"x", LAvec},
              {u"Latin", u"", u"", 0},
              {u"LCA", u"Latin", u"", 0},
              {u"Latin", u"LCA", u"y", 0}};
  for (const TCas& c : LCas)
    EXPECT_EQ(Base->Options->TrouverParLibelles(c.A1, c.A2, c.A3), c.Attendu)
        << VersUtf8(c.A1) << "|" << VersUtf8(c.A2) << "|" << VersUtf8(c.A3);
}

// An example origin belongs to one sector at most, while the user's origin can repeat. The label
// must be unique whatever the origin, so the two refusals below have different causes: first the
// origin, then the label.
TEST_F(OrientationTest, UneOrigineDExempleParSecteur) {
  const uint32_t LAgricole = Secteur(u"Ens. agricole", OCSDA_Expl_EnsAgricole);
  EXPECT_NE(Secteur(u"Mes métiers", OCSDA_Utilisateur), 0u);
  EXPECT_NE(Secteur(u"Autres métiers", OCSDA_Utilisateur), 0u);
  EXPECT_THROW(Secteur(u"Agricole bis", OCSDA_Expl_EnsAgricole), EExceptionCreationImpossible);
  EXPECT_THROW(Secteur(u"Ens. agricole", OCSDA_Utilisateur), EExceptionCreationImpossible);
  EXPECT_EQ(Base->Secteurs->GetNumeroStd(OCSDA_Expl_EnsAgricole), LAgricole);
  // No sector was created with this origin, which gives 0 and no exception.
  EXPECT_EQ(Base->Secteurs->GetNumeroStd(OCSDA_Expl_EnsGeneral), 0u);
  EXPECT_EQ(Base->Secteurs->TrouverParLibelle(u"Ens. agricole"), LAgricole);
}

TEST_F(OrientationTest, UnePaireParRelation) {
  TXiRelationSpecialiteOption* t = Base->SpecialitesOptions;
  // The pair is kept unique, but neither number needs a row behind it: no speciality or option is
  // created in this test.
  auto Lien = [&](uint32_t ASpecialite, uint32_t AOption) {
    return Ligne(t, [&](TypeRelationSpecialiteOption& r) {
      r.NumeroSpecialite = ASpecialite;
      r.NumeroOption = AOption;
    });
  };
  const uint32_t L12 = Lien(1, 2);
  const uint32_t L32 = Lien(3, 2);
  const uint32_t L13 = Lien(1, 3);
  EXPECT_THROW(Lien(1, 2), EExceptionCreationImpossible);
  EXPECT_EQ(t->TrouverRelation(1, 2), L12);
  // The arguments are not interchangeable: (1, 2) exists, (2, 1) does not.
  EXPECT_EQ(t->TrouverRelation(2, 1), 0u);
  // The lists give the numbers of the relation rows, not those of the options or specialities at
  // the other end.
  EXPECT_EQ(t->ListerParSpecialite(1), (V{L12, L13}));
  EXPECT_EQ(t->ListerParOption(2), (V{L12, L32}));

  // Level and orientation once, whatever the natures; none accepted.
  const uint32_t n = Niveau(5, 6, 0);
  // Nature 9 instead of 0 does not make a new key, since level 5 with orientation 6 is already
  // taken.
  EXPECT_THROW(Niveau(5, 6, 9), EExceptionCreationImpossible);
  const uint32_t m = Niveau(7, 6, 9);
  EXPECT_EQ(Base->Niveaux->TrouverRelation(5, 6), n);
  EXPECT_EQ(Base->Niveaux->ListerParOrientation(6), (V{n, m}));
  // Row n has nature 0 and must not appear here.
  EXPECT_EQ(Base->Niveaux->ListerParNature(9), V{m});
  EXPECT_EQ(Base->Niveaux->ListerParNiveau(7), V{m});
}

// --- Pupils' rows and statistics models

TEST_F(OrientationTest, UneLigneDEleveParGenreEtRang) {
  // The key is the pupil, the kind of orientation and the rank. The orientation asked for is
  // outside it, so the same one may be repeated at another rank or in another kind.
  TXiOrientationEleve* t = Base->Eleves;
  auto Voeu = [&](uint32_t AEleve, TypeGenreOrientation AGenre, uint32_t AOrdre,
                  uint32_t AOrientation) {
    return Ligne(t, [&](TypeOrientationEleve& r) {
      r.NumeroEleve = AEleve;
      r.GenreOrientation = AGenre;
      r.Ordre = AOrdre;
      r.NumeroOrientation = AOrientation;
    });
  };
  const uint32_t a = Voeu(1, CO_DemandeFamilleT3, 2, 5);
  const uint32_t b = Voeu(1, CO_DemandeFamilleT3, 1, 5);  // the same wish at another rank
  const uint32_t c = Voeu(1, CO_DemandeFamilleT2, 2, 5);  // or of another kind
  const uint32_t d = Voeu(2, CO_DemandeFamilleT3, 2, 0);
  // Orientation 6 is new for this pupil, but the place of kind T3 and rank 2 is already held by
  // row a.
  EXPECT_THROW(Voeu(1, CO_DemandeFamilleT3, 2, 6), EExceptionCreationImpossible);
  EXPECT_EQ(t->TrouverOrientation(1, CO_DemandeFamilleT3, 2), a);
  EXPECT_EQ(t->TrouverOrientation(1, CO_AvisConseil, 2), 0u);
  // The exact reverse of creation: the T2 row first, then the T3 rows by rank, 1 before 2.
  EXPECT_EQ(t->ListerParEleve(1), (V{c, b, a}));
  // The same three rows in another order, here that of their creation, so the two lists cannot be
  // swapped for one another.
  EXPECT_EQ(t->ListerParOrientation(5), (V{a, b, c}));
  // As with the sectors, 0 selects the rows that have no orientation.
  EXPECT_EQ(t->ListerParOrientation(0), V{d});
}

TEST_F(OrientationTest, ModelesDeStatistiques) {
  TXiModeleOrientation* t = Base->Modeles;
  TypeModeleOrientation r;
  t->ValeursParDefaut(r);
  EXPECT_EQ(r.OrigineCreation, OCMO_Utilisateur);
  // By default the 18 columns stand in their natural order and are all shown. Ranks count from 1,
  // so column i has rank i + 1, from 1 to 18.
  for (size_t i = 0; i < 18; ++i) {
    EXPECT_EQ(r.TabRangCol[i], i + 1);
    EXPECT_TRUE(r.TabVisibleCol[i]);
  }
  // A width depends on the column and on the display size: the same column is 85 wide at 640x480
  // and 50 at 1280x1024. Print has its own entry, TailleColImp.
  EXPECT_EQ(r.TabLargeurCol[ColStatOrientationClasseCycle][TailleCol640X480], 85);
  EXPECT_EQ(r.TabLargeurCol[ColStatOrientationClasseCycle][TailleCol1280X1024], 50);
  EXPECT_EQ(r.TabLargeurCol[ColStatOrientationClasseReponseParent][TailleColImp], 60);

  auto Modele = [&](const char16_t* ALibelle, TypeOrigineCreationModeleOrientation AOrigine) {
    return Ligne(t, [&](TypeModeleOrientation& m) {
      m.Libelle = ALibelle;
      m.OrigineCreation = AOrigine;
    });
  };
  // Like the example sectors, a predefined origin is held by one model, while the user's models
  // share theirs and differ by label.
  const uint32_t LStandard = Modele(u"Standard", OCMO_Pre_Standard);
  const uint32_t LMien = Modele(u"Le mien", OCMO_Utilisateur);
  EXPECT_NE(Modele(u"Un autre", OCMO_Utilisateur), 0u);
  EXPECT_THROW(Modele(u"Standard bis", OCMO_Pre_Standard), EExceptionCreationImpossible);
  EXPECT_THROW(Modele(u"Le mien", OCMO_Utilisateur), EExceptionCreationImpossible);
  EXPECT_EQ(t->GetNumeroStd(OCMO_Pre_Standard), LStandard);
  // The predefined model can be neither changed nor deleted, the user's own can be both, and a
  // number without row is refused.
  EXPECT_FALSE(t->PeutModifier(LStandard));
  EXPECT_FALSE(t->PeutSupprimer(LStandard));
  EXPECT_FALSE(t->PeutSupprimer(LMien + 10));
  EXPECT_TRUE(t->PeutModifier(LMien));
  EXPECT_TRUE(t->PeutSupprimer(LMien));
}

}  // namespace tables_sco_orientation_test

}  // namespace tessaron
