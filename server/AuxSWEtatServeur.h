// The server's state as the SOAP state service of the browser administration
// reports it: whether the data server is active and which base is loaded,
// who is connected (TCP clients, then UDP presence clients), and which
// version runs. One adapter object, registered at start under
// IAuxSWEtatServeur, reads the network server, the list of open bases, the
// exclusive mode, the users base and the application information, and
// answers plain described records that the SOAP layer serialises.
//
// Nothing here is remotely callable by itself: the service that calls it
// checks the administrator. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "foundation/serialisation/InfoType.h"
#include "service/base/ListeNetBases.h"

namespace tessaron {

struct IServeur;
class TBaseXiUTI;
struct TypeClientIP;

enum TypeGenreProtocole : uint8_t { GP_Udp, GP_Tcp };
TS_DECRIRE_ENUM(TypeGenreProtocole, GP_Udp, GP_Tcp)

TS_DECRIRE_ENUM(TypeGenreBaseDemandeePourConnexion, GBDPC_Nul, GBDPC_BasePubliee,
                GBDPC_BaseAnneePrecedente, GBDPC_BaseArchive, GBDPC_BaseSauvegarde)

enum TypeStatutClientConnecte : uint8_t {
  SCC_AutoriseModif,
  SCC_AutoriseModifRestreinte,
  SCC_AutoriseConsult,
  SCC_DemandeModif,
  SCC_DemandeModifRestreinte,
  SCC_DemandeConsult,
  SCC_NonAutorise,
  SCC_DemandeInvite,
  SCC_DemandeAdmin,
  SCC_DemandeAutomatique
};
TS_DECRIRE_ENUM(TypeStatutClientConnecte, SCC_AutoriseModif, SCC_AutoriseModifRestreinte,
                SCC_AutoriseConsult, SCC_DemandeModif, SCC_DemandeModifRestreinte,
                SCC_DemandeConsult, SCC_NonAutorise, SCC_DemandeInvite, SCC_DemandeAdmin,
                SCC_DemandeAutomatique)

enum TypeGenreProduitCorvalis : uint8_t { GPCV_NEBRIX, GPCV_KIV, GPCV_MALVERO, GPCV_QT };
TS_DECRIRE_ENUM(TypeGenreProduitCorvalis, GPCV_NEBRIX, GPCV_KIV, GPCV_MALVERO, GPCV_QT)

enum TypeGenreClient : uint8_t {
  GC_Inconnu,
  GC_Controleur,
  GC_Serveur,
  GC_Client,
  GC_ServeurHttp,
  GC_Relais,
  GC_ServiceWeb
};
TS_DECRIRE_ENUM(TypeGenreClient, GC_Inconnu, GC_Controleur, GC_Serveur, GC_Client, GC_ServeurHttp,
                GC_Relais, GC_ServiceWeb)

struct TInfosEtatServeur {
  bool Actif = false;
  bool BaseChargee = false;
  UString NomBaseChargee;
  bool ModeExclusif = false;
};
TS_DECRIRE_RECORD(TInfosEtatServeur, (Actif, BaseChargee, NomBaseChargee, ModeExclusif))

struct TInfosClientConnecte {
  uint32_t IdentConnexion = 0;
  uint32_t IdentConnexionParent = 0;
  TypeGenreProtocole Protocole = GP_Udp;
  UString Poste;
  uint32_t AdresseIp = 0;  // host byte order
  int32_t PortTcp = 0;     // host byte order
  UString StrBaseDemandee;
  TypeGenreBaseDemandeePourConnexion GenreBaseDemandee = GBDPC_Nul;
  uint32_t GenreUtilisateur = 0;
  UString CodeUtilisateur;
  UString CodeUtilisateurEtendu;
  UString NomUtilisateur;
  UString Information;
  TypeStatutClientConnecte Statut = SCC_AutoriseModif;
  TypeGenreProduitCorvalis GenreProduit = GPCV_NEBRIX;
  TypeGenreClient Genre = GC_Inconnu;
  UString StrVersion;
  bool ModeExclusif = false;
  bool ModeExclusifVerrouille = false;
  TDateTime HeureConnexion;
  TDateTime HeureCourante;  // when the record was added to the list
};
TS_DECRIRE_RECORD(TInfosClientConnecte,
                  (IdentConnexion, IdentConnexionParent, Protocole, Poste, AdresseIp, PortTcp,
                   StrBaseDemandee, GenreBaseDemandee, GenreUtilisateur, CodeUtilisateur,
                   CodeUtilisateurEtendu, NomUtilisateur, Information, Statut, GenreProduit, Genre,
                   StrVersion, ModeExclusif, ModeExclusifVerrouille, HeureConnexion, HeureCourante))
using TArrayOfInfosClientConnecte = std::vector<TInfosClientConnecte>;

struct TInfosVersion {
  uint32_t NoVersion = 0;
  uint32_t NoSousVersion = 0;
  uint32_t NoRelease = 0;
  uint32_t NoSousRelease = 0;
  UString Millesime;
};
TS_DECRIRE_RECORD(TInfosVersion, (NoVersion, NoSousVersion, NoRelease, NoSousRelease, Millesime))

// The enumeration maps of the client records: a value outside the target
// enumeration gives its first value. A product is moved one place down
// (1..4 give GPCV_NEBRIX..GPCV_QT).
TypeGenreProduitCorvalis GenreProduitEtatServeur(uint8_t AProduit);
TypeGenreBaseDemandeePourConnexion GenreBaseEtatServeur(uint8_t AGenre);
TypeStatutClientConnecte StatutEtatServeur(uint8_t AStatut);
TypeGenreClient GenreClientEtatServeur(uint8_t AGenre);
// The client's version text, or the trimmed text after its first blank.
UString StrVersionEtatServeur(const UString& AVersion);

struct IAuxSWEtatServeur : public virtual IInterface {
  TS_INTERFACE(IAuxSWEtatServeur, "{BE2DF27A-53BF-4AC6-B1F2-00DFAD7B6664}");
  virtual TInfosEtatServeur GetInfosEtatServeur() = 0;
  virtual void GetClientsConnectes(TArrayOfInfosClientConnecte& AClients) = 0;
  virtual TInfosVersion GetInfosVersion() = 0;
};

// The adapter registered in the service locator; nil when none.
IPtr<IAuxSWEtatServeur> ExtensionAuxSWEtatServeur();

class TAuxSWEtatServeur : public TObjetInterfacable, public virtual IAuxSWEtatServeur {
 public:
  TS_CLASSE(TAuxSWEtatServeur, TObjetInterfacable)
  TS_INTERFACES(IAuxSWEtatServeur)
  using TSourceBaseUtilisateurs = std::function<TBaseXiUTI*()>;
  // ABaseUtilisateurs: the registered users base when unset.
  explicit TAuxSWEtatServeur(TSourceBaseUtilisateurs ABaseUtilisateurs = {});
  ~TAuxSWEtatServeur() override;

  // Raises the service locator's error when no network server or no
  // exclusive-mode state is registered.
  TInfosEtatServeur GetInfosEtatServeur() override;
  // TCP clients in the table's order, then the UDP presence clients; each
  // record's current time read as it is added (the scheduled tasks' clock).
  void GetClientsConnectes(TArrayOfInfosClientConnecte& AClients) override;
  // The application's version cut or extended to four numbers, its year.
  TInfosVersion GetInfosVersion() override;

 private:
  // The network server, taken from the service locator at the first use.
  IServeur& Serveur();
  TInfosClientConnecte ClientTcp(const TypeClientIP& AClient);

  IPtr<IServeur> FServeur;
  TSourceBaseUtilisateurs FBaseUtilisateurs;
};

// Registered by the server in place of its base.
class TAuxSWEtatServeurSco : public TAuxSWEtatServeur {
 public:
  TS_CLASSE(TAuxSWEtatServeurSco, TAuxSWEtatServeur)
  using TAuxSWEtatServeur::TAuxSWEtatServeur;
};

}  // namespace tessaron
