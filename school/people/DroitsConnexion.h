// The rights of each connection of the server. Every successful login gives
// its connection a logged user (TInfoUtilisateurLogueKiV) computed from the
// connection's own login record, with its own rights object (TDroitDeKIV);
// both go with the connection. TDroitsConnexions holds them and is the one
// object registered under IDroitDeKIV and IDroitDeSCO: each question is
// answered by the rights of the connection whose request runs (the user
// context's connection), and outside a request by the server's own
// auto-logged supervisor. A request of a connection with no rights (not
// logged, or gone) gets the rights of nobody: never the supervisor's.
//
// A status change (the consultation switch) recomputes that connection
// only; a change of a user's group, of a teacher's profile or the user's
// deletion marks his open connections, recomputed before their next
// question. The server's own work runs as the logged user of the
// application's users-base slot (TBaseUtilisateurDApplicationKIV), whose
// status those rights follow. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>

#include "foundation/services/InvocateurMultiple.h"
#include "school/model/people/DroitsFonctionnelsKIV.h"
#include "school/model/people/ImplDroitDeKIV.h"
#include "school/people/BasesUtilisateurs.h"

namespace tessaron {

class TBaseXiSco;
class TPublisher;
struct IGestionUtilisateurConnecte;

// A connection's login record, as the login sequence leaves it.
struct TypeLoginConnexion {
  int32_t IdentConnexion = 0;
  // 0 a users-base user, 1 a teacher (through his own login or the guest
  // login), 2 a staff member.
  uint8_t GenreUtilisateur = 0;
  // The users-base article of the login.
  uint32_t NumeroUtilisateur = 0;
  // The teacher's record in the school base; 0 for any other user.
  uint32_t NumeroProfesseur = 0;
  // TypeStatutConnection obtained.
  uint8_t ConnexionObtenue = CStatutDroitNonAutorise;
  int32_t NumeroAccesBaseConsult = -1;
};

// What the rights read around them.
struct TEnvironnementDroits {
  // The school base in service; nil when none.
  std::function<TBaseXiSco*()> Base;
  // The number of the server's data server in the users base.
  std::function<uint32_t()> ServeurDonnees;
  // The manager the notifications below are broadcast through; nil (or
  // none set): nothing is broadcast.
  std::function<TGestionnaireInvocateursMultiples*()> Evenements;
};

// A connection's effective rights were computed and handed to its rights
// object: true the first time for that logged user.
struct TNotifFinCalculDroitsFonctionnels : TPtrMethode<bool> {
  using TPtrMethode<bool>::TPtrMethode;
};
// The connection status of a logged user changed (the record as it now
// reads).
struct TNotificationLoginUtilisateurConnexion : TPtrMethode<const TypeLoginConnexion&> {
  using TPtrMethode<const TypeLoginConnexion&>::TPtrMethode;
};
// Asks the server's own logged user to switch to consultation (false) or
// back to the saved status (true); he subscribes once logged.
struct TNotifBasculeConsult : TPtrMethode<bool> {
  using TPtrMethode<bool>::TPtrMethode;
};

// The multi-invoker of one of those notifications in AGestionnaire.
template <class E>
auto InvocateurNotificationDroits(TGestionnaireInvocateursMultiples& AGestionnaire) {
  using TBase = typename E::TPtrMethode;
  auto i = AGestionnaire.GetInvocateurMultiple(InfoType<E>());
  return IPtr<IInvocateurMultiple<TBase>>(dynamic_cast<IInvocateurMultiple<TBase>*>(i.get()));
}

// The logged user of one connection.
class TInfoUtilisateurLogueKiV {
 public:
  // The profile rights, then the effective rights.
  TInfoUtilisateurLogueKiV(const TypeLoginConnexion& AInfos, const TEnvironnementDroits& AEnv);

  bool EstLogue() const;
  bool EstProfesseur() const { return FInfos.NumeroProfesseur != 0; }
  const TypeLoginConnexion& Infos() const { return FInfos; }
  // Switches to consultation (False) or back to the saved status (True),
  // then recomputes the effective rights; nothing when not logged or when
  // the switch does not apply.
  void BasculerConsultation(bool ARestaurer);
  // The effective rights again, from the same profile.
  void RecalculerDroits();
  // The profile rights again (group, assignment or profile changed), then
  // the effective rights.
  void RecalculerProfil();
  // The base closes: the rights object lets go of it.
  void OublierBase() { FDroit->OublierBase(); }

  const IPtr<TDroitDeKIV>& Droit() const { return FDroit; }
  const TypeDroitsProfil& Profil() const { return FProfil; }
  const TypeDroitsKIV& DroitsEffectifs() const { return FDroitsEffectifs; }
  bool DroitsCalcules() const { return FDroitsCalcules; }

 private:
  TypeLoginConnexion FInfos;
  TEnvironnementDroits FEnv;
  uint8_t FConnexionMemorisee;
  TypeDroitsProfil FProfil;
  TypeDroitsKIV FDroitsEffectifs;
  bool FDroitsCalcules = false;
  IPtr<TDroitDeKIV> FDroit = Nouveau<TDroitDeKIV>();
};

// The school base's readings of the rights object; nil without a base.
std::shared_ptr<ISourceDroitsBase> CreerSourceDroitsBase(TBaseXiSco* ABase);

class TDroitsConnexions;

// The logged user of the application's slot, the server's own work: its
// status changes give the server's rights (those outside a connection) the
// new status.
class TInfoUtilisateurLogueServeurKiV : public TInfoUtilisateurLogue {
 public:
  TS_CLASSE(TInfoUtilisateurLogueServeurKiV, TInfoUtilisateurLogue)
  // Subscribes its consultation switch to TNotifBasculeConsult of the
  // rights' manager, when they have one.
  TInfoUtilisateurLogueServeurKiV(TBaseUtilisateur* ABaseUtilisateur,
                                  const TypeInfosLoginUtilisateur& AInfos,
                                  TDroitsConnexions* ADroits);
  void BasculerConsultation(bool ARestaurer) override;
  void RecalculerDroits() override;
  void SurChangementConnexion() override;

 protected:
  void BeforeDestruction() override;

 private:
  void SurBasculeConsult(bool ARestaurer) { BasculerConsultation(ARestaurer); }
  TDroitsConnexions* FDroits;
  // Kept, so that the unsubscription never outlives the invoker.
  IPtr<IInvocateurMultiple<TPtrMethode<bool>>> FBascule;
};

// The application's slot of the server: the supervisor logged
// automatically, his rights those of the server's own work.
class TBaseUtilisateurDApplicationKIV : public TBaseUtilisateurDApplication {
 public:
  TS_CLASSE(TBaseUtilisateurDApplicationKIV, TBaseUtilisateurDApplication)
  explicit TBaseUtilisateurDApplicationKIV(TDroitsConnexions* ADroits);
  // The users table's supervisor record, in consultation or AutoriseModif.
  TInfoUtilisateurLogue* LoguerSuperviseur(bool AConsultation) override;
  // The supervisor when the users table holds his record, else nobody.
  TInfoUtilisateurLogue* LoguerAutomatiquement() override;
  TDroitsConnexions* Droits() const { return FDroits; }

 private:
  TDroitsConnexions* FDroits;
};

// The slot of a school base the server opens: its work runs as the
// supervisor with AutoriseModif.
class TBaseUtilisateurDeBaseKIV : public TBaseUtilisateurDeBase {
 public:
  TS_CLASSE(TBaseUtilisateurDeBaseKIV, TBaseUtilisateurDeBase)
  using TBaseUtilisateurDeBase::TBaseUtilisateurDeBase;
  TInfoUtilisateurLogue* LoguerPourBase() override;
};

class TDroitsConnexions : public TObjetInterfacable,
                          public TPontDroitDeKIV,
                          public TPontDroitDeSCO {
 public:
  TS_CLASSE(TDroitsConnexions, TObjetInterfacable)
  TS_INTERFACES(IDroitDeKIV, IDroitDeSCO)
  explicit TDroitsConnexions(TEnvironnementDroits AEnv);
  const TEnvironnementDroits& Environnement() const { return FEnv; }

  // The server's own user: builds the application's slot (replacing any
  // earlier one) and asks it to log automatically: the users table's
  // supervisor record with AutoriseModif; False (nobody logged) when there
  // is none.
  bool LoguerAutomatiquement();
  // The server's own rights follow the application slot's logged user.
  void SuivreUtilisateurServeur(const TInfoUtilisateurLogue& AInfo);
  // A successful login: the connection's logged user, replacing any
  // earlier one of the same connection.
  void Loguer(const TypeLoginConnexion& AInfos);
  // The connection goes, and its rights with it.
  void Deconnecter(int32_t AIdentConnexion);
  // The connection's consultation switch (ARestaurer: back to its status);
  // connection 0 is the application slot's logged user.
  void BasculerConsultation(int32_t AIdentConnexion, bool ARestaurer);
  // The open connections of that users-base user, or of that teacher, or
  // all of them, computed again before their next question.
  void InvaliderUtilisateur(uint32_t ANumeroUtilisateur);
  void InvaliderProfesseur(uint32_t ANumeroProfesseur);
  void InvaliderProfesseurs();
  void InvaliderTout();
  // The server's own rights, computed again before their next question.
  void InvaliderServeur();
  // The base closes: every rights object lets go of it, and reads the base
  // in service again at its next question.
  void OublierBase();

  // The logged user of the connection (0: the server's); nil when none.
  TInfoUtilisateurLogueKiV* InfoUtilisateur(int32_t AIdentConnexion);
  // The rights the current question is answered by: those of the
  // context's connection; without a connection, the server's supervisor,
  // or the user the context names (an administration request).
  TDroitDeKIV& Courant();

  // IDroitDeKIV
  bool PeutConsulterKIV(uint8_t AGenre) override { return K().PeutConsulter(AGenre); }
  bool PeutConsulterArticleKIV(uint8_t AGenre, uint32_t ANumero) override {
    return K().PeutConsulterArticle(AGenre, ANumero);
  }
  bool PeutCreerKIV(uint8_t AGenre) override { return K().PeutCreer(AGenre); }
  bool PeutCreerArticle(uint8_t AGenre, uint32_t ANumero) override {
    return K().PeutCreerArticle(AGenre, ANumero);
  }
  bool PeutModifierKIV(uint8_t AGenre) override { return K().PeutModifier(AGenre); }
  bool PeutModifierArticleKIV(uint8_t AGenre, uint32_t ANumero) override {
    return K().PeutModifierArticle(AGenre, ANumero);
  }
  bool PeutSupprimerKIV(uint8_t AGenre) override { return K().PeutSupprimer(AGenre); }
  bool PeutSupprimerArticle(uint8_t AGenre, uint32_t ANumero) override {
    return K().PeutSupprimerArticle(AGenre, ANumero);
  }
  bool PeutChanger(uint8_t AGenre) override { return K().PeutChanger(AGenre); }
  bool PeutChangerArticle(uint8_t AGenre, uint32_t ANumero) override {
    return K().PeutChangerArticle(AGenre, ANumero);
  }
  bool ADroitKIV(uint8_t ADroit) override { return K().ADroit(ADroit); }
  bool PeutAgir(uint8_t AAction, uint8_t AGenre, uint32_t ANumero) override {
    return K().PeutAgir(AAction, AGenre, ANumero);
  }
  bool PeutAgirSurUnArticleKIV(uint8_t AAction, uint8_t AGenre) override {
    return K().PeutAgirSurUnArticle(AAction, AGenre);
  }
  bool GetLimitesSemaines(uint8_t AMode, uint32_t& ALimite1, uint32_t& ALimite2) override {
    return K().GetLimitesSemaines(AMode, ALimite1, ALimite2);
  }
  bool GetFiltre(uint8_t AFiltre, std::vector<uint32_t>& ANumeros) override {
    return K().GetFiltre(AFiltre, ANumeros);
  }
  bool EstProfesseur() override { return K().EstProfesseur(); }
  bool EstEnLectureSeule(uint8_t AGenre) override { return K().EstEnLectureSeule(AGenre); }
  bool EstArticleEnLectureSeule(uint8_t AGenre, uint32_t ANumero) override {
    return K().EstArticleEnLectureSeule(AGenre, ANumero);
  }
  bool EstEnConsultation() override { return K().EstEnConsultation(); }
  bool EstSuperviseur() override { return K().EstSuperviseur(); }
  uint32_t GetNumeroProfesseur() override { return K().GetNumeroProfesseur(); }
  void FiltrerArticlesConsultables(std::span<const uint32_t> ANumeros,
                                   const TypeEnsembleGenresKIV& AGenres,
                                   std::vector<uint32_t>& AResultat) override {
    K().FiltrerArticlesConsultables(ANumeros, AGenres, AResultat);
  }
  bool PeutSurCours(bool AModification, uint32_t ANumeroCours) override {
    return K().PeutSurCours(AModification, ANumeroCours);
  }
  bool GetUtilisateur(TypePrecisionDroitPour& APour, bool ASaufSuperviseur) override {
    return K().GetUtilisateur(APour, ASaufSuperviseur);
  }
  bool ADroitPrecise(uint8_t AGenre, uint32_t ANumero) override {
    return K().ADroitPrecise(AGenre, ANumero);
  }

  // IDroitDeSCO
  bool PeutConsulterSCO(uint8_t AGenre) override { return S().PeutConsulter(AGenre); }
  bool PeutConsulterArticleSCO(uint8_t AGenre, uint32_t ANumero) override {
    return S().PeutConsulterArticle(AGenre, ANumero);
  }
  bool PeutCreerSCO(uint8_t AGenre) override { return S().PeutCreer(AGenre); }
  bool PeutModifierSCO(uint8_t AGenre) override { return S().PeutModifier(AGenre); }
  bool PeutModifierArticleSCO(uint8_t AGenre, uint32_t ANumero) override {
    return S().PeutModifierArticle(AGenre, ANumero);
  }
  bool PeutSupprimerSCO(uint8_t AGenre) override { return S().PeutSupprimer(AGenre); }
  bool ADroitSCO(uint8_t ADroit) override { return S().ADroit(ADroit); }
  bool EstAutorise(uint8_t AControle, uint32_t ANumero) override {
    return S().EstAutorise(AControle, ANumero);
  }
  bool PeutAgirSurUnArticleSCO(uint8_t AAction, uint8_t AGenre) override {
    return S().PeutAgirSurUnArticle(AAction, AGenre);
  }

 protected:
  // The application's slot goes with the rights it logged.
  void BeforeDestruction() override;

 private:
  IDroitDeKIV& K() { return Courant(); }
  IDroitDeSCO& S() { return Courant(); }

  struct TConnexion {
    std::unique_ptr<TInfoUtilisateurLogueKiV> Info;
    bool AInvalider = false;
  };
  TDroitDeKIV& HorsConnexion(IGestionUtilisateurConnecte& AContexte);

  TEnvironnementDroits FEnv;
  // By connection; 0 is the server's own user.
  std::map<int32_t, TConnexion> FConnexions;
  // The users of requests without a connection, by users-base article.
  std::map<uint32_t, TConnexion> FHorsConnexion;
  // The rights of nobody, for a request of a connection without any.
  IPtr<TDroitDeKIV> FPersonne = Nouveau<TDroitDeKIV>();
};

// Follows a school base's teachers and teacher profiles for the rights of
// the connections: a teacher changed or deleted marks that teacher's
// connections, a profile changed marks every teacher's. Owned by the base
// (created with it, gone with it); the rights are those registered under
// IDroitDeKIV when each change comes.
class TSuiviProfilsDroits : public TObjetInterfacable {
 public:
  TS_CLASSE(TSuiviProfilsDroits, TObjetInterfacable)
  explicit TSuiviProfilsDroits(TBaseXiSco* ABaseXi);
  void AfterConstruction() override;
  void BeforeDestruction() override;

 private:
  void Abonner(bool AAbonner);
  static void SurProfesseur(void* AContexte, TPublisher*, std::span<const UString> AMots, void*);
  static void SurProfil(void* AContexte, TPublisher*, std::span<const UString> AMots, void*);

  TBaseXiSco* FBaseXi;
  bool FAbonne = false;
};

}  // namespace tessaron
