// Seeded draws of broken references in a small school file base: a
// correcting pass (byte 13) leaves nothing that a checking pass (byte 12)
// reports, and repairs each record as its declaration says; the base then
// writes to its file and reads back with the same records and links, and
// a checking pass over what was read reports nothing.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>
#include <set>

#include "essais/ConteneurEssai.h"
#include "essais/DossierEssai.h"
#include "foundation/services/InvocateurMultiple.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/files/tests/NetBaseScoEssai.h"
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

// A new school base with a whole daily grid, and its file base.
struct TCoteGrilleSco {
  // Net is built from the addresses of Sco and Notifications, and members are built in the order
  // of their declaration, whatever the order of this list. Both must stay declared before Net, or
  // it would be given objects that do not exist yet.
  TCoteGrilleSco()
      : Net(Nouveau<essai::TNetBaseScoVersionEssai>(
            0u, &*Sco, 0u, IPtr<IPersonnalisationNetBase>(Nouveau<essai::TInstanciateurScoEssai>()),
            &Notifications)) {}
  // Releases the file base while the school base and the notifications it was given still exist.
  ~TCoteGrilleSco() { Net = nullptr; }
  // A copied Net would still point to the Sco and Notifications of the other object, so copies are
  // forbidden.
  TCoteGrilleSco(const TCoteGrilleSco&) = delete;
  TCoteGrilleSco& operator=(const TCoteGrilleSco&) = delete;

  TBaseScoEssai Sco;
  TGestionnaireInvocateursMultiples Notifications;
  IPtr<essai::TNetBaseScoVersionEssai> Net;
};

// For each record of ATable by Ident, the Ident its field AChamp names in
// ACible (0 for none).
template <class T, class TC>
std::map<uint32_t, uint32_t> Liens(TXiClientServeur<T>* ATable, uint32_t T::*AChamp, TC* ACible) {
  // Keyed by Ident, so that comparing two bases does not depend on a record having the same number
  // in both.
  std::map<uint32_t, uint32_t> r;
  for (uint32_t n : ATable->GetNumerosArticles()) {
    const uint32_t c = ATable->Article(n).*AChamp;
    // A number that names no record gives 0, just like an absent link, so the maps alone cannot
    // reveal a broken link. The test therefore checks the repaired fields by number before it
    // takes the maps.
    r[ATable->GetIdent(n)] = c != 0 && ACible->ArticleExiste(c) ? ACible->GetIdent(c) : 0;
  }
  return r;
}
struct TLiensEssai {
  std::map<uint32_t, uint32_t> SousMatieres, Modalites, Detachements, Maquettes;
  bool operator==(const TLiensEssai&) const = default;
};
TLiensEssai LiensDe(TBaseXiSco* b) {
  return {Liens(b->XiSousMatiere(), &TypeSousMatiere::NumeroMatiereMere, b->XiMatiere()),
          Liens(b->XiModalite(), &TypeModalite::NumeroModaliteGEP, b->XiModaliteGEP()),
          Liens(b->XiDetachementCDT(), &TypeDetachementCDT::NumeroMatiere, b->XiMatiere()),
          Liens(b->XiMaquetteReleve(), &TypeMaquetteReleve::NumeroEntete, b->XiEntete())};
}

class VerificationAleatoire : public essai::DossierEssai,
                              public ::testing::WithParamInterface<uint32_t> {};

TEST_P(VerificationAleatoire, CorrectionPuisVerificationSansResteEtRelue) {
  std::mt19937 LTirage(GetParam());
  // All draws come from one generator, true about four times in ten. The deletions of a seed
  // depend on the order of the calls: a draw added in the middle shifts those that follow.
  auto Pile = [&LTirage] { return std::bernoulli_distribution(0.4)(LTirage); };
  // Freed once written: its file base holds the file open.
  auto LEcrite = std::make_unique<TCoteGrilleSco>();
  {
    IPtr<IErreur> e;
    LEcrite->Net->TerminerLecture(nullptr, true, e);
    ASSERT_FALSE(e) << essai::MessagesResultat(e);
  }
  TBaseXiSco* b = &*LEcrite->Sco;
  CompleterGrilleEssai(b);
  TypeMatiere m;
  b->XiMatiere()->ValeursParDefaut(m);
  // Left out of LMatieres, so that no draw deletes it: repaired detachments must end up on this
  // subject.
  b->XiMatiere()->SetNumeroMatiereVide(b->XiMatiere()->CreerArticle(m));
  TypeEntete h;
  b->XiEntete()->ValeursParDefaut(h);
  // The main header, as a real base holds it: a read finds it by its origin.
  h.OrigineCreation = OCE_Pre_Principal;
  b->XiEntete()->SetNumeroEnteteParDefaut(b->XiEntete()->CreerArticle(h));
  // Otherwise the six headers created below would also carry the origin by which a read finds the
  // main one.
  h.OrigineCreation = OCE_Utilisateur;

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
    // Twelve children share six parents, two each: S1 and S7 both hang from M1.
    s.NumeroMatiereMere = LMatieres[k % 6];
    LSousMatieres.push_back(b->XiSousMatiere()->CreerArticle(s));
    TypeModalite o;
    b->XiModalite()->ValeursParDefaut(o);
    o.Code = u"O" + U(std::to_string(k));
    o.NumeroModaliteGEP = LGEP[k % 6];
    LModalites.push_back(b->XiModalite()->CreerArticle(o));
    TypeDetachementCDT d;
    // Shifted by one, so that detachment k and sub-subject k depend on different subjects: for k =
    // 5, M0 here and M5 above.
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
    // Three separate draws a turn, 18 in all, so a subject can go while the modality and header of
    // the same k stay. The sets keep the deleted numbers for the expectations below.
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

  IPtr<IVerifiable> v = Nouveau<TVerificateurBaseSco>(b, false);
  IPtr<IErreur> r;
  v->Verifier(CreerOptionsVerification(COptVerifCorriger | COptVerifExplicite | COptVerifManuelle),
              r);
  IPtr<IErreur> LReste;
  // The same verifier runs again without COptVerifCorriger. The report r of the first pass is not
  // examined; only what this second pass still finds counts.
  v->Verifier(CreerOptionsVerification(COptVerifExplicite | COptVerifManuelle), LReste);
  EXPECT_FALSE(LReste) << VersUtf8(TexteCompletErreur(LReste));

  for (int k = 0; k < 12; ++k) {
    SCOPED_TRACE(k);
    // Three kinds of repair are expected: the sub-subject goes with its parent, the modality stays
    // with its link set to 0, and the detachment and the report layout move to the default record.
    // With k = 7 and only M1 deleted, sub-subject 7 is gone, while detachment 7, which names M2,
    // is unchanged.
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

  // Taken after the repairs and held by value, so it outlives the written base. The pointer b does
  // not, and must not be used after the reset below.
  const TLiensEssai LAvant = LiensDe(b);
  const UString LFichier = CheminU("ecole.kiv");
  {
    IPtr<IErreur> e;
    LEcrite->Net->CreerBase(LFichier, {}, e, {}, nullptr);
    ASSERT_FALSE(e) << essai::MessagesResultat(e);
  }
  LEcrite.reset();
  TCoteGrilleSco LRelue;
  {
    IPtr<IErreur> e;
    LRelue.Net->LireBaseDepuisFichiers(LFichier, {}, e, nullptr, nullptr, {}, nullptr);
    ASSERT_FALSE(e) << essai::MessagesResultat(e);
  }
  EXPECT_TRUE(LiensDe(&*LRelue.Sco) == LAvant);
  IPtr<IVerifiable> LRelueVerifiee = Nouveau<TVerificateurBaseSco>(&*LRelue.Sco, false);
  IPtr<IErreur> LResteRelu;
  LRelueVerifiee->Verifier(CreerOptionsVerification(COptVerifExplicite | COptVerifManuelle),
                           LResteRelu);
  EXPECT_FALSE(LResteRelu) << VersUtf8(TexteCompletErreur(LResteRelu));
}

// One test per seed, numbered /0 to /3 in the test's name, so a failing seed can be run alone.
INSTANTIATE_TEST_SUITE_P(Graines, VerificationAleatoire, ::testing::Values(1u, 7u, 42u, 2026u));

}  // namespace
}  // namespace tessaron
