// The service channel: two processes of the system call each other's
// services by interface over the pipes of a communication service
// (service/pipes/ServiceCommunication.h). A local interlocutor serves one end point;
// for every channel that opens it creates a remote interlocutor that stands
// for the process at the other end, and both sides exchange their proxies
// (RecupererProxiesDistants) before anything else.
//
// Every call travels as one pipe message (integers little-endian):
//
//   kind 3 (int32), special authorisations F (int32, 0 in replies), call
//   number C (int32, 0: no reply expected), N (int32), 0 request / 1 reply
//   (byte), the sender's shared-data identifier (16), three zero bytes, then
//   N bytes: the remote request or reply, AES-128-CBC with PKCS #7 padding
//   and a zero vector.
//
// Calls marked KAutorisationCleFixe use the fixed key of the key store (a
// built-in default), the others the session key that the login installs. A
// request without that mark is served only on a channel marked authenticated
// at its own login. The cipher has no MAC: the peer check of the pipe end
// point is what authenticates the process. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "foundation/services/InvocateurMultiple.h"
#include "invocation/InterlocuteurDistant.h"
#include "service/pipes/AbonneInterlocuteurServiceCommunication.h"
#include "service/pipes/ServiceCommunication.h"

namespace tessaron {

class TChiffreurAES128;

// The identifier written in the messages of CreerInterlocuteurLocalServiceCommunication's
// interlocutors.
inline constexpr TGUID KIdentifiantInterlocuteursServiceCommunication =
    TGUID::Depuis("{7ADC2E09-730C-4963-8A5E-92A1C1D75FB8}");
// The built-in fixed key, and where the key store may replace it (a GUID text,
// HKEY_LOCAL_MACHINE).
extern const TGUID CCleFixeCanalDefaut;
inline constexpr const char16_t* CKeyReglagesCanal = u"Software\\Tessaron\\Canal";
inline constexpr const char16_t* CValeurCleFixeCanal = u"CleFixe";
// The fixed key: the key store's value when it holds a valid GUID, else the built-in one.
TGUID CleFixeCanal();

// The channel message's layout.
inline constexpr size_t KTailleEnteteMessageCanal = 36;
inline constexpr int32_t KGenreMessageCanal = 3;

// Builds a whole channel message around the encrypted body.
TypeOctets EncoderMessageCanal(int32_t AAutorisations, int32_t ANumeroAppel, bool AReponse,
                               const TGUID& AIdentifiant, const TypeOctets& AChiffre);

struct IDonneesPartageesInterlocuteursServiceCommunication : public virtual IInterface {
  TS_INTERFACE(IDonneesPartageesInterlocuteursServiceCommunication,
               "{0E55A671-575B-4BA6-82D0-55FEBD9D580E}");
  virtual uint32_t GetTypeDeClient() = 0;
  virtual TGUID GetIdentifiant() = 0;
  virtual TServiceCommunication* GetServiceCommunication() = 0;
  virtual IPtr<IInvocateurMultiple<IAbonneInterlocuteurServiceCommunication>> GetAbonnes() = 0;
  // The session key, drawn from the secure generator when none exists.
  virtual void GenererCle(TGUID& ACle) = 0;
  virtual void SetCle(const TGUID& ACle) = 0;
  // With the fixed key when AAutorisations holds KAutorisationCleFixe, else
  // the session key; raises "Clé de chiffrement non définie." without one.
  // Dechiffrer raises EExceptionChiffrement on a bad size or padding.
  virtual void Chiffrer(const TypeOctets& ATableau, uint32_t AAutorisations,
                        TypeOctets& AChiffre) = 0;
  virtual void Dechiffrer(const TypeOctets& ATableau, uint32_t AAutorisations,
                          TypeOctets& AClair) = 0;
  virtual void OublierCle() = 0;
};

class TDonneesPartageesInterlocuteursServiceCommunication
    : public TObjetInterfacable,
      public virtual IDonneesPartageesInterlocuteursServiceCommunication {
 public:
  TS_CLASSE(TDonneesPartageesInterlocuteursServiceCommunication, TObjetInterfacable)
  TS_INTERFACES(IDonneesPartageesInterlocuteursServiceCommunication)
  // Creates the communication service on APointDAttache and the fixed-key cipher.
  TDonneesPartageesInterlocuteursServiceCommunication(
      uint32_t ATypeDeClient, const TGUID& AIdentifiant,
      IPtr<IPointDAttacheCanauxCommunication> APointDAttache);

  uint32_t GetTypeDeClient() override { return FTypeDeClient; }
  TGUID GetIdentifiant() override { return FIdentifiant; }
  TServiceCommunication* GetServiceCommunication() override { return FService.get(); }
  IPtr<IInvocateurMultiple<IAbonneInterlocuteurServiceCommunication>> GetAbonnes() override {
    return FAbonnes;
  }
  void GenererCle(TGUID& ACle) override;
  void SetCle(const TGUID& ACle) override;
  void Chiffrer(const TypeOctets& ATableau, uint32_t AAutorisations, TypeOctets& AChiffre) override;
  void Dechiffrer(const TypeOctets& ATableau, uint32_t AAutorisations, TypeOctets& AClair) override;
  void OublierCle() override;

 protected:
  ~TDonneesPartageesInterlocuteursServiceCommunication() override;

 private:
  TChiffreurAES128& Chiffreur(uint32_t AAutorisations);

  uint32_t FTypeDeClient;
  TGUID FIdentifiant;
  IPtr<TServiceCommunication> FService;
  TGestionnaireInvocateursMultiples FGestionnaire;
  IPtr<IInvocateurMultiple<IAbonneInterlocuteurServiceCommunication>> FAbonnes;
  std::unique_ptr<TChiffreurAES128> FChiffreurSession;
  std::unique_ptr<TChiffreurAES128> FChiffreurFixe;
};

struct IInterlocuteurLocalServiceCommunication : public virtual IInterface {
  TS_INTERFACE(IInterlocuteurLocalServiceCommunication, "{47DFFC92-B630-4884-9F1D-CB349BDBCF35}");
  virtual IPtr<IInvocateurMultiple<IAbonneInterlocuteurServiceCommunication>> GetAbonnes() = 0;
  virtual bool GetServiceActif() = 0;
  // True: subscribes to the communication service and activates it (waits
  // for the start; raises when the end point cannot open). False: stops it.
  virtual void SetServiceActif(bool AActif) = 0;
  virtual std::vector<IPtr<IInterlocuteur>> GetInterlocuteursDistants() = 0;
  virtual void GenererCle(TGUID& ACle) = 0;
  virtual void SetCle(const TGUID& ACle) = 0;
  virtual void AbonnerServiceCommunication(const IPtr<IAbonneServiceCommunication>& AAbonne) = 0;
  virtual void DesabonnerServiceCommunication(const IPtr<IAbonneServiceCommunication>& AAbonne) = 0;
  virtual bool Attendre(IParamAppelSynchroneServiceCommunication* AParam, uint32_t ADelai,
                        bool AIgnorerFin) = 0;
  // Subscribes and starts without waiting.
  virtual void Demarrer() = 0;
  virtual void OublierCle() = 0;
};

struct IInterlocuteurDistantServiceCommunication : public virtual IInterface {
  TS_INTERFACE(IInterlocuteurDistantServiceCommunication, "{2397F6BE-D2DF-420E-B056-98091E060193}");
  // Ends the synchronous call ANumeroAppel waiting on this channel with an
  // abort carrying AMessage; nothing when no such call waits.
  virtual void InterrompreAppelSynchrone(int32_t ANumeroAppel, const UString& AMessage) = 0;
  // Marks the channel logged in (its login succeeded) or not: requests
  // without KAutorisationCleFixe are served only once it is.
  virtual void SetAuthentifie(bool AAuthentifie) = 0;
  virtual bool GetAuthentifie() = 0;
  // The channel, -1 once disconnected.
  virtual TypeCanal GetCanal() = 0;
};

// The parameter broadcast on a channel to interrupt one waiting call.
struct IDemandeInterruptionAppelSynchrone : public virtual IInterface {
  TS_INTERFACE(IDemandeInterruptionAppelSynchrone, "{D0B37AA6-E3C4-42A6-82A2-0B6F8BD3B6AB}");
  virtual int32_t GetNumeroAppel() = 0;
  virtual UString GetMessage() = 0;
};

class TInterlocuteurLocalServiceCommunication;

class TInterlocuteurDistantServiceCommunication
    : public TInterlocuteurDistant,
      public virtual IInterlocuteurDistantServiceCommunication,
      public virtual IAbonneServiceCommunication {
 public:
  TS_CLASSE(TInterlocuteurDistantServiceCommunication, TInterlocuteurDistant)
  TS_INTERFACES(IInterlocuteurDistantServiceCommunication, IAbonneServiceCommunication)
  // Subscribes to the channel's events; the proxy exchange is Connecter's.
  TInterlocuteurDistantServiceCommunication(
      TInterlocuteurLocalServiceCommunication* ALocal, TypeCanal ACanal,
      const IPtr<IDonneesPartageesInterlocuteursServiceCommunication>& ADonnees);
  // Fetches the peer's proxies (a synchronous call with the fixed key). The
  // channel is -1 afterwards when it closed meanwhile; an exception closes
  // it with "Échec de la récupération des proxies." and goes on.
  void Connecter();

  void EnvoyerEtAttendre(TypeOctets&& ARequete, uint32_t AAutorisationsSpeciales,
                         TypeOctets& AReponse, bool AAsynchrone) override;
  void Invoquer(const TGUID& AIdentifiantListe, const TGUID& AGuidService, TypeOctets& AReponse,
                const TypeOctets& ADonneesAnnexes, const TypeOctets& AParametres,
                int32_t AIndiceMethode) override;
  void InterrompreAppelSynchrone(int32_t ANumeroAppel, const UString& AMessage) override;
  void SetAuthentifie(bool AAuthentifie) override { FAuthentifie = AAuthentifie; }
  bool GetAuthentifie() override { return FAuthentifie; }
  TypeCanal GetCanal() override { return FCanal; }
  // The peer is on this machine (a Unix-domain socket or a loopback address).
  bool GetPairLocal();
  // The remote interlocutor whose request is being served on this thread;
  // nil outside a request (a service called remotely learns its caller).
  static TInterlocuteurDistantServiceCommunication* EnCoursDeService();
  void Deconnecter();

  void SurDemarrage() override {}
  void SurOuvertureCanal(int64_t) override {}
  void SurFermetureCanal(int64_t ACanal) override;
  void SurEnvoiDonnees(int64_t ACanal, int32_t ANumeroAppel) override;
  void SurReceptionDonnees(int64_t ACanal, std::vector<uint8_t>& ADonnees) override;
  void SurDiffusionParametre(int64_t, const IPtr<IInterface>&) override {}
  void SurTrace(const UString&) override {}
  void SurErreur(int64_t, const UString&) override {}
  void SurArret() override {}

 protected:
  ~TInterlocuteurDistantServiceCommunication() override;

 private:
  void EnvoyerMessage(const TypeOctets& AOctets, int32_t AAutorisations, int32_t ANumeroAppel,
                      bool AReponse);
  void TraiterMessage(std::vector<uint8_t>& ADonnees);
  void Fermer(const UString& ARaison);

  // Uncounted: the local interlocutor disconnects its remote ones before it goes.
  TInterlocuteurLocalServiceCommunication* FLocal;
  IPtr<IDonneesPartageesInterlocuteursServiceCommunication> FDonnees;
  TypeCanal FCanal;
  bool FAuthentifie = false;
};

class TInterlocuteurLocalServiceCommunication
    : public TInterlocuteur,
      public virtual IInterlocuteurLocalServiceCommunication,
      public virtual IAbonneServiceCommunication {
 public:
  TS_CLASSE(TInterlocuteurLocalServiceCommunication, TInterlocuteur)
  TS_INTERFACES(IInterlocuteurLocalServiceCommunication, IAbonneServiceCommunication)
  // ATypeDeClient: this side's own type; ATypeAnnonce: the type announced to
  // the peers when fetching their proxies.
  TInterlocuteurLocalServiceCommunication(uint32_t ATypeDeClient,
                                          IPtr<IPointDAttacheCanauxCommunication> APointDAttache,
                                          uint32_t ATypeAnnonce, const TGUID& AIdentifiant);

  IPtr<IInvocateurMultiple<IAbonneInterlocuteurServiceCommunication>> GetAbonnes() override {
    return FDonnees->GetAbonnes();
  }
  bool GetServiceActif() override { return FDonnees->GetServiceCommunication()->GetServiceActif(); }
  void SetServiceActif(bool AActif) override;
  std::vector<IPtr<IInterlocuteur>> GetInterlocuteursDistants() override;
  void GenererCle(TGUID& ACle) override { FDonnees->GenererCle(ACle); }
  void SetCle(const TGUID& ACle) override { FDonnees->SetCle(ACle); }
  void AbonnerServiceCommunication(const IPtr<IAbonneServiceCommunication>& AAbonne) override;
  void DesabonnerServiceCommunication(const IPtr<IAbonneServiceCommunication>& AAbonne) override;
  bool Attendre(IParamAppelSynchroneServiceCommunication* AParam, uint32_t ADelai,
                bool AIgnorerFin) override {
    return FDonnees->GetServiceCommunication()->Attendre(AParam, ADelai, AIgnorerFin);
  }
  void Demarrer() override;
  void OublierCle() override { FDonnees->OublierCle(); }

  // Asynchronous: sent to every remote interlocutor with the same bytes.
  // Synchronous: nothing is sent and the reply is empty.
  void InvoquerADistance(const TGUID& AIdentifiantListe, const TGUID& AGuidService,
                         TypeOctets& AReponse, bool AAsynchrone, uint32_t AAutorisationsSpeciales,
                         TypeOctets&& ADonneesAnnexes, TypeOctets&& AParametres,
                         int32_t AIndiceMethode) override;
  // The remote interlocutor of a channel, nil when none.
  IPtr<TInterlocuteurDistantServiceCommunication> InterlocuteurDistant(TypeCanal ACanal);
  const IPtr<IDonneesPartageesInterlocuteursServiceCommunication>& DonneesPartagees() const {
    return FDonnees;
  }

  void SurDemarrage() override {}
  void SurOuvertureCanal(int64_t ACanal) override;
  void SurFermetureCanal(int64_t ACanal) override;
  void SurEnvoiDonnees(int64_t, int32_t) override {}
  void SurReceptionDonnees(int64_t, std::vector<uint8_t>&) override {}
  void SurDiffusionParametre(int64_t, const IPtr<IInterface>&) override {}
  void SurTrace(const UString& AMessage) override;
  void SurErreur(int64_t ACanal, const UString& AMessage) override;
  void SurArret() override;

 protected:
  ~TInterlocuteurLocalServiceCommunication() override;

 private:
  class TRelais;
  void Abonner();
  IPtr<IDonneesPartageesInterlocuteursServiceCommunication> FDonnees;
  IPtr<IInterface> FServiceGestionProxies;
  IPtr<TRelais> FRelais;  // subscribed to the service in this one's stead
  std::map<TypeCanal, IPtr<TInterlocuteurDistantServiceCommunication>> FDistants;
};

// A local interlocutor whose shared data has KIdentifiantInterlocuteursServiceCommunication.
void CreerInterlocuteurLocalServiceCommunication(
    uint32_t ATypeDeClient, IPtr<IPointDAttacheCanauxCommunication> APointDAttache,
    uint32_t ATypeAnnonce, IPtr<IInterlocuteurLocalServiceCommunication>& AInterlocuteur);

}  // namespace tessaron
