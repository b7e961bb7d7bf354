// The report-book verifiers: a correspondence on a sub-service or on a
// part service goes to the subject service above and is then accepted.
#include <gtest/gtest.h>

#include "school/model/grading/TablesScoLivretScolaire.h"
#include "school/verification/tests/NotationEssai.h"

namespace tessaron {
namespace essai_notation_verifiee {
namespace {

using VerificateursLivret = TEcoleNotee;

// Both cases share one pupil and one loop: a correspondence is stored on the lower service, a
// first pass must report it and move NumeroService, and a second pass must be silent.
TEST_F(VerificateursLivret, CorrespondanceSurSousServiceOuPartieRameneeAuServiceMatiere) {
  TypeEnseignementLivretScolaire l;
  l.NumeroMetaMatiere = Meta;
  const uint32_t LEnseignement = Refs.Creer(B()->XiEnseignementLivretScolaire(), l);
  const uint32_t e = Eleve(u"A");
  TypeEleve x = B()->XiEleve()->Article(e);
  // The number is read back from the stored teaching, since the code above gives l none.
  x.NumeroFiliere = B()->XiEnseignementLivretScolaire()->Article(LEnseignement).NumeroFiliere;
  B()->XiEleve()->Modifier(e, x);
  DansClasse(e, C1);
  DansClasse(e, G, TypeGenreRessource::Groupe);
  // The last argument ties a service to the one above it: LSous hangs from w, and the two parts
  // for C1 and C2 hang from s, which has no class of its own.
  const uint32_t w = Service(GS_Matiere, Francais, C1, 0, P1);
  const uint32_t LSous = Service(GS_SousMatiere, SousMatiere(Francais, u"Oral"), C1, 0, P1, w);
  const uint32_t s = Service(GS_Matiere, Maths, 0, G, P2);
  const uint32_t LPartie = Service(GS_Matiere, Maths, C1, G, P2, s);
  Service(GS_Matiere, Maths, C2, G, P2, s);
  struct TCas {
    const char* Nom;
    uint32_t Service;
    uint32_t Attendu;
  };
  const TCas LCas[] = {{"sub-service", LSous, w}, {"part service", LPartie, s}};
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    TypeCorrespondanceLivretScolaire r;
    r.NumeroMetaMatiere = Meta;
    r.NumeroService = c.Service;
    r.NumeroEleve = e;
    const uint32_t n = B()->XiCorrespondanceLivretScolaire()->CreerArticle(r);
    const UString t = Passe(u"TVerificateurCorrespondanceLivretScolaire");
    EXPECT_TRUE(Contient(t, u"Service non autorisé dans la correspondance livret scolaire"))
        << VersUtf8(t);
    ASSERT_TRUE(B()->XiCorrespondanceLivretScolaire()->ArticleExiste(n)) << VersUtf8(t);
    EXPECT_EQ(B()->XiCorrespondanceLivretScolaire()->Article(n).NumeroService, c.Attendu);
    // The row stays in the table for the next turn, so it must be accepted by now; otherwise its
    // message could be mistaken for that of the part service.
    EXPECT_TRUE(Passe(u"TVerificateurCorrespondanceLivretScolaire").empty());
  }
}

}  // namespace
}  // namespace essai_notation_verifiee
}  // namespace tessaron
