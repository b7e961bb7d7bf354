// The users-base manager of the server: it owns the users base (TBaseXiUTI)
// and its file base (TNetBaseUTI) for the server's life, opens or creates
// the ".profils" file at start-up (Charger and its codes), writes it, copies
// the users base into and out of streams (whole, or only its users, groups,
// assignments and Live@edu accounts), and replaces it by another file.
//
// Whatever fails, the users file is never lost: an unreadable file is moved
// aside under a dated name before a new one takes its place, a stream is
// read whole into a separate pair before the installed base changes and
// applied to it in one transaction, and every write replaces the file
// through the file base's crash-safe write.
#pragma once

#include <cstdint>

#include "database/NetBaseUTI.h"

namespace tessaron {

class TGestionnaireInvocateursMultiples;
struct IInterlocuteur;

// Makes a users base and its file base at a rank; the caller owns both (the
// base is freed with Detruire once its file base is released).
struct IInstanciateurBaseUtilisateurs : public virtual IInterface {
  TS_INTERFACE(IInstanciateurBaseUtilisateurs, "{8E3C1A52-7B4D-4F09-9D26-C5A1E0F3B784}");
  virtual void InstancierBaseUTI(uint32_t ARang, TBaseXiUTI*& ABaseXi,
                                 IPtr<TNetBaseUTI>& ANetBase) = 0;
};

// The users bases of a product: its file base configured with the product,
// version number 2 and the accepted products, opened shared or not; in
// server mode (AModeServeur), in single-server mode (a new file names its
// own data server). InstancierBaseUTI runs CreerBase, then SurNetBaseCreee;
// a failing step frees both and raises.
class TInstanciateurBaseUTI : public TObjetInterfacable,
                              public virtual IInstanciateurBaseUtilisateurs {
 public:
  TS_CLASSE(TInstanciateurBaseUTI, TObjetInterfacable)
  TS_INTERFACES(IInstanciateurBaseUtilisateurs)
  // AGestionnaire (not owned) receives the bases' notifications; it must
  // outlive them.
  TInstanciateurBaseUTI(TGestionnaireInvocateursMultiples* AGestionnaire,
                        TypeProduitCorvalis AProduit, uint16_t AProduitsAcceptes,
                        bool AOuverturePartagee, bool AModeServeur = false)
      : TObjetInterfacable(true),
        FGestionnaire(AGestionnaire),
        FProduit(AProduit),
        FProduitsAcceptes(AProduitsAcceptes),
        FOuverturePartagee(AOuverturePartagee),
        FModeServeur(AModeServeur) {}
  void InstancierBaseUTI(uint32_t ARang, TBaseXiUTI*& ABaseXi, IPtr<TNetBaseUTI>& ANetBase) final;

  bool ModeServeur() const { return FModeServeur; }
  TypeProduitCorvalis Produit() const { return FProduit; }
  uint16_t ProduitsAcceptes() const { return FProduitsAcceptes; }

 protected:
  // The users base and its file base, configured.
  virtual void CreerBase(uint32_t ARang, TBaseXiUTI*& ABaseXi, IPtr<TNetBaseUTI>& ANetBase);
  // After CreerBase; nothing here.
  virtual void SurNetBaseCreee(uint32_t, TBaseXiUTI*, TNetBaseUTI*) {}

 private:
  TGestionnaireInvocateursMultiples* FGestionnaire;
  TypeProduitCorvalis FProduit;
  uint16_t FProduitsAcceptes;
  bool FOuverturePartagee;
  bool FModeServeur;
};

// The interlocutor the server's users base is published on.
inline constexpr uint32_t KInterlocuteurPublicationBaseUTI = 8;

// The server's users bases: once made, the users-base services
// (service/hosting/ProxiesServicesLocauxUTI.h) become the file base's list
// of invocable services, the client/server proxy list of the base's
// multicast manager is emptied, and the installed base (rank 0) is
// published on interlocutor 8 with its serialisation context, unless the
// file base is marked not to be (SansPublicationApresFlux); the list is
// withdrawn from it when freed with the file base.
class TInstanciateurBaseUTIServeur : public TInstanciateurBaseUTI {
 public:
  TS_CLASSE(TInstanciateurBaseUTIServeur, TInstanciateurBaseUTI)
  using TInstanciateurBaseUTI::TInstanciateurBaseUTI;
  // Interlocutor 8 of the manager of interlocutors; nil when there is none.
  virtual IPtr<IInterlocuteur> GetInterlocuteurPublication();

 protected:
  // The list of services, the managers of the initial records that create
  // through it, then the publication.
  void SurNetBaseCreee(uint32_t ARang, TBaseXiUTI* ABaseXi, TNetBaseUTI* ANetBase) override;
  // The common managers here (service/hosting/ArticlesInitiauxUTI.h).
  virtual void DeclarerArticlesInitiaux(TBaseXiUTI* ABaseXi);
};

// The users base of the timetable server: server mode, single-server mode,
// its product (2) and accepted products (none), and the school's
// interventions at read (school/files/ImplInterventionBaseUtilisateursSCO.h).
class TInstanciateurBaseUTIScoServeur : public TInstanciateurBaseUTIServeur {
 public:
  TS_CLASSE(TInstanciateurBaseUTIScoServeur, TInstanciateurBaseUTIServeur)
  explicit TInstanciateurBaseUTIScoServeur(TGestionnaireInvocateursMultiples* AGestionnaire,
                                           TypeProduitCorvalis AProduit = PCV_KIV,
                                           uint16_t AProduitsAcceptes = 0,
                                           bool AAvecArticlesVieScolaire = false)
      : TInstanciateurBaseUTIServeur(AGestionnaire, AProduit, AProduitsAcceptes, false, true),
        FAvecArticlesVieScolaire(AAvecArticlesVieScolaire) {}
  // The school-life groups and users among the initial records.
  bool AvecArticlesVieScolaire() const { return FAvecArticlesVieScolaire; }

 protected:
  void CreerBase(uint32_t ARang, TBaseXiUTI*& ABaseXi, IPtr<TNetBaseUTI>& ANetBase) override;
  // The school's (school/files/ArticlesInitiauxUTISCO.h).
  void DeclarerArticlesInitiaux(TBaseXiUTI* ABaseXi) override;

 private:
  bool FAvecArticlesVieScolaire;
};

// Codes of Charger.
enum TypeCodeChargementBaseUTI : int32_t {
  CBU_SansNom = 0,     // no file name
  CBU_Lu = 1,          // existing file read
  CBU_Remplace = 2,    // unreadable file moved aside, a new one created
  CBU_Verrouille = 3,  // held by another process, or unreadable and no new file
  CBU_Cree = 4,        // no file, a new one created
  CBU_CreationImpossible = 5,
  CBU_EcritureImpossible = 6  // read or created, but the verification write failed
};

// IGestionNetBaseUtilisateurs: database/NetBaseUTI.h.

class TGestionBaseUtilisateurs : public TObjetInterfacable,
                                 public virtual IGestionNetBaseUtilisateurs {
 public:
  TS_CLASSE(TGestionBaseUtilisateurs, TObjetInterfacable)
  TS_INTERFACES(IGestionBaseUtilisateurs, IGestionNetBaseUtilisateurs)
  // ANomFichier: the file's name, joined to the application's data folder
  // (the full path stays empty when either is missing).
  TGestionBaseUtilisateurs(IPtr<IInstanciateurBaseUtilisateurs> AInstanciateur,
                           const UString& ANomFichier);
  ~TGestionBaseUtilisateurs() override;

  // --- IGestionBaseUtilisateurs.
  TBaseXiUTI* GetBaseUtilisateurs() override { return FBaseXiUTI; }

  // --- IGestionNetBaseUtilisateurs.
  TNetBaseUTI* GetNetBase() override { return FNetBaseUTI.get(); }
  void GetNomFichier(UString& ANomFichier) override { ANomFichier = FNomFichier; }
  void SetNomFichier(const UString& ANomFichier) override { FNomFichier = ANomFichier; }
  // A new pair at rank 0 with the users-file lock handler.
  void Initialiser() override;
  // Closes the file and frees the pair.
  void Liberer() override;
  // A separate pair at rank 1, owned by the caller.
  void CreerBaseUTI(TBaseXiUTI*& ABaseXiUTI, IPtr<TNetBaseUTI>& ANetBaseUTI) override;
  // Opens or creates the users file (TypeCodeChargementBaseUTI); never raises.
  int32_t Charger(bool AVerifierEcriture) override;
  // Through a sized binary formatter: the stored tables (all, or the users'
  // four), then the servers' states.
  void EcrireDansFlux(TStream* AFlux, bool AAvecSelection) override;
  // Reads what EcrireDansFlux wrote from the start of AFlux into a separate
  // pair, then brings the installed base in line in one transaction, whose
  // commit writes its file (a failed write is journalled). A bad stream, or
  // one that the installed base refuses on the way, raises and leaves the
  // installed base (tables, indexes, counters) and its file unchanged.
  void LireDepuisFlux(TStream* AFlux, bool ARemplacerTout) override;
  // Copies AFichier over the users file, then reloads it from there in every
  // case. Raises the reading message when AFichier is unreadable, and
  // "Erreur relecture fichier profils suite à remplacement" when the reload
  // does not read it.
  bool Remplacer(const UString& AFichier) override;
  // True without writing when the file is open read-only; false (journalled)
  // when the write fails.
  bool Ecrire() override;
  // The stored tables read from AFormateur into a separate pair, then the
  // installed base brought in line table by table in one transaction:
  // records of the same Ident updated, others created, those missing deleted
  // (references to the kept objects stay valid); tables absent from the data
  // are left as they are. A refusal raises and changes nothing.
  void RemplacerDonnees(IFormatter* AFormateur) override;
  // The stream of the open users file; nil without file base, file or formatter.
  TStream* GetFluxFichier() override;

 private:
  // 0 read, 1 lock refused, 2 unreadable (AMessage says why).
  int32_t LireFichier(const UString& AFichier, const TypeModesOuverture& AModes, UString& AMessage);
  bool CreerFichier(UString& AMessage);
  // Moves the unreadable users file aside (dated name, mode 0600) and
  // journals it; false when it stays in place.
  bool MettreDeCoteFichierIllisible();
  // EInvalidOperation between Liberer and Initialiser.
  void VerifierInitialise() const;

  IPtr<IInstanciateurBaseUtilisateurs> FInstanciateur;
  UString FNomFichier;
  TBaseXiUTI* FBaseXiUTI = nullptr;
  IPtr<TNetBaseUTI> FNetBaseUTI;
};

}  // namespace tessaron
