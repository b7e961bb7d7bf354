// The server's own services of the administration channel and the objects
// they stand on:
//  - TServiceASSecurite (IServiceASSecurite): the security parameters object
//    of the service locator, and the clearing of the suspended IP addresses
//    (journalled "HIST");
//  - TServiceASGestionHebergement (IServiceASGestionHebergement): the
//    hosting files of the loaded base in service;
//  - TServiceASPublicationServeur (IServiceASPublicationServeur): the
//    publication administration object and the network server;
//  - TServiceParametresExportICAL (IServiceParametresExportICAL): the
//    console's iCalendar settings file of the base in service, published on
//    the channel and to the clients;
//  - TInfosAnneeScolaireSco (IInfosAnneeScolaire): the first and last dates
//    of a school base's year.
// Each Creer… makes the service on AListe (not owned), its proxy declared
// there; the service lives as long as its proxy stays on the list. Main
// thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "school/interfaces/settings/ServiceSco_ParametresExportICAL.h"
#include "server/IntfServicesAdministrationServeur.h"

namespace tessaron {

class TBaseXi;
class TBaseXiSco;
class TListeProxiesServicesInvocables;
struct IAdministrationGestionPublication;
struct IListeNetBases;
struct IServeur;

TS_RESOURCESTRING(RS_DeblocageIPSuspendues, u"Déblocage des IP suspendues");
TS_RESOURCESTRING(RS_EchecDeblocageIPSuspendues,
                  u"Echec lors du déblocage des IP suspendues  (%s)");
TS_RESOURCESTRING(RS_ErreurCreationRepertoire, u"RS_ErreurCreationRepertoire");
TS_RESOURCESTRING(
    RS_ParametresICalSansBase,
    u"Aucune base n'est ouverte : les paramètres d'export iCal n'ont pas d'emplacement");

// The special authorisation of the iCalendar settings' methods.
inline constexpr uint32_t KAutorisationsParametresExportICAL = 12;

// The loaded school base of rank 0 of AListe (the registered list when
// nil); nil when there is none or it is not loaded.
TBaseXiSco* BaseScoChargeeEnService(IListeNetBases* AListe = nullptr);

// The machine's IPv4 addresses (interfaces that are up), as texts.
std::vector<UString> ListeAdressesIPMachine();

// The iCalendar settings file of the base ANomCompletBase: its name without
// extension, "/ICAL/ExportAutoIcal.xml". Empty for an empty name.
UString FichierParametresExportICAL(const UString& ANomCompletBase);

IPtr<IServiceASSecurite> CreerServiceASSecurite(TListeProxiesServicesInvocables* AListe,
                                                IPtr<IServeur> AServeur);
// AListe: the open bases (the registered list when nil).
IPtr<IServiceASGestionHebergement> CreerServiceASGestionHebergement(
    TListeProxiesServicesInvocables* AListe, IPtr<IListeNetBases> AListeBases);
IPtr<IServiceASPublicationServeur> CreerServiceASPublicationServeur(
    TListeProxiesServicesInvocables* AListe, IPtr<IAdministrationGestionPublication> APublication,
    IPtr<IServeur> AServeur);
// The base is rank 0 of the registered list of open bases. AAcces: the
// client types the proxy is offered to.
IPtr<IServiceParametresExportICAL> CreerServiceParametresExportICAL(
    TListeProxiesServicesInvocables* AListe, uint32_t AAcces = 0xFFFFFFFFu);

struct IInfosAnneeScolaire : public virtual IInterface {
  TS_INTERFACE(IInfosAnneeScolaire, "{56863042-C729-4793-A774-B0375FB575E5}");
  // ABase must be a school base: any other object raises EInvalidCast.
  virtual void GetDatesAnneeScolaire(TBaseXi* ABase, TDateTime& APremiereDate,
                                     TDateTime& ADerniereDate) = 0;
};

class TInfosAnneeScolaireSco : public TObjetInterfacable, public virtual IInfosAnneeScolaire {
 public:
  TS_CLASSE(TInfosAnneeScolaireSco, TObjetInterfacable)
  TS_INTERFACES(IInfosAnneeScolaire)
  TInfosAnneeScolaireSco() : TObjetInterfacable(true) {}
  void GetDatesAnneeScolaire(TBaseXi* ABase, TDateTime& APremiereDate,
                             TDateTime& ADerniereDate) override;
};

}  // namespace tessaron
