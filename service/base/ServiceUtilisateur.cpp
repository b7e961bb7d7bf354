// The user service of the users base.
#include "service/base/ServiceUtilisateur.h"

#include "database/Ressources.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "service/base/ServiceASGestionUtilisateurs.h"

namespace tessaron {

void TServiceUtilisateur::DeclarerProxies() {
  RecenserProxy(Nouveau<TProxyGeneriqueServiceInvocable>(
      InfoServiceInvocable<IServiceUtilisateur>(), false, KTousTypesDeClient));
}

template <class F>
void TServiceUtilisateur::ModifierUtilisateur(uint32_t AUtilisateur, F&& AChanger) {
  TXiUtilisateur* t = BaseUTI()->Utilisateurs();
  TypeUtilisateur r;
  t->LireExistant(AUtilisateur, r);
  AChanger(r);
  t->Modifier(AUtilisateur, r);
}

namespace {

TypeLoginChiffre LoginServiceUtilisateur(const UString& ALogin) {
  const TypeLoginChiffre LLogin = TypeLoginChiffre::DepuisChaine(ALogin);
  LLogin.GetEnClair();  // a container that cannot be read never reaches the table
  return LLogin;
}

}  // namespace

uint32_t TServiceUtilisateur::Creer(const UString& ANom, const UString& APrenom,
                                    const UString& ALogin) {
  TXiUtilisateur* t = BaseUTI()->Utilisateurs();
  TypeUtilisateur r;
  t->ValeursParDefaut(r);
  r.Nom = ANom;
  r.Prenom = APrenom;
  r.LoginUtilisateur = LoginServiceUtilisateur(ALogin);
  return t->CreerArticle(r);
}

void TServiceUtilisateur::ModifierCivilite(uint32_t AUtilisateur, const UString& ACivilite) {
  ModifierUtilisateur(AUtilisateur, [&](TypeUtilisateur& r) { r.Civilite = ACivilite; });
}

void TServiceUtilisateur::ModifierNom(uint32_t AUtilisateur, const UString& ANom) {
  ModifierUtilisateur(AUtilisateur, [&](TypeUtilisateur& r) { r.Nom = ANom; });
}

void TServiceUtilisateur::ModifierPrenom(uint32_t AUtilisateur, const UString& APrenom) {
  ModifierUtilisateur(AUtilisateur, [&](TypeUtilisateur& r) { r.Prenom = APrenom; });
}

void TServiceUtilisateur::ModifierLogin(uint32_t AUtilisateur, const UString& ALogin) {
  const TypeLoginChiffre LLogin = LoginServiceUtilisateur(ALogin);
  ModifierUtilisateur(AUtilisateur, [&](TypeUtilisateur& r) { r.LoginUtilisateur = LLogin; });
}

void TServiceUtilisateur::ModifierMotDePasse(uint32_t AUtilisateur, const UString& AMotDePasse) {
  const TypeMotDePasseChiffre LMotDePasse = TypeMotDePasseChiffre::DepuisChaine(AMotDePasse);
  LMotDePasse.GetEnClair();
  ModifierUtilisateur(AUtilisateur, [&](TypeUtilisateur& r) { r.MotDePasse = LMotDePasse; });
}

void TServiceUtilisateur::ModifierAdminPotentiel(uint32_t AUtilisateur, bool AAdminPotentiel) {
  ModifierUtilisateur(AUtilisateur,
                      [&](TypeUtilisateur& r) { r.AdminPotentiel = AAdminPotentiel; });
}

void TServiceUtilisateur::ModifierMDPModifiable(uint32_t AUtilisateur, bool AMDPModifiable) {
  ModifierUtilisateur(AUtilisateur, [&](TypeUtilisateur& r) { r.MDPModifiable = AMDPModifiable; });
}

void TServiceUtilisateur::ModifierEmail(uint32_t AUtilisateur, const UString& AEmail) {
  ModifierUtilisateur(AUtilisateur, [&](TypeUtilisateur& r) { r.Email = AEmail; });
}

void TServiceUtilisateur::ModifierTelephonePortable(uint32_t AUtilisateur,
                                                    const UString& ATelephone) {
  ModifierUtilisateur(AUtilisateur,
                      [&](TypeUtilisateur& r) { r.NumTelephonePortable = ATelephone; });
}

void TServiceUtilisateur::ModifierTelephoneFixe(uint32_t AUtilisateur, const UString& ATelephone) {
  ModifierUtilisateur(AUtilisateur, [&](TypeUtilisateur& r) { r.NumTelephoneFixe = ATelephone; });
}

void TServiceUtilisateur::ModifierIdentifiantLDAP(uint32_t AUtilisateur,
                                                  const UString& AIdentifiant) {
  ModifierUtilisateur(AUtilisateur, [&](TypeUtilisateur& r) { r.IdentifiantLDAP = AIdentifiant; });
}

void TServiceUtilisateur::ModifierIdentifiantCAS(uint32_t AUtilisateur,
                                                 const UString& AIdentifiant) {
  ModifierUtilisateur(AUtilisateur, [&](TypeUtilisateur& r) { r.IdentifiantCAS = AIdentifiant; });
}

void TServiceUtilisateur::EffacerIdentifiantCASTableau(const std::vector<uint32_t>& AUtilisateurs) {
  TXiUtilisateur* t = BaseUTI()->Utilisateurs();
  for (uint32_t n : AUtilisateurs) t->GetArticleExistant(n);
  for (uint32_t n : AUtilisateurs)
    ModifierUtilisateur(n, [](TypeUtilisateur& r) { r.IdentifiantCAS.clear(); });
}

uint32_t TServiceUtilisateur::CreerVoviVevUtilisateur(uint32_t AUtilisateur, const UString& AEmail,
                                                      const TypeMotDePasseChiffre& AMotDePasse) {
  TBaseXiUTI* LBase = BaseUTI();
  LBase->Utilisateurs()->GetArticleExistant(AUtilisateur);
  TXiVoviVev* LComptes = LBase->VoviVev();
  TypeVoviVev v;
  LComptes->ValeursParDefaut(v);
  v.Email = AEmail;
  v.MotDePasse = AMotDePasse;
  const uint32_t LCompte = LComptes->CreerArticle(v);
  try {
    ModifierUtilisateur(AUtilisateur, [&](TypeUtilisateur& r) { r.NumeroVoviVev = LCompte; });
  } catch (...) {
    LComptes->Supprimer(LCompte);
    throw;
  }
  return LCompte;
}

void TServiceUtilisateur::Supprimer(uint32_t AUtilisateur) {
  TXiUtilisateur* t = BaseUTI()->Utilisateurs();
  t->GetArticleExistant(AUtilisateur);
  // The supervisor and the guest stay.
  if (!t->PeutSupprimer(AUtilisateur) || !t->Supprimer(AUtilisateur))
    throw EExceptionSuppressionImpossible(Charger(RS_SuppressionImpossible));
}

IPtr<IServiceUtilisateur> GetServiceUtilisateur(TBaseXiUTI* ABase) {
  if (!ABase || !ABase->ListeProxies()) return nullptr;
  return ABase->ListeProxies()->GetService<IServiceUtilisateur>();
}

namespace {
[[maybe_unused]] const bool GServiceUtilisateurInscrit = InscrireServiceBaseUtilisateurs(
    u"TServiceUtilisateur", [](TListeProxiesServicesInvocables* AListe, TBaseXiUTI* ABase) {
      Nouveau<TServiceUtilisateur>(AListe, ABase);
    });
}  // namespace

}  // namespace tessaron
