// The web-publication tables: the settings tree's look-ups and walks (loops
// in stored links included), the users' statistics by user and their days.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "database/BaseXi.h"
#include "database/XiCS.h"
#include "school/model/life/TablesScoDossiersEleves.h"
#include "school/model/life/TablesScoInternet.h"
#include "school/model/life/tests/BasePunitionsEssai.h"
#include "school/model/people/TableSco_StatsUtilisateurInternet.h"

namespace tessaron {

namespace tables_sco_internet_test {

using base_punitions_essai::Date;
using base_punitions_essai::Ligne;
using base_sco_essai::TXiEssaiSco;
using V = std::vector<uint32_t>;

// Supplies the small database on which the web-publication tables are tested. CreerTables builds
// each table and keeps a plain pointer to it, and DeclarerGenres then ties two genres to their
// tables. A test holds its own instance through TBasePossedee, adds rows with Ligne, which hands
// back the new record number, and compares those numbers with what the look-ups and lists return.
// Refused rows show up as exceptions, and a look-up that finds nothing gives 0.
class TBaseInternetEssai : public TBaseXi {
 public:
  TS_CLASSE(TBaseInternetEssai, TBaseXi)
  TBaseInternetEssai() : TBaseXi(0) {}
  // The order matters: a table that takes others in its constructor receives the pointer's value
  // at that moment. Enumeres must come before Reponses, Categories and Enumeres before Infos,
  // Aliments and Repas before Plats; otherwise the later table would be handed a null pointer.
  void CreerTables() override {
    AjouterTable(Arbre = CreerNonCompte<TXiPublicationSurInternet>());
    AjouterTable(Stats = CreerNonCompte<TXiStatsUtilisateurInternet>());
    AjouterTable(Pages = CreerNonCompte<TXiStatsPageInternet>());
    AjouterTable(Categories = CreerNonCompte<TXiInternetCategorie>());
    AjouterTable(Enumeres = CreerNonCompte<TXiInternetEnumere>());
    AjouterTable(Reponses = CreerNonCompte<TXiInternetListeReponse>(Enumeres));
    // The loop goes over the addresses of the two members, so that the assignment through t fills
    // Professeurs and Rencontres themselves and not copies of their null pointers.
    for (TXiEssaiSco** t : {&Professeurs, &Rencontres})
      AjouterTable(*t = CreerNonCompte<TXiEssaiSco>(std::vector<UString>{u"Nom"}));
    AjouterTable(Infos = CreerNonCompte<TXiInternetInfosDiverses>(Categories, Enumeres));
    AjouterTable(Evenements = CreerNonCompte<TXiInternetEvenement>());
    AjouterTable(DocsActualite =
                     CreerNonCompte<TXiInternetRelationActualiteDocJointEtablissement>());
    AjouterTable(Aliments = CreerNonCompte<TXiInternetAliment>());
    AjouterTable(Repas = CreerNonCompte<TXiInternetRepas>());
    AjouterTable(Plats = CreerNonCompte<TXiInternetRelationRepasAliment>(Aliments, Repas));
    AjouterTable(Publics = CreerNonCompte<TXiInternetRelationActualitePublic>());
    AjouterTable(Documents = CreerNonCompte<TXiDocJointEtablissement>());
  }
  // Needs the pointers set by CreerTables, since Professeurs and Rencontres are null before it has
  // run. Just one author genre and one event genre get a table here; the tests use
  // GIA_Administratif and GIE_Autres as the genres without one.
  void DeclarerGenres() override {
    GenresAssoc()->Declarer(InfoType<TypeGenreIndividuAuteur>(), int64_t(GIA_Professeur),
                            Professeurs);
    GenresAssoc()->Declarer(InfoType<TypeGenreInternetEvenement>(), int64_t(GIE_Rencontre),
                            Rencontres);
  }
  // The pointers below are null until CreerTables fills them. This class never deletes them: its
  // destructor is the default one, and plain pointers are not released by it.
  TXiPublicationSurInternet* Arbre = nullptr;
  TXiStatsUtilisateurInternet* Stats = nullptr;
  TXiStatsPageInternet* Pages = nullptr;
  TXiInternetCategorie* Categories = nullptr;
  TXiInternetEnumere* Enumeres = nullptr;
  TXiInternetListeReponse* Reponses = nullptr;
  // Both tables are of the same minimal type, with a single column Nom. They exist so that a genre
  // has real rows to refer to.
  TXiEssaiSco* Professeurs = nullptr;
  TXiEssaiSco* Rencontres = nullptr;
  TXiInternetInfosDiverses* Infos = nullptr;
  TXiInternetEvenement* Evenements = nullptr;
  TXiInternetRelationActualiteDocJointEtablissement* DocsActualite = nullptr;
  TXiInternetAliment* Aliments = nullptr;
  TXiInternetRepas* Repas = nullptr;
  TXiInternetRelationRepasAliment* Plats = nullptr;
  TXiInternetRelationActualitePublic* Publics = nullptr;
  TXiDocJointEtablissement* Documents = nullptr;

 protected:
  // Being protected, the destructor keeps a test from declaring the base as a local variable or
  // deleting it directly; the tests go through TBasePossedee instead.
  ~TBaseInternetEssai() override = default;
};

// Helpers for the tests of the settings tree. Two kinds of number are in play: the record number,
// returned by Noeud and by the lists, and the Ident, which children store as their parent. Id
// turns the first into the second, and mixing them up would compile without a word, as both are
// uint32_t.
class PublicationSurInternetTest : public ::testing::Test {
 protected:
  // A node under the node of Ident APere; returns its record number.
  uint32_t Noeud(uint32_t APere, const char16_t* ANom, uint32_t AIndice = 0, uint32_t ARang = 0,
                 TypeHttpVariable AType = TypeHttpCategorie, bool APublie = false) {
    // A refused row makes Ligne throw, which the tests of the unique key and of the parent rely
    // on. The defaults describe an unpublished category of index 0 and rank 0, so a test spells
    // out just what it is about.
    return Ligne(Base->Arbre, [&](TypePublicationSurInternet& r) {
      r.IdentPere = APere;
      r.Nom = ANom;
      r.Indice = AIndice;
      r.Rang = ARang;
      r.TypeVariable = AType;
      r.Publie = APublie;
    });
  }
  // Must be applied to a record number before it is passed as a parent, as in Noeud(Id(LRacine),
  // ...).
  uint32_t Id(uint32_t ANumero) const { return Base->Arbre->GetIdent(ANumero); }
  // Rewrites the parent of an existing node, the way the tests build loops: Noeud needs a parent
  // that already exists, so a loop can be closed only afterwards. The whole record is read first
  // so that the other fields go back unchanged. A failed ASSERT_TRUE leaves this helper alone, and
  // the calling test goes on, marked as failed.
  void ChangerPere(uint32_t ANumero, uint32_t APere) {
    TypePublicationSurInternet r;
    ASSERT_TRUE(Base->Arbre->Lire(ANumero, r));
    r.IdentPere = APere;
    Base->Arbre->Modifier(ANumero, r);
  }
  V Fils(uint32_t APere, const char16_t* ANom, bool ARecursif, uint32_t AIndice = 0) {
    // The value 999 is a marker: if ListerFils added to the list instead of replacing it, every
    // comparison, those with an empty list included, would fail.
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
  // Placed under Divers to tell two readings of the unnamed look-up apart: taken as a parent, the
  // Ident of Divers would lead to this child and not to Divers itself.
  const uint32_t LPremier = Noeud(Id(LDivers), u"Onglet", 0);  // the first child of Divers
  const uint32_t LValeur = Noeud(Id(LDivers), u"PortTCP", 0, 0, TypeHttpCardinal, true);
  const uint32_t LEspace = Noeud(0, u"Espace", Espace_Parent, 0, TypeHttpCategorie, true);

  // An empty name and index 0: the argument is an Ident, not a parent.
  EXPECT_EQ(t->Trouver(Id(LDivers), u"", 0), LDivers);
  EXPECT_EQ(t->Trouver(Id(LPremier), u"", 0), LPremier);
  // Neither 0 nor an Ident that no node bears is an error; both give record number 0.
  EXPECT_EQ(t->Trouver(0, u"", 0), 0u);
  EXPECT_EQ(t->Trouver(Id(LValeur) + 100, u"", 0), 0u);
  EXPECT_EQ(t->Trouver(Id(LDivers), u"Onglet", 0), LPremier);
  EXPECT_EQ(t->Trouver(0, u"Espace", Espace_Parent), LEspace);
  // The index is part of the key: a node named Espace exists at the root, but with the index
  // Espace_Parent.
  EXPECT_EQ(t->Trouver(0, u"Espace", Espace_Eleve), 0u);

  EXPECT_EQ(t->GetIdentCategorie(0, u"Espace", Espace_Parent), Id(LEspace));
  // The node exists, as the EstPublie check on the same key shows, but its type is
  // TypeHttpCardinal. GetIdentCategorie gives an Ident for categories only, so its 0 does not
  // prove that the key is free.
  EXPECT_EQ(t->GetIdentCategorie(Id(LDivers), u"PortTCP", 0), 0u);  // a value
  EXPECT_EQ(t->GetIdentCategorie(0, u"Absent", 0), 0u);
  EXPECT_TRUE(t->EstPublie(Id(LDivers), u"PortTCP", 0));
  // Divers exists and was created unpublished, while the next key does not exist at all. Both
  // answer false, so the result alone cannot tell the two cases apart.
  EXPECT_FALSE(t->EstPublie(0, u"Divers", 0));
  EXPECT_FALSE(t->EstPublie(0, u"Absent", 4));
  EXPECT_TRUE(t->EstPublieParIdent(Id(LEspace)));
  EXPECT_FALSE(t->EstPublieParIdent(0));
  EXPECT_EQ(t->GetIndice(0, u"Espace", Espace_Parent), uint32_t{Espace_Parent});
  // Asked for index 3 on a missing node, the answer is 0: the index comes from the stored row and
  // is not an echo of the argument.
  EXPECT_EQ(t->GetIndice(0, u"Absent", 3), 0u);
  EXPECT_EQ(t->GetIndiceParIdent(Id(LEspace)), uint32_t{Espace_Parent});
  EXPECT_EQ(t->GetIndiceParIdent(Id(LEspace) + 100), 0u);
}

// The key is the parent, the name and the index together. Changing any one of them makes a new
// key, as index 8 and the parent 0 do here.
TEST_F(PublicationSurInternetTest, CleUniqueEtPereExistant) {
  const uint32_t LRacine = Noeud(0, u"Onglets");
  const uint32_t LOnglet = Noeud(Id(LRacine), u"Onglet", 7);
  EXPECT_NE(Noeud(Id(LRacine), u"Onglet", 8), 0u);
  EXPECT_NE(Noeud(0, u"Onglet", 7), 0u);  // the same name and index under another parent
  // Rank 5 instead of 0 does not help, because the rank is outside the key.
  EXPECT_THROW(Noeud(Id(LRacine), u"Onglet", 7, 5), EExceptionCreationImpossible);
  // A parent other than 0 must be the Ident of an existing node; 0 stands for the root and needs
  // none.
  EXPECT_THROW(Noeud(Id(LOnglet) + 100, u"Orphelin"), EExceptionReferencementInvalide);
  // A node that still has children stays.
  EXPECT_THROW(Base->Arbre->Supprimer(LRacine), EExceptionReferencementArticleSurSuppression);
  // The refused deletion must leave the row in place, not just report the error.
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
  // The ranks run against the indices: index 2 has rank 2 and index 1 has rank 3. A list sorted by
  // index would therefore put LUn first and fail.
  const uint32_t LDeux = Noeud(Id(LRacine), u"Onglet", 2, 2);
  const uint32_t LUn = Noeud(Id(LRacine), u"Onglet", 1, 3);
  const uint32_t LGroupe = Noeud(Id(LDeux), u"Groupe", 9);
  const uint32_t LCinq = Noeud(Id(LGroupe), u"Onglet", 5, 1);
  const uint32_t LQuatre = Noeud(Id(LUn), u"Onglet", 4);
  // A value and not a category: it appears in the lists without a name filter, which shows that
  // ListerFils does not select by type.
  const uint32_t LValeur = Noeud(Id(LRacine), u"PublierAgenda", 0, 0, TypeHttpBoolean);
  const uint32_t r = Id(LRacine);

  // One call of ListerFils and the record numbers it must give, in order. Indice 0 means no filter
  // on the index: the case by name with 0 returns the nodes of index 2 and 1.
  struct TCas {
    const char* Titre;
    const char16_t* Nom;
    uint32_t Indice;
    bool Recursif;
    V Attendu;
  };
  // Traced for the recursive case by index 1: LDeux has index 2 and is left out, yet the walk
  // still goes below it, through LGroupe, to LCinq of index 5. LUn matches and is followed by its
  // child LQuatre of index 4. The name keeps filtering at every depth, which is why LGroupe is
  // absent here but present in the case without name.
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
    // Names the failing case, which the shared comparison line would not reveal.
    SCOPED_TRACE(c.Titre);
    EXPECT_EQ(Fils(r, c.Nom, c.Recursif, c.Indice), c.Attendu);
  }
  // A node without children gives an empty list, even when the walk is recursive.
  EXPECT_EQ(Fils(Id(LQuatre), u"", true), V{});
}

// Stored links can form loops, since a parent may be changed after creation. The walk has to end
// on them and must not list the node it started from, nor the same node twice.
TEST_F(PublicationSurInternetTest, ListerFilsTermineSurLesBouclesDesLiens) {
  // A node its own parent.
  const uint32_t LSeul = Noeud(0, u"Onglet", 1);
  const uint32_t LFils = Noeud(Id(LSeul), u"Onglet", 2);
  // LSeul is now among its own children. Both calls below leave it out, the one that is not
  // recursive too.
  ChangerPere(LSeul, Id(LSeul));
  EXPECT_EQ(Fils(Id(LSeul), u"Onglet", true), V{LFils});
  EXPECT_EQ(Fils(Id(LSeul), u"", false), V{LFils});

  // Two nodes each the other's parent; a third hangs below the loop.
  const uint32_t LA = Noeud(0, u"Onglet", 3);
  const uint32_t LB = Noeud(Id(LA), u"Onglet", 4);
  const uint32_t LC = Noeud(Id(LB), u"Onglet", 5);
  // Closes the loop LA, LB, LA. From LA the walk lists LB, then finds LA and LC below it; LA is
  // the start and is skipped, which leaves LB and LC. Following every link blindly would go round
  // without end.
  ChangerPere(LA, Id(LB));
  EXPECT_EQ(Fils(Id(LA), u"Onglet", true), (V{LB, LC}));
  EXPECT_EQ(Fils(Id(LB), u"", true), (V{LA, LC}));
  EXPECT_EQ(Fils(0, u"", true), V{});  // the loop hangs from no root
}

// The path is fixed: the root's Espace node whose index is the space, then its category Onglet of
// index 0, then every Onglet below. The category itself is not part of the result.
TEST_F(PublicationSurInternetTest, ListerOngletsDUnEspace) {
  const uint32_t LProf = Noeud(0, u"Espace", Espace_Professeur);
  const uint32_t LCategorie = Noeud(Id(LProf), u"Onglet", 0);
  // Created before LAccueil but with the higher rank, so the expected order LAccueil, LNotes,
  // LGroupe comes from the ranks, with the nested LGroupe right after its parent.
  const uint32_t LNotes = Noeud(Id(LCategorie), u"Onglet", 3, 2);
  const uint32_t LAccueil = Noeud(Id(LCategorie), u"Onglet", 7, 1);
  const uint32_t LGroupe = Noeud(Id(LNotes), u"Onglet", 23);
  Noeud(Id(LProf), u"Theme", 0, 0, TypeHttpCardinal);
  // A space without its category, one whose category is a value, and tabs
  // elsewhere in the tree.
  const uint32_t LParent = Noeud(0, u"Espace", Espace_Parent);
  Noeud(Id(LParent), u"Theme", 0, 0, TypeHttpCardinal);
  const uint32_t LEleve = Noeud(0, u"Espace", Espace_Eleve);
  // The inner node has the name and index of a tab category but is a boolean. Its child, index 8,
  // must therefore stay out of the list for Espace_Eleve.
  Noeud(Id(Noeud(Id(LEleve), u"Onglet", 0, 0, TypeHttpBoolean)), u"Onglet", 8);
  Noeud(Id(Noeud(0, u"Onglets")), u"Onglet", 9);
  // Guards the case of Espace_Parent, which has no category. If the resulting 0 were used as a
  // parent, the walk would start at the root and list this node.
  Noeud(0, u"Onglet", 0);

  EXPECT_EQ(Onglets(Espace_Professeur), (V{LAccueil, LNotes, LGroupe}));
  EXPECT_EQ(Onglets(Espace_Parent), V{});
  EXPECT_EQ(Onglets(Espace_Eleve), V{});
  // No node exists for this space at all; the list is empty and nothing is thrown.
  EXPECT_EQ(Onglets(Espace_Academie), V{});
}

// --- News

TEST(InternetCategorieTest, PredefiniesUniquesEtProtegees) {
  base_punitions_essai::TBasePossedee<TBaseInternetEssai> Base;
  TXiInternetCategorie* t = Base->Categories;
  // The origin is taken as an int so that a number outside the enumeration can be stored too, as
  // happens with 9 below.
  auto Categorie = [&](const char16_t* ANom, int AOrigine) {
    return Ligne(t, [&](TypeInternetCategorie& r) {
      r.Nom = ANom;
      r.OrigineCreation = static_cast<TypeOrigineCreationInternetCategorie>(AOrigine);
    });
  };
  // A predefined origin may occur once, while the user's origin may repeat. The name has to be
  // unique across all origins, as the two refusals below show.
  const uint32_t LSports = Categorie(u"Sports", OCIC_Pre_EvenementsSportifs);
  const uint32_t LClub = Categorie(u"Club", OCIC_Utilisateur);
  const uint32_t LHors = Categorie(u"Ancienne", 9);  // outside 1 to 4: a user's category
  EXPECT_NE(Categorie(u"Club bis", OCIC_Utilisateur), 0u);
  EXPECT_NE(Categorie(u"Ancienne bis", 9), 0u);
  EXPECT_THROW(Categorie(u"Sports 2", OCIC_Pre_EvenementsSportifs), EExceptionCreationImpossible);
  EXPECT_THROW(Categorie(u"Club", OCIC_Pre_Divers), EExceptionCreationImpossible);
  EXPECT_EQ(t->GetNumeroStd(OCIC_Pre_EvenementsSportifs), LSports);
  // The attempt with OCIC_Pre_Divers was refused because of its name, so no row of that origin
  // exists and the look-up gives 0.
  EXPECT_EQ(t->GetNumeroStd(OCIC_Pre_Divers), 0u);
  EXPECT_EQ(t->TrouverParNom(u"Club"), LClub);

  // Both rights go together in every case here: refused for the predefined row, granted for the
  // two user rows, and refused for a number without row, 0 included.
  struct TCas {
    uint32_t Numero;
    bool Change;
  } LCas[] = {{LSports, false}, {LClub, true}, {LHors, true}, {LHors + 100, false}, {0, false}};
  for (const TCas& c : LCas) {
    EXPECT_EQ(t->PeutModifier(c.Numero), c.Change) << c.Numero;
    EXPECT_EQ(t->PeutSupprimer(c.Numero), c.Change) << c.Numero;
  }
  // A fresh record starts with the user's origin, so it does not take the single place of a
  // predefined category.
  TypeInternetCategorie r;
  t->ValeursParDefaut(r);
  EXPECT_EQ(r.OrigineCreation, OCIC_Utilisateur);
}

TEST(InternetListeReponseTest, ReponsesParTexteUniquesDansLaListe) {
  base_punitions_essai::TBasePossedee<TBaseInternetEssai> Base;
  const uint32_t LListe =
      Ligne(Base->Enumeres, [](TypeInternetEnumere& r) { r.Nom = u"Couleurs"; });
  const uint32_t LAutre = Ligne(Base->Enumeres, [](TypeInternetEnumere& r) { r.Nom = u"Jours"; });
  // The list number must exist in Enumeres, the table Reponses was built with.
  auto Reponse = [&](uint32_t AListe, uint32_t ARang, const char16_t* ATexte) {
    return Ligne(Base->Reponses, [&](TypeInternetListeReponse& r) {
      r.NumeroEnumere = AListe;
      r.RangAffiche = ARang;
      r.Texte = ATexte;
    });
  };
  // The three possible orders all differ: created as Vert, Bleu, Rouge, ranked as Rouge, Vert,
  // Bleu, and by text Bleu, Rouge, Vert. The expected list can thus match just one of them.
  const uint32_t LVert = Reponse(LListe, 1, u"Vert");
  const uint32_t LBleu = Reponse(LListe, 2, u"Bleu");
  const uint32_t LRouge = Reponse(LListe, 0, u"Rouge");
  Reponse(LAutre, 0, u"Bleu");  // the same text in another list
  // The text is refused although its rank, 5, is free: uniqueness covers the list and the text.
  EXPECT_THROW(Reponse(LListe, 5, u"Vert"), EExceptionCreationImpossible);
  EXPECT_THROW(Reponse(LAutre + 10, 0, u"Gris"), EExceptionReferencementInvalide);
  // By text, not by rank.
  EXPECT_EQ(Base->Reponses->ListerReponsesDeLEnumere(LListe), (V{LBleu, LRouge, LVert}));
  // An unknown list is not an error when read, unlike when a row is written with it.
  EXPECT_EQ(Base->Reponses->ListerReponsesDeLEnumere(LAutre + 10), V{});
}

// Authors and agenda resources by genre: a genre without table takes any
// number, one with a table an existing row or 0.
TEST(InternetInfosEvenementsTest, AuteursEtRessourcesParGenre) {
  base_punitions_essai::TBasePossedee<TBaseInternetEssai> Base;
  const uint32_t LCategorie =
      Ligne(Base->Categories, [](TypeInternetCategorie& r) { r.Nom = u"Club"; });
  const uint32_t LProf =
      Ligne(Base->Professeurs, [](base_sco_essai::TypeEssaiSco& r) { r.Nom = u"P"; });
  const uint32_t LRencontre =
      Ligne(Base->Rencontres, [](base_sco_essai::TypeEssaiSco& r) { r.Nom = u"R"; });
  auto Info = [&](TypeGenreIndividuAuteur AGenre, uint32_t AAuteur, uint32_t ACategorie) {
    return Ligne(Base->Infos, [&](TypeInternetInfosDiverses& r) {
      r.NumeroCategorie = ACategorie;
      r.GenreIndividu = AGenre;
      r.NumeroIndividu = AAuteur;
    });
  };
  auto Evenement = [&](TypeGenreInternetEvenement AGenre, uint32_t ARessource,
                       TypeGenreIndividuAuteur AAuteur, uint32_t ANumeroAuteur) {
    return Ligne(Base->Evenements, [&](TypeInternetEvenement& r) {
      r.Genre = AGenre;
      r.NumeroRessourceAgenda = ARessource;
      r.GenreIndividu = AAuteur;
      r.NumeroIndividu = ANumeroAuteur;
    });
  };
  // No row 4242 exists anywhere; it is accepted because GIA_Administratif has no declared table to
  // check it against.
  const uint32_t LAdmin = Info(GIA_Administratif, 4242, LCategorie);
  const uint32_t LDuProf = Info(GIA_Professeur, LProf, LCategorie);
  EXPECT_NE(Info(GIA_Professeur, 0, LCategorie), 0u);
  // For GIA_Professeur the number is looked up in Professeurs, where LProf + 10 has no row. The 0
  // just above is accepted as no author.
  EXPECT_THROW(Info(GIA_Professeur, LProf + 10, LCategorie), EExceptionReferencementInvalide);
  EXPECT_THROW(Info(GIA_Administratif, 1, 0),
               EExceptionReferencementInvalide);  // a category required
  // The number alone does not identify an author, so genre and number are always asked for
  // together.
  EXPECT_EQ(Base->Infos->ListerInfosDAuteur(LProf, GIA_Professeur), V{LDuProf});
  EXPECT_EQ(Base->Infos->ListerInfosDAuteur(4242, GIA_Administratif), V{LAdmin});
  // Three rows were accepted, the one with author 0 included; the two refused ones must have left
  // nothing behind.
  EXPECT_EQ(Base->Infos->ListerInfosDeCategorie(LCategorie).size(), 3u);

  // The resource 777 passes for the same reason as the author 4242: GIE_Autres has no declared
  // table.
  const uint32_t LAutre = Evenement(GIE_Autres, 777, GIA_Administratif, 0);
  const uint32_t LDeRencontre = Evenement(GIE_Rencontre, LRencontre, GIA_Professeur, LProf);
  EXPECT_NE(Evenement(GIE_Rencontre, 0, GIA_Administratif, 0), 0u);
  // An event carries two references by genre, the resource and the author, and each is checked on
  // its own. This call has a wrong resource with a free author number; the next has it the other
  // way round.
  EXPECT_THROW(Evenement(GIE_Rencontre, LRencontre + 10, GIA_Administratif, 0),
               EExceptionReferencementInvalide);
  EXPECT_THROW(Evenement(GIE_Autres, 0, GIA_Professeur, LProf + 10),
               EExceptionReferencementInvalide);
  EXPECT_EQ(Base->Evenements->ListerEvenementsDeRessource(LRencontre, GIE_Rencontre),
            V{LDeRencontre});
  EXPECT_EQ(Base->Evenements->ListerEvenementsDeRessource(777, GIE_Autres), V{LAutre});
  EXPECT_EQ(Base->Evenements->ListerEvenementsDAuteur(LProf, GIA_Professeur), V{LDeRencontre});
}

// The key is the news item, the kind of public and its number. This base holds no table of news
// items or pupils, so the numbers used here stand without rows behind them.
TEST(InternetPublicsTest, UnDestinataireUneFoisParActualite) {
  base_punitions_essai::TBasePossedee<TBaseInternetEssai> Base;
  TXiInternetRelationActualitePublic* t = Base->Publics;
  auto Public = [&](uint32_t AActualite, TypeGenreInternetPublic AGenre, uint32_t APublic) {
    return Ligne(t, [&](TypeInternetRelationActualitePublic& r) {
      r.NumeroInternetActualite = AActualite;
      r.GenrePublic = AGenre;
      r.NumeroPublic = APublic;
    });
  };
  const uint32_t a = Public(9, InternetPublic_Eleve, 4);
  const uint32_t b = Public(2, InternetPublic_Eleve, 4);
  const uint32_t c = Public(2, InternetPublic_Parent, 4);  // the same number, another kind
  EXPECT_THROW(Public(9, InternetPublic_Eleve, 4), EExceptionCreationImpossible);
  // Row a was created first but belongs to item 9, row b to item 2: the list follows the item
  // number. What it holds are the numbers of the relation rows, not those of the items.
  EXPECT_EQ(t->ListerActualitesDuPublic(4, InternetPublic_Eleve), (V{b, a}));
  EXPECT_EQ(t->ListerActualitesDuPublic(4, InternetPublic_Parent), V{c});
  EXPECT_EQ(t->ListerPublicsDeLActualite(2), (V{b, c}));
}

// The unique key of a meal is its full date with the time, so 12 and 19 hours on one day are two
// meals, and a second one at 12 is refused.
TEST(InternetRepasTest, RepasParDateEtAlimentsLies) {
  base_punitions_essai::TBasePossedee<TBaseInternetEssai> Base;
  auto Repas = [&](double AHeures) {
    return Ligne(Base->Repas, [&](TypeInternetRepas& r) { r.Date = Date(2026, 3, 2, AHeures); });
  };
  const uint32_t LMidi = Repas(12);
  const uint32_t LSoir = Repas(19);  // the same day at another time
  EXPECT_THROW(Repas(12), EExceptionCreationImpossible);
  auto Aliment = [&](const char16_t* ANom, TypeGenrePlat APlat) {
    return Ligne(Base->Aliments, [&](TypeInternetAliment& r) {
      r.Nom = ANom;
      r.Plat = APlat;
    });
  };
  const uint32_t LPain = Aliment(u"Pain", TypeGenrePlat::Accompagnement);
  // The name alone is the key of a food; another kind of dish does not make it a different one.
  EXPECT_THROW(Aliment(u"Pain", TypeGenrePlat::Entree), EExceptionCreationImpossible);
  auto Plat = [&](uint32_t ARepas, uint32_t AAliment) {
    return Ligne(Base->Plats, [&](TypeInternetRelationRepasAliment& r) {
      r.NumeroInternetRepas = ARepas;
      r.NumeroInternetAliment = AAliment;
    });
  };
  const uint32_t LPainMidi = Plat(LMidi, LPain);
  const uint32_t LPainSoir = Plat(LSoir, LPain);
  // Pain may be in several meals, but once in each. The next line fails for another reason: the
  // food does not exist.
  EXPECT_THROW(Plat(LMidi, LPain), EExceptionCreationImpossible);
  EXPECT_THROW(Plat(LMidi, LPain + 10), EExceptionReferencementInvalide);
  // Despite its name, the method gives the numbers of the relation rows, which is why the
  // deletions below can pass them to Plats.
  EXPECT_EQ(Base->Plats->ListerRepasDeLAliment(LPain), (V{LPainMidi, LPainSoir}));
  // A food in a meal stays until its relation goes.
  EXPECT_THROW(Base->Aliments->Supprimer(LPain), EExceptionReferencementArticleSurSuppression);
  // Both relations have to go before the food; with one left, the deletion would still be refused.
  Base->Plats->Supprimer(LPainMidi);
  Base->Plats->Supprimer(LPainSoir);
  EXPECT_TRUE(Base->Aliments->Supprimer(LPain));
}

TEST(InternetDocumentsTest, UnDocumentUneFoisParActualite) {
  base_punitions_essai::TBasePossedee<TBaseInternetEssai> Base;
  TXiInternetRelationActualiteDocJointEtablissement* t = Base->DocsActualite;
  // Document 3 is linked while the table Documents is still empty: this relation does not check
  // that its document exists, it just keeps each pair unique.
  auto Lien = [&](uint32_t ADocument, uint32_t AActualite) {
    return Ligne(t, [&](TypeInternetRelationActualiteDocJointEtablissement& r) {
      r.NumeroDocJointEtablissement = ADocument;
      r.NumeroInternetActualite = AActualite;
    });
  };
  const uint32_t a = Lien(3, 1);
  const uint32_t b = Lien(3, 2);  // the same document to another item
  EXPECT_THROW(Lien(3, 1), EExceptionCreationImpossible);
  EXPECT_EQ(t->TrouverRelation(3, 2), b);
  // The documents: one label each; links without file share the 0 of the file index.
  auto Document = [&](const char16_t* ALibelle) {
    return Ligne(Base->Documents, [&](TypeDocJointEtablissement& r) {
      r.LienExterne.NatureDocument = DJ_URL;
      r.LienExterne.LibellePublie = ALibelle;
    });
  };
  Document(u"Règlement");
  // A second link without file must be accepted, or the base could hold only one such link. The
  // label is what has to differ, as the next line shows.
  EXPECT_NE(Document(u"Menus"), 0u);
  EXPECT_THROW(Document(u"Règlement"), EExceptionCreationImpossible);
  // The document comes first and the item second. The pair (3, 2) exists, but swapped to (2, 3) it
  // finds nothing.
  EXPECT_EQ(t->TrouverRelation(2, 3), 0u);
  EXPECT_EQ(t->ListerActualitesDuDocument(3), (V{a, b}));
  EXPECT_EQ(t->ListerDocumentsDeLActualite(1), V{a});
}

// The descriptions read and written by name in the stored layouts.
TEST(TypesInternetTest, NomsDesEnumerations) {
  const auto& LOnglets = InfoType<TypeGenreOngletInternet>()->NomsEnumeration;
  // Stops the test here on a wrong size, as the accesses below would otherwise read past the end
  // of a shorter list. The position of a name is the value of the enumerator, so an entry added or
  // lost before position 97 shifts the last check.
  ASSERT_EQ(LOnglets.size(), 98u);
  EXPECT_EQ(LOnglets[1], u"_Onglet_General_Accueil");
  EXPECT_EQ(LOnglets[49], u"Onglet_InfosPerso");  // the first of the second list
  EXPECT_EQ(LOnglets[97], u"Onglet_EmploiDuTempsProfesseur");
  const auto& LVariables = InfoType<TypeHttpVariable>()->NomsEnumeration;
  ASSERT_EQ(LVariables.size(), 27u);
  // Indexed by the enumerator itself, which checks that the name and the value still agree.
  EXPECT_EQ(LVariables[TypeHttpEnsemble], u"TypeHttpEnsemble");
  EXPECT_EQ(LVariables[26], u"TypeHttpEnsembleNombre");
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
  // The ranks are created in the order 2, 0, 1, so that the expected list can only come from the
  // record numbers and not from the rank. The rows for users 6 and 8 and for another space lie
  // around them and must stay out.
  const uint32_t LRang2 = Stat(Espace_Parent, 7, 2);
  Stat(Espace_Parent, 6, 0);
  Stat(Espace_Eleve, 7, 0);
  const uint32_t LRang0 = Stat(Espace_Parent, 7, 0);
  Stat(Espace_Parent, 8, 1);
  const uint32_t LRang1 = Stat(Espace_Parent, 7, 1);

  EXPECT_EQ(Base->Stats->ListerStatsUtilisateur(Espace_Parent, 7), (V{LRang2, LRang0, LRang1}));
  EXPECT_EQ(Base->Stats->ListerStatsUtilisateur(Espace_Commun, 7), V{});
  EXPECT_EQ(Base->Stats->ListerStatsUtilisateur(Espace_Parent, 9), V{});
  // Space, user and rank together may occur once.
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
  // The row to find. Each of the next three differs from it in exactly one part, the day, the
  // space or the tab, so ignoring any part would leave the search ambiguous.
  const uint32_t p = Page(8, Espace_Eleve, 2);
  Page(8, Espace_Eleve, 3);
  Page(8, Espace_Parent, 2);
  Page(9, Espace_Eleve, 2);
  EXPECT_EQ(
      Base->Pages->ChercherParJour(8, Espace_Eleve, base_punitions_essai::Date(2026, 3, 2, 15)), p);
}

// One word per month and one bit per day: month m is at position m - 1 and day d is bit d.
TEST(TableauFixeDeDomaineJourTest, JoursParMoisEtBornes) {
  TypeTableauFixeDeDomaineJour t;
  t.AjouterJour(1, 1);
  t.AjouterJour(1, 31);
  t.AjouterJour(12, 5);
  // January holds days 1 and 31, hence bits 1 and 31, or 2 + 2147483648 = 2147483650. The unsigned
  // type is needed for bit 31.
  EXPECT_EQ(t.GetValeur(0), (1u << 1) | (1u << 31));
  EXPECT_TRUE(t.GetJourDuMois(12, 5));
  EXPECT_FALSE(t.GetJourDuMois(12, 6));
  // Out of bounds: read as empty, written nowhere.
  const TypeTableauFixeDeDomaineJour LAvant = t;
  // Each call breaks one bound. Day 32 would need a bit the word does not have, month 13 would
  // land at position 12 and month 0 at -1, while the valid positions run from 0 to 11. The copy
  // taken before shows that no neighbouring month was touched.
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
  // Removing day 31 clears its bit alone; day 1 remains.
  EXPECT_EQ(t.GetValeur(0), 1u << 1);
  // The stored form keeps every bit, day 31 as the sign.
  t.AjouterJour(2, 31);
  // The round trip runs with days in months 1, 2 and 12, so both ends of the table are covered as
  // well as bit 31.
  EXPECT_EQ(TypeTableauFixeDeDomaineJour(t.Stocke()), t);
  TypeTableauFixeDeDomaineJour c;
  c.Assign(t);
  EXPECT_EQ(c, t);
  // Emptied, the table equals a newly built one.
  c.Vider();
  EXPECT_EQ(c, TypeTableauFixeDeDomaineJour());
}

}  // namespace tables_sco_internet_test

}  // namespace tessaron
