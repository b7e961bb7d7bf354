// The exit motives: a deletion clears the motive on the pupils and on the
// mirrored national pupils that carried it, and on them alone.
#include <gtest/gtest.h>

#include <string>

#include "school/interfaces/life/ServiceSco_Eleve.h"
#include "school/interfaces/life/ServiceSco_MotifDeSortie.h"
#include "school/life/tests/EleveEssai.h"
#include "school/model/life/TableSco_EleveGEP.h"
#include "school/model/life/TableSco_MotifDeSortie.h"

namespace tessaron {
namespace test_motifs_de_sortie {

using essai_vie_scolaire::TVieScolaireEssai;

// Gives exit motives to pupils and to their national copies, deletes one motive and checks who
// still carries what. Pupils receive their motive through the pupils' service, as a user's change
// would, while the national copies are written straight into their table. The two readers at the
// end fetch the stored number again at each call, so a check sees the state after the deletion.
class MotifsDeSortie : public ::testing::Test {
 protected:
  TVieScolaireEssai E;
  IPtr<IServiceMotifDeSortie> S() { return E.Service<IServiceMotifDeSortie>(); }
  uint32_t Motif(const UString& ALibelle) {
    uint32_t n = 0;
    S()->Creer(ALibelle, n);
    return n;
  }
  uint32_t Sorti(const UString& ANom, uint32_t AMotif) {
    const uint32_t n = E.Creer(ANom);
    E.Service<IServiceEleve>()->ModifierMotifDeSortie(n, AMotif);
    return n;
  }
  // The order matters: the defaults come first, then the references are completed, and the name
  // and the motive are written last so that neither step can overwrite them.
  uint32_t CopieNationale(const UString& ANom, uint32_t AMotif) {
    TypeEleveGEP g;
    E.Base->XiEleveGEP()->ValeursParDefaut(g);
    E.Refs.Completer(E.Base->XiEleveGEP(), &g);
    g.Nom = ANom;
    g.NumeroMotifDeSortie = AMotif;
    return E.Base->XiEleveGEP()->CreerArticle(g);
  }
  uint32_t MotifDe(uint32_t AEleve) { return E.Eleve(AEleve).NumeroMotifDeSortie; }
  uint32_t MotifDeLaCopie(uint32_t ACopie) {
    return E.Base->XiEleveGEP()->Article(ACopie).NumeroMotifDeSortie;
  }
};

TEST_F(MotifsDeSortie, LaSuppressionLeRetireDeChaqueEleveQuiLePortait) {
  // The second motive is the control: a deletion that cleared every pupil's motive would also
  // reach e3 and g2.
  const uint32_t m = Motif(u"Déménagement"), LAutre = Motif(u"Réorientation");
  const uint32_t e1 = Sorti(u"UN", m), e2 = Sorti(u"DEUX", m), e3 = Sorti(u"TROIS", LAutre);
  const uint32_t g1 = CopieNationale(u"GEP1", m), g2 = CopieNationale(u"GEP2", LAutre);
  // Without this, the zeros checked below could come from a motive that was never stored.
  ASSERT_EQ(MotifDe(e1), m);
  S()->Supprimer(m);
  EXPECT_FALSE(E.Base->XiMotifDeSortie()->ArticleExiste(m));
  // 0 means "no motive". The pupils stay, with the number cleared, so that none points to a
  // deleted motive.
  EXPECT_EQ(MotifDe(e1), 0u);
  EXPECT_EQ(MotifDe(e2), 0u);
  EXPECT_EQ(MotifDe(e3), LAutre);
  EXPECT_EQ(MotifDeLaCopie(g1), 0u);
  EXPECT_EQ(MotifDeLaCopie(g2), LAutre);
  // A motive that is none: refused, nothing changed.
  EXPECT_ANY_THROW(S()->Supprimer(0));
  // The motive m was deleted above, so its number no longer designates anything; giving it to a
  // pupil must fail and leave the earlier motive in place.
  EXPECT_ANY_THROW(E.Service<IServiceEleve>()->ModifierMotifDeSortie(e3, m));
  EXPECT_EQ(MotifDe(e3), LAutre);
}

}  // namespace test_motifs_de_sortie
}  // namespace tessaron
