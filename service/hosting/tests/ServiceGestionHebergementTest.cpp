// The hosting service: the record read as the information gives it, and
// messages marked read only for the calling connection's own login, any
// other call refused with nothing changed.
#include <gtest/gtest.h>

#include <vector>

#include "foundation/noyau/Exceptions.h"
#include "invocation/ProxyServiceInvocable.h"
#include "service/hosting/ImplServiceGestionHebergement.h"
#include "service/hosting/InfosHebergement.h"
#include "service/hosting/ServiceGestionHebergement.h"

namespace tessaron {
namespace {

TypeLoginChiffre LoginHebergementEssai(const char16_t* AClair) {
  TypeLoginChiffre l;
  l.SetEnClair(AClair);
  return l;
}

// Each case builds its own information and service, makes one marking call through the service,
// then reads the record back through it.
TEST(ServiceGestionHebergement, SeulLeLoginDeLAppelantMarqueLesMessages) {
  struct TCas {
    const char* Nom;
    // Returned by the login callback; when false, the marking must be refused even though a
    // readable login is given.
    bool AppelantConnu;
    const char16_t* Appelant;
    TypeLoginChiffre Donne;
    bool Accepte;
  };
  TypeLoginChiffre LIllisible;
  // Raw bytes are set directly, bypassing SetEnClair, to stand for a login that cannot be read
  // back.
  LIllisible.FValeurChiffree = {1, 2, 3};
  const TCas LCas[] = {
      {"le sien", true, u"jean", LoginHebergementEssai(u"jean"), true},
      {"le sien, autre casse", true, u"Jean", LoginHebergementEssai(u"JEAN"), true},
      {"un autre", true, u"jean", LoginHebergementEssai(u"paul"), false},
      {"appelant sans login", false, u"", LoginHebergementEssai(u"jean"), false},
      {"login illisible", true, u"jean", LIllisible, false},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // The clock is fixed at 46000.5, below the message's end date of 46010, so expiry plays no
    // part in the outcome.
    IPtr<TInfosHebergement> LInfos = Nouveau<TInfosHebergement>([] { return TDateTime(46000.5); });
    TypeInfosHebergement i;
    TypeMessageHebergement m;
    m.Identifiant = u"m";
    m.DateFinValidite = 46010;
    m.UsersDejaLus.SetEnClair(u"");
    i.MessagesHTML = {m};
    LInfos->SetInfos(i);
    TListeProxiesServicesInvocables LListe;
    // The lambda holds the current case by reference, so it must not be called once this iteration
    // ends.
    CreerServiceGestionHebergement(&LListe, LInfos, [&](TypeLoginChiffre& ALogin) {
      ALogin = LoginHebergementEssai(c.Appelant);
      return c.AppelantConnu;
    });
    IPtr<IServiceGestionHebergement> s = LListe.GetService<IServiceGestionHebergement>();
    ASSERT_TRUE(s);
    if (c.Accepte) {
      EXPECT_NO_THROW(s->MarquerLesMessagesLus(c.Donne, {u"m"}));
    } else {
      EXPECT_THROW(s->MarquerLesMessagesLus(c.Donne, {u"m"}), Exception);
    }
    TypeInfosHebergement r;
    s->GetInfos(r);
    // Fatal on purpose: index 0 is read next.
    ASSERT_EQ(r.MessagesHTML.size(), 1u);
    // One check covers both outcomes: accepted expects empty() to be false, refused expects it
    // true, so a refusal that still recorded a reader fails.
    EXPECT_EQ(r.MessagesHTML[0].UsersDejaLus.GetEnClair().empty(), !c.Accepte);
    LListe.Vider();
  }
}

}  // namespace
}  // namespace tessaron
