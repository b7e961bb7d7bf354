// The list of open bases: creation at a rank and its refusals, removal with
// its notification, the first free rank, the subscriber of one rank (or
// all) following the events of that rank's bases, and the current base
// rank with its stack.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/objets/DictionnaireExtensions.h"
#include "school/base/ListeNetBases.h"
#include "school/base/tests/BaseAfficheeEssai.h"

namespace tessaron {
namespace liste_net_bases_essai {

// "+r" for an addition at rank r, "-r" for a removal, "e<evt>@r" for a base event.
struct TJournalListe {
  std::vector<std::string> Entrees;
  IListeNetBasesEtendue* Liste = nullptr;
  void SurListe(TypeEvenementListeBase e, int32_t r, TNetBase*) {
    Entrees.push_back((e == ELB_Suppression ? "-" : "+") + std::to_string(r));
  }
  void SurBase(TNetBase* b, TypeEvenementNetBase e) {
    if (e == evt_NomBaseChange || e == evt_ChargementBaseChange)
      Entrees.push_back("e" + std::to_string(e) + "@" + std::to_string(Liste->RangDeNetBase(b)));
  }
};

class ListeNetBases : public ::testing::Test {
 protected:
  IPtr<essai::TInstanciateurNB> FInstanciateur = Nouveau<essai::TInstanciateurNB>();
  IPtr<TListeNetBases> FListe = Nouveau<TListeNetBases>(IPtr<IInstanciateurBase>(FInstanciateur));
};

TEST_F(ListeNetBases, CreationSuppressionEtRangsLibres) {
  EXPECT_EQ(FListe->PremierRangLibre(-1), 0);
  EXPECT_EQ(FListe->PremierRangLibre(0), 1);
  TNetBase* a = FListe->CreerBase(0, nullptr);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(FListe->GetNetBase(0), a);
  EXPECT_EQ(a->GetBaseXi(), FListe->GetBaseXi(0));
  FListe->CreerBase(2, nullptr);
  EXPECT_EQ(FInstanciateur->Instanciations, 2);
  // [base, nil, base]
  EXPECT_EQ(FListe->PremierRangLibre(-1), 1);
  EXPECT_EQ(FListe->PremierRangLibre(1), 3);
  EXPECT_EQ(FListe->RangDeNetBase(a), 0);
  EXPECT_EQ(FListe->RangDeNetBase(nullptr), -1);
  // Out of range and empty ranks read as no base.
  for (int32_t r : {-1, 1, 3, 100}) {
    EXPECT_EQ(FListe->GetNetBase(r), nullptr) << r;
    EXPECT_EQ(FListe->GetBaseXi(r), nullptr) << r;
    EXPECT_FALSE(FListe->BaseExiste(r)) << r;
    EXPECT_FALSE(FListe->BaseChargee(r)) << r;
    EXPECT_TRUE(FListe->NomCompletFichierBase(r).empty()) << r;
  }
  // A rank that holds a base, or a negative one, is refused.
  EXPECT_THROW(FListe->CreerBase(0, nullptr), EInvalidOperation);
  EXPECT_THROW(FListe->CreerBase(-1, nullptr), EInvalidOperation);
  EXPECT_EQ(FInstanciateur->Instanciations, 2);
  // Another instanciator for one rank.
  auto LAutre = Nouveau<essai::TInstanciateurNB>();
  FListe->CreerBase(1, LAutre.get());
  EXPECT_EQ(LAutre->Instanciations, 1);
  FListe->SupprimerBase(0);
  EXPECT_FALSE(FListe->BaseExiste(0));
  // The least list that the layers below use.
  IPtr<IListeNetBases> LMoindre = Supports<IListeNetBases>(FListe);
  ASSERT_TRUE(LMoindre);
  TNetBase* LQuatre = LMoindre->CreerNetBase(4);
  EXPECT_EQ(LMoindre->NetBaseDeRang(4), LQuatre);
  LMoindre->SupprimerRang(4);
  EXPECT_EQ(LMoindre->NetBaseDeRang(4), nullptr);
  EXPECT_TRUE(FListe->BaseExiste(2));
  EXPECT_EQ(FListe->NombreRangs(), 5);
  FListe->Vider();
  EXPECT_EQ(FListe->PremierRangLibre(-1), 0);
}

TEST_F(ListeNetBases, AbonneDUnRangOuDeTous) {
  TJournalListe LRang0, LTous;
  LRang0.Liste = LTous.Liste = FListe.get();
  {
    TAbonneurEvenementListeNetBase a(IPtr<IListeNetBasesEtendue>(FListe), 0,
                                     TEvenementListeNetBase::De<&TJournalListe::SurListe>(&LRang0),
                                     TEvenementNetBase::De<&TJournalListe::SurBase>(&LRang0));
    TAbonneurEvenementListeNetBase t(IPtr<IListeNetBasesEtendue>(FListe), -1,
                                     TEvenementListeNetBase::De<&TJournalListe::SurListe>(&LTous),
                                     TEvenementNetBase::De<&TJournalListe::SurBase>(&LTous));
    FListe->CreerBase(2, nullptr)->SetChemin(u"/nulle/part/deux.kiv", true);
    FListe->CreerBase(0, nullptr)->SetChemin(u"/nulle/part/zero.kiv", true);
    // Removing a rank without base notifies nothing.
    FListe->SupprimerBase(1);
    FListe->SupprimerBase(2);
    FListe->SupprimerBase(0);
  }
  const std::string LNom = "e" + std::to_string(evt_NomBaseChange);
  EXPECT_EQ(LRang0.Entrees, (std::vector<std::string>{"+0", LNom + "@0", "-0"}));
  EXPECT_EQ(LTous.Entrees,
            (std::vector<std::string>{"+2", LNom + "@2", "+0", LNom + "@0", "-2", "-0"}));
  // Gone with their subscribers: nothing more is told.
  FListe->CreerBase(0, nullptr)->SetChemin(u"/nulle/part/encore.kiv", true);
  EXPECT_EQ(LRang0.Entrees.size(), 3u);
}

TEST_F(ListeNetBases, AbonneCreeApresLaBaseLaSuit) {
  TNetBase* b = FListe->CreerBase(0, nullptr);
  TJournalListe j;
  j.Liste = FListe.get();
  {
    TAbonneurEvenementListeNetBase a(IPtr<IListeNetBasesEtendue>(FListe), 0,
                                     TEvenementListeNetBase(),
                                     TEvenementNetBase::De<&TJournalListe::SurBase>(&j));
    b->SetChemin(u"/nulle/part/zero.kiv", true);
  }
  b->SetChemin(u"/nulle/part/autre.kiv", true);
  EXPECT_EQ(j.Entrees, (std::vector<std::string>{"e" + std::to_string(evt_NomBaseChange) + "@0"}));
}

TEST_F(ListeNetBases, ListeDuLocalisateurEtRangCourant) {
  EXPECT_EQ(NetBaseDeRang(0), nullptr);
  EXPECT_FALSE(BaseDeRangExiste(0));
  TSingletonDictionnaireExtensions::AjouterExtension(IListeNetBases::IID, IPtr<IInterface>(FListe));
  TNetBase* b = FListe->CreerBase(3, nullptr);
  b->SetChemin(u"/nulle/part/trois.kiv", true);
  EXPECT_EQ(NetBaseDeRang(3), b);
  EXPECT_TRUE(BaseDeRangExiste(3));
  EXPECT_FALSE(BaseDeRangChargee(3));
  EXPECT_EQ(NomCompletFichierBaseDeRang(3), u"/nulle/part/trois.kiv");

  const int32_t LAvant = GetRangBaseCourante();
  EmpilerRangBaseCourante();
  SetRangBaseCourante(3);
  EXPECT_EQ(NetBaseCourante(), b);
  DepilerRangBaseCourante();
  EXPECT_EQ(GetRangBaseCourante(), LAvant);
  // Nothing pushed: unchanged.
  SetRangBaseCourante(5);
  DepilerRangBaseCourante();
  EXPECT_EQ(GetRangBaseCourante(), 5);
  SetRangBaseCourante(LAvant);
  TSingletonDictionnaireExtensions::SupprimerExtension(IListeNetBases::IID);
  EXPECT_EQ(NetBaseDeRang(3), nullptr);
}

}  // namespace liste_net_bases_essai
}  // namespace tessaron
