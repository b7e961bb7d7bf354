// Proxies of invocable services and the lists that hold them.
//
// A proxy knows a service interface by its GUID. On the side that owns the
// service it decodes a call arriving as bytes (method index, parameters),
// calls the service and encodes the out parameters; on the calling side it
// presents the interface and hands every call, as bytes, to an invoker
// (IInvocateurService). Proxies are kept in lists keyed by interface GUID; a
// list is addressed remotely by its network identifier.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "foundation/noyau/Guid.h"
#include "foundation/serialisation/Serialisation.h"

namespace tessaron {

using TypeOctets = std::vector<uint8_t>;

// Client types: one bit per kind of process; a proxy is offered to a peer
// when its mask shares a bit with the peer's type.
inline constexpr uint32_t KTousTypesDeClient = 0xFFFFFFFFu;
inline constexpr uint32_t KTypeDeClientJamaisPropose = 0x80000000u;
inline constexpr uint32_t KTypeDeClientNotification = 128;
inline constexpr uint32_t KTypeDeClientAdministration = 2048;
inline constexpr uint32_t KTypeDeClientMiseAJour = 32;

// Special authorisations of a call.
inline constexpr uint32_t KAutorisationCleFixe = 0x100;
inline constexpr uint32_t KAutorisationAttenteArret = 0x40000000u;
inline constexpr uint32_t KAutorisationFermetureNegociee = 0x80000000u;

// Context data travelling beside the parameters of every call.
struct IGestionDonneesAnnexes : public virtual IInterface {
  TS_INTERFACE(IGestionDonneesAnnexes, "{92CBCDB6-8F4A-44B7-BB23-2BEBB36FE65E}");
  // Calling side, for every call.
  virtual void ProduireDonneesAnnexes(TypeOctets& ADonnees) = 0;
  // Serving side, before the call.
  virtual void OuvrirDonneesAnnexes(const TypeOctets& ADonnees, IPtr<IInterface>& AContexte) = 0;
  // Serving side, after the call (ASucces false when it raised).
  virtual void FermerDonneesAnnexes(const IPtr<IInterface>& AContexte, bool ASucces) = 0;
};

struct IContexteSerialisation;

// Carries a call to the other side and brings its reply back.
struct IInvocateurService : public virtual IInterface {
  TS_INTERFACE(IInvocateurService, "{CE9E0713-0EB7-4B55-BEE5-1635DC1EADD8}");
  virtual void Invoquer(const TGUID& AGuidService, int32_t AIndiceMethode,
                        const TypeOctets& AParametres, bool AAsynchrone,
                        uint32_t AAutorisationsSpeciales, TypeOctets& AReponse) = 0;
  virtual uint32_t GetTypeDeClient() = 0;
  virtual bool EstLocal() = 0;
  virtual uint32_t GetAutorisationsSupplementaires() = 0;
  virtual void SetAutorisationsSupplementaires(uint32_t AValeur) = 0;
  virtual IPtr<IContexteSerialisation> GetContexteSerialisation() = 0;
  virtual IPtr<IGestionDonneesAnnexes> GetGestionDonneesAnnexes() = 0;
  virtual void SetGestionDonneesAnnexes(const IPtr<IGestionDonneesAnnexes>& AGestion) = 0;
};

struct IProxyServiceInvocable : public virtual IInterface {
  TS_INTERFACE(IProxyServiceInvocable, "{B670E164-117C-42AD-A167-7BED7ED77EDA}");
  virtual TGUID GetGuidService() = 0;
  // The service behind the proxy (nil on the calling side).
  virtual IPtr<IInterface> GetService() = 0;
  virtual void SetService(const IPtr<IInterface>& AService) = 0;
  virtual uint32_t GetTypesDeClient() = 0;
  // True when calls are sent without waiting for a reply.
  virtual bool GetAsynchronePossible() = 0;
  virtual IPtr<IInvocateurService> GetInvocateurService() = 0;
  virtual void SetInvocateurService(const IPtr<IInvocateurService>& AInvocateur) = 0;
  // Serving side: decodes AParametres, calls method AIndiceMethode of the
  // service and encodes its out parameters into AReponse.
  virtual void Invoquer(int32_t AIndiceMethode, const IPtr<IContexteSerialisation>& AContexte,
                        TypeOctets& AReponse, const TypeOctets& AParametres) = 0;
};

using TypeTableauProxies = std::vector<IPtr<IProxyServiceInvocable>>;

class TProxyServiceInvocable : public TObjetSerialisable,
                               public virtual IFSPourTrace,
                               public virtual IProxyServiceInvocable {
 public:
  TS_CLASSE(TProxyServiceInvocable, TObjetSerialisable)
  TS_INTERFACES(IFSPourTrace, IProxyServiceInvocable)
  // Empty: the mask offers it to every client type.
  explicit TProxyServiceInvocable(bool ALiberer = true) : TObjetSerialisable(ALiberer) {}
  TProxyServiceInvocable(const TGUID& AGuidService, bool AAsynchronePossible,
                         uint32_t ATypesDeClient);

  TGUID GetGuidService() override { return FGuidService; }
  IPtr<IInterface> GetService() override { return FService; }
  void SetService(const IPtr<IInterface>& AService) override { FService = AService; }
  uint32_t GetTypesDeClient() override { return FTypesDeClient; }
  bool GetAsynchronePossible() override { return FAsynchronePossible; }
  IPtr<IInvocateurService> GetInvocateurService() override { return FInvocateur; }
  void SetInvocateurService(const IPtr<IInvocateurService>& AInvocateur) override {
    FInvocateur = AInvocateur;
  }

  // The service GUID (16 bytes), then the asynchronous flag (1 byte).
  void Serialiser(IFormatter* AFormateur, TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormateur, TCustomFormatSerialisation* AFormat) override;
  // Elements "Classe", "Service" and "AsynchronePossible".
  void SerialiserPourTrace(IFormatter* AFormateur, TCustomFormatSerialisation* AFormat) override;
  // True when no method has an output parameter.
  virtual bool AucunParametreEnSortie() = 0;

 protected:
  TGUID FGuidService;
  IPtr<IInterface> FService;
  uint32_t FTypesDeClient = KTousTypesDeClient;
  bool FAsynchronePossible = false;
  IPtr<IInvocateurService> FInvocateur;
};

// Proxies by interface GUID, addressed remotely by FIdentifiantReseau.
class TListeProxiesServicesInvocables {
 public:
  TListeProxiesServicesInvocables();
  virtual ~TListeProxiesServicesInvocables() = default;
  TListeProxiesServicesInvocables(const TListeProxiesServicesInvocables&) = delete;
  TListeProxiesServicesInvocables& operator=(const TListeProxiesServicesInvocables&) = delete;

  void AjouterProxy(const IPtr<IProxyServiceInvocable>& AProxy);
  // Adds or replaces; a nil proxy removes the key.
  void SetProxy(const TGUID& ACle, const IPtr<IProxyServiceInvocable>& AProxy);
  bool ProxyRecense(const TGUID& AGuidService) const;
  // Raises "Service non recensé %s" when none.
  IPtr<IProxyServiceInvocable> GetProxy(const TGUID& AGuidService) const;
  // The service of the proxy of AGuid, the proxy itself when it has none;
  // raises when no proxy has that GUID.
  IPtr<IInterface> ServiceOuProxy(const TGUID& AGuid) const;
  // That object queried for I; nil when the query fails.
  template <class I>
  IPtr<I> GetService() const {
    return Supports<I>(ServiceOuProxy(I::IID));
  }
  // The proxies whose mask shares a bit with ATypeDeClient (all for -1).
  TypeTableauProxies TableauProxies(uint32_t ATypeDeClient) const;
  void Vider() { FProxies.clear(); }
  int32_t Nombre() const { return static_cast<int32_t>(FProxies.size()); }

  // Serving side of a remote call: the annex context is opened before the
  // call and closed after it (with false when it raised, the exception going
  // on; with true for an error after which the call's work stands,
  // IErreurApresValidation).
  virtual void InvoquerViaProxy(const TGUID& AGuidService, int32_t AIndiceMethode,
                                TypeOctets& AReponse, const TypeOctets& ADonneesAnnexes,
                                const TypeOctets& AParametres,
                                const IPtr<IContexteSerialisation>& AContexte);

  const TGUID& IdentifiantReseau() const { return FIdentifiantReseau; }
  IPtr<IGestionDonneesAnnexes> FGestionDonneesAnnexes;

 private:
  std::unordered_map<TGUID, IPtr<IProxyServiceInvocable>, HachageGUID> FProxies;
  TGUID FIdentifiantReseau;
};

}  // namespace tessaron
