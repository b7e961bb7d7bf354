#include "service/base/GestionUtilisateurConnecte.h"

#include <cstring>
#include <utility>

namespace tessaron {

TGestionUtilisateurConnecte::TGestionUtilisateurConnecte(IPtr<IGestionBaseUtilisateurs> AGestion)
    : TObjetInterfacable(true), FGestion(std::move(AGestion)) {
  Reinitialiser();
}

TXiUtilisateur* TGestionUtilisateurConnecte::Utilisateurs() const {
  TBaseXiUTI* b = FGestion ? FGestion->GetBaseUtilisateurs() : GetBaseUtilisateurs();
  return b ? b->Utilisateurs() : nullptr;
}

TypeLoginChiffre TGestionUtilisateurConnecte::LoginDeLArticle() {
  TXiUtilisateur* t = Utilisateurs();
  const TypeUtilisateur* u = t ? t->TrouverArticle(FContexte.NumeroUtilisateur) : nullptr;
  if (!u) return {};
  const std::vector<uint8_t>& LSource = u->LoginUtilisateur.FValeurChiffree;
  auto it = FLogins.find(FContexte.NumeroUtilisateur);
  if (it != FLogins.end() && it->second.Source == LSource) return it->second.Login;
  TLoginDerive d{LSource, {}};
  UString LClair;
  if (u->LoginUtilisateur.TryGetEnClair(LClair)) {
    d.Login.SetEnClair(LClair);
    ::explicit_bzero(LClair.data(), LClair.size() * sizeof(char16_t));
  }
  FLogins[FContexte.NumeroUtilisateur] = d;
  return d.Login;
}

bool TGestionUtilisateurConnecte::GetLogin(TypeLoginChiffre& ALogin) {
  ALogin = LoginDeLArticle();
  return true;
}

UString TGestionUtilisateurConnecte::GetDescription(IInterface* ABase) {
  return Description(ABase);
}

UString TGestionUtilisateurConnecte::Description(IInterface*) {
  return {};
}

bool TGestionUtilisateurConnecte::GetArticleUtilisateur(TypeUtilisateur& AArticle) {
  TXiUtilisateur* t = Utilisateurs();
  const TypeUtilisateur* u = t ? t->TrouverArticle(FContexte.NumeroUtilisateur) : nullptr;
  if (!u) return false;
  AArticle = *u;
  return true;
}

void TGestionUtilisateurConnecte::SetTout(const TypeContexteUtilisateurConnecte& AContexte) {
  FContexte = AContexte;
}

void TGestionUtilisateurConnecte::DefinirSuperUtilisateur() {
  FContexte = {};
  FContexte.Statut = KStatutAutoriseModif;
  TXiUtilisateur* t = Utilisateurs();
  FContexte.NumeroUtilisateur =
      t && t->TrouverArticle(t->NumeroSuperviseur()) ? t->NumeroSuperviseur() : 0;
}

void TGestionUtilisateurConnecte::Reinitialiser() {
  FContexte = {};
}

bool TGestionUtilisateurConnecte::EstSuperUtilisateur() {
  TXiUtilisateur* t = Utilisateurs();
  const TypeUtilisateur* u = t ? t->TrouverArticle(FContexte.NumeroUtilisateur) : nullptr;
  return u && u->GenreUtilisateur == GU_SuperUtilisateur;
}

bool TGestionUtilisateurConnecte::Authentifier(const TypeLoginChiffre& ALogin,
                                               const TypeMotDePasseChiffre& AMotDePasse,
                                               uint8_t& AResultat, uint32_t& AArticle) {
  AResultat = 3;
  AArticle = 0;
  TXiUtilisateur* t = Utilisateurs();
  if (!t) return false;
  AArticle = t->GetUtilisateurParLogin(ALogin);
  const TypeUtilisateur* u = AArticle ? t->TrouverArticle(AArticle) : nullptr;
  if (!u) return false;
  const bool LEgal = u->MotDePasse.MemeValeurQue(AMotDePasse);
  AResultat = LEgal ? 0 : 2;
  return LEgal;
}

}  // namespace tessaron
