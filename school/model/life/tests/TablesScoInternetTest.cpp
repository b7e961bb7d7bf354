// The web-publication tables: the settings tree's look-ups and walks (loops
// in stored links included), the users' statistics by user and their days.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "database/BaseXi.h"
#include "database/XiCS.h"
#include "school/model/life/TablesScoInternet.h"
#include "school/model/life/tests/BasePunitionsEssai.h"
#include "school/model/people/TableSco_StatsUtilisateurInternet.h"

namespace tessaron {

namespace tables_sco_internet_test {

using base_punitions_essai::Ligne;
using V = std::vector<uint32_t>;

class TBaseInternetEssai : public TBaseXi {
 public:
  TS_CLASSE(TBaseInternetEssai, TBaseXi)
  TBaseInternetEssai() : TBaseXi(0) {}
  void CreerTables() override {
    AjouterTable(Arbre = CreerNonCompte<TXiPublicationSurInternet>());
    AjouterTable(Stats = CreerNonCompte<TXiStatsUtilisateurInternet>());
    AjouterTable(Pages = CreerNonCompte<TXiStatsPageInternet>());
  }
  TXiPublicationSurInternet* Arbre = nullptr;
  TXiStatsUtilisateurInternet* Stats = nullptr;
  TXiStatsPageInternet* Pages = nullptr;

 protected:
  ~TBaseInternetEssai() override = default;
};

class PublicationSurInternetTest : public ::testing::Test {
 protected:
  // A node under the node of Ident APere; returns its record number.
  uint32_t Noeud(uint32_t APere, const char16_t* ANom, uint32_t AIndice = 0, uint32_t ARang = 0,
                 TypeHttpVariable AType = TypeHttpCategorie, bool APublie = false) {
    return Ligne(Base->Arbre, [&](TypePublicationSurInternet& r) {
      r.IdentPere = APere;
      r.Nom = ANom;
      r.Indice = AIndice;
      r.Rang = ARang;
      r.TypeVariable = AType;
      r.Publie = APublie;
    });
  }
  uint32_t Id(uint32_t ANumero) const { return Base->Arbre->GetIdent(ANumero); }
  void ChangerPere(uint32_t ANumero, uint32_t APere) {
    TypePublicationSurInternet r;
    ASSERT_TRUE(Base->Arbre->Lire(ANumero, r));
    r.IdentPere = APere;
    Base->Arbre->Modifier(ANumero, r);
  }
  V Fils(uint32_t APere, const char16_t* ANom, bool ARecursif, uint32_t AIndice = 0) {
    V r{999};  // the list is emptied first
    Base->Arbre->ListerFils(APere, ANom, r, ARecursif, AIndice);
    return r;
  }
  V Onglets(TypeGenreEspace AEspace) {
    V r{999};
    Base->Arbre->ListerOnglets(AEspace, r);
    return r;
  }

  base_punitions_essai::TBasePossedee<TBaseInternetEssai> Base;
};

TEST_F(PublicationSurInternetTest, TrouverParCleOuParIdent) {
  TXiPublicationSurInternet* t = Base->Arbre;
  const uint32_t LDivers = Noeud(0, u"Divers");
  const uint32_t LPremier = Noeud(Id(LDivers), u"Onglet", 0);  // the first child of Divers
  const uint32_t LValeur = Noeud(Id(LDivers), u"PortTCP", 0, 0, TypeHttpCardinal, true);
  const uint32_t LEspace = Noeud(0, u"Espace", Espace_Parent, 0, TypeHttpCategorie, true);

  // An empty name and index 0: the argument is an Ident, not a parent.
  EXPECT_EQ(t->Trouver(Id(LDivers), u"", 0), LDivers);
  EXPECT_EQ(t->Trouver(Id(LPremier), u"", 0), LPremier);
  EXPECT_EQ(t->Trouver(0, u"", 0), 0u);
  EXPECT_EQ(t->Trouver(Id(LValeur) + 100, u"", 0), 0u);
  EXPECT_EQ(t->Trouver(Id(LDivers), u"Onglet", 0), LPremier);
  EXPECT_EQ(t->Trouver(0, u"Espace", Espace_Parent), LEspace);
  EXPECT_EQ(t->Trouver(0, u"Espace", Espace_Eleve), 0u);

  EXPECT_EQ(t->GetIdentCategorie(0, u"Espace", Espace_Parent), Id(LEspace));
  EXPECT_EQ(t->GetIdentCategorie(Id(LDivers), u"PortTCP", 0), 0u);  // a value
  EXPECT_EQ(t->GetIdentCategorie(0, u"Absent", 0), 0u);
  EXPECT_TRUE(t->EstPublie(Id(LDivers), u"PortTCP", 0));
  EXPECT_FALSE(t->EstPublie(0, u"Divers", 0));
  EXPECT_FALSE(t->EstPublie(0, u"Absent", 4));
  EXPECT_TRUE(t->EstPublieParIdent(Id(LEspace)));
  EXPECT_FALSE(t->EstPublieParIdent(0));
  EXPECT_EQ(t->GetIndice(0, u"Espace", Espace_Parent), uint32_t{Espace_Parent});
  EXPECT_EQ(t->GetIndice(0, u"Absent", 3), 0u);
  EXPECT_EQ(t->GetIndiceParIdent(Id(LEspace)), uint32_t{Espace_Parent});
  EXPECT_EQ(t->GetIndiceParIdent(Id(LEspace) + 100), 0u);
}

TEST_F(PublicationSurInternetTest, CleUniqueEtPereExistant) {
  const uint32_t LRacine = Noeud(0, u"Onglets");
  const uint32_t LOnglet = Noeud(Id(LRacine), u"Onglet", 7);
  EXPECT_NE(Noeud(Id(LRacine), u"Onglet", 8), 0u);
  EXPECT_NE(Noeud(0, u"Onglet", 7), 0u);  // the same name and index under another parent
  EXPECT_THROW(Noeud(Id(LRacine), u"Onglet", 7, 5), EExceptionCreationImpossible);
  EXPECT_THROW(Noeud(Id(LOnglet) + 100, u"Orphelin"), EExceptionReferencementInvalide);
  // A node that still has children stays.
  EXPECT_THROW(Base->Arbre->Supprimer(LRacine), EExceptionReferencementArticleSurSuppression);
  EXPECT_TRUE(Base->Arbre->ArticleExiste(LRacine));
}

// Onglets
// |- Onglet 2 (rank 2)
// |   `- Groupe 9
// |       `- Onglet 5 (rank 1)
// `- Onglet 1 (rank 3)
//     `- Onglet 4
TEST_F(PublicationSurInternetTest, ListerFilsParRangFiltresEtDescendants) {
  const uint32_t LRacine = Noeud(0, u"Onglets");
  const uint32_t LDeux = Noeud(Id(LRacine), u"Onglet", 2, 2);
  const uint32_t LUn = Noeud(Id(LRacine), u"Onglet", 1, 3);
  const uint32_t LGroupe = Noeud(Id(LDeux), u"Groupe", 9);
  const uint32_t LCinq = Noeud(Id(LGroupe), u"Onglet", 5, 1);
  const uint32_t LQuatre = Noeud(Id(LUn), u"Onglet", 4);
  const uint32_t LValeur = Noeud(Id(LRacine), u"PublierAgenda", 0, 0, TypeHttpBoolean);
  const uint32_t r = Id(LRacine);

  struct TCas {
    const char* Titre;
    const char16_t* Nom;
    uint32_t Indice;
    bool Recursif;
    V Attendu;
  };
  const TCas LCas[] = {
      {"every child, by name then rank", u"", 0, false, {LDeux, LUn, LValeur}},
      {"by name", u"Onglet", 0, false, {LDeux, LUn}},
      {"by name and index", u"Onglet", 1, false, {LUn}},
      {"an index no child has", u"Onglet", 3, false, {}},
      // The group node is filtered out, its tab is still listed.
      {"recursive, depth first", u"Onglet", 0, true, {LDeux, LCinq, LUn, LQuatre}},
      // The index filters the first level; every child's tabs follow it.
      {"recursive by index", u"Onglet", 1, true, {LCinq, LUn, LQuatre}},
      {"recursive without name", u"", 0, true, {LDeux, LGroupe, LCinq, LUn, LQuatre, LValeur}},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Titre);
    EXPECT_EQ(Fils(r, c.Nom, c.Recursif, c.Indice), c.Attendu);
  }
  EXPECT_EQ(Fils(Id(LQuatre), u"", true), V{});
}

TEST_F(PublicationSurInternetTest, ListerFilsTermineSurLesBouclesDesLiens) {
  // A node its own parent.
  const uint32_t LSeul = Noeud(0, u"Onglet", 1);
  const uint32_t LFils = Noeud(Id(LSeul), u"Onglet", 2);
  ChangerPere(LSeul, Id(LSeul));
  EXPECT_EQ(Fils(Id(LSeul), u"Onglet", true), V{LFils});
  EXPECT_EQ(Fils(Id(LSeul), u"", false), V{LFils});

  // Two nodes each the other's parent; a third hangs below the loop.
  const uint32_t LA = Noeud(0, u"Onglet", 3);
  const uint32_t LB = Noeud(Id(LA), u"Onglet", 4);
  const uint32_t LC = Noeud(Id(LB), u"Onglet", 5);
  ChangerPere(LA, Id(LB));
  EXPECT_EQ(Fils(Id(LA), u"Onglet", true), (V{LB, LC}));
  EXPECT_EQ(Fils(Id(LB), u"", true), (V{LA, LC}));
  EXPECT_EQ(Fils(0, u"", true), V{});  // the loop hangs from no root
}

TEST_F(PublicationSurInternetTest, ListerOngletsDUnEspace) {
  const uint32_t LProf = Noeud(0, u"Espace", Espace_Professeur);
  const uint32_t LCategorie = Noeud(Id(LProf), u"Onglet", 0);
  const uint32_t LNotes = Noeud(Id(LCategorie), u"Onglet", 3, 2);
  const uint32_t LAccueil = Noeud(Id(LCategorie), u"Onglet", 7, 1);
  const uint32_t LGroupe = Noeud(Id(LNotes), u"Onglet", 23);
  Noeud(Id(LProf), u"Theme", 0, 0, TypeHttpCardinal);
  // A space without its category, one whose category is a value, and tabs
  // elsewhere in the tree.
  const uint32_t LParent = Noeud(0, u"Espace", Espace_Parent);
  Noeud(Id(LParent), u"Theme", 0, 0, TypeHttpCardinal);
  const uint32_t LEleve = Noeud(0, u"Espace", Espace_Eleve);
  Noeud(Id(Noeud(Id(LEleve), u"Onglet", 0, 0, TypeHttpBoolean)), u"Onglet", 8);
  Noeud(Id(Noeud(0, u"Onglets")), u"Onglet", 9);
  Noeud(0, u"Onglet", 0);

  EXPECT_EQ(Onglets(Espace_Professeur), (V{LAccueil, LNotes, LGroupe}));
  EXPECT_EQ(Onglets(Espace_Parent), V{});
  EXPECT_EQ(Onglets(Espace_Eleve), V{});
  EXPECT_EQ(Onglets(Espace_Academie), V{});
}

// --- Users' statistics

TEST(StatsUtilisateurInternetTest, ListerParUtilisateurEnOrdreDeNumero) {
  base_punitions_essai::TBasePossedee<TBaseInternetEssai> Base;
  auto Stat = [&](TypeGenreEspace AEspace, uint32_t AUtilisateur, uint32_t ARang) {
    return Ligne(Base->Stats, [&](TypeStatsUtilisateurInternet& r) {
      r.Espace = AEspace;
      r.NumeroUtilisateur = AUtilisateur;
      r.RangUtilisateur = ARang;
    });
  };
  const uint32_t LRang2 = Stat(Espace_Parent, 7, 2);
  Stat(Espace_Parent, 6, 0);
  Stat(Espace_Eleve, 7, 0);
  const uint32_t LRang0 = Stat(Espace_Parent, 7, 0);
  Stat(Espace_Parent, 8, 1);
  const uint32_t LRang1 = Stat(Espace_Parent, 7, 1);

  EXPECT_EQ(Base->Stats->ListerStatsUtilisateur(Espace_Parent, 7), (V{LRang2, LRang0, LRang1}));
  EXPECT_EQ(Base->Stats->ListerStatsUtilisateur(Espace_Commun, 7), V{});
  EXPECT_EQ(Base->Stats->ListerStatsUtilisateur(Espace_Parent, 9), V{});
  EXPECT_THROW(Stat(Espace_Parent, 7, 1), EExceptionCreationImpossible);
}

TEST(StatsPageInternetTest, ChercherParJourSansLHeure) {
  base_punitions_essai::TBasePossedee<TBaseInternetEssai> Base;
  auto Page = [&](uint8_t AOnglet, TypeGenreEspace AEspace, int AJour) {
    return Ligne(Base->Pages, [&](TypeStatsPageInternet& r) {
      r.Onglet = AOnglet;
      r.Espace = AEspace;
      r.Date = base_punitions_essai::Date(2026, 3, AJour);
    });
  };
  const uint32_t p = Page(8, Espace_Eleve, 2);
  Page(8, Espace_Eleve, 3);
  Page(8, Espace_Parent, 2);
  Page(9, Espace_Eleve, 2);
  EXPECT_EQ(
      Base->Pages->ChercherParJour(8, Espace_Eleve, base_punitions_essai::Date(2026, 3, 2, 15)), p);
}

TEST(TableauFixeDeDomaineJourTest, JoursParMoisEtBornes) {
  TypeTableauFixeDeDomaineJour t;
  t.AjouterJour(1, 1);
  t.AjouterJour(1, 31);
  t.AjouterJour(12, 5);
  EXPECT_EQ(t.GetValeur(0), (1u << 1) | (1u << 31));
  EXPECT_TRUE(t.GetJourDuMois(12, 5));
  EXPECT_FALSE(t.GetJourDuMois(12, 6));
  // Out of bounds: read as empty, written nowhere.
  const TypeTableauFixeDeDomaineJour LAvant = t;
  t.AjouterJour(1, 32);
  t.AjouterJour(13, 1);
  t.AjouterJour(0, 1);
  t.EnleverJour(1, 33);
  t.SetValeur(12, 7);
  t.SetValeur(-1, 7);
  EXPECT_EQ(t, LAvant);
  EXPECT_EQ(t.GetValeur(12), 0u);
  EXPECT_EQ(t.GetValeur(-1), 0u);
  EXPECT_FALSE(t.GetJourDuMois(1, 32));
  EXPECT_FALSE(t.GetJourDuMois(13, 1));

  t.EnleverJour(1, 31);
  EXPECT_EQ(t.GetValeur(0), 1u << 1);
  // The stored form keeps every bit, day 31 as the sign.
  t.AjouterJour(2, 31);
  EXPECT_EQ(TypeTableauFixeDeDomaineJour(t.Stocke()), t);
  TypeTableauFixeDeDomaineJour c;
  c.Assign(t);
  EXPECT_EQ(c, t);
  c.Vider();
  EXPECT_EQ(c, TypeTableauFixeDeDomaineJour());
}

}  // namespace tables_sco_internet_test

}  // namespace tessaron
