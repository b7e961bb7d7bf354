// A server of which the tests use only a few operations: it owns its event
// manager, is inactive, has no client, port or table, and does nothing when
// asked. A test derives from it and overrides what it watches.
#pragma once

#include "network/I_Serveur.h"

namespace tessaron::essai {

// Gives fixed neutral answers to the whole server interface, so a derived test writes only the
// overrides it needs. The setters drop their argument: a getter answers the same constant before
// and after them.
class TServeurNeutreEssai : public TObjetInterfacable, public virtual IServeur {
 public:
  TS_CLASSE(TServeurNeutreEssai, TObjetInterfacable)
  TS_INTERFACES(IServeur)
  TServeurNeutreEssai() : TObjetInterfacable(true) {}

  // Held by value and public: a test can raise events on it directly. The pointer given by
  // GetGestionnaireEvenements is valid only as long as this object lives.
  TGestionnaireInvocateursMultiples Gestionnaire;

  TGestionnaireInvocateursMultiples* GetGestionnaireEvenements() override { return &Gestionnaire; }
  // Stays false even after Activer, which changes no state and raises no event; a test that needs
  // an activation overrides this or raises the event itself through Gestionnaire.
  bool EstActif() override { return false; }
  bool EstActifTcp() override { return false; }
  void GetNbConnectesParGenre(TypeNbConnectesParGenre&) override {}
  void SetNomApplication(const UString&) override {}
  uint32_t GetServeurDonneesCourant() override { return 0; }
  void SetServeurDonneesCourant(uint32_t) override {}
  bool GetDeconnecterClientsMorts() override { return false; }
  void SetDeconnecterClientsMorts(bool) override {}
  // Both transports are reported as enabled although the server is inactive, and SetAvecUdp(false)
  // does not change that.
  bool GetAvecUdp() override { return true; }
  void SetAvecUdp(bool) override {}
  bool GetAvecTcp() override { return true; }
  void SetAvecTcp(bool) override {}
  UString GetPortLocalUdp() override { return {}; }
  void SetPortLocalUdp(const UString&) override {}
  UString GetPortLocalTcp() override { return {}; }
  void SetPortLocalTcp(const UString&) override {}
  UString GetPortUdp() override { return {}; }
  void SetPortUdp(const UString&) override {}
  UString GetPortTcp() override { return {}; }
  void SetPortTcp(const UString&) override {}
  UString GetAdresseLocaleTcp() override { return {}; }
  void SetAdresseLocaleTcp(const UString&) override {}
  // Null, not an empty table: code run against this server has to test the pointer before it
  // counts or reads clients.
  const TXiClientConnecte* GetTableClientsConnectes() override { return nullptr; }
  const TTablePresentsUdp* GetTableClientsPresents() override { return nullptr; }
  void DetacherBlackListage() override {}
  void EffacerBlackListe() override {}
  void Activer(const TypeContexteActivation&) override {}
  void Desactiver(const TypeContexteDesactivation&, bool) override {}
  void ReinitialiserPorts() override {}
  void DeconnecterClient(int32_t, TypeModeDeconnexionApplicatif) override {}
  void SetServeurDonneesClient(int32_t, uint32_t) override {}
  void SetServeurSecondaireClient(int32_t, uint32_t) override {}
  // The record passed by reference is left as the caller built it, so only the false result has a
  // meaning.
  bool GetClientConnecte(int32_t, TypeClientIP&) override { return false; }
  bool UtilisateurEstLogue(uint32_t) override { return false; }
  void GestionGenreBaseDemandee(int32_t, TypeGenreBaseDemandee, const UString&) override {}
};

}  // namespace tessaron::essai
