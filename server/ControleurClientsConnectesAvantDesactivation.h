// The check before the data server is taken out of service: while users,
// web publications or relays are connected, the deactivation request raises
// a recoverable error whose text says who is connected and asks whether to
// stop all the same. Its handler puts the question to the main thread's
// message handler; a yes stops without the check. On the server that
// handler is the administration journal's, which answers no (the stop is
// refused and journalled); inside a pilot job messages are suppressed and
// the answer is yes; the console gets the serialised error and asks its
// user. The server registers the check under
// IControleurClientsConnectesAvantDesactivation. Main thread only.
#pragma once

#include "foundation/noyau/ChainesRessources.h"
#include "network/ErreursActivationDesactivationServeur.h"

namespace tessaron {

struct IServeur;

TS_RESOURCESTRING(RS_CCUnUtilisateurConnecte, u"Un utilisateur est connecté");
TS_RESOURCESTRING(RS_CCUtilisateursConnectes, u"utilisateurs sont connectés");
TS_RESOURCESTRING(RS_CCBasePublieeInternet, u"La base est publiée sur Internet avec %s.");
TS_RESOURCESTRING(RS_CCUnConnecte, u"Un %s est connecté");
TS_RESOURCESTRING(RS_CCSontConnectes, u"%s sont connectés");
TS_RESOURCESTRING(RS_CCConfirmezArret, u"Confirmez-vous l'arrêt du serveur ?");

// The interface under which the check stays in the service locator.
struct IControleurClientsConnectesAvantDesactivation : public virtual IInterface {
  TS_INTERFACE(IControleurClientsConnectesAvantDesactivation,
               "{1B6ADD4B-A336-471C-A8C2-D54987E6EACA}");
};

class TControleurClientsConnectesAvantDesactivation
    : public TObjetInterfacable,
      public virtual IControleurClientsConnectesAvantDesactivation {
 public:
  TS_CLASSE(TControleurClientsConnectesAvantDesactivation, TObjetInterfacable)
  TS_INTERFACES(IControleurClientsConnectesAvantDesactivation)
  // Subscribes to AServeur's deactivation requests; AGestionBaseUtilisateurs
  // is kept, not used.
  TControleurClientsConnectesAvantDesactivation(IPtr<IServeur> AServeur,
                                                IPtr<IInterface> AGestionBaseUtilisateurs);
  ~TControleurClientsConnectesAvantDesactivation() override;
  // Unsubscribes from the previous server first; nil: none.
  void SetServeur(IPtr<IServeur> AServeur);
  IServeur* Serveur() const { return FServeur.get(); }

  // Called before each deactivation; nothing here.
  virtual void SurQueryDesactivation(TypeContexteDesactivation& AContexte);

 protected:
  IPtr<IServeur> FServeur;
  IPtr<IInterface> FGestionBaseUtilisateurs;

 private:
  void SurQueryDesactivationEvenement(TypeContexteDesactivation& AContexte) {
    SurQueryDesactivation(AContexte);
  }
};

class TControleurClientsConnectesAvantDesactivationScoServeur
    : public TControleurClientsConnectesAvantDesactivation {
 public:
  TS_CLASSE(TControleurClientsConnectesAvantDesactivationScoServeur,
            TControleurClientsConnectesAvantDesactivation)
  using TControleurClientsConnectesAvantDesactivation::
      TControleurClientsConnectesAvantDesactivation;
  // With VerifierClients: raises EErreurArretMiseEnServiceClientsConnectesSco
  // while users, HTTP servers or relays are connected (secondary servers
  // and web services never stop the deactivation).
  void SurQueryDesactivation(TypeContexteDesactivation& AContexte) override;
};

// Who is connected and the question, each sentence ended by CR LF; an empty
// title.
class EErreurArretMiseEnServiceClientsConnectesSco
    : public EErreurArretMiseEnServiceClientsConnectes {
 public:
  TS_CLASSE_EXCEPTION(EErreurArretMiseEnServiceClientsConnectesSco,
                      EErreurArretMiseEnServiceClientsConnectes)
  explicit EErreurArretMiseEnServiceClientsConnectesSco(UString ANomServeurDonnees = {},
                                                        const TypeNbConnectesParGenre& ANb = {})
      : EErreurArretMiseEnServiceClientsConnectes(std::move(ANomServeurDonnees), ANb) {
    Composer();
  }
  UString TitrePourServeurDonnees(const UString&) const override { return UString(); }
  UString MessagePourNbConnectes(const TypeNbConnectesParGenre& ANb) const override;
};

// The users of the counts: modification, consultation, restricted
// modification, administrators, guests and the super user.
int32_t NombreUtilisateursConnectes(const TypeNbConnectesParGenre& ANb);

}  // namespace tessaron
