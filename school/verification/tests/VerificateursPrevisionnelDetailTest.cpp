// The forecast teachers', alignments', class structures' and relations'
// verifiers over the clean tree, broken on purpose.
#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "school/model/people/TableSco_Professeur.h"
#include "school/patchers/ListePatcheursNetBaseNebrixRegles.h"
#include "school/verification/tests/PrevisionVerifieeEssai.h"

namespace tessaron::essai_prevision_verifiee {

namespace {

// Colour the one-service alignment must hold after its pass; the test below compares the stored
// Couleur with it.
constexpr TColor KSansCouleur = TColor(0x1FFFFFFF);

// Baseline for the tests below: nine verifiers run one after the other on the same unbroken tree,
// and each must return an empty text. A failure here means the fixture's tree already carries a
// fault, so the texts the other tests look for could come from there.
TEST_F(PrevisionVerifiee, DetailsSainsSansRapport) {
  for (const char16_t* v :
       {u"TVerificateurProfesseurPrevisionnel", u"TVerificateurAlignementPrevisionnel",
        u"TVerificateurAlignementMatierePrevisionnel", u"TVerificateurClassePrev",
        u"TVerificateurStructureClassePrev", u"TVerificateurRelationClassePrevMEF",
        u"TVerificateurRelationStructureServiceClassePrev",
        u"TVerificateurRelationServicesPrevisionnels",
        u"TVerificateurRelationProfesseurPrevisionnel"})
    EXPECT_EQ(Passe(v), u"") << VersUtf8(v);
  // An empty report alone would not show a correction made without a line, so the journal must
  // hold no call either.
  EXPECT_TRUE(E.Journal.Appels.empty());
}

// An alignment of one service takes its subject and has no colour; one of
// two services is left as it is.
TEST_F(PrevisionVerifiee, AlignementDUnServiceMatiereEtCouleur) {
  // Each round builds its own fixture, so the second starts from an unbroken tree. An instance
  // made by hand does not get gtest's SetUp call, so t relies on its constructor alone.
  for (const bool LDeux : {false, true}) {
    SCOPED_TRACE(LDeux ? "two services" : "one service");
    PrevisionVerifiee t;
    const uint32_t a = t.B()->XiServicePrevisionnel()->GetNumeroAlignement(t.Fils);
    if (LDeux) {
      // The new service under Pere takes the subject member of Fils, which puts both services on
      // alignment a. Article's result is edited in s, and DoModifier then writes it to the table.
      const uint32_t g = t.NouveauFils(t.Pere, H(1), {}, {});
      TypeServicePrevisionnel s = t.L(g);
      s.NumeroAlignementMatiere = t.L(t.Fils).NumeroAlignementMatiere;
      t.Services()->DoModifier(g, &s);
    }
    TypeAlignementPrevisionnel x = t.B()->XiAlignementPrevisionnel()->Article(a);
    // The alignment gets a newly created subject, so it differs from t.Matiere and a correction
    // shows. The colour is broken in the same write, so one pass has to deal with both fields.
    TypeMatiere m;
    t.B()->XiMatiere()->ValeursParDefaut(m);
    m.Libelle = u"Autre";
    x.NumeroMatiere = t.E.Refs.Creer(t.B()->XiMatiere(), m);
    x.Couleur = TColor(0x00FF00);
    t.B()->XiAlignementPrevisionnel()->DoModifier(a, &x);
    const UString r = t.Passe(u"TVerificateurAlignementPrevisionnel");
    // With one service LDeux is false and the line must be there; with two it must be absent.
    // Comparing with !LDeux checks both directions in one statement.
    EXPECT_EQ(Contient(r,
                       u"NumeroMatiere <> du service previsionnel pour le "
                       u"AlignementPrevisionnel Numéro = " +
                           Nu(a)),
              !LDeux)
        << VersUtf8(r);
    EXPECT_EQ(Contient(r, u"Couleur incorrect pour le AlignementPrevisionnel Numéro = " + Nu(a)),
              !LDeux);
    const TypeAlignementPrevisionnel y = t.B()->XiAlignementPrevisionnel()->Article(a);
    // One service: the subject goes back to t.Matiere. Two services: the broken values written
    // above must still be in the table, since neither service alone decides them.
    EXPECT_EQ(y.NumeroMatiere, LDeux ? x.NumeroMatiere : t.Matiere);
    EXPECT_EQ(y.Couleur, LDeux ? x.Couleur : KSansCouleur);
  }
}

// Alignments and subject members nothing uses are deleted; a member without
// teacher gets one from its alignment's course.
TEST_F(PrevisionVerifiee, AlignementsFantomes) {
  // Two rows with different gaps: LSansCours has no course, while LSansService gets one below and
  // so reaches the check on services. Without that course both rows would be reported for the same
  // reason.
  TypeAlignementPrevisionnel a;
  a.NumeroMatiere = Matiere;
  const uint32_t LSansCours = B()->XiAlignementPrevisionnel()->CreerArticle(a);
  const uint32_t LSansService = B()->XiAlignementPrevisionnel()->CreerArticle(a);
  TypeCoursPrevisionnel c = LC(Cours);
  // c starts as the row of Cours; its number is cleared before it goes in as another row.
  c.Ident = 0;
  c.NumeroAlignementPrev = LSansService;
  B()->XiCoursPrevisionnel()->CreerArticle(c);
  const UString r = Passe(u"TVerificateurAlignementPrevisionnel");
  EXPECT_TRUE(Contient(r,
                       u"AlignementPrevisionnel fantôme (utilisé par aucun cours prévisionnel) "
                       u"Numéro = " +
                           Nu(LSansCours)))
      << VersUtf8(r);
  EXPECT_TRUE(Contient(r,
                       u"AlignementPrevisionnel fantôme (utilisé par aucun service "
                       u"prévisionnel) Numéro = " +
                           Nu(LSansService)));
  EXPECT_FALSE(B()->XiAlignementPrevisionnel()->ArticleExiste(LSansCours));
  EXPECT_FALSE(B()->XiAlignementPrevisionnel()->ArticleExiste(LSansService));

  // Second half, for the other verifier: the member of Fils loses its teachers, while the member
  // itself and its alignment stay.
  const uint32_t m = L(Fils).NumeroAlignementMatiere;
  for (uint32_t p : B()->XiProfesseurPrevisionnel()->ListerParAlignementMatiere(m))
    B()->XiProfesseurPrevisionnel()->DoSupprimer(p);
  const UString q = Passe(u"TVerificateurAlignementMatierePrevisionnel");
  EXPECT_TRUE(Contient(q,
                       u"Correction Ajout ProfesseurPrevisionnel pour "
                       u"l'AlignementMatierePrevisionnel numéro = " +
                           Nu(m)))
      << VersUtf8(q);
  // Comparing the whole vector also proves that the creation was asked for once, with this member
  // and the number of Cours.
  EXPECT_EQ(E.Journal.De("ProfPrev.Creer"),
            std::vector<std::string>{"ProfPrev.Creer " + std::to_string(m) + " " +
                                     std::to_string(Cours) + " 0"});
}

// Of two teachers of one member wishing the same teacher, the
// lower-numbered goes.
TEST_F(PrevisionVerifiee, ProfesseursSouhaitesEnDouble) {
  // The duplicate is made from the member's existing teacher: it is given the wish, then copied
  // with its number cleared, so both rows share member and wished teacher.
  TXiProfesseurPrevisionnel* t = B()->XiProfesseurPrevisionnel();
  const uint32_t m = L(Fils).NumeroAlignementMatiere;
  TypeProfesseur LProf;
  B()->XiProfesseur()->ValeursParDefaut(LProf);
  const uint32_t LSouhaite = E.Refs.Creer(B()->XiProfesseur(), LProf);
  for (uint32_t p : t->ListerParAlignementMatiere(m)) {
    TypeProfesseurPrevisionnel x = t->Article(p);
    x.NumeroProfSouhaite = LSouhaite;
    t->Modifier(p, x);
    x.Ident = 0;
    t->CreerArticle(x);
  }
  const std::vector<uint32_t> LAvant = t->ListerParAlignementMatiere(m);
  // The checks below index both entries, so the test stops here unless the member had exactly one
  // teacher before the loop doubled it.
  ASSERT_EQ(LAvant.size(), 2u);
  const UString r = Passe(u"TVerificateurProfesseurPrevisionnel");
  EXPECT_TRUE(Contient(r,
                       u"Doublon de professeur prévisionnel, prof souhaité (renseigné) déjà "
                       u"présent pour l'alignement matière numéro " +
                           Nu(LAvant[0])))
      << VersUtf8(r);
  // The report names LAvant[0] and the table keeps only LAvant[1]: the row named is the one
  // deleted.
  EXPECT_EQ(t->ListerParAlignementMatiere(m), std::vector<uint32_t>{LAvant[1]});
}

// A father's duration is rewritten from its sons, not the reverse: it is stored as H(3), the sons
// are H(2) and H(1.5), and H(3.5) is expected afterwards.
TEST_F(PrevisionVerifiee, PereProfesseurSommeDeSesFils) {
  TXiProfesseurPrevisionnel* t = B()->XiProfesseurPrevisionnel();
  TypeProfesseurPrevisionnel LPere;
  LPere.Duree = H(3);
  const uint32_t p = t->CreerArticle(LPere);
  for (double h : {2.0, 1.5}) {
    TypeProfesseurPrevisionnel f;
    f.Duree = H(h);
    // The relation needs both numbers, so father and son are created before the row that ties
    // them.
    TypeRelationProfesseurPrevisionnel r;
    r.NumeroPere = p;
    r.NumeroFils = t->CreerArticle(f);
    B()->XiRelationProfesseurPrevisionnel()->CreerArticle(r);
  }
  const UString r = Passe(u"TVerificateurProfesseurPrevisionnel");
  EXPECT_TRUE(Contient(r, u"Correction durée du ProfesseurPrevisionnel père numéro " + Nu(p)))
      << VersUtf8(r);
  EXPECT_EQ(t->Article(p).Duree, H(3.5));
}

// A split structure has 2 structures: set to 2, deleted when refused.
TEST_F(PrevisionVerifiee, StructureDedoubleeParLeRegistre) {
  for (const bool LRefus : {false, true}) {
    SCOPED_TRACE(LRefus ? "refused" : "accepted");
    PrevisionVerifiee t;
    TypeStructureClassePrev x;
    t.B()->XiStructureClassePrev()->ValeursParDefaut(x);
    // The broken state: a split structure that counts 1. It is then linked to the service Pere.
    x.GenreDuree = gdpDedoublee;
    x.NombreStructures = 1;
    const uint32_t b = t.E.Refs.Creer(t.B()->XiStructureClassePrev(), x);
    TypeRelationStructureServiceClassePrev l;
    l.NumeroStructure = b;
    l.NumeroService = t.Pere;
    t.B()->XiRelationStructureServiceClassePrev()->CreerArticle(l);
    if (LRefus)
      t.E.Journal.Echecs.insert("Structure.ModifierNombreStructures " + std::to_string(b) + " 2");
    // The rule is fetched from the register and run by itself, so the report holds only its lines
    // and not those of the verifier's other rules. ASSERT guards the call, as the lookup may yield
    // an empty function.
    const TypeExecutionRegleVerification LRegle = TRegistreReglesVerification::Trouver(
        u"TVerificateurStructureClassePrev", u"VerifierNbStructuresDedStructureClassePrev");
    ASSERT_TRUE(LRegle);
    IPtr<IErreur> LRapport;
    LRegle(t.B(), LRapport);
    const UString r = TexteCompletErreur(LRapport);
    EXPECT_TRUE(Contient(r,
                         u"La structure dedoublée n'a pas 2 structures pour la "
                         u"StructureClassePrev  numéro " +
                             Nu(b)))
        << VersUtf8(r);
    if (LRefus) {
      // The refusal ends that pass; the next one deletes.
      EXPECT_TRUE(Contient(r, u"refusé par le double")) << VersUtf8(r);
      // The refused write left the row in place with its count of 1; Article can still read it
      // because this pass deletes nothing.
      EXPECT_EQ(t.B()->XiStructureClassePrev()->Article(b).NombreStructures, 1u);
    } else {
      EXPECT_EQ(t.B()->XiStructureClassePrev()->Article(b).NombreStructures, 2u);
    }
  }
}

// Each usable mother relation of the class's MEF without a service of the
// class: one line each, one service made each.
TEST_F(PrevisionVerifiee, RelationsDuMEFSansServiceDeLaClasse) {
  const uint32_t n = RelationClasse;
  std::vector<uint32_t> LNouvelles;
  // Three copies of one relation, each with its own subject (M0, M1, M2). The copy for i = 2 is
  // deactivated and kept out of LNouvelles, so two lines and two services are expected.
  for (int i = 0; i < 3; ++i) {
    TypeRelationMatiereMEF r = B()->XiRelationMatiereMEF()->Article(RelationMEF);
    r.Ident = 0;
    // Mothers.
    r.NumeroRelationMere = 0;
    r.Desactivee = i == 2;
    TypeMatiere m;
    B()->XiMatiere()->ValeursParDefaut(m);
    m.Libelle = u"M" + Nu(uint32_t(i));
    r.NumeroMatiere = E.Refs.Creer(B()->XiMatiere(), m);
    const uint32_t x = B()->XiRelationMatiereMEF()->CreerArticle(r);
    if (i < 2) LNouvelles.push_back(x);
  }
  const UString r = Passe(u"TVerificateurRelationClassePrevMEF");
  for (uint32_t x : LNouvelles)
    EXPECT_TRUE(Contient(r, u"\r\nAucun service de la classe prev n°" + Nu(Classe) +
                                u" n'est rattaché à la RelationMatiereMef n°" + Nu(x)))
        << VersUtf8(r);
  EXPECT_TRUE(
      Contient(r, u"Création service manquants pour la RelationClassePrevMef numéro " + Nu(n)));
  // Exactly two calls: this is what shows that the deactivated relation got no service.
  EXPECT_EQ(E.Journal.De("Service.CreerSelonRelation").size(), 2u);
  // A second run finds nothing left, so the services made by the first one satisfy the rule.
  EXPECT_EQ(Passe(u"TVerificateurRelationClassePrevMEF", 0), u"");
}

}  // namespace

}  // namespace tessaron::essai_prevision_verifiee

namespace tessaron::essai_prevision_verifiee {

namespace {

// The patch list's rows of the forecast verifiers find their run, which
// reports nothing on the clean tree.
TEST_F(PrevisionVerifiee, LignesDesPatcheursTrouventLeurRegle) {
  // Filter on the first class of a row; rows of other classes are skipped. The views point at
  // literals, which outlive the set.
  const std::set<std::u16string_view> LClasses{
      u"TVerificateurServicePrevisionnel", u"TVerificateurRelationMatiereMEF",
      u"TVerificateurStructureClassePrev", u"TVerificateurStructurePRV"};
  int LLignes = 0;
  for (const TypeReglesPatcheur& l : ReglesDesPatcheursNebrix()) {
    if (!LClasses.contains(l.Classe1)) continue;
    ++LLignes;
    SCOPED_TRACE(VersUtf8(l.Regle1));
    // A new report for each row, so a text is charged to the rule named in the trace.
    IPtr<IErreur> LRapport;
    ExecuterRegleVerification(B(), l.Classe1, l.Regle1, LRapport);
    EXPECT_EQ(TexteCompletErreur(LRapport), u"");
  }
  // Guards against a loop that matches nothing and passes without running a rule. Adding or
  // removing a row for one of the four classes means changing this count.
  EXPECT_EQ(LLignes, 2);
}

}  // namespace

}  // namespace tessaron::essai_prevision_verifiee
