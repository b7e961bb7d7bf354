// The users-base slots of the process and the user logged in each. Every
// open school base (slots 0 to 3, by its rank among the open bases) and the
// application (slot 4) have a slot; a slot carries the logged user that
// says who runs its work, with which login and connection status, and,
// through the users base, in which group.
//
// The registry (TBasesUtilisateurs) is one per process, created on first
// use and freed by Liberer. A slot registers itself once constructed and
// withdraws when destroyed. The application's slot also holds the default
// logged user (nobody), answered wherever a slot is empty or has no user, so
// that callers never get nil while it exists.
//
// Ownership: the registry frees the slots it owns at Liberer and when a new
// slot takes their index; a school base's slot belongs to its base (filed in
// the base's dictionary), so the registry only forgets it.
//
// Main thread only; nothing is locked.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "database/MotDePasseChiffre.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "protocol/ModuleServeurDonnees.h"
#include "school/model/people/ImplDroitDeKIV.h"

namespace tessaron {

struct TypeGroupeUtilisateurs;

inline constexpr uint32_t CNombreBasesUtilisateurs = 5;
inline constexpr uint32_t CIxBaseUtilisateurApplication = 4;
// TypeStatutConnection DemandeModif.
inline constexpr uint8_t CStatutDroitDemandeModif = 3;

// The login modes of the records built here: nobody, the supervisor on the
// server's machine, the supervisor from another machine.
inline constexpr uint8_t CModeLoginPersonne = 0;
inline constexpr uint8_t CModeLoginSuperviseurLocal = 1;
inline constexpr uint8_t CModeLoginSuperviseurDistant = 2;

// A login, as a logged user holds it (copied whole; never stored).
struct TypeInfosLoginUtilisateur {
  bool ConnexionLocale = false;
  TypeLoginChiffre Login;
  TypeMotDePasseChiffre MotDePasse;
  // The login under which a teacher is known.
  TypeLoginChiffre LoginEtendu;
  TypeMotDePasseChiffre MotDePasseEtendu;
  uint32_t IdentProfesseur = 0;
  // The teacher's record in the school base; 0 when not a teacher.
  uint32_t NumeroProfesseur = 0;
  TypeModeDeLogin ModeDeLogin = ML_ModeAdministratif;
  // TypeStatutConnection asked for and obtained.
  uint8_t StatutDemande = CStatutDroitDemandeModif;
  uint8_t ConnexionObtenue = CStatutDroitNonAutorise;
  // The base the consultation access concerns; -1 for none.
  int32_t NumeroAccesBaseConsult = -1;
  // TypeGenreBaseDemandee.
  uint8_t GenreBaseDemandee = 0;
  UString IdentifiantBase;
};

// The record of a login mode (CModeLogin...): the supervisor "SPR" asking
// to modify, not yet authorised; nobody for mode 0, from another machine for
// mode 2.
TypeInfosLoginUtilisateur InfosLoginDeMode(uint8_t AModeLogin);

class TBaseUtilisateur;

class TInfoUtilisateurLogue : public TObjetInterfacable {
 public:
  TS_CLASSE(TInfoUtilisateurLogue, TObjetInterfacable)
  // Takes the slot's index, 4 without a slot.
  TInfoUtilisateurLogue(TBaseUtilisateur* ABaseUtilisateur,
                        const TypeInfosLoginUtilisateur& AInfos);

  // Becomes the slot's logged user, freeing the one it had.
  virtual bool AttacherABaseUtilisateur(TBaseUtilisateur* ABaseUtilisateur);
  // To consultation (False) and back to the saved status (True); nothing
  // when the switch does not apply.
  virtual void BasculerConsultation(bool ARestaurer);
  // The product's logged user computes its rights again; nothing here.
  virtual void RecalculerDroits() {}
  // The connection changed: the status obtained is saved.
  virtual void SurChangementConnexion();

  // Authorised, with a login whose clear text is not empty. Raises the
  // decryption error on a login that cannot be read.
  bool EstLogue() const;
  // The extended login for a teacher, else the login.
  TypeLoginChiffre GetLogin() const;
  uint8_t GetConnexionObtenue() const { return FInfos.ConnexionObtenue; }
  uint8_t GetStatutDemande() const { return FInfos.StatutDemande; }
  void SetStatutDemande(uint8_t AStatut) { FInfos.StatutDemande = AStatut; }
  // The user is the users table's supervisor record; without a users base,
  // his login is "SPR". Never a teacher.
  bool EstSuperviseur() const;
  bool EstProfesseur() const { return FInfos.NumeroProfesseur != 0; }
  uint32_t GetNumeroProfesseur() const { return FInfos.NumeroProfesseur; }
  // The users-table record of the login (never the extended one); 0 when
  // none or without a users base.
  uint32_t GetNumeroUtilisateur() const;
  // The user's group on that data server (the administration group for the
  // supervisor); False when not logged, not found or without a group.
  bool GetGroupeUtilisateurs(uint32_t ANumeroServeurDonnees, TypeGroupeUtilisateurs& AGroupe) const;

  const TypeInfosLoginUtilisateur& GetInfos() const { return FInfos; }
  uint32_t GetIxBaseUtilisateur() const { return FIxBaseUtilisateur; }
  uint8_t GetConnexionMemorisee() const { return FConnexionMemorisee; }

 protected:
  TypeInfosLoginUtilisateur FInfos;
  uint32_t FIxBaseUtilisateur;
  uint8_t FConnexionMemorisee;
};

// A class of logged user: builds one (CreerNonCompte) for a slot and a
// record.
using TClasseInfoUtilisateurLogue =
    std::function<TInfoUtilisateurLogue*(TBaseUtilisateur*, const TypeInfosLoginUtilisateur&)>;

template <class T>
TClasseInfoUtilisateurLogue ClasseInfoUtilisateurLogue() {
  return [](TBaseUtilisateur* ABase, const TypeInfosLoginUtilisateur& AInfos) {
    return static_cast<TInfoUtilisateurLogue*>(CreerNonCompte<T>(ABase, AInfos));
  };
}

// A logged user of AClasse from a login mode (CreateParDefaut), not
// attached.
TInfoUtilisateurLogue* CreerInfoUtilisateurLogueParDefaut(
    const TClasseInfoUtilisateurLogue& AClasse, TBaseUtilisateur* ABaseUtilisateur,
    uint8_t AModeLogin);
// A logged user of AClasse from a login mode with the status obtained
// AConnexion, attached to ABaseUtilisateur (which owns it then); nil
// without a slot.
TInfoUtilisateurLogue* CreerInfoUtilisateurLogue(const TClasseInfoUtilisateurLogue& AClasse,
                                                 uint8_t AModeLogin,
                                                 TBaseUtilisateur* ABaseUtilisateur,
                                                 uint8_t AConnexion);

class TBaseUtilisateur : public TObjetInterfacable {
 public:
  TS_CLASSE(TBaseUtilisateur, TObjetInterfacable)

  uint32_t GetIxBaseUtilisateur() const { return FIxBaseUtilisateur; }
  // The slot's own logged user; nil when none is attached.
  TInfoUtilisateurLogue* GetInfoUtilisateurLogue() const { return FInfoUtilisateurLogue.get(); }

  // Each builds and attaches the logged user the slot's owner asks for;
  // here, none: the default logged user.
  virtual TInfoUtilisateurLogue* LoguerSuperviseur(bool AConsultation);
  virtual TInfoUtilisateurLogue* LoguerAutomatiquement();
  virtual TInfoUtilisateurLogue* LoguerPourBase();

  // Registers the slot at its index.
  void AfterConstruction() override;

 protected:
  // ALibereParRegistre: the registry frees the slot (else its owner does).
  TBaseUtilisateur(uint32_t AIxBaseUtilisateur, bool ALibereParRegistre);
  // Frees the logged user, then withdraws the slot.
  void BeforeDestruction() override;

 private:
  friend class TInfoUtilisateurLogue;
  friend class TBasesUtilisateurs;

  uint32_t FIxBaseUtilisateur;
  bool FLibereParRegistre;
  TPossede<TInfoUtilisateurLogue> FInfoUtilisateurLogue;
};

// The application's slot (index 4), with the default logged user of
// AClasse.
class TBaseUtilisateurDApplication : public TBaseUtilisateur {
 public:
  TS_CLASSE(TBaseUtilisateurDApplication, TBaseUtilisateur)
  explicit TBaseUtilisateurDApplication(
      TClasseInfoUtilisateurLogue AClasse = ClasseInfoUtilisateurLogue<TInfoUtilisateurLogue>());
  void AfterConstruction() override;

 protected:
  void BeforeDestruction() override;
  const TClasseInfoUtilisateurLogue& ClasseInfo() const { return FClasse; }

 private:
  TClasseInfoUtilisateurLogue FClasse;
};

// The slot of an open school base (index 0 to 3; any other index becomes 5,
// outside the registry), which its base frees.
class TBaseUtilisateurDeBase : public TBaseUtilisateur {
 public:
  TS_CLASSE(TBaseUtilisateurDeBase, TBaseUtilisateur)
  explicit TBaseUtilisateurDeBase(uint32_t AIxBaseUtilisateur);
};

// The process's registry of the five slots.
class TBasesUtilisateurs {
 public:
  // The slot at that index (above 4: slot 4); nil when empty.
  static TBaseUtilisateur* GetBaseUtilisateurS(uint32_t AIxBaseUtilisateur);
  // The slot's logged user; the default logged user when the slot is empty
  // or has none (nil only without the application's slot).
  static TInfoUtilisateurLogue* GetInfoUtilisateurLogue(uint32_t AIxBaseUtilisateur);
  // GetLogin of that logged user; empty when there is none.
  static TypeLoginChiffre GetLoginUtilisateur(uint32_t AIxBaseUtilisateur);
  // The automatic disconnection of the slot's logged user's group on that
  // data server: ADelaiDeconnexion its delay, 0 when the group has none.
  // False, the delay untouched, for a teacher or when the group is not
  // found.
  static bool GetDeconnexionAutoUtilisateurConnecte(uint32_t ANumeroServeurDonnees,
                                                    uint32_t& ADelaiDeconnexion,
                                                    uint32_t AIxBaseUtilisateur);
  // The default logged user; nil without the application's slot.
  static TInfoUtilisateurLogue* GetInfoUtilisateurLogueParDefaut();
  // Empties the index (above 4: ignored). Unless it is 4, an occupied
  // slot's going is told to the logged user of slot 0 (when it is not slot
  // 0 and is occupied) or of slot 4.
  static void Retirer(uint32_t AIxBaseUtilisateur);
  // Frees the registry and the slots it owns.
  static void Liberer();

 private:
  friend class TBaseUtilisateur;
  friend class TBaseUtilisateurDApplication;

  static TBasesUtilisateurs* Instance(bool ACreer);
  // Puts the slot at its index, freeing (or forgetting) the slot there.
  static void Enregistrer(TBaseUtilisateur* ABaseUtilisateur);
  // Withdraws the slot when it still holds its index.
  static void RetirerSiPresent(TBaseUtilisateur* ABaseUtilisateur);
  static void Abandonner(TBaseUtilisateur* ABaseUtilisateur);

  std::array<TBaseUtilisateur*, CNombreBasesUtilisateurs> FTabBaseUtilisateur{};
  TPossede<TInfoUtilisateurLogue> FParDefaut;
};

}  // namespace tessaron
