// The remote faces of the messages to read and of Live@edu, called directly:
// a user reads only his own messages (a teacher or staff member also by his
// resource number), nothing kept answers nil, adding never raises; the
// sign-on request carries the caller's connection, user and address.
#include <gtest/gtest.h>

#include <vector>

#include "foundation/noyau/Exceptions.h"
#include "invocation/ProxyServiceInvocable.h"
#include "invocation/ServiceInvocable.h"
#include "protocol/ControleEtatApplication.h"
#include "service/administration/ImplServicesApplicatifs.h"
#include "service/administration/ServiceMessagesALire.h"
#include "service/application/MessagesAEnvoyer.h"
#include "service/hosting/GestionSSOVoviVev.h"
#include "service/hosting/ServiceGestionVoviVev.h"

namespace tessaron {
namespace {

// Keeps one message for (kind 1, number 12); adding raises.
class TControleurMessagesEssai : public TObjetInterfacable,
                                 public virtual IControleurEtatApplication {
 public:
  TS_CLASSE(TControleurMessagesEssai, TObjetInterfacable)
  TS_INTERFACES(IControleurEtatApplication)
  TControleurMessagesEssai() : TObjetInterfacable(true) {}
  void AjouterControle(const IPtr<IControleEtatApplication>&) override {}
  bool SupprimerControle(const IPtr<IControleEtatApplication>&) override { return false; }
  void AbonnerEvenements(TPublisher*) override {}
  void DesabonnerEvenements(TPublisher*) override {}
  // Answers a list holding one result for kind 1 with number 12, and nil for anything else, which
  // stands for a user with nothing kept.
  IPtr<TListeMessagesParDestinataire> GetMessages(const std::vector<UString>&, uint8_t AGenre,
                                                  uint32_t AIdent) override {
    // Counted before the kind and number are looked at, so a lookup that finds nothing counts too.
    // An unchanged count therefore proves that a refusal came before the controller was asked.
    ++Lectures;
    if (AGenre != 1 || AIdent != 12) return nullptr;
    auto l = Nouveau<TListeMessagesParDestinataire>();
    l->Ajouter(Nouveau<TResultat>());
    return l;
  }
  void AjouterMessageSPR(const UString&, const IPtr<IResultat>&) override {}
  void AjouterMessage(const UString&, uint8_t, const IPtr<IResultat>&, uint32_t) override {
    // Counted before raising, so that the test can tell an error swallowed by the service from a
    // call that never got here.
    ++Ajouts;
    throw Exception(u"plein");
  }
  int Lectures = 0, Ajouts = 0;
};

// Records each sign-on request in order, Types and Demandes growing together so that one index
// reads both.
class TGestionSSOEssai : public TObjetInterfacable, public virtual IGestionSSOVoviVev {
 public:
  TS_CLASSE(TGestionSSOEssai, TObjetInterfacable)
  TS_INTERFACES(IGestionSSOVoviVev)
  TGestionSSOEssai() : TObjetInterfacable(true) {}
  void DemanderUrlConnexion(TypeUrlLive t, TDataDemandeUrlConnexionClientLourd* d,
                            bool APossede) override {
    Types.push_back(t);
    // Copied by value before the delete below: the test reads the requests after the call, when
    // the original may be gone.
    Demandes.push_back(*d);
    // APossede hands the request over to this method, which must then free it; otherwise it stays
    // the caller's.
    if (APossede) delete d;
  }
  void RepondreUrlConnexion(const IPtr<IInfosDemandeUrlConnexion>&) override {}
  std::vector<TypeUrlLive> Types;
  std::vector<TDataDemandeUrlConnexionClientLourd> Demandes;
};

template <class I>
IPtr<I> Service(TListeProxiesServicesInvocables& AListe) {
  // The registration is looked up first, so a service that was not created gives nil and stops the
  // test at its ASSERT_TRUE.
  return AListe.ProxyRecense(I::IID) ? AListe.GetService<I>() : nullptr;
}

TEST(ServicesApplicatifs, MessagesDuSeulAppelant) {
  TListeProxiesServicesInvocables LListeObjet;
  auto* LListe = &LListeObjet;
  auto c = Nouveau<TControleurMessagesEssai>();
  // Connection 5, kind 1, user number 40, resource number 12.
  TypeAppelantServiceApplicatif LAppelant{5, 1, 40, 12};
  bool LConnu = true;
  // The lambda captures by reference, so changing LConnu later changes the answer of the service
  // already created.
  CreerServiceMessagesALire(LListe, c, [&](TypeAppelantServiceApplicatif& a) {
    a = LAppelant;
    return LConnu;
  });
  IPtr<IServiceMessagesALire> s = Service<IServiceMessagesALire>(*LListe);
  ASSERT_TRUE(s);
  struct TCas {
    uint8_t Genre;
    uint32_t Ident;
    bool Autorise;
  };
  // The caller: a teacher, user 40, resource 12.
  const TCas LCas[] = {
      {1, 12, true}, {1, 40, true}, {1, 13, false}, {2, 12, false}, {0, 40, false}};
  // The refused cases each break one thing: {1, 13} has the right kind but neither of the caller's
  // numbers, {2, 12} and {0, 40} have one of his numbers under another kind.
  for (const TCas& x : LCas) {
    TListeMessagesParDestinataire* l = nullptr;
    const int LAvant = c->Lectures;
    if (!x.Autorise) {
      EXPECT_THROW(s->GetMessages(x.Genre, x.Ident, {u"A"}, l), Exception)
          << int(x.Genre) << " " << x.Ident;
      EXPECT_EQ(c->Lectures, LAvant);
      continue;
    }
    // The list comes back through l; the returned value is nil whether or not messages were found.
    // Number 40 is accepted but the controller keeps nothing under it, so l stays nil.
    EXPECT_EQ(s->GetMessages(x.Genre, x.Ident, {u"A"}, l), nullptr);
    // Nothing for user 40 as such: nil.
    EXPECT_EQ(l != nullptr, x.Ident == 12);
    if (l) {
      EXPECT_EQ(l->Messages().size(), 1u);
      // The list received through the raw pointer belongs to the caller, who must destroy it.
      l->Detruire();
    }
  }
  // No caller (no request): refused.
  LConnu = false;
  TListeMessagesParDestinataire* l = nullptr;
  // The same kind and number were accepted above, so the refusal comes from the unidentified
  // caller alone.
  EXPECT_THROW(s->GetMessages(1, 12, {}, l), Exception);
  // Adding swallows the controller's error.
  EXPECT_NO_THROW(s->AjouterMessage(u"A", 1, 12, Nouveau<TResultat>()));
  // The one attempt did reach the controller, although LConnu is still false: adding does not
  // depend on the caller being identified.
  EXPECT_EQ(c->Ajouts, 1);
}

TEST(ServicesApplicatifs, ConnexionVoviVevPourLAppelant) {
  TListeProxiesServicesInvocables LListeObjet;
  auto* LListe = &LListeObjet;
  auto g = Nouveau<TGestionSSOEssai>();
  auto i = Nouveau<TInfosVoviVev>();
  i->SetInfos({true, u"77", u"", u"college.fr"});
  TypeAppelantServiceApplicatif LAppelant{5, 2, 40, 12};
  std::vector<std::pair<uint8_t, uint32_t>> LAdresses;
  CreerServiceGestionVoviVev(
      LListe, i, g,
      [&](uint8_t AGenre, uint32_t n) {
        // The address is the same for everyone, so the recorded pairs are what show whose address
        // was asked for.
        LAdresses.push_back({AGenre, n});
        return UString(u"marie@college.fr");
      },
      [&](TypeAppelantServiceApplicatif& a) {
        a = LAppelant;
        return true;
      });
  IPtr<IServiceGestionVoviVev> s = Service<IServiceGestionVoviVev>(*LListe);
  ASSERT_TRUE(s);
  TypeInfosVoviVev LInfos;
  s->GetInfos(LInfos);
  EXPECT_EQ(LInfos.CodeSiteID, u"77");
  s->DemandeUrlConnexionUtilisateurConnecte(UL_SkyDrive);
  // The caller lambda holds this variable by reference, so the next request comes from another
  // user without creating the service again.
  LAppelant = {6, 0, 3, 3};
  s->DemandeUrlConnexionUtilisateurConnecte(UL_Outlook);
  // Staff by resource number, users-base users by user number.
  EXPECT_EQ(LAdresses, (std::vector<std::pair<uint8_t, uint32_t>>{{2, 12}, {0, 3}}));
  // Stops the test here if a request is missing, since the lines below index into the list.
  ASSERT_EQ(g->Demandes.size(), 2u);
  EXPECT_EQ(g->Types, (std::vector<TypeUrlLive>{UL_SkyDrive, UL_Outlook}));
  EXPECT_EQ(g->Demandes[0].FIdentConnexion, 5);
  EXPECT_EQ(g->Demandes[0].FWindowsLiveID, u"marie@college.fr");
  EXPECT_EQ(g->Demandes[0].FGenreUtilisateur, 2);
  // The request carries user number 40, while the address for that same caller was looked up with
  // resource number 12.
  EXPECT_EQ(g->Demandes[0].FNumeroUtilisateur, 40u);
}

}  // namespace
}  // namespace tessaron
