/*
 * Fills a new school users base with its starting groups, users and the assignments that join
 * them. Most of it runs only when a table held no records before (ANbArticlesAvant is 0); the
 * school-life groups are instead looked for or created in CreerArticlesInitiaux, whatever that
 * count is. The two constant tables feed all three managers, so the names in them are what ties a
 * user, a group and an assignment together. DeclarerArticlesInitiauxUTISCO attaches the managers
 * to a base.
 */
#include "school/files/ArticlesInitiauxUTISCO.h"

#include <array>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/Exceptions.h"
#include "school/model/people/ImplInitialisationDroitBUDeSCO.h"
#include "service/base/IntfGroupesUtilisateurs.h"

namespace tessaron {

namespace {

// The school-life staff groups, in their order of creation.
constexpr std::array<const char16_t*, 6> CGroupesVieScolaire = {
    u"CPE",          u"Surveillants",      u"Conseillers d'orientation", u"Encadrement social",
    u"Infirmier(e)", u"Conseil de classe",
};

// Nom is used twice, to create the user and later to assign it, and Groupe has to repeat a name of
// CGroupesVieScolaire exactly. The row "CO" shows why both exist: the user is "Conseiller
// d'orientation", the group "Conseillers d'orientation".
struct TUtilisateurVieScolaire {
  const char16_t* Login;
  const char16_t* Nom;
  const char16_t* Groupe;
};

// The school-life staff users and their groups ("Encadrement social" has
// no initial member).
constexpr std::array<TUtilisateurVieScolaire, 5> CUtilisateursVieScolaire = {{
    {u"CE", u"CPE", u"CPE"},
    {u"SU", u"Surveillants", u"Surveillants"},
    {u"CO", u"Conseiller d'orientation", u"Conseillers d'orientation"},
    {u"IF", u"Infirmier(e)", u"Infirmier(e)"},
    {u"CC", u"Conseil de classe", u"Conseil de classe"},
}};

inline constexpr int32_t CDelaiDeconnexionInitial = 7200;

// Sets just the two kinds of client used here; the entries for other kinds keep what the type's
// constructor gives them.
TypeConnexionAutoriseeGenreClientMetier Connexion(bool AKiv, bool AVieScolaire) {
  TypeConnexionAutoriseeGenreClientMetier c;
  c[GCM_KIV] = AKiv;
  c[GCM_VIESCOLAIRE] = AVieScolaire;
  return c;
}

}  // namespace

// Completions are a new base's only: a record the school deleted later does
// not come back at the next read.
void TGestionnaireUtilisateursInitiauxSCO::CompleterTableVide(int32_t ANbArticlesAvant) {
  if (!FAvecArticlesVieScolaire || ANbArticlesAvant != 0) return;
  for (const TUtilisateurVieScolaire& u : CUtilisateursVieScolaire)
    TrouverOuCreerUtilisateurDeLogin(false, UString(), u.Nom, UString(), u.Login);
}

TypeDroitsGenreClientMetier TGestionnaireGroupesUtilisateursInitiauxSCO::DroitsParDefaut(
    TypeGenreAutorisation AAutorisation) {
  TypeDroitsGenreClientMetier d;
  InitialisationDroitBUDeSCOOuDefaut()->GetDroitsParDefaut(AAutorisation, d);
  return d;
}

// The group's name is the key given to the rights extension, so changing a name in the groups
// table also changes which initial rights are asked for.
TypeDroitsGenreClientMetier TGestionnaireGroupesUtilisateursInitiauxSCO::DroitsGroupe(
    TypeGenreAutorisation AAutorisation, const UString& ANom) {
  TypeDroitsGenreClientMetier d;
  InitialisationDroitBUDeSCOOuDefaut()->GetDroitsGroupeInitial(AAutorisation, ANom, d);
  return d;
}

void TGestionnaireGroupesUtilisateursInitiauxSCO::CreerArticlesInitiaux(bool AVerifierSeulement) {
  TGestionnaireGroupesUtilisateursInitiaux::CreerArticlesInitiaux(AVerifierSeulement);
  if (!FAvecArticlesVieScolaire) return;
  for (const char16_t* LNom : CGroupesVieScolaire) {
    // AVerifierSeulement is handed on, so a checking pass uses the same loop. A returned number of
    // 0 means there is no group to protect.
    const uint32_t n = TrouverOuCreerGroupe(AVerifierSeulement, GA_Modif, LNom,
                                            Connexion(false, true), DroitsGroupe(GA_Modif, LNom));
    if (n) FBase->Groupes()->ProtegerArticle(n);
  }
}

void TGestionnaireGroupesUtilisateursInitiauxSCO::CompleterTableVide(int32_t ANbArticlesAvant) {
  // Depends on the server mode and not on the school-life option: a server's new base gets these
  // groups even when the staff groups were not asked for.
  if (!FModeServeur || ANbArticlesAvant != 0) return;
  const IPtr<IServiceGroupeUtilisateurs> s = ServiceRequis<IServiceGroupeUtilisateurs>(FBase);
  // Automatic disconnection off, as the table's default delay.
  auto Options = [&](uint32_t n) {
    if (!n) return;
    // A group whose options are refused is kept as it is, and the groups after it are still
    // handled.
    try {
      s->ModifierOptionsDeconnexionAutomatique(n, false, CDelaiDeconnexionInitial);
    } catch (const Exception&) {
    }
  };
  Options(TrouverOuCreerGroupe(false, GA_Modif, CNomGroupeModification, Connexion(true, false),
                               DroitsGroupe(GA_Modif, CNomGroupeModification)));
  Options(TrouverOuCreerGroupe(false, GA_Consult, CNomGroupeConsultation, Connexion(true, true),
                               DroitsGroupe(GA_Consult, CNomGroupeConsultation)));
  // The administration group is not created here; only its disconnection options are set.
  Options(FBase->Groupes()->NumeroGroupeAdministration());
}

void TGestionnaireAffectationsUtilisateursInitiauxSCO::CompleterTableVide(
    int32_t ANbArticlesAvant) {
  if (!FAvecArticlesVieScolaire || ANbArticlesAvant != 0) return;
  // Both arguments are names, so the users and groups they refer to come from the other two
  // managers, driven by the same tables.
  for (const TUtilisateurVieScolaire& u : CUtilisateursVieScolaire)
    AffecterSurServeurCourant(false, u.Nom, u.Groupe);
}

void DeclarerArticlesInitiauxUTISCO(TBaseXiUTI* ABase, bool AAvecArticlesVieScolaire,
                                    bool AModeServeur) {
  // Has to come first, so that the three declarations after it take the place of the common
  // managers for their classes.
  DeclarerArticlesInitiauxUTI(ABase);
  ABase->DeclarerGestionnaireArticlesInitiaux(
      TXiUtilisateur::ClasseStatique(),
      Nouveau<TGestionnaireUtilisateursInitiauxSCO>(ABase, AAvecArticlesVieScolaire));
  ABase->DeclarerGestionnaireArticlesInitiaux(TXiGroupeUtilisateurs::ClasseStatique(),
                                              Nouveau<TGestionnaireGroupesUtilisateursInitiauxSCO>(
                                                  ABase, AAvecArticlesVieScolaire, AModeServeur));
  ABase->DeclarerGestionnaireArticlesInitiaux(
      TXiAffectationUtilisateur::ClasseStatique(),
      Nouveau<TGestionnaireAffectationsUtilisateursInitiauxSCO>(ABase, AAvecArticlesVieScolaire));
}

}  // namespace tessaron
