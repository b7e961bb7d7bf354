// The list of open bases: creation at a rank and its refusals, removal with
// its notification, the first free rank, the published events and their
// pair, removals made by subscribers while an event is delivered, names and
// folders of the bases, extensions, the subscriber of one rank (or all)
// following the events of that rank's bases, the unit functions over the
// registered list and the current base rank with its stack.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/objets/DictionnaireExtensions.h"
#include "school/files/InstanciateurBaseAuxiliaire.h"
#include "school/files/ListeNetBases.h"
#include "school/files/tests/BaseAfficheeEssai.h"

namespace tessaron {
namespace liste_net_bases_essai {

// "+r" for an addition at rank r, "-r" for a removal, "e<evt>@r" for a base
// event, "s@r" for a work-session event.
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
  void SurSession(ISessionDeTravail*) { Entrees.push_back("s"); }
};

// What the list's publisher delivered: the word of each event and the pair.
struct TEvenementPublie {
  UString Mot;
  int32_t Rang;
  TNetBase* NetBase;
  TBaseXi* BaseXi;
};

struct TObservateurEssai : public TObjetInterfacable, public virtual IObservateurListeNetBases {
  TS_CLASSE(TObservateurEssai, TObjetInterfacable)
  TS_INTERFACES(IObservateurListeNetBases)
  TObservateurEssai() : TObjetInterfacable(true) {}
  void BaseDeRangChangee(int32_t ARang, TBaseXi* ABaseXi) override {
    Appels.push_back({ARang, ABaseXi});
  }
  std::vector<std::pair<int32_t, TBaseXi*>> Appels;
};

class ListeNetBases : public ::testing::Test {
 protected:
  IPtr<essai::TInstanciateurNB> FInstanciateur = Nouveau<essai::TInstanciateurNB>();
  IPtr<TListeNetBases> FListe = Nouveau<TListeNetBases>(IPtr<IInstanciateurBase>(FInstanciateur));

  // Subscribes AFonction to every event of the list until the answer is freed.
  struct TAbonnementEssai {
    IPtr<TListeNetBases> Liste;
    TCallbackNotification Routine;
    void* Contexte;
    ~TAbonnementEssai() {
      Liste->GetPublisher()->Desabonner(std::span<const UString>(), Routine, Contexte);
    }
  };
  template <class F>
  [[nodiscard]] std::unique_ptr<TAbonnementEssai> Abonner(F& AFonction) {
    TCallbackNotification LRoutine = [](void* c, TPublisher*, std::span<const UString> m, void* a) {
      (*static_cast<F*>(c))(m, static_cast<TypeCoupleBaseXiNetBase*>(a));
    };
    FListe->GetPublisher()->AbonnerATout(LRoutine, &AFonction);
    return std::unique_ptr<TAbonnementEssai>(new TAbonnementEssai{FListe, LRoutine, &AFonction});
  }

  // Marks the base of ARang loaded, under APath.
  TNetBase* BaseChargee(int32_t ARang, const UString& AChemin) {
    TNetBase* b = FListe->CreerBase(ARang, nullptr);
    IPtr<IErreur> e;
    b->TerminerLecture(nullptr, true, e);
    EXPECT_FALSE(e);
    b->SetChemin(AChemin, true);
    return b;
  }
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
  EXPECT_EQ(FListe->PremierRangLibre(3), 1);
  EXPECT_EQ(FListe->RangDeNetBase(a), 0);
  EXPECT_EQ(FListe->RangDeNetBase(nullptr), -1);
  // Out of range and empty ranks read as no base.
  for (int32_t r : {-1, 1, 3, 100}) {
    EXPECT_EQ(FListe->GetNetBase(r), nullptr) << r;
    EXPECT_EQ(FListe->GetBaseXi(r), nullptr) << r;
    EXPECT_FALSE(FListe->BaseExiste(r)) << r;
    EXPECT_FALSE(FListe->BaseChargee(r)) << r;
    EXPECT_FALSE(FListe->SessionDeTravailOuverte(r)) << r;
    EXPECT_TRUE(FListe->NomCompletFichierBase(r).empty()) << r;
    EXPECT_TRUE(FListe->NomBase(r).empty()) << r;
  }
  // Another instanciator for one rank.
  auto LAutre = Nouveau<essai::TInstanciateurNB>();
  FListe->CreerBase(1, LAutre.get());
  EXPECT_EQ(LAutre->Instanciations, 1);
  EXPECT_EQ(FListe->PremierRangLibre(-1), 3);
  EXPECT_EQ(FListe->PremierRangLibre(3), 4);
  FListe->SupprimerBase(0);
  EXPECT_FALSE(FListe->BaseExiste(0));
  EXPECT_EQ(FListe->RangDeNetBase(a), -1);
  // The least list that the layers below use.
  IPtr<IListeNetBases> LMoindre = Supports<IListeNetBases>(FListe);
  ASSERT_TRUE(LMoindre);
  TNetBase* LQuatre = LMoindre->CreerNetBase(4);
  EXPECT_EQ(LMoindre->NetBaseDeRang(4), LQuatre);
  LMoindre->SupprimerRang(4);
  EXPECT_EQ(LMoindre->NetBaseDeRang(4), nullptr);
  EXPECT_TRUE(FListe->BaseExiste(2));
  // Removed ranks keep their place.
  EXPECT_EQ(FListe->NombreRangs(), 5);
  FListe->Vider();
  EXPECT_EQ(FListe->NombreRangs(), 0);
  EXPECT_EQ(FListe->PremierRangLibre(-1), 0);
}

TEST_F(ListeNetBases, RangsRefusesSansToucherALaListe) {
  TNetBase* a = FListe->CreerBase(0, nullptr);
  a->SetChemin(u"/bases/zero.kiv", true);
  std::vector<UString> LMots;
  auto LJournal = [&](std::span<const UString> m, TypeCoupleBaseXiNetBase*) {
    LMots.push_back(m[0]);
  };
  auto LAbonnement = Abonner(LJournal);
  // A taken rank, a negative one, one far beyond the list (as a peer or a
  // settings text may give): refused before anything is made.
  for (int32_t r : {0, -1, -2147483647 - 1, CRangMaxListeNetBases + 1, 2147483647}) {
    EXPECT_THROW(FListe->CreerBase(r, nullptr), EInvalidOperation) << r;
    EXPECT_THROW(FListe->CreerNetBase(r), EInvalidOperation) << r;
  }
  EXPECT_EQ(FInstanciateur->Instanciations, 1);
  EXPECT_EQ(FListe->NombreRangs(), 1);
  EXPECT_TRUE(LMots.empty());
  // The base of the taken rank is still there, whole.
  EXPECT_EQ(FListe->GetNetBase(0), a);
  EXPECT_EQ(a->GetChemin(), u"/bases/zero.kiv");
  // The highest rank allowed.
  EXPECT_NE(FListe->CreerBase(CRangMaxListeNetBases, nullptr), nullptr);
  EXPECT_EQ(FListe->NombreRangs(), CRangMaxListeNetBases + 1);
}

TEST_F(ListeNetBases, EvenementsPubliesAvecLeCouple) {
  EXPECT_EQ(TPublisherListeBases::EvenementListeBases(ELB_AjoutCreation), u"ELB_AjoutCreation");
  struct TCas {
    const char16_t* Mot;
    int32_t Valeur;
  };
  for (const TCas& c :
       {TCas{u"ELB_AjoutCreation", ELB_AjoutCreation}, TCas{u"ELB_AjoutManuel", ELB_AjoutManuel},
        TCas{u"ELB_Suppression", ELB_Suppression}, TCas{u"ELB_Autre", -1}, TCas{u"", -1},
        TCas{u"elb_suppression", -1}}) {
    EXPECT_EQ(TPublisherListeBases::QuelEvenementListeBases(c.Mot), c.Valeur);
    if (c.Valeur >= 0) {
      EXPECT_EQ(
          TPublisherListeBases::EvenementListeBases(static_cast<TypeEvenementListeBase>(c.Valeur)),
          c.Mot);
    }
  }

  auto LObservateur = Nouveau<TObservateurEssai>();
  FListe = Nouveau<TListeNetBases>(IPtr<IInstanciateurBase>(FInstanciateur),
                                   IPtr<IObservateurListeNetBases>(LObservateur));
  std::vector<TEvenementPublie> LPublies;
  size_t LAppelsObservateur = 0;
  auto LJournal = [&](std::span<const UString> m, TypeCoupleBaseXiNetBase* c) {
    ASSERT_EQ(m.size(), 1u);
    ASSERT_NE(c, nullptr);
    // The observer was told first.
    LAppelsObservateur = LObservateur->Appels.size();
    LPublies.push_back({m[0], c->Rang, c->NetBase.get(), c->BaseXi});
  };
  auto LAbonnement = Abonner(LJournal);
  TJournalListe LTypee;
  FListe->GetEvenements()->Abonner(TEvenementListeNetBase::De<&TJournalListe::SurListe>(&LTypee));

  TNetBase* b = FListe->CreerBase(1, nullptr);
  TBaseXi* x = FListe->GetBaseXi(1);
  EXPECT_EQ(LAppelsObservateur, 1u);
  FListe->SupprimerBase(1);
  EXPECT_EQ(LAppelsObservateur, 2u);
  ASSERT_EQ(LPublies.size(), 2u);
  EXPECT_EQ(LPublies[0].Mot, u"ELB_AjoutCreation");
  EXPECT_EQ(LPublies[1].Mot, u"ELB_Suppression");
  for (const TEvenementPublie& p : LPublies) {
    EXPECT_EQ(p.Rang, 1);
    EXPECT_EQ(p.NetBase, b);
    EXPECT_EQ(p.BaseXi, x);
  }
  EXPECT_EQ(LObservateur->Appels,
            (std::vector<std::pair<int32_t, TBaseXi*>>{{1, x}, {1, nullptr}}));
  EXPECT_EQ(LTypee.Entrees, (std::vector<std::string>{"+1", "-1"}));
  // Removing a rank without base, or twice, publishes nothing.
  FListe->SupprimerBase(1);
  FListe->SupprimerBase(7);
  EXPECT_EQ(LPublies.size(), 2u);
  EXPECT_EQ(LObservateur->Appels.size(), 2u);
}

TEST_F(ListeNetBases, SuppressionsPendantUneNotification) {
  // Each case acts from within the delivery of an event of rank 0; the
  // subscriber after it reads the pair it is handed (the sanitizers catch a
  // pair freed too early).
  struct TCas {
    const char* Nom;
    TypeEvenementListeBase Sur;
    std::function<void(TListeNetBases&)> Agir;
    bool CreationEchoue;
  };
  const TCas LCas[] = {
      {"retire son rang a la creation", ELB_AjoutCreation,
       [](TListeNetBases& l) { l.SupprimerBase(0); }, true},
      {"vide la liste a la creation", ELB_AjoutCreation, [](TListeNetBases& l) { l.Vider(); },
       true},
      {"cree un rang lointain a la creation", ELB_AjoutCreation,
       [](TListeNetBases& l) { l.CreerBase(200, nullptr); }, false},
      {"retire encore a la suppression", ELB_Suppression,
       [](TListeNetBases& l) { l.SupprimerBase(0); }, false},
      {"vide la liste a la suppression", ELB_Suppression, [](TListeNetBases& l) { l.Vider(); },
       false},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    FListe = Nouveau<TListeNetBases>(IPtr<IInstanciateurBase>(FInstanciateur));
    FListe->CreerBase(3, nullptr);
    bool LFait = false;
    auto LActeur = [&](std::span<const UString> m, TypeCoupleBaseXiNetBase* p) {
      if (LFait || p->Rang != 0 || TPublisherListeBases::QuelEvenementListeBases(m[0]) != c.Sur)
        return;
      LFait = true;
      c.Agir(*FListe);
    };
    std::vector<std::string> LLus;
    auto LLecteur = [&](std::span<const UString> m, TypeCoupleBaseXiNetBase* p) {
      // Reads the whole pair.
      LLus.push_back(std::string(m[0] == u"ELB_Suppression" ? "-" : "+") + std::to_string(p->Rang) +
                     (p->NetBase && p->NetBase->GetBaseXi() == p->BaseXi ? "" : "?"));
    };
    auto LAbonnementActeur = Abonner(LActeur);
    auto LAbonnementLecteur = Abonner(LLecteur);
    if (c.CreationEchoue) {
      EXPECT_THROW(FListe->CreerBase(0, nullptr), EInvalidOperation);
    } else {
      EXPECT_NE(FListe->CreerBase(0, nullptr), nullptr);
      EXPECT_NO_THROW(FListe->SupprimerBase(0));
    }
    EXPECT_TRUE(LFait);
    EXPECT_FALSE(FListe->BaseExiste(0));
    // Each addition and removal of rank 0 seen once, with a whole pair.
    const std::vector<std::string> LRang0 = [&] {
      std::vector<std::string> r;
      for (const auto& s : LLus)
        if (s.substr(1, 1) == "0") r.push_back(s);
      return r;
    }();
    // Removed at its creation: the removal reaches the later subscribers first.
    const std::vector<std::string> LAttendu = c.CreationEchoue
                                                  ? std::vector<std::string>{"-0", "+0"}
                                                  : std::vector<std::string>{"+0", "-0"};
    EXPECT_EQ(LRang0, LAttendu);
    FListe->Vider();
  }
}

TEST_F(ListeNetBases, NomsEtDossiersDesBases) {
  struct TCas {
    const char16_t* Chemin;
    const char16_t* Fichier;
    const char16_t* Dossier;
  };
  for (const TCas& c : {TCas{u"/srv/bases/ecole.kiv", u"ecole.kiv", u"/srv/bases/"},
                        TCas{u"C:\\Bases\\Lycee 2.kiv", u"Lycee 2.kiv", u"C:\\Bases\\"},
                        TCas{u"D:ecole.kiv", u"ecole.kiv", u"D:"}}) {
    SCOPED_TRACE(std::string(c.Chemin, c.Chemin + std::char_traits<char16_t>::length(c.Chemin)));
    FListe->Vider();
    BaseChargee(1, c.Chemin);
    EXPECT_TRUE(FListe->BaseChargee(1));
    EXPECT_EQ(FListe->NomFichierBase(1), c.Fichier);
    EXPECT_EQ(FListe->NomBase(1), c.Fichier);
    EXPECT_EQ(FListe->RepertoireBase(1), c.Dossier);
  }
  // An existing base not loaded: no name, but its path.
  TNetBase* b = FListe->CreerBase(2, nullptr);
  b->SetChemin(u"/srv/bases/annee.precedente.kiv", true);
  EXPECT_FALSE(FListe->BaseChargee(2));
  EXPECT_TRUE(FListe->NomBase(2).empty());
  EXPECT_TRUE(FListe->NomFichierBase(2).empty());
  EXPECT_TRUE(FListe->RepertoireBase(2).empty());
  EXPECT_EQ(FListe->NomCompletFichierBase(2), u"/srv/bases/annee.precedente.kiv");
}

TEST_F(ListeNetBases, ExtensionUneSeuleFoisParGuid) {
  EXPECT_EQ(FListe->GetNetBasePubliee(), nullptr);
  EXPECT_EQ(FListe->GetInstanciateur().get(),
            static_cast<IInstanciateurBase*>(FInstanciateur.get()));
  using IFournisseur = IFournisseurInstanciateurBaseAuxiliaire;
  // An object without the interface asked, and nil: refused.
  EXPECT_FALSE(FListe->AjouterExtension(IFournisseur::IID,
                                        IPtr<IInterface>(Nouveau<essai::TInstanciateurNB>())));
  EXPECT_FALSE(FListe->AjouterExtension(IFournisseur::IID, nullptr));
  EXPECT_FALSE(Supports<IFournisseur>(FListe));
  auto LPremier = Nouveau<TFournisseurInstanciateurBaseAuxiliaireSco>();
  EXPECT_TRUE(FListe->AjouterExtension(IFournisseur::IID, IPtr<IInterface>(LPremier)));
  // A second provider of the same GUID is refused; the first stays.
  auto LSecond = Nouveau<TFournisseurInstanciateurBaseAuxiliaireSco>();
  EXPECT_FALSE(FListe->AjouterExtension(IFournisseur::IID, IPtr<IInterface>(LSecond)));
  EXPECT_FALSE(LSecond->GetConteneur());
  EXPECT_EQ(Supports<IFournisseur>(FListe).get(), static_cast<IFournisseur*>(LPremier.get()));
  // Reached through the registered list.
  TInscriptionExtensions LInscription(IListeNetBases::IID, IPtr<IInterface>(FListe));
  EXPECT_TRUE(InstanciateurBaseAuxiliaire());
}

TEST_F(ListeNetBases, AbonneDUnRangOuDeTous) {
  TJournalListe LRang0, LTous;
  LRang0.Liste = LTous.Liste = FListe.get();
  {
    TAbonneurEvenementListeNetBase a(
        IPtr<IListeNetBasesEtendue>(FListe), 0,
        TEvenementListeNetBase::De<&TJournalListe::SurListe>(&LRang0),
        TEvenementNetBase::De<&TJournalListe::SurBase>(&LRang0),
        TSessionDeTravailChangeEvent::De<&TJournalListe::SurSession>(&LRang0));
    TAbonneurEvenementListeNetBase t(IPtr<IListeNetBasesEtendue>(FListe), -1,
                                     TEvenementListeNetBase::De<&TJournalListe::SurListe>(&LTous),
                                     TEvenementNetBase::De<&TJournalListe::SurBase>(&LTous));
    FListe->CreerBase(2, nullptr)->SetChemin(u"/nulle/part/deux.kiv", true);
    TNetBase* z = FListe->CreerBase(0, nullptr);
    z->SetChemin(u"/nulle/part/zero.kiv", true);
    z->GetSessionDeTravail()->DebuterSession();
    EXPECT_TRUE(FListe->SessionDeTravailOuverte(0));
    // Removing a rank without base notifies nothing.
    FListe->SupprimerBase(1);
    FListe->SupprimerBase(2);
    FListe->SupprimerBase(0);
  }
  const std::string LNom = "e" + std::to_string(evt_NomBaseChange);
  EXPECT_EQ(LRang0.Entrees, (std::vector<std::string>{"+0", LNom + "@0", "s", "-0"}));
  EXPECT_EQ(LTous.Entrees,
            (std::vector<std::string>{"+2", LNom + "@2", "+0", LNom + "@0", "-2", "-0"}));
  // Gone with their subscribers: nothing more is told.
  FListe->CreerBase(0, nullptr)->SetChemin(u"/nulle/part/encore.kiv", true);
  EXPECT_EQ(LRang0.Entrees.size(), 4u);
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
  EXPECT_FALSE(SessionDeTravailOuverteDeRang(0));
  EXPECT_TRUE(NomFichierBaseDeRang(0).empty());
  EXPECT_THROW(PremierRangLibreListe(), EInvalidOperation);
  EXPECT_THROW(SupprimerBaseDeRang(0), EInvalidOperation);
  TInscriptionExtensions LInscription(IListeNetBases::IID, IPtr<IInterface>(FListe));
  TNetBase* b = FListe->CreerBase(3, nullptr);
  b->SetChemin(u"/nulle/part/trois.kiv", true);
  EXPECT_EQ(NetBaseDeRang(3), b);
  EXPECT_TRUE(BaseDeRangExiste(3));
  EXPECT_FALSE(BaseDeRangChargee(3));
  EXPECT_EQ(NomCompletFichierBaseDeRang(3), u"/nulle/part/trois.kiv");
  EXPECT_EQ(NomFichierBaseDeRang(3), u"trois.kiv");
  EXPECT_EQ(NomBaseDeRangSansExtension(3), u"trois");
  EXPECT_EQ(RepertoireBaseDeRang(3), u"/nulle/part/");
  EXPECT_EQ(PremierRangLibreListe(), 0);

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
  // Nested saves come back last first.
  for (int32_t r : {6, 7, 8}) {
    EmpilerRangBaseCourante();
    SetRangBaseCourante(r);
  }
  for (int32_t r : {7, 6, 5}) {
    DepilerRangBaseCourante();
    EXPECT_EQ(GetRangBaseCourante(), r);
  }
  SetRangBaseCourante(LAvant);
  SupprimerBaseDeRang(3);
  EXPECT_FALSE(BaseDeRangExiste(3));
  LInscription.Retirer();
  EXPECT_EQ(NetBaseDeRang(3), nullptr);
}

}  // namespace liste_net_bases_essai
}  // namespace tessaron
