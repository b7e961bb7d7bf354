// Seeded draws of broken references in a small base: a correcting pass
// (byte 13) leaves nothing that a checking pass (byte 12) reports, and
// repairs each record as its declaration says.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "school/base/tests/BaseScoEssai.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/model/structure/TableSco_Entete.h"
#include "school/model/structure/TableSco_MaquetteReleve.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_Modalite.h"
#include "school/model/structure/TableSco_ModaliteGEP.h"
#include "school/model/structure/TableSco_SousMatiere.h"
#include "school/verification/VerificateurBaseSco.h"
#include "school/verification/tests/GrilleEssai.h"

namespace tessaron {
namespace {

// Breaks references at random in a small base, then verifies the whole base twice with the same
// verifier, first correcting and then checking. Four kinds of child record are built on three
// kinds of parent, and a seeded draw decides which parents disappear. The numbers of the deleted
// parents are kept in sets, from which the expected state of each child is worked out after the
// passes.
class VerificationAleatoire : public ::testing::TestWithParam<uint32_t> {};

TEST_P(VerificationAleatoire, CorrectionPuisVerificationSansReste) {
  // The seed is the test's parameter, so a failing seed can be run again with the same draws on
  // the same standard library.
  std::mt19937 LTirage(GetParam());
  // True about four times in ten. The generator is captured by reference, so that successive draws
  // move it forward.
  auto Pile = [&LTirage] { return std::bernoulli_distribution(0.4)(LTirage); };
  TBaseGrilleEssai b;
  TypeMatiere m;
  b->XiMatiere()->ValeursParDefaut(m);
  // The empty subject, like the default header below, must exist before the passes because repairs
  // fall back on it. Neither is put in the lists of parents, so the draws cannot delete them.
  b->XiMatiere()->SetNumeroMatiereVide(b->XiMatiere()->CreerArticle(m));
  TypeEntete h;
  b->XiEntete()->ValeursParDefaut(h);
  b->XiEntete()->SetNumeroEnteteParDefaut(b->XiEntete()->CreerArticle(h));

  // Parents, some deleted afterwards without the reference check.
  std::vector<uint32_t> LMatieres, LGEP, LEntetes;
  for (int k = 0; k < 6; ++k) {
    m.Libelle = u"M" + U(std::to_string(k));
    LMatieres.push_back(b->XiMatiere()->CreerArticle(m));
    TypeModaliteGEP g;
    g.Code = u"G" + U(std::to_string(k));
    LGEP.push_back(b->XiModaliteGEP()->CreerArticle(g));
    h.Libelle = u"H" + U(std::to_string(k));
    LEntetes.push_back(b->XiEntete()->CreerArticle(h));
  }
  std::vector<uint32_t> LSousMatieres, LModalites, LDetachements, LMaquettes;
  for (int k = 0; k < 12; ++k) {
    TypeSousMatiere s;
    s.Libelle = u"S" + U(std::to_string(k));
    // Twelve children over six parents give two each: children 1 and 7 share parent 1.
    s.NumeroMatiereMere = LMatieres[k % 6];
    LSousMatieres.push_back(b->XiSousMatiere()->CreerArticle(s));
    TypeModalite o;
    b->XiModalite()->ValeursParDefaut(o);
    o.Code = u"O" + U(std::to_string(k));
    o.NumeroModaliteGEP = LGEP[k % 6];
    LModalites.push_back(b->XiModalite()->CreerArticle(o));
    TypeDetachementCDT d;
    // Shifted by one, so that a detachment and the sub-subject of the same index depend on
    // different subjects; for k = 11 the subject is number 0.
    d.NumeroMatiere = LMatieres[(k + 1) % 6];
    LDetachements.push_back(b->XiDetachementCDT()->CreerArticle(d));
    TypeMaquetteReleve q;
    b->XiMaquetteReleve()->ValeursParDefaut(q);
    q.OrigineCreation = OCMR_Utilisateur;
    q.Libelle = u"Q" + U(std::to_string(k));
    q.NumeroEntete = LEntetes[k % 6];
    LMaquettes.push_back(b->XiMaquetteReleve()->CreerArticle(q));
  }
  std::set<uint32_t> LMatieresSupprimees, LGEPSupprimees, LEntetesSupprimes;
  for (int k = 0; k < 6; ++k) {
    // The three draws of a turn are independent, and a seed may delete no parent of a kind or all
    // six.
    if (Pile()) {
      b->XiMatiere()->DoSupprimer(LMatieres[k]);
      LMatieresSupprimees.insert(LMatieres[k]);
    }
    if (Pile()) {
      b->XiModaliteGEP()->DoSupprimer(LGEP[k]);
      LGEPSupprimees.insert(LGEP[k]);
    }
    if (Pile()) {
      b->XiEntete()->DoSupprimer(LEntetes[k]);
      LEntetesSupprimes.insert(LEntetes[k]);
    }
  }

  IPtr<IVerifiable> v = Nouveau<TVerificateurBaseSco>(&*b, false);
  IPtr<IErreur> r;
  v->Verifier(CreerOptionsVerification(COptVerifCorriger | COptVerifExplicite | COptVerifManuelle),
              r);
  IPtr<IErreur> LReste;
  // Without COptVerifCorriger this pass only reports, and a null error object means that it found
  // nothing.
  v->Verifier(CreerOptionsVerification(COptVerifExplicite | COptVerifManuelle), LReste);
  EXPECT_FALSE(LReste) << VersUtf8(TexteCompletErreur(LReste));

  for (int k = 0; k < 12; ++k) {
    SCOPED_TRACE(k);
    // A sub-subject cannot live without its subject and goes with it. The other three children
    // survive with a replaced reference: 0 for the modality, the empty subject for the detachment,
    // the default header for the report layout.
    EXPECT_EQ(b->XiSousMatiere()->ArticleExiste(LSousMatieres[k]),
              !LMatieresSupprimees.contains(LMatieres[k % 6]));
    EXPECT_EQ(b->XiModalite()->Article(LModalites[k]).NumeroModaliteGEP,
              LGEPSupprimees.contains(LGEP[k % 6]) ? 0u : LGEP[k % 6]);
    EXPECT_EQ(b->XiDetachementCDT()->Article(LDetachements[k]).NumeroMatiere,
              LMatieresSupprimees.contains(LMatieres[(k + 1) % 6])
                  ? b->XiMatiere()->NumeroMatiereVide()
                  : LMatieres[(k + 1) % 6]);
    EXPECT_EQ(b->XiMaquetteReleve()->Article(LMaquettes[k]).NumeroEntete,
              LEntetesSupprimes.contains(LEntetes[k % 6]) ? b->XiEntete()->NumeroEnteteParDefaut()
                                                          : LEntetes[k % 6]);
  }
}

// The seeds are fixed, which keeps the runs repeatable; each one makes a separate test.
INSTANTIATE_TEST_SUITE_P(Graines, VerificationAleatoire, ::testing::Values(1u, 7u, 42u, 2026u));

}  // namespace
}  // namespace tessaron
