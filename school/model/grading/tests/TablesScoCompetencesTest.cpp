// The competence tables over a small base whose classes, groups, pupils,
// levels, subjects, staff and teachers are stand-ins and whose grading
// services are the real table: keys, references, the framework's look-ups,
// the evaluations with their entries and results, the pupils' results.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "database/BaseXi.h"
#include "essais/CasTableEssai.h"
#include "essais/RefusEssai.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/structure/tests/BaseScoEssai.h"

namespace tessaron {
namespace tables_competences_test {
namespace {

using base_sco_essai::TXiEssaiSco;
using base_sco_essai::TypeEssaiSco;
using essai::Refus;
using V = std::vector<uint32_t>;

// Base that holds the competence tables under test. CreerTables builds them from the bottom up,
// since a table gets the tables it refers to through its constructor; DeclarerGenres then ties
// kinds of author, resource and evaluation to tables, so that a number stored beside a kind can be
// resolved.
class TBaseCompetencesEssai : public TBaseXi {
 public:
  TS_CLASSE(TBaseCompetencesEssai, TBaseXi)
  TBaseCompetencesEssai() : TBaseXi(0) {}

  // The order of creation matters: a pointer is passed by value, so a table built before the ones
  // it refers to would receive null. Elements needs Paliers and Piliers, Items needs Elements, and
  // the pupils' and evaluations' tables come last.
  void CreerTables() override {
    for (TXiEssaiSco** t : {&Classes, &Groupes, &Eleves, &Niveaux, &Matieres, &Personnels,
                            &Professeurs, &Historiques})
      *t = CreerNonCompte<TXiEssaiSco>(std::vector<UString>{u"Nom"});
    // Classes and Groupes are the two tables handed to the services here; the other constructor
    // arguments stay null.
    Services =
        CreerNonCompte<TXiService>(nullptr, Classes, Groupes, nullptr, nullptr, nullptr, nullptr);
    NiveauxDAcquisition = CreerNonCompte<TXiNiveauDAcquisition>();
    Paliers = CreerNonCompte<TXiPalier>();
    Piliers = CreerNonCompte<TXiPilierDeCompetence>();
    Elements = CreerNonCompte<TXiElementPilierDeCompetence>(Paliers, Piliers);
    Items = CreerNonCompte<TXiCompetence>(Elements);
    ItemsNiveau = CreerNonCompte<TXiRelationItemNiveau>(Items, Matieres, Niveaux);
    PaliersPiliers = CreerNonCompte<TXiRelationPalierPilierDeCompetence>(Paliers, Piliers);
    SousItems = CreerNonCompte<TXiSousItem>(Items);
    ClassesPiliers = CreerNonCompte<TXiRelationClassePilierDeCompetence>(Classes, Paliers, Piliers);
    ItemsNiveauProfesseur =
        CreerNonCompte<TXiRelationItemNiveauProfesseur>(Classes, Professeurs, ItemsNiveau);
    Evaluations = CreerNonCompte<TXiEvaluation>(Matieres, Services);
    // Built before ElevesItems and ElevesSousItems, which both take it: a pupil's result on an
    // item or sub-item hangs from a pillar record.
    ElevesPiliers = CreerNonCompte<TXiRelationElevePilierDeCompetence>(Eleves, NiveauxDAcquisition,
                                                                       Paliers, Piliers, Services);
    ElevesItems = CreerNonCompte<TXiRelationEleveCompetence>(Items, Eleves, NiveauxDAcquisition,
                                                             ElevesPiliers);
    ElevesSousItems = CreerNonCompte<TXiRelationEleveSousItem>(Eleves, NiveauxDAcquisition,
                                                               ElevesPiliers, SousItems);
    // An entry can point at a sub-item, an item or an element of an evaluation, hence the four
    // tables it is given.
    Entrees =
        CreerNonCompte<TXiRelationEvaluationSousItem>(Items, Elements, Evaluations, SousItems);
    Resultats = CreerNonCompte<TXiRelationEvaluationEleve>(Eleves, NiveauxDAcquisition, Entrees);
    // The list type is spelled out because the pointers have different classes and would not
    // deduce to a common one. The order repeats that of creation, so referenced tables are added
    // before those that refer to them. A new table has to be added here as well as created above.
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{Classes,
                                                                          Groupes,
                                                                          Eleves,
                                                                          Niveaux,
                                                                          Matieres,
                                                                          Personnels,
                                                                          Professeurs,
                                                                          Historiques,
                                                                          Services,
                                                                          NiveauxDAcquisition,
                                                                          Paliers,
                                                                          Piliers,
                                                                          Elements,
                                                                          Items,
                                                                          ItemsNiveau,
                                                                          PaliersPiliers,
                                                                          SousItems,
                                                                          ClassesPiliers,
                                                                          ItemsNiveauProfesseur,
                                                                          Evaluations,
                                                                          ElevesPiliers,
                                                                          ElevesItems,
                                                                          ElevesSousItems,
                                                                          Entrees,
                                                                          Resultats})
      AjouterTable(t);
  }
  // Without these links a number that goes with a kind has no table to be looked up in: an
  // evaluation's author is a teacher or a staff member, its resource a class or a group, and an
  // entry's evaluation a current or a historical one.
  void DeclarerGenres() override {
    GenresAssoc()->Associer(GIA_Personnel, Personnels);
    GenresAssoc()->Associer(GIA_Professeur, Professeurs);
    GenresAssoc()->Associer(TypeGenreRessource::Classe, Classes);
    GenresAssoc()->Associer(TypeGenreRessource::Groupe, Groupes);
    GenresAssoc()->Associer(tGE_Evaluation, Evaluations);
    GenresAssoc()->Associer(tGE_EvaluationHistorique, Historiques);
  }

  // Null until CreerTables has run.
  TXiEssaiSco *Classes = nullptr, *Groupes = nullptr, *Eleves = nullptr, *Niveaux = nullptr,
              *Matieres = nullptr, *Personnels = nullptr, *Professeurs = nullptr,
              *Historiques = nullptr;
  TXiService* Services = nullptr;
  TXiNiveauDAcquisition* NiveauxDAcquisition = nullptr;
  TXiPalier* Paliers = nullptr;
  TXiPilierDeCompetence* Piliers = nullptr;
  TXiElementPilierDeCompetence* Elements = nullptr;
  TXiCompetence* Items = nullptr;
  TXiRelationItemNiveau* ItemsNiveau = nullptr;
  TXiRelationPalierPilierDeCompetence* PaliersPiliers = nullptr;
  TXiSousItem* SousItems = nullptr;
  TXiRelationClassePilierDeCompetence* ClassesPiliers = nullptr;
  TXiRelationItemNiveauProfesseur* ItemsNiveauProfesseur = nullptr;
  TXiEvaluation* Evaluations = nullptr;
  TXiRelationElevePilierDeCompetence* ElevesPiliers = nullptr;
  TXiRelationEleveCompetence* ElevesItems = nullptr;
  TXiRelationEleveSousItem* ElevesSousItems = nullptr;
  TXiRelationEvaluationSousItem* Entrees = nullptr;
  TXiRelationEvaluationEleve* Resultats = nullptr;

 protected:
  // Protected, so a test can neither delete the base directly nor put it on the stack; the fixture
  // ends it through Detruire.
  ~TBaseCompetencesEssai() override = default;
};

// Fixture giving each test its own base with one class, group, pupil, teacher and staff member.
// The helpers below write one record and return its number, so a test can chain them:
// Item(Element(p, s, 1), 1) makes an element and then an item in it.
class Competences : public ::testing::Test {
 protected:
  // The body uses the tables at once, so they must already exist when CreerNonCompte returns.
  // These records come first in their tables, and several expected orders rely on it: Lina comes
  // before pupils that a test adds later.
  Competences() : B(CreerNonCompte<TBaseCompetencesEssai>()) {
    Classe = Essai(B->Classes, u"3A");
    Groupe = Essai(B->Groupes, u"G1");
    Eleve = Essai(B->Eleves, u"Lina");
    Professeur = Essai(B->Professeurs, u"MARTIN");
    Personnel = Essai(B->Personnels, u"CPE");
  }
  // Ends the base made by the constructor; numbers and table pointers kept by a test mean nothing
  // afterwards.
  ~Competences() override { B->Detruire(); }

  static uint32_t Essai(TXiEssaiSco* ATable, UStringView ANom) {
    TypeEssaiSco e;
    e.Nom = UString(ANom);
    return ATable->CreerArticle(e);
  }
  // The record is taken by value, so a test can go on changing its own copy and create further
  // records from it.
  template <class TTable, class TRecord>
  static uint32_t Creer(TTable* ATable, TRecord ARecord) {
    return ATable->CreerArticle(ARecord);
  }
  // The origin stays OCPIL_Utilisateur unless given, even for a code such as "MATH". Tests on
  // codes rely on this: what they find cannot come from an origin they passed in.
  uint32_t Pilier(const char16_t* ACode, int32_t AOrdre,
                  TypeOrigineCreationPilier AOrigine = OCPIL_Utilisateur) {
    TypePilierDeCompetence p;
    p.Code = ACode;
    p.Ordre = AOrdre;
    p.OrigineCreation = AOrigine;
    return Creer(B->Piliers, p);
  }
  // The code doubles as label. Labels must differ between stages, so two calls in one test need
  // different codes.
  uint32_t Palier(const char16_t* ACode, int32_t AOrdre) {
    TypePalier p;
    p.Code = ACode;
    p.Libelle = ACode;
    p.Ordre = AOrdre;
    return Creer(B->Paliers, p);
  }
  // The triple of pillar, stage and rank must be new, as a second element with the same three is
  // refused.
  uint32_t Element(uint32_t APilier, uint32_t APalier, int32_t AOrdre) {
    TypeElementPilierDeCompetence e;
    e.NumeroPilierDeCompetence = APilier;
    e.NumeroPalier = APalier;
    e.Ordre = AOrdre;
    return Creer(B->Elements, e);
  }
  // The identifier comes from the shared counter, so a test need not invent one. In a test that
  // makes three items and then three sub-items, they are named I1, I2, I3, S4, S5 and S6.
  uint32_t Item(uint32_t AElement, int32_t AOrdre) {
    TypeCompetence c;
    c.NumeroElementPilierDeCompetence = AElement;
    c.Ordre = AOrdre;
    c.IdCompetence = u"I" + DepuisUtf8(std::to_string(++FCompteur));
    return Creer(B->Items, c);
  }
  // The label repeats the generated identifier, so both are distinct for every sub-item made here.
  // AItem may be 0 for a sub-item without item.
  uint32_t SousItem(uint32_t AItem, int32_t AOrdre) {
    TypeSousItem s;
    s.NumeroCompetence = AItem;
    s.Ordre = AOrdre;
    s.IdSousItem = u"S" + DepuisUtf8(std::to_string(++FCompteur));
    s.Libelle = s.IdSousItem;
    return Creer(B->SousItems, s);
  }
  // A subject service of the class (its own father), or of a group.
  uint32_t Service(uint32_t AClasse, uint32_t AGroupe = 0) {
    // Done in two writes: the record is created, read back, and its own Ident is then copied into
    // IdentServicePere. The subject number is the next counter value, which keeps services apart;
    // no record is made in Matieres for it.
    TypeService s;
    B->Services->ValeursParDefaut(s);
    s.NumeroClasse = AClasse;
    s.NumeroGroupe = AGroupe;
    s.NumeroMatiere = ++FCompteur;
    const uint32_t n = Creer(B->Services, s);
    s = B->Services->Article(n);
    s.IdentServicePere = s.Ident;
    B->Services->Modifier(n, s);
    return n;
  }
  // Returns a filled record without storing it, so that a test can change the author, date or GUID
  // before calling Creer. AService 0 means no service and ARessource 0 no resource of its own. The
  // default values bring a new GUID at every call.
  TypeEvaluation Evaluation(uint32_t AService,
                            TypeGenreRessource AGenre = TypeGenreRessource::Classe,
                            uint32_t ARessource = 0) {
    TypeEvaluation e;
    B->Evaluations->ValeursParDefaut(e);
    e.NumeroIndividu = Professeur;
    e.NumeroService = AService;
    e.GenreRessource = AGenre;
    e.NumeroRessource = ARessource;
    return e;
  }
  // A regular entry has one of the three targets non-zero: Entree(ev, si, 0, 0) is on a sub-item,
  // Entree(ev, 0, i, 0) on an item, Entree(ev, 0, 0, e) on an element. AGenre tells which table
  // AEvaluation belongs to.
  uint32_t Entree(uint32_t AEvaluation, uint32_t ASousItem, uint32_t AItem, uint32_t AElement,
                  TypeGenreEvaluation AGenre = tGE_Evaluation) {
    TypeRelationEvaluationSousItem r;
    r.GenreEvaluation = AGenre;
    r.NumeroEvaluation = AEvaluation;
    r.NumeroSousItem = ASousItem;
    r.NumeroCompetence = AItem;
    r.NumeroElementPilierDeCompetence = AElement;
    return Creer(B->Entrees, r);
  }

  TBaseCompetencesEssai* B;
  uint32_t Classe = 0, Groupe = 0, Eleve = 0, Professeur = 0, Personnel = 0;

 private:
  // Shared by Item, SousItem and Service and raised before use, so the first value is 1 and no
  // value comes twice in a test.
  int FCompteur = 0;
};

// --- The framework.

TEST_F(Competences, ClesDesPiliersEtDesPaliers) {
  // Takes the code "MATH", rank 3 and the mathematics origin, the three values that the refused
  // rows below run into one at a time.
  const uint32_t LMath = Pilier(u"MATH", 3, OCPIL_MATH);
  // Rows run on the same table, and an accepted row leaves its record behind. Each refused row
  // clashes on one value and keeps the others free: "M2" at rank 12 fails on its origin, "MATH" at
  // rank 13 on its code, "U3" at rank 3 on its rank. The two user pillars show that the user
  // origin may repeat.
  const essai::TCasTable<TypePilierDeCompetence> LPiliers[] = {
      {"user pillar",
       essai::OpCreer,
       [](TypePilierDeCompetence& p) { p.Code = u"U1", p.Ordre = 10; },
       {},
       essai::IssueAcceptee},
      {"second user pillar",
       essai::OpCreer,
       [](TypePilierDeCompetence& p) { p.Code = u"U2", p.Ordre = 11; },
       {},
       essai::IssueAcceptee},
      {"second mathematics origin",
       essai::OpCreer,
       [](TypePilierDeCompetence& p) {
         p.Code = u"M2", p.Ordre = 12, p.OrigineCreation = OCPIL_MATH;
       },
       {},
       essai::IssueDoublon},
      {"code taken",
       essai::OpCreer,
       [](TypePilierDeCompetence& p) { p.Code = u"MATH", p.Ordre = 13; },
       {},
       essai::IssueDoublon},
      {"rank taken",
       essai::OpCreer,
       [](TypePilierDeCompetence& p) { p.Code = u"U3", p.Ordre = 3; },
       {},
       essai::IssueDoublon},
  };
  EXPECT_EQ(essai::VerifierCasTable(*B->Piliers, LPiliers), "");
  // The refused second mathematics pillar has not displaced the first.
  EXPECT_EQ(B->Piliers->GetNumeroStd(OCPIL_MATH), LMath);

  // An empty IdLPC may repeat, a filled one may not. The last two rows depend on earlier ones:
  // "L3" was taken by the third row and the label "P1" by the first, while their codes and ranks
  // are new.
  const essai::TCasTable<TypePalier> LPaliers[] = {
      {"no identifier",
       essai::OpCreer,
       [](TypePalier& p) { p.Code = p.Libelle = u"P1", p.Ordre = 1; },
       {},
       essai::IssueAcceptee},
      {"no identifier again",
       essai::OpCreer,
       [](TypePalier& p) { p.Code = p.Libelle = u"P2", p.Ordre = 2; },
       {},
       essai::IssueAcceptee},
      {"identifier",
       essai::OpCreer,
       [](TypePalier& p) { p.Code = p.Libelle = u"P3", p.Ordre = 3, p.IdLPC = u"L3"; },
       {},
       essai::IssueAcceptee},
      {"identifier taken",
       essai::OpCreer,
       [](TypePalier& p) { p.Code = p.Libelle = u"P4", p.Ordre = 4, p.IdLPC = u"L3"; },
       {},
       essai::IssueDoublon},
      {"label taken",
       essai::OpCreer,
       [](TypePalier& p) { p.Code = u"P5", p.Libelle = u"P1", p.Ordre = 5; },
       {},
       essai::IssueDoublon},
  };
  EXPECT_EQ(essai::VerifierCasTable(*B->Paliers, LPaliers), "");
  // Two stages have an empty identifier, yet looking for it gives 0 and not one of them.
  EXPECT_EQ(B->Paliers->ChercherParIdLPC(u""), 0u);
  EXPECT_EQ(B->Paliers->ChercherParIdLPC(u"L3"), B->Paliers->GetNumeroPalier3());
  // Five rows, of which the first three were accepted.
  EXPECT_EQ(B->Paliers->ListerPaliersParOrdre().size(), 3u);

  const uint32_t p1 = B->Paliers->GetNumeroPalier1();
  // The first two rows leave the rank at its default, so they share pillar, stage and rank and the
  // second is a duplicate. The last two set rank 2 so that nothing clashes and the missing
  // reference is the sole ground for refusal.
  const essai::TCasTable<TypeElementPilierDeCompetence> LElements[] = {
      {"element",
       essai::OpCreer,
       [&](TypeElementPilierDeCompetence& e) {
         e.NumeroPilierDeCompetence = LMath, e.NumeroPalier = p1;
       },
       {},
       essai::IssueAcceptee},
      {"same rank",
       essai::OpCreer,
       [&](TypeElementPilierDeCompetence& e) {
         e.NumeroPilierDeCompetence = LMath, e.NumeroPalier = p1;
       },
       {},
       essai::IssueDoublon},
      {"no stage",
       essai::OpCreer,
       [&](TypeElementPilierDeCompetence& e) { e.NumeroPilierDeCompetence = LMath, e.Ordre = 2; },
       {},
       essai::IssueReferenceManquante},
      {"no pillar",
       essai::OpCreer,
       [&](TypeElementPilierDeCompetence& e) { e.NumeroPalier = p1, e.Ordre = 2; },
       {},
       essai::IssueReferenceManquante},
  };
  EXPECT_EQ(essai::VerifierCasTable(*B->Elements, LElements), "");
  // Deletion changes no field, so the row has no function to fill the record but one that gives
  // its number. The element accepted just above is what holds the pillar.
  const essai::TCasTable<TypePilierDeCompetence> LSuppression[] = {
      {"pillar holding an element",
       essai::OpSupprimer,
       {},
       [&] { return LMath; },
       essai::IssueReferencee},
  };
  EXPECT_EQ(essai::VerifierCasTable(*B->Piliers, LSuppression), "");

  // An item needs its element; a sub-item may stand without item.
  TypeCompetence c;
  c.IdCompetence = u"X";
  // Refus returns "(rien)" when the call goes through, so a different text means that the creation
  // was refused.
  EXPECT_NE(Refus([&] { Creer(B->Items, c); }), "(rien)");
  TypeSousItem s;
  s.IdSousItem = s.Libelle = u"Libre";
  EXPECT_EQ(Refus([&] { Creer(B->SousItems, s); }), "(rien)");
}

TEST_F(Competences, CodesDesPiliers) {
  struct TCas {
    const char16_t* Code;
    TypeOrigineCreationPilier Origine;
  };
  // Codes are compared exactly here: lower case "math" or a leading blank is enough to fall back
  // to the user origin, as does an empty code. Both B2I codes map to OCPIL_INFCOM.
  for (const TCas& c : std::initializer_list<TCas>{{u"B2I Lycée", OCPIL_INFCOM},
                                                   {u"B2I Collège", OCPIL_INFCOM},
                                                   {u"LVE-A2", OCPIL_LVE_A2},
                                                   {u"CSCT", OCPIL_CSCT},
                                                   {u"math", OCPIL_Utilisateur},
                                                   {u" MATH", OCPIL_Utilisateur},
                                                   {u"", OCPIL_Utilisateur}})
    EXPECT_EQ(OrigineDuCodePilier(c.Code), c.Origine) << VersUtf8(c.Code);

  // Stored in lower case on purpose: the exact mapping of codes does not know "math", whereas the
  // approached look-up does.
  const uint32_t LMath = Pilier(u"math", 1);
  const uint32_t LFranc = Pilier(u"LANGFRANC", 2);
  const uint32_t LLangue = Pilier(u"LVE-A2", 3);
  const uint32_t LInfcom = Pilier(u"B2I Lycée", 4);
  // The approached look-up ignores case and accents.
  EXPECT_EQ(B->Piliers->GetNumeroPilierMATH(), LMath);
  EXPECT_EQ(B->Piliers->ChercherParCode(u"Mâth", true), LMath);
  // Only the first code not below the sought one is compared: blanks before
  // it place it ahead of "B2I Lycée", which differs.
  EXPECT_EQ(B->Piliers->ChercherParCode(u" math", true), 0u);
  // Without the second argument the code must match as it is stored, lower case included.
  EXPECT_EQ(B->Piliers->ChercherParCode(u"math"), LMath);
  // A longer code is no match: approached covers case and accents, not a shared beginning.
  EXPECT_EQ(B->Piliers->ChercherParCode(u"MATHS", true), 0u);
  // "B2I Lycée" is no "INFCOM": the first code not below is another one.
  EXPECT_EQ(B->Piliers->GetNumeroPilierINFCOM(), 0u);
  // The four pillars were made with the user origin, yet two of them are not user pillars: the
  // answer follows the code. "math" in lower case is not a predefined code, "B2I Lycée" and
  // "LVE-A2" are.
  EXPECT_TRUE(B->Piliers->EstPilierUtilisateur(LMath));
  EXPECT_FALSE(B->Piliers->EstPilierUtilisateur(LInfcom));
  EXPECT_FALSE(B->Piliers->EstPilierUtilisateur(LLangue));
  // An unknown number throws here, unlike the look-ups of this table, which return 0 when nothing
  // fits.
  EXPECT_THROW(B->Piliers->EstPilierUtilisateur(LInfcom + 99), EExceptionArticleInexistant);
  EXPECT_TRUE(B->Piliers->EstPilierLVE_A2(LLangue));
  EXPECT_EQ(B->Piliers->ChercherParOrdre(2), LFranc);
  // Although "B2I Lycée" has the origin OCPIL_INFCOM by its code, this list does not take it; it
  // stays empty until a pillar coded "INFCOM" exists.
  EXPECT_EQ(B->Piliers->ListerPiliersINFCOM(), V{});

  // Without "HUMAN": the six others in their fixed order; CSCT is not one.
  const uint32_t LInf = Pilier(u"INFCOM", 5), LCiv = Pilier(u"CIVIQ", 6),
                 LAuto = Pilier(u"AUTOINI", 7);
  Pilier(u"CSCT", 8);
  // The order is not that of the ranks: "math" has rank 1 and "LANGFRANC" rank 2, but the French
  // pillar comes first and mathematics third.
  EXPECT_EQ(B->Piliers->ListerPiliersPredefinis(), (V{LFranc, LLangue, LMath, LInf, LCiv, LAuto}));
  EXPECT_EQ(B->Piliers->ListerPiliersINFCOM(), V{LInf});
  // Four pillars from the start of the test, three predefined ones and CSCT; the list by rank
  // leaves none out.
  EXPECT_EQ(B->Piliers->ListerPiliersParOrdre().size(), 8u);
}

TEST_F(Competences, PaliersEtPiliersDuPalier) {
  // No stage of rank 2 is made, so the stage tests are tried on both sides of the limit: P1 and P3
  // are within 1 to 3, P4 is not.
  const uint32_t p1 = Palier(u"P1", 1), p3 = Palier(u"P3", 3), p4 = Palier(u"P4", 4);
  const uint32_t a = Pilier(u"A", 1), b = Pilier(u"B", 2), c = Pilier(u"C", 3);
  const uint32_t LLangue = Pilier(u"LVE-A2", 4), LMath = Pilier(u"MATH", 5);
  EXPECT_TRUE(B->Paliers->EstPalier1A3(p1));
  EXPECT_TRUE(B->Paliers->EstPalier3(p3));
  EXPECT_FALSE(B->Paliers->EstPalier1A3(p4));
  // Number 0, no stage, is answered with false and does not throw.
  EXPECT_FALSE(B->Paliers->EstPalier1A3(0));
  EXPECT_EQ(B->Paliers->ChercherParOrdre(4), p4);

  TXiRelationPalierPilierDeCompetence* t = B->PaliersPiliers;
  // A stage without pillars starts at rank 1.
  EXPECT_EQ(t->ProchainOrdreDansPalier(p3), 1);
  // Writes one link between a stage and a pillar. ALecture sets both the read-only and the XML
  // flag, and rank 2 is the one rank that turns on AvecSousItems, so that r2 alone of the first
  // three links has it.
  const auto Relier = [&](uint32_t APalier, uint32_t APilier, int32_t AOrdre,
                          bool ALecture = false) {
    TypeRelationPalierPilierDeCompetence r;
    r.NumeroPalier = APalier;
    r.NumeroPilierDeCompetence = APilier;
    r.OrdreDansPalier = AOrdre;
    r.LectureSeule = r.DepuisXML = ALecture;
    r.AvecSousItems = AOrdre == 2;
    return Creer(t, r);
  };
  // Created in the order 5, 1, 2 so that a list by rank cannot be mistaken for one by creation.
  const uint32_t r5 = Relier(p3, c, 5, true), r1 = Relier(p3, a, 1), r2 = Relier(p3, b, 2, true);
  // One above the highest rank in the stage: after 1, 2 and 5 comes 6, and the gaps at 3 and 4 are
  // not filled.
  EXPECT_EQ(t->ProchainOrdreDansPalier(p3), 6);
  EXPECT_EQ(t->ListerRelationsDuPalier(p3), (V{r1, r2, r5}));
  EXPECT_EQ(t->ChercherParOrdreDansPalier(p3, 2), r2);
  EXPECT_EQ(t->ChercherRelation(p3, c), r5);
  EXPECT_TRUE(t->EstAvecSousItems(r2));
  EXPECT_FALSE(t->EstAvecSousItems(0));
  // Gives pillars, not links: b at rank 2 and c at rank 5; a is left out because its link is not
  // read-only.
  EXPECT_EQ(t->ListerPiliersEnLectureSeuleDuPalier(p3), (V{b, c}));
  // Here r5 comes before r2, as they were created, whereas the lists of a stage go by rank.
  EXPECT_EQ(t->ListerRelationsImporteesEnLectureSeule(), (V{r5, r2}));
  // Rank 7 is free, so the refusal comes from the pair: a pillar is linked once to a stage.
  EXPECT_NE(Refus([&] { Relier(p3, a, 7); }), "(rien)");
  // The ranks of p4 are its own, so pillar a goes in at rank 1 though p3 has a link there too; b
  // at the same rank is then refused. The first link stays and is found again at the end of the
  // test.
  EXPECT_NE(Refus([&] {
              Relier(p4, a, 1);
              Relier(p4, b, 1);
            }),
            "(rien)");

  const uint32_t r3Math = Relier(p3, LMath, 3), r4Langue = Relier(p4, LLangue, 2);
  // Stage 3 also holds a, b and c and stage 4 also holds a, but these two lists keep the
  // mathematics and the language pillar and leave the user pillars out.
  EXPECT_EQ(t->ListerRelationsPalier3(), (V{r3Math}));
  EXPECT_EQ(t->ListerRelationsPaliers4Et5(), (V{r4Langue}));
  EXPECT_EQ(t->ListerRelationsDuPilier(a), (V{r1, t->ChercherRelation(p4, a)}));
}

// Elements in rank order, then their items, then the items' sub-items.
TEST_F(Competences, LeCadreDansLOrdreDesRangs) {
  const uint32_t p = Pilier(u"P", 1), q = Pilier(u"Q", 2), s = Palier(u"P3", 3);
  // The second element is made first, and items and sub-items are shuffled likewise, so the
  // expected lists can come from the ranks alone and not from the record numbers.
  const uint32_t e2 = Element(p, s, 2), e1 = Element(p, s, 1);
  // A third element, in the other pillar, gives the look-ups by pillar something to leave out: p
  // has two elements where the stage has three.
  Element(q, s, 1);
  // The digits give the ranks of the element and of the item: i21 is item 1 of element 2. It comes
  // after i12, because the element's rank weighs more than the item's.
  const uint32_t i12 = Item(e1, 2), i21 = Item(e2, 1), i11 = Item(e1, 1);
  const uint32_t s2 = SousItem(i11, 2), s1 = SousItem(i11, 1), s3 = SousItem(i21, 1);
  EXPECT_EQ(B->Elements->ListerElementsDuPilierEtPalier(p, s), (V{e1, e2}));
  EXPECT_EQ(B->Elements->ChercherElement(p, s, 2), e2);
  EXPECT_EQ(B->Elements->ListerElementsDuPilier(p).size(), 2u);
  EXPECT_EQ(B->Elements->ListerElementsDuPalier(s).size(), 3u);
  EXPECT_EQ(B->Items->ListerCompetencesDuPilierEtPalier(p, s), (V{i11, i12, i21}));
  EXPECT_EQ(B->Items->ChercherCompetence(e1, 2), i12);
  // s1 and s2 belong to item i11, s3 to i21; the rank within the item decides last. s3 has rank 1
  // and still follows s2, since its item is in the second element.
  EXPECT_EQ(B->SousItems->ListerSousItemsDuPilierEtPalier(p, s), (V{s1, s2, s3}));
  EXPECT_EQ(B->SousItems->ChercherSousItem(i11, 2), s2);
  EXPECT_EQ(B->SousItems->ChercherParIdSousItem(B->SousItems->Article(s3).IdSousItem), s3);
  // Empty codes and identifiers find nothing, though records hold them.
  EXPECT_EQ(B->SousItems->ChercherParCode(u""), 0u);
  EXPECT_EQ(B->Items->ChercherParIdLPC(u""), 0u);

  // Equality of two items ignores DepuisXML but takes IdLPC into account, so a record that differs
  // just in having come from XML counts as the same.
  TypeCompetence x = B->Items->Article(i11), y = x;
  y.DepuisXML = !x.DepuisXML;
  EXPECT_TRUE(x == y);
  y.IdLPC = u"autre";
  EXPECT_FALSE(x == y);
}

TEST_F(Competences, RelationsDesClassesAuxPiliers) {
  const uint32_t p = Pilier(u"LVE-A2", 1), q = Pilier(u"Q", 2);
  const uint32_t s3 = Palier(u"P3", 3), s4 = Palier(u"P4", 4);
  const uint32_t k2 = Essai(B->Classes, u"4B");
  const auto Relier = [&](uint32_t AClasse, uint32_t APilier, uint32_t APalier) {
    TypeRelationClassePilierDeCompetence r;
    r.NumeroClasse = AClasse;
    r.NumeroPilierDeCompetence = APilier;
    r.NumeroPalier = APalier;
    return Creer(B->ClassesPiliers, r);
  };
  // The link of 4B is made before those of 3A, and stage 4 before stage 3, so that creation order
  // would give a wrong result in the lists below.
  const uint32_t a = Relier(k2, p, s3), b = Relier(Classe, p, s4), c = Relier(Classe, p, s3);
  Relier(Classe, q, s3);
  TXiRelationClassePilierDeCompetence* t = B->ClassesPiliers;
  // Within the class the stages ascend, so c on stage 3 precedes b on stage 4; the link to q is
  // left out because its code is not "LVE-A2".
  EXPECT_EQ(t->ListerRelationsDeLaClasseSurPilierLVE_A2(Classe), (V{c, b}));
  // Both links are on the same pillar and stage, and the class orders them: 3A before 4B.
  EXPECT_EQ(t->ListerRelationsDuPilierEtPalier(p, s3), (V{c, a}));
  // 3A has two links to this pillar but is listed once.
  EXPECT_EQ(t->ListerClassesDuPilier(p), (V{Classe, k2}));
  EXPECT_EQ(t->ChercherRelation(Classe, p, s4), b);
  EXPECT_EQ(t->ListerRelationsDuPalier(s3).size(), 3u);
  // The triple of class, pillar and stage is unique, and a class is required: the second attempt
  // uses class 0.
  EXPECT_NE(Refus([&] { Relier(Classe, p, s3); }), "(rien)");
  EXPECT_NE(Refus([&] { Relier(0, p, s4); }), "(rien)");
}

// --- Acquisition levels and items by level.

TEST_F(Competences, NiveauxDAcquisition) {
  TXiNiveauDAcquisition* t = B->NiveauxDAcquisition;
  TypeNiveauDAcquisition n;
  // A fresh level is a user level, may be modified and is active for nothing until ActifPour is
  // filled.
  t->ValeursParDefaut(n);
  EXPECT_EQ(n.OrigineCreation, OCNDA_Utilisateur);
  EXPECT_TRUE(n.Modifiable);
  EXPECT_TRUE(n.ActifPour.EstVide());
  // A predefined level, locked and active for competences alone; the rows below try to take its
  // rank, its origin and finally its contents.
  n.OrigineCreation = OCNDA_NonEvalue;
  n.Ordre = 8;
  n.Libelle = u"Non évalué";
  n.ActifPour = {tGVC_Competence};
  n.Modifiable = false;
  const uint32_t LNonEvalue = Creer(t, n);
  // The user origin may repeat, a predefined one may not. The row with OCNDA_NonEvalue has rank 11
  // and a label not yet in use, so its origin is what clashes. The last row changes nothing but
  // the label and is stopped because the stored level is not modifiable.
  const essai::TCasTable<TypeNiveauDAcquisition> LCas[] = {
      {"user level after the predefined ones",
       essai::OpCreer,
       [](TypeNiveauDAcquisition& x) { x.Ordre = 9, x.Libelle = u"Bof"; },
       {},
       essai::IssueAcceptee},
      {"another user level",
       essai::OpCreer,
       [](TypeNiveauDAcquisition& x) { x.Ordre = 10, x.Libelle = u"Hum"; },
       {},
       essai::IssueAcceptee},
      {"rank of a predefined level",
       essai::OpCreer,
       [](TypeNiveauDAcquisition& x) { x.Ordre = 8, x.Libelle = u"Huit"; },
       {},
       essai::IssueDoublon},
      {"second predefined origin",
       essai::OpCreer,
       [](TypeNiveauDAcquisition& x) {
         x.Ordre = 11, x.Libelle = u"NE", x.OrigineCreation = OCNDA_NonEvalue;
       },
       {},
       essai::IssueDoublon},
      {"a level not modifiable", essai::OpModifier,
       [](TypeNiveauDAcquisition& x) { x.Libelle = u"NE"; }, [&] { return LNonEvalue; },
       essai::IssueProtegee},
  };
  EXPECT_EQ(essai::VerifierCasTable(*t, LCas), "");
  EXPECT_EQ(t->GetNumeroNiveauNonEvalue(), LNonEvalue);
  // Two user levels exist by now, but the look-up by origin answers for predefined levels and
  // gives 0 for the user origin.
  EXPECT_EQ(t->ChercherParOrigine(OCNDA_Utilisateur), 0u);
  // No level of this kind was created, so the getter returns 0.
  EXPECT_EQ(t->GetNumeroNiveauAcquis(), 0u);
  // The three questions read different members of ActifPour: being active for a competence does
  // not make a level active for an item or an evaluation.
  EXPECT_FALSE(t->EstActifPourEvaluation(LNonEvalue));
  EXPECT_FALSE(t->EstActifPourItem(LNonEvalue));
  EXPECT_TRUE(t->EstActifPourCompetence(LNonEvalue));
  // An unknown level gives an empty set and cannot be modified; neither call throws.
  EXPECT_TRUE(t->GetActifPour(LNonEvalue + 99).EstVide());
  EXPECT_FALSE(t->PeutModifier(LNonEvalue + 99));
}

TEST_F(Competences, ItemsParNiveauEtLeursEvaluateurs) {
  const uint32_t LNiveau = Essai(B->Niveaux, u"3e");
  const uint32_t LAnglais = Essai(B->Matieres, u"Anglais"),
                 LAllemand = Essai(B->Matieres, u"Allemand"),
                 LEspagnol = Essai(B->Matieres, u"Espagnol");
  const uint32_t i = Item(Element(Pilier(u"P", 1), Palier(u"P3", 3), 1), 1);
  // Links the item to the school level for one language; niveau and item stay fixed, so the
  // language alone tells the links apart.
  const auto Lier = [&](uint32_t AMatiere) {
    TypeRelationItemNiveau r;
    r.NumeroNiveau = LNiveau;
    r.NumeroItem = i;
    r.NumeroMatiereLVE = AMatiere;
    return Creer(B->ItemsNiveau, r);
  };
  const uint32_t a = Lier(LAnglais);
  Lier(LAllemand);
  // Zero and an unknown number are treated differently: no language at all is accepted, a number
  // without a record in Matieres is refused, and so is a repeated language.
  EXPECT_NE(Refus([&] { Lier(LAnglais); }), "(rien)");
  EXPECT_EQ(Refus([&] { Lier(0); }), "(rien)");
  EXPECT_NE(Refus([&] { Lier(LEspagnol + 99); }), "(rien)");

  const uint32_t k2 = Essai(B->Classes, u"4B");
  const auto Evaluateur = [&](uint32_t AClasse) {
    TypeRelationItemNiveauProfesseur r;
    r.NumeroProfesseur = Professeur;
    r.NumeroRelationItemNiveau = a;
    r.NumeroClasse = AClasse;
    return Creer(B->ItemsNiveauProfesseur, r);
  };
  Evaluateur(Classe);
  Evaluateur(k2);
  // A link without class is allowed beside those with one, but the same class may not come twice.
  EXPECT_EQ(Refus([&] { Evaluateur(0); }), "(rien)");
  EXPECT_NE(Refus([&] { Evaluateur(k2); }), "(rien)");
  // The links for 3A, 4B and no class; the refused fourth left no record.
  EXPECT_EQ(B->ItemsNiveauProfesseur->NbArticles(), 3);
}

// --- Evaluations.

TEST_F(Competences, RessourceEtClasseDUneEvaluation) {
  // Two services to compare: s has a class and no group, g a group and no class.
  const uint32_t s = Service(Classe), g = Service(0, Groupe);
  TypeEvaluation x = Evaluation(s, TypeGenreRessource::Groupe, Groupe);
  const uint32_t LDuProfesseur = Creer(B->Evaluations, x);
  // A teacher's evaluation is in its service's class, whatever its own
  // resource says.
  EXPECT_EQ(B->Evaluations->GetNumeroClasseEvaluee(LDuProfesseur), Classe);
  EXPECT_EQ(B->Evaluations->GetNumeroGroupeEvalue(LDuProfesseur), 0u);
  // Preset to 99 so that a value really written by the call can be told from one left untouched.
  TypeGenreRessource LGenre{};
  uint32_t LRessource = 99;
  // The evaluation's own resource, when it names one, wins here over the class of its service;
  // GetNumeroClasseEvaluee above goes the other way.
  EXPECT_TRUE(B->Evaluations->GetRessourceEvaluee(LDuProfesseur, LGenre, LRessource));
  EXPECT_EQ(LGenre, TypeGenreRessource::Groupe);
  EXPECT_EQ(LRessource, Groupe);

  // No resource number of its own, so the resource falls back to that of the service, here the
  // group.
  x = Evaluation(g);
  const uint32_t LDuGroupe = Creer(B->Evaluations, x);
  EXPECT_TRUE(B->Evaluations->GetRessourceEvaluee(LDuGroupe, LGenre, LRessource));
  EXPECT_EQ(LGenre, TypeGenreRessource::Groupe);
  EXPECT_EQ(LRessource, Groupe);
  EXPECT_EQ(B->Evaluations->GetNumeroGroupeEvalue(LDuGroupe), Groupe);

  x = Evaluation(0);
  const uint32_t LSansRien = Creer(B->Evaluations, x);
  // Set to another kind beforehand: a failing call resets both outputs, to Classe and 0, and does
  // not leave the old values in place.
  LGenre = TypeGenreRessource::Salle;
  EXPECT_FALSE(B->Evaluations->GetRessourceEvaluee(LSansRien, LGenre, LRessource));
  EXPECT_EQ(LGenre, TypeGenreRessource::Classe);
  EXPECT_EQ(LRessource, 0u);
  EXPECT_FALSE(B->Evaluations->GetRessourceEvaluee(LSansRien + 99, LGenre, LRessource));

  // A staff member's evaluation, with service and resource on the same class, gives that class and
  // no group.
  x = Evaluation(s, TypeGenreRessource::Classe, Classe);
  x.GenreIndividu = GIA_Personnel;
  x.NumeroIndividu = Personnel;
  const uint32_t LDuPersonnel = Creer(B->Evaluations, x);
  EXPECT_EQ(B->Evaluations->GetNumeroClasseEvaluee(LDuPersonnel), Classe);
  EXPECT_EQ(B->Evaluations->GetNumeroGroupeEvalue(LDuPersonnel), 0u);
  EXPECT_EQ(B->Evaluations->GetNumeroClasseEvaluee(LDuPersonnel + 99), 0u);

  // The author is required and must exist in its kind's table.
  x = Evaluation(s);
  x.NumeroIndividu = 0;
  EXPECT_NE(Refus([&] { Creer(B->Evaluations, x); }), "(rien)");
  // The kind chooses the table: the number is sought among the staff, who have a single record
  // here, and not among the teachers.
  x.GenreIndividu = GIA_Personnel;
  x.NumeroIndividu = Professeur + 99;
  EXPECT_NE(Refus([&] { Creer(B->Evaluations, x); }), "(rien)");
}

TEST_F(Competences, EvaluationsDeClasseEtDates) {
  // The second service covers a group within the class, so its evaluation belongs to the lists of
  // both.
  const uint32_t s = Service(Classe), t = Service(Classe, Groupe);
  Service(Essai(B->Classes, u"4B"));
  // Reaches the class twice, through the service and through its own resource, and must still be
  // listed once.
  TypeEvaluation x = Evaluation(s, TypeGenreRessource::Classe, Classe);
  x.DateValidation = TDateTime(45000.5);
  const uint32_t LDeuxFois = Creer(B->Evaluations, x);
  x = Evaluation(t);
  x.DateValidation = TDateTime(45001.0);
  const uint32_t LPartie = Creer(B->Evaluations, x);
  // Without a service the class comes from the resource.
  x = Evaluation(0, TypeGenreRessource::Classe, Classe);
  x.DateValidation = TDateTime(45002.0);
  const uint32_t LSansService = Creer(B->Evaluations, x);
  // Its validation date is left at the default, and the date ranges below do not pick it up.
  x = Evaluation(0, TypeGenreRessource::Groupe, Groupe);
  const uint32_t LGroupe = Creer(B->Evaluations, x);
  EXPECT_EQ(B->Evaluations->ListerEvaluationsDeClasse(Classe),
            (V{LDeuxFois, LPartie, LSansService}));
  EXPECT_EQ(B->Evaluations->ListerEvaluationsDeGroupe(Groupe), (V{LPartie, LGroupe}));
  // Class 0 is none: the evaluations that take their class from their
  // service are not its own.
  EXPECT_EQ(B->Evaluations->ListerEvaluationsDeClasse(0), V{});
  EXPECT_EQ(B->Evaluations->ListerEvaluationsDeGroupe(0), V{});

  // Both bounds included, the upper first; equal bounds give that instant.
  EXPECT_EQ(B->Evaluations->ListerEvaluationsValideesEntre(TDateTime(45002.0), TDateTime(45000.5)),
            (V{LDeuxFois, LPartie, LSansService}));
  EXPECT_EQ(B->Evaluations->ListerEvaluationsValideesEntre(TDateTime(45000.5), TDateTime(45000.5)),
            (V{LDeuxFois}));
  // The range runs from 45001.1 to 45001.5: the evaluation at 45001.0 lies just below it and the
  // next, at 45002.0, above.
  EXPECT_EQ(B->Evaluations->ListerEvaluationsValideesEntre(TDateTime(45001.5), TDateTime(45001.1)),
            V{});
}

TEST_F(Competences, GUIDUniqueDesEvaluations) {
  TypeEvaluation x = Evaluation(0);
  EXPECT_EQ(x.GenreIndividu, GIA_Professeur);
  EXPECT_TRUE(x.EstExtrait);
  const uint32_t a = Creer(B->Evaluations, x);
  EXPECT_EQ(B->Evaluations->ChercherParGUID(x.IdentifiantGUID), a);
  // The same arguments as for x, yet another GUID. The next step copies the taken one over it to
  // provoke the refusal.
  TypeEvaluation y = Evaluation(0);
  EXPECT_FALSE(y.IdentifiantGUID == x.IdentifiantGUID);
  y.IdentifiantGUID = x.IdentifiantGUID;
  EXPECT_NE(Refus([&] { Creer(B->Evaluations, y); }), "(rien)");
  EXPECT_EQ(B->Evaluations->NbArticles(), 1);
  // Its own GUID is kept; a taken one is replaced.
  TypeEvaluation z = B->Evaluations->Article(a);
  // The first argument is the record that z belongs to, so finding the GUID on that very record is
  // no conflict. With 0, for a record not stored yet, the same GUID counts as taken and y gets a
  // new one; its creation then goes through.
  B->Evaluations->RendreGUIDUnique(a, z);
  EXPECT_TRUE(z.IdentifiantGUID == x.IdentifiantGUID);
  B->Evaluations->RendreGUIDUnique(0, y);
  EXPECT_FALSE(y.IdentifiantGUID == x.IdentifiantGUID);
  EXPECT_NE(Creer(B->Evaluations, y), 0u);
}

TEST_F(Competences, EntreesEtResultatsDUneEvaluation) {
  const uint32_t p = Pilier(u"P", 1), st = Palier(u"P3", 3);
  const uint32_t e = Element(p, st, 1), i = Item(e, 1), si = SousItem(i, 1);
  // A historical evaluation has its own table, so its number may equal that of ev; the kind stored
  // in an entry keeps the two apart.
  const uint32_t h = Essai(B->Historiques, u"Ancienne");
  TypeEvaluation x = Evaluation(Service(Classe));
  const uint32_t ev = Creer(B->Evaluations, x);
  // One entry for each sort of target: a on the sub-item, b on the item, c on the element. The
  // historical entry d shares its sub-item with a, and the filters by kind below must separate
  // them.
  const uint32_t a = Entree(ev, si, 0, 0), b = Entree(ev, 0, i, 0), c = Entree(ev, 0, 0, e);
  const uint32_t d = Entree(h, si, 0, 0, tGE_EvaluationHistorique);
  EXPECT_NE(Refus([&] { Entree(ev, si, 0, 0); }), "(rien)");
  // The evaluation must exist in the table of its kind.
  EXPECT_NE(Refus([&] { Entree(ev + 99, si, 0, 0); }), "(rien)");
  TXiRelationEvaluationSousItem* t = B->Entrees;
  EXPECT_EQ(t->ChercherRelation(tGE_Evaluation, ev, 0, i, 0), b);
  EXPECT_EQ(t->ListerRelationsDeLEvaluation(tGE_Evaluation, ev).size(), 3u);
  EXPECT_EQ(t->ListerRelationsDuSousItem(si), (V{a, d}));
  EXPECT_EQ(t->ListerRelationsDuSousItemDeGenre(tGE_EvaluationHistorique, si), (V{d}));
  // The sub-item is passed twice and its entry comes back once; d is dropped for its kind.
  EXPECT_EQ(t->ListerRelationsDesSousItemsDeGenre(tGE_Evaluation, V{si, si}), (V{a}));
  EXPECT_EQ(t->ListerRelationsDesCompetencesDeGenre(tGE_Evaluation, V{i}), (V{b}));
  EXPECT_EQ(t->ListerRelationsDeLElementPilier(e), (V{c}));
  EXPECT_TRUE(t->EstEvaluationHistorique(d));
  // c and a belong to the same evaluation, which is returned once, and d is skipped as historical.
  EXPECT_EQ(t->ListerEvaluationsDesRelations(tGE_Evaluation, V{c, d, a}), (V{ev}));
  // Both outputs start with values other than the expected ones, which shows that an unknown entry
  // resets them to tGE_Evaluation and 0.
  TypeGenreEvaluation g = tGE_EvaluationHistorique;
  uint32_t n = 99;
  EXPECT_FALSE(t->GetEvaluation(d + 99, g, n));
  EXPECT_EQ(g, tGE_Evaluation);
  EXPECT_EQ(n, 0u);

  const uint32_t LAutre = Essai(B->Eleves, u"Zoé");
  const auto Resultat = [&](uint32_t AEntree, uint32_t AEleve) {
    TypeRelationEvaluationEleve r;
    r.NumeroRelationEvaluationSousItem = AEntree;
    r.NumeroEleve = AEleve;
    return Creer(B->Resultats, r);
  };
  // The result of the pupil added in this test is made before Lina's, so the lists by pupil, with
  // rb ahead of ra, differ from the order of creation.
  const uint32_t ra = Resultat(a, LAutre), rb = Resultat(a, Eleve), rc = Resultat(b, Eleve);
  // A result on the historical entry: it must not show up among the results of ev.
  Resultat(d, Eleve);
  // A pupil has one result for an entry.
  EXPECT_NE(Refus([&] { Resultat(a, Eleve); }), "(rien)");
  TXiRelationEvaluationEleve* u = B->Resultats;
  EXPECT_EQ(u->ListerRelationsDeLaRelationEvaluation(a), (V{rb, ra}));
  EXPECT_EQ(u->ListerElevesDeLaRelationEvaluation(a), (V{Eleve, LAutre}));
  // Lina has results on two entries of ev and is counted once.
  EXPECT_EQ(u->EnsembleElevesDeLEvaluation(ev), (V{Eleve, LAutre}));
  // Entries in key order (the item's before the sub-item's), each's
  // results by pupil.
  EXPECT_EQ(u->ListerRelationsDeLEvaluation(tGE_Evaluation, ev), (V{rc, rb, ra}));
  EXPECT_EQ(u->GetNumeroEvaluation(rc), ev);
  EXPECT_EQ(u->GetNumeroEvaluation(rc + 99), 0u);
  EXPECT_EQ(u->ChercherRelation(b, Eleve), rc);
}

// A record naming none or two targets (written past the entries' service)
// is found by no look-up and breaks none.
TEST_F(Competences, EntreeEndommageeSansCorrespondance) {
  const uint32_t p = Pilier(u"P", 1), st = Palier(u"P3", 3);
  const uint32_t e = Element(p, st, 1), i = Item(e, 1), si = SousItem(i, 1);
  const uint32_t ev = Creer(B->Evaluations, Evaluation(Service(Classe)));
  TypeRelationEvaluationSousItem r;
  // Two targets at first, sub-item and item; after its creation the same variable is emptied to
  // make a second record with none. The table itself takes both, as the check for a single target
  // is a separate function.
  r.NumeroEvaluation = ev;
  r.NumeroSousItem = si;
  r.NumeroCompetence = i;
  EXPECT_FALSE(TXiRelationEvaluationSousItem::EstCibleUnique(r));
  const uint32_t LDeux = Creer(B->Entrees, r);
  r.NumeroSousItem = r.NumeroCompetence = 0;
  const uint32_t LAucune = Creer(B->Entrees, r);
  TXiRelationEvaluationSousItem* t = B->Entrees;
  // Looking with exactly the targets that the record holds still gives 0, and the same goes for no
  // target.
  EXPECT_EQ(t->ChercherRelation(tGE_Evaluation, ev, si, i, 0), 0u);
  EXPECT_EQ(t->ChercherRelation(tGE_Evaluation, ev, 0, 0, 0), 0u);
  EXPECT_EQ(t->ListerRelationsDeLEvaluation(tGE_Evaluation, ev), V{});
  EXPECT_EQ(t->ListerRelationsDuSousItem(si), V{});
  EXPECT_EQ(t->ListerRelationsDeLaCompetence(i), V{});
  // Even asked by its number, such an entry names no evaluation.
  EXPECT_EQ(t->GetNumeroEvaluation(LDeux), 0u);
  EXPECT_FALSE(t->EstEvaluationHistorique(LAucune));
  EXPECT_EQ(t->ListerRelationsDeClasseSurPilierEtPalier(Classe, p, st), V{});
}

TEST_F(Competences, EntreesDeClasseSurPilierEtPalier) {
  const uint32_t p = Pilier(u"P", 1), st = Palier(u"P3", 3);
  const uint32_t e1 = Element(p, st, 1), e2 = Element(p, st, 2);
  // The item of the second element and the second sub-item are created first, so that ranks and
  // record numbers disagree.
  const uint32_t i2 = Item(e2, 1), i1 = Item(e1, 1);
  const uint32_t s2 = SousItem(i1, 2), s1 = SousItem(i1, 1);
  const uint32_t h = Essai(B->Historiques, u"Ancienne");
  const uint32_t LService = Service(Classe);
  // ev1 reaches the class through its service, ev2 through its resource, and both must count.
  // LAilleurs belongs to 4B and must not.
  const uint32_t ev1 = Creer(B->Evaluations, Evaluation(LService));
  const uint32_t ev2 = Creer(B->Evaluations, Evaluation(0, TypeGenreRessource::Classe, Classe));
  const uint32_t LAilleurs = Creer(B->Evaluations, Evaluation(Service(Essai(B->Classes, u"4B"))));
  EXPECT_EQ(B->Entrees->ListerRelationsDeClasseSurPilierEtPalier(Classe, p, st), V{});
  // Entered in no particular order.
  const uint32_t a = Entree(ev2, s1, 0, 0), b = Entree(ev1, 0, i2, 0), c = Entree(ev1, s2, 0, 0),
                 d = Entree(ev1, s1, 0, 0), f = Entree(ev2, 0, i1, 0);
  // Three entries that must stay out of the list: one on an element rather than an item or
  // sub-item, one historical, one from the other class.
  Entree(ev1, 0, 0, e1);
  Entree(h, s1, 0, 0, tGE_EvaluationHistorique);
  Entree(LAilleurs, s1, 0, 0);
  // Sub-items first, each by ascending evaluation, then the items.
  EXPECT_EQ(B->Entrees->ListerRelationsDeClasseSurPilierEtPalier(Classe, p, st),
            (V{d, a, c, f, b}));
  EXPECT_EQ(B->Entrees->ListerRelationsDeClasseSurPilierEtPalier(Classe, p, st + 99), V{});
}

// --- Pupils' results.

TEST_F(Competences, ResultatsDesElevesParPilier) {
  const uint32_t p = Pilier(u"P", 1), q = Pilier(u"Q", 2), st = Palier(u"P3", 3),
                 s4 = Palier(u"P4", 4);
  const uint32_t s = Service(Classe);
  const auto Resultat = [&](uint32_t AEleve, uint32_t APilier, uint32_t APalier,
                            uint32_t AService) {
    TypeRelationElevePilierDeCompetence r;
    r.NumeroEleve = AEleve;
    r.NumeroPilierDeCompetence = APilier;
    r.NumeroPalier = APalier;
    r.NumeroService = AService;
    return Creer(B->ElevesPiliers, r);
  };
  // a and b differ in nothing but the service: a result without service stands beside the one of a
  // service. The result on q is made first, to set the order by pillar against that of creation.
  const uint32_t qa = Resultat(Eleve, q, st, 0), a = Resultat(Eleve, p, st, 0),
                 b = Resultat(Eleve, p, st, s);
  const uint32_t c = Resultat(Eleve, p, s4, 0);
  EXPECT_NE(Refus([&] { Resultat(Eleve, p, st, s); }), "(rien)");
  // The pupil is required.
  EXPECT_NE(Refus([&] { Resultat(0, p, st, 0); }), "(rien)");
  TXiRelationElevePilierDeCompetence* t = B->ElevesPiliers;
  // The result without service comes before the one with a service.
  EXPECT_EQ(t->ListerRelationsDeLEleveSurPilierEtPalier(Eleve, p, st), (V{a, b}));
  // Pillar p has three results and is listed once.
  EXPECT_EQ(t->ListerPiliersDeLEleve(Eleve), (V{p, q}));
  EXPECT_EQ(t->ListerRelationsDeLEleveSurPalier(Eleve, st), (V{a, b, qa}));
  // 0 for the pupil or the stage means none and gives an empty list, not the results of every
  // pupil or stage.
  EXPECT_EQ(t->ListerRelationsDeLEleveSurPalier(0, st), V{});
  EXPECT_EQ(t->ListerRelationsDeLEleveSurPalier(Eleve, 0), V{});
  EXPECT_EQ(t->ChercherRelation(Eleve, p, st, s), b);
  EXPECT_EQ(t->ListerRelationsDeLEleveSurPilier(Eleve, p), (V{a, b, c}));
  EXPECT_EQ(t->ListerRelationsDuService(s), (V{b}));
  // The codes "P" and "Q" are not those of language pillars, so nothing is found though the pupil
  // has results.
  EXPECT_EQ(t->ListerRelationsDeLEleveSurPilierLangueVivante(Eleve), V{});

  // A result with neither level nor observation is not filled in, and number 0 is answered with
  // false. The steps below fill one of the two on each record: the observation on a, the level on
  // b; either one is enough.
  EXPECT_FALSE(t->EstRenseignee(a));
  EXPECT_FALSE(t->EstRenseignee(0));
  TypeRelationElevePilierDeCompetence r = t->Article(a);
  r.Observation = u"Bien";
  t->Modifier(a, r);
  EXPECT_TRUE(t->EstRenseignee(a));
  TypeNiveauDAcquisition n;
  B->NiveauxDAcquisition->ValeursParDefaut(n);
  n.Libelle = u"A";
  r = t->Article(b);
  r.NumeroNiveauDAcquisition = Creer(B->NiveauxDAcquisition, n);
  t->Modifier(b, r);
  EXPECT_TRUE(t->EstRenseignee(b));
  EXPECT_EQ(t->ListerRelationsDuNiveauDAcquisition(r.NumeroNiveauDAcquisition), (V{b}));

  // The results below a pillar record hold it.
  TypeRelationEleveCompetence x;
  x.NumeroEleve = Eleve;
  x.NumeroCompetence = Item(Element(p, st, 1), 1);
  x.NumeroRelationElevePilier = a;
  const uint32_t LItem = Creer(B->ElevesItems, x);
  EXPECT_EQ(B->ElevesItems->ListerRelationsDeLaRelationElevePilier(a), (V{LItem}));
  // LItem refers to a, so a cannot be deleted.
  EXPECT_NE(Refus([&] { t->Supprimer(a); }), "(rien)");
  x.NumeroRelationElevePilier = 0;
  EXPECT_NE(Refus([&] { Creer(B->ElevesItems, x); }), "(rien)");
}

TEST_F(Competences, ResultatsDUnIndividuEntreDeuxDates) {
  const uint32_t p = Pilier(u"P", 1), st = Palier(u"P3", 3);
  const uint32_t i = Item(Element(p, st, 1), 1), si = SousItem(i, 1);
  TypeRelationElevePilierDeCompetence r;
  r.NumeroEleve = Eleve;
  r.NumeroPilierDeCompetence = p;
  r.NumeroPalier = st;
  // One pillar record carries all the results of this test.
  const uint32_t LPilier = Creer(B->ElevesPiliers, r);
  std::vector<uint32_t> LItems, LSousItems;
  for (double d : {10.0, 11.5, 12.0, 13.0}) {
    // A new pupil for each date, so that no two results share pupil and item. The date is doubled
    // to give a whole number for the name: E20, E23, E24 and E26.
    const uint32_t LAutre = Essai(B->Eleves, u"E" + DepuisUtf8(std::to_string(int(d * 2))));
    TypeRelationEleveCompetence x;
    x.NumeroEleve = LAutre;
    x.NumeroCompetence = i;
    x.NumeroRelationElevePilier = LPilier;
    x.GenreIndividu = GIA_Professeur;
    x.NumeroIndividu = Professeur;
    x.DateEvaluation = TDateTime(d);
    LItems.push_back(Creer(B->ElevesItems, x));
    TypeRelationEleveSousItem y;
    y.NumeroEleve = LAutre;
    y.NumeroSousItem = si;
    y.NumeroRelationElevePilier = LPilier;
    y.GenreIndividu = GIA_Professeur;
    y.NumeroIndividu = Professeur;
    y.Date = TDateTime(d);
    LSousItems.push_back(Creer(B->ElevesSousItems, y));
  }
  // Both bounds are included, and the lower one comes first here, unlike in the evaluations' list.
  // Of 10.0, 11.5, 12.0 and 13.0 the middle two remain, at index 1 and 2.
  EXPECT_EQ(B->ElevesItems->ListerRelationsDeLIndividuEntreDates(Professeur, GIA_Professeur,
                                                                 TDateTime(11.5), TDateTime(12.0)),
            (V{LItems[1], LItems[2]}));
  EXPECT_EQ(B->ElevesSousItems->ListerRelationsDeLIndividuEntreDates(
                Professeur, GIA_Professeur, TDateTime(10.0), TDateTime(11.5)),
            (V{LSousItems[0], LSousItems[1]}));
  // The number is the teacher's, but under the staff kind it denotes someone else, so nothing is
  // listed.
  EXPECT_EQ(B->ElevesSousItems->ListerRelationsDeLIndividu(Professeur, GIA_Personnel), V{});
  EXPECT_EQ(B->ElevesSousItems->ListerRelationsDuSousItem(si).size(), 4u);
  // The author must exist in its kind's table.
  TypeRelationEleveSousItem y = B->ElevesSousItems->Article(LSousItems[0]);
  y.NumeroIndividu = Professeur + 99;
  // The check applies to a change of an existing record as well as to a creation.
  EXPECT_NE(Refus([&] { B->ElevesSousItems->Modifier(LSousItems[0], y); }), "(rien)");
}

}  // namespace
}  // namespace tables_competences_test
}  // namespace tessaron
