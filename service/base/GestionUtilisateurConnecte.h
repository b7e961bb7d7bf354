// TGestionUtilisateurConnecte: the server's user of the current request over
// the users base. It keeps the seven values of the request's user and the
// login of its users-base article, becomes the super-user at the server's
// start, and checks a login and password against the users base.
//
// The data server sets the context around every order it runs, so setting
// it touches no cipher: the login is derived (decrypted and encrypted again
// as a login) when first asked for, once per article and stored login, and
// kept encrypted.
//
// Registered in the service locator under IGestionUtilisateurConnecte; the
// data server sets it around each order it runs. Main thread only.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "database/BaseXiUTI.h"
#include "database/MotDePasseChiffre.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "invocation/GestionUtilisateurConnecte.h"

namespace tessaron {

class TGestionUtilisateurConnecte : public TObjetInterfacable,
                                    public virtual IGestionUtilisateurConnecte {
 public:
  TS_CLASSE(TGestionUtilisateurConnecte, TObjetInterfacable)
  TS_INTERFACES(IGestionUtilisateurConnecte)
  // AGestion: the users-base manager (nil: the registered one at each call).
  explicit TGestionUtilisateurConnecte(IPtr<IGestionBaseUtilisateurs> AGestion = nullptr);

  int32_t GetIdentConnexion() override { return FContexte.IdentConnexion; }
  int32_t GetIdentConnexionServeur() override { return FContexte.IdentConnexionServeur; }
  int32_t GetIdentConnexionSecondaire() override { return FContexte.IdentConnexionSecondaire; }
  uint8_t GetGenreUtilisateur() override { return FContexte.GenreUtilisateur; }
  bool GetLogin(TypeLoginChiffre& ALogin) override;
  UString GetDescription(IInterface* ABase) override;
  uint32_t GetNumeroUtilisateur() override { return FContexte.NumeroUtilisateur; }
  bool GetArticleUtilisateur(TypeUtilisateur& AArticle) override;
  uint32_t GetIdentEtendu() override { return FContexte.IdentEtendu; }
  uint8_t GetStatut() override { return FContexte.Statut; }
  void GetTout(TypeContexteUtilisateurConnecte& AContexte) override { AContexte = FContexte; }
  // The login follows the article NumeroUtilisateur (empty when it does not
  // exist), read when GetLogin asks for it.
  void SetTout(const TypeContexteUtilisateurConnecte& AContexte) override;
  // Identifiers, kind and extended identifier 0, AutoriseModif, the
  // supervisor's article and login (0 and empty without a users base).
  void DefinirSuperUtilisateur() override;
  // Everything 0, NonAutorise, the login emptied.
  void Reinitialiser() override;
  bool EstSuperUtilisateur() override;
  bool EstValide() override { return true; }
  bool Authentifier(const TypeLoginChiffre& ALogin, const TypeMotDePasseChiffre& AMotDePasse,
                    uint8_t& AResultat, uint32_t& AArticle) override;
  uint32_t GetNumeroUtilisateurConnecte() override { return FContexte.NumeroUtilisateur; }
  uint8_t GetGenreUtilisateurConnecte() override { return FContexte.GenreUtilisateur; }

 protected:
  // The description of the current user in a school base: empty here.
  virtual UString Description(IInterface* ABase);
  TXiUtilisateur* Utilisateurs() const;
  const TypeContexteUtilisateurConnecte& Contexte() const { return FContexte; }

 private:
  // The login of the context's article, derived at most once per stored
  // login of that article.
  TypeLoginChiffre LoginDeLArticle();

  // A login derived from an article, with the stored bytes it came from.
  struct TLoginDerive {
    std::vector<uint8_t> Source;
    TypeLoginChiffre Login;
  };

  IPtr<IGestionBaseUtilisateurs> FGestion;
  TypeContexteUtilisateurConnecte FContexte;
  std::unordered_map<uint32_t, TLoginDerive> FLogins;
};

}  // namespace tessaron
