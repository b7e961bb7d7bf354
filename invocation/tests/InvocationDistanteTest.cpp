// Remote invocation between two interlocutors of one process: calls through
// generic proxies, exceptions coming back, proxy exchange with its masks,
// notifications, and the refusals of malformed or forbidden requests.
#include <gtest/gtest.h>

#include "essais/InterlocuteurBoucle.h"
#include "foundation/noyau/Format.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/Resultat.h"
#include "invocation/DeclProxyNotification.h"
#include "invocation/GestionUtilisateurConnecte.h"
#include "invocation/ImplServiceGestionProxies.h"
#include "invocation/NetInvocateurService.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "invocation/ProxyServiceLocal.h"
#include "invocation/tests/ServicesEssaiInvocation.h"

namespace tessaron {

TS_DECLARER_EXCEPTION_SERIALISABLE(EEssaiDistant, EExceptionSerialisable);
TS_DECLARER_CLASSE_SERIALISABLE(EEssaiDistant);

namespace {

// The service most tests call. Its methods cover the ways a value can travel: in, in and out, out
// only, result, open arrays changed in place, lists and exceptions. The expected values elsewhere
// follow from the arithmetic below.
class TServiceCalculEssai : public TServiceInvocable, public virtual IServiceCalculEssai {
 public:
  TS_CLASSE(TServiceCalculEssai, TServiceInvocable)
  TS_INTERFACES(IServiceCalculEssai)
  TServiceCalculEssai(TListeProxiesServicesInvocables* AListe, uint32_t AMasque)
      : TServiceInvocable(AListe), FMasque(AMasque) {}
  int64_t Calculer(const UString& ANom, int32_t& ACompteur, UString& ATexte,
                   int32_t AFacteur) override {
    // Uses the counter before it is incremented: "abc" with a counter of 4 gives "abc/4", and the
    // counter comes back as 5.
    ATexte = ANom + u"/" + U(std::to_string(ACompteur));
    ACompteur += 1;
    // Computed in 64 bits: a factor of 3 with a two-letter name gives 3000000002, which a 32-bit
    // result could not carry.
    return int64_t{AFacteur} * 1000000000 + static_cast<int64_t>(ANom.size());
  }
  void Doubler(std::span<int32_t> AValeurs, std::span<UString> ANoms) override {
    for (auto& v : AValeurs) v *= 2;
    for (auto& n : ANoms) n += n;
  }
  void Echouer(const UString& AMessage, int32_t AGenre) override {
    // Kind 0 throws a class that can be serialised, so it crosses as itself; any other kind throws
    // one that cannot and must be replaced on the way.
    if (AGenre == 0) throw EEssaiDistant(AMessage);
    throw EConvertError(AMessage);
  }
  std::vector<UString> Lister(const std::vector<uint32_t>& ANumeros) override {
    std::vector<UString> r;
    for (uint32_t n : ANumeros) r.push_back(U(std::to_string(n)));
    return r;
  }

 protected:
  // Runs from AfterConstruction, once the constructors are done, so FMasque already holds the
  // client types to offer the proxy to.
  void DeclarerProxies() override {
    RecenserProxy(Nouveau<TProxyGeneriqueServiceInvocable>(
        InfoServiceInvocable<IServiceCalculEssai>(), false, FMasque));
  }

 private:
  uint32_t FMasque;
};

// Another implementation of the calculation, its interface elsewhere in the
// object than in TServiceCalculEssai.
class TServiceCalculAutreEssai : public TObjetInterfacable, public virtual IServiceCalculEssai {
 public:
  TS_CLASSE(TServiceCalculAutreEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceCalculEssai)
  TServiceCalculAutreEssai() : TObjetInterfacable(true) {}
  // Its results (-7, -1, "autre") cannot be mistaken for those of TServiceCalculEssai, so a test
  // can tell which object answered.
  int64_t Calculer(const UString&, int32_t& ACompteur, UString& ATexte, int32_t) override {
    ACompteur = -1;
    ATexte = u"autre";
    return -7;
  }
  void Doubler(std::span<int32_t>, std::span<UString>) override {}
  void Echouer(const UString&, int32_t) override {}
  std::vector<UString> Lister(const std::vector<uint32_t>&) override { return {}; }

 private:
  // Only takes up room in the object: an interface pointer worked out for the other implementation
  // would not fit this one.
  UString FDecalage = u"avant l'interface";
};

// Stands for the serialisers that services set on parameters in place of
// their type's default one: four plain bytes, in place of the serialiser of
// any 4-byte value that suits them.
class TSerialisateurSubstitutEssai : public TSerialisateurParametreRaw {
 public:
  TS_CLASSE(TSerialisateurSubstitutEssai, TSerialisateurParametreRaw)
  explicit TSerialisateurSubstitutEssai(bool = true) { FTaille = 4; }
  bool LierALaPlaceDe(const TInfoParametreServiceInvocable& ALocal,
                      const TypeListeInfoParametresServiceInvocable&) override {
    // Turning down any other size is what makes a received description fail when it puts this
    // serialiser on a text.
    if (ALocal.TailleMemoireEx() != FTaille) return false;
    // Remembers the type of the parameter replaced, which TypeLocal then returns; the bytes alone
    // would not tell int32_t from uint32_t.
    LierTypeLocal(ALocal.FType);
    return true;
  }
};
TS_DECLARER_CLASSE_SERIALISABLE(TSerialisateurSubstitutEssai);

// Declares substitutes on its 32-bit integers.
class TServiceCalculSubstitutsEssai : public TServiceCalculEssai {
 public:
  TS_CLASSE(TServiceCalculSubstitutsEssai, TServiceCalculEssai)
  explicit TServiceCalculSubstitutsEssai(TListeProxiesServicesInvocables* AListe)
      : TServiceCalculEssai(AListe, KTousTypesDeClient) {}

 protected:
  // Replaces the base declaration instead of extending it, so that a single proxy is made for the
  // interface.
  void DeclarerProxies() override {
    auto LInfo = InfoServiceInvocable<IServiceCalculEssai>();
    // The substitutes are set before the proxy is built on LInfo. A dotted name such as
    // ANumeros.Elements designates the elements of an array parameter rather than the array
    // itself.
    LInfo->GetInfoMethodeDeNom(u"Calculer")
        ->SetSerialisateurParametre(u"AFacteur", Nouveau<TSerialisateurSubstitutEssai>());
    LInfo->GetInfoMethodeDeNom(u"Lister")->SetSerialisateurParametre(
        u"ANumeros.Elements", Nouveau<TSerialisateurSubstitutEssai>());
    RecenserProxy(Nouveau<TProxyGeneriqueServiceInvocable>(LInfo, false, KTousTypesDeClient));
  }
};

class TNotifieEssai : public TObjetInterfacable, public virtual INotificationEssaiCS {
 public:
  TS_CLASSE(TNotifieEssai, TObjetInterfacable)
  TS_INTERFACES(INotificationEssaiCS)
  TNotifieEssai() : TObjetInterfacable(true) {}
  void SurEvenement(const UString& ATexte, int32_t AValeur) override {
    // Text and number are joined in one entry: "cours" and 12 are kept as "cours12", which checks
    // both arguments at once.
    Recus.push_back(ATexte + U(std::to_string(AValeur)));
  }
  std::vector<UString> Recus;
};

// Names the notification the server may send; SetUp declares it on the server's manager with an
// invoker aimed at the client.
class TDeclNotificationEssai : public TDeclProxyNotification {
 public:
  using TDeclProxyNotification::TDeclProxyNotification;
  void DefinirProxies() override { DeclarerProxy(ProxyNotification<INotificationEssaiCS>()); }
};

// Serving side: opens and closes the annex context of every call.
class TAnnexesEssai : public TObjetInterfacable, public virtual IGestionDonneesAnnexes {
 public:
  TS_CLASSE(TAnnexesEssai, TObjetInterfacable)
  TS_INTERFACES(IGestionDonneesAnnexes)
  TAnnexesEssai() : TObjetInterfacable(true) {}
  // Called on the calling side; the same three bytes must then turn up in Ouvertes on the serving
  // side.
  void ProduireDonneesAnnexes(TypeOctets& ADonnees) override { ADonnees = {7, 8, 9}; }
  void OuvrirDonneesAnnexes(const TypeOctets& ADonnees, IPtr<IInterface>&) override {
    Ouvertes.push_back(ADonnees);
  }
  // ASucces is false when the method of the service threw, so the context is closed on both
  // outcomes.
  void FermerDonneesAnnexes(const IPtr<IInterface>&, bool ASucces) override {
    Fermetures.push_back(ASucces);
  }
  std::vector<TypeOctets> Ouvertes;
  std::vector<bool> Fermetures;
};

// Runs the action and gives the text of the Exception it raised. When nothing is raised, the
// placeholder returned matches no expected message, so a missing refusal fails the comparison.
// Exceptions outside the Exception hierarchy are not caught here.
UString Message(const std::function<void()>& AAction) {
  try {
    AAction();
  } catch (const Exception& e) {
    return e.Message();
  }
  return u"(aucune exception)";
}

// A server and a client joined back to back; the client fetched the
// server's proxies and notification proxies.
class InvocationDistante : public ::testing::Test {
 protected:
  void SetUp() override {
    FServeur = Nouveau<TInterlocuteurBoucle>(0);
    FClient = Nouveau<TInterlocuteurBoucle>(KTypeDeClientNotification);
    // Each side is given the other one, so a request sent by either is handled directly in this
    // process, without a transport or a second thread to wait for.
    FServeur->Relier(FClient.get());
    FClient->Relier(FServeur.get());
    auto* LListe = FServeur->GetListeProxies();
    // The references returned here are dropped: the proxies placed in the list keep the services
    // alive until the list is emptied.
    Nouveau<TServiceGestionProxies>(LListe, FServeur->GetGestionnaireInvocateursMultiples());
    Nouveau<TServiceCalculEssai>(LListe, KTousTypesDeClient);
    // This proxy has no service behind it. It is there to show that it stays out of the exchange
    // and that a direct call by GUID is refused.
    LListe->AjouterProxy(
        Nouveau<TProxyServiceLocal>(TGUID::Depuis("{11111111-2222-3333-4444-555555555555}")));
    // Notifications go the other way: this invoker starts from the server and addresses the
    // multicast manager of the client, not a list of services.
    TDeclProxyNotification::Declarer<TDeclNotificationEssai>(
        FServeur->GetGestionnaireInvocateursMultiples(),
        Nouveau<TNetInvocateurService>(FServeur, 0, KIdentifiantGestionnaireMulticast));
    // Addresses the server's own list. The proxies fetched next send their calls through this
    // invoker.
    FInvocateur = Nouveau<TNetInvocateurService>(FClient, KTypeDeClientNotification,
                                                 KIdentifiantListeProxiesPropre);
    // Must follow all the declarations above, since only what the server has registered by now is
    // received. Services go to FRecus, notification proxies to the client's manager.
    RecupererProxiesDistants(&FRecus, FInvocateur, FClient->GetGestionnaireInvocateursMultiples());
    FCalcul = FRecus.GetService<IServiceCalculEssai>();
  }
  void TearDown() override {
    // The proxies hold the invokers, which hold the interlocutors.
    FCalcul = nullptr;
    FRecus.Vider();
    FServeur->GetGestionnaireInvocateursMultiples()->ViderListeProxies();
    FClient->GetGestionnaireInvocateursMultiples()->ViderListeProxies();
  }
  // Makes one complete call and checks every direction. Tests repeat it after a refusal to show
  // that neither side was left in a bad state. With factor 2 and "abc", the result is 2 *
  // 1000000000 + 3.
  void VerifierAppelNormal() {
    int32_t LCompteur = 4;
    UString LTexte;
    EXPECT_EQ(FCalcul->Calculer(u"abc", LCompteur, LTexte, 2), 2000000003);
    EXPECT_EQ(LCompteur, 5);
    EXPECT_EQ(LTexte, u"abc/4");
  }

  // Both ends stay reachable from the tests, which change the server's list or hooks directly and
  // watch the effect through the client's proxy.
  IPtr<TInterlocuteurBoucle> FServeur, FClient;
  IPtr<IInvocateurService> FInvocateur;
  TListeProxiesServicesInvocables FRecus;
  IPtr<IServiceCalculEssai> FCalcul;
};

// Checks that what the service writes comes back into the variables of the caller, not just into
// the copies decoded on the server.
TEST_F(InvocationDistante, ParametresEntrantsVarSortantsEtResultat) {
  ASSERT_TRUE(FCalcul);
  VerifierAppelNormal();
  int32_t LValeurs[] = {1, -2, 3};
  UString LNoms[] = {u"a", u"bé"};
  // Both arrays are open arrays: their elements travel in both directions, and the changed values
  // replace those of the caller without altering the array lengths.
  FCalcul->Doubler(LValeurs, LNoms);
  EXPECT_EQ(LValeurs[0], 2);
  EXPECT_EQ(LValeurs[1], -4);
  EXPECT_EQ(LValeurs[2], 6);
  EXPECT_EQ(LNoms[0], u"aa");
  EXPECT_EQ(LNoms[1], u"bébé");
  EXPECT_EQ(FCalcul->Lister({3, 14}), (std::vector<UString>{u"3", u"14"}));
}

// The serving proxy finds its service's interface once: a service given to
// it afterwards gets the calls that follow, and a proxy without service
// refuses them.
TEST_F(InvocationDistante, ServiceRemplaceSurLeProxyServeurRecoitLesAppelsSuivants) {
  VerifierAppelNormal();
  IPtr<IProxyServiceInvocable> LProxy =
      FServeur->GetListeProxies()->GetProxy(IServiceCalculEssai::IID);
  ASSERT_TRUE(LProxy);
  // Holds the first service while the proxy has another one, so that it can be put back at the
  // end.
  const IPtr<IInterface> LAncien = LProxy->GetService();
  LProxy->SetService(IPtr<IInterface>(Nouveau<TServiceCalculAutreEssai>()));
  int32_t LCompteur = 4;
  UString LTexte;
  // The client's proxy is the one obtained in SetUp; only the server's side changed, and the next
  // call already reaches the new object.
  EXPECT_EQ(FCalcul->Calculer(u"abc", LCompteur, LTexte, 2), -7);
  EXPECT_EQ(LCompteur, -1);
  EXPECT_EQ(LTexte, u"autre");
  // Without a service the call must fail with an exception sent back to the client, not reach the
  // object that was just replaced.
  LProxy->SetService(nullptr);
  EXPECT_THROW(FCalcul->Calculer(u"abc", LCompteur, LTexte, 2), Exception);
  LProxy->SetService(LAncien);
  VerifierAppelNormal();
}

// An exception thrown in the service is encoded in the reply and raised again in the client, with
// its accented text intact.
TEST_F(InvocationDistante, ExceptionRevientDansSaClasseAvecSonTexte) {
  try {
    FCalcul->Echouer(u"refusé : élève", 0);
    // Reached only if no exception came back; FAIL leaves the test here.
    FAIL();
  } catch (const EEssaiDistant& e) {
    EXPECT_EQ(e.Message(), u"refusé : élève");
  }
  // Not serialisable: a serialisable exception with the same message.
  try {
    FCalcul->Echouer(u"conversion", 1);
    FAIL();
  } catch (const EEssaiDistant&) {
    // Has to be tested before the base class: EEssaiDistant derives from EExceptionSerialisable,
    // whose handler would otherwise take it and hide the error.
    FAIL();
  } catch (const EExceptionSerialisable& e) {
    // The handler also accepts derived classes, so the name is compared to prove that the base
    // class itself was rebuilt.
    EXPECT_EQ(UString(e.NomClasse()), u"EExceptionSerialisable");
    EXPECT_EQ(e.Message(), u"conversion");
  }
  VerifierAppelNormal();
}

TEST_F(InvocationDistante, RecupererProxiesAppliqueLesMasques) {
  // Offered to 128: the computation service, not the local-only proxy nor the exchange service.
  EXPECT_EQ(FRecus.Nombre(), 1);
  EXPECT_TRUE(FRecus.ProxyRecense(IServiceCalculEssai::IID));
  // Received proxies are offered to every client type.
  EXPECT_EQ(FRecus.GetProxy(IServiceCalculEssai::IID)->GetTypesDeClient(), KTousTypesDeClient);
  auto* LListe = FServeur->GetListeProxies();
  // A mask of 0 selects nothing. The two masks below each select all three proxies registered in
  // SetUp, the local-only one included.
  EXPECT_TRUE(LListe->TableauProxies(0).empty());
  EXPECT_EQ(LListe->TableauProxies(KTousTypesDeClient).size(), 3u);
  EXPECT_EQ(LListe->TableauProxies(KTypeDeClientJamaisPropose).size(), 3u);
  // A service offered to the console only is not received by 128.
  TListeProxiesServicesInvocables LAutre;
  // Built directly on a list outside any interlocutor: the filtering by client type belongs to the
  // list and needs no exchange.
  Nouveau<TServiceCalculEssai>(&LAutre, KTypeDeClientAdministration);
  EXPECT_TRUE(LAutre.TableauProxies(KTypeDeClientNotification).empty());
  EXPECT_EQ(LAutre.TableauProxies(KTypeDeClientAdministration).size(), 1u);
  // The notification proxies offered to 128.
  EXPECT_EQ(
      FClient->GetGestionnaireInvocateursMultiples()->TableauProxies(KTousTypesDeClient).size(),
      1u);
}

// The subscriber is registered on the client's manager only, and the event is raised on the
// server's, so an entry in Recus proves that it crossed.
TEST_F(InvocationDistante, NotificationsAtteignentLAutreCote) {
  auto LNotifie = Nouveau<TNotifieEssai>();
  auto LReception = FClient->GetGestionnaireInvocateursMultiples()
                        ->GetInvocateurMultipleType<INotificationEssaiCS>();
  LReception->Abonner(IPtr<INotificationEssaiCS>(LNotifie.get()));
  // GetInvocateur gives an object of the notification's own interface; calling its method sends
  // the event to those who listen.
  FServeur->GetGestionnaireInvocateursMultiples()
      ->GetInvocateurMultipleType<INotificationEssaiCS>()
      ->GetInvocateur()
      ->SurEvenement(u"cours", 12);
  // Checked without waiting, because the looped interlocutors deliver before SurEvenement returns.
  EXPECT_EQ(LNotifie->Recus, (std::vector<UString>{u"cours12"}));
  LReception->Desabonner(IPtr<INotificationEssaiCS>(LNotifie.get()));
}

TEST_F(InvocationDistante, NotificationEnvoyeeParLeClientRefusee) {
  // The server sends this notification; the client may not send it to the server.
  IPtr<IProxyServiceInvocable> LProxy = Nouveau<TProxyGeneriqueServiceInvocable>(
      InfoServiceInvocable<INotificationEssaiCS>(), false, KTousTypesDeClient);
  // A proxy built by hand, as a client could do, and aimed at the multicast manager of the server,
  // which declared this notification for sending only.
  LProxy->SetInvocateurService(Nouveau<TNetInvocateurService>(FClient, KTypeDeClientNotification,
                                                              KIdentifiantGestionnaireMulticast));
  EXPECT_EQ(Message([&] { As<INotificationEssaiCS>(LProxy)->SurEvenement(u"x", 1); }),
            u"Notification {8D2B6F14-5C3A-4E97-A0D8-1B7E9C4F2A65} refusée : elle ne peut venir de "
            u"ce processus");
  // Separates the proxy from its invoker, and so from the client, before the ordinary call is
  // checked.
  LProxy->SetInvocateurService(nullptr);
  VerifierAppelNormal();
}

// Each faulty request must end in its own message and leave the connection usable. The table
// covers faults found while looking up the target; the rest of the test covers requests whose
// bytes are malformed.
TEST_F(InvocationDistante, RequetesRefuseesLaissentLesDeuxCotesEnEtat) {
  const TGUID LCalcul = IServiceCalculEssai::IID;
  const TGUID LInconnu = TGUID::Depuis("{0A0B0C0D-0E0F-4011-8213-141516171819}");
  struct Cas {
    TGUID Liste;
    TGUID Service;
    int32_t Indice;
    // The methods of the interface are numbered from 3 (Calculer) to 6 (Lister). Indexes 0 to 2
    // come before its own methods, 7 is just past the end and -5 is negative. The last three cases
    // fail on the list, on the service and on the kind of proxy.
    const char16_t* Message;
  } LCas[] = {
      {KIdentifiantListeProxiesPropre, LCalcul, 0,
       u"Indice de méthode 0 refusé pour le service IServiceCalculEssai"},
      {KIdentifiantListeProxiesPropre, LCalcul, 1,
       u"Indice de méthode 1 refusé pour le service IServiceCalculEssai"},
      {KIdentifiantListeProxiesPropre, LCalcul, 2,
       u"Indice de méthode 2 refusé pour le service IServiceCalculEssai"},
      {KIdentifiantListeProxiesPropre, LCalcul, 7,
       u"Indice de méthode 7 refusé pour le service IServiceCalculEssai"},
      {KIdentifiantListeProxiesPropre, LCalcul, -5,
       u"Indice de méthode -5 refusé pour le service IServiceCalculEssai"},
      {LInconnu, LCalcul, 3, u"Liste proxies non recensée {0A0B0C0D-0E0F-4011-8213-141516171819}"},
      {KIdentifiantListeProxiesPropre, LInconnu, 3,
       u"Service non recensé {0A0B0C0D-0E0F-4011-8213-141516171819}"},
      {KIdentifiantListeProxiesPropre, TGUID::Depuis("{11111111-2222-3333-4444-555555555555}"), 3,
       u"L'invocation à distance n'est pas autorisée pour ce type de service"},
  };
  for (const auto& c : LCas) {
    TypeOctets LReponse;
    EXPECT_EQ(Message([&] {
                // Sends the identifiers and the index as given, bypassing the generic proxy, which
                // could not produce most of these calls. No parameters or annex data are needed,
                // since each case is refused before decoding.
                FClient->InvoquerADistance(c.Liste, c.Service, LReponse, false, 0, {}, {},
                                           c.Indice);
              }),
              c.Message);
    VerifierAppelNormal();
  }
  // A truncated request, and one whose lengths exceed what arrived (in 64 bits).
  TypeOctets LRequete =
      EncoderRequete(KIdentifiantListeProxiesPropre, LCalcul, 3, {1, 2, 3, 4}, {});
  // The complete request is 48 bytes: a 44-byte header and 4 of parameters. The first cut leaves
  // 43, so the header itself is incomplete; the second leaves 47, so the header is whole but
  // announces one byte more than there is.
  for (TypeOctets t : {TypeOctets(LRequete.begin(), LRequete.begin() + 43),
                       TypeOctets(LRequete.begin(), LRequete.end() - 1)}) {
    TypeOctets LReponse;
    // A request that cannot be split into its parts raises the error to the caller of
    // TraiterRequete, unlike the undecodable parameters further down, which produce a reply.
    EXPECT_EQ(Message([&] { FServeur->TraiterRequete(std::move(t), LReponse); }),
              u"La requête provenant du processus distant a un format incorrect");
  }
  TypeOctets LEnorme = LRequete;
  // Bytes 36 to 43 are the two length fields, each now 0xFFFFFFFF. In 32 bits, their sum plus the
  // 44-byte header would wrap round to 42 and pass for less than the 48 bytes received.
  for (size_t k = 36; k < 44; ++k) LEnorme[k] = 0xFF;
  TypeOctets LReponse;
  EXPECT_EQ(Message([&] { FServeur->TraiterRequete(std::move(LEnorme), LReponse); }),
            u"La requête provenant du processus distant a un format incorrect");
  // Parameters that cannot be decoded come back as an exception.
  TypeOctets LTronquee = EncoderRequete(KIdentifiantListeProxiesPropre, LCalcul, 3, {1, 2}, {});
  // The lengths are right here, but two bytes are too few for the parameters of Calculer. The
  // fault appears only in the proxy, so it is answered like an exception of the service.
  FServeur->TraiterRequete(std::move(LTronquee), LReponse);
  // A reply starts with 8 bytes of header; the size is checked first so that reading byte 4 is
  // valid.
  ASSERT_GE(LReponse.size(), 8u);
  EXPECT_EQ(LReponse[4], 1);
  VerifierAppelNormal();
}

// The smallest valid request. It must pass the format checks and get as far as
// TProxyServiceLocal::Invoquer, whose refusal then becomes the reply.
TEST_F(InvocationDistante, RequeteVideAcceptee) {
  // P = 0 and A = 0: exactly 44 bytes, handed to the proxy.
  TypeOctets LRequete =
      EncoderRequete(KIdentifiantListeProxiesPropre,
                     TGUID::Depuis("{11111111-2222-3333-4444-555555555555}"), 3, {}, {});
  // Two identifiers of 16 bytes, then the index and the two lengths of 4 bytes each: 32 + 12.
  EXPECT_EQ(LRequete.size(), 44u);
  TypeOctets LReponse;
  FServeur->TraiterRequete(std::move(LRequete), LReponse);
  // Byte 4 tells an exception (1) from a result (0); the three bytes after it are filler and stay
  // zero.
  EXPECT_EQ(LReponse[4], 1);
  EXPECT_EQ(LReponse[5] | LReponse[6] | LReponse[7], 0);
}

// Fixes the layout on the wire byte by byte. Both ends must agree on it, so a change that makes
// this test fail also breaks exchanges with programs already built.
TEST_F(InvocationDistante, OctetsDeLaRequeteEtDeLaReponse) {
  TypeOctets LRequete = EncoderRequete(KIdentifiantListeProxiesPropre, IServiceCalculEssai::IID,
                                       0x01020304, {0xAA}, {0xBB, 0xCC});
  const auto LListe = KIdentifiantListeProxiesPropre.Octets();
  EXPECT_TRUE(std::equal(LListe.begin(), LListe.end(), LRequete.begin()));
  // From byte 32 come the index, the length of the parameters (1) and that of the annex data (2),
  // low byte first: 0x01020304 is written 4, 3, 2, 1. The two contents follow in the same order.
  EXPECT_EQ((TypeOctets(LRequete.begin() + 32, LRequete.end())),
            (TypeOctets{4, 3, 2, 1, 1, 0, 0, 0, 2, 0, 0, 0, 0xAA, 0xBB, 0xCC}));
  // The length counts the content alone, without the 8 bytes of header: 2 for {5, 6}.
  EXPECT_EQ(EncoderReponse(1, {5, 6}), (TypeOctets{2, 0, 0, 0, 1, 0, 0, 0, 5, 6}));
}

// Replies are checked before use.
class TInterlocuteurReponseFixe : public TInterlocuteurDistant {
 public:
  explicit TInterlocuteurReponseFixe(TypeOctets AReponse)
      : TInterlocuteurDistant(0), FReponse(std::move(AReponse)) {}
  // Drops the request and answers with the prepared bytes, so that only the checks made by
  // InvoquerADistance on a reply are exercised.
  void EnvoyerEtAttendre(TypeOctets&&, uint32_t, TypeOctets& AReponse, bool) override {
    AReponse = FReponse;
  }
  TypeOctets FReponse;
};

// Every malformed reply gives the same message, whether the fault lies in the header or in the
// content.
TEST(InterlocuteurDistant, ReponsesMalformeesRefusees) {
  TypeOctets LLongueurEnorme = EncoderReponse(0, {1});
  // Announces far more content than the single byte that follows the header.
  LLongueurEnorme[0] = LLongueurEnorme[1] = LLongueurEnorme[2] = LLongueurEnorme[3] = 0xFF;
  TypeOctets LGenre2 = EncoderReponse(0, {1});
  // Only 0 and 1 are known kinds, so the reply is refused although its length is right.
  LGenre2[4] = 2;
  // In order: three bytes, too few for a header; an unknown kind; an excessive length; and a reply
  // marked as an exception whose three bytes do not decode into one.
  for (const TypeOctets& r :
       {TypeOctets{1, 0, 0}, LGenre2, LLongueurEnorme, EncoderReponse(1, {1, 2, 3})}) {
    IPtr<IInterlocuteur> i = Nouveau<TInterlocuteurReponseFixe>(r);
    TypeOctets LReponse;
    EXPECT_EQ(
        Message([&] { i->InvoquerADistance(TGUID(), TGUID(), LReponse, false, 0, {}, {}, 3); }),
        u"La réponse du processus distant a un format incorrect");
  }
  // Asynchronous: empty, whatever the other side answered.
  IPtr<IInterlocuteur> i = Nouveau<TInterlocuteurReponseFixe>(EncoderReponse(0, {1, 2}));
  // Starts with a byte in it, so that an empty buffer afterwards shows it was cleared and not
  // merely left alone.
  TypeOctets LReponse{9};
  i->InvoquerADistance(TGUID(), TGUID(), LReponse, true, 0, {}, {}, 3);
  EXPECT_TRUE(LReponse.empty());
}

// One object serves both ends: the client's invoker asks it for the data, and the server's list
// has it open and close the context around the call.
TEST_F(InvocationDistante, DonneesAnnexesOuvertesEtFermees) {
  auto LAnnexes = Nouveau<TAnnexesEssai>();
  FServeur->GetListeProxies()->FGestionDonneesAnnexes =
      IPtr<IGestionDonneesAnnexes>(LAnnexes.get());
  FInvocateur->SetGestionDonneesAnnexes(IPtr<IGestionDonneesAnnexes>(LAnnexes.get()));
  VerifierAppelNormal();
  // The second call fails in the service. The context must still be opened with the same bytes and
  // then closed, this time with false.
  EXPECT_THROW(FCalcul->Echouer(u"x", 0), EEssaiDistant);
  // Two calls give two openings and two closings: a refused or repeated opening would change the
  // count, and a wrong outcome the flags.
  EXPECT_EQ(LAnnexes->Ouvertes, (std::vector<TypeOctets>{{7, 8, 9}, {7, 8, 9}}));
  EXPECT_EQ(LAnnexes->Fermetures, (std::vector<bool>{true, false}));
  FServeur->GetListeProxies()->FGestionDonneesAnnexes = nullptr;
  FInvocateur->SetGestionDonneesAnnexes(nullptr);
}

// Refuses every call of method 4 (Doubler); notes the rights it is asked for.
class TAutorisationEssai : public TObjetInterfacable, public virtual IAutorisationInvocation {
 public:
  TS_CLASSE(TAutorisationEssai, TObjetInterfacable)
  TS_INTERFACES(IAutorisationInvocation)
  TAutorisationEssai() : TObjetInterfacable(true) {}
  bool AutoriserInvocation(const TGUID&, IProxyServiceInvocable* AProxy, int32_t AIndice,
                           const UString& ADroit) override {
    // Records the right found for the method, with a mark added if no proxy came with the request;
    // the expected lists therefore also check that the proxy was supplied.
    Demandes.push_back(ADroit + (AProxy ? u"" : u" sans proxy"));
    return AIndice != 4;
  }
  std::vector<UString> Demandes;
};

// The hook belongs to the serving interlocutor and its answer decides: false stops the call before
// the service runs.
TEST_F(InvocationDistante, AutorisationDuCanalObeie) {
  auto LAutorisation = Nouveau<TAutorisationEssai>();
  FServeur->SetAutorisationInvocation(IPtr<IAutorisationInvocation>(LAutorisation.get()));
  int32_t v[] = {1};
  UString n[] = {u"a"};
  EXPECT_EQ(Message([&] { FCalcul->Doubler(v, n); }),
            u"Appel de la méthode 4 du service {3F1C9E52-8A47-4D0B-B6E1-2C7D5A9F8E13} refusé");
  // Doubler would have made this 2; the refusal comes back as an exception, so the caller's array
  // is not written.
  EXPECT_EQ(v[0], 1);
  VerifierAppelNormal();
  // One question per call, in the order of the calls: Doubler, refused, then Calculer, accepted.
  EXPECT_EQ(LAutorisation->Demandes, (std::vector<UString>{u"Base.Modifier", u"Lecture"}));
  FServeur->SetAutorisationInvocation(nullptr);
}

// The absence of a right counts as a refusal only for calls arriving through an interlocutor that
// has a hook.
TEST_F(InvocationDistante, MethodeSansDroitRefuseeADistanceSeulement) {
  auto LAutorisation = Nouveau<TAutorisationEssai>();
  FServeur->SetAutorisationInvocation(IPtr<IAutorisationInvocation>(LAutorisation.get()));
  // Echouer (5) and Lister (6) declare no right: refused before the hook is asked.
  EXPECT_EQ(Message([&] { FCalcul->Echouer(u"x", 0); }),
            u"Appel de la méthode 5 du service {3F1C9E52-8A47-4D0B-B6E1-2C7D5A9F8E13} refusé");
  EXPECT_EQ(Message([&] { FCalcul->Lister({1}); }),
            u"Appel de la méthode 6 du service {3F1C9E52-8A47-4D0B-B6E1-2C7D5A9F8E13} refusé");
  // Indexes outside the interface, or a service without generated code, declare none.
  TypeOctets LReponse;
  // Without a hook the same indexes give the message about the method index, as the table of
  // refused requests shows. With one, the right is looked up first, so the refusal of the call
  // comes before the check of the index.
  for (int32_t LIndice : {1, 7, -1})
    EXPECT_EQ(Message([&] {
                FClient->InvoquerADistance(KIdentifiantListeProxiesPropre, IServiceCalculEssai::IID,
                                           LReponse, false, 0, {}, {}, LIndice);
              }),
              Format(u"Appel de la méthode %d du service %s refusé",
                     {LIndice, IServiceCalculEssai::IID.VersTexte()}));
  EXPECT_TRUE(LAutorisation->Demandes.empty());
  // In the serving process the same methods run.
  auto LLocal = FServeur->GetListeProxies()->GetService<IServiceCalculEssai>();
  // The interface comes from the server's own list, so the call goes to the service without
  // passing through the interlocutor and its hook.
  EXPECT_EQ(LLocal->Lister({5}), (std::vector<UString>{u"5"}));
  FServeur->SetAutorisationInvocation(nullptr);
  // Once the hook is removed, the client can call the same method again: no right is required on a
  // channel without authorisation.
  EXPECT_EQ(FCalcul->Lister({2}), (std::vector<UString>{u"2"}));
}

// An interface whose only method names a right of no list (the generator
// refuses it, so only code written by hand can): its description alone.
const TGUID KGuidDroitInconnu = TGUID::Depuis("{6E2A41D0-3B7C-4F19-9A5E-0C8D2F7B1E44}");
const std::vector<TInfoMethodeType>& MethodesDroitInconnu() {
  // The static vector keeps its address for the whole run. Its single entry is the method of index
  // 3, since an interface's own methods start there.
  static const std::vector<TInfoMethodeType> m{{u"Lire", {}, nullptr, u"Classes.Lire"}};
  return m;
}

// A right can be declared and still be unknown to the list of rights; such a method is refused
// like one that declares none.
TEST_F(InvocationDistante, DroitInconnuRefuseSansDemanderLAutorisation) {
  // Registered once; the registry keeps its address.
  static const TInterfaceInvocable LInterface{.Guid = KGuidDroitInconnu,
                                              .Nom = u"IDroitInconnuEssai",
                                              .NombreMethodes = 4,
                                              .Methodes = &MethodesDroitInconnu,
                                              .CreerSouche = nullptr,
                                              .InterfaceDe = nullptr,
                                              .Deleguer = nullptr,
                                              .CreerInvocateurMultiple = nullptr,
                                              .Type = nullptr};
  // The static initialiser registers the interface on the first pass only, even if the tests are
  // repeated in the same process.
  static const bool LInscrite = (InscrireInterfaceInvocable(LInterface), true);
  ASSERT_TRUE(LInscrite);
  // DroitDeclare returns the name as written, known or not; judging it is left to the code that
  // handles the request.
  ASSERT_EQ(DroitDeclare(KGuidDroitInconnu, 3), u"Classes.Lire");
  auto LAutorisation = Nouveau<TAutorisationEssai>();
  FServeur->SetAutorisationInvocation(IPtr<IAutorisationInvocation>(LAutorisation.get()));
  TypeOctets LReponse;
  // The server has no service with this GUID, yet the message is not the one for an unregistered
  // service: the right is examined before the service is looked up.
  EXPECT_EQ(Message([&] {
              FClient->InvoquerADistance(KIdentifiantListeProxiesPropre, KGuidDroitInconnu,
                                         LReponse, false, 0, {}, {}, 3);
            }),
            Format(u"Appel de la méthode 3 du service %s refusé", {KGuidDroitInconnu.VersTexte()}));
  EXPECT_TRUE(LAutorisation->Demandes.empty());
  FServeur->SetAutorisationInvocation(nullptr);
}

// An index before the first method, one far beyond the last, a method without a right and an
// unknown interface all give an empty text instead of an error, so callers have one case to
// handle.
TEST(DroitDeclare, LuDansLaDeclarationDeLInterface) {
  EXPECT_EQ(DroitDeclare(IServiceCalculEssai::IID, 3), u"Lecture");
  EXPECT_EQ(DroitDeclare(IServiceCalculEssai::IID, 4), u"Base.Modifier");
  EXPECT_EQ(DroitDeclare(IServiceCalculEssai::IID, 5), u"");
  EXPECT_EQ(DroitDeclare(IServiceCalculEssai::IID, 0), u"");
  EXPECT_EQ(DroitDeclare(IServiceCalculEssai::IID, 100), u"");
  EXPECT_EQ(DroitDeclare(TGUID::Depuis("{0A0B0C0D-0E0F-4011-8213-141516171819}"), 3), u"");
}

// A proxy of AInfo written and read back, as another process receives it.
// AModifier changes the description once the proxy holds it (a peer may send
// descriptions this program would not build).
IPtr<IProxyServiceInvocable> ProxyRelu(
    const IPtr<IInfoServiceInvocable>& AInfo,
    const std::function<void(IInfoServiceInvocable&)>& AModifier = {}) {
  IPtr<IProxyServiceInvocable> LProxy = Nouveau<TProxyGeneriqueServiceInvocable>(AInfo, false, 1);
  // Has to come after the construction, since the constructor itself refuses a description that
  // does not suit the interface. The proxy holds AInfo itself, so the change is part of what gets
  // written.
  if (AModifier) AModifier(*AInfo);
  TMemoryStream LFlux;
  auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
  f->EcrireObjet(LProxy.get(), TFSTout::Instance());
  // Writing left the position at the end; reading has to start from the beginning.
  LFlux.SetPosition(0);
  IPtr<IInterface> r = f->LireInterface(TFSTout::Instance());
  return Supports<IProxyServiceInvocable>(r);
}

// Parameters count from 0, and a result takes place 0 when there is one: (3, 1) is ANom and (3, 4)
// is AFacteur, while (5, 0) is AMessage because Echouer returns nothing.
TInfoParametreServiceInvocable& Parametre(IInfoServiceInvocable& AInfo, int32_t AMethode,
                                          int32_t AParametre) {
  return *AInfo.GetInfoMethodeDIndice(AMethode)->GetIEmeInfoParametre(AParametre);
}

// The pointer returned is not owned: it belongs to the description inside AProxy, so the proxy
// must be kept while it is used.
ISerialisateurParametre* SerialisateurDe(const IPtr<IProxyServiceInvocable>& AProxy,
                                         const UString& AMethode, const UString& AParametre) {
  auto LInfo = As<IAvecInfoServiceInvocable>(AProxy)->GetInfoServiceInvocable();
  return LInfo->GetInfoMethodeDeNom(AMethode)->GetSerialisateurParametre(AParametre).get();
}

TEST(ProxyGenerique, DescriptionRecueIdentiqueAcceptee) {
  auto LInfo = InfoServiceInvocable<IServiceCalculEssai>();
  // This value is not part of the comparison with the compiled description; it is taken over from
  // the sender, which is why it must be found again after reading.
  LInfo->GetInfoMethodeDIndice(5)->FAutorisationsSpeciales = 0x100;
  auto LRelu = ProxyRelu(LInfo);
  ASSERT_TRUE(LRelu);
  // The proxy was written with a mask of 1; what is read back is open to every client type, so the
  // sender's mask is not kept.
  EXPECT_EQ(LRelu->GetTypesDeClient(), KTousTypesDeClient);
  auto LInfoRelue = As<IAvecInfoServiceInvocable>(LRelu)->GetInfoServiceInvocable();
  EXPECT_EQ(LInfoRelue->GetInfoMethodeDIndice(5)->FAutorisationsSpeciales, 0x100u);
  EXPECT_TRUE(Supports<IServiceCalculEssai>(LRelu));
}

TEST(ProxyGenerique, DescriptionQuiNeConvientPasALInterfaceRefusee) {
  auto LInfo = InfoServiceInvocable<IServiceCalculEssai>();
  // The interface has 7 methods in all, numbered 0 to 6, so announcing 8 does not suit it and the
  // constructor throws.
  dynamic_cast<TInfoServiceInvocable&>(*LInfo).SetNombreMethodes(8);
  EXPECT_THROW(Nouveau<TProxyGeneriqueServiceInvocable>(LInfo, false, 1), EInvalidOperation);
}

// Each case changes one detail of a correct description, so a refusal can only come from that
// detail.
TEST(ProxyGenerique, DescriptionRecueDifferenteRefusee) {
  // Calculer (3): Result, ANom, ACompteur, ATexte, AFacteur; Doubler (4):
  // AValeurs, ANoms; Lister (6): Result, ANumeros.
  using TModification = std::function<void(IInfoServiceInvocable&)>;
  auto Serialisateur = [](int32_t AMethode, int32_t AParametre,
                          IPtr<ISerialisateurParametre> ASerialisateur) {
    // Captures by copy, because the function returned runs after the arguments of this call are
    // gone.
    return [=](IInfoServiceInvocable& i) {
      Parametre(i, AMethode, AParametre).FSerialisateur = ASerialisateur;
    };
  };
  struct Cas {
    const char* Nom;
    TModification Modifier;
  } LCas[] = {
      {"method renamed",
       [](IInfoServiceInvocable& i) { i.GetInfoMethodeDIndice(3)->FNom = u"Calculer2"; }},
      {"one method more",
       [](IInfoServiceInvocable& i) {
         // The same change as in the preceding test, but made once the proxy exists, so that it is
         // the reading that has to notice it.
         dynamic_cast<TInfoServiceInvocable&>(i).SetNombreMethodes(8);
       }},
      {"frame size",
       [](IInfoServiceInvocable& i) { i.GetInfoMethodeDIndice(4)->FTaillePile += 4; }},
      {"result register",
       [](IInfoServiceInvocable& i) { i.GetInfoMethodeDIndice(3)->FResultatDansEax = true; }},
      {"interface offset",
       [](IInfoServiceInvocable& i) { i.GetInfoMethodeDIndice(5)->FOffsetInterface += 4; }},
      {"parameter renamed", [](IInfoServiceInvocable& i) { Parametre(i, 3, 1).FNom = u"BNom"; }},
      {"frame offset", [](IInfoServiceInvocable& i) { Parametre(i, 3, 4).FOffset += 4; }},
      {"in become out",
       [](IInfoServiceInvocable& i) { Parametre(i, 3, 1).FModes = TypeModesParametre{mpSortant}; }},
      {"value not freed",
       [](IInfoServiceInvocable& i) { Parametre(i, 5, 0).FNePasLibererLaValeur = true; }},
      {"no serialiser", Serialisateur(3, 4, nullptr)},
      {"text for an integer", Serialisateur(3, 4, Nouveau<TSerialisateurParametreString>())},
      {"eight bytes for four",
       Serialisateur(3, 4, Nouveau<TSerialisateurParametreRaw>(8, nullptr))},
      {"substitute for a text", Serialisateur(3, 1, Nouveau<TSerialisateurSubstitutEssai>())},
      {"open array of texts for integers",
       [](IInfoServiceInvocable& i) {
         // The array itself is of the right kind; only its elements are wrong, which shows that
         // the comparison goes down into nested serialisers.
         auto s = Nouveau<TSerialisateurParametreTableauOuvert>();
         s->SetSerialisateurElement(Nouveau<TSerialisateurParametreString>());
         Parametre(i, 4, 0).FSerialisateur = s;
       }},
      {"substitute for elements of texts",
       [](IInfoServiceInvocable& i) {
         // A substitute is accepted only where its LierALaPlaceDe agrees. The elements of this
         // result are texts, so it refuses, just as it does for a text parameter.
         i.GetInfoMethodeDIndice(6)->GetInfoParametre(u"Result.Elements")->FSerialisateur =
             Nouveau<TSerialisateurSubstitutEssai>();
       }},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // A new description is built for every case, so the changes do not add up from one case to the
    // next.
    EXPECT_EQ(Message([&] { ProxyRelu(InfoServiceInvocable<IServiceCalculEssai>(), c.Modifier); }),
              u"La description reçue du service {3F1C9E52-8A47-4D0B-B6E1-2C7D5A9F8E13} diffère de "
              u"celle de ce "
              u"programme");
  }
}

// A received serialiser of another class is kept when it accepts to stand for the local one; the
// sender can thus choose how a value is written without changing its type.
TEST(ProxyGenerique, SerialisateursSubstitutsAdoptes) {
  // On a parameter and on the elements of an array of 32-bit integers.
  auto LInfo = InfoServiceInvocable<IServiceCalculEssai>();
  LInfo->GetInfoMethodeDeNom(u"Calculer")
      ->SetSerialisateurParametre(u"AFacteur", Nouveau<TSerialisateurSubstitutEssai>());
  LInfo->GetInfoMethodeDeNom(u"Lister")->SetSerialisateurParametre(
      u"ANumeros.Elements", Nouveau<TSerialisateurSubstitutEssai>());
  auto LRelu = ProxyRelu(LInfo);
  ASSERT_TRUE(LRelu);
  struct Cas {
    const char16_t *Methode, *Parametre;
    const TInfoType* Type;
  } LCas[] = {{u"Calculer", u"AFacteur", InfoType<int32_t>()},
              {u"Lister", u"ANumeros.Elements", InfoType<uint32_t>()}};
  for (const auto& c : LCas) {
    // The proxy LRelu stays alive during the loop, and with it the serialiser pointed to; a null
    // result means the local serialiser was left in place.
    auto* s =
        dynamic_cast<TSerialisateurSubstitutEssai*>(SerialisateurDe(LRelu, c.Methode, c.Parametre));
    ASSERT_TRUE(s) << VersUtf8(c.Parametre);
    // The binding happens on this side, during adoption: the two substitutes are of one class but
    // end up with different types, int32_t and uint32_t.
    EXPECT_EQ(s->TypeLocal(), c.Type);
  }
  // The others keep this program's own.
  EXPECT_EQ(UString(dynamic_cast<TSerialisateurParametre*>(
                        SerialisateurDe(LRelu, u"Calculer", u"ACompteur"))
                        ->ClassName()),
            u"TSerialisateurParametreRaw");
}

// Adoption is all or nothing: the description received is checked entirely before anything of it
// is copied into the compiled one.
TEST(ProxyGenerique, DescriptionRefuseeNeCedeRien) {
  auto LRecue = InfoServiceInvocable<IServiceCalculEssai>();
  LRecue->GetInfoMethodeDeNom(u"Calculer")
      ->SetSerialisateurParametre(u"AFacteur", Nouveau<TSerialisateurSubstitutEssai>());
  LRecue->GetInfoMethodeDIndice(5)->FAutorisationsSpeciales = 0x100;
  // The two changes above are acceptable and concern methods 3 and 5; the fault sits in method 6,
  // after them. Copying while comparing would already have altered the compiled description when
  // the fault is met.
  LRecue->GetInfoMethodeDIndice(6)->FNom = u"Listes";
  auto LCompilee = InfoServiceInvocable<IServiceCalculEssai>();
  // Keeping a reference prevents the address from being reused, so comparing pointers later really
  // shows that the serialiser was not replaced.
  IPtr<ISerialisateurParametre> LAvant =
      LCompilee->GetInfoMethodeDeNom(u"Calculer")->GetSerialisateurParametre(u"AFacteur");
  EXPECT_THROW(AdopterDescriptionRecue(LRecue.get(), LCompilee.get()), EInvalidOperation);
  EXPECT_EQ(
      LCompilee->GetInfoMethodeDeNom(u"Calculer")->GetSerialisateurParametre(u"AFacteur").get(),
      LAvant.get());
  // Still the initial value, although the received one held 0x100 in a method that precedes the
  // fault.
  EXPECT_EQ(LCompilee->GetInfoMethodeDIndice(5)->FAutorisationsSpeciales, 0u);
}

// The proxy exchange hands the client a description whose substitutes marshal its calls.
TEST(ProxyGenerique, SubstitutsRecusParLEchangeDesProxies) {
  auto LServeur = Nouveau<TInterlocuteurBoucle>(0);
  auto LClient = Nouveau<TInterlocuteurBoucle>(KTypeDeClientNotification);
  LServeur->Relier(LClient.get());
  LClient->Relier(LServeur.get());
  // No manager of notifications is given, and none is passed when fetching either: this exchange
  // concerns services alone.
  Nouveau<TServiceGestionProxies>(LServeur->GetListeProxies(), nullptr);
  Nouveau<TServiceCalculSubstitutsEssai>(LServeur->GetListeProxies());
  TListeProxiesServicesInvocables LRecus;
  RecupererProxiesDistants(&LRecus,
                           Nouveau<TNetInvocateurService>(LClient, KTypeDeClientNotification,
                                                          KIdentifiantListeProxiesPropre),
                           nullptr);
  // Checked before the calls, since they would give the same results with the ordinary serialisers
  // and would not show which ones are in use.
  EXPECT_TRUE(dynamic_cast<TSerialisateurSubstitutEssai*>(
      SerialisateurDe(LRecus.GetProxy(IServiceCalculEssai::IID), u"Calculer", u"AFacteur")));
  auto LCalcul = LRecus.GetService<IServiceCalculEssai>();
  ASSERT_TRUE(LCalcul);
  int32_t LCompteur = 1;
  UString LTexte;
  // 3 * 1000000000 + 2: the factor went through the substitute, and the result needs more than 32
  // bits.
  EXPECT_EQ(LCalcul->Calculer(u"ab", LCompteur, LTexte, 3), 3000000002);
  // Here the substitute handles each element of the list, zero included.
  EXPECT_EQ(LCalcul->Lister({7, 0}), (std::vector<UString>{u"7", u"0"}));
  // Same order as in TearDown: the interface, then the received proxies, which hold the invoker
  // and through it the client, and last the services of the server.
  LCalcul = nullptr;
  LRecus.Vider();
  LServeur->GetListeProxies()->Vider();
}

TEST(ListeProxies, SetProxyAjouterProxyEtGetService) {
  TListeProxiesServicesInvocables l;
  // Each list has its own network identifier, by which a request chooses the list it addresses.
  EXPECT_NE(l.IdentifiantReseau(), TListeProxiesServicesInvocables().IdentifiantReseau());
  Nouveau<TServiceCalculEssai>(&l, KTousTypesDeClient);
  auto LPremier = l.GetProxy(IServiceCalculEssai::IID);
  EXPECT_TRUE(l.GetService<IServiceCalculEssai>());
  // A second proxy for an interface takes the place of the first: the count stays at 1 and the
  // mask becomes that of the newcomer.
  Nouveau<TServiceCalculEssai>(&l, 4);
  EXPECT_EQ(l.Nombre(), 1);
  EXPECT_EQ(l.GetProxy(IServiceCalculEssai::IID)->GetTypesDeClient(), 4u);
  // Giving a null proxy removes the entry; from then on GetService throws instead of returning
  // null.
  l.SetProxy(IServiceCalculEssai::IID, nullptr);
  EXPECT_FALSE(l.ProxyRecense(IServiceCalculEssai::IID));
  EXPECT_THROW(l.GetService<IServiceCalculEssai>(), Exception);
}

TEST(Interlocuteur, RecenserEtRetirerDesListes) {
  IPtr<IInterlocuteur> i = Nouveau<TInterlocuteurBoucle>(0);
  TListeProxiesServicesInvocables l;
  i->RecenserListeProxies(&l);
  // Registering a list twice is an error, while removing one that is no longer there, or
  // registering null, has no effect.
  EXPECT_THROW(i->RecenserListeProxies(&l), EListError);
  i->RetirerListeProxies(&l);
  i->RetirerListeProxies(&l);
  i->RecenserListeProxies(nullptr);
  TypeOctets r;
  // After the removal the identifier leads nowhere, so the message names the list and the service
  // is not even looked for.
  EXPECT_EQ(Message([&] { i->Invoquer(l.IdentifiantReseau(), TGUID(), r, {}, {}, 3); }),
            u"Liste proxies non recensée " + l.IdentifiantReseau().VersTexte());
}

TEST(GestionUtilisateurConnecte, EvenementsDistinctsParGestionnaire) {
  TGestionnaireInvocateursMultiples g;
  auto LAvant = GetInvocateurAvantExecutionRequete(g);
  auto LApres = GetInvocateurApresExecutionRequete(g);
  ASSERT_TRUE(LAvant && LApres);
  // The two events keep separate subscribers within one manager; asking again for the same event
  // returns the same object, so a subscription made through one reference is seen through the
  // other.
  EXPECT_NE(LAvant.get(), LApres.get());
  EXPECT_EQ(LAvant.get(), GetInvocateurAvantExecutionRequete(g).get());
  EXPECT_FALSE(GetGestionUtilisateurConnecte());
}

}  // namespace
}  // namespace tessaron
