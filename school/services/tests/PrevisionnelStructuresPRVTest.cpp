// The planned structures of a level: classes and groups counted from the
// pupils of the linked subject-per-MEF relations (ceilings, a split kind
// in pairs of groups), the discipline rows that follow the counts, a
// relation whose MEF has no level, and a smallest count of 0 reported as an
// error of the element, its counts left as they were.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "essais/RefusEssai.h"
#include "foundation/noyau/Exceptions.h"
#include "school/interfaces/forecast/ServiceSco_RelationDisciplineStructurePRV.h"
#include "school/interfaces/forecast/ServiceSco_RelationStructureMatiereMEF.h"
#include "school/interfaces/forecast/ServiceSco_StructurePRV.h"
#include "school/model/forecast/TableSco_RelationDisciplineStructurePRV.h"
#include "school/model/forecast/TableSco_RelationStructureMatiereMEF.h"
#include "school/model/forecast/TableSco_StructurePRV.h"
#include "school/services/tests/PrevisionnelEssai.h"

namespace tessaron {
namespace essai_structures_prv {
namespace {

using essai::Refus;
using essai_previsions::H;
using essai_structure::TDouble;

// Double of the discipline-row service that writes straight to the base table, so a test can read
// back the rows the structure service asks for. Only the calls overridden here work on the table;
// the rest of the interface comes from the TNonApplicable base.
class TDisciplinesPRVEssai : public TDouble,
                             public TNonApplicable_IServiceRelationDisciplineStructurePRV {
 public:
  TS_CLASSE(TDisciplinesPRVEssai, TDouble)
  TS_INTERFACES(IServiceRelationDisciplineStructurePRV)
  using TDouble::TDouble;
  void Creer(uint32_t s, uint32_t i, uint32_t d, const TypeGenreStructure& g,
             uint32_t& ANumeroCree) override {
    // The journal keeps the structure and the index only; the discipline and the kind have to be
    // read from the table.
    J->Noter("DisciplinePRV.Creer " + N(s) + " " + N(i));
    TypeRelationDisciplineStructurePRV r;
    r.NumeroStructure = s;
    r.IndiceStructure = i;
    r.NumeroDiscipline = d;
    r.GenreStructure = g;
    ANumeroCree = B->XiRelationDisciplineStructurePRV()->CreerArticle(r);
  }
  void Supprimer(uint32_t n) override {
    J->Noter("DisciplinePRV.Supprimer " + N(n));
    B->XiRelationDisciplineStructurePRV()->Supprimer(n);
  }
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> t,
                                   const TypeOptionOperationTableau&) override {
    // Goes through Supprimer so that each deletion of an array is journaled like a single one. The
    // option is not looked at, and the null result means there is no failure to report.
    for (uint32_t n : t) Supprimer(n);
    return nullptr;
  }
};

// Double for the links between structures and relations. It only deletes arrays, since the fixture
// creates its links directly in the table (see Lier), and it journals nothing.
class TStructuresMEFEssai : public TDouble,
                            public TNonApplicable_IServiceRelationStructureMatiereMEF {
 public:
  TS_CLASSE(TStructuresMEFEssai, TDouble)
  TS_INTERFACES(IServiceRelationStructureMatiereMEF)
  using TDouble::TDouble;
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> t,
                                   const TypeOptionOperationTableau&) override {
    for (uint32_t n : t) B->XiRelationStructureMatiereMEF()->Supprimer(n);
    return nullptr;
  }
};

class StructuresPRV : public essai_previsions::TPrevisions {
 public:
  // Both doubles are registered here, before a test body can ask for the structure service through
  // P().
  StructuresPRV() {
    essai_structure::InscrireDouble<IServiceRelationDisciplineStructurePRV, TDisciplinesPRVEssai>(
        &E.Proxies, B(), &E.Journal);
    essai_structure::InscrireDouble<IServiceRelationStructureMatiereMEF, TStructuresMEFEssai>(
        &E.Proxies, B(), &E.Journal);
  }
  IPtr<IServiceStructurePRV> P() { return E.Service<IServiceStructurePRV>(); }
  // Returns a copy of the row: call it again after each operation, as a record kept from before
  // does not follow the table.
  TypeStructurePRV SP(uint32_t n) { return B()->XiStructurePRV()->Article(n); }

  uint32_t Structure(TypeGenreDureePrev g, double AHeures = 2) {
    // The weighting the relations' rows point at.
    const uint32_t LPonderation =
        B()->XiRelationMatiereMEF()->Article(Relation(0, 0, 0)).NumeroPonderation;
    uint32_t n = 0;
    P()->Creer(Niveau, Matiere, Matiere, Discipline, LPonderation, H(AHeures), g,
               TypeModaliteDElection::SansModalite, n);
    return n;
  }
  // A relation of APupils of the kind's duration, linked to the structure.
  void Lier(uint32_t s, TypeGenreDureePrev g, uint32_t APupils, uint32_t AParGroupe = 0) {
    // The three arguments are the whole-class, split and reduced durations in hours, and only the
    // one of the kind g is non-zero: gdpDedoublee gives Relation(0, 1, 0). A structure of another
    // kind linked to this relation therefore finds no duration of its own.
    const uint32_t r =
        Relation(g == gdpClasse ? 2 : 0, g == gdpDedoublee ? 1 : 0, g == gdpReduite ? 1 : 0);
    // Modifier takes a whole record, so the row is read first and only the two pupil counts are
    // replaced.
    TypeRelationMatiereMEF x = B()->XiRelationMatiereMEF()->Article(r);
    x.Effectif = APupils;
    x.EffectifParGroupe = AParGroupe;
    B()->XiRelationMatiereMEF()->Modifier(r, x);
    TypeRelationStructureMatiereMEF l;
    l.NumeroStructure = s;
    l.NumeroRelationMatiereMEF = r;
    B()->XiRelationStructureMatiereMEF()->CreerArticle(l);
  }
  // Changes the class ceiling on the fixture's one MEF, so it acts on the relations already linked
  // as well as on later ones. Passing 0 sets up the error case.
  void ParClasse(uint32_t AEffectif) {
    TypeMEF m = B()->XiMEF()->Article(MEF);
    m.EffectifParClasse = AEffectif;
    B()->XiMEF()->Modifier(MEF, m);
  }
  // The structure's discipline rows of that kind: their indices.
  std::vector<uint32_t> Lignes(uint32_t s, TypeGenreStructure g) {
    // The indices stay in the order the table lists them, without a sort, so comparing with {1, 2,
    // 3} checks the order too.
    std::vector<uint32_t> r;
    for (uint32_t n : B()->XiRelationDisciplineStructurePRV()->ListerParStructureEtGenre(s, g))
      r.push_back(B()->XiRelationDisciplineStructurePRV()->Article(n).IndiceStructure);
    return r;
  }
};

// Counts are rounded up: 70 pupils at 30 a class make 3 classes; the split kind takes two groups
// for each of those 3 classes, so 6; the reduced kind uses the relation's own ceiling, 70 at 35 a
// group, so 2.
TEST_F(StructuresPRV, ClassesEtGroupesDesEffectifs) {
  struct Cas {
    TypeGenreDureePrev Genre;
    uint32_t ParGroupe;
    uint32_t Classes, Groupes;
  };
  // 70 pupils, 30 a class.
  const Cas LCas[] = {{gdpClasse, 0, 3, 0}, {gdpDedoublee, 0, 0, 6}, {gdpReduite, 35, 0, 2}};
  for (const Cas& c : LCas) {
    SCOPED_TRACE(int(c.Genre));
    // Each case gets its own fixture and base, so the rows and links of one kind cannot count in
    // the next.
    StructuresPRV K;
    const uint32_t s = K.Structure(c.Genre);
    K.Lier(s, c.Genre, 70, c.ParGroupe);
    uint32_t LAncien = 0;
    // A group row of index 1 and discipline 0 is there before the count. With classes only it has
    // to disappear; with groups the rows must still be 1 to n, with no second row of index 1.
    ServiceRequis<IServiceRelationDisciplineStructurePRV>(K.B())->Creer(s, 1, 0, GS_Groupe,
                                                                        LAncien);
    const IPtr<IResultat> r =
        K.P()->CalculerNombreStructures(std::vector<uint32_t>{s}, OOT_ContinuerSiErreur);
    // A null result means no element failed.
    EXPECT_FALSE(r);
    EXPECT_EQ(K.SP(s).NombreClasses, c.Classes);
    EXPECT_EQ(K.SP(s).NombreGroupes, c.Groupes);
    std::vector<uint32_t> LClasses, LGroupes;
    // Indices start at 1, and a count of 0 leaves the expected list empty.
    for (uint32_t i = 1; i <= c.Classes; ++i) LClasses.push_back(i);
    for (uint32_t i = 1; i <= c.Groupes; ++i) LGroupes.push_back(i);
    EXPECT_EQ(K.Lignes(s, GS_Classe), LClasses);
    EXPECT_EQ(K.Lignes(s, GS_Groupe), LGroupes);
    for (uint32_t n :
         K.B()->XiRelationDisciplineStructurePRV()->ListerParStructureEtGenre(s, GS_Classe))
      EXPECT_EQ(K.B()->XiRelationDisciplineStructurePRV()->Article(n).NumeroDiscipline,
                K.Discipline);
  }
}

// The setters write their one field; a weighting and a sub-subject must
// exist (0 refused), the discipline and the subject are not checked
// beyond their tables. A refusal changes nothing, in the array form too.
TEST_F(StructuresPRV, ChampsEtLeursControles) {
  using Lire = uint32_t (*)(const TypeStructurePRV&);
  // The members are plain function pointers, so the lambdas put in the table must capture nothing;
  // the fixture reaches them as an argument.
  struct Cas {
    const char* Nom;
    void (*Modifier)(StructuresPRV&, uint32_t, uint32_t);
    Lire Champ;
    uint32_t Valeur;
    bool Refuse;
  };
  auto Ponderation = [](StructuresPRV& k, uint32_t s, uint32_t v) {
    k.P()->ModifierPonderation(s, v);
  };
  // Under the continuing option the array form returns its failures instead of throwing them. They
  // are turned into an exception here so that the loop below can treat both forms alike.
  auto PonderationTableau = [](StructuresPRV& k, uint32_t s, uint32_t v) {
    const IPtr<IResultat> r =
        k.P()->ModifierPonderationTableau(std::vector<uint32_t>{s}, v, OOT_ContinuerSiErreur);
    IPtr<IResultatOperationTableau> o = As<IResultatOperationTableau>(r);
    std::vector<uint32_t> LErreurs;
    if (o) o->GetNumerosEnErreur(LErreurs);
    if (!LErreurs.empty()) throw Exception(u"en erreur");
  };
  auto SousMatiere = [](StructuresPRV& k, uint32_t s, uint32_t v) {
    k.P()->ModifierSousMatiere(s, v);
  };
  auto Discipline = [](StructuresPRV& k, uint32_t s, uint32_t v) {
    k.P()->ModifierDiscipline(s, v);
  };
  auto Matiere = [](StructuresPRV& k, uint32_t s, uint32_t v) { k.P()->ModifierMatiere(s, v); };
  const Lire LPonderation = [](const TypeStructurePRV& x) { return x.NumeroPonderation; };
  const Lire LSousMatiere = [](const TypeStructurePRV& x) { return x.NumeroSousMatiere; };
  const Lire LDiscipline = [](const TypeStructurePRV& x) { return x.NumeroDiscipline; };
  const Lire LMatiere = [](const TypeStructurePRV& x) { return x.NumeroMatiere; };
  const Cas LCas[] = {
      {"pondération 0", Ponderation, LPonderation, 0, true},
      {"pondération inconnue", Ponderation, LPonderation, 999, true},
      {"pondération 0, tableau", PonderationTableau, LPonderation, 0, true},
      {"sous-matière 0", SousMatiere, LSousMatiere, 0, true},
      {"discipline 0", Discipline, LDiscipline, 0, false},
      {"discipline inconnue", Discipline, LDiscipline, 999, true},
      {"matière inconnue", Matiere, LMatiere, 999, true},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    StructuresPRV K;
    const uint32_t s = K.Structure(gdpClasse);
    const uint32_t LAvant = c.Champ(K.SP(s));
    // If the field already held the new value, a refused write and an accepted one would look the
    // same.
    ASSERT_NE(LAvant, c.Valeur);
    // Refus gives "(rien)" when the call throws nothing, and the message otherwise.
    EXPECT_EQ(Refus([&] { c.Modifier(K, s, c.Valeur); }) != "(rien)", c.Refuse);
    EXPECT_EQ(c.Champ(K.SP(s)), c.Refuse ? LAvant : c.Valeur);
  }
}

// The structure is of the reduced kind but its relation has only a whole-class duration. The 4
// groups set by hand must stay; counting the 70 pupils at 35 a group would have given 2.
TEST_F(StructuresPRV, SansDureeDuGenreRienNeChange) {
  const uint32_t s = Structure(gdpReduite);
  Lier(s, gdpClasse, 70, 35);
  P()->ModifierNombreGroupes(s, 4, false);
  EXPECT_FALSE(P()->CalculerNombreStructures(std::vector<uint32_t>{s}, OOT_ContinuerSiErreur));
  EXPECT_EQ(SP(s).NombreGroupes, 4u);
}

TEST_F(StructuresPRV, EffectifParClasseNulEstUneErreurNommee) {
  const uint32_t s = Structure(gdpClasse);
  Lier(s, gdpClasse, 70);
  // 2 differs from the 3 classes that 70 pupils at 30 would give, so finding 2 again shows that no
  // count was written.
  P()->ModifierNombreClasses(s, 2, false);
  ParClasse(0);
  const IPtr<IResultat> r =
      P()->CalculerNombreStructures(std::vector<uint32_t>{s}, OOT_ContinuerSiErreur);
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->EstErreur());
  IPtr<IResultatOperationTableau> o = As<IResultatOperationTableau>(r);
  ASSERT_TRUE(o);
  std::vector<uint32_t> LErreurs;
  o->GetNumerosEnErreur(LErreurs);
  EXPECT_EQ(LErreurs, std::vector<uint32_t>{s});
  // The only element failed, so the success count is 0 and the error list holds just s.
  EXPECT_EQ(o->GetNbSucces(), 0);
  EXPECT_EQ(SP(s).NombreClasses, 2u);
  // The element's own error, named by its Ident.
  const std::vector<IPtr<IResultat>>& LSous = r->GetResultats();
  ASSERT_EQ(LSous.size(), 1u);
  EXPECT_NE(VersUtf8(LSous[0]->GetMessage()).find("n'a pas d'effectif minimal"), std::string::npos);
  // With the cancelling option the same failure comes out as an exception, not as a result, and
  // the count still has to be 2.
  EXPECT_NE(
      Refus([&] { P()->CalculerNombreStructures(std::vector<uint32_t>{s}, OOT_AnnulerSiErreur); }),
      "(rien)");
  EXPECT_EQ(SP(s).NombreClasses, 2u);
}

// The rows grow to 3, then shrink to 1: the highest indices go and row 1 remains. The last
// argument is true here because the rows are to follow the count.
TEST_F(StructuresPRV, LignesDeDisciplineSuiventLeNombre) {
  const uint32_t s = Structure(gdpClasse);
  Lier(s, gdpClasse, 70);
  P()->ModifierNombreClasses(s, 3, true);
  EXPECT_EQ(Lignes(s, GS_Classe), (std::vector<uint32_t>{1, 2, 3}));
  P()->ModifierNombreClasses(s, 1, true);
  EXPECT_EQ(Lignes(s, GS_Classe), std::vector<uint32_t>{1});
  // Without a linked relation no row is made.
  const uint32_t t = Structure(gdpClasse, 3);
  P()->ModifierNombreClasses(t, 3, true);
  EXPECT_TRUE(Lignes(t, GS_Classe).empty());
  // The count itself is stored even though no row could be made for it.
  EXPECT_EQ(SP(t).NombreClasses, 3u);
}

TEST_F(StructuresPRV, RelationDUnMEFSansNiveau) {
  TypeMEF m = B()->XiMEF()->Article(MEF);
  m.NumeroNiveau = 0;
  B()->XiMEF()->Modifier(MEF, m);
  // Starts at 7 so that the 0 checked below has to come from the call, which ends without an
  // exception and creates nothing.
  uint32_t n = 7;
  P()->CreerDeRelationMatiereMEF(Relation(2, 0, 0), gdpClasse, n);
  EXPECT_EQ(n, 0u);
  EXPECT_EQ(B()->XiStructurePRV()->NbArticles(), 0);
}

TEST_F(StructuresPRV, DeRelationPrendLaDureeDuGenre) {
  uint32_t n = 0;
  // The relation has 2 hours whole class and 1 hour split; asking for the split kind takes the 1
  // hour, hence 60 minutes, and the level comes from the relation's MEF.
  P()->CreerDeRelationMatiereMEF(Relation(2, 1, 0), gdpDedoublee, n);
  ASSERT_NE(n, 0u);
  EXPECT_EQ(SP(n).GenreDuree, gdpDedoublee);
  EXPECT_EQ(durees_prev::EnMinutes(SP(n).DureeMEF), 60);
  EXPECT_EQ(SP(n).NumeroNiveau, Niveau);
  // No reduced duration: a zero whole-class structure.
  P()->CreerDeRelationMatiereMEF(Relation(2, 1, 0), gdpReduite, n);
  // The 2 whole-class hours of the relation are not taken over: the kind falls back to gdpClasse
  // but the duration stays 0.
  EXPECT_EQ(SP(n).GenreDuree, gdpClasse);
  EXPECT_EQ(durees_prev::EnMinutes(SP(n).DureeMEF), 0);
}

TEST_F(StructuresPRV, SuppressionAvecSesLignesEtSesLiens) {
  const uint32_t s = Structure(gdpClasse);
  Lier(s, gdpClasse, 70);
  P()->ModifierNombreClasses(s, 2, true);
  // Must take the 2 class rows and the link along. Since s is the only structure of the base,
  // counting whole tables is enough to see it.
  P()->Supprimer(s);
  EXPECT_EQ(B()->XiStructurePRV()->NbArticles(), 0);
  EXPECT_EQ(B()->XiRelationDisciplineStructurePRV()->NbArticles(), 0);
  EXPECT_EQ(B()->XiRelationStructureMatiereMEF()->NbArticles(), 0);
  const uint32_t t = Structure(gdpClasse, 3);
  EXPECT_EQ(Refus([&] { P()->ModifierSousMatiere(t, 0); }), "Article inexistant");
}

}  // namespace
}  // namespace essai_structures_prv
}  // namespace tessaron
