// The HTTP server: one URL prefix ("http://+:port/path/", "https://...")
// served by one listener thread, which reads each request and hands it
// twice to the main thread, once when the headers are in
// (atpVerifierEntetes) and once when the body is in (atpTraiterRequete),
// then sends the response. The main thread runs the server as an idle
// service (Invoquer runs Executer); the listener wakes the main loop
// (TBoucleMessages::Poster) after it queues a call. The network layer
// (Boost.Asio and Beast) stays in EcouteServeurHttp.cpp.
//
// What the layer answers alone, off the main thread: 400 for a malformed
// request, a bad Host or headers over the size limit; 404 outside the
// prefix; 503 over the connection limit. A slow, broken or hostile client
// costs only its own connection; only a failure of the listener itself
// (prefix refused, I/O context failing) ends the thread, and it reaches the
// main thread as EExceptionServeurHttp through the exception listeners.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "service/application/ServiceCorva.h"
#include "web/EchangeServeurHttp.h"

namespace tessaron {

class TBoucleMessages;

// A failure of the listener: "Arrêt du serveur HTTP (0x%0:.8x) : %1:s."
// with the code's system text, then CR LF and the extra text when there is
// one.
class EExceptionServeurHttp : public Exception {
 public:
  explicit EExceptionServeurHttp(uint32_t ACode, UStringView ATexteSupplementaire = {});
  uint32_t Code() const noexcept { return FCode; }
  const char16_t* NomClasse() const noexcept override { return u"EExceptionServeurHttp"; }

 private:
  uint32_t FCode;
};

// The codes of the listener's registration errors, as the server reports
// them: EACCES 5, EADDRINUSE 32, a prefix this process holds already 183;
// any other errno as itself.
inline constexpr uint32_t KCodeAccesRefuse = 5;
inline constexpr uint32_t KCodePartage = 32;
inline constexpr uint32_t KCodeDejaExistant = 183;
uint32_t CodeErreurEcouteHttp(int AErrno);
// The system text of a code: our French text for 5, 32 and 183, strerror
// for the others.
UString MessageErreurEcouteHttp(uint32_t ACode);
// The reasons added to 5, 32 and 183, with the prefix.
UString TexteRaisonsPrefixeHttp(UStringView APrefixe);

// Settings of the listener.
struct TypeReglagesServeurHttp {
  uint32_t TailleMaxEntetes = 65536;      // request line and headers, bytes
  uint64_t TailleMaxCorps = 1073741824;   // a body beyond it: 413 and closed
  uint32_t DelaiEntetes = 120000;         // ms to receive the headers
  uint32_t DelaiCorps = 120000;           // ms without a body byte
  uint32_t DelaiInactivite = 120000;      // ms a kept-alive connection waits, and a send may take
  uint32_t DelaiPremiereRequete = 10000;  // ms a new connection has for its first request's headers
  uint32_t NombreConnexionsMax = 1000;    // beyond it: 503 and closed, this machine's excepted
  uint32_t NombreConnexionsParAdresseMax = 64;  // the same for one peer address
  UString FichierCertificat;                    // PEM, https prefixes
  UString FichierCle;                           // PEM, https prefixes
  // When not empty, a GET or HEAD of the site's root "/" (outside a prefix
  // that is not "/") is answered by the layer with a 302 to this path, not
  // 404 (a path of the prefix: "/" then printable ASCII, never "//").
  UString RedirectionRacineSite;
  // When set, the listener thread answers each request itself with it, in
  // place of the two main-thread calls: the baseline of the hand-off's
  // benchmark, never a server's setting.
  std::function<void(TEchangeServeurHttp&)> TraitementSurEcoute;
};

// The layer's reading of one request held in memory, as the listener reads
// it from a connection under the prefix APrefixe: 0 when it is accepted
// (ARequete filled but for its addresses, ACorps its whole body), else the
// status the layer answers alone (400, 404, 413).
uint16_t AnalyserRequeteHttp(std::string_view AOctets, UStringView APrefixe,
                             const TypeReglagesServeurHttp& AReglages, TypeRequeteHttp& ARequete,
                             std::string& ACorps);

// Makes and releases the exchanges; called on the listener thread (and on
// the main thread when a stopped listener releases what it held).
struct IFabriqueEchangesServeurHttp : public virtual IInterface {
  TS_INTERFACE(IFabriqueEchangesServeurHttp, "{6A7F2C51-0B8D-4E3A-9C14-2F5D7B93E6A1}");
  virtual IPtr<TEchangeServeurHttp> CreerEchange() = 0;
  virtual void LibererEchange(const IPtr<TEchangeServeurHttp>& AEchange) = 0;
};

enum TypeGenreAppelThreadPrincServeurHttp : uint8_t { atpVerifierEntetes, atpTraiterRequete };

// One main-thread call: the exchange travels with it (its one owner until
// the call is handed back), and Attente is the listener's waiting read.
struct TypeParamAppelThreadPrincServeurHttp {
  TypeGenreAppelThreadPrincServeurHttp Genre = atpVerifierEntetes;
  IPtr<TEchangeServeurHttp> Echange;
  std::shared_ptr<void> Attente;
};
using TAppelThreadPrincServeurHttp = std::unique_ptr<TypeParamAppelThreadPrincServeurHttp>;

// What the listener counts, for tests and the day logs.
struct TypeCompteursEcouteHttp {
  std::atomic<uint64_t> MorceauxCorpsLus{0};
  std::atomic<uint64_t> ConnexionsOuvertes{0};
  std::atomic<uint64_t> ConnexionsAcceptees{0};
  std::atomic<uint64_t> ReponsesCouche{0};  // answered by the layer alone
};

// The listener thread: starts at construction; the destructor stops it,
// joins it and releases every exchange it still holds through the factory.
class TThreadEcouteServeurHttp {
 public:
  // AReveil wakes the main thread; any thread calls it.
  TThreadEcouteServeurHttp(IFabriqueEchangesServeurHttp& AFabrique, UStringView APrefixe,
                           bool AAvecTraces, const TypeReglagesServeurHttp& AReglages,
                           UStringView ANomServeur, std::function<void()> AReveil);
  ~TThreadEcouteServeurHttp();
  TThreadEcouteServeurHttp(const TThreadEcouteServeurHttp&) = delete;
  TThreadEcouteServeurHttp& operator=(const TThreadEcouteServeurHttp&) = delete;

  // Returns and clears the trace lines (empty without traces). Any thread.
  std::vector<UString> RecupererTracesEnAttente();
  // Returns and clears the queued main-thread calls. Any thread.
  std::vector<TAppelThreadPrincServeurHttp> RecupererAppelsThreadPrincEnAttente();
  // Hands a call back to the listener, which resumes its exchange.
  void SignalerAppelThreadPrincTermine(TAppelThreadPrincServeurHttp AAppel);
  // Waits until the answers handed back by SignalerAppelThreadPrincTermine
  // are sent (or their connections gone), ADelai at most; false past it.
  bool AttendreReponses(std::chrono::milliseconds ADelai);
  // Asks the thread to stop; false when it has already ended.
  bool DemanderArret();
  void AttendreFin();

  // Set once when the listener is ready; reading clears it.
  bool PrendreNotificationEcoute();
  // The exception that ended the thread, or none.
  std::exception_ptr ExceptionARedeclencher();
  // The port the prefix listens on (its own when the prefix gave 0); 0
  // before the listener is ready.
  uint16_t PortEcoute() const;
  const TypeCompteursEcouteHttp& Compteurs() const;

 private:
  struct TEtat;
  std::unique_ptr<TEtat> F;
};

class TServeurHttp : public TObjetInterfacable,
                     public virtual IFabriqueEchangesServeurHttp,
                     public virtual IServiceCorva {
 public:
  TS_CLASSE(TServeurHttp, TObjetInterfacable)
  TS_INTERFACES(IFabriqueEchangesServeurHttp, IServiceCorva)

  using TEcrivainTraces = std::function<void(const UString&)>;
  using TEcouteurException = std::function<void(const UString& AMessage)>;
  using TEcouteurActivation = std::function<void()>;

  // Joins the application's idle services under ADeclenchement and
  // APriorite once created (activated at once when AActif); traces go to
  // AEcrivain, when given.
  TServeurHttp(UStringView APrefixe, UStringView ANomServeur,
               TypeDeclenchementServiceCorva ADeclenchement, TypePrioriteServiceCorva APriorite,
               bool AActif, TEcrivainTraces AEcrivain);
  // The subclass's form: the application's name and version as server name,
  // dsiIdle, psiIndifferent; traces only when "serveurhttp.TracesThreadEcoute"
  // is on.
  TServeurHttp(UStringView APrefixe, TEcrivainTraces AEcrivain, bool AActif);

  void AfterConstruction() override;
  // Switches the server off and leaves the idle services: what the owner
  // calls before dropping it (the services hold a reference).
  void Fermer();

  const UString& Prefixe() const { return FPrefixeUrl; }
  const UString& NomServeur() const { return FNomServeur; }
  // Applied at the next activation.
  void SetReglages(const TypeReglagesServeurHttp& AReglages) { FReglages = AReglages; }
  const TypeReglagesServeurHttp& Reglages() const { return FReglages; }

  // Listeners, run on the main thread; each answers a token for Enlever.
  int AjouterEcouteurException(TEcouteurException AEcouteur);
  int AjouterEcouteurActivation(TEcouteurActivation AEcouteur);
  void EnleverEcouteur(int AJeton);

  // The listener's port and counters (null while inactive).
  uint16_t PortEcoute() const;
  const TypeCompteursEcouteHttp* Compteurs() const;

  // The exchange factory.
  IPtr<TEchangeServeurHttp> CreerEchange() override;
  void LibererEchange(const IPtr<TEchangeServeurHttp>& AEchange) override;

  // IServiceCorva: the activation switch, the idle run and its guard.
  bool GetServiceActif() override { return FThread != nullptr; }
  void SetServiceActif(bool AServiceActif) override;
  bool Invoquer() override;
  bool EntrerInvocation() override;
  void SortirInvocation() override { --FCompteurEntrees; }
  // One pass: a stored exception, the activation notice, the traces, then
  // every queued and deferred call. Always true. It runs in the idle pass and
  // each time the listener hands the main thread a call, in turn with the
  // loop's other work, so that a busy loop never starves the console.
  bool Executer();

 protected:
  ~TServeurHttp() override;

  // The two main-thread calls. A status set by VerifierEntetes is sent at
  // once, the body unread.
  virtual void VerifierEntetes(TEchangeServeurHttp& AEchange) = 0;
  virtual void TraiterRequete(TEchangeServeurHttp& AEchange) = 0;
  // After the listeners.
  virtual void SurActivation() {}
  virtual void SurException(const std::exception_ptr&) {}
  // Makes one exchange (the listener thread).
  virtual IPtr<TEchangeServeurHttp> NouvelEchange();

 private:
  void Activer();
  void Desactiver();
  void ViderTraces();
  void TraiterAppel(TAppelThreadPrincServeurHttp& AAppel, bool& ARendu);
  // The listener's wake-up on the main loop: one pass, unless one runs.
  void ExecuterAuReveil();

  UString FPrefixeUrl;
  UString FNomServeur;
  TypeDeclenchementServiceCorva FDeclenchement;
  TypePrioriteServiceCorva FPriorite;
  bool FActifACreation;
  TEcrivainTraces FEcrivain;
  TypeReglagesServeurHttp FReglages;
  std::unique_ptr<TThreadEcouteServeurHttp> FThread;
  std::vector<TAppelThreadPrincServeurHttp> FAppelsDiffere;
  std::vector<std::pair<int, TEcouteurException>> FEcouteursException;
  std::vector<std::pair<int, TEcouteurActivation>> FEcouteursActivation;
  int FDernierJeton = 0;
  int32_t FCompteurEntrees = 0;
  bool FEnregistre = false;
  // What the wake-ups posted to the loop reach; null once this server goes.
  std::shared_ptr<TServeurHttp*> FJeton = std::make_shared<TServeurHttp*>(this);
};

}  // namespace tessaron
