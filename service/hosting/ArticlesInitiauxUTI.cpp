#include "service/hosting/ArticlesInitiauxUTI.h"

#include "database/ServiceBaseXi.h"
#include "database/XiServeursDonnees.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Exceptions.h"
#include "service/base/IntfGestionUtilisateurs.h"
#include "service/base/IntfGroupesUtilisateurs.h"
#include "service/hosting/IntfServiceServeurDonnees.h"

namespace tessaron {

namespace {

// Runs ACreer; a creation the service refuses gives 0. Only the system's
// refusals are swallowed: anything else leaves the table's run.
template <class F>
uint32_t CreerOuZero(F&& ACreer) {
  uint32_t LNumero = 0;
  try {
    ACreer(LNumero);
  } catch (const Exception&) {
    return 0;
  }
  return LNumero;
}

uint32_t PremierUtilisateurDeGenre(TXiUtilisateur* t, TypeGenreUtilisateur AGenre) {
  for (uint32_t n : t->GetNumerosArticles())
    if (t->Article(n).GenreUtilisateur == AGenre) return n;
  return 0;
}

uint32_t PremierGroupeAdministration(TXiGroupeUtilisateurs* t) {
  for (uint32_t n : t->GetNumerosArticles())
    if (t->Article(n).Autorisations == GA_Admin) return n;
  return 0;
}

TypeLoginChiffre LoginEnClair(const UString& ALogin) {
  TypeLoginChiffre l;
  l.SetEnClair(ALogin);
  return l;
}

}  // namespace

uint32_t TGestionnaireArticlesInitiauxUTI::TrouverOuCreerServeurDonnees(
    bool AVerifierSeulement, const UString& ANomSysteme) {
  const uint32_t n = FBase->ServeursDonnees()->GetServeurParNomSysteme(ANomSysteme);
  if (n || AVerifierSeulement) return n;
  return CreerOuZero([&](uint32_t& ANumero) {
    ServiceRequis<IServiceServeurDonnees>(FBase)->Creer(ANomSysteme, ANumero);
  });
}

uint32_t TGestionnaireArticlesInitiauxUTI::TrouverOuCreerUtilisateurDeGenre(
    bool AVerifierSeulement, const UString& ACivilite, const UString& ANom, const UString& APrenom,
    const UString& ALogin, TypeGenreUtilisateur AGenre) {
  const uint32_t n = PremierUtilisateurDeGenre(FBase->Utilisateurs(), AGenre);
  if (n || AVerifierSeulement) return n;
  return CreerOuZero([&](uint32_t& ANumero) {
    ServiceRequis<IServiceUtilisateur>(FBase)->Creer(ACivilite, ANom, APrenom, LoginEnClair(ALogin),
                                                     AGenre, ANumero);
  });
}

uint32_t TGestionnaireArticlesInitiauxUTI::TrouverOuCreerUtilisateurDeLogin(
    bool AVerifierSeulement, const UString& ACivilite, const UString& ANom, const UString& APrenom,
    const UString& ALogin) {
  const uint32_t n = FBase->Utilisateurs()->GetUtilisateurParLoginEnClair(ALogin);
  if (n || AVerifierSeulement) return n;
  return CreerOuZero([&](uint32_t& ANumero) {
    ServiceRequis<IServiceUtilisateur>(FBase)->Creer(ACivilite, ANom, APrenom, LoginEnClair(ALogin),
                                                     GU_Standard, ANumero);
  });
}

uint32_t TGestionnaireArticlesInitiauxUTI::TrouverOuCreerGroupe(
    bool AVerifierSeulement, TypeGenreAutorisation AAutorisation, const UString& ANom,
    const TypeConnexionAutoriseeGenreClientMetier& AConnexionAutorisee,
    const TypeDroitsGenreClientMetier& ADroits) {
  TXiGroupeUtilisateurs* t = FBase->Groupes();
  uint32_t n = AAutorisation == GA_Admin ? PremierGroupeAdministration(t) : 0;
  if (n == 0) n = t->GetGroupeParNom(ANom);
  if (n || AVerifierSeulement) return n;
  return CreerOuZero([&](uint32_t& ANumero) {
    ServiceRequis<IServiceGroupeUtilisateurs>(FBase)->Creer(AAutorisation, ANom,
                                                            AConnexionAutorisee, ADroits, ANumero);
  });
}

uint32_t TGestionnaireArticlesInitiauxUTI::TrouverOuCreerAffectation(bool AVerifierSeulement,
                                                                     uint32_t AServeur,
                                                                     uint32_t AGroupe,
                                                                     uint32_t AUtilisateur) {
  const uint32_t n = FBase->Affectations()->GetAffectation(AServeur, AUtilisateur);
  if (n || AVerifierSeulement) return n;
  return CreerOuZero([&](uint32_t& ANumero) {
    ServiceRequis<IServiceAffectationUtilisateur>(FBase)->Creer(AServeur, AUtilisateur, AGroupe,
                                                                ANumero);
  });
}

void TGestionnaireArticlesInitiauxUTI::AffecterSurServeurCourant(bool AVerifierSeulement,
                                                                 const UString& ANomUtilisateur,
                                                                 const UString& ANomGroupe) {
  const uint32_t LServeur = FBase->ServeursDonnees()->GetServeurDonneesUnique();
  const uint32_t LGroupe = FBase->Groupes()->GetGroupeParNom(ANomGroupe);
  const uint32_t LUtilisateur =
      FBase->Utilisateurs()->GetUtilisateurParNomPrenom(ANomUtilisateur, UString());
  if (LServeur && LGroupe && LUtilisateur)
    TrouverOuCreerAffectation(AVerifierSeulement, LServeur, LGroupe, LUtilisateur);
}

void TGestionnaireServeursDonneesInitiauxMonoServeur::CreerArticlesInitiaux(
    bool AVerifierSeulement) {
  TXiServeurDonnees* t = FBase->ServeursDonnees();
  if (!t->ModeMonoServeur()) return;
  const bool LExistait = t->GetServeurParNomSysteme(CNomSystemeMonoServeur) != 0;
  const uint32_t n = TrouverOuCreerServeurDonnees(AVerifierSeulement, CNomSystemeMonoServeur);
  if (n && !LExistait) t->MarquerServeurUniqueCree();
  t->SetServeurDonneesUnique(n);
}

void TGestionnaireUtilisateursInitiaux::CreerArticlesInitiaux(bool AVerifierSeulement) {
  TXiUtilisateur* t = FBase->Utilisateurs();
  const uint32_t s =
      TrouverOuCreerUtilisateurDeGenre(AVerifierSeulement, UString(), Charger(RS_NomSuperviseur),
                                       UString(), CLoginSuperviseur, GU_SuperUtilisateur);
  t->SetNumeroSuperviseur(s);
  if (s) t->ProtegerArticle(s);
  const uint32_t i = TrouverOuCreerUtilisateurDeGenre(
      AVerifierSeulement, UString(), Charger(RS_NomInvite), UString(), CLoginInvite, GU_Invite);
  t->SetNumeroInvite(i);
  if (i) t->ProtegerArticle(i);
}

TypeDroitsGenreClientMetier TGestionnaireGroupesUtilisateursInitiaux::DroitsParDefaut(
    TypeGenreAutorisation) {
  return {};
}

void TGestionnaireGroupesUtilisateursInitiaux::CreerArticlesInitiaux(bool AVerifierSeulement) {
  TypeConnexionAutoriseeGenreClientMetier LConnexion;
  LConnexion[GCM_KIV] = LConnexion[GCM_VIESCOLAIRE] = true;
  const uint32_t n = TrouverOuCreerGroupe(AVerifierSeulement, GA_Admin, CNomGroupeAdministration,
                                          LConnexion, DroitsParDefaut(GA_Admin));
  TXiGroupeUtilisateurs* t = FBase->Groupes();
  t->SetNumeroGroupeAdministration(n);
  if (n) t->ProtegerArticle(n);
}

void TGestionnaireAffectationsUtilisateursInitiauxMonoProfil::CreerArticlesInitiaux(
    bool AVerifierSeulement) {
  AffecterSurServeurCourant(AVerifierSeulement, Charger(RS_NomSuperviseur),
                            CNomGroupeAdministration);
  AffecterSurServeurCourant(AVerifierSeulement, Charger(RS_NomInvite), CNomGroupeAdministration);
}

void DeclarerArticlesInitiauxUTI(TBaseXiUTI* ABase) {
  ABase->DeclarerGestionnaireArticlesInitiaux(
      TXiServeurDonnees::ClasseStatique(),
      Nouveau<TGestionnaireServeursDonneesInitiauxMonoServeur>(ABase));
  ABase->DeclarerGestionnaireArticlesInitiaux(TXiUtilisateur::ClasseStatique(),
                                              Nouveau<TGestionnaireUtilisateursInitiaux>(ABase));
  ABase->DeclarerGestionnaireArticlesInitiaux(
      TXiGroupeUtilisateurs::ClasseStatique(),
      Nouveau<TGestionnaireGroupesUtilisateursInitiaux>(ABase));
  ABase->DeclarerGestionnaireArticlesInitiaux(
      TXiAffectationUtilisateur::ClasseStatique(),
      Nouveau<TGestionnaireAffectationsUtilisateursInitiauxMonoProfil>(ABase));
}

}  // namespace tessaron
