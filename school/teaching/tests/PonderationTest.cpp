// The weightings' service: the zero denominator refused everywhere, the
// default weighting, the deletion.
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "school/interfaces/forecast/ServiceSco_ServicePrevisionnel.h"
#include "school/interfaces/forecast/ServiceSco_StructurePRV.h"
#include "school/interfaces/structure/ServiceSco_Ponderation.h"
#include "school/model/forecast/TableSco_ServicePrevisionnel.h"
#include "school/model/forecast/TableSco_StructurePRV.h"
#include "school/model/structure/TableSco_Ponderation.h"
#include "school/model/structure/TableSco_RelationMatiereMEF.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/structure/tests/EcoleEssai.h"

namespace tessaron {
namespace essai_ponderations {

using namespace essai_structure;

class Ponderations : public ::testing::Test {
 protected:
  // The default weighting is written straight to the table and then named as the default, because
  // the tests on deletion expect users of a deleted weighting to receive it.
  Ponderations() {
    TypePonderation p;
    p.Numerateur = p.Denominateur = 1;
    Defaut = T()->CreerArticle(p);
    T()->SetNumeroPonderationParDefaut(Defaut);
  }
  // The service is let go here, before any member is destroyed and so before E, whose base it
  // works on.
  ~Ponderations() override { S = nullptr; }
  TXiPonderation* T() { return E.Base->XiPonderation(); }
  // An exception from the service passes through this helper; the refusal test relies on that.
  uint32_t Creer(double ANumerateur, double ADenominateur) {
    uint32_t n = 0;
    S->Creer(ANumerateur, ADenominateur, false, n);
    return n;
  }

  TEcoleEssai E;
  // The initialiser uses E, so S has to stay declared after it.
  IPtr<IServicePonderation> S = E.Service<IServicePonderation>();
  uint32_t Defaut = 0;
};

// "Modification impossible" for a zero denominator, whatever writes it;
// nothing changes.
TEST_F(Ponderations, UnDenominateurNulEstRefusePartout) {
  // A valid row to start from: the two refused changes below can then only be due to the zero they
  // bring.
  const uint32_t p = Creer(50, 60);
  const int32_t LAvant = T()->NbArticles();
  const std::function<void()> KRefus[] = {
      [&] { Creer(1, 0); },
      [&] { S->ModifierDenominateur(p, 0); },
      [&] { S->ModifierNumerateurDenominateur(p, 3, 0); },
  };
  for (const auto& f : KRefus) {
    try {
      f();
      // ADD_FAILURE records the failure without leaving the loop, so the remaining calls are still
      // tried.
      ADD_FAILURE() << "accepté";
    } catch (const Exception& x) {
      EXPECT_EQ(x.Message(), u"Modification impossible");
    }
  }
  // The count covers the refused creation, the denominator of 60 the two refused changes.
  EXPECT_EQ(T()->NbArticles(), LAvant);
  EXPECT_EQ(T()->Article(p).Denominateur, 60);
  // The same call goes through with 2 as denominator, which shows that the zero was the reason for
  // the refusal.
  S->ModifierNumerateurDenominateur(p, 3, 2);
  EXPECT_EQ(T()->Article(p).Numerateur, 3);
  EXPECT_EQ(T()->Article(p).Denominateur, 2);
  // A stored zero (a model, an older base) refuses a change of its terms.
  TypePonderation z;
  z.Numerateur = 1;
  uint32_t n = 0;
  // The copy from a model accepts the zero denominator that Creer refuses; this is how the test
  // gets such a row.
  S->CreerSurModele(z, n);
  EXPECT_THROW(S->ModifierNumerateur(n, 2), Exception);
  EXPECT_EQ(T()->Article(n).Numerateur, 1);
}

TEST_F(Ponderations, LeDefautNeChangeQueSaMarqueSTSWEB) {
  // For the default weighting a new numerator and the deletion are both refused, while its STSWEB
  // mark may change, alone or in an array.
  EXPECT_THROW(S->ModifierNumerateur(Defaut, 2), Exception);
  EXPECT_THROW(S->Supprimer(Defaut), Exception);
  S->ModifierDepuisSTSWEB(Defaut, true);
  EXPECT_TRUE(T()->Article(Defaut).DepuisSTSWEB);
  const uint32_t p = Creer(1, 2);
  IPtr<IResultat> r =
      S->ModifierDepuisSTSWEBTableau(std::vector<uint32_t>{Defaut, p}, false, OOT_AnnulerSiErreur);
  // A null result means that the array operation has nothing to report; the two marks are then
  // read to show that both rows were changed.
  EXPECT_FALSE(r);
  EXPECT_FALSE(T()->Article(Defaut).DepuisSTSWEB);
  EXPECT_FALSE(T()->Article(p).DepuisSTSWEB);
}

// An unused weighting goes; a used one whose users' service is not served
// here stays, and so does everything else.
TEST_F(Ponderations, LaSuppression) {
  const uint32_t p = Creer(1, 2), q = Creer(1, 3);
  S->Supprimer(p);
  EXPECT_FALSE(T()->ArticleExiste(p));
  TypeCours c;
  E.Base->XiCours()->ValeursParDefaut(c);
  // The course makes q a used weighting, while p has no user and can go.
  c.NumeroPonderation = q;
  const uint32_t k = E.Refs.Creer(E.Base->XiCours(), c);
  EXPECT_THROW(S->Supprimer(q), Exception);
  EXPECT_TRUE(T()->ArticleExiste(q));
  // The refused deletion must not have touched the user either: the course still names q.
  EXPECT_EQ(E.Base->XiCours()->Article(k).NumeroPonderation, q);
}

// The forecast services and structures (served above this folder): each
// array move noted with its weighting, the rows moved; or refused.
template <class I, class TNonApplicable, class T, class TXi>
class TPrevisionEssai : public TDouble, public TNonApplicable {
 public:
  TS_CLASSE(TPrevisionEssai, TDouble)
  TS_INTERFACES(I)
  TPrevisionEssai(TBaseXiSco* ABase, TJournal* AJournal, TXi* (TBaseXiSco::*ATable)() const,
                  const char* ANom, bool ARefuser)
      : TDouble(ABase, AJournal), FTable(ATable), FNom(ANom), FRefuser(ARefuser) {}
  IPtr<IResultat> ModifierPonderationTableau(std::span<const uint32_t> v, uint32_t APonderation,
                                             const TypeOptionOperationTableau&) override {
    // The refusal comes before the note and before any write, so a refusing double leaves no trace
    // of its own.
    if (FRefuser) throw Exception(u"prévision verrouillée");
    // The size of the array is part of the note, so two rows given in one call read "Services 2"
    // and not "Services 1" twice.
    J->Noter(std::string(FNom) + " " + std::to_string(v.size()) + " -> " + N(APonderation));
    for (uint32_t n : v) {
      // The row is read, one field is changed and the whole is written back, so its other fields
      // keep their values.
      T r = (B->*FTable)()->Article(n);
      r.NumeroPonderation = APonderation;
      (B->*FTable)()->Modifier(n, r);
    }
    return nullptr;
  }

 private:
  // A pointer to the accessor of the table, called on the base as (B->*FTable)(); it lets one
  // template serve both forecast tables.
  TXi* (TBaseXiSco::*FTable)() const;
  // Only the pointer is kept, so the text must outlive the double; the callers pass literals.
  const char* FNom;
  bool FRefuser;
};
using TServicesPrevEssai =
    TPrevisionEssai<IServiceServicePrevisionnel, TNonApplicable_IServiceServicePrevisionnel,
                    TypeServicePrevisionnel, TXiServicePrevisionnel>;
using TStructuresPrevEssai =
    TPrevisionEssai<IServiceStructurePRV, TNonApplicable_IServiceStructurePRV, TypeStructurePRV,
                    TXiStructurePRV>;

// A weighting that subject/MEF links, forecast services and structures use:
// its deletion hands them the default, each owner given its whole list; a
// refusing owner leaves everything as it was.
TEST_F(Ponderations, LaSuppressionDonneLeDefautAuxMEFEtALaPrevision) {
  for (bool LRefus : {false, true}) {
    SCOPED_TRACE(LRefus);
    // The journal lives for one turn of the loop and the doubles keep its address, so both
    // services are registered again on each turn.
    TJournal LJournal;
    auto Inscrire = [&](const TGUID& AIID, IPtr<IInterface> AService) {
      IPtr<IProxyServiceInvocable> p = Nouveau<TProxyDouble>(AIID);
      p->SetService(AService);
      E.Proxies.SetProxy(AIID, p);
    };
    Inscrire(IServiceServicePrevisionnel::IID,
             IPtr<IInterface>(Nouveau<TServicesPrevEssai>(
                 &*E.Base, &LJournal, &TBaseXiSco::XiServicePrevisionnel, "Services", false)));
    // Only the structures refuse. The services come before them, as the journal below shows, so on
    // the refusing turn the services' rows were already moved and must be put back.
    Inscrire(IServiceStructurePRV::IID,
             IPtr<IInterface>(Nouveau<TStructuresPrevEssai>(
                 &*E.Base, &LJournal, &TBaseXiSco::XiStructurePRV, "Structures", LRefus)));
    // A new weighting for each turn, since the first turn deletes its own.
    const uint32_t q = Creer(1, 3);
    TypeRelationMatiereMEF m;
    E.Base->XiRelationMatiereMEF()->ValeursParDefaut(m);
    m.NumeroPonderation = q;
    const uint32_t LMef = E.Refs.Creer(E.Base->XiRelationMatiereMEF(), m);
    TypeServicePrevisionnel sp;
    E.Base->XiServicePrevisionnel()->ValeursParDefaut(sp);
    sp.NumeroPonderation = q;
    const uint32_t LService1 = E.Refs.Creer(E.Base->XiServicePrevisionnel(), sp);
    // Two services on the same weighting, so that the journal can tell one call with two rows from
    // two calls.
    const uint32_t LService2 = E.Refs.Creer(E.Base->XiServicePrevisionnel(), sp);
    TypeStructurePRV st;
    E.Base->XiStructurePRV()->ValeursParDefaut(st);
    st.NumeroPonderation = q;
    const uint32_t LStructure = E.Refs.Creer(E.Base->XiStructurePRV(), st);

    if (LRefus) {
      EXPECT_THROW(S->Supprimer(q), Exception);
    } else {
      S->Supprimer(q);
    }
    // After a refusal the users still name q; after a deletion they name the default.
    const uint32_t LAttendue = LRefus ? q : Defaut;
    // The weighting is still there exactly when the deletion was refused.
    EXPECT_EQ(T()->ArticleExiste(q), LRefus);
    EXPECT_EQ(E.Base->XiRelationMatiereMEF()->Article(LMef).NumeroPonderation, LAttendue);
    EXPECT_EQ(E.Base->XiServicePrevisionnel()->Article(LService1).NumeroPonderation, LAttendue);
    EXPECT_EQ(E.Base->XiServicePrevisionnel()->Article(LService2).NumeroPonderation, LAttendue);
    EXPECT_EQ(E.Base->XiStructurePRV()->Article(LStructure).NumeroPonderation, LAttendue);
    // The journal is compared only on the turn that succeeds: notes are no part of the base, so
    // undoing the rows does not take them back.
    if (!LRefus) {
      EXPECT_EQ(LJournal.Appels,
                (std::vector<std::string>{"Services 2 -> " + std::to_string(Defaut),
                                          "Structures 1 -> " + std::to_string(Defaut)}));
    }
  }
}

}  // namespace essai_ponderations
}  // namespace tessaron
