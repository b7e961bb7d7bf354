// The user of the current request: one process-wide object, found in the
// service locator, that tells on whose behalf the code runs — the connection
// whose order is executing, or the server itself — and the events broadcast
// around the execution of each request.
//
// The data server installs a connection's context before it runs one of its
// orders and puts the previous one back afterwards, whatever happens
// (TContexteUtilisateurConnecteSauve); requests may nest through the nested
// message loop. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/services/InvocateurMultiple.h"

namespace tessaron {

// Declared with the users base; only named here.
template <uint32_t AModeEnClair, size_t ATailleAncienne>
struct TValeurChiffree;
using TypeMotDePasseChiffre = TValeurChiffree<0, 28>;
using TypeLoginChiffre = TValeurChiffree<1, 68>;
struct TypeUtilisateur;

// The connection status of a request's user, as the table of connected
// clients numbers it (AutoriseModif 0 ... NonAutorise 6 ... DemandeAutomatique 9).
inline constexpr uint8_t KStatutAutoriseModif = 0;
inline constexpr uint8_t KStatutNonAutorise = 6;

// The seven values that make a request's user.
struct TypeContexteUtilisateurConnecte {
  int32_t IdentConnexion = 0;
  int32_t IdentConnexionServeur = 0;
  int32_t IdentConnexionSecondaire = 0;
  uint8_t Statut = KStatutNonAutorise;
  // 0 a user of the users base, 1 a teacher, 2 a staff member.
  uint8_t GenreUtilisateur = 0;
  // The users-base article.
  uint32_t NumeroUtilisateur = 0;
  // The teacher's or staff member's record in the school base.
  uint32_t IdentEtendu = 0;

  bool operator==(const TypeContexteUtilisateurConnecte&) const = default;
};

// Found in the service locator. Every operation has a neutral answer here so
// that the least implementations (a test's fixed user) stay small; the
// server's TGestionUtilisateurConnecte answers all of them.
struct IGestionUtilisateurConnecte : public virtual IInterface {
  TS_INTERFACE(IGestionUtilisateurConnecte, "{67DCD5DF-C569-45F7-A1B5-102C96758BC6}");
  virtual int32_t GetIdentConnexion() { return 0; }
  virtual int32_t GetIdentConnexionServeur() { return 0; }
  virtual int32_t GetIdentConnexionSecondaire() { return 0; }
  virtual uint8_t GetGenreUtilisateur() { return GetGenreUtilisateurConnecte(); }
  // A copy of the user's encrypted login (empty when none); false when the
  // implementation keeps none.
  virtual bool GetLogin(TypeLoginChiffre&) { return false; }
  // The user's description in a school base (ABase: its base object); empty here.
  virtual UString GetDescription(IInterface* /*ABase*/) { return {}; }
  virtual uint32_t GetNumeroUtilisateur() { return GetNumeroUtilisateurConnecte(); }
  // The users-base article of the user; false when it does not exist.
  virtual bool GetArticleUtilisateur(TypeUtilisateur&) { return false; }
  virtual uint32_t GetIdentEtendu() { return 0; }
  // IdentEtendu for a teacher or staff member, else the users-base article.
  virtual uint32_t GetNumeroRessource() {
    return GetGenreUtilisateur() != 0 ? GetIdentEtendu() : GetNumeroUtilisateur();
  }
  virtual uint8_t GetStatut() { return KStatutNonAutorise; }
  virtual void GetTout(TypeContexteUtilisateurConnecte& AContexte) {
    AContexte = {};
    AContexte.NumeroUtilisateur = GetNumeroUtilisateur();
    AContexte.GenreUtilisateur = GetGenreUtilisateur();
  }
  // Stores the values; the login follows the users-base article.
  virtual void SetTout(const TypeContexteUtilisateurConnecte&) {}
  virtual void DefinirSuperUtilisateur() {}
  virtual void Reinitialiser() {}
  virtual bool EstSuperUtilisateur() { return false; }
  virtual bool EstValide() { return true; }
  // Checks a login and password against the users base: AResultat 0 and
  // true when they match, 2 for a wrong password, 3 for an unknown login;
  // AArticle is the article found (0 when none).
  virtual bool Authentifier(const TypeLoginChiffre&, const TypeMotDePasseChiffre&,
                            uint8_t& AResultat, uint32_t& AArticle) {
    AResultat = 3;
    AArticle = 0;
    return false;
  }

  // The names the first callers used: the users-base article and the kind.
  virtual uint32_t GetNumeroUtilisateurConnecte() { return 0; }
  virtual uint8_t GetGenreUtilisateurConnecte() { return 0; }
};

// Nil when none is registered (or off the main thread).
IPtr<IGestionUtilisateurConnecte> GetGestionUtilisateurConnecte();

// Saves the context of AGestion (the registered one when nil) and puts it
// back when it goes out of scope, also on failure. Nothing without one.
class TContexteUtilisateurConnecteSauve {
 public:
  explicit TContexteUtilisateurConnecteSauve(IPtr<IGestionUtilisateurConnecte> AGestion = nullptr);
  ~TContexteUtilisateurConnecteSauve();
  TContexteUtilisateurConnecteSauve(const TContexteUtilisateurConnecteSauve&) = delete;
  TContexteUtilisateurConnecteSauve& operator=(const TContexteUtilisateurConnecteSauve&) = delete;

  IGestionUtilisateurConnecte* Gestion() const { return FGestion.get(); }
  const TypeContexteUtilisateurConnecte& Sauve() const { return FSauve; }

 private:
  IPtr<IGestionUtilisateurConnecte> FGestion;
  TypeContexteUtilisateurConnecte FSauve;
};

// Events with the number of the user whose request runs. Two types of their
// own, so that a manager keeps one multi-invoker for each.
using TypePtrMethodeNumeroUtilisateur = TPtrMethode<uint32_t>;
struct TEvenementAvantExecutionRequete : TypePtrMethodeNumeroUtilisateur {
  using TypePtrMethodeNumeroUtilisateur::TypePtrMethodeNumeroUtilisateur;
};
struct TEvenementApresExecutionRequete : TypePtrMethodeNumeroUtilisateur {
  using TypePtrMethodeNumeroUtilisateur::TypePtrMethodeNumeroUtilisateur;
};

using IInvocateurMultipleExecutionRequete = IInvocateurMultiple<TypePtrMethodeNumeroUtilisateur>;
IPtr<IInvocateurMultipleExecutionRequete> GetInvocateurAvantExecutionRequete(
    TGestionnaireInvocateursMultiples& AGestionnaire);
IPtr<IInvocateurMultipleExecutionRequete> GetInvocateurApresExecutionRequete(
    TGestionnaireInvocateursMultiples& AGestionnaire);

}  // namespace tessaron
