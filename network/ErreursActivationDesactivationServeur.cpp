// Errors of activation and deactivation of the data server
// (ErreursActivationDesactivationServeur.h).
#include "network/ErreursActivationDesactivationServeur.h"

#include "foundation/objets/I_MessageSimple.h"
#include "service/application/ServiceNTCorva.h"

namespace tessaron {

namespace {
// The timed message of service mode: ten seconds, its kind and button set.
constexpr int32_t KDelaiMessageServiceMs = 10000;
constexpr int32_t KGenreMessageService = 3;
constexpr int32_t KBoutonsMessageService = 8;
}  // namespace

void EErreurActivationDesactivationServeur::AfficherMessageDErreur() const {
  if (TSingletonServiceNTCorva::EstLance())
    MessageSimpleTemporise(Message(), FTitre, KDelaiMessageServiceMs, KGenreMessageService,
                           KBoutonsMessageService, 0);
  else
    MessageSimpleAvecTitre(Message(), FTitre);
}

void EErreurActivationDesactivationServeur::Serialiser(IFormatter* AFormatter,
                                                       TCustomFormatSerialisation* AFormat) {
  EExceptionSerialisable::Serialiser(AFormatter, AFormat);
  AFormatter->EcrireString(FTitre);
  AFormatter->EcrireBooleen(FRecuperable);
}

void EErreurActivationDesactivationServeur::Deserialiser(IFormatter* AFormatter,
                                                         TCustomFormatSerialisation* AFormat) {
  EExceptionSerialisable::Deserialiser(AFormatter, AFormat);
  AFormatter->LireString(FTitre);
  AFormatter->LireBooleen(FRecuperable);
}

bool EErreurActivationServeur::GererErreur(TypeContexteActivation&) const {
  if (!FRecuperable) AfficherMessageDErreur();
  return false;
}

bool EErreurDesactivationServeur::GererErreur(TypeContexteDesactivation&) const {
  if (!FRecuperable) AfficherMessageDErreur();
  return false;
}

bool EErreurMiseEnServiceEmplacementBaseInaproprie::GererErreur(
    TypeContexteActivation& AContexte) const {
  AfficherMessageDErreur();
  AContexte.VerifierEmplacementBase = false;
  return true;
}

void EErreurMiseEnServiceEmplacementBaseInaproprie::Serialiser(
    IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) {
  EErreurRecuperableActivationServeur::Serialiser(AFormatter, AFormat);
  AFormatter->EcrireString(FNomBase);
  AFormatter->EcrireBooleen(FDisqueReseau);
}

void EErreurMiseEnServiceEmplacementBaseInaproprie::Deserialiser(
    IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) {
  EErreurRecuperableActivationServeur::Deserialiser(AFormatter, AFormat);
  AFormatter->LireString(FNomBase);
  AFormatter->LireBooleen(FDisqueReseau);
}

void EErreurArretMiseEnServiceClientsConnectes::Composer() {
  FTitre = TitrePourServeurDonnees(FNomServeurDonnees);
  SetMessage(MessagePourNbConnectes(FNbConnectes));
}

bool EErreurArretMiseEnServiceClientsConnectes::GererErreur(
    TypeContexteDesactivation& AContexte) const {
  if (QuestionSimple(Message(), FTitre) != IDYES) return false;
  AContexte.VerifierClients = false;
  return true;
}

void EErreurArretMiseEnServiceClientsConnectes::Serialiser(IFormatter* AFormatter,
                                                           TCustomFormatSerialisation* AFormat) {
  EErreurRecuperableDesactivationServeur::Serialiser(AFormatter, AFormat);
  AFormatter->EcrireString(FNomServeurDonnees);
  for (size_t i = 0; i < TypeNbConnectesParGenre::Nombre; ++i)
    AFormatter->EcrireInteger(FNbConnectes[i]);
}

void EErreurArretMiseEnServiceClientsConnectes::Deserialiser(IFormatter* AFormatter,
                                                             TCustomFormatSerialisation* AFormat) {
  EErreurRecuperableDesactivationServeur::Deserialiser(AFormatter, AFormat);
  AFormatter->LireString(FNomServeurDonnees);
  for (size_t i = 0; i < TypeNbConnectesParGenre::Nombre; ++i)
    AFormatter->LireInteger(FNbConnectes[i]);
}

TS_DECLARER_CLASSE_SERIALISABLE(EErreurActivationDesactivationServeur);
TS_DECLARER_CLASSE_SERIALISABLE(EErreurActivationServeur);
TS_DECLARER_CLASSE_SERIALISABLE(EErreurDesactivationServeur);
TS_DECLARER_CLASSE_SERIALISABLE(EErreurRecuperableActivationServeur);
TS_DECLARER_CLASSE_SERIALISABLE(EErreurNonRecuperableActivationServeur);
TS_DECLARER_CLASSE_SERIALISABLE(EErreurRecuperableDesactivationServeur);
TS_DECLARER_CLASSE_SERIALISABLE(EErreurNonRecuperableDesactivationServeur);
TS_DECLARER_CLASSE_SERIALISABLE(EErreurMiseEnServiceEmplacementBaseInaproprie);
TS_DECLARER_CLASSE_SERIALISABLE(EErreurMiseEnServiceMauvaisParamertesSauvegardeArchivage);
TS_DECLARER_CLASSE_SERIALISABLE(EErreurMiseEnServiceEmplacementSauvegardeEnLectureSeule);
TS_DECLARER_CLASSE_SERIALISABLE(EErreurMiseEnServiceEmplacementArchivageEnLectureSeule);
TS_DECLARER_CLASSE_SERIALISABLE(EErreurMiseEnServiceBaseNonChargee);
TS_DECLARER_CLASSE_SERIALISABLE(EErreurMiseEnServiceFichierInaccessible);
TS_DECLARER_CLASSE_SERIALISABLE(EErreurMiseEnServiceBaseNonSauvee);
TS_DECLARER_CLASSE_SERIALISABLE(EErreurMiseEnServiceMdPAdminNonValide);
TS_DECLARER_CLASSE_SERIALISABLE(EErreurMiseEnServiceParametresSecuriteIncorrects);
TS_DECLARER_CLASSE_SERIALISABLE(EErreurMiseEnServiceFichiersBaseInvalides);
TS_DECLARER_CLASSE_SERIALISABLE(EErreurMiseEnServiceFormatFichierInconnu);
TS_DECLARER_CLASSE_SERIALISABLE(EErreurMiseEnServiceArchiveOuverte);
TS_DECLARER_CLASSE_SERIALISABLE(EErreurMiseEnServiceServiceNTPresent);
TS_DECLARER_CLASSE_SERIALISABLE(EErreurMiseEnServiceServeurDonneesSansNomPublie);
TS_DECLARER_CLASSE_SERIALISABLE(EErreurArretMiseEnServiceClientEnModeExclusif);
TS_DECLARER_CLASSE_SERIALISABLE(EErreurArretMiseEnServiceClientsConnectes);

}  // namespace tessaron
