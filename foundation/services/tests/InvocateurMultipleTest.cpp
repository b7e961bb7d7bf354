// Multi-invokers of interfaces and of method pointers, and their manager.
#include <gtest/gtest.h>

#include <functional>

#include "foundation/noyau/Exceptions.h"
#include "foundation/services/InvocateurMultiple.h"
#include "foundation/services/tests/ServicesEssai.h"

namespace tessaron {

// A subscriber that writes what it receives in a shared journal and may run
// an action of the test when called.
class TAbonneEssai : public TObjetInterfacable, public virtual INotificationEssai {
 public:
  TS_CLASSE(TAbonneEssai, TObjetInterfacable)
  TS_INTERFACES(INotificationEssai)
  TAbonneEssai(std::vector<UString>& AJournal, UString ANom)
      : TObjetInterfacable(true), FJournal(AJournal), FNom(std::move(ANom)) {}
  void SurChangement(const UString& ANom, int32_t AValeur) override {
    // Writes the subscriber's name, a colon, then ANom and the value run together: subscriber a
    // receiving (x, 5) leaves "a:x5", the form that the expected journals spell out.
    FJournal.push_back(FNom + u":" + ANom + U(std::to_string(AValeur)));
    // Runs after the journal entry is written, so an action that throws or unsubscribes somebody
    // still leaves the trace of its call. An unset Action is skipped, since calling an empty
    // std::function throws std::bad_function_call.
    if (Action) Action();
  }
  void SurFin() override { FJournal.push_back(FNom + u":fin"); }
  std::function<void()> Action;

 private:
  // A reference to the test's vector: several subscribers write in the same one, which is what
  // makes the order of calls visible. The vector must outlive the calls.
  std::vector<UString>& FJournal;
  UString FNom;
};

// Adds up what it receives instead of writing in a journal; Somme therefore shows both that the
// call arrived and with which value.
class TSignaleurEssai : public TObjetInterfacable, public virtual ISansGuidEssai {
 public:
  TS_CLASSE(TSignaleurEssai, TObjetInterfacable)
  TSignaleurEssai() : TObjetInterfacable(true) {}
  void Signaler(int32_t AValeur) override { Somme += AValeur; }
  int32_t Somme = 0;
};

namespace {

using TNotificationEssai = TPtrMethode<const UString&, int32_t>;

// A plain object without interface or reference count, reached through PtrMethode by its address.
// It must stay alive as long as a broadcast may call it.
struct Ecouteur {
  std::vector<UString>& Journal;
  UString Nom;
  void Sur(const UString& ANom, int32_t AValeur) {
    Journal.push_back(Nom + u":" + ANom + U(std::to_string(AValeur)));
  }
  // Has the signature of Sur, so that one object can be subscribed twice with two distinct
  // methods.
  void Autre(const UString&, int32_t) { Journal.push_back(Nom + u":autre"); }
  // Throws without writing anything: only the entries of the other listeners tell how far the
  // broadcast went.
  void Echec(const UString&, int32_t) { throw EAbort(u"arrêt"); }
};

class InvocateurInterface : public ::testing::Test {
 protected:
  // Must stay declared before FInvocateur, whose initialiser calls it; members are built in the
  // order of their declaration.
  TGestionnaireInvocateursMultiples FGestionnaire;
  std::vector<UString> FJournal;
  IPtr<IInvocateurMultiple<INotificationEssai>> FInvocateur =
      FGestionnaire.GetInvocateurMultipleType<INotificationEssai>();
  // Returns a raw pointer for the convenience of the tests. FAbonnes keeps a counted reference, so
  // the pointer stays valid until the end of the test, even once the subscriber has been
  // unsubscribed.
  TAbonneEssai* Abonne(const char16_t* ANom) {
    auto a = Nouveau<TAbonneEssai>(FJournal, ANom);
    FAbonnes.emplace_back(a);
    return a.get();
  }
  std::vector<IPtr<INotificationEssai>> FAbonnes;
  // Calls the method on the broadcasting interface exactly as it would be called on a single
  // subscriber; the result reaches the test through FJournal only.
  void Diffuser(int32_t AValeur = 1) { FInvocateur->GetInvocateur()->SurChangement(u"x", AValeur); }
};

TEST_F(InvocateurInterface, DiffusionDansLOrdreDesAbonnementsSansDoublon) {
  auto* a = Abonne(u"a");
  auto* b = Abonne(u"b");
  FInvocateur->Abonner(IPtr<INotificationEssai>(a));
  FInvocateur->Abonner(IPtr<INotificationEssai>(b));
  // A second subscription of a neither doubles its calls nor moves it after b: the journal reads
  // a, b for both methods.
  FInvocateur->Abonner(IPtr<INotificationEssai>(a));
  Diffuser(5);
  FInvocateur->GetInvocateur()->SurFin();
  EXPECT_EQ(FJournal, (std::vector<UString>{u"a:x5", u"b:x5", u"a:fin", u"b:fin"}));
  FJournal.clear();
  FInvocateur->Desabonner(IPtr<INotificationEssai>(a));
  // Unsubscribing a subscriber that is already gone raises nothing and leaves b in place.
  FInvocateur->Desabonner(IPtr<INotificationEssai>(a));
  Diffuser(6);
  EXPECT_EQ(FJournal, (std::vector<UString>{u"b:x6"}));
}

// Suspensions are counted: after two, the first resume still leaves broadcasting off. Calls made
// meanwhile are dropped, not queued, so the final size is 1 after three broadcasts and not 3.
TEST_F(InvocateurInterface, SuspendreDeuxFoisDemandeDeuxReprises) {
  FInvocateur->Abonner(IPtr<INotificationEssai>(Abonne(u"a")));
  FInvocateur->Suspendre();
  FInvocateur->Suspendre();
  Diffuser();
  FInvocateur->Reprendre();
  Diffuser();
  EXPECT_TRUE(FJournal.empty());
  FInvocateur->Reprendre();
  Diffuser();
  EXPECT_EQ(FJournal.size(), 1u);
  // A resume without suspension leaves broadcasting on.
  FInvocateur->Reprendre();
  Diffuser();
  EXPECT_EQ(FJournal.size(), 2u);
}

// A broadcast serves the subscribers present when it began. Here c receives x1 although a removed
// it before its turn, and b removes itself without disturbing the calls that follow.
TEST_F(InvocateurInterface, DesabonnementPendantLaDiffusionVautPourLaSuivante) {
  auto* a = Abonne(u"a");
  auto* b = Abonne(u"b");
  auto* c = Abonne(u"c");
  for (auto* x : {a, b, c}) FInvocateur->Abonner(IPtr<INotificationEssai>(x));
  // b unsubscribes itself; a unsubscribes c, which was not called yet.
  b->Action = [&] { FInvocateur->Desabonner(IPtr<INotificationEssai>(b)); };
  a->Action = [&] { FInvocateur->Desabonner(IPtr<INotificationEssai>(c)); };
  Diffuser(1);
  EXPECT_EQ(FJournal, (std::vector<UString>{u"a:x1", u"b:x1", u"c:x1"}));
  FJournal.clear();
  // Only a is left. Its action asks once more for the removal of c, which has no effect the second
  // time.
  Diffuser(2);
  EXPECT_EQ(FJournal, (std::vector<UString>{u"a:x2"}));
}

TEST_F(InvocateurInterface, UneExceptionArreteLaDiffusion) {
  auto* a = Abonne(u"a");
  auto* b = Abonne(u"b");
  FInvocateur->Abonner(IPtr<INotificationEssai>(a));
  FInvocateur->Abonner(IPtr<INotificationEssai>(b));
  a->Action = [] { throw EAbort(u"arrêt"); };
  // The exception reaches the caller with its own type and b is not called. The entry of a is
  // present because it is written before the action throws.
  EXPECT_THROW(Diffuser(), EAbort);
  EXPECT_EQ(FJournal, (std::vector<UString>{u"a:x1"}));
}

TEST_F(InvocateurInterface, MemeInvocateurParTypeEtParDescription) {
  // Asks by type information, then by service description; FInvocateur was obtained through the
  // template. The three ways must lead to one object, otherwise subscribers would be split between
  // several lists.
  auto LParType = FGestionnaire.GetInvocateurMultiple(InfoType<IPtr<INotificationEssai>>());
  auto LParDescription =
      FGestionnaire.GetInvocateurMultipleDInterface(InfoServiceInvocable<INotificationEssai>());
  EXPECT_EQ(LParType.get(), LParDescription.get());
  // The typed interface pointer may have another address than the plain one for the same object,
  // so it goes through Identite before being compared.
  EXPECT_EQ(LParType.get(), Identite(FInvocateur.get()));
  auto LInfo = As<IAvecInfoServiceInvocable>(LParType)->GetInfoServiceInvocable();
  EXPECT_EQ(LInfo->GetNomService(), u"INotificationEssai");

  // By description first, then by type, in another manager.
  TGestionnaireInvocateursMultiples LAutre;
  // The reverse order of requests: the multi-invoker created from a description must be the one
  // found later by type. Multi-invokers belong to a manager, hence a different object from the one
  // in FGestionnaire.
  auto d = LAutre.GetInvocateurMultipleDInterface(InfoServiceInvocable<INotificationEssai>());
  EXPECT_EQ(d.get(), Identite(LAutre.GetInvocateurMultipleType<INotificationEssai>().get()));
  EXPECT_NE(d.get(), LParType.get());
}

TEST(InvocateurMultiple, LInterfaceDeDiffusionGardeLInvocateurEnVie) {
  std::vector<UString> LJournal;
  IPtr<INotificationEssai> LAbonne = Nouveau<TAbonneEssai>(LJournal, u"a");
  IPtr<INotificationEssai> LDiffusion;
  {
    TGestionnaireInvocateursMultiples LGestionnaire;
    auto LInvocateur = LGestionnaire.GetInvocateurMultipleType<INotificationEssai>();
    LInvocateur->Abonner(LAbonne);
    // After this block the manager and LInvocateur are gone and LDiffusion is the only reference
    // the test keeps on the broadcasting side. The call to SurFin must still reach LAbonne.
    LDiffusion = LInvocateur->GetInvocateur();
  }
  LDiffusion->SurFin();
  EXPECT_EQ(LJournal, (std::vector<UString>{u"a:fin"}));
}

// Two interfaces in one manager: each has its multi-invoker, found again by
// type and by description (its GUID), and broadcasts to its subscribers only.
TEST(InvocateurMultiple, DeuxInterfacesChacuneSonInvocateur) {
  std::vector<UString> LJournal;
  TGestionnaireInvocateursMultiples LGestionnaire;
  auto LNotification = LGestionnaire.GetInvocateurMultipleType<INotificationEssai>();
  auto i1 = LGestionnaire.GetInvocateurMultipleType<ISansGuidEssai>();
  EXPECT_EQ(i1.get(), LGestionnaire.GetInvocateurMultipleType<ISansGuidEssai>().get());
  EXPECT_EQ(
      LGestionnaire.GetInvocateurMultipleDInterface(InfoServiceInvocable<ISansGuidEssai>()).get(),
      Identite(i1.get()));
  EXPECT_NE(Identite(i1.get()), Identite(LNotification.get()));
  auto s = Nouveau<TSignaleurEssai>();
  i1->Abonner(IPtr<ISansGuidEssai>(s));
  LNotification->Abonner(IPtr<INotificationEssai>(Nouveau<TAbonneEssai>(LJournal, u"a")));
  // Reaches s alone: its sum becomes 3 while the journal of the other interface's subscriber stays
  // empty.
  i1->GetInvocateur()->Signaler(3);
  EXPECT_EQ(s->Somme, 3);
  EXPECT_TRUE(LJournal.empty());
  // The null pointer is never followed; its type alone selects the interface. The lookup by GUID
  // must return the very same object.
  EXPECT_EQ(InterfaceInvocable(ISansGuidEssai::IID),
            &InterfaceInvocableDe(static_cast<ISansGuidEssai*>(nullptr)));
  EXPECT_EQ(InterfaceInvocable(TGUID{}), nullptr);
}

TEST(InvocateurMultiple, DescriptionDUneInterfaceInconnueIci) {
  TGestionnaireInvocateursMultiples LGestionnaire;
  auto LInfo = InfoServiceInvocable<INotificationEssai>();
  // Gives the description a GUID that no interface known here answers to, while the rest of the
  // description stays that of INotificationEssai.
  dynamic_cast<TInfoServiceInvocable*>(LInfo.get())->FGuid =
      TGUID::Depuis("{BE20E0F4-D642-42E5-8781-96CDA36A537C}");
  auto LInvocateur = LGestionnaire.GetInvocateurMultipleDInterface(LInfo);
  auto* o = dynamic_cast<TObjInvocateurMultipleInterface*>(LInvocateur.get());
  ASSERT_NE(o, nullptr);
  // The multi-invoker is created all the same, but has no broadcasting interface to offer: callers
  // must be ready for an empty result. It is also remembered, as the second request returns the
  // same one.
  EXPECT_FALSE(o->GetInvocateurInterface());
  EXPECT_EQ(LGestionnaire.GetInvocateurMultipleDInterface(LInfo).get(), LInvocateur.get());
}

TEST(InvocateurMultiple, TypesSansInvocateur) {
  // The two refusals differ: an integer type gives a null result, whereas the interface type
  // IFSTout raises EInvalidOperation.
  EXPECT_EQ(CreerInvocateurMultiple(InfoType<int32_t>()), nullptr);
  EXPECT_THROW(CreerInvocateurMultiple(InfoType<IPtr<IFSTout>>()), EInvalidOperation);
}

// ---------------------------------------------------------------------------

TEST(InvocateurMultiplePtrMethode, EgaliteSurObjetEtMethode) {
  std::vector<UString> LJournal;
  Ecouteur a{LJournal, u"a"}, b{LJournal, u"b"};
  // Two method pointers built separately are equal when both object and method match. Subscription
  // relies on this to drop duplicates, and unsubscription to find the entry from a newly built
  // pointer.
  EXPECT_EQ(PtrMethode<&Ecouteur::Sur>(&a), PtrMethode<&Ecouteur::Sur>(&a));
  EXPECT_FALSE(PtrMethode<&Ecouteur::Sur>(&a) == PtrMethode<&Ecouteur::Sur>(&b));
  EXPECT_FALSE(PtrMethode<&Ecouteur::Sur>(&a) == PtrMethode<&Ecouteur::Autre>(&a));
}

TEST(InvocateurMultiplePtrMethode, DiffusionSuspensionDesabonnementEtException) {
  TGestionnaireInvocateursMultiples LGestionnaire;
  auto LInvocateur = LGestionnaire.GetInvocateurMultipleType<TNotificationEssai>();
  EXPECT_EQ(LInvocateur.get(), LGestionnaire.GetInvocateurMultipleType<TNotificationEssai>().get());
  std::vector<UString> LJournal;
  Ecouteur a{LJournal, u"a"}, b{LJournal, u"b"}, e{LJournal, u"e"};
  LInvocateur->Abonner(PtrMethode<&Ecouteur::Sur>(&a));
  LInvocateur->Abonner(PtrMethode<&Ecouteur::Sur>(&a));
  // Same object but another method, so it is a subscription of its own. The four calls leave three
  // entries: a.Sur, a.Autre, b.Sur.
  LInvocateur->Abonner(PtrMethode<&Ecouteur::Autre>(&a));
  LInvocateur->Abonner(PtrMethode<&Ecouteur::Sur>(&b));
  // Taken once and used until the end: later suspensions, subscriptions and unsubscriptions must
  // act on this same method pointer.
  TNotificationEssai LDiffusion = LInvocateur->GetInvocateur();
  LDiffusion(u"y", 2);
  EXPECT_EQ(LJournal, (std::vector<UString>{u"a:y2", u"a:autre", u"b:y2"}));

  LJournal.clear();
  LInvocateur->Suspendre();
  LDiffusion(u"y", 3);
  LInvocateur->Reprendre();
  LInvocateur->Desabonner(PtrMethode<&Ecouteur::Autre>(&a));
  LDiffusion(u"y", 4);
  EXPECT_EQ(LJournal, (std::vector<UString>{u"a:y4", u"b:y4"}));

  LJournal.clear();
  LInvocateur->Desabonner(PtrMethode<&Ecouteur::Sur>(&a));
  LInvocateur->Abonner(PtrMethode<&Ecouteur::Echec>(&e));
  // Subscribed again after its removal, a.Sur goes to the end. The order is now b.Sur, e.Echec,
  // a.Sur: b writes y5, e throws and a is not reached.
  LInvocateur->Abonner(PtrMethode<&Ecouteur::Sur>(&a));
  EXPECT_THROW(LDiffusion(u"y", 5), EAbort);
  EXPECT_EQ(LJournal, (std::vector<UString>{u"b:y5"}));
}

}  // namespace
}  // namespace tessaron
