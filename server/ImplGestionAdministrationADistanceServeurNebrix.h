// The server's remote administration: the channel's manager
// (service/administration/ImplGestionAdministrationADistance.h) with the server's own
// services, declared after the channel's in the fixed order of
// ServicesAdministrationServeurNebrix, each bound to the long-lived object
// it works on. Main thread only.
#pragma once

#include <span>

#include "service/administration/ImplGestionAdministrationADistance.h"

namespace tessaron {

struct IAdminJournalEvenement;
struct IAdministrationGestionPublication;
struct IGestionDernieresBasesOuvertes;
struct IGestionProfilsMessagerie;
struct IListeNetBases;
struct IServeur;

// The objects the server's services stand on; any may be nil (its services
// then answer as the object's absence makes them).
struct TypeObjetsAdministrationServeur {
  TypeObjetsAdministrationServeur();
  ~TypeObjetsAdministrationServeur();
  TypeObjetsAdministrationServeur(TypeObjetsAdministrationServeur&&) noexcept;
  TypeObjetsAdministrationServeur& operator=(TypeObjetsAdministrationServeur&&) noexcept;
  IPtr<IServeur> Serveur;
  IPtr<IAdministrationGestionPublication> Publication;
  IPtr<IAdminJournalEvenement> Journal;
  IPtr<IListeNetBases> ListeNetBases;
  IPtr<IInterface> AdminArchivageSauvegarde;  // IAdminGestionArchivageSauvegarde
  IPtr<IGestionProfilsMessagerie> ProfilsMessagerie;
  IPtr<IGestionDernieresBasesOuvertes> DernieresBases;
};

class TGestionAdministrationADistanceServeurNebrix;

// One row of the server's services: its name and the interface its proxy
// is registered under.
struct TypeServiceAdministrationServeur {
  const char16_t* Nom;
  TGUID Interface;
  void (*Creer)(TListeProxiesServicesInvocables* AListe,
                TGestionAdministrationADistanceServeurNebrix* AGestion);
};

// The server's services in the order they are created.
std::span<const TypeServiceAdministrationServeur> ServicesAdministrationServeurNebrix();

class TGestionAdministrationADistanceServeurNebrix : public TGestionAdministrationADistance {
 public:
  TS_CLASSE(TGestionAdministrationADistanceServeurNebrix, TGestionAdministrationADistance)
  TGestionAdministrationADistanceServeurNebrix(
      IPtr<IInformationApplication> AInformation, UString AIdComposant,
      IPtr<IParametresServicesNT> AParametresServicesNT,
      IPtr<IPersistanceParametresApplicatif> AParametresApplicatif,
      IPtr<IContexteExecution> AContexte, IPtr<IClientBasNiveauSvcMaj> AClientSvcMaj,
      IPtr<INotifieurMessagesServeur> ANotifieurMessagesServeur,
      TypeObjetsAdministrationServeur AObjets);

  const TypeObjetsAdministrationServeur& Objets() const { return FObjets; }
  const IPtr<IClientBasNiveauSvcMaj>& ClientSvcMaj() const { return FClientSvcMaj; }

 protected:
  ~TGestionAdministrationADistanceServeurNebrix() override;
  // The channel's services, then the server's in order.
  void DeclarerServices(TListeProxiesServicesInvocables* AListe) override;

 private:
  IPtr<IClientBasNiveauSvcMaj> FClientSvcMaj;
  TypeObjetsAdministrationServeur FObjets;
};

}  // namespace tessaron
