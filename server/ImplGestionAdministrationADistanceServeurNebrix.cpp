// The server's remote administration and its services.
#include "server/ImplGestionAdministrationADistanceServeurNebrix.h"

#include "foundation/objets/AdminJournal.h"
#include "invocation/ProxyServiceInvocable.h"
#include "network/I_Serveur.h"
#include "school/files/DernieresBasesOuvertes.h"
#include "school/files/InstanciateurBaseAuxiliaire.h"
#include "server/AdminServeurPublication.h"
#include "server/ImplServiceInfosFichiersServeur.h"
#include "server/ImplServiceInfosServeur.h"
#include "server/IntfServiceASFichierBase.h"
#include "server/IntfServiceASFichierBaseNebrix.h"
#include "server/ServiceASArchivageEtSauvegarde.h"
#include "server/ServiceASFichierBase.h"
#include "server/ServiceASParametresTacheAuto.h"
#include "server/ServiceInfosFichiersServeur.h"
#include "server/ServicesAdministrationServeur.h"
#include "service/administration/ImplServiceAdministrationApplicatifServeur.h"
#include "service/base/ListeNetBases.h"
#include "service/messaging/GestionProfilsMessagerie.h"
#include "service/messaging/ImplServiceProfilsMessagerie.h"
#include "service/messaging/ServiceProfilsMessagerie.h"
#include "service/update/ServiceASConfigMaj.h"

namespace tessaron {

namespace {

using TGestionServeurNebrix = TGestionAdministrationADistanceServeurNebrix;

void CreerAuthentificationServeurNebrix(TListeProxiesServicesInvocables* AListe,
                                        TGestionServeurNebrix* AGestion) {
  // The channel declares it already; one instance serves the channel.
  if (!AListe->ProxyRecense(IServiceASAuthentification::IID))
    Nouveau<TServiceASAuthentification>(AListe, AGestion);
}
void CreerFichierBaseServeurNebrix(TListeProxiesServicesInvocables* AListe,
                                   TGestionServeurNebrix* AGestion) {
  CreerServiceASFichierBase(AListe, AGestion->Objets().DernieresBases, AGestion->Objets().Journal);
}
void CreerFichierBaseNebrixServeurNebrix(TListeProxiesServicesInvocables* AListe,
                                         TGestionServeurNebrix* AGestion) {
  CreerServiceASFichierBaseNebrix(AListe, AGestion->Objets().Journal);
}
void CreerPublicationServeurNebrix(TListeProxiesServicesInvocables* AListe,
                                   TGestionServeurNebrix* AGestion) {
  CreerServiceASPublicationServeur(AListe, AGestion->Objets().Publication,
                                   AGestion->Objets().Serveur);
}
void CreerSecuriteServeurNebrix(TListeProxiesServicesInvocables* AListe,
                                TGestionServeurNebrix* AGestion) {
  CreerServiceASSecurite(AListe, AGestion->Objets().Serveur);
}
void CreerArchivageEtSauvegardeServeurNebrix(TListeProxiesServicesInvocables* AListe,
                                             TGestionServeurNebrix* AGestion) {
  CreerServiceASArchivageEtSauvegarde(
      AListe,
      IPtr<IAdminGestionArchivageSauvegarde>(
          Supports<IAdminGestionArchivageSauvegarde>(AGestion->Objets().AdminArchivageSauvegarde)),
      AGestion->Objets().ListeNetBases);
}
void CreerInfosServeurServeurNebrix(TListeProxiesServicesInvocables* AListe,
                                    TGestionServeurNebrix* AGestion) {
  CreerServiceInfosServeur(AListe, AGestion->Objets().Serveur);
}
void CreerProfilsMessagerieServeurNebrix(TListeProxiesServicesInvocables* AListe,
                                         TGestionServeurNebrix* AGestion) {
  CreerServiceProfilsMessagerie(AListe, AGestion->Objets().ProfilsMessagerie);
}
void CreerConfigMajServeurNebrix(TListeProxiesServicesInvocables* AListe,
                                 TGestionServeurNebrix* AGestion) {
  CreerServiceASConfigMaj(AListe, AGestion->ClientSvcMaj());
}
void CreerParametresExportICALServeurNebrix(TListeProxiesServicesInvocables* AListe,
                                            TGestionServeurNebrix*) {
  CreerServiceParametresExportICAL(AListe);
}
void CreerParametresTacheAutoServeurNebrix(TListeProxiesServicesInvocables* AListe,
                                           TGestionServeurNebrix*) {
  CreerServiceASParametresTacheAuto(AListe);
}
void CreerInfosFichiersServeurNebrix(TListeProxiesServicesInvocables* AListe,
                                     TGestionServeurNebrix* AGestion) {
  // The list of open bases also provides the auxiliary bases' instanciator.
  IPtr<IInstanciateurBase> LInstanciateur;
  if (auto* f = dynamic_cast<IFournisseurInstanciateurBaseAuxiliaire*>(
          AGestion->Objets().ListeNetBases.get()))
    f->CreerInstanciateurBaseAuxiliaire(LInstanciateur);
  else
    Nouveau<TFournisseurInstanciateurBaseAuxiliaireSco>()->CreerInstanciateurBaseAuxiliaire(
        LInstanciateur);
  CreerServiceInfosFichiersServeur(AListe, LInstanciateur);
}
void CreerGestionHebergementServeurNebrix(TListeProxiesServicesInvocables* AListe,
                                          TGestionServeurNebrix* AGestion) {
  CreerServiceASGestionHebergement(AListe, AGestion->Objets().ListeNetBases);
}

const TypeServiceAdministrationServeur KServicesAdministrationServeurNebrix[] = {
    {u"TServiceASAuthentification", IServiceASAuthentification::IID,
     &CreerAuthentificationServeurNebrix},
    {u"TServiceASFichierBase", IServiceASFichierBase::IID, &CreerFichierBaseServeurNebrix},
    {u"TServiceASFichierBaseNebrix", IServiceASFichierBaseNebrix::IID,
     &CreerFichierBaseNebrixServeurNebrix},
    {u"TServiceASPublicationServeur", IServiceASPublicationServeur::IID,
     &CreerPublicationServeurNebrix},
    {u"TServiceASSecurite", IServiceASSecurite::IID, &CreerSecuriteServeurNebrix},
    {u"TServiceASArchivageEtSauvegarde", IServiceASArchivageEtSauvegarde::IID,
     &CreerArchivageEtSauvegardeServeurNebrix},
    {u"TServiceInfosServeur", IServiceInfosServeur::IID, &CreerInfosServeurServeurNebrix},
    {u"TServiceProfilsMessagerie", IServiceProfilsMessagerie::IID,
     &CreerProfilsMessagerieServeurNebrix},
    {u"TServiceASConfigMaj", IServiceASConfigMaj::IID, &CreerConfigMajServeurNebrix},
    {u"TServiceParametresExportICAL", IServiceParametresExportICAL::IID,
     &CreerParametresExportICALServeurNebrix},
    {u"TServiceASParametresTacheAuto", IServiceASParametresTacheAuto::IID,
     &CreerParametresTacheAutoServeurNebrix},
    {u"TServiceInfosFichiersServeur", IServiceInfosFichiersServeur::IID,
     &CreerInfosFichiersServeurNebrix},
    {u"TServiceASGestionHebergement", IServiceASGestionHebergement::IID,
     &CreerGestionHebergementServeurNebrix},
};

}  // namespace

TypeObjetsAdministrationServeur::TypeObjetsAdministrationServeur() = default;
TypeObjetsAdministrationServeur::~TypeObjetsAdministrationServeur() = default;
TypeObjetsAdministrationServeur::TypeObjetsAdministrationServeur(
    TypeObjetsAdministrationServeur&&) noexcept = default;
TypeObjetsAdministrationServeur& TypeObjetsAdministrationServeur::operator=(
    TypeObjetsAdministrationServeur&&) noexcept = default;

TGestionAdministrationADistanceServeurNebrix::TGestionAdministrationADistanceServeurNebrix(
    IPtr<IInformationApplication> AInformation, UString AIdComposant,
    IPtr<IParametresServicesNT> AParametresServicesNT,
    IPtr<IPersistanceParametresApplicatif> AParametresApplicatif,
    IPtr<IContexteExecution> AContexte, IPtr<IClientBasNiveauSvcMaj> AClientSvcMaj,
    IPtr<INotifieurMessagesServeur> ANotifieurMessagesServeur,
    TypeObjetsAdministrationServeur AObjets)
    : TGestionAdministrationADistance(std::move(AInformation), std::move(AIdComposant),
                                      std::move(AParametresServicesNT),
                                      std::move(AParametresApplicatif), std::move(AContexte),
                                      AClientSvcMaj, std::move(ANotifieurMessagesServeur)),
      FClientSvcMaj(std::move(AClientSvcMaj)),
      FObjets(std::move(AObjets)) {
  // The data server whose administrators may log in on the channel.
  if (FObjets.Serveur) {
    IPtr<IServeur> LServeur = FObjets.Serveur;
    ServeurDonneesAuthentification = [LServeur] { return LServeur->GetServeurDonneesCourant(); };
  }
}

TGestionAdministrationADistanceServeurNebrix::~TGestionAdministrationADistanceServeurNebrix() =
    default;

std::span<const TypeServiceAdministrationServeur> ServicesAdministrationServeurNebrix() {
  return KServicesAdministrationServeurNebrix;
}

void TGestionAdministrationADistanceServeurNebrix::DeclarerServices(
    TListeProxiesServicesInvocables* AListe) {
  TGestionAdministrationADistance::DeclarerServices(AListe);
  for (const TypeServiceAdministrationServeur& s : KServicesAdministrationServeurNebrix)
    s.Creer(AListe, this);
}

}  // namespace tessaron
