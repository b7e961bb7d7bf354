// The connected users as the administration shows them: one display row per
// connection, filled from the network server's tables of TCP clients and of
// present UDP clients and from the exclusive mode in force; the actions on
// those connections (disconnect, send a message); and the internal message a
// server sends a client. TServiceInfosServeur (ImplServiceInfosServeur.h)
// answers the clients from these rows. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/serialisation/Serialisation.h"
#include "foundation/serialisation/TypeVersion.h"
#include "network/I_Serveur.h"

namespace tessaron {

TS_RESOURCESTRING(RS_MessageDuServeur, u"Message du Serveur");
TS_RESOURCESTRING(RS_EnvoiMessageInterneIndisponible,
                  u"Aucun envoi de message interne n'est disponible sur ce serveur");
TS_RESOURCESTRING(RS_ModeExclusifIndisponible, u"Erreur interne : aucun état du mode exclusif");

// The identity of a guest connection, which counts as no client.
inline constexpr char16_t KStrIdentiteInvite[] = u"Invité";
// StrIdentite and StrBase of a present UDP client.
inline constexpr char16_t KStrSansObjet[] = u"-";

// One display row.
struct TypeAffUtilisateurConnecte {
  uint32_t IdentConnexion = 0;
  uint32_t IdentConnexionParent = 0;
  bool Affiche = false;
  bool Deploye = false;
  TypeDefinitionProtocole Protocole = UDP;
  TypeGenreProcess GenreClient = GP_Inconnu;
  TypeStatutConnection Statut = AutoriseModif;
  TypeProduitCorvalis Produit = PCV_NONASSIGNE;
  UString Poste;
  TypeVersion Version;
  UString StrVersion;
  UString StrIdentite;
  UString StrBase;
  TypeGenreBaseDemandee GenreBaseDemandee = GBD_Nul;
  uint8_t GenreUtilisateur = 0;
  TDateTime HeureConnexion;
  uint32_t TailleRecu = 0;
  uint32_t TailleTotale = 0;
  bool ModeExclusif = false;
  bool ModeExclusifVerrouille = false;
  friend bool operator==(const TypeAffUtilisateurConnecte&,
                         const TypeAffUtilisateurConnecte&) = default;
};
TS_DECRIRE_RECORD(TypeAffUtilisateurConnecte,
                  (IdentConnexion, IdentConnexionParent, Affiche, Deploye, Protocole, GenreClient,
                   Statut, Produit, Poste, Version, StrVersion, StrIdentite, StrBase,
                   GenreBaseDemandee, GenreUtilisateur, HeureConnexion, TailleRecu, TailleTotale,
                   ModeExclusif, ModeExclusifVerrouille))
using TAffUtilisateurConnecteDynArray = std::vector<TypeAffUtilisateurConnecte>;

// The station of a client record: "host : port" with a host name, else
// "address:port" (the port in the host's order); for a secondary connection
// only the text before the first ":".
UString PosteClient(const TypeClientIP& AClient);

// The display table: rows numbered from 1 in the order they were added, and
// two sorted views of row numbers: the shown rows by protocol (TCP first),
// main connection, connection, user kind and identity; every row by
// protocol and main connection. Both are stable: equal keys keep their
// order of addition.
class TAffichageListeUtilisateurConnecte {
 public:
  void Vider() { FLignes.clear(); }
  // Adds a row, shown and expanded; returns its number.
  uint32_t AjouterUtilisateurConnecte(TypeAffUtilisateurConnecte ALigne);
  size_t Nombre() const { return FLignes.size(); }
  // Raises EExceptionArticleInexistant for a number that is no row.
  const TypeAffUtilisateurConnecte& Ligne(uint32_t ANumero) const;
  const std::vector<TypeAffUtilisateurConnecte>& Lignes() const { return FLignes; }
  std::vector<uint32_t> VueAffichees() const;
  std::vector<uint32_t> VueToutes() const;

  bool FServeurModeExclusif = false;

 private:
  std::vector<TypeAffUtilisateurConnecte> FLignes;
};

// Whoever shows the list asks for a refresh through this.
struct IObservateurUtilisateursConnectes : public virtual IInterface {
  TS_INTERFACE(IObservateurUtilisateursConnectes, "{0F4C5B8E-6D2A-4E0B-9B71-3C8A2D51E7F4}");
  virtual void Rafraichir() = 0;
};

// Sends an internal message to a connection; looked up in the service
// locator (the server registers none).
struct IEnvoiMessageInterne : public virtual IInterface {
  TS_INTERFACE(IEnvoiMessageInterne, "{C83BDB59-5A5C-4F9C-9CCE-69CEE35AC236}");
  virtual void EnvoyerMessageInterne(uint32_t AIdentConnexion,
                                     const IPtr<IInterface>& AMessage) = 0;
};

// The contract between a display table and whoever acts on the connections.
struct IActionAffichageUtilisateurConnecte : public virtual IInterface {
  TS_INTERFACE(IActionAffichageUtilisateurConnecte, "{A24FFF76-A2C1-48A6-94BB-39C43F5F3654}");
  virtual void RemplirListe(TAffichageListeUtilisateurConnecte& ATable) = 0;
  virtual void DeconnecterClient(uint32_t AIdentConnexion, TypeModeDeconnexionApplicatif AMode) = 0;
  virtual void EnvoyerMessage(uint32_t AIdentConnexion, const UString& ATexte) = 0;
  virtual void SetObservateur(const IPtr<IObservateurUtilisateursConnectes>& AObservateur) = 0;
  virtual uint32_t GetIdentConnexionPropre() = 0;
  virtual bool CaptureFenetresAutorisee() = 0;
  // Asks that client for a capture of its windows.
  virtual void CapturerFenetres(uint32_t AIdentConnexion) = 0;
};

// The server's side: the rows of its network server, the exclusive mode and
// the locks from the registered IConsultationEtatModeExclusif (none: never
// in it, never locked).
class TActionUtilisateursConnectesServeur : public TObjetInterfacable,
                                            public virtual IActionAffichageUtilisateurConnecte {
 public:
  TS_CLASSE(TActionUtilisateursConnectesServeur, TObjetInterfacable)
  TS_INTERFACES(IActionAffichageUtilisateurConnecte)
  // AServeur: kept. AConnexionsTcpSeules: leave the present UDP clients out.
  // The observer is asked to refresh at every change of the connected or
  // present clients (events of AServeur's manager) and of the exclusive
  // mode or its lock (AGestionnaireApplication, the application's manager; not owned,
  // outlives this object; nil: not followed).
  TActionUtilisateursConnectesServeur(
      IPtr<IServeur> AServeur, bool AConnexionsTcpSeules,
      TGestionnaireInvocateursMultiples* AGestionnaireApplication = nullptr);

  void RemplirListe(TAffichageListeUtilisateurConnecte& ATable) override;
  void DeconnecterClient(uint32_t AIdentConnexion, TypeModeDeconnexionApplicatif AMode) override;
  // Raises RS_EnvoiMessageInterneIndisponible when no sender is registered.
  void EnvoyerMessage(uint32_t AIdentConnexion, const UString& ATexte) override;
  void SetObservateur(const IPtr<IObservateurUtilisateursConnectes>& AObservateur) override {
    FObservateur = AObservateur;
  }
  uint32_t GetIdentConnexionPropre() override { return 0; }
  bool CaptureFenetresAutorisee() override { return true; }
  // Sends the order on a single-client interlocutor of AServeur; the answer,
  // from that connection only, is written by EnregistrerCaptures into a new
  // folder "CapturesClients<GUID>" of the private temporary folder. Nothing
  // is opened. A request still unanswered when this object goes is dropped.
  void CapturerFenetres(uint32_t AIdentConnexion) override;

 protected:
  ~TActionUtilisateursConnectesServeur() override;

 private:
  void Abonner(bool AAbonner);
  void Rafraichir() {
    if (FObservateur) FObservateur->Rafraichir();
  }
  void SurChangementClientsPresents() { Rafraichir(); }
  void SurChangementsClientsConnectes(uint32_t, TypeGenreChangementTableCommunication,
                                      const TypeTableauInfosConnexions&) {
    Rafraichir();
  }
  void SurChangementModeExclusif(bool, int32_t, int32_t, bool, uint8_t, int32_t, uint32_t) {
    Rafraichir();
  }
  void SurChangementVerrouModeExclusif(bool, int32_t, int32_t) { Rafraichir(); }

  IPtr<IServeur> FServeur;
  IPtr<IObservateurUtilisateursConnectes> FObservateur;
  bool FConnexionsTcpSeules;
  TGestionnaireInvocateursMultiples* FGestionnaireServeur = nullptr;
  TGestionnaireInvocateursMultiples* FGestionnaireApplication;
};

// An internal message: title and text, two bytes and two texts that the
// server leaves at 0 and empty, written in that order.
class TMessageInterne : public TObjetSerialisable {
 public:
  TS_CLASSE(TMessageInterne, TObjetSerialisable)
  TMessageInterne() : TObjetSerialisable(true) {}
  void Serialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;

  UString FTitre;
  UString FTexte;
  uint8_t FOctet1 = 0;
  uint8_t FOctet2 = 0;
  UString FTexte1;
  UString FTexte2;

 protected:
  ~TMessageInterne() override = default;
};

// The counts of NombreClientsConnectes over the TCP clients table.
struct TypeNombresClientsConnectes {
  uint32_t NbClientDirects = 0;
  uint32_t NbClientViaRelais = 0;
  uint32_t NbRelais = 0;
  bool DemandeurViaRelais = false;
};
TypeNombresClientsConnectes CompterClientsConnectes(const TXiClientConnecte& ATable,
                                                    uint32_t AIdentDemandeur);

}  // namespace tessaron
