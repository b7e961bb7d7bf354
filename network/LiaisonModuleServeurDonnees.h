// The bond between the data server that a module sees (TVueServeurDonnees of
// protocol/ModuleServeurDonnees.h) and the server protocol object that runs
// it. The bond owns the blacklisting object and the presence limiter, and
// holds the server built over them; the module's view owns the bond (its
// transport), so the module owns all of it.
//
// Wired: the server's activation question and activation changes to the
// module's handlers, the authorisation of object orders, socket errors (the
// module decides; nothing is shown), the activity of
// both transports to the view (which tells the module), the view's
// deactivation request to the server, the view's ports, UDP switch,
// dead-client switch, listening address, product and kind to the server, and
// the module's security settings over the bond's blacklisting and limiter,
// and the server's table of connected clients to the view's (each
// connection with its client's version, removed when it goes), which the
// stream transfers read. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <set>

#include "network/BlackListageClientServeur.h"
#include "network/BlackListageLimitationDemandeDePresence.h"
#include "network/CvServeur.h"
#include "protocol/ModuleServeurDonnees.h"

namespace tessaron {

class TLiaisonModuleServeurDonnees : public TObjetInterfacable {
 public:
  TS_CLASSE(TLiaisonModuleServeurDonnees, TObjetInterfacable)
  // Builds the server over the bond's blacklisting object and limiter.
  using TCreationServeur =
      std::function<IPtr<TCvServeur>(TClassBlackListageClientServeur* ABlackListage,
                                     TClassLimitationDemandeDePresence* ALimitation)>;

  // AVue: the module's view, which must outlive the bond (it owns it).
  TLiaisonModuleServeurDonnees(TVueServeurDonnees& AVue, const TCreationServeur& ACreer);
  // Unhooks both sides, then frees the server before the blacklisting
  // object and the limiter.
  ~TLiaisonModuleServeurDonnees() override;

  TCvServeur* Serveur() const { return FServeur.get(); }
  TClassBlackListageClientServeur* BlackListage() const { return FBlackListage.get(); }
  TClassLimitationDemandeDePresence* Limitation() const { return FLimitation.get(); }

 private:
  // The socket of a failed connection: that client is disconnected.
  void FermerSocket(TCommunicationTcp* ASender, TIdSocket ASocket);
  void SurQueryActivation(const TypeContexteActivation& AContexte);
  void SurChangementActivation(TypeGenreEvenementChangementActivation AGenre, bool AActive);
  // The server's connection table into the view's.
  void SurChangementsClientsConnectes(uint32_t AIdentServeurDonnees,
                                      TypeGenreChangementTableCommunication AGenre,
                                      const TypeTableauInfosConnexions& AInfos);
  void RetirerClientsConnectes();

  TVueServeurDonnees& FVue;
  std::unique_ptr<TClassBlackListageClientServeur> FBlackListage;
  std::unique_ptr<TClassLimitationDemandeDePresence> FLimitation;
  IPtr<TCvServeur> FServeur;
  // The connections the bond put in the view's table.
  std::set<int32_t> FConnectes;
};

// The binder to install with SetLiaisonTransportServeurDonnees: each module
// created then gets a bond whose server ACreer builds.
TLiaisonTransportServeurDonnees LiaisonTransportServeurDonnees(
    TLiaisonModuleServeurDonnees::TCreationServeur ACreer);

}  // namespace tessaron
