// The server-wide SOAP port types: each call finds its service, converts the
// records and translates the publication's two refusals into their faults.
#include "server/soap/PortsSWServeur.h"

#include <cmath>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/Guid.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/systeme/BoucleMessages.h"
#include "foundation/systeme/XMLUtils.h"
#include "service/application/PersistanceParametresApplicatif.h"
#include "service/hosting/InfosHebergement.h"
#include "service/update/TypesSvcMaj.h"
#include "web/MoteurSoap.h"

namespace tessaron {

TS_RESOURCESTRING(RS_SWServiceAbsent, u"Impossible de retrouver l'extension \"%s\"");

namespace {

// The object registered under I's GUID; raises when none is.
template <class I>
IPtr<I> PortsSWService(const char16_t* ANom) {
  // Looked up at each call and never cached here, so the next call sees a service registered
  // meanwhile. ANom serves only the message: u"IAuxSWEtatServeur" gives Impossible de retrouver
  // l'extension "IAuxSWEtatServeur".
  IPtr<I> r = GetExtensionTypee<I>();
  if (!r) throw Exception(Format(Charger(RS_SWServiceAbsent), {UString(ANom)}));
  return r;
}

// The factory of one port type.
template <class I, class C>
IPtr<I> PortsSWFabrique() {
  // C must derive from I, since its pointer converts implicitly to the interface. o holds the new
  // object until the returned IPtr<I> has been made.
  auto o = Nouveau<C>();
  return IPtr<I>(o.get());
}

}  // namespace

// --- TSWEtatServeur

TInfosEtatServeur TSWEtatServeur::GetInfosEtatServeur() {
  return PortsSWService<IAuxSWEtatServeur>(u"IAuxSWEtatServeur")->GetInfosEtatServeur();
}

std::vector<TInfosClientConnecte> TSWEtatServeur::GetClientsConnectes() {
  TArrayOfInfosClientConnecte r;
  PortsSWService<IAuxSWEtatServeur>(u"IAuxSWEtatServeur")->GetClientsConnectes(r);
  return r;
}

TInfosVersion TSWEtatServeur::GetInfosVersion() {
  return PortsSWService<IAuxSWEtatServeur>(u"IAuxSWEtatServeur")->GetInfosVersion();
}

// --- TSWPublicationServeur

namespace {

// Called inside the try blocks below, yet an absent service raises a plain Exception that neither
// catch takes, so it is not mistaken for a refusal.
IPtr<IAuxSWPublicationServeur> PortsSWPublication() {
  return PortsSWService<IAuxSWPublicationServeur>(u"IAuxSWPublicationServeur");
}

}  // namespace

// The refusal for connected clients alone becomes a named fault, with its message; other
// exceptions pass through unchanged.
void TSWPublicationServeur::ArreterMiseEnService(const TContexteArretMiseEnService& AContexte) {
  try {
    PortsSWPublication()->ArreterMiseEnService(AContexte.ForcerArret);
  } catch (const REDesactivationImpossibleClientsConnectes& e) {
    throw EExceptionSoapDistante(u"REDesactivationImpossibleClientsConnectes", 0, e.Message());
  }
}

// The context is not read, hence the unnamed parameter. The refusal's own message is dropped, so
// the fault's name is what tells the caller the reason.
void TSWPublicationServeur::MettreEnService(const TContexteMiseEnService&) {
  try {
    PortsSWPublication()->MettreEnService();
  } catch (const REMiseEnServiceImpossibleMdpSPRNonValide&) {
    throw EExceptionSoapDistante(u"REMiseEnServiceImpossibleMdpSPRNonValide", 0, UString());
  }
}

void TSWPublicationServeur::InitialiserParametres() {
  PortsSWPublication()->InitialiserParametres();
}

TInfosPublication TSWPublicationServeur::GetParametresPublication() {
  return PortsSWPublication()->GetParametresPublication();
}

void TSWPublicationServeur::SetParametresPublication(const TInfosPublication& AParam) {
  PortsSWPublication()->SetParametresPublication(AParam);
}

void TSWPublicationServeur::DeconnecterClient(const TInfosDeconnexionClient& AParam) {
  PortsSWPublication()->DeconnecterClient(AParam);
}

// --- TSWDebogage

void TSWDebogage::ArreterServeur() {
  TBoucleMessages& LBoucle = TBoucleMessages::Principale();
  // The closure runs after this method has returned. Its capture stays valid because LBoucle is
  // itself a reference: it designates the main loop, not a local object.
  LBoucle.Poster([&LBoucle] { LBoucle.Quitter(); });
}

// --- TSWParametresMiseAJourAutomatique

void TSWParametresMiseAJourAutomatique::SetParametresMiseAJourAutomatique(
    const TInfosMiseAJourAutomatique& AParametres) {
  IPtr<IClientSvcMaj> LClient = GetClientSvcMaj();
  if (!LClient) throw Exception(Charger(RS_SWClientSvcMajAbsent));
  // Read, change, write back: starting from the current parameters keeps the fields that the SOAP
  // record does not carry. Nothing reaches the client before SetParam.
  TypeParamClientSvcMaj LParam = LClient->GetParam();
  if (AParametres.Active)
    LParam.OptionsMaj.Inclure(osmMajAutomatique);
  else
    LParam.OptionsMaj.Exclure(osmMajAutomatique);
  // Written even when Active is false, so switching the automatic option off still replaces the
  // hour and the start-up choice.
  LParam.HeureMaj = static_cast<int32_t>(AParametres.HeureFixe);
  LParam.MajDemarrage = AParametres.AuDemarrage;
  LClient->SetParam(LParam);
}

// --- TSWInfosHebergement

void TSWInfosHebergement::SetNumeroHeberge(const UString& ANumeroHeberge) {
  IPtr<IPersistanceParametresApplicatif> LParametres = GetPersistanceParametresApplicatif();
  // Unlike the update port above, a missing service or root ends the call without an error, and
  // the caller gets a normal answer.
  if (!LParametres) return;
  TNoeudXML LRacine = LParametres->GetRacine();
  if (!LRacine) return;
  // The element found is removed before the new one is made, so setting "12" and then "34" leaves
  // "34" and not two elements.
  if (TNoeudXML n = ChercherElementParTag(LRacine, u"NUMEROHEBERGE")) LRacine.SupprimerFils(n);
  LRacine.CreerFils(ELEMENT_NODE, u"NUMEROHEBERGE").CreerFils(TEXT_NODE, ANumeroHeberge);
  LParametres->Enregistrer();
}

void TSWInfosHebergement::SetDateEcheanceHebergement(TDateTime ADateEcheance) {
  IPtr<IInfosHebergement> LInfos = ExtensionInfosHebergement();
  if (!LInfos) return;
  TypeInfosHebergement i = LInfos->GetInfos();
  // The time of day is the fraction of the value: 45000.75 (18:00) is stored as 45000. The rest of
  // the record goes back as it was read.
  i.DateEcheanceHebergement = std::trunc(double(ADateEcheance));
  LInfos->SetInfos(i);
}

void TSWInfosHebergement::SetDateEcheanceCertificat(TDateTime ADateEcheance) {
  IPtr<IInfosHebergement> LInfos = ExtensionInfosHebergement();
  if (!LInfos) return;
  TypeInfosHebergement i = LInfos->GetInfos();
  i.DateEcheanceCertificat = std::trunc(double(ADateEcheance));
  LInfos->SetInfos(i);
}

void TSWInfosHebergement::NotifierMessage(const UString& AMessage, TDateTime ADateFinValidite) {
  IPtr<IInfosHebergement> LInfos = ExtensionInfosHebergement();
  if (!LInfos) return;
  TypeInfosHebergement i = LInfos->GetInfos();
  TypeMessageHebergement m;
  // A new identifier at each call keeps two messages with the same text distinct. The message is
  // added after the existing ones, and its end date keeps its time, unlike the two dates above.
  m.Identifiant = NouveauGUID().VersTexte();
  m.StrMessage = AMessage;
  m.DateFinValidite = ADateFinValidite;
  i.MessagesHTML.push_back(std::move(m));
  LInfos->SetInfos(i);
}

// The factories are passed as functions and not called here, so registering makes no port object
// and needs none of the services to be present yet.
void EnregistrerPortsSWServeur(TRegistreSoap& ARegistre) {
  EnregistrerPortSoap_ISWEtatServeur(ARegistre, PortsSWFabrique<ISWEtatServeur, TSWEtatServeur>);
  EnregistrerPortSoap_ISWPublicationServeur(
      ARegistre, PortsSWFabrique<ISWPublicationServeur, TSWPublicationServeur>);
  EnregistrerPortSoap_ISWDebogage(ARegistre, PortsSWFabrique<ISWDebogage, TSWDebogage>);
  EnregistrerPortSoap_ISWParametresMiseAJourAutomatique(
      ARegistre,
      PortsSWFabrique<ISWParametresMiseAJourAutomatique, TSWParametresMiseAJourAutomatique>);
  EnregistrerPortSoap_ISWInfosHebergement(
      ARegistre, PortsSWFabrique<ISWInfosHebergement, TSWInfosHebergement>);
}

}  // namespace tessaron
