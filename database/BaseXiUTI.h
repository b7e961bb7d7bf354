// The users base: a small base of its own, apart from the school base, that
// lists the data servers of the installation and their secondary servers,
// the Live@edu accounts, the user groups with their permission level and
// rights, the users with their encrypted login and password, and the
// assignment of each user to a group on each data server.
//
// The user table's unique login index compares decrypted logins with case
// and diacritics ignored; each login's sort key is kept per container, so
// that a search decrypts the key searched once and no stored login again.
// A new base gets its protected initial articles (the supervisor "SPR", the
// guest "INV" and the group "Administration") from its initial-article
// managers (InitialiserNouvelleBase); a base read from its file finds them
// again.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "database/MotDePasseChiffre.h"
#include "database/XiServeursDonnees.h"
#include "database/XiVoviVev.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Ensembles.h"

namespace tessaron {

enum TypeGenreUtilisateur : uint8_t { GU_SuperUtilisateur, GU_Invite, GU_ENT, GU_SSO, GU_Standard };
TS_DECRIRE_ENUM(TypeGenreUtilisateur, GU_SuperUtilisateur, GU_Invite, GU_ENT, GU_SSO, GU_Standard)

// Permission level of a group.
enum TypeGenreAutorisation : uint8_t { GA_Admin, GA_Modif, GA_ModifRestreinte, GA_Consult };
TS_DECRIRE_ENUM(TypeGenreAutorisation, GA_Admin, GA_Modif, GA_ModifRestreinte, GA_Consult)

// Business kind of a client.
enum TypeGenreClientMetier : uint8_t { GCM_KIV, GCM_VIESCOLAIRE };
TS_DECRIRE_ENUM(TypeGenreClientMetier, GCM_KIV, GCM_VIESCOLAIRE)

// Per client kind: whether a group's members may connect with it, and the
// group's rights in it.
using TypeConnexionAutoriseeGenreClientMetier = TTableauEnum<TypeGenreClientMetier, bool>;
using TypeDroitsGenreClientMetier = TTableauEnum<TypeGenreClientMetier, std::vector<uint8_t>>;

// The tables of a users base and the kinds of their changes, as the
// modification orders of the users base name them.
enum TypeGenreTableBU : uint8_t {
  GT_ServeurDonnees,
  GT_ServeurSecondaire,
  GT_Utilisateur,
  GT_GroupeUtilisateurs,
  GT_AffectationUtilisateur
};
TS_DECRIRE_ENUM(TypeGenreTableBU, GT_ServeurDonnees, GT_ServeurSecondaire, GT_Utilisateur,
                GT_GroupeUtilisateurs, GT_AffectationUtilisateur)
enum TypeGenreModifBU : uint8_t { GM_Creation, GM_Modification, GM_Suppression };
TS_DECRIRE_ENUM(TypeGenreModifBU, GM_Creation, GM_Modification, GM_Suppression)

TS_RESOURCESTRING(RS_NomSuperviseur, u"Superviseur");
TS_RESOURCESTRING(RS_LibelleUtilisateur, u"%s %s %s");

// Logins and name of the initial articles.
inline constexpr char16_t CLoginSuperviseur[] = u"SPR";
inline constexpr char16_t CLoginInvite[] = u"INV";
inline constexpr char16_t CNomGroupeAdministration[] = u"Administration";

class TInfosTransactionBaseUTI;

struct TypeGroupeUtilisateurs {
  uint32_t Ident = 0;
  UString Nom;  // unique
  TypeGenreAutorisation Autorisations = GA_Modif;
  TypeConnexionAutoriseeGenreClientMetier ConnexionAutorisee;
  // Bit sets of functional rights per kind of client.
  TypeDroitsGenreClientMetier Droits;
  bool DeconnexionAuto = false;
  uint32_t DelaiDeconnexion = 7200;
  bool Synchronise = true;
  uint32_t NumeroVoviVev = 0;
};
TS_DECRIRE_RECORD(TypeGroupeUtilisateurs,
                  (Ident, Nom, Autorisations, ConnexionAutorisee, Droits, DeconnexionAuto,
                   DelaiDeconnexion, Synchronise, NumeroVoviVev))

struct TypeUtilisateur {
  uint32_t Ident = 0;
  TypeGenreUtilisateur GenreUtilisateur = GU_Standard;
  UString Civilite;
  UString Nom;  // (Nom, Prenom) unique
  UString Prenom;
  TypeLoginChiffre LoginUtilisateur;  // unique, case and diacritics ignored
  TypeMotDePasseChiffre MotDePasse;
  bool MDPModifiable = false;
  bool AdminPotentiel = true;
  UString Email;
  UString NumTelephoneFixe;
  UString NumTelephonePortable;
  UString IdentifiantLDAP;
  UString IdentifiantCAS;
  uint32_t NumeroVoviVev = 0;
  bool Synchronise = true;
};
TS_DECRIRE_RECORD(TypeUtilisateur,
                  (Ident, GenreUtilisateur, Civilite, Nom, Prenom, LoginUtilisateur, MotDePasse,
                   MDPModifiable, AdminPotentiel, Email, NumTelephoneFixe, NumTelephonePortable,
                   IdentifiantLDAP, IdentifiantCAS, NumeroVoviVev, Synchronise))

// On this data server, this user belongs to this group.
struct TypeAffectationUtilisateur {
  uint32_t Ident = 0;
  uint32_t NumeroServeurDonnees = 0;
  uint32_t NumeroGroupeUtilisateurs = 0;
  uint32_t NumeroUtilisateur = 0;
  bool Synchronise = true;
};
TS_DECRIRE_RECORD(TypeAffectationUtilisateur,
                  (Ident, NumeroServeurDonnees, NumeroGroupeUtilisateurs, NumeroUtilisateur,
                   Synchronise))

class TXiGroupeUtilisateurs : public TXiSynchroniseUTI<TypeGroupeUtilisateurs> {
 public:
  TS_CLASSE(TXiGroupeUtilisateurs, TXiSynchroniseUTI<TypeGroupeUtilisateurs>)
  explicit TXiGroupeUtilisateurs(TXiVoviVev* AVoviVev);
  void DeclarerReferencements() override;

  void ProtegerArticle(uint32_t ANumero) { FProteges.Add(ANumero); }
  bool EstProtege(uint32_t ANumero) const { return FProteges.Contains(ANumero); }
  bool PeutModifier(uint32_t ANumero) override;
  bool PeutSupprimer(uint32_t ANumero) override;
  void Vider() override;

  // The group of that name, or 0.
  uint32_t GetGroupeParNom(UStringView ANom);
  // Its permission level is GA_Admin (false for a missing group).
  bool EstGroupeAdministration(uint32_t ANumero) const;
  uint32_t NumeroGroupeAdministration() const { return FNumeroGroupeAdministration; }
  void SetNumeroGroupeAdministration(uint32_t ANumero) { FNumeroGroupeAdministration = ANumero; }

 protected:
  ~TXiGroupeUtilisateurs() override = default;

 private:
  friend class TInfosTransactionBaseUTI;  // saves and restores the protections
  TXiVoviVev* FVoviVev;
  TIndexComparaison_* FIndexNom;
  TypeEnsembleCardinal FProteges;
  uint32_t FNumeroGroupeAdministration = 0;
};

class TXiUtilisateur : public TXiSynchroniseUTI<TypeUtilisateur> {
 public:
  TS_CLASSE(TXiUtilisateur, TXiSynchroniseUTI<TypeUtilisateur>)
  explicit TXiUtilisateur(TXiVoviVev* AVoviVev);
  void DeclarerReferencements() override;
  // GU_Standard, AdminPotentiel, the empty login (mode 1) and password (mode 0).
  void ValeursParDefaut(TypeUtilisateur& AEnregistrement) override;

  void ProtegerArticle(uint32_t ANumero) { FProteges.Add(ANumero); }
  bool EstProtege(uint32_t ANumero) const { return FProteges.Contains(ANumero); }
  bool PeutModifier(uint32_t ANumero) override;
  bool PeutSupprimer(uint32_t ANumero) override;
  void Vider() override;
  bool DoModifier(uint32_t ANumero, const void* AEnregistrement) override;
  bool DoSupprimer(uint32_t ANumero) override;

  // The user found through the login index; unless ALogin's mode is 3, his
  // login must also equal ALogin under both logins' modes, else 0.
  uint32_t GetUtilisateurParLogin(const TypeLoginChiffre& ALogin);
  uint32_t GetUtilisateurParLoginEnClair(UStringView ALogin);
  uint32_t GetUtilisateurParNomPrenom(UStringView ANom, UStringView APrenom);
  // "Civilite Nom Prenom" trimmed, or the clear login when Nom is empty; empty
  // for a missing article.
  UString GetLibelleUtilisateur(uint32_t ANumero) const;
  // The supervisor exists and his password is not empty.
  bool MotDePasseSuperviseurDefini() const;

  uint32_t NumeroSuperviseur() const { return FNumeroSuperviseur; }
  uint32_t NumeroInvite() const { return FNumeroInvite; }
  void SetNumeroSuperviseur(uint32_t ANumero) { FNumeroSuperviseur = ANumero; }
  void SetNumeroInvite(uint32_t ANumero) { FNumeroInvite = ANumero; }

  TIndexComparaison_* IndexLogin() const { return FIndexLogin; }
  // Sort keys held for logins (one per container met).
  size_t NbClesLogins() const { return FClesLogins.size(); }

 protected:
  ~TXiUtilisateur() override = default;

 private:
  static int ComparerLogins(const void* AContexte, const void* A, const void* B, int ANiveau);
  // The sort key of a login under case and diacritics ignored; raises
  // "Erreur de déchiffrement." for a container that cannot be read.
  const std::string& CleLogin(const TypeLoginChiffre& ALogin) const;
  void OublierCleLogin(uint32_t ANumero);

  friend class TInfosTransactionBaseUTI;  // saves and restores the protections
  TXiVoviVev* FVoviVev;
  TIndexComparaison_* FIndexLogin;
  TIndexComparaison_* FIndexNomPrenom;
  TypeEnsembleCardinal FProteges;
  uint32_t FNumeroSuperviseur = 0;
  uint32_t FNumeroInvite = 0;
  // Sort keys by encrypted container (bytes): a container's key never
  // changes, so an entry is never stale; those of the records that change or
  // go are dropped to bound the cache.
  mutable std::unordered_map<std::string, std::string> FClesLogins;
};

class TXiAffectationUtilisateur : public TXiSynchroniseUTI<TypeAffectationUtilisateur> {
 public:
  TS_CLASSE(TXiAffectationUtilisateur, TXiSynchroniseUTI<TypeAffectationUtilisateur>)
  TXiAffectationUtilisateur(TXiGroupeUtilisateurs* AGroupes, TXiUtilisateur* AUtilisateurs,
                            TXiServeurDonnees* AServeurs);
  void DeclarerReferencements() override;

  uint32_t GetAffectation(uint32_t AServeurDonnees, uint32_t AUtilisateur);
  std::vector<uint32_t> GetAffectationsDuServeur(uint32_t AServeurDonnees);
  std::vector<uint32_t> GetAffectationsDuGroupe(uint32_t AGroupe);
  std::vector<uint32_t> GetAffectationsDeLUtilisateur(uint32_t AUtilisateur);
  uint32_t LireAffectation(uint32_t AUtilisateur, uint32_t AServeurDonnees,
                           TypeAffectationUtilisateur& AEnregistrement);
  // The supervisor's group is the administration group on every server;
  // another user's is that of his assignment there, or 0.
  uint32_t GetGroupeUtilisateur(uint32_t AUtilisateur, uint32_t AServeurDonnees);
  uint32_t LireGroupeUtilisateur(uint32_t AUtilisateur, uint32_t AServeurDonnees,
                                 TypeGroupeUtilisateurs& AGroupe);
  TypeGenreAutorisation GetAutorisations(uint32_t AUtilisateur, uint32_t AServeurDonnees);
  // False for the guest; true for the supervisor; else his group on that
  // server is GA_Admin.
  bool EstAdministrateur(uint32_t AUtilisateur, uint32_t AServeurDonnees);

 protected:
  ~TXiAffectationUtilisateur() override = default;

 private:
  TXiGroupeUtilisateurs* FGroupes;
  TXiUtilisateur* FUtilisateurs;
  TXiServeurDonnees* FServeurs;
  TIndexComparaison_* FIndexServeurUtilisateur;  // unique
  TIndexComparaison_* FIndexGroupe;
  TIndexComparaison_* FIndexUtilisateur;
};

class TBaseXiUTI : public TBaseXi {
 public:
  TS_CLASSE(TBaseXiUTI, TBaseXi)
  TBaseXiUTI(int32_t AGenreBase, uint32_t AValeur);
  void AfterConstruction() override;
  void CreerTables() override;
  void CreerRequetesVisu() override;

  // Creates the initial articles of a new base (the managers' creation mode).
  void InitialiserNouvelleBase() { TraiterArticlesInitiaux(nullptr, false); }

  // Each transaction level keeps what the tables' own levels do not: the
  // protected articles and the numbers of the initial articles (supervisor,
  // guest, administration group, single data server), put back by its
  // rollback after the records.
  TypeInfosNiveauTransaction CreerInfosNiveauTransaction() override;

  // Live@edu, users, groups, data servers, secondary servers, assignments.
  void MarquerNonSynchronises();
  // In the reverse order, so that the articles that reference others go first.
  void SupprimerNonSynchronises();
  void FusionnerDepuis(TBaseXiUTI* AAutre);

  uint32_t Valeur() const { return FValeur; }
  TXiVoviVev* VoviVev() const { return FVoviVev; }
  TXiGroupeUtilisateurs* Groupes() const { return FGroupes; }
  TXiServeurDonnees* ServeursDonnees() const { return FServeursDonnees; }
  TXiServeurSecondaire* ServeursSecondaires() const { return FServeursSecondaires; }
  TXiUtilisateur* Utilisateurs() const { return FUtilisateurs; }
  TXiAffectationUtilisateur* Affectations() const { return FAffectations; }

 protected:
  ~TBaseXiUTI() override = default;

 private:
  uint32_t FValeur;
  TXiVoviVev* FVoviVev = nullptr;
  TXiGroupeUtilisateurs* FGroupes = nullptr;
  TXiServeurDonnees* FServeursDonnees = nullptr;
  TXiServeurSecondaire* FServeursSecondaires = nullptr;
  TXiUtilisateur* FUtilisateurs = nullptr;
  TXiAffectationUtilisateur* FAffectations = nullptr;
};

// The users-base manager of the service locator.
struct IGestionBaseUtilisateurs : public virtual IInterface {
  TS_INTERFACE(IGestionBaseUtilisateurs, "{56456DC1-F35D-45B6-9B82-E6DA9D29EDFE}");
  virtual TBaseXiUTI* GetBaseUtilisateurs() = 0;
};
IPtr<IGestionBaseUtilisateurs> GetGestionBaseUtilisateurs();
// The loaded users base and its tables, or none.
TBaseXiUTI* GetBaseUtilisateurs();
TXiServeurDonnees* GetTableServeursDonnees();
TXiServeurSecondaire* GetTableServeursSecondaires();
TXiGroupeUtilisateurs* GetTableGroupesUtilisateurs();
TXiUtilisateur* GetTableUtilisateurs();
TXiAffectationUtilisateur* GetTableAffectationsUtilisateurs();
TXiVoviVev* GetTableVoviVev();

// Sets a user's password when he exists and may change it (AForcer, or his
// MDPModifiable); false otherwise and on any failure, nothing changed.
bool ModifierMotDePasseUtilisateur(TBaseXiUTI* ABase, uint32_t AUtilisateur,
                                   const TypeMotDePasseChiffre& AMotDePasse, bool AForcer);

}  // namespace tessaron
