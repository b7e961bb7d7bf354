// The classes of the server-wide SOAP port types (server/soap/IntfSWServeur.itf):
// thin adapters holding no state, each finding the service that does the
// work in the service locator at each call and turning its records and a few
// of its exceptions into SOAP ones. Main thread only.
#pragma once

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "server/soap/IntfSWServeur.h"

namespace tessaron {

class TRegistreSoap;

TS_RESOURCESTRING(RS_SWClientSvcMajAbsent,
                  u"SetParametresMiseAJourAutomatique GetClientSvcMaj = NIL");

class TSWEtatServeur : public TObjetInterfacable, public virtual ISWEtatServeur {
 public:
  TS_CLASSE(TSWEtatServeur, TObjetInterfacable)
  TS_INTERFACES(ISWEtatServeur)
  TSWEtatServeur() : TObjetInterfacable(true) {}
  TInfosEtatServeur GetInfosEtatServeur() override;
  // TCP clients, then UDP presence clients.
  std::vector<TInfosClientConnecte> GetClientsConnectes() override;
  TInfosVersion GetInfosVersion() override;
};

class TSWPublicationServeur : public TObjetInterfacable, public virtual ISWPublicationServeur {
 public:
  TS_CLASSE(TSWPublicationServeur, TObjetInterfacable)
  TS_INTERFACES(ISWPublicationServeur)
  TSWPublicationServeur() : TObjetInterfacable(true) {}
  // Clients still connected, unforced: the fault
  // REDesactivationImpossibleClientsConnectes with the refusal's message.
  void ArreterMiseEnService(const TContexteArretMiseEnService& AContexte) override;
  // A refused super-user password: the fault
  // REMiseEnServiceImpossibleMdpSPRNonValide, empty message.
  void MettreEnService(const TContexteMiseEnService& AContexte) override;
  void InitialiserParametres() override;
  TInfosPublication GetParametresPublication() override;
  // Only the values that differ are set (ports compared as texts).
  void SetParametresPublication(const TInfosPublication& AParam) override;
  // A failure is journalled, then answered as a fault with its message.
  void DeconnecterClient(const TInfosDeconnexionClient& AParam) override;
};

class TSWDebogage : public TObjetInterfacable, public virtual ISWDebogage {
 public:
  TS_CLASSE(TSWDebogage, TObjetInterfacable)
  TS_INTERFACES(ISWDebogage)
  TSWDebogage() : TObjetInterfacable(true) {}
  // Posts the main loop's quit as work of its own, so that the call being
  // served is answered before the loop ends.
  void ArreterServeur() override;
};

class TSWParametresMiseAJourAutomatique : public TObjetInterfacable,
                                          public virtual ISWParametresMiseAJourAutomatique {
 public:
  TS_CLASSE(TSWParametresMiseAJourAutomatique, TObjetInterfacable)
  TS_INTERFACES(ISWParametresMiseAJourAutomatique)
  TSWParametresMiseAJourAutomatique() : TObjetInterfacable(true) {}
  // Changes the automatic option, the hour and the start-up update of the
  // registered update client's parameters, nothing else; raises
  // RS_SWClientSvcMajAbsent without a client.
  void SetParametresMiseAJourAutomatique(const TInfosMiseAJourAutomatique& AParametres) override;
};

class TSWInfosHebergement : public TObjetInterfacable, public virtual ISWInfosHebergement {
 public:
  TS_CLASSE(TSWInfosHebergement, TObjetInterfacable)
  TS_INTERFACES(ISWInfosHebergement)
  TSWInfosHebergement() : TObjetInterfacable(true) {}
  // Replaces the root's "NUMEROHEBERGE" of the settings file and saves it;
  // nothing without a settings file.
  void SetNumeroHeberge(const UString& ANumeroHeberge) override;
  // The date part only; nothing without the hosting information service
  // (nor for the two below).
  void SetDateEcheanceHebergement(TDateTime ADateEcheance) override;
  void SetDateEcheanceCertificat(TDateTime ADateEcheance) override;
  // A message with a new GUID from the secure generator, the full end time
  // and no readers.
  void NotifierMessage(const UString& AMessage, TDateTime ADateFinValidite) override;
};

// Registers the five port types. Every operation declares the right
// "Administrateur": the registry's authorisation (the administration
// endpoint's) decides before the object is made or a parameter read.
void EnregistrerPortsSWServeur(TRegistreSoap& ARegistre);

}  // namespace tessaron
