// The errors of putting the data server in service (activation) and taking it
// out (deactivation). Each is a serialisable exception with a title and a
// recoverable flag, so that the administration console rebuilds it as its own
// class; GererErreur either shows it or changes the context so that the
// caller may try again (true).
//
// Serialised form: the message, the title, the recoverable flag, then what a
// class adds.
#pragma once

#include "foundation/serialisation/Resultat.h"
#include "network/ContextesActivation.h"

namespace tessaron {

class EErreurActivationDesactivationServeur : public EExceptionSerialisable {
 public:
  TS_CLASSE_EXCEPTION(EErreurActivationDesactivationServeur, EExceptionSerialisable)
  explicit EErreurActivationDesactivationServeur(UString ATitre = {}, UString AMessage = {})
      : EExceptionSerialisable(std::move(AMessage)), FTitre(std::move(ATitre)) {}

  const UString& Titre() const { return FTitre; }
  bool Recuperable() const { return FRecuperable; }
  // The message under its title: in service mode through the timed message
  // (10 s), otherwise as a simple message.
  void AfficherMessageDErreur() const;

  void Serialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;

 protected:
  UString FTitre;
  bool FRecuperable = false;
};

class EErreurActivationServeur : public EErreurActivationDesactivationServeur {
 public:
  TS_CLASSE_EXCEPTION(EErreurActivationServeur, EErreurActivationDesactivationServeur)
  using EErreurActivationDesactivationServeur::EErreurActivationDesactivationServeur;
  // True: try the activation again with AContexte as changed. Here: a
  // non-recoverable error is shown; false.
  virtual bool GererErreur(TypeContexteActivation& AContexte) const;
};

class EErreurDesactivationServeur : public EErreurActivationDesactivationServeur {
 public:
  TS_CLASSE_EXCEPTION(EErreurDesactivationServeur, EErreurActivationDesactivationServeur)
  using EErreurActivationDesactivationServeur::EErreurActivationDesactivationServeur;
  // As for activation, with the deactivation context.
  virtual bool GererErreur(TypeContexteDesactivation& AContexte) const;
};

class EErreurRecuperableActivationServeur : public EErreurActivationServeur {
 public:
  TS_CLASSE_EXCEPTION(EErreurRecuperableActivationServeur, EErreurActivationServeur)
  explicit EErreurRecuperableActivationServeur(UString ATitre = {}, UString AMessage = {})
      : EErreurActivationServeur(std::move(ATitre), std::move(AMessage)) {
    FRecuperable = true;
  }
};

class EErreurNonRecuperableActivationServeur : public EErreurActivationServeur {
 public:
  TS_CLASSE_EXCEPTION(EErreurNonRecuperableActivationServeur, EErreurActivationServeur)
  explicit EErreurNonRecuperableActivationServeur(UString ATitre = {}, UString AMessage = {})
      : EErreurActivationServeur(std::move(ATitre), std::move(AMessage)) {
    FRecuperable = false;
  }
};

class EErreurRecuperableDesactivationServeur : public EErreurDesactivationServeur {
 public:
  TS_CLASSE_EXCEPTION(EErreurRecuperableDesactivationServeur, EErreurDesactivationServeur)
  explicit EErreurRecuperableDesactivationServeur(UString ATitre = {}, UString AMessage = {})
      : EErreurDesactivationServeur(std::move(ATitre), std::move(AMessage)) {
    FRecuperable = true;
  }
};

class EErreurNonRecuperableDesactivationServeur : public EErreurDesactivationServeur {
 public:
  TS_CLASSE_EXCEPTION(EErreurNonRecuperableDesactivationServeur, EErreurDesactivationServeur)
  explicit EErreurNonRecuperableDesactivationServeur(UString ATitre = {}, UString AMessage = {})
      : EErreurDesactivationServeur(std::move(ATitre), std::move(AMessage)) {
    FRecuperable = false;
  }
};

// The base lies in an unsuitable place (a removable or a network drive).
// Handled by showing it once and trying again without the check.
class EErreurMiseEnServiceEmplacementBaseInaproprie : public EErreurRecuperableActivationServeur {
 public:
  TS_CLASSE_EXCEPTION(EErreurMiseEnServiceEmplacementBaseInaproprie,
                      EErreurRecuperableActivationServeur)
  explicit EErreurMiseEnServiceEmplacementBaseInaproprie(UString AMessage = {},
                                                         UString ANomBase = {},
                                                         bool ADisqueReseau = false)
      : EErreurRecuperableActivationServeur(UString(), std::move(AMessage)),
        FNomBase(std::move(ANomBase)),
        FDisqueReseau(ADisqueReseau) {}

  const UString& NomBase() const { return FNomBase; }
  bool DisqueReseau() const { return FDisqueReseau; }
  bool GererErreur(TypeContexteActivation& AContexte) const override;
  // Then the base's name and the network-drive flag.
  void Serialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;

 private:
  UString FNomBase;
  bool FDisqueReseau = false;
};

#define TS_ERREUR_ACTIVATION(ENom, EBase)                     \
  class ENom : public EBase {                                 \
   public:                                                    \
    TS_CLASSE_EXCEPTION(ENom, EBase)                          \
    explicit ENom(UString ATitre = {}, UString AMessage = {}) \
        : EBase(std::move(ATitre), std::move(AMessage)) {}    \
  }

// Backup or archive settings unusable; their folder read-only.
TS_ERREUR_ACTIVATION(EErreurMiseEnServiceMauvaisParamertesSauvegardeArchivage,
                     EErreurNonRecuperableActivationServeur);
TS_ERREUR_ACTIVATION(EErreurMiseEnServiceEmplacementSauvegardeEnLectureSeule,
                     EErreurMiseEnServiceMauvaisParamertesSauvegardeArchivage);
TS_ERREUR_ACTIVATION(EErreurMiseEnServiceEmplacementArchivageEnLectureSeule,
                     EErreurMiseEnServiceMauvaisParamertesSauvegardeArchivage);
TS_ERREUR_ACTIVATION(EErreurMiseEnServiceBaseNonChargee, EErreurNonRecuperableActivationServeur);
TS_ERREUR_ACTIVATION(EErreurMiseEnServiceFichierInaccessible,
                     EErreurNonRecuperableActivationServeur);
TS_ERREUR_ACTIVATION(EErreurMiseEnServiceBaseNonSauvee, EErreurNonRecuperableActivationServeur);
// The super user has no password.
TS_ERREUR_ACTIVATION(EErreurMiseEnServiceMdPAdminNonValide, EErreurNonRecuperableActivationServeur);
TS_ERREUR_ACTIVATION(EErreurMiseEnServiceParametresSecuriteIncorrects,
                     EErreurNonRecuperableActivationServeur);
// Declared so that they read back as themselves; raised nowhere here.
TS_ERREUR_ACTIVATION(EErreurMiseEnServiceFichiersBaseInvalides,
                     EErreurNonRecuperableActivationServeur);
TS_ERREUR_ACTIVATION(EErreurMiseEnServiceFormatFichierInconnu,
                     EErreurNonRecuperableActivationServeur);
TS_ERREUR_ACTIVATION(EErreurMiseEnServiceArchiveOuverte, EErreurNonRecuperableActivationServeur);
TS_ERREUR_ACTIVATION(EErreurMiseEnServiceServiceNTPresent, EErreurNonRecuperableActivationServeur);
TS_ERREUR_ACTIVATION(EErreurMiseEnServiceServeurDonneesSansNomPublie,
                     EErreurNonRecuperableActivationServeur);
TS_ERREUR_ACTIVATION(EErreurArretMiseEnServiceClientEnModeExclusif,
                     EErreurNonRecuperableDesactivationServeur);

#undef TS_ERREUR_ACTIVATION

// Clients are still connected. The administration builds its subclass, whose
// title and message say which data server and how many of each kind: its
// constructor calls Composer once its own overrides are in place.
class EErreurArretMiseEnServiceClientsConnectes : public EErreurRecuperableDesactivationServeur {
 public:
  TS_CLASSE_EXCEPTION(EErreurArretMiseEnServiceClientsConnectes,
                      EErreurRecuperableDesactivationServeur)
  explicit EErreurArretMiseEnServiceClientsConnectes(UString ANomServeurDonnees = {},
                                                     const TypeNbConnectesParGenre& ANb = {})
      : FNomServeurDonnees(std::move(ANomServeurDonnees)), FNbConnectes(ANb) {
    Composer();
  }

  const UString& NomServeurDonnees() const { return FNomServeurDonnees; }
  const TypeNbConnectesParGenre& NbConnectes() const { return FNbConnectes; }
  virtual UString TitrePourServeurDonnees(const UString& ANomServeurDonnees) const {
    return ANomServeurDonnees;
  }
  virtual UString MessagePourNbConnectes(const TypeNbConnectesParGenre&) const { return {}; }
  // Asks the message as a yes/no question (yes without anybody to ask): yes
  // stops without checking clients (true).
  bool GererErreur(TypeContexteDesactivation& AContexte) const override;
  // Then the data server's name and the ten counts in index order.
  void Serialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;

 protected:
  // Title and message from the virtual texts.
  void Composer();

 private:
  UString FNomServeurDonnees;
  TypeNbConnectesParGenre FNbConnectes;
};

}  // namespace tessaron
