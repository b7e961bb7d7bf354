// The data server module: the object through which the server application
// runs the TCP data server of its base in service. This unit holds the least
// of it that a kind of base builds on:
// - TCvServeurDonnees, the data server seen from the module: its activity
//   (TCP and UDP parts), the identity of its data-server record, its
//   blacklisting and presence-limiting objects, and the slots of the events
//   that a module handles (the transport raises them; tests raise them too);
// - TParametresSecuriteServeurDonnees, the client/server security settings as
//   the module holds them, made by the factory that the application installs;
// - IInfosBasePublieeServeur, whether a base is published;
// - TModuleServeurDonnees, which creates them and keeps the stored form of the
//   base in service, handing the loaded base to its kind's SetBaseXi.
// Everything runs on the server's main thread.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "database/MotDePasseChiffre.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "foundation/serialisation/TypeProduitCorvalis.h"
#include "foundation/serialisation/TypeVersion.h"

namespace tessaron {

class TBaseXi;
class TNetBase;
class TGestionnaireInvocateursMultiples;

// Result codes of the identification, authentication and login answers.
enum TypeResultatReponseLogin : uint8_t {
  LoginOk = 0,
  UtilisateurDejaLogue = 1,
  MotDePasseIncorrect = 2,
  LoginInconnu = 3,
  GroupeInconnu = 4,
  ConnexionRefusee = 6,
  GenreClientNonAutorise = 7,
};

// The kind of person a client logs in as.
enum TypeModeDeLogin : uint8_t { ML_ModeAdministratif, ML_ModeEnseignant, ML_VieScolaire };

// Whether a base is published by the data server.
struct IInfosBasePublieeServeur : public virtual IInterface {
  TS_INTERFACE(IInfosBasePublieeServeur, "{5B5CFB38-0949-4BF0-827B-2ED9464F67EC}");
  virtual bool GetEtatCharge() = 0;
  virtual void SetEtatCharge(bool AValeur) = 0;
};

// Whether the exclusive mode is in force (registered by its manager).
struct IConsultationEtatModeExclusif : public virtual IInterface {
  TS_INTERFACE(IConsultationEtatModeExclusif, "{19A0488E-871A-4A51-95C1-8135CB9E4BCD}");
  virtual bool ModeExclusifEnCours() = 0;
};

// The data server's blacklisting of peers and limiting of their presence;
// their rules belong to the transport.
class TBlackListage : public TObjetInterfacable {
 public:
  TS_CLASSE(TBlackListage, TObjetInterfacable)
  TBlackListage() : TObjetInterfacable(true) {}
};

class TLimitationPresence : public TObjetInterfacable {
 public:
  TS_CLASSE(TLimitationPresence, TObjetInterfacable)
  TLimitationPresence() : TObjetInterfacable(true) {}
};

// The outputs of a login with an encrypted block: the decrypted 16 bytes, the
// kind found, the person's login, password, Ident and name. AAutre is an
// output that the school module leaves untouched. Never traced nor dumped:
// it holds a password and the decrypted bytes.
struct TypeSortiesLoginChiffre {
  std::array<uint8_t, 16> Dechiffre{};
  TypeModeDeLogin GenreTrouve = ML_ModeAdministratif;
  uint32_t Autre = 0;
  TypeLoginChiffre Login;
  TypeMotDePasseChiffre MotDePasse;
  uint32_t IdentPersonne = 0;
  UString Nom;
};

// A connection of the data server as the connection-table events report it.
struct TypeInfosConnexion {
  int32_t IdentConnexion = 0;
  int32_t GenreClient = 0;
  uint32_t IdentServeurDonnees = 0;
  uint32_t IdentServeurSecondaire = 0;
};
using TypeTableauInfosConnexions = std::vector<TypeInfosConnexion>;

enum TypeGenreChangementTableCommunication : uint8_t {
  GCTC_Initialisation,
  GCTC_Finalisation,
  GCTC_Creation,
  GCTC_Modification,
  GCTC_Suppression,
};

class TCvServeurDonnees {
 public:
  using TEvenement = std::function<void()>;
  // Product of the client, Ident of the person, its encrypted login, out code.
  using TIdentification =
      std::function<bool(TypeProduitCorvalis, uint32_t, const TypeLoginChiffre&, TypeResultatReponseLogin&)>;
  // Block, its length, the kind sought, the second key, then the outputs:
  // the number of persons whose credentials decrypt the block.
  using TLoginChiffre = std::function<int32_t(const uint8_t*, int32_t, TypeModeDeLogin, const TypeLoginChiffre&,
                                              TypeSortiesLoginChiffre&)>;

  TCvServeurDonnees(UString ANomApplication, TypeProduitCorvalis AProduit, UString APortTcp, UString APortUdp,
                    uint16_t AProduitsCompatibles);

  // Active when its TCP part or its UDP part is.
  bool EstActif() const { return FTcpActif || FUdpActif; }
  // Sets the TCP part's activity and raises OnActivationTcp or
  // OnDesactivationTcp when it changes.
  void SetTcpActif(bool AActif);
  void SetUdpActif(bool AActif) { FUdpActif = AActif; }
  uint32_t GetIdentServeurDonnees() const { return FIdentServeurDonnees; }
  void SetIdentServeurDonnees(uint32_t AIdent) { FIdentServeurDonnees = AIdent; }

  // The number of persons that the handler finds for the block (0 without
  // handler); the data server accepts the login only when it is exactly 1.
  int32_t IdentifierLoginChiffre(const uint8_t* ABloc, int32_t ATaille, TypeModeDeLogin AGenre,
                                 const TypeLoginChiffre& ALoginInvite, TypeSortiesLoginChiffre& ASorties);

  const UString& NomApplication() const { return FNomApplication; }
  TypeProduitCorvalis Produit() const { return FProduit; }
  const UString& PortTcp() const { return FPortTcp; }
  const UString& PortUdp() const { return FPortUdp; }
  uint16_t ProduitsCompatibles() const { return FProduitsCompatibles; }
  const IPtr<TBlackListage>& BlackListage() const { return FBlackListage; }
  const IPtr<TLimitationPresence>& LimitationPresence() const { return FLimitationPresence; }

  // The table of connected clients: a connection with its client's version.
  // Adding notifies GCTC_Creation; removing an unknown identity does nothing,
  // a known one notifies GCTC_Suppression with its record.
  using TChangementTableConnexions = std::function<void(
      uint32_t AIdentServeurDonnees, TypeGenreChangementTableCommunication, const TypeTableauInfosConnexions&)>;
  void AjouterClientConnecte(const TypeInfosConnexion& AInfos, const TypeVersion& AVersion);
  void SupprimerClientConnecte(int32_t AIdentConnexion);
  // The client of that connection identity: false when unknown.
  bool TrouverClientConnecte(int32_t AIdentConnexion, TypeVersion& AVersion) const;
  // Subscribers of the connection-table events, called in subscription
  // order; the number returned unsubscribes.
  int32_t AbonnerChangementTableConnexions(TChangementTableConnexions AAbonne);
  void DesabonnerChangementTableConnexions(int32_t ANumero);

  TEvenement OnActivationTcp;
  TEvenement OnDesactivationTcp;
  TEvenement OnChangementUtilisateur;
  TEvenement OnChangementGroupeUtilisateurs;
  TEvenement OnChangementAffectationUtilisateur;
  TIdentification OnIdentificationProfesseur;
  TIdentification OnIdentificationPersonnel;
  TLoginChiffre OnIdentificationBaseScolaire;

 private:
  UString FNomApplication;
  TypeProduitCorvalis FProduit;
  UString FPortTcp;
  UString FPortUdp;
  uint16_t FProduitsCompatibles;
  bool FTcpActif = false;
  bool FUdpActif = false;
  uint32_t FIdentServeurDonnees = 0;
  IPtr<TBlackListage> FBlackListage;
  IPtr<TLimitationPresence> FLimitationPresence;
  struct TClientConnecte {
    TypeInfosConnexion Infos;
    TypeVersion Version;
  };
  std::map<int32_t, TClientConnecte> FClientsConnectes;
  std::vector<std::pair<int32_t, TChangementTableConnexions>> FAbonnesConnexions;
  int32_t FDernierAbonne = 0;
  void NotifierChangementTableConnexions(TypeGenreChangementTableCommunication AGenre,
                                         const TypeTableauInfosConnexions& AInfos);
};

// The client/server security settings as the module holds them. They drive
// the transport's blacklisting and presence limiter, so they are built above
// this layer, by the factory that the application installs; the module then
// loads, names, arms and publishes them.
class TParametresSecuriteServeurDonnees : public TObjetInterfacable {
 public:
  TS_CLASSE(TParametresSecuriteServeurDonnees, TObjetInterfacable)
  TParametresSecuriteServeurDonnees() : TObjetInterfacable(true) {}
  // Reads the stored settings and applies them; raises when the stored text
  // is refused (the values in force stay).
  virtual void ChargerEtInitialiser() = 0;
  // The folders of the connection log: the journals', then the log's own.
  virtual void SetNomsRepertoiresLog(const UString& AJournal, const UString& ALog) = 0;
  virtual void ArmerTimer() = 0;
  // The interface the module publishes them under in the service locator.
  virtual TGUID GuidAdministration() const = 0;
};

// AParametres: the application settings (not owned, may be nil); nil: no
// settings for that module.
using TFabriqueParametresSecurite =
    std::function<IPtr<TParametresSecuriteServeurDonnees>(IInterface* AParametres)>;
// The factory the data server modules created from now on use (empty: none).
void SetFabriqueParametresSecurite(TFabriqueParametresSecurite AFabrique);
const TFabriqueParametresSecurite& GetFabriqueParametresSecurite();

// Published while the module has a base in service.
class TImplInfosBasePublieeServeur : public TObjetInterfacable, public virtual IInfosBasePublieeServeur {
 public:
  TS_CLASSE(TImplInfosBasePublieeServeur, TObjetInterfacable)
  TS_INTERFACES(IInfosBasePublieeServeur)
  TImplInfosBasePublieeServeur() : TObjetInterfacable(true) {}
  bool GetEtatCharge() override { return FEtatCharge; }
  void SetEtatCharge(bool AValeur) override { FEtatCharge = AValeur; }

 private:
  bool FEtatCharge = false;
};

class TModuleServeurDonnees {
 public:
  // AParametres: the application settings; AGestionnaireInvocateurs: the
  // invokers manager (neither owned, either may be nil). The name, product,
  // ports and compatible products go to the data server.
  TModuleServeurDonnees(IInterface* AParametres, TGestionnaireInvocateursMultiples* AGestionnaireInvocateurs,
                        UString ANomApplication, TypeProduitCorvalis AProduit, UString APortTcp, UString APortUdp,
                        uint16_t AProduitsCompatibles);
  virtual ~TModuleServeurDonnees();
  TModuleServeurDonnees(const TModuleServeurDonnees&) = delete;
  TModuleServeurDonnees& operator=(const TModuleServeurDonnees&) = delete;

  // The stored form of the base in service (not owned; nil for none) changes:
  // the published state follows and SetBaseXi receives its loaded base.
  void SetNetBase(TNetBase* ANetBase);
  TNetBase* GetNetBase() const { return FNetBase; }

  TCvServeurDonnees& Serveur() { return FServeur; }
  IInfosBasePublieeServeur* InfosBasePubliee() const { return FInfosBasePubliee.get(); }
  IInterface* Parametres() const { return FParametres; }
  TGestionnaireInvocateursMultiples* GestionnaireInvocateurs() const { return FGestionnaireInvocateurs; }

 protected:
  // Receives the loaded base of the base in service, nil when there is none.
  virtual void SetBaseXi(TBaseXi* ABase) = 0;

 private:
  IInterface* FParametres;
  TGestionnaireInvocateursMultiples* FGestionnaireInvocateurs;
  TCvServeurDonnees FServeur;
  IPtr<IInfosBasePublieeServeur> FInfosBasePubliee;
  TNetBase* FNetBase = nullptr;
};

}  // namespace tessaron
