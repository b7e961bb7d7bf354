// The forecast structures' verifier over the clean tree and one structure
// built from its subject-per-MEF relation.
#include <gtest/gtest.h>

#include "school/interfaces/forecast/ServiceSco_RelationDisciplineStructurePRV.h"
#include "school/interfaces/forecast/ServiceSco_StructurePRV.h"
#include "school/model/forecast/TableSco_RelationDisciplineStructurePRV.h"
#include "school/model/forecast/TableSco_RelationStructureMatiereMEF.h"
#include "school/model/forecast/TableSco_StructurePRV.h"
#include "school/model/structure/TableSco_MEF.h"
#include "school/verification/tests/PrevisionVerifieeEssai.h"

namespace tessaron::essai_prevision_verifiee {

namespace {

// Stands in for the relation service: it notes each call, then writes directly to the table. The
// corrections thus take real effect, and the tests can check both the calls made and the records
// left.
class TLiensDisciplineEssai : public TDouble,
                              public TNonApplicable_IServiceRelationDisciplineStructurePRV {
 public:
  TS_CLASSE(TLiensDisciplineEssai, TDouble)
  TS_INTERFACES(IServiceRelationDisciplineStructurePRV)
  using TDouble::TDouble;
  void Creer(uint32_t s, uint32_t i, uint32_t d, const TypeGenreStructure& g,
             uint32_t& ANumeroCree) override {
    // The kind is stored below but not noted here, so a wrong kind would show in the table and not
    // in the journal.
    J->Noter("LienDiscipline.Creer " + N(s) + " " + N(i) + " " + N(d));
    TypeRelationDisciplineStructurePRV r;
    r.NumeroStructure = s;
    r.IndiceStructure = i;
    r.NumeroDiscipline = d;
    r.GenreStructure = g;
    ANumeroCree = B->XiRelationDisciplineStructurePRV()->CreerArticle(r);
  }
  void Supprimer(uint32_t n) override {
    J->Noter("LienDiscipline.Supprimer " + N(n));
    B->XiRelationDisciplineStructurePRV()->DoSupprimer(n);
  }
};

// Works like the double above for the deletion of a structure. It removes the structure's record
// alone and leaves its relations in place.
class TStructuresPRVEssai : public TDouble, public TNonApplicable_IServiceStructurePRV {
 public:
  TS_CLASSE(TStructuresPRVEssai, TDouble)
  TS_INTERFACES(IServiceStructurePRV)
  using TDouble::TDouble;
  void Supprimer(uint32_t n) override {
    J->Noter("StructurePRV.Supprimer " + N(n));
    B->XiStructurePRV()->DoSupprimer(n);
  }
};

class StructuresPRV : public PrevisionVerifiee {
 public:
  // The base fixture is already built at this point, so RelationMEF can be read. The doubles are
  // installed before any test can start a pass, then a structure is derived from that relation so
  // that the two agree and a pass finds nothing to report.
  StructuresPRV() {
    Substituer<IServiceRelationDisciplineStructurePRV, TLiensDisciplineEssai>();
    Substituer<IServiceStructurePRV, TStructuresPRVEssai>();
    const TypeRelationMatiereMEF r = B()->XiRelationMatiereMEF()->Article(RelationMEF);
    TypeStructurePRV s;
    B()->XiStructurePRV()->ValeursParDefaut(s);
    s.NumeroNiveau = B()->XiMEF()->Article(r.NumeroMEF).NumeroNiveau;
    // Subject and sub-subject both take the relation's subject, so neither reference is lost in
    // the clean state.
    s.NumeroMatiere = s.NumeroSousMatiere = r.NumeroMatiere;
    s.DureeMEF = r.DureeClasseEtablissement;
    s.GenreDuree = gdpClasse;
    s.NombreClasses = 1;
    Structure = E.Refs.Creer(B()->XiStructurePRV(), s);
    TypeRelationStructureMatiereMEF l;
    l.NumeroStructure = Structure;
    l.NumeroRelationMatiereMEF = RelationMEF;
    B()->XiRelationStructureMatiereMEF()->CreerArticle(l);
    // One class relation, of index 1, matches NombreClasses = 1. Without it the clean structure
    // would already have a wrong number of relations.
    Discipline(GS_Classe, 1);
  }
  // Adds a relation directly to the table, past the double, so it leaves no line in the journal.
  // NumeroDiscipline keeps its default value.
  uint32_t Discipline(TypeGenreStructure g, uint32_t i) {
    TypeRelationDisciplineStructurePRV d;
    d.NumeroStructure = Structure;
    d.IndiceStructure = i;
    d.GenreStructure = g;
    return B()->XiRelationDisciplineStructurePRV()->CreerArticle(d);
  }
  // Gives the indices in the order in which the table lists the relations, and the tests compare
  // that order too.
  std::vector<uint32_t> Indices(TypeGenreStructure g) {
    std::vector<uint32_t> r;
    for (uint32_t n :
         B()->XiRelationDisciplineStructurePRV()->ListerParStructureEtGenre(Structure, g))
      r.push_back(B()->XiRelationDisciplineStructurePRV()->Article(n).IndiceStructure);
    return r;
  }
  uint32_t Structure = 0;
};

TEST_F(StructuresPRV, SaineSansRapport) {
  EXPECT_EQ(Passe(u"TVerificateurStructurePRV", 0), u"");
  EXPECT_EQ(Passe(u"TVerificateurRelationDisciplineStructurePRV", 0), u"");
}

// Three classes for one class relation: the second and third made with the
// discipline of the structure's relation; no group for two group
// relations: both deleted. Both kinds faulty: one error gathering two.
TEST_F(StructuresPRV, RelationsDeChaqueGenreAuxNombres) {
  TypeStructurePRV s = B()->XiStructurePRV()->Article(Structure);
  // Three classes against the single relation of index 1 leaves indices 2 and 3 to be created. The
  // number of groups is not touched, so the two group relations added below are both in excess.
  s.NombreClasses = 3;
  B()->XiStructurePRV()->DoModifier(Structure, &s);
  Discipline(GS_Groupe, 1);
  Discipline(GS_Groupe, 2);
  const UString LTexte =
      u"Le nombre de Relations DisciplineStructurePRV n'est pas cohérent pour "
      u"la StructurePRV numéro " +
      Nu(Structure);
  const UString c = Passe(u"TVerificateurStructurePRV", 0);
  size_t LFois = 0;
  // Counts how often the text occurs, moving on one character after each find. Three are expected:
  // one for the gathering error and one for each of the two kinds.
  for (size_t p = c.find(LTexte); p != UString::npos; p = c.find(LTexte, p + 1)) ++LFois;
  EXPECT_EQ(LFois, 3u) << VersUtf8(c);
  Passe(u"TVerificateurStructurePRV");
  EXPECT_EQ(Indices(GS_Classe), (std::vector<uint32_t>{1, 2, 3}));
  EXPECT_TRUE(Indices(GS_Groupe).empty());
  // The discipline of the created relations must come from the MEF relation, so the expected value
  // is read there and not from the structure.
  const uint32_t d = B()->XiRelationMatiereMEF()->Article(RelationMEF).NumeroDiscipline;
  EXPECT_EQ(E.Journal.De("LienDiscipline.Creer"),
            (std::vector<std::string>{
                "LienDiscipline.Creer " + std::to_string(Structure) + " 2 " + std::to_string(d),
                "LienDiscipline.Creer " + std::to_string(Structure) + " 3 " + std::to_string(d)}));
  EXPECT_EQ(Passe(u"TVerificateurStructurePRV", 0), u"");
}

// A lost sub-subject becomes 0xFFFFFFF0, not 0.
TEST_F(StructuresPRV, SousMatierePerdueMarquee) {
  TypeMatiere m;
  B()->XiMatiere()->ValeursParDefaut(m);
  m.Libelle = u"Perdue";
  // The subject is created, referred to and only then deleted, so the structure ends up with a
  // reference that was valid and is now lost.
  const uint32_t x = E.Refs.Creer(B()->XiMatiere(), m);
  TypeStructurePRV s = B()->XiStructurePRV()->Article(Structure);
  s.NumeroSousMatiere = x;
  B()->XiStructurePRV()->DoModifier(Structure, &s);
  // If the deletion failed, the reference would still be good and the check below would mean
  // nothing.
  ASSERT_TRUE(B()->XiMatiere()->DoSupprimer(x));
  // Lost references are handled by this pass, not by the Passe used in the other tests.
  const UString r = PasseReferences(u"TVerificateurStructurePRV");
  EXPECT_EQ(B()->XiStructurePRV()->Article(Structure).NumeroSousMatiere, 0xFFFFFFF0u)
      << VersUtf8(r);
}

}  // namespace

}  // namespace tessaron::essai_prevision_verifiee
