// The container of a school base's services: the base's list of invocable
// services, filled while it is built by every service of the base, in the
// fixed order of its table of rows (three blocks: parameters, files and
// communication; the entity and association services; the course services
// and facades). Each row is a service class; its service is the one
// registered under the class's name (school/base/ServicesInscrits.h: a
// declaration's Nom, a class's name with TS_INSCRIRE_SERVICE), created with
// the other registrations the same service makes (its further interfaces),
// then the next row. A row with no registration is skipped (its subsystem is
// not built yet); a registered name that is no row nor one of a row's further
// registrations stops the construction naming it, as a name registered
// twice does.
//
// The stored base owns the container once handed to it
// (TNetBase::SetListeProxies): releasing it releases every service.
// Main thread only.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "invocation/ProxyServiceInvocable.h"

namespace tessaron {

class TBaseXiSco;
class TNetBase;
class TRegistreServices;
struct TServiceInscrit;

// The arguments a row's class is built with after the container.
enum class TypeConstructionServiceSco : uint8_t {
  Nebrix,          // the school base, the stored base
  BaseSeule,       // the school base only
  Archivage,       // the school base, its archiving parameters (both forms)
  Sauvegarde,      // the school base, its backup parameters (both forms)
  RapportDImport,  // the school base, the import reports, the external files
  VoviVev,         // the school base, the accounts table
  APIZero,         // the school base, the stored base, 0
};

struct TLigneServiceSco {
  std::u16string_view Nom;
  uint8_t Bloc;
  uint8_t SousSysteme;
  TypeConstructionServiceSco Construction;
};

// The 409 rows in creation order (34, 364, 11).
std::span<const TLigneServiceSco> LignesServicesSco();

// A further registration of a row's service (another interface of it),
// created right after the row's own; with an empty Ligne, a local object of
// the base created before the first row.
struct TInscriptionAnnexeSco {
  std::u16string_view Ligne;
  std::u16string_view Nom;
};
std::span<const TInscriptionAnnexeSco> InscriptionsAnnexesSco();

// The registrations of ARegistre in the container's order. Raises
// EInvalidOperation naming a name registered twice or one that no row nor
// further registration holds, before anything is created. ANonConstruites,
// when given, receives the rows without registration, in row order.
std::vector<const TServiceInscrit*> ServicesEnOrdreSco(const TRegistreServices& ARegistre,
                                                       std::vector<UString>* ANonConstruites);

class TProxiesServicesLocauxSco : public TListeProxiesServicesInvocables {
 public:
  // Creates the services of ARegistre (the process's by default) for the
  // base, each registering its proxies in the container.
  TProxiesServicesLocauxSco(TBaseXiSco* ABaseXiSco, TNetBase* ANetBase);
  TProxiesServicesLocauxSco(TBaseXiSco* ABaseXiSco, TNetBase* ANetBase,
                            const TRegistreServices& ARegistre);
};

}  // namespace tessaron
