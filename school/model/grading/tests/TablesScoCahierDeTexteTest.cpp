// The workbook, homework, progression and digital-textbook tables over a
// small base of stand-in teachers, pupils, courses and resources: what their
// declarations refuse and accept, and the look-ups whose rules are their own
// (one week by course, ranks by kind, the folder walks, title order).
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "database/BaseXi.h"
#include "database/InfosChamps.h"
#include "essais/ArticlesEssai.h"
#include "essais/CasTableEssai.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"

namespace tessaron {

namespace tables_sco_cahier_de_texte_test {

using essai::OpCreer;
using essai::OpModifier;
using essai::OpSupprimer;
using essai::TCasTable;
using V = std::vector<uint32_t>;

// Twenty-five tables: seven plain article tables stand for teachers, pupils, inspectors, courses,
// classes, groups and levels, and the other eighteen are the tables under test. CreerTables fills
// the pointers, then DeclarerGenres links kinds of element or person to some of these tables.
class TBaseCahierEssai : public TBaseXi {
 public:
  TS_CLASSE(TBaseCahierEssai, TBaseXi)
  TBaseCahierEssai() : TBaseXi(0) {}
  // Creation follows the references, since each constructor copies the pointers it is given:
  // Categories before Contenus, Progressions before Dossiers, Dossiers before Arbre and
  // Placements, and Cahiers and Placements before Elements. Moving a line above a table it uses
  // would pass a null pointer.
  void CreerTables() override {
    Professeurs = CreerNonCompte<essai::TXiArticlesEssai>();
    Eleves = CreerNonCompte<essai::TXiArticlesEssai>();
    Inspecteurs = CreerNonCompte<essai::TXiArticlesEssai>();
    Cours = CreerNonCompte<essai::TXiArticlesEssai>();
    Classes = CreerNonCompte<essai::TXiArticlesEssai>();
    Groupes = CreerNonCompte<essai::TXiArticlesEssai>();
    Niveaux = CreerNonCompte<essai::TXiArticlesEssai>();
    Categories = CreerNonCompte<TXiCategorieCahierDeTexte>();
    Contenus = CreerNonCompte<TXiContenuDeCours>(Categories);
    Travaux = CreerNonCompte<TXiTravailAFaire>();
    // No second table is given, so the tests can write subject 1 in a progression without any
    // subject record.
    Progressions = CreerNonCompte<TXiProgression>(Niveaux, nullptr);
    Dossiers = CreerNonCompte<TXiDossierProgression>(Progressions);
    Arbre = CreerNonCompte<TXiRelationDossierProgression>(Dossiers);
    Placements =
        CreerNonCompte<TXiRelationDossierProgressionElement>(Contenus, Travaux, Dossiers, nullptr);
    // The teachers' table is not handed over here, which lets a test give progressions to teachers
    // 7 and 3 without creating them.
    ProfsProgression = CreerNonCompte<TXiRelationProgressionProfesseur>(Progressions, nullptr);
    Documents = CreerNonCompte<TXiDocumentJoint>(nullptr, Professeurs);
    DocumentsElements = CreerNonCompte<TXiRelationDocumentJointTAF>(Contenus, Travaux, Documents);
    Modeles = CreerNonCompte<TXiModeleTravailAFaire>(Professeurs);
    TravauxEleves = CreerNonCompte<TXiRelationTravailAFaireEleve>(Travaux, Eleves);
    // With the course table alone, an entry can carry the detachment number 9 although no such
    // record exists.
    Cahiers = CreerNonCompte<TXiCahierDeTexte>(Cours, nullptr);
    Elements =
        CreerNonCompte<TXiRelationCahierDeTexteElement>(Contenus, Travaux, Cahiers, Placements);
    Visas = CreerNonCompte<TXiVisaCahierDeTexte>(Cahiers);
    Manuels = CreerNonCompte<TXiIManuel>(Professeurs);
    Licences = CreerNonCompte<TXiRelationIManuelProprietaire>(Manuels);
    Structures = CreerNonCompte<TXiRelationIManuelRessource>(Manuels);
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{
             Professeurs,   Eleves,     Inspecteurs,      Cours,     Classes,           Groupes,
             Niveaux,       Categories, Contenus,         Travaux,   Progressions,      Dossiers,
             Arbre,         Placements, ProfsProgression, Documents, DocumentsElements, Modeles,
             TravauxEleves, Cahiers,    Elements,         Visas,     Manuels,           Licences,
             Structures})
      AjouterTable(t);
  }
  // Some records point to another by a kind and a number. These links tell which table the number
  // belongs to, so that homework 999 is looked for among the homework and not among the contents.
  // The pointers are copied, so the tables must exist before this runs.
  void DeclarerGenres() override {
    GenresAssoc()->Associer(tGECDT_ContenuDeCours, Contenus);
    GenresAssoc()->Associer(tGECDT_TravailAFaire, Travaux);
    GenresAssoc()->Associer(PIM_Professeur, Professeurs);
    GenresAssoc()->Associer(PIM_Eleve, Eleves);
    GenresAssoc()->Associer(TypeGenreRessource::Classe, Classes);
    GenresAssoc()->Associer(TypeGenreRessource::Groupe, Groupes);
    // Teachers are linked twice because licences and visas name people through two different
    // enumerations. GIA_Administratif has no link, and a visa of that kind is accepted below with
    // the number 0.
    GenresAssoc()->Associer(GIA_Professeur, Professeurs);
    GenresAssoc()->Associer(GIA_Inspecteur, Inspecteurs);
  }

  essai::TXiArticlesEssai *Professeurs = nullptr, *Eleves = nullptr, *Inspecteurs = nullptr,
                          *Cours = nullptr, *Classes = nullptr, *Groupes = nullptr,
                          *Niveaux = nullptr;
  TXiCategorieCahierDeTexte* Categories = nullptr;
  TXiContenuDeCours* Contenus = nullptr;
  TXiTravailAFaire* Travaux = nullptr;
  TXiProgression* Progressions = nullptr;
  TXiDossierProgression* Dossiers = nullptr;
  TXiRelationDossierProgression* Arbre = nullptr;
  TXiRelationDossierProgressionElement* Placements = nullptr;
  TXiRelationProgressionProfesseur* ProfsProgression = nullptr;
  TXiDocumentJoint* Documents = nullptr;
  TXiRelationDocumentJointTAF* DocumentsElements = nullptr;
  TXiModeleTravailAFaire* Modeles = nullptr;
  TXiRelationTravailAFaireEleve* TravauxEleves = nullptr;
  TXiCahierDeTexte* Cahiers = nullptr;
  TXiRelationCahierDeTexteElement* Elements = nullptr;
  TXiVisaCahierDeTexte* Visas = nullptr;
  TXiIManuel* Manuels = nullptr;
  TXiRelationIManuelProprietaire* Licences = nullptr;
  TXiRelationIManuelRessource* Structures = nullptr;

 protected:
  ~TBaseCahierEssai() override = default;
};

// Builds a set of weeks, for instance Semaines({7, 8}) for an entry that covers two of them.
TypeDomaine Semaines(std::initializer_list<int32_t> ASemaines) {
  TypeDomaine d;
  for (int32_t s : ASemaines) d.AjouterSemaine(s);
  return d;
}

// Unlike a fixture with ready records, this one starts from empty tables, and each test creates
// what it needs. The first record of two different tables can therefore bear the same number,
// which several cases rely on.
class CahierDeTexteTest : public ::testing::Test {
 protected:
  ~CahierDeTexteTest() override { B->Detruire(); }

  // The table sets its initial values first and the filler then changes the fields that matter;
  // the other way round, the initial values would overwrite the test's. T is deduced from the
  // table's base class, so callers do not name the record type.
  template <class T, class F>
  static uint32_t Ligne(TXiSco<T>* ATable, F AFill) {
    T r;
    ATable->InitialiserArticle(&r);
    AFill(r);
    return ATable->CreerArticle(r);
  }
  // Stores an untouched record, for tests that need nothing more than an existing number to refer
  // to.
  static uint32_t Plain(essai::TXiArticlesEssai* ATable) {
    essai::TypeArticleEssai a;
    return ATable->CreerArticle(a);
  }
  // ACours 0 makes an entry without a course, and ADetachement other than 0 makes it a detached
  // one.
  uint32_t Cahier(uint32_t ACours, TypeDomaine ADomaine, uint32_t ADetachement = 0) {
    return Ligne(B->Cahiers, [&](TypeCahierDeTexte& c) {
      c.NumeroCours = ACours;
      c.Domaine = ADomaine;
      c.NumeroDetachementCDT = ADetachement;
    });
  }
  uint32_t Contenu(const char16_t* ATitre = u"") {
    return Ligne(B->Contenus, [&](TypeContenuDeCours& c) { c.Titre = ATitre; });
  }
  uint32_t Travail() {
    return Ligne(B->Travaux, [](TypeTravailAFaire&) {});
  }
  // The rank is the last one of the same entry and kind plus one. DernierOrdre gives -1 when there
  // is none, so the first element gets -1 + 1 = 0 and the next one 1.
  uint32_t Element(uint32_t ACahier, TypeGenreElementCDT AGenre, uint32_t AElement) {
    return Ligne(B->Elements, [&](TypeRelationCahierDeTexteElement& r) {
      r.NumeroCahierDeTexte = ACahier;
      r.GenreElementCDT = AGenre;
      r.NumeroElementCDT = AElement;
      r.Ordre = int32_t(B->Elements->DernierOrdre(ACahier, AGenre) + 1);
    });
  }
  // The subject is fixed at 1, the value that the look-up by level and subject asks for later.
  uint32_t Progression(const char16_t* ATitre, uint32_t ANiveau) {
    return Ligne(B->Progressions, [&](TypeProgression& p) {
      p.Titre = ATitre;
      p.NumeroNiveau = ANiveau;
      p.NumeroMatiere = 1;
    });
  }
  // The tests give roots a rank from 1 up and sub-folders the rank 0; the look-ups for roots and
  // for the last rank depend on this.
  uint32_t Dossier(uint32_t AProgression, int32_t AOrdre) {
    return Ligne(B->Dossiers, [&](TypeDossierProgression& d) {
      d.NumeroProgression = AProgression;
      d.Ordre = AOrdre;
    });
  }
  // The rank of a sub-folder among its brothers is held by this relation, apart from the Ordre of
  // the folder itself.
  uint32_t SousDossier(uint32_t APere, uint32_t AFils, int32_t AOrdre = 1) {
    return Ligne(B->Arbre, [&](TypeRelationDossierProgression& r) {
      r.NumeroPere = APere;
      r.NumeroFils = AFils;
      r.Ordre = AOrdre;
    });
  }

  // Created with the fixture, so no test sees the records of another.
  TBaseCahierEssai* B = CreerNonCompte<TBaseCahierEssai>();
};

TEST_F(CahierDeTexteTest, EntriesOfACourseAreFoundByOneWeekOnly) {
  const uint32_t C = Plain(B->Cours);
  // Two entries for the same course and week are both stored; the look-up by week then gives the
  // first.
  const uint32_t LPremiere = Cahier(C, Semaines({5}));
  const uint32_t LSeconde = Cahier(C, Semaines({5}));
  const uint32_t LDeuxSemaines = Cahier(C, Semaines({7, 8}));
  const uint32_t LSansCours = Cahier(0, Semaines({5}));
  const uint32_t LDetache = Cahier(0, Semaines({6}), 9);
  EXPECT_NE(LPremiere, LSeconde) << "the index does not refuse the second";
  EXPECT_EQ(B->Cahiers->ChercherCahierDeTexte(C, 5), LPremiere);
  EXPECT_EQ(B->Cahiers->ChercherCahierDeTexte(C, 7), 0u) << "an entry of two weeks";
  EXPECT_EQ(B->Cahiers->ChercherCahierDeTexte(0, 5), 0u) << "course 0, though an entry has none";
  EXPECT_EQ(B->Cahiers->ChercherCahierDeTexte(999, 5), 0u);
  // One common week is enough here: {8, 30} meets {7, 8} in week 8, while the entries of week 5
  // stay out.
  EXPECT_EQ(B->Cahiers->ListerCahiersDeTexteDuCoursSurDomaine(C, Semaines({8, 30})),
            V{LDeuxSemaines});
  EXPECT_EQ(B->Cahiers->ListerCahiersDeTexteDuCoursSurDomaine(999, Semaines({5})), V{});
  // The detached entry has no course either, yet it is not listed: its detachment number sets it
  // apart.
  EXPECT_EQ(B->Cahiers->ListerCahiersDeTexteSansCours(), V{LSansCours});
  EXPECT_EQ(B->Cahiers->GetPremiereSemaine(LDeuxSemaines), 7u);
  // Starts at 1 so that the check on 0 proves that EstDetache writes its output even when it
  // answers false.
  uint32_t LDetachement = 1;
  EXPECT_FALSE(B->Cahiers->EstDetache(LSansCours, &LDetachement));
  EXPECT_EQ(LDetachement, 0u);
  EXPECT_TRUE(B->Cahiers->EstDetache(LDetache, &LDetachement));
  EXPECT_EQ(LDetachement, 9u);
}

TEST_F(CahierDeTexteTest, ContentsAndHomeworkAreRankedApartFromZero) {
  const uint32_t LCahier = Cahier(Plain(B->Cours), Semaines({3}));
  EXPECT_EQ(B->Elements->DernierOrdre(LCahier, tGECDT_ContenuDeCours), -1);
  const uint32_t c1 = Contenu(), c2 = Contenu(), t1 = Travail();
  // The homework is added between the two contents, so that ranks and list order can be told apart
  // from the order of creation.
  const uint32_t r1 = Element(LCahier, tGECDT_ContenuDeCours, c1);
  const uint32_t r2 = Element(LCahier, tGECDT_TravailAFaire, t1);
  const uint32_t r3 = Element(LCahier, tGECDT_ContenuDeCours, c2);
  EXPECT_EQ(B->Elements->GetOrdre(r1), 0);
  EXPECT_EQ(B->Elements->GetOrdre(r2), 0) << "homework counts from 0 beside the contents";
  EXPECT_EQ(B->Elements->GetOrdre(r3), 1);
  // Contents come first, then homework, each by rank: r3 precedes r2 although it was created after
  // it.
  EXPECT_EQ(B->Elements->ListerRelationsDuCahierDeTexte(LCahier), (V{r1, r3, r2}));
  EXPECT_EQ(B->Elements->ListerElementsDuCahierDeTexteEtDuGenre(LCahier, tGECDT_ContenuDeCours),
            (V{c1, c2}));
  EXPECT_EQ(B->Elements->NombreDElements(LCahier), 3);

  // Each case holds a label, an operation, a filler, a function giving the record to act on, and
  // the expected outcome. A creation has no record to act on, so its fourth part is empty.
  const TCasTable<TypeRelationCahierDeTexteElement> LCas[] = {
      {"a content twice in one entry",
       OpCreer,
       [=](auto& r) {
         // The kind is not set: the expected duplicate with r1 relies on the initial kind being a
         // course content.
         r.NumeroCahierDeTexte = LCahier;
         r.NumeroElementCDT = c1;
       },
       {},
       essai::IssueDoublon},
      {"no entry",
       OpCreer,
       [=](auto& r) { r.NumeroElementCDT = c1; },
       {},
       essai::IssueReferenceManquante},
      {"a homework that does not exist",
       OpCreer,
       [=](auto& r) {
         r.NumeroCahierDeTexte = LCahier;
         // The number is checked in the table linked to this kind, so the refusal concerns
         // homework 999.
         r.GenreElementCDT = tGECDT_TravailAFaire;
         r.NumeroElementCDT = 999;
       },
       {},
       essai::IssueReferenceManquante},
  };
  // The check returns a text that is empty when each case ended as expected.
  EXPECT_EQ(essai::VerifierCasTable(*B->Elements, LCas), "");
}

TEST_F(CahierDeTexteTest, VisasOneByIndividualAndTheFirstOutsideInspectors) {
  const uint32_t LCahier = Cahier(Plain(B->Cours), Semaines({3}));
  const uint32_t LInspecteur = Plain(B->Inspecteurs), LProf = Plain(B->Professeurs);
  EXPECT_FALSE(B->Visas->EstVise(LCahier));
  // The inner lambda copies what it uses, because it is called after Visa has returned and its
  // parameters are gone.
  const auto Visa = [&](TypeGenreIndividuAuteur AGenre, uint32_t AIndividu) {
    return [=](TypeVisaCahierDeTexte& v) {
      v.NumeroCahierDeTexte = LCahier;
      v.GenreIndividu = AGenre;
      v.NumeroIndividu = AIndividu;
    };
  };
  const uint32_t v1 = Ligne(B->Visas, Visa(GIA_Inspecteur, LInspecteur));
  EXPECT_TRUE(B->Visas->EstVise(LCahier));
  // The entry has a visa, but an inspector's, which this look-up passes over; it gives 0 until the
  // teacher's visa is added.
  EXPECT_EQ(B->Visas->ChercherVisaHorsInspecteur(LCahier), 0u);
  const uint32_t v2 = Ligne(B->Visas, Visa(GIA_Professeur, LProf));
  EXPECT_EQ(B->Visas->ChercherVisaHorsInspecteur(LCahier), v2);
  EXPECT_EQ(B->Visas->ChercherVisa(LCahier, GIA_Inspecteur, LInspecteur), v1);
  // The first case repeats v2, the same entry, kind and person. The last shows that a kind without
  // a linked table accepts 0 as its person.
  const TCasTable<TypeVisaCahierDeTexte> LCas[] = {
      {"a second visa of the teacher",
       OpCreer,
       Visa(GIA_Professeur, LProf),
       {},
       essai::IssueDoublon},
      {"a teacher who does not exist",
       OpCreer,
       Visa(GIA_Professeur, 999),
       {},
       essai::IssueReferenceManquante},
      {"an administrative visa", OpCreer, Visa(GIA_Administratif, 0), {}, essai::IssueAcceptee},
  };
  EXPECT_EQ(essai::VerifierCasTable(*B->Visas, LCas), "");
  // The visas still refer to the entry, so deleting it must throw.
  EXPECT_THROW(B->Cahiers->Supprimer(LCahier), EExceptionReferencementArticleSurSuppression);
}

TEST_F(CahierDeTexteTest, PredefinedCategoriesAndTemplatesAreOneEachAndProtected) {
  const auto Categorie = [](TypeOrigineCreationCategorieCahierDeTexte AOrigine,
                            const char16_t* ALibelle) {
    return [=](TypeCategorieCahierDeTexte& c) {
      c.OrigineCreation = AOrigine;
      c.Libelle = ALibelle;
    };
  };
  const uint32_t LCours = Ligne(B->Categories, Categorie(OCCCDT_Pre_Cours, u"Cours"));
  const uint32_t LUtilisateur = Ligne(B->Categories, Categorie(OCCCDT_Utilisateur, u"Sortie"));
  // A predefined origin can be used once, whereas the user origin can be repeated as long as the
  // label is new. Renaming and deleting are refused for the predefined category, and deleting is
  // accepted for the user's.
  const TCasTable<TypeCategorieCahierDeTexte> LCategories[] = {
      {"a second course category",
       OpCreer,
       Categorie(OCCCDT_Pre_Cours, u"Cours bis"),
       {},
       essai::IssueDoublon},
      {"a taken label", OpCreer, Categorie(OCCCDT_Utilisateur, u"Sortie"), {}, essai::IssueDoublon},
      {"another user category",
       OpCreer,
       Categorie(OCCCDT_Utilisateur, u"Visite"),
       {},
       essai::IssueAcceptee},
      {"the last predefined one",
       OpCreer,
       Categorie(OCCCDT_Pre_TP, u"Travaux pratiques"),
       {},
       essai::IssueAcceptee},
      {"the course category renamed", OpModifier, Categorie(OCCCDT_Pre_Cours, u"Leçon"),
       [=] { return LCours; }, essai::IssueProtegee},
      {"the course category deleted",
       OpSupprimer,
       {},
       [=] { return LCours; },
       essai::IssueProtegee},
      {"a user category deleted",
       OpSupprimer,
       {},
       [=] { return LUtilisateur; },
       essai::IssueAcceptee},
  };
  EXPECT_EQ(essai::VerifierCasTable(*B->Categories, LCategories), "");
  EXPECT_EQ(B->Categories->GetNumeroStd(OCCCDT_Pre_Cours), LCours);

  const uint32_t P1 = Plain(B->Professeurs), P2 = Plain(B->Professeurs);
  const auto Modele = [](TypeOrigineCreationModeleTravailAFaire AOrigine, uint32_t AProf,
                         const char16_t* ATexte) {
    return [=](TypeModeleTravailAFaire& m) {
      m.OrigineCreation = AOrigine;
      m.NumeroProfesseur = AProf;
      m.Libelle = ATexte;
    };
  };
  uint32_t LLecon = 0;
  // The cases build on one another: the duplicates are refused because the accepted case before
  // them left its record in the table. The text is unique per teacher, and teacher 0, for shared
  // texts, counts as one more owner.
  const TCasTable<TypeModeleTravailAFaire> LModeles[] = {
      {"a teacher's text",
       OpCreer,
       Modele(OCMTAF_Utilisateur, P1, u"Fiche"),
       {},
       essai::IssueAcceptee},
      {"the same text, same teacher",
       OpCreer,
       Modele(OCMTAF_Utilisateur, P1, u"Fiche"),
       {},
       essai::IssueDoublon},
      {"the same text, another teacher",
       OpCreer,
       Modele(OCMTAF_Utilisateur, P2, u"Fiche"),
       {},
       essai::IssueAcceptee},
      {"a shared text", OpCreer, Modele(OCMTAF_Utilisateur, 0, u"Fiche"), {}, essai::IssueAcceptee},
      {"the same shared text",
       OpCreer,
       Modele(OCMTAF_Utilisateur, 0, u"Fiche"),
       {},
       essai::IssueDoublon},
      {"a teacher who does not exist",
       OpCreer,
       Modele(OCMTAF_Utilisateur, 999, u"Autre"),
       {},
       essai::IssueReferenceManquante},
  };
  EXPECT_EQ(essai::VerifierCasTable(*B->Modeles, LModeles), "");
  const char16_t* const LTextes[] = {u"Leçon du jour", u"Révisions", u"Chapitre", u"Exercices n°",
                                     u"Rédaction"};
  // Creates the five predefined templates from the enumerators 1 to 5, so text k - 1 goes with
  // origin k. The number of the first is kept for the deletion case below.
  for (int k = 1; k <= 5; ++k) {
    const uint32_t n =
        Ligne(B->Modeles, Modele(TypeOrigineCreationModeleTravailAFaire(k), 0, LTextes[k - 1]));
    if (k == 1) LLecon = n;
  }
  // The teacher and the text of the first case are both new for this origin, yet it is a
  // duplicate: a predefined origin is unique by itself. The second case reads LLecon by reference,
  // after the loop has set it.
  const TCasTable<TypeModeleTravailAFaire> LSixieme[] = {
      {"a sixth predefined template",
       OpCreer,
       Modele(OCMTAF_Pre_Revision, P1, u"Révisons"),
       {},
       essai::IssueDoublon},
      {"a predefined template deleted",
       OpSupprimer,
       {},
       [&] { return LLecon; },
       essai::IssueProtegee},
  };
  EXPECT_EQ(essai::VerifierCasTable(*B->Modeles, LSixieme), "");
  // Teacher 0 has the shared text and the five predefined templates, 1 + 5 = 6. The texts of P1
  // and P2 are not counted.
  EXPECT_EQ(B->Modeles->ListerModelesDuProfesseur(0).size(), 6u);
}

TEST_F(CahierDeTexteTest, DocumentsHomeworkPupilsAndAttachments) {
  const uint32_t P1 = Plain(B->Professeurs), P2 = Plain(B->Professeurs);
  const auto Document = [](uint32_t AProf, const char16_t* ALibelle) {
    return [=](TypeDocumentJoint& d) {
      d.NumeroProfesseur = AProf;
      d.LienExterne.LibellePublie = ALibelle;
    };
  };
  const uint32_t D1 = Ligne(B->Documents, Document(P1, u"cours.pdf"));
  // A label is unique for one teacher, not for the whole table, and a document must have a
  // teacher.
  const TCasTable<TypeDocumentJoint> LDocuments[] = {
      {"the teacher's label twice", OpCreer, Document(P1, u"cours.pdf"), {}, essai::IssueDoublon},
      {"another teacher's label", OpCreer, Document(P2, u"cours.pdf"), {}, essai::IssueAcceptee},
      {"no teacher", OpCreer, Document(0, u"x.pdf"), {}, essai::IssueReferenceManquante},
  };
  EXPECT_EQ(essai::VerifierCasTable(*B->Documents, LDocuments), "");
  // P2 is the second teacher created, so its number is 2; the folder is that number followed by
  // one backslash, written twice in the source as an escape.
  EXPECT_EQ(B->Documents->RepertoireDuProfesseur(P2), UString(u"2\\"));
  EXPECT_EQ(B->Documents->RepertoireDuProfesseur(999), UString());
  // The filler sets no kind of link, so a document left with its initial values counts as a file.
  EXPECT_TRUE(B->Documents->EstUnFichier(D1));
  EXPECT_FALSE(B->Documents->EstUnFichier(999));

  // T and C are each the first record of their own table and so share a number, which the
  // attachment cases below need.
  const uint32_t T = Travail(), C = Contenu(), E = Plain(B->Eleves);
  const auto Eleve = [=](uint32_t AEleve) {
    return [=](TypeRelationTravailAFaireEleve& r) {
      r.NumeroTravailAFaire = T;
      r.NumeroEleve = AEleve;
    };
  };
  const TCasTable<TypeRelationTravailAFaireEleve> LEleves[] = {
      {"a pupil", OpCreer, Eleve(E), {}, essai::IssueAcceptee},
      {"the pupil twice", OpCreer, Eleve(E), {}, essai::IssueDoublon},
      {"no pupil", OpCreer, Eleve(0), {}, essai::IssueReferenceManquante},
  };
  EXPECT_EQ(essai::VerifierCasTable(*B->TravauxEleves, LEleves), "");
  EXPECT_EQ(B->TravauxEleves->ListerElevesDuTravailAFaire(T), V{E});

  const auto Piece = [=](TypeGenreElementCDT AGenre, uint32_t AElement) {
    return [=](TypeRelationDocumentJointTAF& r) {
      r.NumeroDocumentJoint = D1;
      r.GenreElementCDT = AGenre;
      r.NumeroElementCDT = AElement;
    };
  };
  // The document is attached to a homework and then to a content with the same number. Both are
  // accepted, because the kind is part of the key; the repeated homework is not.
  const TCasTable<TypeRelationDocumentJointTAF> LPieces[] = {
      {"on a homework", OpCreer, Piece(tGECDT_TravailAFaire, T), {}, essai::IssueAcceptee},
      {"twice on the homework", OpCreer, Piece(tGECDT_TravailAFaire, T), {}, essai::IssueDoublon},
      {"on a content of the same number",
       OpCreer,
       Piece(tGECDT_ContenuDeCours, C),
       {},
       essai::IssueAcceptee},
  };
  EXPECT_EQ(essai::VerifierCasTable(*B->DocumentsElements, LPieces), "");
  EXPECT_EQ(B->DocumentsElements->ListerDocumentsDeLElement(T, tGECDT_TravailAFaire), V{D1});
  // The homework is created inside the call, so nothing can be attached to it and the list is
  // empty.
  EXPECT_EQ(B->DocumentsElements->ListerDocumentsDeLElement(Travail(), tGECDT_TravailAFaire), V{});
  // D1 is still attached to two elements, which blocks its deletion.
  EXPECT_THROW(B->Documents->Supprimer(D1), EExceptionReferencementArticleSurSuppression);
}

TEST_F(CahierDeTexteTest, FolderTreeRootsRanksAndWalks) {
  const uint32_t N = Plain(B->Niveaux);
  const uint32_t P = Progression(u"Cinquième", N);
  const uint32_t LSansRacine = Progression(u"Vide", N);
  // The tree is R1 > S1 > S2, with R2 as a second root without children. The roots have ranks 1
  // and 2, the sub-folders 0.
  const uint32_t R1 = Dossier(P, 1), R2 = Dossier(P, 2), S1 = Dossier(P, 0), S2 = Dossier(P, 0);
  SousDossier(R1, S1, 1);
  SousDossier(S1, S2, 1);
  const uint32_t LSeul = Dossier(LSansRacine, 0);
  EXPECT_EQ(B->Dossiers->ListerDossiersRacinesDeLaProgression(P), (V{R1, R2}));
  // The second argument is the lowest rank wanted, so R1 with rank 1 is left out.
  EXPECT_EQ(B->Dossiers->ListerDossiersRacinesAPartirDe(P, 2), V{R2});
  // Rank 0 sorts before 1 and 2, so S1 and S2 come first although the roots were created before
  // them.
  EXPECT_EQ(B->Dossiers->ListerDossiersDeLaProgression(P), (V{S1, S2, R1, R2}))
      << "sub-folders first";
  EXPECT_EQ(B->Dossiers->DernierOrdre(LSansRacine), 0) << "sub-folders only";
  EXPECT_EQ(B->Dossiers->DernierOrdre(P), 2);
  // Without children the last rank is 0 here, not the -1 that the elements of an entry give.
  EXPECT_EQ(B->Arbre->DernierOrdreDesFils(R2), 0);
  EXPECT_EQ(B->Arbre->GetNumeroDossierPere(S2), S1);
  EXPECT_TRUE(B->Arbre->EstDossierRacine(R1));

  // The walk climbs from S2 through S1 to R1, so a grandchild counts as a descendant; the opposite
  // direction does not.
  EXPECT_TRUE(B->Arbre->EstDescendantDe(S2, R1));
  EXPECT_FALSE(B->Arbre->EstDescendantDe(R1, S2));
  EXPECT_FALSE(B->Arbre->EstDescendantDe(S1, S1)) << "not recorded under itself";
  EXPECT_FALSE(B->Arbre->EstDescendantDe(0, R1));
  // The table accepts a folder as its own parent, and the walk then answers true, since that
  // parent really is recorded.
  SousDossier(LSeul, LSeul);
  EXPECT_TRUE(B->Arbre->EstDescendantDe(LSeul, LSeul)) << "recorded under itself";

  const TCasTable<TypeRelationDossierProgression> LCas[] = {
      {"a second parent",
       OpCreer,
       [=](auto& r) {
         // S1 already lies under R1. A folder has one parent at most, so R2 cannot take it as
         // well.
         r.NumeroPere = R2;
         r.NumeroFils = S1;
       },
       {},
       essai::IssueDoublon},
      {"a folder that does not exist",
       OpCreer,
       [=](auto& r) {
         r.NumeroPere = R2;
         r.NumeroFils = 999;
       },
       {},
       essai::IssueReferenceManquante},
  };
  EXPECT_EQ(essai::VerifierCasTable(*B->Arbre, LCas), "");
}

// The table accepts two folders that are each other's parent, so the walks themselves must stop.
// One that did not would hang this test rather than fail it.
TEST_F(CahierDeTexteTest, ACycleWrittenIntoTheTreeEndsEveryWalk) {
  const uint32_t P = Progression(u"Boucle", Plain(B->Niveaux));
  const uint32_t A = Dossier(P, 0), C = Dossier(P, 0), LAutre = Dossier(P, 1);
  SousDossier(A, C);
  SousDossier(C, A);
  // Climbing from A meets C and then A again without reaching LAutre, so the walk has to end with
  // false.
  EXPECT_FALSE(B->Arbre->EstDescendantDe(A, LAutre));
  EXPECT_TRUE(B->Arbre->EstDescendantDe(A, C));
  // Each folder of the loop has a parent, so neither is a root.
  EXPECT_FALSE(B->Arbre->EstDossierRacine(A));
}

TEST_F(CahierDeTexteTest, PlacementsAndTheTeachersOfProgressions) {
  const uint32_t N1 = Plain(B->Niveaux), N2 = Plain(B->Niveaux);
  // Created out of alphabetical order, Zoologie, Algèbre, Mots, so that title order differs from
  // the order of the numbers.
  const uint32_t LZ = Progression(u"Zoologie", N1), LA = Progression(u"Algèbre", N1),
                 LM = Progression(u"Mots", N2);
  const uint32_t LDossier = Dossier(LA, 1);
  const uint32_t c = Contenu(), t = Travail();
  const auto Placer = [&](TypeGenreElementCDT AGenre, uint32_t AElement, int32_t AOrdre) {
    return Ligne(B->Placements, [&](TypeRelationDossierProgressionElement& r) {
      r.NumeroDossierProgression = LDossier;
      r.GenreElementCDT = AGenre;
      r.NumeroElementCDT = AElement;
      r.Ordre = AOrdre;
    });
  };
  const uint32_t LPlaceTravail = Placer(tGECDT_TravailAFaire, t, 1);
  Placer(tGECDT_ContenuDeCours, c, 2);
  // The rank is not part of the key: the same content in the same folder is refused even at the
  // free rank 3.
  EXPECT_THROW(Placer(tGECDT_ContenuDeCours, c, 3), EExceptionCreationImpossible)
      << "twice in one folder";
  EXPECT_EQ(B->Placements->ListerContenusDuDossier(LDossier), V{c});
  // The last rank is asked for the folder alone, without a kind: the homework has 1 and the
  // content 2.
  EXPECT_EQ(B->Placements->DernierOrdreDuDossier(LDossier), 2);
  EXPECT_EQ(B->Placements->GetNumeroDossierDeLElement(tGECDT_ContenuDeCours, c), LDossier);
  // A content that lies in no folder gives 0.
  EXPECT_EQ(B->Placements->GetNumeroDossierDeLElement(tGECDT_ContenuDeCours, Contenu()), 0u);
  EXPECT_TRUE(B->Placements->EstTravailAFaire(LPlaceTravail));
  EXPECT_FALSE(B->Placements->EstContenuDeCours(999));

  const auto Acces = [&](uint32_t AProgression, uint32_t AProf, bool AProprietaire) {
    return Ligne(B->ProfsProgression, [&](TypeRelationProgressionProfesseur& r) {
      r.NumeroProgression = AProgression;
      r.NumeroProfesseur = AProf;
      r.Proprietaire = AProprietaire;
    });
  };
  // Teacher 7 receives the three progressions and owns two of them; LM is shared with him without
  // ownership.
  for (uint32_t p : {LZ, LM, LA}) Acces(p, 7, p != LM);
  Acces(LA, 3, false);
  // A record of teacher 0, which the teachers' stand-in lets through: never
  // reached by a look-up for teacher 0.
  Acces(LZ, 0, false);
  EXPECT_FALSE(B->ProfsProgression->ProfesseurAProgression(LZ, 0));
  EXPECT_TRUE(B->ProfsProgression->ProfesseurAProgression(LA, 3));
  EXPECT_FALSE(B->ProfsProgression->ProfesseurAProgression(LM, 3));
  // Algèbre, Mots, Zoologie: sorted by title, although the accesses were recorded as LZ, LM, LA.
  EXPECT_EQ(B->ProfsProgression->ListerProgressionsDuProfesseurParTitre(7), (V{LA, LM, LZ}));
  // LM belongs to level N2 and drops out; the other two keep their title order.
  EXPECT_EQ(B->ProfsProgression->ListerProgressionsDuProfesseurPourNiveauEtMatiere(7, N1, 1),
            (V{LA, LZ}))
      << "title order, not the level's";
  // Teacher 3 comes first although 7 was recorded before, so the list goes by number. The owners'
  // list below leaves 3 out, his record having no ownership.
  EXPECT_EQ(B->ProfsProgression->ListerProfesseursDeLaProgression(LA), (V{3, 7}));
  EXPECT_EQ(B->ProfsProgression->ListerProprietairesDeLaProgression(LA).Count(), 1);
  // Asking for ownership this time makes no difference: one progression and one teacher allow a
  // single record.
  EXPECT_THROW(Acces(LA, 3, true), EExceptionCreationImpossible)
      << "a second record of the teacher";
}

TEST_F(CahierDeTexteTest, TextbookLicencesAndStructures) {
  const uint32_t P = Plain(B->Professeurs), E1 = Plain(B->Eleves), E2 = Plain(B->Eleves);
  const uint32_t M = Ligne(B->Manuels, [&](TypeIManuel& m) { m.NumeroProfesseur = P; });
  const auto Licence = [=](TypeGenreProprietaireIManuel AGenre, uint32_t AProprietaire,
                           const char16_t* ACle) {
    return [=](TypeRelationIManuelProprietaire& r) {
      r.NumeroIManuel = M;
      r.GenreProprietaire = AGenre;
      r.NumeroProprietaire = AProprietaire;
      r.CleActivation = ACle;
    };
  };
  const uint32_t L = Ligne(B->Licences, Licence(PIM_Eleve, E1, u"CANARI-7731"));
  // Licence does not set Statut, so the 4 read back does not come from the test.
  EXPECT_EQ(B->Licences->Article(L).Statut, 4);
  // Two rules meet here: an activation key belongs to one licence, compared without regard to
  // case, and an owner has one licence per textbook. The third case brings a new key, so its
  // refusal comes from the second rule.
  const TCasTable<TypeRelationIManuelProprietaire> LLicences[] = {
      {"a key another licence holds",
       OpCreer,
       Licence(PIM_Eleve, E2, u"CANARI-7731"),
       {},
       essai::IssueDoublon},
      {"that key in small letters",
       OpCreer,
       Licence(PIM_Eleve, E2, u"canari-7731"),
       {},
       essai::IssueDoublon},
      {"a second licence of the pupil",
       OpCreer,
       Licence(PIM_Eleve, E1, u"AUTRE"),
       {},
       essai::IssueDoublon},
      {"a pupil who does not exist",
       OpCreer,
       Licence(PIM_Eleve, 999, u"X"),
       {},
       essai::IssueReferenceManquante},
      {"the teacher's licence",
       OpCreer,
       Licence(PIM_Professeur, P, u"PROF"),
       {},
       essai::IssueAcceptee},
  };
  EXPECT_EQ(essai::VerifierCasTable(*B->Licences, LLicences), "");
  EXPECT_EQ(B->Licences->ChercherParCleActivation(u"CANARI-7731"), L);
  // The look-up is stricter than the uniqueness rule: it respects case, so the key in small
  // letters is refused as a duplicate yet not found.
  EXPECT_EQ(B->Licences->ChercherParCleActivation(u"canari-7731"), 0u);
  EXPECT_EQ(B->Licences->ListerLicencesDuProprietaire(E1, PIM_Eleve), V{L});
  // The text form of a licence must not show its activation key. The test searches for the start
  // of the key, and a failure prints the whole text.
  const UString LTexte =
      TexteValeur(InfoType<TypeRelationIManuelProprietaire>(), &B->Licences->Article(L));
  EXPECT_EQ(LTexte.find(u"CANARI"), UString::npos) << VersUtf8(LTexte);

  const auto Structure = [=](TypeGenreRessource AGenre, uint32_t ARessource) {
    return [=](TypeRelationIManuelRessource& r) {
      r.NumeroIManuel = M;
      r.GenreRessource = AGenre;
      r.NumeroRessource = ARessource;
    };
  };
  // The first class and the first group have the same number, so it is the kind that keeps the two
  // structures apart.
  const uint32_t K = Plain(B->Classes), G = Plain(B->Groupes);
  const TCasTable<TypeRelationIManuelRessource> LStructures[] = {
      {"a class", OpCreer, Structure(TypeGenreRessource::Classe, K), {}, essai::IssueAcceptee},
      {"a group of the same number",
       OpCreer,
       Structure(TypeGenreRessource::Groupe, G),
       {},
       essai::IssueAcceptee},
      {"the class twice",
       OpCreer,
       Structure(TypeGenreRessource::Classe, K),
       {},
       essai::IssueDoublon},
      {"a class that does not exist",
       OpCreer,
       Structure(TypeGenreRessource::Classe, 999),
       {},
       essai::IssueReferenceManquante},
  };
  EXPECT_EQ(essai::VerifierCasTable(*B->Structures, LStructures), "");
  // The two accepted cases left their records; the refused ones left none.
  EXPECT_EQ(B->Structures->ListerRessourcesDuManuel(M).size(), 2u);
  // Licences and structures still refer to the textbook, so its deletion must throw.
  EXPECT_THROW(B->Manuels->Supprimer(M), EExceptionReferencementArticleSurSuppression);
}

}  // namespace tables_sco_cahier_de_texte_test

}  // namespace tessaron
