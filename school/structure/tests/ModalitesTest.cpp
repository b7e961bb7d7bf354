// The teaching modalities and their national copies on a small school: the
// matching by code, the transfer of the national modalities, and the
// deletions with what names them (the course service a recording double).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "school/interfaces/structure/ServiceSco_Modalite.h"
#include "school/interfaces/structure/ServiceSco_ModaliteGEP.h"
#include "school/interfaces/structure/ServiceSco_ServiceGEP.h"
#include "school/interfaces/timetable/ServiceSco_Cours.h"
#include "school/model/structure/TableSco_Modalite.h"
#include "school/model/structure/TableSco_ModaliteGEP.h"
#include "school/model/structure/TableSco_ServiceGEP.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/structure/tests/EcoleEssai.h"
#include "service/base/ResultatBase.h"

namespace tessaron {
namespace {

using essai_structure::TDouble;
using essai_structure::TEcoleEssai;

// The course service's change of modality, written in the table; a course
// named in Refuses refuses.
class TCoursModaliteEssai : public TDouble, public TNonApplicable_IServiceCours {
 public:
  TS_CLASSE(TCoursModaliteEssai, TDouble)
  TS_INTERFACES(IServiceCours)
  using TDouble::TDouble;
  TypeRefusMultiple ModifierModalite(std::span<const uint32_t> c, const TypeDomaineHebdomadaire& d,
                                     uint32_t AModalite) override {
    // The call is noted before any course is handled, so a refused call is in the journal too. The
    // weeks are only noted; they do not limit the change made below.
    J->Noter("Cours.ModifierModalite " + N(static_cast<uint32_t>(c.size())) + " " + N(AModalite) +
             " " + VersUtf8(TypeDomaine(d).ToString()));
    TypeRefusMultiple r;
    for (size_t i = 0; i < c.size(); ++i) {
      if (Refuse == c[i]) {
        // The refusal gives the position in the span, not the course number: the second of two
        // courses is reported as 1. The loop then goes on, so the other courses are changed all
        // the same and undoing that is left to the caller.
        AjouterRefusMultiple(r, TypeCodeRefus(1), int32_t(i));
        continue;
      }
      TypeCours x;
      B->XiCours()->LireExistant(c[i], x);
      x.NumeroModalite = AModalite;
      B->XiCours()->Modifier(c[i], x);
    }
    return r;
  }
  // Static because the tests register the class and hold no instance of it to set. 0 makes no
  // course refuse.
  static inline uint32_t Refuse = 0;
};

class TServicesGEPEssai : public TDouble, public TNonApplicable_IServiceServiceGEP {
 public:
  TS_CLASSE(TServicesGEPEssai, TDouble)
  TS_INTERFACES(IServiceServiceGEP)
  using TDouble::TDouble;
  // The rows are deleted directly in the table, the options are ignored, and the result returned
  // is null.
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> t,
                                   const TypeOptionOperationTableau&) override {
    J->Noter("ServiceGEP.SupprimerTableau " + N(static_cast<uint32_t>(t.size())));
    for (uint32_t n : t) B->XiServiceGEP()->Supprimer(n);
    return nullptr;
  }
};

class Modalites : public ::testing::Test {
 protected:
  // The doubles are registered before a test can ask for a service. Refuse is reset because a
  // static outlives the fixture: a test stopped halfway would otherwise leave its refusal to the
  // next one.
  Modalites() {
    essai_structure::InscrireDouble<IServiceCours, TCoursModaliteEssai>(&E.Proxies, &*E.Base,
                                                                        &E.Journal);
    essai_structure::InscrireDouble<IServiceServiceGEP, TServicesGEPEssai>(&E.Proxies, &*E.Base,
                                                                           &E.Journal);
    TCoursModaliteEssai::Refuse = 0;
  }
  IPtr<IServiceModalite> M() { return E.Service<IServiceModalite>(); }
  IPtr<IServiceModaliteGEP> G() { return E.Service<IServiceModaliteGEP>(); }
  // Goes through the service under test, so Creer's own checks apply. By default the modality
  // comes from a user and has no national link (0).
  uint32_t Modalite(const UString& ACode, TypeOrigineCreationModalite AOrigine = OCMod_Utilisateur,
                    uint32_t ANationale = 0) {
    uint32_t n = 0;
    M()->Creer(ANationale, AOrigine, ACode, u"", n);
    return n;
  }
  uint32_t Nationale(const UString& ACode) {
    uint32_t n = 0;
    G()->Creer(ACode, n);
    return n;
  }
  // The modalities as "code>national code", in code order.
  std::vector<std::string> Liens() {
    std::vector<std::string> r;
    for (uint32_t m : *E.Base->XiModalite()) {
      const TypeModalite& x = E.Base->XiModalite()->Article(m);
      // TrouverArticle gives null when the link names no row, and this is shown as "-".
      const TypeModaliteGEP* g = E.Base->XiModaliteGEP()->TrouverArticle(x.NumeroModaliteGEP);
      r.push_back(VersUtf8(x.Code) + ">" + (g ? VersUtf8(g->Code) : "-"));
    }
    // The sort makes the result independent of the table's order. An empty code gives ">-", which
    // comes first because '>' sorts before the capital letters.
    std::sort(r.begin(), r.end());
    return r;
  }
  TEcoleEssai E;
};

using TListe = std::vector<std::string>;

TEST_F(Modalites, TraiterCorrespondancesRelieParCodeOuACG) {
  const uint32_t LAP = Nationale(u"AP");
  Modalite(u"AP", OCMod_Utilisateur, LAP);
  // XX is linked on purpose to a national modality with another code, so the matching has a wrong
  // link to correct.
  const uint32_t LXX = Modalite(u"XX", OCMod_Utilisateur, LAP);
  // Without a national CG, XX loses its link.
  M()->TraiterCorrespondances();
  EXPECT_EQ(Liens(), (TListe{"AP>AP", "XX>-"}));
  // AP's link was already right, and the pass does not mark it treated.
  EXPECT_FALSE(E.Base->XiModaliteGEP()->Article(LAP).Traite);
  // With one, XX goes to it and it is marked treated.
  const uint32_t LCG = Nationale(u"CG");
  M()->TraiterCorrespondances();
  // XX had no link left and no national modality has its code, so it falls back on CG.
  EXPECT_EQ(E.Base->XiModalite()->Article(LXX).NumeroModaliteGEP, LCG);
  EXPECT_TRUE(E.Base->XiModaliteGEP()->Article(LCG).Traite);
  // An untreated national code nobody has gets a modality, and stays
  // untreated (as the matching is written).
  const uint32_t LTP = Nationale(u"TP");
  M()->TraiterCorrespondances();
  // Only TP gains a modality. CG was marked treated by the pass before and gets none of its own,
  // though XX still points to it.
  EXPECT_EQ(Liens(), (TListe{"AP>AP", "TP>TP", "XX>CG"}));
  EXPECT_FALSE(E.Base->XiModaliteGEP()->Article(LTP).Traite);
}

TEST_F(Modalites, TransfererVersKiVSurUneTableVide) {
  // The count of 4 at the end means something only if the table starts empty.
  ASSERT_EQ(E.Base->XiModalite()->NbArticles(), 0);
  for (const char16_t* c : {u"CG", u"AP", u"TD"}) Nationale(c);
  G()->TransfererVersKiV();
  // Three national codes give four modalities: one for each code, plus one with an empty code and
  // no national link.
  EXPECT_EQ(Liens(), (TListe{">-", "AP>AP", "CG>CG", "TD>TD"}));
  TXiModalite* t = E.Base->XiModalite();
  EXPECT_EQ(t->Article(t->NumeroModaliteVide()).OrigineCreation, OCMod_Vide);
  EXPECT_EQ(t->Article(t->NumeroModaliteCG()).OrigineCreation, OCMod_Pre_CG);
  for (uint32_t g : *E.Base->XiModaliteGEP())
    EXPECT_TRUE(E.Base->XiModaliteGEP()->Article(g).Traite);
  // A second transfer makes nothing more.
  G()->TransfererVersKiV();
  // Every national modality is now treated, and the empty one exists already, so the count stays
  // at 3 + 1 = 4.
  EXPECT_EQ(t->NbArticles(), 4);
}

TEST_F(Modalites, SupprimerDeplaceLesCoursVersCGEtRefuseLesModalitesProtegees) {
  Nationale(u"CG");
  // The transfer must come first: it makes the CG modality that receives the courses and the empty
  // one, both needed as protected rows below.
  G()->TransfererVersKiV();
  const uint32_t LCG = E.Base->XiModalite()->NumeroModaliteCG();
  const uint32_t LAP = Modalite(u"AP");
  TypeCours c;
  E.Base->XiCours()->ValeursParDefaut(c);
  c.NumeroModalite = LAP;
  const uint32_t k1 = E.Refs.Creer(E.Base->XiCours(), c), k2 = E.Refs.Creer(E.Base->XiCours(), c);
  // A course that refuses leaves everything.
  TCoursModaliteEssai::Refuse = k2;
  // The double moves k1 to CG even though k2 refuses, so finding k1 back on LAP below shows that
  // Supprimer undid a change already written.
  EXPECT_THROW(M()->Supprimer(LAP), EResultat);
  EXPECT_TRUE(E.Base->XiModalite()->ArticleExiste(LAP));
  EXPECT_EQ(E.Base->XiCours()->Article(k1).NumeroModalite, LAP);
  TCoursModaliteEssai::Refuse = 0;
  M()->Supprimer(LAP);
  EXPECT_FALSE(E.Base->XiModalite()->ArticleExiste(LAP));
  EXPECT_EQ(E.Base->XiCours()->Article(k1).NumeroModalite, LCG);
  EXPECT_EQ(E.Base->XiCours()->Article(k2).NumeroModalite, LCG);
  // The refused attempt was noted as well, hence back(). Both courses go in a single call, over
  // weeks 1 to 52.
  EXPECT_EQ(E.Journal.De("Cours.").back(),
            "Cours.ModifierModalite 2 " + std::to_string(LCG) + " [1..52]");
  // The two modalities made by the transfer can be neither deleted nor given another code.
  for (uint32_t p : {LCG, E.Base->XiModalite()->NumeroModaliteVide()}) {
    EXPECT_THROW(M()->Supprimer(p), EResultat);
    EXPECT_THROW(M()->ModifierCode(p, u"ZZ"), EResultat);
  }
  EXPECT_TRUE(E.Base->XiModalite()->ArticleExiste(LCG));
}

TEST_F(Modalites, SupprimerUneModaliteNationaleDelieEtSupprimeSesServices) {
  const uint32_t LAP = Nationale(u"AP");
  const uint32_t m = Modalite(u"AP", OCMod_Utilisateur, LAP);
  TypeServiceGEP s;
  E.Base->XiServiceGEP()->ValeursParDefaut(s);
  // This field takes the number of the national modality, LAP, not that of the school's modality
  // m.
  s.NumeroModalite = LAP;
  E.Refs.Creer(E.Base->XiServiceGEP(), s);
  G()->Supprimer(LAP);
  // The school's modality survives the deletion; only its link returns to 0. The service row, on
  // the other hand, is deleted, by way of the double.
  EXPECT_EQ(E.Base->XiModalite()->Article(m).NumeroModaliteGEP, 0u);
  EXPECT_EQ(E.Base->XiServiceGEP()->NbArticles(), 0);
  EXPECT_FALSE(E.Base->XiModaliteGEP()->ArticleExiste(LAP));
  // A deleted national modality can no longer be linked: its old number is refused.
  EXPECT_THROW(M()->ModifierModaliteGEP(m, LAP), EExceptionArticleInexistant);
}

}  // namespace
}  // namespace tessaron
