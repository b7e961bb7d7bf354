// The pupils' cached class parts against the rows, after a membership or a
// class-part link changed in a transaction that then rolls back: inside the
// transaction the cache answers as the new rows do, after the rollback as
// the old rows do again.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/tests/BaseTransEssai.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_RelationRessourceEleveSco.h"
#include "school/interfaces/structure/ServiceSco_RelationPartiesDeClasse.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_RelationRessourceEleve.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_Partition.h"
#include "school/queries/life/CachePartiesLiees.h"
#include "school/queries/life/RequetesEleve.h"

namespace tessaron {
namespace essai_caches_eleves_transaction {

constexpr TDateTime KDebut{45000.0}, KFin{45300.0};

// Class C with parts P, Q and R of one partition; E1 in P and in Q, E2 in R.
class CachesElevesTransaction : public ::testing::Test {
 public:
  CachesElevesTransaction() {
    TSetupBaseXi::SetBaseTrans(&*Base, Transactions.get());
    CreerServicesDeclares(&Proxies, nullptr, &*Base);
    TSetupBaseXi::SetListeProxies(&*Base, &Proxies);
    TypeClasse k;
    Base->XiClasse()->ValeursParDefaut(k);
    k.Nom = u"6A";
    C = Refs.Creer(Base->XiClasse(), k);
    TypePartition x;
    Base->XiPartition()->ValeursParDefaut(x);
    x.Nom = u"A";
    x.NumeroClasse = C;
    const uint32_t a = Refs.Creer(Base->XiPartition(), x);
    for (uint32_t* p : {&P, &Q, &R}) {
      TypePartieDeClasse y;
      Base->XiPartieDeClasse()->ValeursParDefaut(y);
      y.Nom = u"P" + U(std::to_string(Base->XiPartieDeClasse()->NbArticles()));
      y.NumeroClasse = C;
      y.NumeroPartition = a;
      *p = Refs.Creer(Base->XiPartieDeClasse(), y);
    }
    for (uint32_t* e : {&E1, &E2}) {
      TypeEleve r;
      Base->XiEleve()->ValeursParDefaut(r);
      r.Nom = u"E" + U(std::to_string(Base->XiEleve()->NbArticles()));
      *e = Refs.Creer(Base->XiEleve(), r);
    }
    E1EnP = Membre(P, E1);
    E1EnQ = Membre(Q, E1);
    Membre(R, E2);
  }
  ~CachesElevesTransaction() override {
    TSetupBaseXi::SetListeProxies(&*Base, nullptr);
    Proxies.Vider();
    TSetupBaseXi::SetBaseTrans(&*Base, nullptr);
  }

  template <class I>
  IPtr<I> Service() {
    return Proxies.GetService<I>();
  }

  uint32_t Membre(uint32_t APartie, uint32_t AEleve) {
    TypeRelationRessourceEleve r;
    Base->XiRelationRessourceEleve()->ValeursParDefaut(r);
    r.GenreRessource = TypeGenreRessource::PartieDivision;
    r.NumeroRessource = APartie;
    r.NumeroEleve = AEleve;
    r.DateDebut = KDebut;
    r.DateFin = KFin;
    return Base->XiRelationRessourceEleve()->CreerArticle(r);
  }

  // The base's cache, asked for every pair (and so filled).
  std::vector<bool> Reponses() {
    return Reponses([&](uint32_t a, uint32_t b) {
      return Base->RequetesEleve()->SontPartiesLiees(Fenetre, a, b);
    });
  }
  // What the rows say now: a cache of its own, empty.
  std::vector<bool> Table() {
    TCachePartiesLiees LFrais(Base->RequetesEleve());
    return Reponses([&](uint32_t a, uint32_t b) { return LFrais.SontPartiesLiees(Fenetre, a, b); });
  }
  std::vector<bool> Reponses(const std::function<bool(uint32_t, uint32_t)>& ALiees) {
    return {ALiees(P, Q), ALiees(P, R), ALiees(Q, R)};
  }

  TBaseScoEssai Base;
  IPtr<TBaseTransEssai> Transactions = Nouveau<TBaseTransEssai>(&*Base);
  TListeProxiesServicesInvocables Proxies;
  TReferencesRequisesEssai Refs;
  const TypeDateEffet Fenetre = TypeDateEffet::MakeEntre(KDebut + 10, KDebut + 20);
  uint32_t C = 0, P = 0, Q = 0, R = 0, E1 = 0, E2 = 0, E1EnP = 0, E1EnQ = 0;
};

TEST_F(CachesElevesTransaction, UnChangementAnnuleNeLaissePasDeReponseCalculeeDessus) {
  struct TCas {
    const char* Nom;
    std::function<void(CachesElevesTransaction&)> Changer;
  };
  const TCas LCas[] = {
      {"appartenance à R créée",
       [](auto& f) {
         uint32_t n = 0;
         f.template Service<IServiceRelationRessourceEleveSco>()->CreerAvecDates(
             f.R, TypeGenreRessource::PartieDivision, f.E1, KDebut, KFin, n);
       }},
      {"appartenance déplacée de P à la classe",
       [](auto& f) {
         TypeRelationRessourceEleve r = f.Base->XiRelationRessourceEleve()->Article(f.E1EnP);
         r.GenreRessource = TypeGenreRessource::Classe;
         r.NumeroRessource = f.C;
         f.template Service<IServiceRelationRessourceEleveSco>()->Modifier(f.E1EnP, r);
       }},
      {"appartenance à Q détruite",
       [](auto& f) { f.template Service<IServiceRelationRessourceEleveSco>()->Detruire(f.E1EnQ); }},
      {"lien entre parties créé",
       [](auto& f) {
         // A membership written beside the services, then the link: its
         // reset covers what the transaction changed.
         f.Membre(f.R, f.E1);
         uint32_t n = 0;
         f.template Service<IServiceRelationPartiesDeClasse>()->Creer(f.P, f.R, true, true, n);
       }},
  };
  const std::vector<bool> LAvant = Table();
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(Reponses(), LAvant);
    {
      TPorteeTransaction t(&*Base);
      c.Changer(*this);
      EXPECT_NE(Table(), LAvant);
      EXPECT_EQ(Reponses(), Table());
      t.Annuler();
    }
    EXPECT_EQ(Table(), LAvant);
    EXPECT_EQ(Reponses(), LAvant);
  }
}

}  // namespace essai_caches_eleves_transaction
}  // namespace tessaron
