// The generic stored forms over a toy table: the choice of a form by version
// and product, the placeholder persistence of a table that a file predates,
// the stored bytes of an article, reading back through the current and older
// forms, the reference translation and its errors, the conversion modes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>

#include "database/ArticlesInitiauxSansService.h"
#include "database/DictionnaireConvertisseurs.h"
#include "essais/DossierEssai.h"
#include "foundation/noyau/Anomalies.h"
#include "foundation/noyau/CalculParallele.h"
#include "foundation/noyau/Flux.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/forms/core/FormeStockeeArticlesInitiaux.h"
#include "school/forms/core/TraductionReferences.h"
#include "school/forms/core/tests/FormesStockeesEssai.h"
#include "school/model/structure/TableSco_Classe.h"

namespace tessaron {
namespace formes_stockees {

using namespace essai;

// The messages of an error tree, one per line, indented by depth.
std::string Arbre(const IPtr<IResultat>& r, int p = 0) {
  // A null result gives an empty string, so a conversion that met no error compares equal to "" in
  // the case tables, and a node without children ends the recursion.
  if (!r) return {};
  std::string s = std::string(static_cast<size_t>(2 * p), ' ') + VersUtf8(r->GetMessage()) + "\n";
  // Depth grows by one per level at two spaces each: a title at depth 0 starts at the margin and
  // its errors start two columns in, which the expected strings below spell out.
  for (const auto& f : r->GetResultats()) s += Arbre(f, p + 1);
  return s;
}

// Only the address of this factory matters: the tests of the choice compare pointers and never
// call it. AutreFactice is a separate function for the same reason, since two rows of a cascade
// must give distinguishable answers.
TNetXi* FormeFactice(TNetBase*, int32_t, const uint8_t*, IPtr<ISessionDeTravail>, const UString&,
                     TXiClientServeur_*, TBaseXi*) {
  return nullptr;
}
TNetXi* AutreFactice(TNetBase*, int32_t, const uint8_t*, IPtr<ISessionDeTravail>, const UString&,
                     TXiClientServeur_*, TBaseXi*) {
  return nullptr;
}
constexpr TNetBase::TConstructeurNetXi KCourante = &ConstruireForme<TNetJouet>;
constexpr TNetBase::TConstructeurNetXi KAncienne = &FormeFactice;
constexpr TNetBase::TConstructeurNetXi KAutre = &AutreFactice;

// Each case puts one cascade beside the current form and checks which constructor comes out. A
// threshold is exclusive, so a row applies only to versions strictly below it, the first row that
// applies wins, and when none does the current form is returned.
TEST(ChoixFormeStockee, SeuilsEtProduits) {
  struct TCas {
    const char* Nom;
    std::vector<TFormeSelonVersion> Cascade;
    TypeVersion Version;
    TypeProduitCorvalis Produit;
    TNetBase::TConstructeurNetXi Attendue;
  };
  // Components are compared in order, and a version that runs out first is the lower one: {24, 0}
  // is under {24, 0, 0} whereas {24, 0, 0, 0} is not under {24}. With thresholds 22 and 24,
  // version 21.5 is under both and gets the first row's form, 23 only the second's. A row may also
  // carry a mask with one bit per product; a product outside the four known ones answers to the
  // bit of PCV_QT.
  const std::vector<TCas> LCas = {
      {"24.0.0.0 n'est pas sous [24]", {{{24}, KAncienne}}, {24, 0, 0, 0}, PCV_NEBRIX, KCourante},
      {"23.9.0.0 est sous [24]", {{{24}, KAncienne}}, {23, 9, 0, 0}, PCV_NEBRIX, KAncienne},
      {"24.0.4.9 sous [24,0,5]", {{{24, 0, 5}, KAncienne}}, {24, 0, 4, 9}, PCV_NEBRIX, KAncienne},
      {"24.0.5.0 pas sous [24,0,5]",
       {{{24, 0, 5}, KAncienne}},
       {24, 0, 5, 0},
       PCV_NEBRIX,
       KCourante},
      {"24.0 sous 24.0.0", {{{24, 0, 0}, KAncienne}}, {24, 0}, PCV_NEBRIX, KAncienne},
      {"premier seuil au-dessus",
       {{{22}, KAutre}, {{24}, KAncienne}},
       {21, 5, 0, 0},
       PCV_NEBRIX,
       KAutre},
      {"second seuil", {{{22}, KAutre}, {{24}, KAncienne}}, {23, 0, 0, 0}, PCV_NEBRIX, KAncienne},
      {"aucune forme sous le seuil", {{{24}, nullptr}}, {20, 0, 0, 0}, PCV_NEBRIX, nullptr},
      {"ligne d'un autre produit",
       {{{24}, KAncienne, 1u << PCV_KIV}},
       {23, 0, 0, 0},
       PCV_NEBRIX,
       KCourante},
      {"ligne du produit", {{{24}, KAncienne, 1u << PCV_KIV}}, {23, 0, 0, 0}, PCV_KIV, KAncienne},
      {"hors 1-4 : dernière branche",
       {{{24}, KAncienne, 1u << PCV_QT}},
       {23, 0, 0, 0},
       PCV_CSTEST,
       KAncienne},
      {"0 : dernière branche",
       {{{24}, KAncienne, 1u << PCV_QT}},
       {23, 0, 0, 0},
       PCV_NONASSIGNE,
       KAncienne},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // A fresh declaration per case keeps a cascade from leaking into the next one. A null
    // constructor in a matching row is an answer in itself, not a reason to fall back on the
    // current form.
    TDeclarationTableStockee d;
    d.FormeCourante = KCourante;
    d.FormesAnciennes = c.Cascade;
    EXPECT_EQ(ChoisirForme(d, c.Version, c.Produit), c.Attendue);
  }
}

TEST(ChoixFormeStockee, VersionDepuisParProduit) {
  TDeclarationTableStockee d;
  // The four entries are the table's first version for each product of the choice. PCV_NEBRIX
  // reads the first, PCV_KIV the second and PCV_MALVERO the third; a product outside the choice
  // reads the last unless ProduitHorsListe names the one to follow.
  d.Depuis = {TypeVersion{20}, TypeVersion{21}, TypeVersion{22}, TypeVersion{23}};
  EXPECT_EQ(VersionDepuis(d, PCV_NEBRIX), TypeVersion{20});
  EXPECT_EQ(VersionDepuis(d, PCV_MALVERO), TypeVersion{22});
  EXPECT_EQ(VersionDepuis(d, PCV_CSTEST), TypeVersion{23});
  d.ProduitHorsListe = PCV_KIV;
  EXPECT_EQ(VersionDepuis(d, PCV_OUTIL), TypeVersion{21});
  d.ProduitHorsListe = PCV_OUTIL;  // not a product of the choice: the last branch
  EXPECT_EQ(VersionDepuis(d, PCV_OUTIL), TypeVersion{23});
}

// --- Declaring a table to a file base.

class InstanciationTable : public ::testing::Test {
 protected:
  // The program's version is reached through a static accessor, so a value set by one test would
  // outlive it. Putting 2.1 back keeps the tests independent of the order they run in.
  void TearDown() override { TNetBaseNB::VersionProgramme() = TypeVersion{2, 1, 0, 0}; }
  TBaseJouetsEssai b;
};

// With no entry in Depuis there is no version to be older than, so even a base whose version is
// empty gets the real form rather than the placeholder.
TEST_F(InstanciationTable, SansVersionDepuisLaTableEstStockeeMemeSansVersionDeBase) {
  b.Net->SetVersion(TypeVersion(), false);
  ASSERT_TRUE(b.Net->GetVersion().EstVide());
  TDeclarationTableStockee d = DeclarationsJouets()[2];
  d.Depuis = {};
  // With the cascade emptied, there is no threshold for the empty version to fall under, and the
  // current form is the only possible outcome.
  d.FormesAnciennes.clear();
  TNetXi* n = InstancierTable(*b.Net, d);
  ASSERT_NE(n, nullptr);
  EXPECT_NE(dynamic_cast<TNetJouet*>(n), nullptr);
  // The cast turns the form into the interface that the table holds before the two pointers are
  // compared.
  EXPECT_EQ(b.Xi->Jouets->GetPersistance(), static_cast<IPersistanceXi*>(n));
}

TEST_F(InstanciationTable, VersionAnterieureDonneLaPersistanceProvisoireEtDeclareLeCreateur) {
  // The count of calls is static and survives from one test to the next, so it starts again here.
  TCreateurJouets::Appels() = 0;
  // Version 1.5 is older than the toys' first version: no form is registered under the table's
  // name, yet the table itself must still have a persistence, here the placeholder.
  b.Net->SetVersion(TypeVersion{1, 5, 0, 0}, false);
  EXPECT_EQ(b.Net->GetNetTableParNom(u"JOUETS"), nullptr);
  ASSERT_NE(b.Xi->Jouets->GetPersistance(), nullptr);
  EXPECT_EQ(b.Xi->Jouets->GetPersistance()->GetNomPersistance(), u"TXiJouets_tmp");
  // The creator is declared although no form was; its toy is created
  // through the placeholder, which gives it the next Ident.
  TypeClasseNB c{1, u"6A"};
  ASSERT_NE(b.Xi->Classes->DoCreer(&c), 0u);
  b.Xi->TraiterArticlesInitiaux(&TXiJouets::ClasseStatique(), true);
  EXPECT_EQ(b.Xi->Jouets->NbArticles(), 0);  // look-up only
  b.Xi->TraiterArticlesInitiaux(&TXiJouets::ClasseStatique(), false);
  // Both passes reach the creator, the look-up and the real one, hence two calls for one toy: the
  // look-up flag is passed on to the creator and does not prevent the call.
  EXPECT_EQ(TCreateurJouets::Appels(), 2);
  ASSERT_EQ(b.Xi->Jouets->NbArticles(), 1);
  // Ranks start at 1. The Ident 1 shows that the placeholder hands out Idents from the start of
  // the sequence, as a stored table would.
  EXPECT_EQ(b.Xi->Jouets->GetIdent(b.Xi->Jouets->NumeroDeRang(1)), 1u);
}

// Version 2.0.3 is under 2.1 and takes the older form; 2.1 itself takes the current one. Each
// SetVersion instantiates the three tables again, so the post-read actions add up to 3 and then 6,
// while the converters run only in the second call.
TEST_F(InstanciationTable, FormeParVersionActionsEtConvertisseurs) {
  int LConvertisseurs = 0, LActions = 0;
  // The hooks capture the two counters by reference, so they may run only while this test's body
  // does. They are set before SetVersion because that call is what reads the declarations.
  for (auto& d : b.Net->Declarations) {
    d.Convertisseurs = [&](TNetBase&, TDictionnaireConvertisseurs&) { ++LConvertisseurs; };
    d.ActionsPostLecture = [&](TNetXi&) { ++LActions; };
  }
  // No dictionary outside a read of a file.
  b.Net->SetVersion(TypeVersion{2, 0, 3, 0}, false);
  EXPECT_NE(b.Forme<TNetJouetAvant2_1>(u"JOUETS"), nullptr);
  EXPECT_EQ(LConvertisseurs, 0);
  EXPECT_EQ(LActions, 3);
  // A file's version makes the dictionary before the instanciators run.
  b.Net->SetVersion(TypeVersion{2, 1, 0, 0}, true);
  // The dictionary has to exist by the time the declarations fill it, which is why the second
  // argument, and not the version alone, decides whether the converters are called.
  ASSERT_NE(b.Net->GetConvertisseurs(), nullptr);
  EXPECT_NE(b.Forme<TNetJouet>(u"JOUETS"), nullptr);
  EXPECT_EQ(LConvertisseurs, 3);
  EXPECT_EQ(LActions, 6);
}

// The instanciator takes the address of this function as a template argument, so the declaration
// has to come from a function with linkage. The static copy keeps the returned reference valid
// after the temporary list is gone.
const TDeclarationTableStockee& DeclarationSalles() {
  static const TDeclarationTableStockee d = DeclarationsJouets()[1];
  return d;
}

TEST_F(InstanciationTable, InstanciateurDUneDeclaration) {
  b.Net->SetVersion(TypeVersion{2, 1, 0, 0}, false);
  // The template route must give the same result as a declaration handled by the base: the form is
  // registered under the table's name and tied to the table in memory.
  TNetXi* n = TInstanciateurDeclare<&DeclarationSalles>::Instancier(*b.Net);
  ASSERT_NE(dynamic_cast<TNetSalleJ*>(n), nullptr);
  EXPECT_EQ(b.Net->GetNetTableParNom(u"SALLES"), n);
  EXPECT_EQ(n->GetTable(), b.Xi->Salles);
}

// A declared name that matches no table in memory still gives a form, with a null table, so that
// stored records of a dropped table can be gone through.
TEST_F(InstanciationTable, TableObsoleteSansTableMemoire) {
  TDeclarationTableStockee d;
  d.Nom = u"ANCIENNETABLE";
  d.FormeCourante = &ConstruireForme<TNetSalleJ>;
  b.Net->SetVersion(TypeVersion{2, 1, 0, 0}, false);
  TNetXi* n = InstancierTable(*b.Net, d);
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(n->GetTable(), nullptr);
  // Its conversion works on a scratch record.
  TypeSalleJ s{3, u"vieux"};
  IPtr<IErreur> e;
  // The null destination is deliberate: there is no article to fill, and the conversion must cope
  // without one and report no error.
  n->ConvertirLecture(&s, nullptr, e, 0);
  EXPECT_FALSE(e);
}

// --- Conversions of one article.

class FormeJouet : public ::testing::Test {
 protected:
  // The order counts: Nouvelle puts the forms in place, and only then can one be fetched or
  // articles be created. CreerArticle returns the number in memory and writes the assigned Ident
  // back into the record passed to it; the tests need both, since references are numbers in memory
  // and Idents once stored.
  void SetUp() override {
    b.Nouvelle();
    // The form belongs to the base and this is a plain pointer to it. A later SetVersion
    // instantiates the tables again, so a test that changes the version must fetch its form anew
    // instead of using this one.
    Forme = b.Forme<TNetJouet>(u"JOUETS");
    ASSERT_NE(Forme, nullptr);
    TypeClasseNB c{0, u"6A"};
    Classe = b.Xi->Classes->CreerArticle(c);
    IdentClasse = c.Ident;
    TypeSalleJ s{0, u"B12"};
    Salle = b.Xi->Salles->CreerArticle(s);
    IdentSalle = s.Ident;
  }
  // The sample toy starts from the table's initial values, which give the comment its "initial".
  // NumeroSalle is left at 0, so its room reference is the optional one without a target, while
  // the author is a room and exercises the reference by kind.
  TypeJouet Jouet() const {
    TypeJouet j;
    b.Xi->Jouets->ValeursParDefaut(j);
    j.Ident = 7;
    j.Libelle = u"Zé";
    j.NumeroClasse = Classe;
    j.GenreAuteur = GAJ_Salle;
    j.NumeroAuteur = Salle;
    j.Couleur = CJ_Bleu;
    j.Jours.Inclure(JJ_Mardi);
    j.Jours.Inclure(JJ_Jeudi);
    j.Domaine.AjouterSemaine(1);
    j.Domaine.AjouterSemaine(52);
    j.Notes = {5, -1};
    return j;
  }
  // The formatter holds a plain pointer to the stream. Declared after it, the formatter is
  // destroyed first.
  std::vector<uint8_t> Octets(const TypeJouet& j) {
    TMemoryStream LFlux;
    auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
    Forme->EcrireArticleVers(f.get(), &j);
    return LFlux.Octets();
  }
  // Converts into the form's single buffer and returns a copy. The copy matters: the next
  // conversion overwrites the buffer, and tests alter the returned record freely.
  TypeNetJouet Stocke(const TypeJouet& j) {
    IPtr<IErreur> e;
    Forme->ConvertirEcriture(&j, Forme->Buffer(), e, 0, 1);
    EXPECT_FALSE(e) << Arbre(e);
    return *static_cast<const TypeNetJouet*>(Forme->Buffer());
  }
  // The destination is filled with the initial values before the conversion, so a field that was
  // refused or is not stored shows up as its initial value instead of as zero.
  TypeJouet Lu(const TypeNetJouet& s, IPtr<IErreur>& e, int32_t AMode = 0) {
    TypeJouet m;
    b.Xi->Jouets->ValeursParDefaut(m);
    Forme->ConvertirLecture(&s, &m, e, AMode);
    return m;
  }

  TBaseJouetsEssai b;
  TNetJouet* Forme = nullptr;
  uint32_t Classe = 0, Salle = 0, IdentClasse = 0, IdentSalle = 0;
};

TEST_F(FormeJouet, OctetsStockesDUnArticle) {
  // The expected bytes below contain these two Idents as literals, so the test stops here if the
  // base numbered them otherwise.
  ASSERT_EQ(IdentClasse, 1u);
  ASSERT_EQ(IdentSalle, 1u);
  // Integers take four bytes, low byte first, and a text is preceded by its length in bytes: "Zé"
  // is two characters but three bytes. Sets put value n in bit n % 8 of byte n / 8: days 1 and 3
  // give 0x02 + 0x08 = 0x0A, and week 52 is bit 4 of byte 6, hence 0x10. The array starts with its
  // count, and -1 is four bytes 0xFF.
  const std::vector<uint8_t> LAttendus = {
      7,    0, 0, 0,                                              // Ident
      3,    0, 0, 0, 'Z', 0xC3, 0xA9,                             // Libelle, UTF-8
      1,    0, 0, 0,                                              // IdentClasse
      0,    0, 0, 0,                                              // IdentSalle: none
      1,                                                          // GenreAuteur: a room
      1,    0, 0, 0,                                              // IdentAuteur
      2,                                                          // Couleur
      0x0A,                                                       // Jours: Tuesday, Thursday
      0x02, 0, 0, 0, 0,   0,    0x10,                             // Domaine: weeks 1 and 52
      0,                                                          // FEmpty
      2,    0, 0, 0, 5,   0,    0,    0, 0xFF, 0xFF, 0xFF, 0xFF,  // Notes
      0,    0, 0, 0,                                              // Reserve
  };
  EXPECT_EQ(Octets(Jouet()), LAttendus);
}

TEST_F(FormeJouet, UnChampNonEcritResteAZeroApresUnArticleQuiLAvait) {
  TypeJouet j = Jouet();
  TypeNetJouet s = Stocke(j);
  EXPECT_EQ(s.IdentAuteur, IdentSalle);
  // The buffer is shared by successive conversions, so leftovers are planted in it on purpose: a
  // field that nothing writes, then a reference and an array that the second toy no longer has.
  // Each must come out empty, which requires the record to be cleared before it is filled.
  static_cast<TypeNetJouet*>(Forme->Buffer())->Reserve = 0xDEAD;
  j.NumeroAuteur = 0;
  j.Notes.clear();
  s = Stocke(j);
  EXPECT_EQ(s.Reserve, 0u);
  EXPECT_EQ(s.IdentAuteur, 0u);
  EXPECT_TRUE(s.Notes.empty());
}

// One stored record is read in the three modes. The equality in mode 0 holds although the comment
// is not stored, because the sample toy carries the initial comment too.
TEST_F(FormeJouet, AllerRetourEtModes) {
  const TypeJouet j = Jouet();
  const TypeNetJouet s = Stocke(j);
  IPtr<IErreur> e;
  // Mode 0: the unstored field keeps the table's initial value.
  TypeJouet m = Lu(s, e);
  EXPECT_FALSE(e) << Arbre(e);
  EXPECT_EQ(m, j);
  EXPECT_EQ(m.Commentaire, u"initial");
  // Mode 1: it keeps the article's.
  TypeJouet a = j;
  a.Commentaire = u"gardé";
  a.Libelle = u"autre";
  Forme->ConvertirLecture(&s, &a, e, 1);
  EXPECT_EQ(a.Commentaire, u"gardé");
  EXPECT_EQ(a.Libelle, u"Zé");
  // Mode 2: nothing is touched.
  TypeJouet z;
  z.Libelle = u"intact";
  const TypeJouet LAvant = z;
  Forme->ConvertirLecture(&s, &z, e, 2);
  EXPECT_EQ(z, LAvant);
  EXPECT_FALSE(e);
}

// The toy was blue and its stored byte becomes 9, which is no colour. The read keeps the initial
// red, reports the field under a title naming the table and the form, and still returns the
// record.
TEST_F(FormeJouet, OctetHorsLimitesSignaleEtGardeLaValeurInitiale) {
  TypeNetJouet s = Stocke(Jouet());
  s.Couleur = 9;
  IPtr<IErreur> e;
  const TypeJouet m = Lu(s, e);
  EXPECT_EQ(m.Couleur, CJ_Rouge);
  EXPECT_EQ(
      Arbre(e),
      "Erreur conversion déserialisation JOUETS (TNetJouet)\n  Couleur : valeur hors limites 9\n");
}

// Unlike an enumeration out of range, stray bits of a set are dropped without an error. For the
// days 0xFF becomes 0x7F, bits 0 to 6. Byte 6 of the weeks covers 48 to 55: bits 0 to 4 are real
// weeks and stay, bits 5 to 7 go.
TEST_F(FormeJouet, LesBitsDEnsembleHorsLimitesSontEffaces) {
  TypeNetJouet s = Stocke(Jouet());
  s.Jours.Octets()[0] = 0xFF;               // 7 is no day
  s.Domaine.FSemaines.Octets()[0] |= 0x01;  // nor week 0
  s.Domaine.FSemaines.Octets()[6] = 0xFF;   // nor 53 to 55
  IPtr<IErreur> e;
  const TypeJouet m = Lu(s, e);
  EXPECT_FALSE(e);
  EXPECT_EQ(m.Jours.Octets()[0], 0x7F);
  EXPECT_EQ(m.Domaine.ValeurBrute(), m.Domaine.Valeur());
  EXPECT_TRUE(m.Domaine.Contient(52));
  EXPECT_TRUE(m.Domaine.Contient(1));
}

TEST_F(FormeJouet, ErreursDesReferencesALaLecture) {
  struct TCas {
    const char* Nom;
    uint32_t IdentClasse, IdentSalle;
    uint8_t Genre;
    uint32_t IdentAuteur;
    std::string Erreurs;
  };
  // Zero means no reference: it is an error for the mandatory class and silent for the optional
  // ones. A non-zero Ident that finds nothing is an error even when the reference is optional, as
  // 42 for the room shows. Several failures of one record share a single title and keep the order
  // of the references. For the author, the kind selects the table, and a kind without one is
  // reported as a missing table.
  const std::vector<TCas> LCas = {
      {"facultatives à 0 : silencieuses", 1, 0, GAJ_Classe, 0, ""},
      {"obligatoire à 0", 0, 0, GAJ_Classe, 0,
       "Erreur conversion déserialisation TXiJouets\n  Article inexistant TXiClassesNB - IDENT = "
       "0\n"},
      {"deux échecs : un titre, deux erreurs", 99, 42, GAJ_Classe, 0,
       "Erreur conversion déserialisation TXiJouets\n  Article inexistant TXiClassesNB - IDENT = "
       "99\n"
       "  Article inexistant TXiSallesJ - IDENT = 42\n"},
      {"par genre : la salle", 1, 0, GAJ_Salle, 5,
       "Erreur conversion déserialisation TXiJouets\n  Article inexistant TXiSallesJ - IDENT = "
       "5\n"},
      {"genre sans table", 1, 0, GAJ_Autre, 5,
       "Erreur conversion déserialisation TXiJouets\n  Table inexistante - IDENT = 5\n"},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    TypeNetJouet s;
    s.Ident = 3;
    s.IdentClasse = c.IdentClasse;
    s.IdentSalle = c.IdentSalle;
    s.GenreAuteur = c.Genre;
    s.IdentAuteur = c.IdentAuteur;
    IPtr<IErreur> e;
    const TypeJouet m = Lu(s, e);
    EXPECT_EQ(Arbre(e), c.Erreurs);
    // A failed reference leaves the number at 0, as with room 42, and does not stop the record:
    // the Ident is still read.
    EXPECT_EQ(m.NumeroSalle, 0u);
    EXPECT_EQ(m.Ident, 3u);
  }
}

// The same rules hold in the other direction, with the wording changed from IDENT to Numero. Both
// failures are reported and both stored Idents are 0, so the buffer never carries a dangling
// reference.
TEST_F(FormeJouet, ErreursDesReferencesALEcriture) {
  TypeJouet j = Jouet();
  j.NumeroClasse = 0;
  j.NumeroSalle = 77;
  IPtr<IErreur> e;
  Forme->ConvertirEcriture(&j, Forme->Buffer(), e, 0, 1);
  EXPECT_EQ(
      Arbre(e),
      "Erreur conversion sérialisation TXiJouets\n  Article inexistant TXiClassesNB - Numero = 0\n"
      "  Article inexistant TXiSallesJ - Numero = 77\n");
  const auto* s = static_cast<const TypeNetJouet*>(Forme->Buffer());
  EXPECT_EQ(s->IdentClasse, 0u);
  EXPECT_EQ(s->IdentSalle, 0u);
}

// A stored record of the toys of typed fields only (no byte, no domain, no
// array of plain values), as a write by slices requires, over a form written
// by slices and from the articles when asked; its hook keeps the origin in
// the reserve (a negative one refused). The Ident, taken from the article,
// lies just before two references' Idents, taken from the converted record:
// plain bytes in a row in the stream, not in either record.
struct TypeNetJouetTranches {
  uint32_t Ident = 0;
  uint32_t IdentClasse = 0;
  uint32_t IdentSalle = 0;
  UString Libelle;
  TypeGenreAuteurJ GenreAuteur = GAJ_Classe;
  uint32_t IdentAuteur = 0;
  TypeCouleurJ Couleur = CJ_Rouge;
  TypeJoursJ Jours;
  uint32_t Reserve = 0;
};
// The description gives InfoType its list of fields, with their names and C++ offsets; the test on
// slices looks offsets up by name in it.
TS_DECRIRE_RECORD(TypeNetJouetTranches, (Ident, IdentClasse, IdentSalle, Libelle, GenreAuteur,
                                         IdentAuteur, Couleur, Jours, Reserve))

class TNetJouetTranches : public TNetXiTransType<TypeJouet, TypeNetJouetTranches> {
 public:
  TS_CLASSE(TNetJouetTranches, TNetXiTrans)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
  // The switches are plain members read at each write, so one form can be run through every way of
  // writing without being built again.
  bool ConversionEcritureParTranches() const override { return ParTranches; }
  void ConvertirEnStockageSansCopies(const void* AMemoire, void* AStocke, IPtr<IErreur>& AErreur,
                                     uint32_t ANumero, int32_t AMode) override {
    // Counts the articles that go through this path and then lets the inherited conversion do the
    // work. The counter is atomic because a write by slices may call this from several threads at
    // once.
    ++SansCopies;
    TFormeStockeeGenerique::ConvertirEnStockageSansCopies(AMemoire, AStocke, AErreur, ANumero,
                                                          AMode);
  }
  bool ParTranches = false;
  bool DepuisArticle = false;
  std::atomic<int> SansCopies{0};

 protected:
  bool EcritureDepuisArticle() const override { return DepuisArticle; }
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    ReferencesJouetCourantes(r);
  }
  void ApresConversionVersNet(const TypeJouet& m, TypeNetJouetTranches& s, IPtr<IErreur>&, uint32_t,
                              int32_t) override {
    // The refusal is an exception and not an entry in the error tree. The write turns it into an
    // error of that one article, whose text the test looks for afterwards.
    if (m.Origine < 0) throw EConvertError(u"origine refusée");
    s.Reserve = static_cast<uint32_t>(m.Origine);
  }
};

// The same form over an encrypted table: each record through the cipher,
// never by slices.
class TNetJouetTranchesCryptee : public TNetJouetTranches {
 public:
  using TNetJouetTranches::TNetJouetTranches;
  // This is the only difference from the parent, so the two forms can be put through the same
  // comparisons.
  void EstCrypte(bool& ACrypte) override { ACrypte = true; }
};

// Written from the articles themselves, by slices or one by one, a table of
// the fields the plan copies (texts of every kind, enumerations, a set) and
// of those it does not (references, the hook's own) is the bytes of the
// whole conversion one by one, its failed article in the same place with
// the same error; encrypted too.
TEST_F(FormeJouet, EcritureDepuisLArticleDonneLesOctetsDeLaConversionEntiere) {
  // The texts cover the lengths a character can take in UTF-8: plain letters, two bytes, three
  // bytes, a surrogate pair, and also a lone surrogate, which is not valid UTF-16. The 300 letters
  // give a text of at least 600 bytes. The fourth text is used without a number, so it repeats
  // unchanged.
  const UString LTextes[] = {u"",
                             u"Civilité ",
                             u"€ ",
                             u"\U0001D11E clé",
                             UString(1, char16_t(0xD800)) + u"x",
                             UString(size_t(300), u'é'),
                             u"jouet "};
  constexpr int KJouets = 20000;
  for (int i = 0; i < KJouets; ++i) {
    TypeJouet j = Jouet();
    j.Libelle = LTextes[i % 7] + (i % 7 == 3 ? UString() : DepuisUtf8(std::to_string(i)));
    j.NumeroSalle = i % 2 ? Salle : 0;
    j.GenreAuteur = i % 3 ? GAJ_Classe : GAJ_Salle;
    j.NumeroAuteur = i % 3 ? Classe : Salle;
    j.Couleur = static_cast<TypeCouleurJ>(i % 3);
    j.Jours = TypeJoursJ();
    j.Jours.Inclure(static_cast<TypeJourJ>(i % 7));
    // The origin ends up in the reserve, which makes each stored toy different and would reveal
    // articles written out of order. Toy 15000 gets -1, so one failure occurs well inside the
    // table, with good articles before and after it.
    j.Origine = i == 15000 ? -1 : i;
    b.Xi->Jouets->CreerArticle(j);
  }
  // After the creations: the form takes the table's persistence, the
  // encrypted one once the other is done.
  IPtr<TNetJouetTranches> LForme;
  for (const bool LCryptee : {false, true}) {
    // Assigning the new form directly would build it before the old one is released, and the old
    // one would then be destroyed after the table had changed persistence. Clearing the pointer
    // first keeps the two apart.
    LForme = nullptr;
    if (LCryptee)
      LForme = Nouveau<TNetJouetTranchesCryptee>(nullptr, 0, nullptr, IPtr<ISessionDeTravail>(),
                                                 u"JOUETS", b.Xi->Jouets, b.Xi);
    else
      LForme = Nouveau<TNetJouetTranches>(nullptr, 0, nullptr, IPtr<ISessionDeTravail>(), u"JOUETS",
                                          b.Xi->Jouets, b.Xi);
    ASSERT_EQ(LForme->Crypte(), LCryptee);
    struct TEcrit {
      std::vector<uint8_t> Octets;
      std::string Erreurs;
    };
    // Runs one complete write in the chosen way and keeps both outcomes. The bytes are taken after
    // the catch, so a write that ends in an exception is still compared by what it put in the
    // stream.
    auto Ecrire = [&](bool ATranches, bool ADepuisArticle) {
      LForme->ParTranches = ATranches;
      LForme->DepuisArticle = ADepuisArticle;
      TMemoryStream LFlux;
      TEcrit r;
      try {
        LForme->Serialiser(Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux).get(), nullptr);
      } catch (const EExceptionSerializationNetDonnee& x) {
        r.Erreurs = Arbre(x.GetResultat());
      }
      r.Octets = LFlux.Octets();
      return r;
    };
    // The reference result: one by one, with the whole conversion. The checks that follow make
    // sure it is worth comparing with, since it must contain the refusal and exceed one mebibyte.
    const TEcrit LSerie = Ecrire(false, false);
    EXPECT_NE(LSerie.Erreurs.find("origine refusée"), std::string::npos) << LSerie.Erreurs;
    ASSERT_GT(LSerie.Octets.size(), size_t(1) << 20);
    EXPECT_EQ(LForme->SansCopies, 0);
    const struct {
      bool Tranches, DepuisArticle;
    } LCas[] = {{true, false}, {true, true}, {false, true}};
    for (const auto& c : LCas) {
      LForme->SansCopies = 0;
      const TEcrit LEcrit = Ecrire(c.Tranches, c.DepuisArticle);
      // The sizes are compared first and stop the test if they differ. The contents are then
      // compared as a plain boolean, so that a mismatch gives the three switches instead of a dump
      // of the streams.
      ASSERT_EQ(LSerie.Octets.size(), LEcrit.Octets.size())
          << LCryptee << c.Tranches << c.DepuisArticle;
      EXPECT_TRUE(LSerie.Octets == LEcrit.Octets) << LCryptee << c.Tranches << c.DepuisArticle;
      EXPECT_EQ(LSerie.Erreurs, LEcrit.Erreurs);
      // From the articles, on the threads or on this one.
      EXPECT_EQ(LForme->SansCopies, c.DepuisArticle ? KJouets : 0) << LCryptee << c.Tranches;
    }
  }
  // Taken from the article: the copies, not the references' Idents nor the
  // hook's reserve.
  auto Offset = [](UStringView ANom) {
    for (const TInfoChampType& c : InfoType<TypeNetJouetTranches>()->Champs)
      if (c.Nom == ANom) return c.OffsetCpp;
    // No real field has this offset, so a misspelt name fails the comparison instead of matching a
    // copy by accident.
    return size_t(-1);
  };
  std::vector<size_t> LDepuisArticle;
  // The list follows the order of the stored fields. IdentClasse, IdentSalle and IdentAuteur are
  // missing from it because they need a translation, and Reserve because only the hook fills it.
  for (const TCopieEcriture& c : LForme->CopiesEcritureDepuisArticle())
    LDepuisArticle.push_back(c.OffsetStocke);
  EXPECT_EQ(LDepuisArticle,
            (std::vector<size_t>{Offset(u"Ident"), Offset(u"Libelle"), Offset(u"GenreAuteur"),
                                 Offset(u"Couleur"), Offset(u"Jours")}));
}

// A stored toy whose label, class and colour lie in a sub-record that a plan
// of its own writes from the whole memory record, after the form's plan (the
// Ident and the room); its reserve, which no plan writes, stays cleared.
struct TypeNetFicheJouet {
  UString Libelle;
  uint32_t IdentClasse = 0;
  TypeCouleurJ Couleur = CJ_Rouge;
};
TS_DECRIRE_RECORD(TypeNetFicheJouet, (Libelle, IdentClasse, Couleur))
struct TypeNetJouetFiche {
  uint32_t Ident = 0;
  TypeNetFicheJouet Fiche;
  uint32_t IdentSalle = 0;
  uint32_t Reserve = 0;
};
TS_DECRIRE_RECORD(TypeNetJouetFiche, (Ident, Fiche, IdentSalle, Reserve))

class TNetJouetFiche : public TNetXiTransType<TypeJouet, TypeNetJouetFiche> {
 public:
  TS_CLASSE(TNetJouetFiche, TNetXiTrans)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
  void AfterConstruction() override {
    // The inherited step comes first since it builds the form's own plan; the sub-record's plan is
    // then added behind it and runs after it.
    TFormeStockeeGenerique::AfterConstruction();
    // The plan pairs the fields of the two records by name, which is how Libelle and Couleur
    // become copies with no declaration. The class is declared because its stored Ident and its
    // number in memory bear different names and need the table to go from one to the other.
    FFiche = std::make_unique<TPlanFormeStockee>(
        InfoType<TypeJouet>(), InfoType<TypeNetFicheJouet>(),
        std::vector<TReferenceStockee>{{.ChampIdent = u"IdentClasse",
                                        .ChampNumero = u"NumeroClasse",
                                        .Cible = &TXiClassesNB::ClasseStatique()}},
        *this);
    // The two offsets say where the plan's records start: 0 for the memory side, since the plan
    // reads the whole toy, and the place of Fiche on the stored side. With a wrong second offset
    // the plan would write over the form's other fields.
    AjouterSousPlanEcriture(*FFiche, 0, OffsetFiche());
  }
  static size_t OffsetFiche() {
    // The distance is measured on an actual object, so it follows the layout the compiler chose
    // for the record, padding included.
    const TypeNetJouetFiche s;
    return size_t(reinterpret_cast<const char*>(&s.Fiche) - reinterpret_cast<const char*>(&s));
  }
  bool DepuisArticle = false;
  bool SelonPlansSeuls = false;

 protected:
  bool EcritureDepuisArticle() const override { return DepuisArticle; }
  bool EcritureSelonPlansSeuls() const override { return SelonPlansSeuls; }
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    r.push_back({.ChampIdent = u"IdentSalle",
                 .ChampNumero = u"NumeroSalle",
                 .Cible = &TXiSallesJ::ClasseStatique()});
  }

 private:
  // The form is given the plan by reference, so the plan has to live as long as the form does;
  // owning it here ensures that.
  std::unique_ptr<TPlanFormeStockee> FFiche;
};

// The sub-record's plan runs in the write: its copies and its reference are
// in the record's bytes; from the articles, its copies are taken there at
// their place in the whole stored record, and the table's bytes are those of
// the whole conversion, also when the plans alone are the write and the
// stored record was left holding other values (a read's).
TEST_F(FormeJouet, UnSousEnregistrementSEcritSelonSonPlan) {
  auto LForme = Nouveau<TNetJouetFiche>(nullptr, 0, nullptr, IPtr<ISessionDeTravail>(), u"JOUETS",
                                        b.Xi->Jouets, b.Xi);
  {
    TMemoryStream LFlux;
    const TypeJouet j = Jouet();
    LForme->EcrireArticleVers(Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux).get(), &j);
    // The sub-record adds nothing of its own to the stream: its three fields simply follow the
    // Ident, in their declared order. The class reference translated by the sub-plan gives 1,
    // while the room, left at 0 in the toy, gives 0.
    const std::vector<uint8_t> LAttendus = {7, 0, 0, 0,                   // Ident
                                            3, 0, 0, 0, 'Z', 0xC3, 0xA9,  // Fiche.Libelle
                                            1, 0, 0, 0,                   // Fiche.IdentClasse
                                            2,                            // Fiche.Couleur
                                            0, 0, 0, 0,                   // IdentSalle: none
                                            0, 0, 0, 0};                  // Reserve
    EXPECT_EQ(LFlux.Octets(), LAttendus);
  }
  for (int i = 0; i < 3000; ++i) {
    TypeJouet j = Jouet();
    j.Libelle = (i % 5 ? u"jouet " : u"clé ") + DepuisUtf8(std::to_string(i));
    // Every third toy has no class and every second one no room. Neither reference is declared
    // mandatory, so these are written as 0 without an error; an error would make Serialiser throw
    // out of the test.
    j.NumeroClasse = i % 3 ? Classe : 0;
    j.NumeroSalle = i % 2 ? Salle : 0;
    j.Couleur = static_cast<TypeCouleurJ>(i % 3);
    b.Xi->Jouets->CreerArticle(j);
  }
  auto Ecrire = [&](bool ADepuisArticle, bool ASelonPlansSeuls = false) {
    LForme->DepuisArticle = ADepuisArticle;
    LForme->SelonPlansSeuls = ASelonPlansSeuls;
    // Dirties the form's buffer before each write, in the reserve and in the sub-record's text. A
    // way of writing that cleared the record and one that let these values through would no longer
    // give the same bytes.
    auto* LStocke = static_cast<TypeNetJouetFiche*>(LForme->Buffer());
    LStocke->Reserve = 77;
    LStocke->Fiche.Libelle = u"lu";
    TMemoryStream LFlux;
    LForme->Serialiser(Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux).get(), nullptr);
    return LFlux.Octets();
  };
  // The whole conversion serves as the reference for the two shorter ways: copies taken from the
  // article, then the plans as the entire write.
  const std::vector<uint8_t> LEntiere = Ecrire(false);
  EXPECT_EQ(LEntiere, Ecrire(true));
  EXPECT_EQ(LEntiere, Ecrire(true, true));
  // Pairs of stored offset and article offset. The Ident is first in both records, hence {0, 0};
  // the other two add the place of Fiche to their offset inside it on the stored side only. The
  // room and class Idents are absent, being translated.
  std::vector<std::pair<size_t, size_t>> LDepuisArticle;
  for (const TCopieEcriture& c : LForme->CopiesEcritureDepuisArticle())
    LDepuisArticle.push_back({c.OffsetStocke, c.OffsetArticle});
  const size_t f = TNetJouetFiche::OffsetFiche();
  const TypeNetFicheJouet s;
  const TypeJouet m;
  const auto Dans = [](const auto& ARecord, const auto& AChamp) {
    return size_t(reinterpret_cast<const char*>(&AChamp) - reinterpret_cast<const char*>(&ARecord));
  };
  EXPECT_EQ(LDepuisArticle,
            (std::vector<std::pair<size_t, size_t>>{{0, 0},
                                                    {f + Dans(s, s.Libelle), Dans(m, m.Libelle)},
                                                    {f + Dans(s, s.Couleur), Dans(m, m.Couleur)}}));
}

TEST_F(FormeJouet, TraductionSubstitutEtTablesAbsentes) {
  IPtr<IErreur> e;
  // When a substitute is asked for, it replaces a reference that finds nothing, whether the Ident
  // is unknown or 0, and no error is recorded. It is returned as given: 12 and 4 match no article
  // here.
  EXPECT_EQ(TraduireIdentEnNumero(b.Xi->Classes, 99, true, b.Xi->Jouets, e, true, Classe), Classe);
  EXPECT_EQ(TraduireIdentEnNumero(b.Xi->Classes, 0, true, b.Xi->Jouets, e, true, 12), 12u);
  EXPECT_EQ(TraduireNumeroEnIdent(b.Xi->Classes, 0, true, b.Xi->Jouets, e, true, 4), 4u);
  EXPECT_FALSE(e);
  // The last table serves only to name the error's title, so a null one does not disturb a
  // translation that succeeds.
  EXPECT_EQ(TraduireIdentEnNumero(b.Xi->Classes, IdentClasse, true, nullptr, e), Classe);
  EXPECT_EQ(TraduireNumeroEnIdent(b.Xi->Classes, Classe, true, nullptr, e), IdentClasse);
  EXPECT_FALSE(e);
  // A missing target table with a non-zero Ident is an error even for a reference that is not
  // mandatory. With no table to name either, the title says that the table is obsolete.
  EXPECT_EQ(TraduireIdentEnNumero(nullptr, 8, false, nullptr, e), 0u);
  EXPECT_EQ(Arbre(e),
            "Erreur conversion déserialisation Table obsolète et supprimée\n  Table inexistante - "
            "IDENT = 8\n");
  // Errors are added to the tree already there, so it is emptied before the next message is
  // compared in full.
  e = nullptr;
  EXPECT_EQ(TraduireNumeroEnIdent(nullptr, 8, false, b.Xi->Jouets, e), 0u);
  EXPECT_EQ(Arbre(e),
            "Erreur conversion sérialisation TXiJouets\n  Table inexistante - Numero = 8\n");
  // By kind: a kind the reference does not accept, or outside the map.
  EXPECT_EQ(TableDeGenre(b.Xi, InfoType<TypeGenreAuteurJ>(), GAJ_Salle), b.Xi->Salles);
  // The mask has one bit per accepted kind. Rooms do have a table, but a mask holding only the bit
  // of GAJ_Classe excludes them, and the answer is the same null as for 200 or -1, which lie
  // outside the map.
  EXPECT_EQ(TableDeGenre(b.Xi, InfoType<TypeGenreAuteurJ>(), GAJ_Salle, 1u << GAJ_Classe), nullptr);
  EXPECT_EQ(TableDeGenre(b.Xi, InfoType<TypeGenreAuteurJ>(), 200), nullptr);
  EXPECT_EQ(TableDeGenre(b.Xi, InfoType<TypeGenreAuteurJ>(), -1), nullptr);
}

// The Ident field named here is a text, so the reference can never be translated. The declaration
// is checked when the form is built, and the mistake surfaces at once as an exception instead of
// at the first record read.
TEST_F(FormeJouet, UneReferenceMalDeclareeEstRefuseeALaConstruction) {
  class TMalDeclaree : public TNetXiTransType<TypeJouet, TypeNetJouet> {
   public:
    using TFormeStockeeGenerique::TFormeStockeeGenerique;

   protected:
    void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
      r.push_back({.ChampIdent = u"Libelle",
                   .ChampNumero = u"NumeroClasse",
                   .Cible = &TXiClassesNB::ClasseStatique()});
    }
  };
  // Index 2 is the declaration of the toys; only its current form is replaced, so the refusal can
  // come from nothing else.
  TDeclarationTableStockee d = DeclarationsJouets()[2];
  d.FormeCourante = &ConstruireForme<TMalDeclaree>;
  EXPECT_THROW(InstancierTable(*b.Net, d), EInvalidOperation);
}

TEST_F(FormeJouet, DesIdentsEpuisesRefusentLaCreationSansRevenirA0) {
  // The last Ident is at the top of its range, and adding 1 would wrap to 0, the value that means
  // no reference. The creation has to be refused before anything changes: no article is added and
  // the last Ident stays where it was.
  b.Xi->Jouets->SetDernierIdent(UINT32_MAX);
  TypeJouet j = Jouet();
  EXPECT_THROW(b.Xi->Jouets->CreerArticle(j), EExceptionCreationImpossible);
  EXPECT_EQ(b.Xi->Jouets->NbArticles(), 0);
  EXPECT_EQ(b.Xi->Jouets->DernierIdent(), UINT32_MAX);
}

TEST_F(FormeJouet, UneFormeAncienneNEcritPas) {
  // This instantiates the tables again for version 2.0, so the older form is fetched from the base
  // here and the one kept by SetUp is left alone.
  b.Net->SetVersion(TypeVersion{2, 0, 0, 0}, false);
  auto* a = b.Forme<TNetJouetAvant2_1>(u"JOUETS");
  ASSERT_NE(a, nullptr);
  const TypeJouet j = Jouet();
  IPtr<IErreur> e;
  // Asking an older form to write is a mistake of the caller and not of the data, so it throws
  // instead of adding an error to e.
  EXPECT_THROW(a->ConvertirEcriture(&j, a->Buffer(), e, 0, 1), EInvalidOperation);
}

// --- A form of the school base.

struct TypeNetClasseEssai {
  uint32_t Ident = 0;
  UString Nom;
};
TS_DECRIRE_RECORD(TypeNetClasseEssai, (Ident, Nom))

class TNetClasseEssai : public TNetXiScoType<TypeClasse, TypeNetClasseEssai> {
 public:
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};

// The form works only over a school base: it gives that base back under its own type, and
// construction over any other base throws. The plan has two copies, Ident and Nom, matched by name
// without a declaration.
TEST(FormeScolaire, ConvertitParLaBaseScolaireEtExigeCelleCi) {
  TBaseScoEssai LSco;
  {
    auto f =
        Nouveau<TNetClasseEssai>(nullptr, 0, nullptr, nullptr, u"CLASSE", LSco->XiClasse(), &*LSco);
    EXPECT_EQ(f->BaseXiSco(), &*LSco);
    const TypeNetClasseEssai s{5, u"6B"};
    TypeClasse m;
    LSco->XiClasse()->ValeursParDefaut(m);
    IPtr<IErreur> e;
    f->ConvertirLecture(&s, &m, e, 0);
    EXPECT_FALSE(e);
    EXPECT_EQ(m.Ident, 5u);
    EXPECT_EQ(m.Nom, u"6B");
    EXPECT_EQ(f->Plan().NombreCopies(), 2u);
  }
  // This base is created outside reference counting, so nothing releases it automatically and the
  // test destroys it itself, once the failed construction is over.
  TBaseJouets* LAutre = CreerNonCompte<TBaseJouets>();
  EXPECT_THROW(Nouveau<TNetClasseEssai>(nullptr, 0, nullptr, nullptr, u"CLASSE", nullptr, LAutre),
               EInvalidCast);
  LAutre->Detruire();
}

// --- Initial records.

class ArticleInitial : public FormeJouet {
 protected:
  // The anomaly handler installed below captures nothing, so its messages go to static storage.
  // That storage outlives a test, which is why SetUp empties it.
  static std::vector<UString>& Traces() {
    static std::vector<UString> t;
    return t;
  }
  void SetUp() override {
    FormeJouet::SetUp();
    Traces().clear();
    FAncien = InstallerGestionnaireAnomalie([](const UString& t) { Traces().push_back(t); });
  }
  // Puts back the handler that SetUp replaced; otherwise later tests would go on writing their
  // anomalies into this list.
  void TearDown() override { InstallerGestionnaireAnomalie(FAncien); }
  // Describes one initial toy, recognised first by its origin 3 and then by the label "Coffre".
  // Passing false leaves Reprendre empty, which is how a table says that a user's article must not
  // be taken over. The functions capture the fixture, so the description must not outlive the
  // test.
  TArticleInitial<TypeJouet> Defaut(bool AReprendre = true) {
    TArticleInitial<TypeJouet> a;
    a.Cle = 3;
    a.Origine = [](const TypeJouet& j) -> int64_t { return j.Origine; };
    // The return type is written out because a lambda would otherwise return a copy, and the
    // reference promised to the caller would then point to a destroyed temporary.
    a.Libelle = [](const TypeJouet& j) -> const UString& { return j.Libelle; };
    a.LibelleAttendu = u"Coffre";
    if (AReprendre)
      a.Reprendre = [this](uint32_t n, TypeJouet& j) {
        // Taking an article over means stamping it with the key and saving it; from then on it is
        // found by its origin even if its label changes.
        j.Origine = 3;
        b.Xi->Jouets->Modifier(n, j);
      };
    a.Creer = [this](TypeJouet& j) {
      // Counted before the possible refusal, so Creations is the number of attempts and not of
      // articles made.
      ++Creations;
      if (Echec) throw EInvalidOperation(SansService ? u"Service non recensé {J}" : u"refusé");
      j.Libelle = u"Coffre";
      // Without this origin the next search could not recognise the toy by its key, and only its
      // label would identify it.
      j.Origine = 3;
      j.NumeroClasse = Classe;
      return b.Xi->Jouets->CreerArticle(j);
    };
    return a;
  }
  // A user's article is one whose origin keeps the initial value, 0, whatever its label.
  uint32_t Utilisateur(const char16_t* ALibelle) {
    TypeJouet j;
    b.Xi->Jouets->ValeursParDefaut(j);
    j.Libelle = ALibelle;
    j.NumeroClasse = Classe;
    return b.Xi->Jouets->CreerArticle(j);
  }
  int Creations = 0;
  bool Echec = false;
  bool SansService = false;
  TGestionnaireAnomalie FAncien = nullptr;
};

// A look-up on an empty table gives 0 and creates nothing. After the one creation, both the
// look-up and the full call return the same number, so the call can be repeated at each opening.
TEST_F(ArticleInitial, CreeUneFoisPuisTrouveParSonOrigine) {
  EXPECT_EQ(TrouverOuCreerArticleInitial(b.Xi->Jouets, Defaut(), true), 0u);
  EXPECT_EQ(Creations, 0);
  const uint32_t n = TrouverOuCreerArticleInitial(b.Xi->Jouets, Defaut(), false);
  ASSERT_NE(n, 0u);
  EXPECT_EQ(TrouverOuCreerArticleInitial(b.Xi->Jouets, Defaut(), false), n);
  EXPECT_EQ(TrouverOuCreerArticleInitial(b.Xi->Jouets, Defaut(), true), n);
  EXPECT_EQ(Creations, 1);
  EXPECT_EQ(b.Xi->Jouets->NbArticles(), 1);
}

TEST_F(ArticleInitial, UnArticleUtilisateurDuMemeLibelleEstReprisSiLaTableLePermet) {
  // This first article must be passed over: it shows that the label is compared and that the first
  // user article is not simply taken.
  Utilisateur(u"Autre");
  const uint32_t u = Utilisateur(u"Coffre");
  // Look-up only: nothing claimed.
  EXPECT_EQ(TrouverOuCreerArticleInitial(b.Xi->Jouets, Defaut(), true), 0u);
  EXPECT_EQ(b.Xi->Jouets->GetArticle(u, 0)->Enregistrement.Origine, 0);
  // The full call returns the user's own article, its origin going from 0 to 3, and Creer is not
  // called.
  EXPECT_EQ(TrouverOuCreerArticleInitial(b.Xi->Jouets, Defaut(), false), u);
  EXPECT_EQ(b.Xi->Jouets->GetArticle(u, 0)->Enregistrement.Origine, 3);
  EXPECT_EQ(Creations, 0);
}

// The same label is present, but without Reprendre it counts for nothing, so the table ends up
// with two toys called "Coffre".
TEST_F(ArticleInitial, SansRepriseUnArticleEstCreeACoteDeCeluiDeLUtilisateur) {
  Utilisateur(u"Coffre");
  EXPECT_NE(TrouverOuCreerArticleInitial(b.Xi->Jouets, Defaut(false), false), 0u);
  EXPECT_EQ(b.Xi->Jouets->NbArticles(), 2);
}

TEST_F(ArticleInitial, UnEchecEstTraceSansDonneesEtNeLevePas) {
  // The creation throws, yet the caller only sees 0. The exception becomes a single trace with the
  // key, the table and the message, and nothing from the record.
  Echec = true;
  EXPECT_EQ(TrouverOuCreerArticleInitial(b.Xi->Jouets, Defaut(), false), 0u);
  ASSERT_EQ(Traces().size(), 1u);
  EXPECT_EQ(Traces()[0], u"Article initial 3 de TXiJouets : refusé");
}

// A service not registered: within a base's read (a lot) the failure is
// summed up once the read ends, not traced by the article; the other
// failures are traced as ever.
TEST_F(ArticleInitial, SansServiceResumeParLaLectureDeLaBase) {
  Echec = SansService = true;
  {
    // The lot spans this block and its summary is traced when it is destroyed at the closing
    // brace, so the list is checked once inside and once after.
    TLotArticlesInitiaux LLecture;
    EXPECT_EQ(TrouverOuCreerArticleInitial(b.Xi->Jouets, Defaut(), false), 0u);
    EXPECT_EQ(TrouverOuCreerArticleInitial(b.Xi->Jouets, Defaut(), false), 0u);
    // From here the refusal is an ordinary one and is traced immediately, even inside the lot.
    SansService = false;
    EXPECT_EQ(TrouverOuCreerArticleInitial(b.Xi->Jouets, Defaut(), false), 0u);
    EXPECT_EQ(Traces(), std::vector<UString>{u"Article initial 3 de TXiJouets : refusé"});
  }
  ASSERT_EQ(Traces().size(), 2u);
  // Two attempts failed for want of the service, but for the same article of the same table, so
  // the summary counts one of each. The service's name is the part in braces of the exception's
  // message.
  EXPECT_EQ(Traces()[1],
            u"Articles initiaux non créés faute de service recensé : 1 article(s) de 1 table(s), "
            u"1 service(s) : {J}");
}

TEST(GestionnaireArticlesInitiauxNebrix, ExigeUneBaseScolaire) {
  TBaseScoEssai LSco;
  auto g = Nouveau<TGestionnaireArticlesInitiauxNebrix>(&*LSco);
  EXPECT_EQ(g->BaseXiSco(), &*LSco);
  TBaseJouets* LAutre = CreerNonCompte<TBaseJouets>();
  EXPECT_THROW(Nouveau<TGestionnaireArticlesInitiauxNebrix>(LAutre), EInvalidCast);
  LAutre->Detruire();
}

// --- Whole files.

class FichierJouets : public DossierEssai {
 protected:
  void SetUp() override {
    DossierEssai::SetUp();
    Fichier = CheminU("jouets.nbe");
    // Opening a file runs the creator as well, so its static count is cleared for each test.
    TCreateurJouets::Appels() = 0;
  }
  void TearDown() override {
    // Several tests here lower the program's version, and one may stop halfway; restoring it in
    // TearDown covers that case too.
    TNetBaseNB::VersionProgramme() = TypeVersion{2, 1, 0, 0};
    DossierEssai::TearDown();
  }
  // A new base of the program's version with ANombre toys, written to the file.
  std::vector<TypeJouet> Ecrire(int ANombre,
                                const std::vector<TDeclarationTableStockee>& ADeclarations) {
    TBaseJouetsEssai b;
    // The declarations have to be in place before Nouvelle, which instantiates the tables from
    // them.
    b.Net->Declarations = ADeclarations;
    b.Nouvelle();
    TypeClasseNB c{0, u"6A"};
    const uint32_t LClasse = b.Xi->Classes->CreerArticle(c);
    TypeSalleJ s{0, u"B12"};
    const uint32_t LSalle = b.Xi->Salles->CreerArticle(s);
    b.Xi->TraiterArticlesInitiaux(&TXiJouets::ClasseStatique(), false);
    for (int i = 0; i < ANombre; ++i) {
      TypeJouet j;
      b.Xi->Jouets->ValeursParDefaut(j);
      j.Libelle = u"jouet " + DepuisUtf8(std::to_string(i));
      j.NumeroClasse = LClasse;
      j.NumeroSalle = i % 2 ? LSalle : 0;
      // The kind and the number must change together, because the number is looked up in the table
      // that the kind selects: a room when i is a multiple of 3, a class otherwise.
      j.GenreAuteur = i % 3 ? GAJ_Classe : GAJ_Salle;
      j.NumeroAuteur = i % 3 ? LClasse : LSalle;
      j.Couleur = static_cast<TypeCouleurJ>(i % 3);
      j.Jours.Inclure(static_cast<TypeJourJ>(i % 7));
      // The intervals run from weeks 1 to 10 for i = 0 up to 40 to 49 for i = 39, so they stay
      // inside the year. The notes vary in number as well: i = 5 has none and i = 7 has two, both
      // 7.
      j.Domaine.AjouterIntervalle(1 + i % 40, 10 + i % 40);
      j.Notes.assign(static_cast<size_t>(i % 5), i);
      j.Commentaire = u"non stocké";
      b.Xi->Jouets->CreerArticle(j);
    }
    IPtr<IErreur> e;
    try {
      b.Net->CreerBase(Fichier, {}, e, {}, nullptr);
    } catch (const EResultat& x) {
      // A failure is recorded with its whole error tree and the test goes on, since a function
      // that returns a value cannot use a fatal assertion.
      ADD_FAILURE() << Arbre(x.GetResultat());
    }
    EXPECT_TRUE(b.Net->EstChargee());
    // Taken from the base that wrote the file, so it holds the numbers and Idents the articles
    // really received, the initial toy included.
    return Contenu(b);
  }
  static std::vector<TypeJouet> Contenu(TBaseJouetsEssai& b) {
    std::vector<TypeJouet> r;
    // Ranks run from 1 to the count inclusive. The records hold numbers in memory, so comparing
    // two bases assumes both number their class and their room alike; each has just one here.
    for (int32_t i = 1; i <= b.Xi->Jouets->NbArticles(); ++i) {
      TypeJouet j;
      b.Xi->Jouets->Lire(b.Xi->Jouets->NumeroDeRang(i), j);
      r.push_back(j);
    }
    return r;
  }
  void Lire(TBaseJouetsEssai& b) {
    IPtr<IErreur> e;
    b.Net->LireBaseDepuisFichiers(Fichier, {}, e, nullptr, nullptr, {}, nullptr);
    EXPECT_FALSE(e) << Arbre(e);
  }
  UString Fichier;
};

TEST_F(FichierJouets, DesCentainesDArticlesRelusEgaux) {
  std::vector<TypeJouet> LEcrits = Ecrire(300, DeclarationsJouets());
  ASSERT_EQ(LEcrits.size(), 301u);  // with the initial toy
  TBaseJouetsEssai b;
  Lire(b);
  std::vector<TypeJouet> LLus = Contenu(b);
  // The comment was written as "non stocké" but is not part of the stored form, so after the read
  // it must be the table's initial value. All the other fields are compared as they were written.
  for (auto& j : LEcrits) j.Commentaire = u"initial";
  EXPECT_EQ(LLus, LEcrits);
  // The creator found its toy: nothing duplicated.
  EXPECT_EQ(b.Xi->Jouets->NbArticles(), 301);
}

TEST_F(FichierJouets, UneDispositionAncienneSeLitParSaFormeAncienne) {
  // The program's version becomes that of the base and of its file. Below 2.1 the reader will
  // choose the older form, so the file has to hold the older layout; an encoder made for the test
  // writes it, the older form itself being unable to write.
  TNetBaseNB::VersionProgramme() = TypeVersion{2, 0, 7, 0};
  std::vector<TypeJouet> LEcrits =
      Ecrire(20, DeclarationsJouets(&ConstruireForme<TEncodeurJouetAvant2_1>));
  TNetBaseNB::VersionProgramme() = TypeVersion{2, 1, 0, 0};
  TBaseJouetsEssai b;
  Lire(b);
  const std::vector<TypeJouet> LLus = Contenu(b);
  ASSERT_EQ(LLus.size(), LEcrits.size());
  for (size_t i = 0; i < LLus.size(); ++i) {
    EXPECT_EQ(LLus[i].Libelle, LEcrits[i].Libelle);
    EXPECT_EQ(LLus[i].NumeroClasse, LEcrits[i].NumeroClasse);
    // The older form gives blue and no room for each toy, whatever was written: the colours went
    // through all three values and every second toy had a room.
    EXPECT_EQ(LLus[i].Couleur, CJ_Bleu);
    EXPECT_EQ(LLus[i].NumeroSalle, 0u);
  }
  // The read base is at the program's version: its form is the current one.
  EXPECT_NE(b.Forme<TNetJouet>(u"JOUETS"), nullptr);
}

TEST_F(FichierJouets, UnFichierAnterieurALaTableLaLaisseVideSaufSesArticlesInitiaux) {
  // Version 1.9 predates the toys, so the file is written without their table, and reading it must
  // give an empty table to which the initial toy is then added.
  TNetBaseNB::VersionProgramme() = TypeVersion{1, 9, 0, 0};
  Ecrire(0, DeclarationsJouets());
  TNetBaseNB::VersionProgramme() = TypeVersion{2, 1, 0, 0};
  {
    TBaseJouetsEssai b;
    Lire(b);
    const std::vector<TypeJouet> LLus = Contenu(b);
    ASSERT_EQ(LLus.size(), 1u);
    EXPECT_EQ(LLus[0].Libelle, u"Défaut");
    // Written in full at the next save.
    IPtr<IErreur> e;
    // The base is now at the program's version and has a real form for the toys, so this save adds
    // the table to the file. The second read must then find the toy in the file and not create
    // another, which would make the count 2.
    b.Net->EnregistrerBase({}, e, 0, nullptr);
    EXPECT_FALSE(e) << Arbre(e);
  }
  TBaseJouetsEssai b;
  Lire(b);
  const std::vector<TypeJouet> LLus = Contenu(b);
  ASSERT_EQ(LLus.size(), 1u);
  EXPECT_EQ(LLus[0].Libelle, u"Défaut");
}

}  // namespace formes_stockees
}  // namespace tessaron
