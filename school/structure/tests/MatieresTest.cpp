// The subjects and meta-subjects services: the rules of the default
// meta-subject (normalised labels, the dictionary and its file, packed
// marks), the creations and the two predefined subjects, the values
// relations follow, the meta-subject change with its grading data, the
// subject's deletion cascade with its locks, the meta-subjects' protection,
// deletion and sweep, and the rights of the administrator operations.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "essais/RefusEssai.h"
#include "school/interfaces/forecast/ServiceSco_RelationDisciplineStructurePRV.h"
#include "school/interfaces/grading/ServiceSco_RelationElevePilierDeCompetence.h"
#include "school/interfaces/grading/ServiceSco_RelationMatiereEleve.h"
#include "school/interfaces/grading/ServiceSco_RelationMetaMatiereEleve.h"
#include "school/interfaces/grading/ServiceSco_RelationNiveauMetaMatiere.h"
#include "school/interfaces/grading/ServiceSco_RelationProfMetaMatiere.h"
#include "school/interfaces/life/ServiceSco_RelationMatiereEleveGEP.h"
#include "school/interfaces/settings/ServiceSco_ParametresConfiguration.h"
#include "school/interfaces/settings/ServiceSco_RelationFamille.h"
#include "school/interfaces/structure/ServiceSco_Correspondance.h"
#include "school/interfaces/structure/ServiceSco_Matiere.h"
#include "school/interfaces/structure/ServiceSco_MatiereGEP.h"
#include "school/interfaces/structure/ServiceSco_MetaMatiere.h"
#include "school/interfaces/structure/ServiceSco_RelationClasseMatiere.h"
#include "school/interfaces/structure/ServiceSco_RelationMatiereMEF.h"
#include "school/interfaces/structure/ServiceSco_RelationMatiereMatiereGEP.h"
#include "school/interfaces/structure/ServiceSco_SousMatiere.h"
#include "school/interfaces/timetable/ServiceSco_ContrainteMatiereClasse.h"
#include "school/interfaces/timetable/ServiceSco_Cours.h"
#include "school/interfaces/timetable/ServiceSco_CoursLocal.h"
#include "school/interfaces/timetable/ServiceSco_SaisiePrecision.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/model/forecast/TableSco_AlignementMatierePrevisionnel.h"
#include "school/model/forecast/TableSco_AlignementPrevisionnel.h"
#include "school/model/forecast/TableSco_RelationDisciplineStructurePRV.h"
#include "school/model/forecast/TableSco_StructurePRV.h"
#include "school/model/grading/ArithmetiqueNotes.h"
#include "school/model/grading/CumulsProfesseur.h"
#include "school/model/grading/TableSco_Service.h"
#include "school/model/grading/TablesScoBulletins.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/grading/TablesScoExamens.h"
#include "school/model/grading/TablesScoHistoriques.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_RelationMatiereEleveGEP.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TableSco_RelationProfMatiere.h"
#include "school/model/settings/TablesScoAdministration.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Correspondance.h"
#include "school/model/structure/TableSco_Discipline.h"
#include "school/model/structure/TableSco_EtablissementBase.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_MatiereGEP.h"
#include "school/model/structure/TableSco_MetaMatiere.h"
#include "school/model/structure/TableSco_RelationClasseMatiere.h"
#include "school/model/structure/TableSco_RelationMatiereMEF.h"
#include "school/model/structure/TableSco_RelationMatiereMatiereGEP.h"
#include "school/model/structure/TableSco_SousMatiere.h"
#include "school/model/timetable/TableSco_ContrainteMatiereClasse.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_SaisiePrecision.h"
#include "school/structure/MatiereRegles.h"
#include "school/structure/SuppressionMatiere.h"
#include "school/structure/tests/DoublesSuppressionEssai.h"
#include "school/structure/tests/EcoleEssai.h"

namespace tessaron {

// Declared outside the unnamed namespace because they are defined elsewhere in tessaron; inside it
// they would be other functions, local to this file, and would not link. The remote callers of the
// rights tests need them.
const TDeclarationService& DeclarationServiceMatiere();
const TDeclarationService& DeclarationServiceMetaMatiere();
const TDeclarationService& DeclarationServiceMatiereGEP();

namespace {

using essai::Refus;
using essai_structure::TConnexion;
using essai_structure::TDouble;
using essai_structure::TEcoleEssai;
using essai_structure::TJournal;

std::string N(uint32_t n) {
  return std::to_string(n);
}
// Joins the numbers with commas and no spaces, as in "4,7", and gives an empty string for an empty
// list. The expected journal lines are built on this exact form, so changing it changes what the
// tests compare.
std::string Liste(std::span<const uint32_t> l) {
  std::string s;
  for (uint32_t n : l) s += (s.empty() ? "" : ",") + N(n);
  return s;
}

// --- The rules.

TEST(MatiereRegles, NormalisationDansLOrdreDesRegles) {
  // Each pair is a label and its key. A matching prefix replaces the whole label, so the class
  // level in "Français 6e" disappears; with no match the label is only trimmed, as "  Histoire  "
  // shows. "Math LV2" matches two rules and the later one gives "LV2".
  const struct {
    const char16_t* Libelle;
    const char16_t* Attendu;
  } LCas[] = {
      {u"Français 6e", u"FRANCAIS"},
      {u"francais", u"FRANCAIS"},
      {u"FRANÇAIS", u"FRANÇAIS"},  // not a listed prefix: the label trimmed
      {u"Mathématiques 4e", u"MATHEMATIQUES"},
      {u"mATHS", u"mATHS"},  // near miss: the case of the prefix counts
      {u"  Histoire  ", u"Histoire"},
      {u"Anglais LV2", u"LV2"},
      {u"lv1 allemand", u"LV1"},
      {u"Physique-chimie", u"PHYSIQUE-CHIMIE"},
      {u"Chimie", u"Chimie"},  // near miss: "chimie" and "CHIMIE" only
      {u"Technologie", u"Technologie"},
      {u"technologie", u"TECHNOLOGIE"},
      // A later rule overrides an earlier one.
      {u"Math LV2", u"LV2"},
      {u"LV2 chimie", u"PHYSIQUE-CHIMIE"},
      {u" Math", u"Math"},  // tested on the untrimmed label
  };
  for (const auto& c : LCas)
    EXPECT_EQ(NormaliserLibelleMatiere(c.Libelle), UString(c.Attendu)) << VersUtf8(c.Libelle);
}

TEST(MatiereRegles, CodesDesMatieresPredefinies) {
  // The code is the first six characters of the trimmed label in capitals, accents kept: "Matière"
  // gives "MATIÈR". A shorter label is neither padded nor refused, so " ab " gives "AB".
  EXPECT_EQ(CodeMatierePredefinie(u"Matière non désignée"), u"MATIÈR");
  EXPECT_EQ(CodeMatierePredefinie(u"Réservation de salle"), u"RÉSERV");
  EXPECT_EQ(CodeMatierePredefinie(u" ab "), u"AB");
}

TEST(MatiereRegles, AdditionDesNotesCompactees) {
  // A packed mark keeps the whole part above the low byte and the hundredths in it. Adding the
  // integers directly would not carry at 100: 12.50 + 3.75 would leave 15 and 125 hundredths where
  // 16.25 is wanted. The cases of 99 and 100 hundredths stand on both sides of that carry.
  auto Note = [](uint32_t u, uint32_t c) { return u * 256 + c; };
  const struct {
    uint32_t A, B, Somme;
  } LCas[] = {
      {Note(12, 50), Note(3, 75), Note(16, 25)},
      {Note(12, 50), Note(3, 49), Note(15, 99)},
      {Note(12, 50), Note(3, 50), Note(16, 0)},
      {Note(0, 99), Note(0, 99), Note(1, 98)},
      {0, Note(7, 5), Note(7, 5)},
  };
  for (const auto& c : LCas) EXPECT_EQ(AjouterNotesCompactees(c.A, c.B), c.Somme);
}

// A program folder in a temporary folder, with or without the file.
class DictMatieres : public ::testing::Test {
 protected:
  // The test's name is part of the folder's name, so the tests of this fixture do not share a
  // folder within a run. Only the Win64 folder is made; the "prog" the tests pass is a path and
  // never an existing file.
  DictMatieres() {
    Racine = std::filesystem::temp_directory_path() /
             ("dict_matieres_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
              "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(Racine / "Win64");
  }
  ~DictMatieres() override { std::filesystem::remove_all(Racine); }
  // The content is no real dBase file and need not be, because the tests supply their own reader.
  // The temporary stream closes at the end of the statement, so the file is complete before
  // anything looks for it.
  void PoserFichier() { std::ofstream(Racine / "Matieres.dbf") << "dbf"; }

  std::filesystem::path Racine;
  // The paths handed to the test's reader, which tell whether it was called and for which file.
  std::vector<std::filesystem::path> Lus;
};

TEST_F(DictMatieres, SansFichierLesTrenteLibelles) {
  // The reader records its argument, so the empty Lus below proves that a missing file is noticed
  // before any attempt to read it.
  const auto d = RemplirDictMatieres(Racine / "Win64" / "prog", [&](const auto& f) {
    Lus.push_back(f);
    return std::vector<std::pair<UString, UString>>{};
  });
  EXPECT_EQ(d.size(), 30u);
  EXPECT_EQ(d.at(u"MATHÉMATIQUES"), u"MATHÉMATIQUES");
  EXPECT_FALSE(d.contains(u"Non désignée"));
  EXPECT_TRUE(Lus.empty());
}

TEST_F(DictMatieres, LeFichierDuDossierParentDeWin64) {
  PoserFichier();
  // Five entries are read and two are added to the 30 predefined labels, which makes 32: the first
  // "ANGLAIS" and the unaccented "MATHEMATIQUES". The second "ANGLAIS", the entry without a value
  // and the one for "LV2" change nothing.
  const auto d = RemplirDictMatieres(Racine / "Win64" / "prog", [&](const auto& f) {
    Lus.push_back(f);
    return std::vector<std::pair<UString, UString>>{{u"ANGLAIS", u"LV1"},
                                                    {u"ANGLAIS", u"LV2"},  // the first wins
                                                    {u"ESPAGNOL", u""},    // no value: skipped
                                                    {u"LV2", u"AUTRE"},    // predefined: kept
                                                    {u"MATHEMATIQUES", u"MATHÉMATIQUES"}};
  });
  // Also shows that the reader runs once, on the file of the folder above Win64. The assertion
  // stops the test here because the counts below mean nothing without that reading.
  ASSERT_EQ(Lus, std::vector<std::filesystem::path>{Racine / "Matieres.dbf"});
  EXPECT_EQ(d.size(), 32u);
  EXPECT_EQ(d.at(u"ANGLAIS"), u"LV1");
  EXPECT_FALSE(d.contains(u"ESPAGNOL"));
  EXPECT_EQ(d.at(u"LV2"), u"LV2");
  EXPECT_EQ(d.at(u"MATHEMATIQUES"), u"MATHÉMATIQUES");
  // Beside an executable that is not in Win32 or Win64: its own folder.
  EXPECT_EQ(CheminMatieresDbf(Racine / "prog"), Racine / "Matieres.dbf");
  EXPECT_EQ(CheminMatieresDbf(Racine / "Win32" / "prog"), Racine / "Matieres.dbf");
}

TEST_F(DictMatieres, UnFichierAbimeOuSansLecteurLaisseLesTrenteLibelles) {
  PoserFichier();
  const auto d = RemplirDictMatieres(Racine / "Win64" / "prog", [](const auto&) {
    throw Exception(u"en-tête dBASE invalide");
    // Never reached, but without it the lambda would return void and could not serve as a reader.
    return std::vector<std::pair<UString, UString>>{};
  });
  EXPECT_EQ(d.size(), 30u);
  // The file is there but the reader is empty: it must not be called, and the predefined labels
  // remain.
  EXPECT_EQ(RemplirDictMatieres(Racine / "Win64" / "prog", TLecteurMatieresDbf()).size(), 30u);
}

// --- The doubles of the services the subjects reach.

class TSousMatieresEssai : public TDouble, public TNonApplicable_IServiceSousMatiere {
 public:
  TS_CLASSE(TSousMatieresEssai, TDouble)
  TS_INTERFACES(IServiceSousMatiere)
  using TDouble::TDouble;
  // Writes a real row besides noting the call, and returns its number, so later steps find the
  // sub-subject as they would with the service.
  void Creer(uint32_t m, const UString& l, uint32_t& ANumeroCree) override {
    J->Noter("SousMatiere.Creer " + N(m) + " " + VersUtf8(l));
    TypeSousMatiere r;
    r.NumeroMatiereMere = m;
    r.Libelle = l;
    ANumeroCree = B->XiSousMatiere()->CreerArticle(r);
  }
  // The call is noted before the row is removed. A test that puts this same text in the journal's
  // Echecs makes the call fail at that point, with the row still in the table; the test of a
  // failure after the locks depends on this order.
  void Supprimer(uint32_t n) override {
    J->Noter("SousMatiere.Supprimer " + N(n));
    B->XiSousMatiere()->Supprimer(n);
  }
};

class TContraintesEssai : public TDouble, public TNonApplicable_IServiceContrainteMatiereClasse {
 public:
  TS_CLASSE(TContraintesEssai, TDouble)
  TS_INTERFACES(IServiceContrainteMatiereClasse)
  using TDouble::TDouble;
  // Noted only: no constraint row is made. A test that needs one in the table has to insert it, as
  // Referencer does.
  void Initialiser(uint32_t a, uint32_t b, const TypeIncompatibiliteMatiereClasse&) override {
    J->Noter("Contrainte.Initialiser " + N(a) + " " + N(b));
  }
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> l, bool s,
                                   const TypeOptionOperationTableau&) override {
    // The flag is written as 0 or 1 after the list, so the expected text also checks the value the
    // deletion passes for it.
    J->Noter("Contrainte.SupprimerTableau " + Liste(l) + " " + N(s));
    for (uint32_t n : l) B->XiContrainteMatiereClasse()->Supprimer(n);
    return nullptr;
  }
};

class TRelationsMEFEssai : public TDouble, public TNonApplicable_IServiceRelationMatiereMEF {
 public:
  TS_CLASSE(TRelationsMEFEssai, TDouble)
  TS_INTERFACES(IServiceRelationMatiereMEF)
  using TDouble::TDouble;
  // Leaves no trace in the journal, and neither does the next method. Tests that compare the whole
  // journal therefore do not notice calls to these two.
  IPtr<IResultat> ModifierEffectifTableau(std::span<const uint32_t>, uint32_t,
                                          const TypeOptionOperationTableau&) override {
    return nullptr;
  }
  void CreerSiNecessaireStructurePRVPourDureesDuGenre(uint32_t,
                                                      const TypeGenresDureePrev&) override {}
  // Writes the new size in each relation as well as noting the call, so a test can check both the
  // rows that moved and those that kept their own value.
  IPtr<IResultat> ModifierEffectifParGroupeTableau(std::span<const uint32_t> l, uint32_t v,
                                                   const TypeOptionOperationTableau&) override {
    J->Noter("RelationMatiereMEF.ModifierEffectifParGroupeTableau " + Liste(l) + " " + N(v));
    for (uint32_t n : l) {
      TypeRelationMatiereMEF r = B->XiRelationMatiereMEF()->Article(n);
      r.EffectifParGroupe = v;
      B->XiRelationMatiereMEF()->Modifier(n, r);
    }
    return nullptr;
  }
  // Unlike the group size above, the discipline is noted but not written: the relations keep their
  // old one, and only the call can be checked.
  IPtr<IResultat> ModifierDisciplineTableau(std::span<const uint32_t> l, uint32_t v,
                                            const TypeOptionOperationTableau&) override {
    J->Noter("RelationMatiereMEF.ModifierDisciplineTableau " + Liste(l) + " " + N(v));
    return nullptr;
  }
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> l,
                                   const TypeOptionOperationTableau&) override {
    J->Noter("RelationMatiereMEF.SupprimerTableau " + Liste(l));
    for (uint32_t n : l) B->XiRelationMatiereMEF()->Supprimer(n);
    return nullptr;
  }
};

class TPiliersEleveEssai : public TDouble,
                           public TNonApplicable_IServiceRelationElevePilierDeCompetence {
 public:
  TS_CLASSE(TPiliersEleveEssai, TDouble)
  TS_INTERFACES(IServiceRelationElevePilierDeCompetence)
  using TDouble::TDouble;
  // Always answers 0, so a caller gets no usable row number from here.
  void Creer(uint32_t, uint32_t, uint32_t, uint32_t, uint32_t& c) override { c = 0; }
  void Supprimer(uint32_t, bool) override {}
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t>, bool,
                                   const TypeOptionOperationTableau&) override {
    return nullptr;
  }
  // The two flags are the language mark before and after the change, written side by side: a mark
  // taken away reads "10". This is the only method of the double that leaves a line in the
  // journal.
  void AjouterLVESurChangementStickerLVE(uint32_t m, bool a, bool b) override {
    J->Noter("ElevePilier.AjouterLVE " + N(m) + " " + N(a) + N(b));
  }
};

class TMetaElevesEssai : public TDouble, public TNonApplicable_IServiceRelationMetaMatiereEleve {
 public:
  TS_CLASSE(TMetaElevesEssai, TDouble)
  TS_INTERFACES(IServiceRelationMetaMatiereEleve)
  using TDouble::TDouble;
  // Really removes the relations, which the deletion of a subject needs, while the creation just
  // below only notes its arguments. After a creation the table is therefore still empty.
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> l,
                                   const TypeOptionOperationTableau&) override {
    J->Noter("MetaMatiereEleve.SupprimerTableau " + Liste(l));
    for (uint32_t n : l) B->XiRelationMetaMatiereEleve()->Supprimer(n);
    return nullptr;
  }
  // The text gives the pupils, the meta-subject, the third argument and then the subject. As no
  // row is made, a test that wants something to delete must insert the relation itself.
  IPtr<IResultat> CreerTableauPourTableauEleve(std::span<const uint32_t> l, uint32_t m, uint32_t s,
                                               uint32_t x,
                                               const TypeOptionOperationTableau&) override {
    J->Noter("MetaMatiereEleve.CreerTableauPourTableauEleve " + Liste(l) + " " + N(m) + " " + N(s) +
             " " + N(x));
    return nullptr;
  }
};

class TFamillesEssai : public TDouble, public TNonApplicable_IServiceRelationFamille {
 public:
  TS_CLASSE(TFamillesEssai, TDouble)
  TS_INTERFACES(IServiceRelationFamille)
  using TDouble::TDouble;
  // The rows are removed for real, so a deletion that is later undone has something to restore; a
  // test checks that the family relation is back after a failure.
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> l,
                                   const TypeOptionOperationTableau&) override {
    J->Noter("Famille.SupprimerTableau " + Liste(l));
    for (uint32_t n : l) B->XiRelationFamille()->Supprimer(n);
    return nullptr;
  }
};

class TClassesMatiereEssai : public TDouble, public TNonApplicable_IServiceRelationClasseMatiere {
 public:
  TS_CLASSE(TClassesMatiereEssai, TDouble)
  TS_INTERFACES(IServiceRelationClasseMatiere)
  using TDouble::TDouble;
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> l,
                                   const TypeOptionOperationTableau&) override {
    J->Noter("ClasseMatiere.SupprimerTableau " + Liste(l));
    for (uint32_t n : l) B->XiRelationClasseMatiere()->Supprimer(n);
    return nullptr;
  }
};

class TMatieresElevesEssai : public TDouble, public TNonApplicable_IServiceRelationMatiereEleve {
 public:
  TS_CLASSE(TMatieresElevesEssai, TDouble)
  TS_INTERFACES(IServiceRelationMatiereEleve)
  using TDouble::TDouble;
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> l,
                                   const TypeOptionOperationTableau&) override {
    J->Noter("MatiereEleve.SupprimerTableau " + Liste(l));
    for (uint32_t n : l) B->XiRelationMatiereEleve()->Supprimer(n);
    return nullptr;
  }
};

class TPrecisionsEssai : public TDouble, public TNonApplicable_IServiceSaisiePrecision {
 public:
  TS_CLASSE(TPrecisionsEssai, TDouble)
  TS_INTERFACES(IServiceSaisiePrecision)
  using TDouble::TDouble;
  // Points each row at the new subject and deletes none: a precision outlives the subject it
  // named.
  IPtr<IResultat> ModifierMatiereTableau(std::span<const uint32_t> l, uint32_t m,
                                         const TypeOptionOperationTableau&) override {
    J->Noter("SaisiePrecision.ModifierMatiereTableau " + Liste(l) + " " + N(m));
    for (uint32_t n : l) {
      TypeSaisiePrecision r = B->XiSaisiePrecision()->Article(n);
      r.NumeroMatierePrecisee = m;
      B->XiSaisiePrecision()->Modifier(n, r);
    }
    return nullptr;
  }
};

class TCorrespondancesEssai : public TDouble, public TNonApplicable_IServiceCorrespondance {
 public:
  TS_CLASSE(TCorrespondancesEssai, TDouble)
  TS_INTERFACES(IServiceCorrespondance)
  using TDouble::TDouble;
  // The option is part of the noted text here, unlike in the neighbouring doubles, so the cascade
  // test also pins that this step goes on after an error.
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> l,
                                   const TypeOptionOperationTableau& o) override {
    J->Noter("Correspondance.SupprimerTableau " + Liste(l) + " " + N(o));
    for (uint32_t n : l) B->XiCorrespondance()->Supprimer(n);
    return nullptr;
  }
};

class TSubstitutsEssai : public TDouble, public TNonApplicable_IServiceSubstitut {
 public:
  TS_CLASSE(TSubstitutsEssai, TDouble)
  TS_INTERFACES(IServiceSubstitut)
  using TDouble::TDouble;
  // The lock has no effect in the double. Its two lines in the journal are what the tests use to
  // check that it is released, after a failure too, and which steps run while it is held.
  void VerrouillerMajAnnulationsPourFairePlace() override { J->Noter("Substitut.Verrouiller"); }
  void DeverrouillerMajAnnulationsPourFairePlace() override { J->Noter("Substitut.Deverrouiller"); }
  // Moves the substitute course itself, as the service does for its whole
  // domain.
  uint32_t ModifierMatiere(uint32_t c, uint32_t m, uint32_t, const TypeDomaine&) override {
    // Both the course and its new subject are noted, so a test sees one line for each substitute
    // course where the normal courses share one call.
    J->Noter("Substitut.ModifierMatiere " + N(c) + " " + N(m));
    TypeCours k = B->XiCours()->Article(c);
    k.NumeroMatiere = m;
    B->XiCours()->Modifier(c, k);
    return c;
  }
};

class TNiveauxMetaEssai : public TDouble, public TNonApplicable_IServiceRelationNiveauMetaMatiere {
 public:
  TS_CLASSE(TNiveauxMetaEssai, TDouble)
  TS_INTERFACES(IServiceRelationNiveauMetaMatiere)
  using TDouble::TDouble;
  // Only noted, like the other calls of this double: no level relation is written or removed. The
  // number 0 returned by the assignment names no row.
  void Supprimer(uint32_t n) override { J->Noter("NiveauMeta.Supprimer " + N(n)); }
  void AffecterNiveauALaMetaMatiere(uint32_t v, uint32_t m, uint32_t& c) override {
    J->Noter("NiveauMeta.Affecter " + N(v) + " " + N(m));
    c = 0;
  }
};

class TProfsMetaEssai : public TDouble, public TNonApplicable_IServiceRelationProfMetaMatiere {
 public:
  TS_CLASSE(TProfsMetaEssai, TDouble)
  TS_INTERFACES(IServiceRelationProfMetaMatiere)
  using TDouble::TDouble;
  void Supprimer(uint32_t n) override { J->Noter("ProfMeta.Supprimer " + N(n)); }
  // The teacher, the meta-subject and the level are noted and no row is made. Tests that read the
  // sums themselves register the double that follows instead.
  void Creer(uint32_t p, uint32_t m, uint32_t v, uint32_t& c) override {
    J->Noter("ProfMeta.Creer " + N(p) + " " + N(m) + " " + N(v));
    c = 0;
  }
  void Modifier(uint32_t n, TypeRelationProfMetaMatiere&) override {
    J->Noter("ProfMeta.Modifier " + N(n));
  }
};

// The teachers' aggregate rows, created and written in the table.
class TProfsMetaTableEssai : public TDouble, public TNonApplicable_IServiceRelationProfMetaMatiere {
 public:
  TS_CLASSE(TProfsMetaTableEssai, TDouble)
  TS_INTERFACES(IServiceRelationProfMetaMatiere)
  using TDouble::TDouble;
  // Starts from the defaults and sets the three keys by which an aggregate is later found. Nothing
  // is noted, so this double suits tests that look at the table and not at the calls.
  void Creer(uint32_t p, uint32_t m, uint32_t v, uint32_t& c) override {
    TypeRelationProfMetaMatiere r;
    B->XiRelationProfMetaMatiere()->ValeursParDefaut(r);
    r.NumeroProfesseur = p;
    r.NumeroMetaMatiere = m;
    r.NumeroNiveau = v;
    c = B->XiRelationProfMetaMatiere()->CreerArticle(r);
  }
  void Modifier(uint32_t n, TypeRelationProfMetaMatiere& r) override {
    B->XiRelationProfMetaMatiere()->Modifier(n, r);
  }
};

class Matieres : public ::testing::Test {
 protected:
  // Every double is registered before the two services are fetched and used. A service that the
  // code reaches without a double or a real one in E.Proxies raises an error, which some deletion
  // tests bring about on purpose.
  Matieres() {
    using essai_structure::InscrireDouble;
    auto* L = &E.Proxies;
    TBaseXiSco* b = &*E.Base;
    TJournal* j = &E.Journal;
    InscrireDouble<IServiceSousMatiere, TSousMatieresEssai>(L, b, j);
    InscrireDouble<IServiceContrainteMatiereClasse, TContraintesEssai>(L, b, j);
    InscrireDouble<IServiceRelationMatiereMEF, TRelationsMEFEssai>(L, b, j);
    SubstituerDouble<IServiceRelationElevePilierDeCompetence, TPiliersEleveEssai>(L, b, j);
    InscrireDouble<IServiceRelationMetaMatiereEleve, TMetaElevesEssai>(L, b, j);
    InscrireDouble<IServiceRelationFamille, TFamillesEssai>(L, b, j);
    InscrireDouble<IServiceRelationClasseMatiere, TClassesMatiereEssai>(L, b, j);
    InscrireDouble<IServiceRelationMatiereEleve, TMatieresElevesEssai>(L, b, j);
    InscrireDouble<IServiceSaisiePrecision, TPrecisionsEssai>(L, b, j);
    InscrireDouble<IServiceCorrespondance, TCorrespondancesEssai>(L, b, j);
    InscrireDouble<IServiceSubstitut, TSubstitutsEssai>(L, b, j);
    S = E.Service<IServiceMatiere>();
    MM = E.Service<IServiceMetaMatiere>();
    // The empty subject, the table's default article.
    TypeMatiere r;
    T()->ValeursParDefaut(r);
    r.OrigineCreation = OCMa_Vide;
    // The table must know this number, because a deletion hands the precisions and the forecast
    // alignments over to NumeroMatiereVide(). Without it the cascade test would have no
    // destination to compare with.
    T()->SetNumeroMatiereVide(T()->CreerArticle(r));
  }
  TXiMatiere* T() { return E.Base->XiMatiere(); }
  TXiMetaMatiere* TM() { return E.Base->XiMetaMatiere(); }
  // Writes directly in the table, past the service, which lets a test make a meta-subject of any
  // origin, the predefined ones included.
  uint32_t Meta(const char16_t* ALibelle,
                TypeOrigineCreationMetaMatiere AOrigine = OCMM_Utilisateur) {
    TypeMetaMatiere r;
    TM()->ValeursParDefaut(r);
    r.Libelle = ALibelle;
    r.OrigineCreation = AOrigine;
    return TM()->CreerArticle(r);
  }
  // Goes through the service, so the rules of creation apply. With AMeta at 0 the service picks or
  // makes the meta-subject from the label. The fixed colour is the one a test looks for on the
  // meta-subject, and the two false values ask for no written or oral sub-subject.
  uint32_t Creer(const char16_t* ALibelle, const char16_t* ACode = u"", uint32_t AMeta = 0) {
    uint32_t n = 0;
    S->Creer(ALibelle, ACode, AMeta, 0x123456, false, false, n);
    return n;
  }
  template <class R>
  uint32_t Ligne(TXiSco<R>* t, R r) {
    return E.Refs.Creer(t, r);
  }

  // Declared before the services so that it is destroyed after them: S and MM are released while
  // the base and the proxies still exist.
  TEcoleEssai E;
  IPtr<IServiceMatiere> S;
  IPtr<IServiceMetaMatiere> MM;
};

// --- Creations and the default meta-subject.

TEST_F(Matieres, LeLibelleDonneSaMetaMatiereCasseEtAccentsIgnores) {
  const uint32_t LMaths = Meta(u"MATHÉMATIQUES", OCMM_Pre_Mathematiques);
  // The label is first reduced to its key, "MATHEMATIQUES", which then matches the accented label
  // of the existing meta-subject. The level "4e" plays no part.
  const uint32_t m = Creer(u"Mathématiques 4e", u"MA4");
  EXPECT_EQ(T()->Article(m).NumeroMetaMatiere, LMaths);
  EXPECT_FALSE(T()->Article(m).EstLVE);
  // The subject's colour went to its meta-subject.
  EXPECT_EQ(TM()->Article(LMaths).CouleurMeta, 0x123456);
  // No meta-subject of that label: one is made, labelled by the key.
  const uint32_t h = Creer(u"Histoire", u"HI");
  const uint32_t LNouvelle = T()->Article(h).NumeroMetaMatiere;
  ASSERT_NE(LNouvelle, 0u);
  EXPECT_EQ(TM()->Article(LNouvelle).Libelle, u"Histoire");
}

TEST_F(Matieres, UneMetaMatiereCreeeSansCorrespondance) {
  // "Maths" has the key "MATHEMATIQUES" and the table holds no meta-subject to match it. The new
  // one takes the key as its label, without the accent, and counts as made by the user.
  const uint32_t m = Creer(u"Maths", u"MA");
  const uint32_t LMeta = T()->Article(m).NumeroMetaMatiere;
  ASSERT_NE(LMeta, 0u);
  EXPECT_EQ(TM()->Article(LMeta).Libelle, u"MATHEMATIQUES");
  EXPECT_EQ(TM()->Article(LMeta).OrigineCreation, OCMM_Utilisateur);
}

TEST_F(Matieres, LaLangueVivanteResteMarqueeHorsDesLangues) {
  const uint32_t LV2 = Meta(u"LV2", OCMM_Pre_LV2);
  const uint32_t LArts = Meta(u"ARTS");
  // No argument asks for the language mark: it comes from the meta-subject, whose origin is LV2.
  const uint32_t m = Creer(u"Anglais LV2", u"ANG2");
  EXPECT_EQ(T()->Article(m).NumeroMetaMatiere, LV2);
  EXPECT_TRUE(T()->Article(m).EstLVE);
  E.Journal.Appels.clear();
  // The move out of the languages leaves the mark alone. It follows the meta-subject on creation
  // but is not taken away by this change, and only ModifierEstLVE removes it below.
  S->ModifierMetaMatiere(m, LArts);
  EXPECT_EQ(T()->Article(m).NumeroMetaMatiere, LArts);
  EXPECT_TRUE(T()->Article(m).EstLVE);
  // The mark did not change: the pupils' competences are not asked.
  EXPECT_TRUE(E.Journal.De("ElevePilier").empty());
  S->ModifierEstLVE(m, false);
  EXPECT_EQ(E.Journal.De("ElevePilier"),
            std::vector<std::string>{"ElevePilier.AjouterLVE " + N(m) + " 10"});
}

TEST_F(Matieres, LesSousMatieresEcritPuisOral) {
  uint32_t m = 0;
  // The two true arguments ask for the written and the oral sub-subject, and the journal fixes
  // their order. The creation also sets up the constraint of the subject with itself, which is why
  // the same number appears twice.
  S->Creer(u"Anglais", u"ANG", Meta(u"LANGUES"), 0, true, true, m);
  EXPECT_EQ(E.Journal.De("SousMatiere"),
            (std::vector<std::string>{"SousMatiere.Creer " + N(m) + " Écrit",
                                      "SousMatiere.Creer " + N(m) + " Oral"}));
  EXPECT_EQ(E.Journal.De("Contrainte"),
            std::vector<std::string>{"Contrainte.Initialiser " + N(m) + " " + N(m)});
}

TEST_F(Matieres, LaMatiereNonDesigneeAdopteeUneSeuleFois) {
  // A subject typed by a user under the predefined label and code, still with its user origin. The
  // language mark is set on purpose, to show that adoption clears it.
  TypeMatiere r;
  T()->ValeursParDefaut(r);
  r.Libelle = u"Matière non désignée";
  r.Code = u"MATIÈR";
  r.EstLVE = true;
  const uint32_t LUtilisateur = T()->CreerArticle(r);
  uint32_t a = 0, b = 0;
  S->ChercherOuCreerNonDesignee(a);
  // The second call must find the adopted subject through its new origin and make nothing, hence
  // the same number.
  S->ChercherOuCreerNonDesignee(b);
  EXPECT_EQ(a, LUtilisateur);
  EXPECT_EQ(b, a);
  const TypeMatiere& m = T()->Article(a);
  EXPECT_EQ(m.OrigineCreation, OCMa_Util_NonDesignee);
  EXPECT_FALSE(m.EstLVE);
  // Adoption also attaches the subject to the undesignated meta-subject, which did not exist
  // before and must be made on the way; the next line checks that it is not 0.
  EXPECT_EQ(m.NumeroMetaMatiere, TM()->GetNumeroNonDesignee());
  EXPECT_NE(m.NumeroMetaMatiere, 0u);
  // The room reservation: made, with its code.
  uint32_t s = 0;
  S->ChercherOuCreerReservationSalle(s);
  EXPECT_NE(s, a);
  EXPECT_EQ(T()->Article(s).Code, u"RÉSERV");
  EXPECT_EQ(T()->Article(s).OrigineCreation, OCMa_Util_ReservationSalle);
}

// --- Values relations follow.

TEST_F(Matieres, LEffectifParGroupeSuitLesRelationsQuiLAvaient) {
  const uint32_t m = Creer(u"Allemand", u"ALL", Meta(u"LANGUES"));
  S->ModifierEffectifParGroupe(m, 15);
  // A relation of subject m with its own group size, which may or may not be the subject's.
  auto Relation = [&](uint32_t v) {
    TypeRelationMatiereMEF r;
    E.Base->XiRelationMatiereMEF()->ValeursParDefaut(r);
    r.NumeroMatiere = m;
    r.EffectifParGroupe = v;
    return Ligne(E.Base->XiRelationMatiereMEF(), r);
  };
  // Two relations hold the subject's 15 and one was set apart at 10. When the subject goes to 12,
  // a and c follow in a single call and b keeps its 10, since its value was not inherited.
  const uint32_t a = Relation(15), b = Relation(10), c = Relation(15);
  // Emptied because the whole journal is compared below and the creation of the subject has
  // already left lines in it.
  E.Journal.Appels.clear();
  S->ModifierEffectifParGroupe(m, 12);
  EXPECT_EQ(T()->Article(m).EffectifParGroupe, 12u);
  EXPECT_EQ(E.Journal.Appels,
            std::vector<std::string>{"RelationMatiereMEF.ModifierEffectifParGroupeTableau " + N(a) +
                                     "," + N(c) + " 12"});
  EXPECT_EQ(E.Base->XiRelationMatiereMEF()->Article(b).EffectifParGroupe, 10u);
}

class TDisciplinesPRVEssai : public TDouble,
                             public TNonApplicable_IServiceRelationDisciplineStructurePRV {
 public:
  TS_CLASSE(TDisciplinesPRVEssai, TDouble)
  TS_INTERFACES(IServiceRelationDisciplineStructurePRV)
  using TDouble::TDouble;
  // Notes the rows and the new discipline without writing them, so only the choice of rows is
  // checked.
  IPtr<IResultat> ModifierDisciplineTableau(std::span<const uint32_t> l, uint32_t d,
                                            const TypeOptionOperationTableau&) override {
    J->Noter("DisciplinePRV.ModifierDisciplineTableau " + Liste(l) + " " + N(d));
    return nullptr;
  }
};

TEST_F(Matieres, LaDisciplineSuitLesRelationsEtLesStructuresQuiLAvaient) {
  essai_structure::InscrireDouble<IServiceRelationDisciplineStructurePRV, TDisciplinesPRVEssai>(
      &E.Proxies, &*E.Base, &E.Journal);
  auto Discipline = [&](const char16_t* ACode) {
    TypeDiscipline d;
    E.Base->XiDiscipline()->ValeursParDefaut(d);
    d.Nom = ACode;
    d.Libelle = ACode;
    return Ligne(E.Base->XiDiscipline(), d);
  };
  const uint32_t d1 = Discipline(u"D1"), d2 = Discipline(u"D2"), d3 = Discipline(u"D3");
  const uint32_t m = Creer(u"Allemand", u"ALL", Meta(u"LANGUES"));
  S->ModifierDiscipline(m, d1);
  auto RelationMEF = [&](uint32_t d) {
    TypeRelationMatiereMEF r;
    E.Base->XiRelationMatiereMEF()->ValeursParDefaut(r);
    r.NumeroMatiere = m;
    r.NumeroDiscipline = d;
    return Ligne(E.Base->XiRelationMatiereMEF(), r);
  };
  const uint32_t a = RelationMEF(d1);
  // This relation has a discipline of its own, d3, and must be missing from the list handed to the
  // service.
  RelationMEF(d3);
  // The rows the structure's other references share hang on this subject.
  E.Refs.Utiliser(T(), m);
  TypeStructurePRV p;
  E.Base->XiStructurePRV()->ValeursParDefaut(p);
  p.NumeroMatiere = m;
  const uint32_t LStructure = Ligne(E.Base->XiStructurePRV(), p);
  uint32_t LRang = 0;
  auto RelationPRV = [&](uint32_t d) {
    TypeRelationDisciplineStructurePRV r;
    r.NumeroStructure = LStructure;
    // The rank rises with each call, so the two rows of the structure are numbered 1 and 2 and do
    // not collide.
    r.IndiceStructure = ++LRang;
    r.NumeroDiscipline = d;
    return Ligne(E.Base->XiRelationDisciplineStructurePRV(), r);
  };
  const uint32_t x = RelationPRV(d1);
  RelationPRV(d3);
  E.Journal.Appels.clear();
  // The subject goes from d1 to d2. In each of the two tables there is one row with d1, which
  // follows, and one with d3, which does not, so each service gets a list of exactly one number.
  S->ModifierDiscipline(m, d2);
  EXPECT_EQ(T()->Article(m).NumeroDiscipline, d2);
  EXPECT_EQ(E.Journal.Appels,
            (std::vector<std::string>{
                "RelationMatiereMEF.ModifierDisciplineTableau " + N(a) + " " + N(d2),
                "DisciplinePRV.ModifierDisciplineTableau " + N(x) + " " + N(d2)}));
}

// --- The meta-subject change.

TEST_F(Matieres, DeuxAppreciationsAnnuellesFusionnent) {
  // The change of meta-subject also reaches the level and teacher relations. The fixture does not
  // register these two services, so a test that moves a subject with a grading service brings its
  // own doubles.
  essai_structure::InscrireDouble<IServiceRelationNiveauMetaMatiere, TNiveauxMetaEssai>(
      &E.Proxies, &*E.Base, &E.Journal);
  essai_structure::InscrireDouble<IServiceRelationProfMetaMatiere, TProfsMetaEssai>(
      &E.Proxies, &*E.Base, &E.Journal);
  const uint32_t O = Meta(u"ANCIENNE"), N2 = Meta(u"NOUVELLE");
  const uint32_t m = Creer(u"Latin", u"LAT", O);
  TypeService v;
  E.Base->XiService()->ValeursParDefaut(v);
  v.GenreService = GS_Matiere;
  v.NumeroMatiere = m;
  const uint32_t LService = Ligne(E.Base->XiService(), v);
  // Two appreciations of the same service that differ by meta-subject and text. The pupil is not
  // set here; both rows must have the same one for the change to bring them together.
  auto Appreciation = [&](uint32_t AMeta, const char16_t* ATexte) {
    TypeAppreciationAnnuelle a;
    a.NumeroService = LService;
    a.NumeroMetaMatiere = AMeta;
    a.Libelle = ATexte;
    return Ligne(E.Base->XiAppreciationAnnuelle(), a);
  };
  const uint32_t LDeplacee = Appreciation(O, u"déplacée");
  const uint32_t LExistante = Appreciation(N2, u"existante");
  // A copy and not a reference, since the change below deletes this row and its pupil is still
  // compared afterwards.
  const TypeAppreciationAnnuelle LModele = E.Base->XiAppreciationAnnuelle()->Article(LDeplacee);
  S->ModifierMetaMatiere(m, N2);
  EXPECT_FALSE(E.Base->XiAppreciationAnnuelle()->ArticleExiste(LDeplacee));
  const TypeAppreciationAnnuelle& r = E.Base->XiAppreciationAnnuelle()->Article(LExistante);
  // The row already under the new meta-subject survives. It takes the moved text first, then a
  // line break, then its own text, so neither appreciation is lost.
  EXPECT_EQ(r.Libelle, u"déplacée\r\nexistante");
  EXPECT_EQ(r.NumeroMetaMatiere, N2);
  EXPECT_EQ(r.NumeroEleve, LModele.NumeroEleve);
}

// The new subject group's row of the teacher sums the assessments' shares
// as the grading services keep them: weighted by the coefficient, an
// assessment without an average adding nothing.
TEST_F(Matieres, LesMoyennesDesProfesseursSuiventLeGroupe) {
  essai_structure::InscrireDouble<IServiceRelationNiveauMetaMatiere, TNiveauxMetaEssai>(
      &E.Proxies, &*E.Base, &E.Journal);
  essai_structure::InscrireDouble<IServiceRelationProfMetaMatiere, TProfsMetaTableEssai>(
      &E.Proxies, &*E.Base, &E.Journal);
  const uint32_t N2 = Meta(u"NOUVELLE");
  const uint32_t m = Creer(u"Latin", u"LAT");
  TypeClasse k;
  E.Base->XiClasse()->ValeursParDefaut(k);
  k.Nom = u"4A";
  // The level is needed because the aggregate is found by teacher, meta-subject and level
  // together.
  k.NumeroNiveau = E.Niveau(OCN_Pre_4EME);
  const uint32_t LClasse = Ligne(E.Base->XiClasse(), k);
  TypeProfesseur p;
  E.Base->XiProfesseur()->ValeursParDefaut(p);
  p.Nom = u"PROF";
  const uint32_t LProf = Ligne(E.Base->XiProfesseur(), p);
  TypeService v;
  E.Base->XiService()->ValeursParDefaut(v);
  v.GenreService = GS_Matiere;
  v.NumeroMatiere = m;
  v.NumeroClasse = LClasse;
  v.NumeroProfesseur = LProf;
  const uint32_t LService = Ligne(E.Base->XiService(), v);
  // Makes an assessment of the service with the same deviation above and below. The day is added
  // to the date so that the two assessments do not fall on the same one.
  auto Devoir = [&](uint16_t AMoyenne, uint16_t AEcart, uint16_t ACoefficient, int AJour) {
    TypeDevoir d;
    E.Base->XiDevoir()->ValeursParDefaut(d);
    d.NumeroService = LService;
    d.DateCreation = 46000 + AJour;
    d.Moyenne = AMoyenne;
    d.EcartSup = d.EcartInf = AEcart;
    d.Coefficient = ACoefficient;
    Ligne(E.Base->XiDevoir(), d);
  };
  // This one alone makes the sums: the average 12.50 times the coefficient 2 gives 25.00, and the
  // deviation 1.00 times 2 gives 2.00.
  Devoir(note::ComposerNote(12, 50), note::ComposerNote(1, 0), note::ComposerNote(2, 0), 0);
  // An assessment without an average. Its coefficient of 1 must stay out too, or the coefficients
  // would add up to 3.00 where 2.00 is expected.
  Devoir(note::KNoteSansValeur, 0, note::ComposerNote(1, 0), 1);
  S->ModifierMetaMatiere(m, N2);
  const uint32_t r =
      note::ChercherAgregat(E.Base->XiRelationProfMetaMatiere(), {LProf, N2, k.NumeroNiveau});
  // 0 means that no aggregate was found, and the article read just below would not exist, so the
  // test stops here.
  ASSERT_NE(r, 0u);
  const TypeRelationProfMetaMatiere& a = E.Base->XiRelationProfMetaMatiere()->Article(r);
  EXPECT_EQ(a.Moyennes, note::ComposerNote(25, 0));
  EXPECT_EQ(a.EcartsSup, note::ComposerNote(2, 0));
  EXPECT_EQ(a.EcartsInf, note::ComposerNote(2, 0));
  EXPECT_EQ(a.Coefficients, note::ComposerNote(2, 0));
}

// The pupils registered for an exam of the subject's meta-subject get their
// relation to it on creation and on a change of meta-subject; for Latin,
// Greek and the regional language an exam of any of the three counts, and
// the relation names Latin.
TEST_F(Matieres, LesElevesDesExamensSuiventLaMetaMatiere) {
  const uint32_t LLatin = Meta(u"LATIN", OCMM_Pre_Latin);
  const uint32_t LGrec = Meta(u"GREC", OCMM_Pre_Grec);
  const uint32_t LMaths = Meta(u"MATHS");
  const uint32_t LArts = Meta(u"ARTS");
  // An exam and the relation that ties it to one meta-subject. The relation is what the service
  // has to go through to find the pupils to link.
  auto Examen = [&](const char16_t* ALibelle, uint32_t AMeta) {
    TypeExamenScolaire x;
    E.Base->XiExamenScolaire()->ValeursParDefaut(x);
    x.LibelleLong = ALibelle;
    const uint32_t n = Ligne(E.Base->XiExamenScolaire(), x);
    TypeRelationExamenScolaireMetaMatiere r;
    r.NumeroExamenScolaire = n;
    r.NumeroMetaMatiere = AMeta;
    Ligne(E.Base->XiRelationExamenScolaireMetaMatiere(), r);
    return n;
  };
  const uint32_t LBrevetLatin = Examen(u"Brevet latin", LLatin);
  const uint32_t LBrevetMaths = Examen(u"Brevet maths", LMaths);
  auto Eleve = [&](const char16_t* ANom, uint32_t AExamen) {
    TypeEleve e;
    E.Base->XiEleve()->ValeursParDefaut(e);
    e.Nom = ANom;
    e.NumeroExamenScolaire = AExamen;
    return Ligne(E.Base->XiEleve(), e);
  };
  const uint32_t a = Eleve(u"A", LBrevetLatin);
  const uint32_t b = Eleve(u"B", LBrevetMaths);
  const uint32_t c = Eleve(u"C", LBrevetLatin);
  // A pupil without an exam, who must appear in none of the lists below.
  Eleve(u"D", 0);
  auto Liens = [&] { return E.Journal.De("MetaMatiereEleve"); };

  // No exam names Greek, but the Latin one counts for it: its pupils a and c are linked to the new
  // subject, and the relation carries LLatin, not LGrec.
  const uint32_t LGrecAncien = Creer(u"Grec ancien", u"GRA", LGrec);
  EXPECT_EQ(Liens(),
            std::vector<std::string>{"MetaMatiereEleve.CreerTableauPourTableauEleve " + N(a) + "," +
                                     N(c) + " " + N(LLatin) + " 0 " + N(LGrecAncien)});
  E.Journal.Appels.clear();
  // Maths is not one of the three grouped meta-subjects, so only its own exam counts and the
  // relation keeps LMaths.
  const uint32_t LAlgebre = Creer(u"Algèbre", u"ALG", LMaths);
  EXPECT_EQ(Liens(), std::vector<std::string>{"MetaMatiereEleve.CreerTableauPourTableauEleve " +
                                              N(b) + " " + N(LMaths) + " 0 " + N(LAlgebre)});

  // A change drops the subject's relations, then makes those of the new
  // meta-subject's exams; none without an exam.
  TypeRelationMetaMatiereEleve x;
  x.NumeroMatiere = LAlgebre;
  x.NumeroMetaMatiere = LMaths;
  x.NumeroEleve = b;
  // Inserted by hand because the double's creation above made no row; without it there would be
  // nothing for the change to delete.
  const uint32_t LAncienne = Ligne(E.Base->XiRelationMetaMatiereEleve(), x);
  E.Journal.Appels.clear();
  S->ModifierMetaMatiere(LAlgebre, LGrec);
  EXPECT_EQ(Liens(),
            (std::vector<std::string>{"MetaMatiereEleve.SupprimerTableau " + N(LAncienne),
                                      "MetaMatiereEleve.CreerTableauPourTableauEleve " + N(a) +
                                          "," + N(c) + " " + N(LLatin) + " 0 " + N(LAlgebre)}));
  E.Journal.Appels.clear();
  // No exam names arts, so nothing is created, and the previous change left no row in the table to
  // delete. The journal therefore has no line at all for this service.
  S->ModifierMetaMatiere(LAlgebre, LArts);
  EXPECT_TRUE(Liens().empty());
}

// --- Deletion.

struct TReferences {
  // The number of the row made in each referring table, so that a test can name it in an expected
  // call or look it up after the deletion.
  uint32_t Alignement, AlignementMatiere, Famille, MatiereEleve, MEF, Contrainte, ClasseMatiere,
      Precision, SousMatiere, Correspondance, MetaEleve;
};

class TCoursMatieresEssai : public TDouble, public TNonApplicable_IServiceCours {
 public:
  TS_CLASSE(TCoursMatieresEssai, TDouble)
  TS_INTERFACES(IServiceCours)
  using TDouble::TDouble;
  // Removes the courses and answers with an empty refusal, which the caller takes as accepted.
  TypeRefusMultiple Supprimer(const TypeDateEffet&, std::span<const uint32_t> l,
                              const TypeOptionsSuppressionCours&) override {
    J->Noter("Cours.Supprimer " + Liste(l));
    for (uint32_t n : l) B->XiCours()->Supprimer(n);
    return {};
  }
  // Moves the courses for real. The deletion later looks for courses still on the subject, and
  // would find these again if the call were only noted.
  TypeRefusMultiple ModifierMatiere(const TypeDateEffet&, std::span<const uint32_t> l, uint32_t m,
                                    const TypeModaliteDElection&) override {
    J->Noter("Cours.ModifierMatiere " + Liste(l) + " " + N(m));
    for (uint32_t n : l) {
      TypeCours k = B->XiCours()->Article(n);
      k.NumeroMatiere = m;
      B->XiCours()->Modifier(n, k);
    }
    return {};
  }
};

class TCoursBasNiveauEssai : public TDouble, public TNonApplicable_IServiceCoursBasNiveau {
 public:
  TS_CLASSE(TCoursBasNiveauEssai, TDouble)
  TS_INTERFACES(IServiceCoursBasNiveau)
  using TDouble::TDouble;
  // The noted text takes the subject from the record it is given, so it shows the new subject and
  // not the one still in the table.
  void DoModifierCours(uint32_t n, TypeCours& c) override {
    J->Noter("CoursBasNiveau.DoModifierCours " + N(n) + " " + N(c.NumeroMatiere));
    B->XiCours()->Modifier(n, c);
  }
};

// Adds to the subjects' fixture the rows a deletion must deal with and a week lock to watch. The
// doubles for courses are left to the tests that need them.
class SuppressionMatiere : public Matieres {
 protected:
  // One record in each referring table whose service the cascade reaches.
  TReferences Referencer(uint32_t m) {
    TReferences r{};
    TBaseXiSco* B = &*E.Base;
    TypeAlignementPrevisionnel al;
    al.NumeroMatiere = m;
    r.Alignement = Ligne(B->XiAlignementPrevisionnel(), al);
    TypeAlignementMatierePrevisionnel am;
    am.NumeroMatiere = m;
    // The row of the alignment's subject refers to the alignment made just above, which is why
    // that one comes first. The deletion treats them differently: the alignment stays under the
    // empty subject and this row goes.
    am.NumeroAlignementPrev = r.Alignement;
    r.AlignementMatiere = Ligne(B->XiAlignementMatierePrevisionnel(), am);
    TypeRelationFamille f;
    f.GenreFamilleElement = FAM_Matiere;
    f.NumeroElement = m;
    r.Famille = Ligne(B->XiRelationFamille(), f);
    TypeRelationMatiereEleve me;
    me.NumeroMatiere = m;
    r.MatiereEleve = Ligne(B->XiRelationMatiereEleve(), me);
    TypeRelationMatiereMEF mef;
    B->XiRelationMatiereMEF()->ValeursParDefaut(mef);
    mef.NumeroMatiere = m;
    r.MEF = Ligne(B->XiRelationMatiereMEF(), mef);
    TypeContrainteMatiereClasse c;
    B->XiContrainteMatiereClasse()->ValeursParDefaut(c);
    // The subject is on both sides of the constraint, so the row is found through either field and
    // must still be handed over only once.
    c.NumeroMatiere1 = m;
    c.NumeroMatiere2 = m;
    r.Contrainte = Ligne(B->XiContrainteMatiereClasse(), c);
    TypeRelationClasseMatiere cm;
    B->XiRelationClasseMatiere()->ValeursParDefaut(cm);
    cm.NumeroMatiere = m;
    r.ClasseMatiere = Ligne(B->XiRelationClasseMatiere(), cm);
    TypeSaisiePrecision p;
    B->XiSaisiePrecision()->ValeursParDefaut(p);
    p.NumeroMatierePrecisee = m;
    r.Precision = Ligne(B->XiSaisiePrecision(), p);
    TypeSousMatiere s;
    s.NumeroMatiereMere = m;
    s.Libelle = u"Écrit";
    r.SousMatiere = Ligne(B->XiSousMatiere(), s);
    TypeCorrespondance k;
    k.Genre = MatiereKiV;
    // A correspondence names its subject by Ident and kind, not by row number as the other tables
    // do. Putting m here would make the deletion miss the row.
    k.IdentQRV = T()->Article(m).Ident;
    r.Correspondance = Ligne(B->XiCorrespondance(), k);
    TypeRelationMetaMatiereEleve x;
    x.NumeroMatiere = m;
    r.MetaEleve = Ligne(B->XiRelationMetaMatiereEleve(), x);
    return r;
  }
  TypeDomaine Verrous() { return E.Base->ParametresConfiguration()->GetDomaineVerrouSemaines(); }
  // Locks weeks 3 to 5 of the settings. The tests compare this domain before and after a deletion,
  // so it must not be empty, or a lost lock would not show.
  void Verrouiller() {
    TypeDomaine d;
    d.AjouterIntervalle(3, 5);
    E.Base->ParametresConfiguration()->SetDomaineVerrouSemaines(d);
  }
};

TEST_F(SuppressionMatiere, LaCascadeDansLOrdre) {
  const uint32_t m = Creer(u"Allemand", u"ALL", Meta(u"LANGUES"));
  const TReferences r = Referencer(m);
  Verrouiller();
  // Taken before the deletion and by value, to be compared once everything is over.
  const TypeDomaine LAvant = Verrous();
  E.Journal.Appels.clear();
  S->Supprimer(m, {}, {});
  EXPECT_FALSE(T()->ArticleExiste(m));
  // The exact order is part of what is checked. With no course on the subject, the make-room lock
  // is taken and released with nothing in between. The precision is the only row of this list that
  // is moved, to the empty subject; the others are deleted.
  EXPECT_EQ(
      E.Journal.Appels,
      (std::vector<std::string>{
          "Famille.SupprimerTableau " + N(r.Famille),
          "MatiereEleve.SupprimerTableau " + N(r.MatiereEleve), "Substitut.Verrouiller",
          "Substitut.Deverrouiller", "RelationMatiereMEF.SupprimerTableau " + N(r.MEF),
          "Contrainte.SupprimerTableau " + N(r.Contrainte) + " 0",
          "ClasseMatiere.SupprimerTableau " + N(r.ClasseMatiere),
          "SaisiePrecision.ModifierMatiereTableau " + N(r.Precision) + " " +
              N(T()->NumeroMatiereVide()),
          "SousMatiere.Supprimer " + N(r.SousMatiere),
          "Correspondance.SupprimerTableau " + N(r.Correspondance) + " " + N(OOT_ContinuerSiErreur),
          "MetaMatiereEleve.SupprimerTableau " + N(r.MetaEleve)}));
  // The forecast services are real: the alignment names the empty subject,
  // its subject row is gone.
  EXPECT_EQ(E.Base->XiAlignementPrevisionnel()->Article(r.Alignement).NumeroMatiere,
            T()->NumeroMatiereVide());
  EXPECT_FALSE(E.Base->XiAlignementMatierePrevisionnel()->ArticleExiste(r.AlignementMatiere));
  // The week locks must be the same after the deletion as before, whatever was done to them on the
  // way.
  EXPECT_EQ(Verrous(), LAvant);
  // Nothing to move: no replacement made.
  EXPECT_EQ(T()->GetNumeroMatiereNonDesignee(), 0u);
}

TEST_F(SuppressionMatiere, LaMatiereNonDesigneeSupprimeSesCoursSansRienDeplacer) {
  essai_structure::InscrireDouble<IServiceCours, TCoursMatieresEssai>(&E.Proxies, &*E.Base,
                                                                      &E.Journal);
  essai_structure::InscrireDouble<IServiceCoursBasNiveau, TCoursBasNiveauEssai>(
      &E.Proxies, &*E.Base, &E.Journal);
  uint32_t m = 0;
  S->ChercherOuCreerNonDesignee(m);
  TypeCours c;
  E.Base->XiCours()->ValeursParDefaut(c);
  c.NumeroMatiere = m;
  const uint32_t k = Ligne(E.Base->XiCours(), c);
  E.Journal.Appels.clear();
  // The undesignated subject is where courses would normally be moved, so its own have nowhere to
  // go. They are deleted in one call and no other line beginning with "Cours" appears.
  S->Supprimer(m, {}, {});
  EXPECT_FALSE(T()->ArticleExiste(m));
  EXPECT_EQ(E.Journal.De("Cours"), std::vector<std::string>{"Cours.Supprimer " + N(k)});
  // The table no longer gives a number for the deleted subject, so a later need makes a new one
  // instead of using a dead number.
  EXPECT_EQ(T()->GetNumeroMatiereNonDesignee(), 0u);
}

// The courses kept go to the "Matière non désignée" subject, made for them:
// the normal ones through the course service, the substitutes one by one,
// then any course still on the subject (a council's) rewritten and
// invalidated in the weight cache once the make-room lock is released.
TEST_F(SuppressionMatiere, LesCoursConservesVontALaMatiereNonDesignee) {
  essai_structure::InscrireDouble<IServiceCours, TCoursMatieresEssai>(&E.Proxies, &*E.Base,
                                                                      &E.Journal);
  essai_structure::InscrireDouble<IServiceCoursBasNiveau, TCoursBasNiveauEssai>(
      &E.Proxies, &*E.Base, &E.Journal);
  // Installs the invalidation for the time of the test and takes it away in its destructor. The
  // function is shared by the whole program and refers to this test's journal, so leaving it in
  // place would let a later test write to a destroyed object.
  struct TInvalidationNotee {
    explicit TInvalidationNotee(TJournal& AJournal) {
      DefinirInvalidationPoidsCours([&AJournal](TBaseXiSco*, std::span<const uint32_t> c) {
        AJournal.Noter("Poids.InvaliderCours " + Liste(c));
      });
    }
    ~TInvalidationNotee() { DefinirInvalidationPoidsCours(nullptr); }
  } LInvalidation(E.Journal);
  const uint32_t m = Creer(u"Allemand", u"ALL", Meta(u"LANGUES"));
  auto Cours = [&](TypeStatutCours AStatut) {
    TypeCours c;
    E.Base->XiCours()->ValeursParDefaut(c);
    c.NumeroMatiere = m;
    c.StatutCours = AStatut;
    return Ligne(E.Base->XiCours(), c);
  };
  // Three statuses for three paths: the normal course goes through the course service, the
  // substitute through its own service, and the council's course through the low-level write.
  const uint32_t LNormal = Cours(TypeStatutCours::EnseignementNormal);
  const uint32_t LSubstitut = Cours(TypeStatutCours::EnseignementRemplacement);
  const uint32_t LConseil = Cours(TypeStatutCours::ConseilDeClasse);
  ASSERT_EQ(T()->GetNumeroMatiereNonDesignee(), 0u);
  E.Journal.Appels.clear();
  S->Supprimer(m, {}, {});
  EXPECT_FALSE(T()->ArticleExiste(m));
  const uint32_t u = T()->GetNumeroMatiereNonDesignee();
  ASSERT_NE(u, 0u);
  // Keeps the lines about courses, substitutes and weights, and drops the rest of the cascade. The
  // prefix "Cours" also takes in those beginning with "CoursBasNiveau".
  std::vector<std::string> LCours;
  for (const std::string& a : E.Journal.Appels)
    if (a.starts_with("Cours") || a.starts_with("Substitut") || a.starts_with("Poids"))
      LCours.push_back(a);
  // The three moves lie between the taking and the release of the lock, and the invalidation comes
  // after it. It names only the council's course, the one written without the help of a course
  // service.
  EXPECT_EQ(LCours, (std::vector<std::string>{
                        "Substitut.Verrouiller", "Cours.ModifierMatiere " + N(LNormal) + " " + N(u),
                        "Substitut.ModifierMatiere " + N(LSubstitut) + " " + N(u),
                        "CoursBasNiveau.DoModifierCours " + N(LConseil) + " " + N(u),
                        "Substitut.Deverrouiller", "Poids.InvaliderCours " + N(LConseil)}));
  for (uint32_t c : {LNormal, LSubstitut, LConseil})
    EXPECT_EQ(E.Base->XiCours()->Article(c).NumeroMatiere, u) << c;
}

TEST_F(SuppressionMatiere, UnEchecApresLesVerrousLaisseToutCommeAvant) {
  const uint32_t m = Creer(u"Allemand", u"ALL", Meta(u"LANGUES"));
  const TReferences r = Referencer(m);
  Verrouiller();
  const TypeDomaine LAvant = Verrous();
  // The sub-subject comes late in the cascade: the family and MEF relations are already deleted
  // when this call fails. Finding them again below shows that the whole deletion is undone, not
  // only its last step.
  E.Journal.Echecs.insert("SousMatiere.Supprimer " + N(r.SousMatiere));
  E.Journal.Appels.clear();
  // Refus gives back the message of the exception, or "(rien)" when the call went through.
  EXPECT_NE(Refus([&] { S->Supprimer(m, {}, {}); }), "(rien)");
  EXPECT_TRUE(T()->ArticleExiste(m));
  EXPECT_TRUE(E.Base->XiRelationFamille()->ArticleExiste(r.Famille));
  EXPECT_TRUE(E.Base->XiRelationMatiereMEF()->ArticleExiste(r.MEF));
  EXPECT_EQ(Verrous(), LAvant);
  // The release must come once and only once, although the failure happens after the courses'
  // step.
  EXPECT_EQ(E.Journal.De("Substitut"),
            (std::vector<std::string>{"Substitut.Verrouiller", "Substitut.Deverrouiller"}));
}

TEST_F(SuppressionMatiere, DesDonneesBloquantesNeChangentRien) {
  const uint32_t m = Creer(u"Allemand", u"ALL", Meta(u"LANGUES"));
  const TReferences r = Referencer(m);
  TypeHistorique h;
  h.NumeroMatiere = m;
  // A history row counts as blocking data as long as the call does not force it, and the empty
  // second argument forces nothing.
  Ligne(E.Base->XiHistorique(), h);
  E.Journal.Appels.clear();
  EXPECT_EQ(Refus([&] { S->Supprimer(m, {}, {}); }),
            "Suppression d'une matière avec des notes, appréciations ou évaluations");
  EXPECT_TRUE(T()->ArticleExiste(m));
  EXPECT_TRUE(E.Base->XiRelationFamille()->ArticleExiste(r.Famille));
  // An empty journal shows that the blocking data are looked for before the first step, so there
  // is nothing to undo.
  EXPECT_TRUE(E.Journal.Appels.empty());
}

// A row whose owner is not served, whichever field names the subject.
TEST_F(SuppressionMatiere, UnServiceAbsentRefuseAvantToutChangement) {
  // Each case inserts one row in a table whose service is not registered in this fixture.
  struct TCas {
    const char* Nom;
    std::function<void(uint32_t m)> Ligne;
  };
  const TCas LCas[] = {
      {"professeur-matière",
       [this](uint32_t m) {
         TypeRelationProfMatiere k;
         k.NumeroMatiere = m;
         Ligne(E.Base->XiRelationProfMatiere(), k);
       }},
      {"structure PRV de sous-matière",
       [this](uint32_t m) {
         TypeStructurePRV x;
         E.Base->XiStructurePRV()->ValeursParDefaut(x);
         // The structure's main subject is another one, so that only the sub-subject field names
         // m. The search has to look at that field too.
         x.NumeroMatiere = Creer(u"Sciences", u"SCI");
         x.NumeroSousMatiere = m;
         Ligne(E.Base->XiStructurePRV(), x);
       }},
  };
  const uint32_t LMeta = Meta(u"LANGUES");
  int LRang = 0;
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // The rank goes in the label and the code, "Allemand 1" with "ALL1" and then "Allemand 2" with
    // "ALL2", because the subjects of earlier cases are still in the table.
    const UString LRangTexte = U(N(++LRang));
    const uint32_t m =
        Creer((u"Allemand " + LRangTexte).c_str(), (u"ALL" + LRangTexte).c_str(), LMeta);
    // A row the cascade could delete. That it remains, with an empty journal, shows that the
    // lacking service is noticed before anything is changed.
    TypeRelationFamille f;
    f.GenreFamilleElement = FAM_Matiere;
    f.NumeroElement = m;
    const uint32_t LFamille = Ligne(E.Base->XiRelationFamille(), f);
    c.Ligne(m);
    E.Journal.Appels.clear();
    const std::string LRefus = Refus([&] { S->Supprimer(m, {}, {}); });
    EXPECT_NE(LRefus.find("Service non recensé"), std::string::npos) << LRefus;
    EXPECT_TRUE(T()->ArticleExiste(m));
    EXPECT_TRUE(E.Base->XiRelationFamille()->ArticleExiste(LFamille));
    EXPECT_TRUE(E.Journal.Appels.empty());
  }
}

TEST_F(SuppressionMatiere, LesNumerosInconnusEtLesDroits) {
  EXPECT_EQ(Refus([&] { S->Supprimer(9999, {}, {}); }), "Article inexistant");
  EXPECT_EQ(Refus([&] { S->ModifierMetaMatiere(9999, 0); }), "Article inexistant");
  EXPECT_EQ(Refus([&] { MM->ModifierLibelle(9999, u"x"); }), "Article inexistant");
  const uint32_t m = Creer(u"Allemand", u"ALL", Meta(u"LANGUES"));
  EXPECT_EQ(Refus([&] { S->ModifierMetaMatiere(m, 9999); }), "Article inexistant");
  // The remote caller names an article by its Ident, so the row number has to be converted before
  // the calls below.
  const uint32_t LIdent = T()->GetIdent(m);
  {
    essai_structure::TAppelantDistant<IServiceMatiere> c(E, DeclarationServiceMatiere(),
                                                         TConnexion::Modification);
    // The connection has the right to modify, which is not enough to delete all the subjects. The
    // colour change that follows goes through on the same connection, so it is this operation that
    // is refused and not the caller as a whole.
    const std::string LRefus = Refus([&] { c->SupprimerToutes({}, {}, OOT_AnnulerSiErreur); });
    EXPECT_NE(LRefus.find("refusé"), std::string::npos) << LRefus;
    c->ModifierCouleur(LIdent, 0x654321);
    EXPECT_EQ(T()->Article(m).CouleurMatiere, 0x654321);
  }
  {
    essai_structure::TAppelantDistant<IServiceMetaMatiere> c(E, DeclarationServiceMetaMatiere(),
                                                             TConnexion::Modification);
    // The same limit for the sweep of the unused meta-subjects, on the other service.
    const std::string LRefus = Refus([&] { c->SupprimerInutilisees(OOT_AnnulerSiErreur); });
    EXPECT_NE(LRefus.find("refusé"), std::string::npos) << LRefus;
  }
  EXPECT_TRUE(T()->ArticleExiste(m));
}

// The steps handed to the workbook, grading and school-life services: one
// row of each naming the subject, the subject deleted, the row as its step
// leaves it; the same call refused undoes the whole deletion, the forecast
// alignment changed at an earlier step included.
class EtapesSuppressionMatiere : public SuppressionMatiere {
 protected:
  // The undesignated subject is made at once, so the cases know the number the rows are moved to
  // before any deletion runs.
  EtapesSuppressionMatiere() {
    essai_structure::InscrireDoublesSuppression(E);
    S->ChercherOuCreerNonDesignee(NonDesignee);
  }
  struct TCas {
    const char* Nom;
    // The calls of its service begin so.
    std::string Service;
    // Inserts the row that names subject m and returns its number, which the other functions of
    // the case receive as n.
    std::function<uint32_t(EtapesSuppressionMatiere&, uint32_t m)> Ligne;
    // Gives the exact text of the expected call. It is used in two ways: compared with the journal
    // when the step succeeds, and put in Echecs to make that same call fail.
    std::function<std::string(EtapesSuppressionMatiere&, uint32_t n, uint32_t m)> Appel;
    // The row as its step leaves it; as it was.
    std::function<bool(EtapesSuppressionMatiere&, uint32_t n)> Traitee;
    // Tells whether the row is as it was before the deletion; it gets m as well, since for a row
    // that is moved the test is the subject it names.
    std::function<bool(EtapesSuppressionMatiere&, uint32_t n, uint32_t m)> Intacte;
  };
  // The method is static and its functions receive the fixture as an argument, so the list holds
  // no pointer to a given test and can be built anew by each.
  static std::vector<TCas> Cas() {
    using F = EtapesSuppressionMatiere;
    const std::string A = " option " + N(OOT_AnnulerSiErreur);
    // Takes a pointer to the accessor of a table in the base, so one lambda serves for every table
    // whose rows are deleted. Presente is its counterpart for the undone deletion.
    auto Disparue = [](auto ATable) {
      return [ATable](F& f, uint32_t n) { return !((&*f.E.Base)->*ATable)()->ArticleExiste(n); };
    };
    auto Presente = [](auto ATable) {
      return [ATable](F& f, uint32_t n, uint32_t) {
        return ((&*f.E.Base)->*ATable)()->ArticleExiste(n);
      };
    };
    // Builds a row that names m by its subject, by its language subject or by both. When m is only
    // the language, the subject field takes the undesignated one, so the row is found through the
    // second field alone.
    auto Historique = [](bool AMatiere, bool ALVE) {
      return [=](F& f, uint32_t m) {
        TypeEvaluationHistorique h;
        f.E.Base->XiEvaluationHistorique()->ValeursParDefaut(h);
        h.IdentifiantGUID = NouveauGUID();
        h.Libelle = u"Oral";
        h.NumeroMatiere = AMatiere ? m : f.NonDesignee;
        if (ALVE) h.NumeroMatiereLVE = m;
        return f.Ligne(f.E.Base->XiEvaluationHistorique(), h);
      };
    };
    auto SupprimerTableau = [A](const char* AService) {
      return [=](F&, uint32_t n, uint32_t) {
        return std::string(AService) + ".SupprimerTableau " + N(n) + A;
      };
    };
    using B_ = TBaseXiSco;
    return {
        {"détachement du cahier de textes", "CahierDeTexte",
         [](F& f, uint32_t m) {
           // Detachments are moved and not deleted. The call speaks of the two subjects and never
           // of the row, unlike most other cases, so the row's number goes unused in the expected
           // text.
           TypeDetachementCDT d;
           d.NumeroMatiere = m;
           return f.Ligne(f.E.Base->XiDetachementCDT(), d);
         },
         [](F& f, uint32_t, uint32_t m) {
           return "CahierDeTexte.MAJDetachementSurChangementMatiere " + N(m) + " " +
                  N(f.NonDesignee);
         },
         [](F& f, uint32_t n) {
           return f.E.Base->XiDetachementCDT()->Article(n).NumeroMatiere == f.NonDesignee;
         },
         [](F& f, uint32_t n, uint32_t m) {
           return f.E.Base->XiDetachementCDT()->Article(n).NumeroMatiere == m;
         }},
        {"assouplissement", "Assouplissement",
         [](F& f, uint32_t m) {
           TypeClasse k;
           f.E.Base->XiClasse()->ValeursParDefaut(k);
           // The subject's number is added to the name, which keeps the classes of different cases
           // apart.
           k.Nom = u"Assouplie" + U(N(m));
           TypeRelationAssouplissementMatiereRessource r;
           r.GenreRessource = TypeGenreRessource::Classe;
           r.NumeroRessource = f.E.Refs.Creer(f.E.Base->XiClasse(), k);
           r.NumeroMatiere = m;
           return f.Ligne(f.E.Base->XiRelationAssouplissementMatiereRessource(), r);
         },
         SupprimerTableau("Assouplissement"),
         [](F& f, uint32_t n) {
           return !f.E.Base->XiRelationAssouplissementMatiereRessource()->ArticleExiste(n);
         },
         [](F& f, uint32_t n, uint32_t) {
           return f.E.Base->XiRelationAssouplissementMatiereRessource()->ArticleExiste(n);
         }},
        {"coefficient général", "CoefficientGeneral",
         [](F& f, uint32_t m) {
           // Deleted one by one: the expected call is Supprimer with a row number, without the
           // option that the grouped deletions carry.
           TypeCoefficientGeneral g;
           g.NumeroMatiere = m;
           g.Coefficient = 2;
           return f.Ligne(f.E.Base->XiCoefficientGeneral(), g);
         },
         [](F&, uint32_t n, uint32_t) { return "CoefficientGeneral.Supprimer " + N(n); },
         Disparue(&B_::XiCoefficientGeneral), Presente(&B_::XiCoefficientGeneral)},
        {"dispense", "Dispense",
         [](F& f, uint32_t m) {
           TypeDispense d;
           d.NumeroMatiere = m;
           return f.Ligne(f.E.Base->XiDispense(), d);
         },
         SupprimerTableau("Dispense"), Disparue(&B_::XiDispense), Presente(&B_::XiDispense)},
        // A punishment stays, without its subject.
        {"punition", "Punition",
         [](F& f, uint32_t m) {
           TypePunition p;
           p.NumeroMatiere = m;
           return f.Ligne(f.E.Base->XiPunition(), p);
         },
         [](F&, uint32_t n, uint32_t) { return "Punition.Modifier " + N(n) + " matiere 0"; },
         [](F& f, uint32_t n) {
           return f.E.Base->XiPunition()->ArticleExiste(n) &&
                  f.E.Base->XiPunition()->Article(n).NumeroMatiere == 0;
         },
         [](F& f, uint32_t n, uint32_t m) {
           return f.E.Base->XiPunition()->Article(n).NumeroMatiere == m;
         }},
        {"évaluation", "Evaluation",
         [](F& f, uint32_t m) {
           // An evaluation is also blocking data, so its deletion is reached only because the
           // tests pass Forcees.
           TypeEvaluation e;
           f.E.Base->XiEvaluation()->ValeursParDefaut(e);
           e.Libelle = u"Oral";
           e.NumeroMatiere = m;
           return f.Ligne(f.E.Base->XiEvaluation(), e);
         },
         SupprimerTableau("Evaluation"), Disparue(&B_::XiEvaluation), Presente(&B_::XiEvaluation)},
        {"évaluation historique", "EvaluationHistorique", Historique(true, false),
         SupprimerTableau("EvaluationHistorique"), Disparue(&B_::XiEvaluationHistorique),
         Presente(&B_::XiEvaluationHistorique)},
        {"évaluation historique de langue", "EvaluationHistorique", Historique(false, true),
         SupprimerTableau("EvaluationHistorique"), Disparue(&B_::XiEvaluationHistorique),
         Presente(&B_::XiEvaluationHistorique)},
        // Named by both fields: handed over once.
        {"évaluation historique des deux", "EvaluationHistorique", Historique(true, true),
         SupprimerTableau("EvaluationHistorique"), Disparue(&B_::XiEvaluationHistorique),
         Presente(&B_::XiEvaluationHistorique)},
        // A quiz stays, without subject.
        {"questionnaire", "QCM",
         [](F& f, uint32_t m) {
           TypeQCM q;
           f.E.Base->XiQCM()->ValeursParDefaut(q);
           q.Libelle = u"Quiz " + U(N(m));
           q.NumeroMatiere = m;
           return f.Ligne(f.E.Base->XiQCM(), q);
         },
         [A](F&, uint32_t n, uint32_t) {
           return "QCM.ModifierMatieres " + N(n) + " matiere 0" + A;
         },
         [](F& f, uint32_t n) {
           // The existence is tested first, so that a row wrongly deleted gives a plain failure
           // and not an error when the article is read.
           return f.E.Base->XiQCM()->ArticleExiste(n) &&
                  f.E.Base->XiQCM()->Article(n).NumeroMatiere == 0;
         },
         [](F& f, uint32_t n, uint32_t m) {
           return f.E.Base->XiQCM()->Article(n).NumeroMatiere == m;
         }},
        // Deleted with its external files.
        {"progression", "Progression",
         [](F& f, uint32_t m) {
           TypeProgression p;
           p.Titre = u"Progression " + U(N(m));
           p.NumeroMatiere = m;
           return f.Ligne(f.E.Base->XiProgression(), p);
         },
         [A](F&, uint32_t n, uint32_t) {
           // The word "fichiers" in the expected text is how the double shows that the external
           // files were asked to go with the progression.
           return "Progression.SupprimerTableau " + N(n) + " fichiers" + A;
         },
         Disparue(&B_::XiProgression), Presente(&B_::XiProgression)},
    };
  }
  // A subject of its own for each case.
  uint32_t Matiere(const TCas& c) {
    // A counter makes the codes E1, E2 and so on. The label is the case's name, and no
    // meta-subject is given, so the service finds or makes one from that label.
    const UString LCode = u"E" + U(N(++Rang));
    return Creer(DepuisUtf8(c.Nom).c_str(), LCode.c_str());
  }
  // A forecast alignment on the subject, whose step comes before those of the cases. It serves as
  // the witness that an earlier change is undone too.
  uint32_t Alignement(uint32_t m) {
    TypeAlignementPrevisionnel a;
    a.NumeroMatiere = m;
    return Ligne(E.Base->XiAlignementPrevisionnel(), a);
  }
  // Without these the deletion would be refused at the start for the cases about evaluations, and
  // their steps would not be reached. The other cases get the same set and do not depend on it.
  const TypesForcageDonneesBloquantesSR Forcees{FDBSR_Evaluations, FDBSR_EvaluationsHistoriques,
                                                FDBSR_Exercices};
  uint32_t NonDesignee = 0;
  uint32_t Rang = 0;
};

TEST_F(EtapesSuppressionMatiere, ChaqueEtapeTraiteSesLignes) {
  for (const TCas& c : Cas()) {
    SCOPED_TRACE(c.Nom);
    const uint32_t m = Matiere(c);
    const uint32_t n = c.Ligne(*this, m);
    E.Journal.Appels.clear();
    S->Supprimer(m, Forcees, {});
    EXPECT_FALSE(T()->ArticleExiste(m));
    // The dot after the service name matters: without it "Evaluation" would also take in the lines
    // of "EvaluationHistorique". The list must hold exactly one call, which is how the row named
    // by both fields is shown to be handed over once.
    EXPECT_EQ(E.Journal.De(c.Service + "."), std::vector<std::string>{c.Appel(*this, n, m)});
    EXPECT_TRUE(c.Traitee(*this, n));
  }
}

TEST_F(EtapesSuppressionMatiere, UnRefusDefaitTouteLaSuppression) {
  for (const TCas& c : Cas()) {
    SCOPED_TRACE(c.Nom);
    const uint32_t m = Matiere(c);
    const uint32_t n = c.Ligne(*this, m);
    const uint32_t a = Alignement(m);
    // Assigned and not inserted, so the failure of the previous case is dropped and only this
    // case's call is refused.
    E.Journal.Echecs = {c.Appel(*this, n, m)};
    EXPECT_EQ(Refus([&] { S->Supprimer(m, Forcees, {}); }), "refusé par le double");
    EXPECT_TRUE(T()->ArticleExiste(m));
    EXPECT_TRUE(c.Intacte(*this, n, m));
    // The alignment had already been given to the empty subject when the refusal came; it must
    // name m again.
    EXPECT_EQ(E.Base->XiAlignementPrevisionnel()->Article(a).NumeroMatiere, m);
  }
}

// Detachments to move make the replacement subject; those of the
// replacement itself leave it with no subject to go to.
TEST_F(SuppressionMatiere, LesDetachementsVontALaMatiereNonDesignee) {
  essai_structure::InscrireDoublesSuppression(E);
  const uint32_t m = Creer(u"Allemand", u"ALL");
  TypeDetachementCDT d;
  d.NumeroMatiere = m;
  const uint32_t n = Ligne(E.Base->XiDetachementCDT(), d);
  // Makes sure that the replacement found after the deletion was made by it.
  ASSERT_EQ(T()->GetNumeroMatiereNonDesignee(), 0u);
  S->Supprimer(m, {}, {});
  const uint32_t u = T()->GetNumeroMatiereNonDesignee();
  ASSERT_NE(u, 0u);
  EXPECT_EQ(E.Base->XiDetachementCDT()->Article(n).NumeroMatiere, u);
  E.Journal.Appels.clear();
  // The replacement subject is deleted in its turn. Its detachments have no other subject to go
  // to, so the service is told to put 0.
  S->Supprimer(u, {}, {});
  EXPECT_EQ(
      E.Journal.De("CahierDeTexte."),
      std::vector<std::string>{"CahierDeTexte.MAJDetachementSurChangementMatiere " + N(u) + " 0"});
  EXPECT_EQ(T()->GetNumeroMatiereNonDesignee(), 0u);
}

// --- Meta-subjects.

TEST_F(Matieres, NonDesigneeAdopteePlutotQueCreee) {
  // Called on the spot to give a pillar's number. The pillar is there so that the test can see
  // adoption remove it from the meta-subject.
  const uint32_t LPilier = [&] {
    TypePilierDeCompetence p;
    return Ligne(E.Base->XiPilierDeCompetence(), p);
  }();
  TypeMetaMatiere r;
  TM()->ValeursParDefaut(r);
  // The label has no accent and the row has its user origin, yet it must be recognised as the
  // undesignated one.
  r.Libelle = u"NON DESIGNEE";
  r.NumeroPilierDeCompetence = LPilier;
  const uint32_t n = TM()->CreerArticle(r);
  const int32_t LAvant = TM()->NbArticles();
  uint32_t a = 0;
  MM->ChercherOuCreerNonDesignee(a);
  EXPECT_EQ(a, n);
  // The count is the real proof of adoption: a second meta-subject would raise it by one.
  EXPECT_EQ(TM()->NbArticles(), LAvant);
  EXPECT_EQ(TM()->Article(n).OrigineCreation, OCMM_Util_NonDesignee);
  EXPECT_EQ(TM()->Article(n).NumeroPilierDeCompetence, 0u);
}

TEST_F(Matieres, UneMetaMatierePredefinieGardeSonLibelle) {
  const uint32_t p = Meta(u"EPS", OCMM_Pre_EPS);
  // The colour of a predefined meta-subject may change; its label may not, and it cannot be
  // deleted.
  MM->ModifierCouleur(p, 0x0000FF);
  EXPECT_EQ(TM()->Article(p).CouleurMeta, 0x0000FF);
  EXPECT_EQ(Refus([&] { MM->ModifierLibelle(p, u"SPORT"); }),
            "Le traitement n'est pas autorisé sur un article par défaut");
  EXPECT_EQ(TM()->Article(p).Libelle, u"EPS");
  EXPECT_NE(Refus([&] { MM->Supprimer(p); }), "(rien)");
  // Forced, the whole record is written.
  TypeMetaMatiere r = TM()->Article(p);
  r.LibelleLong = u"SPORT";
  // The last argument forces the write, which is the one way shown here to change a text of a
  // predefined meta-subject.
  MM->Modifier(p, r, true);
  EXPECT_EQ(TM()->Article(p).LibelleLong, u"SPORT");
}

TEST_F(Matieres, SupprimerUneMetaMatiereDeplaceDAbordSesMatieres) {
  uint32_t LNonDesignee = 0;
  // Made beforehand so that the test knows where the subject must end up.
  MM->ChercherOuCreerNonDesignee(LNonDesignee);
  const uint32_t x = Meta(u"SCIENCES");
  const uint32_t m = Creer(u"Biologie", u"BIO", x);
  TypeRelationNiveauMetaMatiere r;
  r.NumeroMetaMatiere = x;
  const uint32_t LRelation = Ligne(E.Base->XiRelationNiveauMetaMatiere(), r);
  // The level-meta-subject relations have no service here: the deletion
  // stops there, after the subjects moved, and everything is undone.
  EXPECT_NE(Refus([&] { MM->Supprimer(x); }), "(rien)");
  EXPECT_EQ(T()->Article(m).NumeroMetaMatiere, x);
  // Removes the row that blocked the first attempt directly from the table. The same call then
  // goes through, which shows that this row was the only obstacle.
  E.Base->XiRelationNiveauMetaMatiere()->Supprimer(LRelation);
  MM->Supprimer(x);
  EXPECT_FALSE(TM()->ArticleExiste(x));
  EXPECT_EQ(T()->Article(m).NumeroMetaMatiere, LNonDesignee);
}

TEST_F(Matieres, SupprimerInutiliseesGardeLesPredefiniesEtLesReferencees) {
  const uint32_t LPredefinie = Meta(u"EPS", OCMM_Pre_EPS);
  const uint32_t LUtilisee = Meta(u"SCIENCES");
  const uint32_t LLibre = Meta(u"LIBRE");
  uint32_t LNonDesignee = 0;
  MM->ChercherOuCreerNonDesignee(LNonDesignee);
  Creer(u"Biologie", u"BIO", LUtilisee);
  // Four meta-subjects and two reasons to stay: EPS is unused but predefined, and SCIENCES is
  // named by a subject. The undesignated one goes with the free one, since its special origin does
  // not protect it when nothing uses it.
  MM->SupprimerInutilisees(OOT_ContinuerSiErreur);
  EXPECT_TRUE(TM()->ArticleExiste(LPredefinie));
  EXPECT_TRUE(TM()->ArticleExiste(LUtilisee));
  EXPECT_FALSE(TM()->ArticleExiste(LLibre));
  EXPECT_FALSE(TM()->ArticleExiste(LNonDesignee));
}

// --- National subjects.

class TLiensGEPEssai : public TDouble, public TNonApplicable_IServiceRelationMatiereMatiereGEP {
 public:
  TS_CLASSE(TLiensGEPEssai, TDouble)
  TS_INTERFACES(IServiceRelationMatiereMatiereGEP)
  using TDouble::TDouble;
  // Removes the links for real and notes their numbers, which tell a test which of two links was
  // given up.
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> l,
                                   const TypeOptionOperationTableau&) override {
    J->Noter("LienGEP.SupprimerTableau " + Liste(l));
    for (uint32_t n : l) B->XiRelationMatiereMatiereGEP()->Supprimer(n);
    return nullptr;
  }
};

class TElevesGEPEssai : public TDouble, public TNonApplicable_IServiceRelationMatiereEleveGEP {
 public:
  TS_CLASSE(TElevesGEPEssai, TDouble)
  TS_INTERFACES(IServiceRelationMatiereEleveGEP)
  using TDouble::TDouble;
  // Moves the pupils' rows to the national subject g. They must really leave the old one, because
  // its own deletion then deletes the rows it still has.
  IPtr<IResultat> ModifierMatiereGEPTableau(std::span<const uint32_t> l, uint32_t g,
                                            const TypeOptionOperationTableau&) override {
    J->Noter("EleveGEP.ModifierMatiereGEPTableau " + Liste(l) + " " + N(g));
    for (uint32_t n : l) {
      TypeRelationMatiereEleveGEP r = B->XiRelationMatiereEleveGEP()->Article(n);
      r.NumeroMatiereGEP = g;
      B->XiRelationMatiereEleveGEP()->Modifier(n, r);
    }
    return nullptr;
  }
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> l,
                                   const TypeOptionOperationTableau&) override {
    J->Noter("EleveGEP.SupprimerTableau " + Liste(l));
    for (uint32_t n : l) B->XiRelationMatiereEleveGEP()->Supprimer(n);
    return nullptr;
  }
};

// Two establishments and the national subjects placed in them. Both services that hold rows on a
// national subject, the links and the pupils, are replaced by doubles that write the tables.
class MatieresGEP : public Matieres {
 protected:
  MatieresGEP() {
    essai_structure::InscrireDouble<IServiceRelationMatiereMatiereGEP, TLiensGEPEssai>(
        &E.Proxies, &*E.Base, &E.Journal);
    essai_structure::InscrireDouble<IServiceRelationMatiereEleveGEP, TElevesGEPEssai>(
        &E.Proxies, &*E.Base, &E.Journal);
    G = E.Service<IServiceMatiereGEP>();
    Source = Etablissement();
    Destination = Etablissement();
  }
  uint32_t Etablissement() {
    TypeEtablissementBase e;
    E.Base->XiEtablissementBase()->ValeursParDefaut(e);
    e.Rang = Et_Secondaire;
    return Ligne(E.Base->XiEtablissementBase(), e);
  }
  // Goes through the service, so the checks on code and matricule apply to the tests' own data as
  // well.
  uint32_t NationaleDe(uint32_t AEtablissement, const char16_t* ACode, const char16_t* AMatricule) {
    TypeMatiereGEP g;
    g.Code = ACode;
    g.Matricule = AMatricule;
    g.NumeroEtablissementBase = AEtablissement;
    uint32_t n = 0;
    G->CreerSurModele(g, n);
    return n;
  }
  uint32_t Lien(uint32_t AMatiere, uint32_t ANationale) {
    TypeRelationMatiereMatiereGEP r;
    r.NumeroMatiere = AMatiere;
    r.NumeroMatiereGEP = ANationale;
    return Ligne(E.Base->XiRelationMatiereMatiereGEP(), r);
  }
  // The rank is set by the caller because it decides whether two rows of the pupils collide when
  // one national subject is merged into another.
  uint32_t Eleve(uint32_t ANationale, uint32_t ARang) {
    TypeRelationMatiereEleveGEP r;
    r.NumeroMatiereGEP = ANationale;
    r.Rang = ARang;
    return Ligne(E.Base->XiRelationMatiereEleveGEP(), r);
  }
  TXiMatiereGEP* TG() { return E.Base->XiMatiereGEP(); }

  IPtr<IServiceMatiereGEP> G;
  uint32_t Source = 0, Destination = 0;
};

TEST_F(MatieresGEP, UnDeplacementNeGardeQuUnLienParMatiereEtEtablissement) {
  const uint32_t a = Creer(u"Anglais", u"ANG", Meta(u"LANGUES"));
  const uint32_t b = Creer(u"Espagnol", u"ESP", Meta(u"LANGUES2"));
  const uint32_t X = NationaleDe(Source, u"ANG", u"030600");
  const uint32_t Y = NationaleDe(Destination, u"ANGL", u"030601");
  // Subject a has a link to X here and gets one to Y below, while b has only X. Once X joins Y's
  // establishment, a would have two links there, so its link to X goes and b's stays.
  const uint32_t LDouble = Lien(a, X), LSeul = Lien(b, X);
  Lien(a, Y);
  E.Journal.Appels.clear();
  G->ModifierEtablissementBase(X, Destination);
  EXPECT_EQ(TG()->Article(X).NumeroEtablissementBase, Destination);
  EXPECT_EQ(E.Journal.Appels, std::vector<std::string>{"LienGEP.SupprimerTableau " + N(LDouble)});
  EXPECT_TRUE(E.Base->XiRelationMatiereMatiereGEP()->ArticleExiste(LSeul));
  // The same establishment changes nothing; none is refused.
  E.Journal.Appels.clear();
  G->ModifierEtablissementBase(X, Destination);
  EXPECT_TRUE(E.Journal.Appels.empty());
  // 0 names no establishment and is refused, where giving the present establishment again is
  // accepted and does nothing.
  EXPECT_EQ(Refus([&] { G->ModifierEtablissementBase(X, 0); }), "Article inexistant");
  EXPECT_EQ(Refus([&] { G->ModifierCode(9999, u"X"); }), "Article inexistant");
}

TEST_F(MatieresGEP, LeTransfertFusionneDansLaJumelle) {
  // X has a twin Y in the destination, with the same code and matricule, so it cannot simply move
  // there. LAutre has none and only changes establishment.
  const uint32_t X = NationaleDe(Source, u"ANG", u"030600");
  const uint32_t Y = NationaleDe(Destination, u"ANG", u"030600");
  const uint32_t LAutre = NationaleDe(Source, u"MATHS", u"061300");
  const uint32_t LCommun = Eleve(Y, 1);
  // Y already has a row of rank 1. Of X's two rows, e2 of rank 2 can go to Y, while e1 would
  // collide and is deleted along with X.
  const uint32_t e1 = Eleve(X, 1), e2 = Eleve(X, 2);
  (void)LCommun;
  E.Journal.Appels.clear();
  G->TransfererDEtablissementsVersEtablissement(Destination, std::vector<uint32_t>{Source});
  EXPECT_EQ(TG()->Article(LAutre).NumeroEtablissementBase, Destination);
  EXPECT_FALSE(TG()->ArticleExiste(X));
  // The pupil of the same rank stays with X's deletion; the other moved.
  EXPECT_EQ(E.Journal.De("EleveGEP"),
            (std::vector<std::string>{"EleveGEP.ModifierMatiereGEPTableau " + N(e2) + " " + N(Y),
                                      "EleveGEP.SupprimerTableau " + N(e1)}));
  EXPECT_EQ(E.Base->XiRelationMatiereEleveGEP()->Article(e2).NumeroMatiereGEP, Y);
}

TEST_F(MatieresGEP, UnEchecSansJumelleEstConserve) {
  // The destination holds the matricule under another code: the move fails
  // and no national subject of the code is there.
  const uint32_t X = NationaleDe(Source, u"ANG", u"030600");
  NationaleDe(Destination, u"ANGL", u"030600");
  const uint32_t m = Creer(u"Anglais", u"ANG", Meta(u"LANGUES"));
  const uint32_t LLien = Lien(m, X);
  const uint32_t LEleve = Eleve(X, 1);
  E.Journal.Appels.clear();
  // The transfer does not raise an exception when one subject cannot move. X stays in the source
  // with its link and its pupil, and neither service is called.
  G->TransfererDEtablissementsVersEtablissement(Destination, std::vector<uint32_t>{Source});
  ASSERT_TRUE(TG()->ArticleExiste(X));
  EXPECT_EQ(TG()->Article(X).NumeroEtablissementBase, Source);
  EXPECT_TRUE(E.Base->XiRelationMatiereMatiereGEP()->ArticleExiste(LLien));
  EXPECT_TRUE(E.Base->XiRelationMatiereEleveGEP()->ArticleExiste(LEleve));
  EXPECT_TRUE(E.Journal.Appels.empty());
}

TEST_F(MatieresGEP, LeTransfertEstReserveAuxAdministrateurs) {
  NationaleDe(Source, u"ANG", u"030600");
  const uint32_t s = E.Base->XiEtablissementBase()->GetIdent(Source);
  const uint32_t d = E.Base->XiEtablissementBase()->GetIdent(Destination);
  // The remote call is given Idents and a connection that may modify but does not administer; the
  // refusal is expected although both establishments exist.
  essai_structure::TAppelantDistant<IServiceMatiereGEP> c(E, DeclarationServiceMatiereGEP(),
                                                          TConnexion::Modification);
  const std::string LRefus =
      Refus([&] { c->TransfererDEtablissementsVersEtablissement(d, std::vector<uint32_t>{s}); });
  EXPECT_NE(LRefus.find("refusé"), std::string::npos) << LRefus;
}

}  // namespace
}  // namespace tessaron
