// The two process-wide sessions of the HTTP client, one for synchronous and
// one for asynchronous requests, and the proxy setting that they share: all
// zero at start (the environment's proxy, http_proxy and no_proxy, applies),
// changed at run time by an administrator, each change told to the
// subscribers (IAbonneReinitWinhttp). Requests opened after a change use the
// new setting. Requests to the machine itself never go through a proxy.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/noyau/Chaine.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "service/http/AbonneReinitWinhttp.h"

namespace tessaron {

// Kinds of proxy setting (GenreConfig).
inline constexpr uint32_t WINHTTP_ACCESS_TYPE_DEFAULT_PROXY = 0;  // the environment's
inline constexpr uint32_t WINHTTP_ACCESS_TYPE_NO_PROXY = 1;
inline constexpr uint32_t WINHTTP_ACCESS_TYPE_NAMED_PROXY = 3;

// A proxy setting.
struct TypeInfoProxyHttp {
  uint32_t GenreConfig = WINHTTP_ACCESS_TYPE_DEFAULT_PROXY;
  // Named proxy: "server:port", or a list separated by ";" or blanks whose
  // entries may name their scheme ("http=server:port;https=server:port").
  UString ServeurProxy;
  // Servers reached without the proxy, separated by ";" or blanks: names,
  // "*.domain", address prefixes "10.1.*", and "<local>" for every name
  // without a dot.
  UString PasDeProxyPour;
  friend bool operator==(const TypeInfoProxyHttp&, const TypeInfoProxyHttp&) = default;
};

// The default size limit of a response body (bytes).
inline constexpr uint64_t CTailleMaximaleReponseHttp = 209715200;

// A session of the client (opaque).
struct TSessionHttp;

class TSingletonSessionWinHttp : public TClasseFinalisable {
 public:
  // The session of that kind, opened on first use (the asynchronous one
  // starts the thread that runs its requests). Any thread.
  static TSessionHttp* GetSession(bool AAsynchrone);
  // Stores the setting, then tells every subscriber (main thread); an
  // exception of a subscriber is swallowed. Raises EExceptionWinhttp 87 for
  // an unknown kind or a named proxy without server, before storing.
  static void Reinitialiser(const TypeInfoProxyHttp& AInfoProxy);
  // The current setting. Any thread.
  static TypeInfoProxyHttp GetInfoProxy();
  // Main thread. A subscriber already there is not added again.
  static void AbonnerPourReinit(const IPtr<IAbonneReinitWinhttp>& AAbonne);
  static void DesabonnerPourReinit(const IPtr<IAbonneReinitWinhttp>& AAbonne);
  // The size limit of response bodies (CTailleMaximaleReponseHttp); a longer
  // body fails its request. Any thread.
  static uint64_t GetTailleMaximaleReponse();
  static void SetTailleMaximaleReponse(uint64_t ATaille);
  // Program end: closes both sessions (requests still running fail), drops
  // the subscribers and puts the setting back to zero.
  static void Finaliser();
};

// How a request reaches its server under a proxy setting: through the
// environment's proxy (libcurl's rules), without proxy, or through the
// given proxy with the given exceptions (libcurl's "no proxy" list).
enum class TypeChoixProxy { cpEnvironnement, cpAucun, cpServeur };
struct TypeProxyRequete {
  TypeChoixProxy Choix = TypeChoixProxy::cpEnvironnement;
  std::string Serveur;        // cpServeur: "host:port"
  std::string SansProxyPour;  // cpServeur: "name,.domain,10.1.0.0/16"
};
TypeProxyRequete ProxyDeRequete(const TypeInfoProxyHttp& AInfo, UStringView AHote, bool AHttps);

}  // namespace tessaron
