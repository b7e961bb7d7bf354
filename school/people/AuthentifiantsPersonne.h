// The logins of a staff member or an inspector after his creation, one
// implementation for both tables: a person record R with the four login
// fields NumeroAuthentifiant (web), NumeroAuthentifiantENT (workspace),
// NumeroAuthentifiantCAS (single sign-on) and NumeroAuthentifiantImportENT
// (imported). Each login record is written through the logins' service with
// the kind of its field and the population of its holder, whatever the
// caller sent. A login missing where one must be changed is "Modification
// impossible". Each hook runs on the frame's call of one method (its scalar
// form, or once per element of its array form); main thread only.
#pragma once

#include <array>
#include <cstdint>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/people/ServiceSco_Authentifiant.h"
#include "school/model/people/TableSco_Authentifiant.h"
#include "school/people/HooksProfesseur.h"
#include "school/queries/people/RequetesAuthentifiant.h"
#include "service/base/ResultatBase.h"

namespace tessaron {
namespace service_personne {

// The person's table, the population of his logins and the queries that
// make them.
template <class R>
struct TGenrePersonne {
  TXiSco<R>* (*Table)(TBaseXiSco*);
  TypeGenreConnexion Connexion;
  TRequetesAuthentifiant* (*Requetes)(TBaseXiSco*);
};

inline IPtr<IServiceAuthentifiant> ServiceAuthentifiants(TBaseXiSco* B) {
  return ServiceRequis<IServiceAuthentifiant>(B);
}
// The number when it designates a login record, else 0.
inline uint32_t AuthentifiantExistant(TBaseXiSco* B, uint32_t ANumero) {
  return ANumero != 0 && B->XiAuthentifiant()->ArticleExiste(ANumero) ? ANumero : 0;
}
inline uint32_t AuthentifiantRequis(TBaseXiSco* B, uint32_t ANumero) {
  const uint32_t n = AuthentifiantExistant(B, ANumero);
  if (n == 0) service_professeur::LeverModificationImpossible();
  return n;
}

template <class R>
class TAuthentifiantsPersonne {
 public:
  using TChamp = uint32_t R::*;
  explicit constexpr TAuthentifiantsPersonne(TGenrePersonne<R> AGenre) : G(AGenre) {}

  R Lu(const TAppelDeclare& a) const { return G.Table(a.Base)->Article(a.Numero); }
  void Ecrire(const TAppelDeclare& a, R r) const { G.Table(a.Base)->Modifier(a.Numero, r); }
  TypeAuthentifiant DuGenre(const TypeAuthentifiant& AModele, TypeGenreAuthentifiant AGenre) const {
    return service_professeur::AuthentifiantDuGenre(AModele, AGenre, G.Connexion);
  }

  // The web login record as given, of its kind and population.
  void ModifierAuthentifiant(TAppelDeclare& a, TypeAuthentifiant AModele, bool ADater) const {
    const uint32_t n = AuthentifiantRequis(a.Base, Lu(a).NumeroAuthentifiant);
    TypeAuthentifiant r = DuGenre(AModele, GAut_Nebrix);
    ServiceAuthentifiants(a.Base)->Modifier(n, r, ADater);
  }
  void ModifierLoginInternet(TAppelDeclare& a, const TypeLoginChiffre& ALogin) const {
    ServiceAuthentifiants(a.Base)->ModifierLogin(
        AuthentifiantRequis(a.Base, Lu(a).NumeroAuthentifiant), ALogin);
  }
  // The record of that field rewritten, or created and its number stored.
  void ModifierOuCreer(TAppelDeclare& a, TChamp AChamp, TypeAuthentifiant& r, bool ADater) const {
    R p = Lu(a);
    if (const uint32_t n = AuthentifiantExistant(a.Base, p.*AChamp)) {
      ServiceAuthentifiants(a.Base)->Modifier(n, r, ADater);
      return;
    }
    ServiceAuthentifiants(a.Base)->Creer(r, p.*AChamp);
    Ecrire(a, p);
  }
  void ModifierAuthentifiantCAS(TAppelDeclare& a, const TypeAuthentifiant& AModele,
                                bool ADater) const {
    TypeAuthentifiant r = DuGenre(AModele, GAut_CAS);
    ModifierOuCreer(a, &R::NumeroAuthentifiantCAS, r, ADater);
  }
  // The caller's record is forced too (a var parameter).
  void ModifierAuthentifiantImportENT(TAppelDeclare& a, TypeAuthentifiant& AModele,
                                      bool ADater) const {
    AModele = DuGenre(AModele, GAut_ImportENT);
    AModele.GenreModifMDP = TMMDP_Initialisation;
    TypeAuthentifiant r = AModele;
    ModifierOuCreer(a, &R::NumeroAuthentifiantImportENT, r, ADater);
  }
  // The workspace login is found before the single-sign-on one goes; the
  // logins' service then gives the person none in its place.
  void ModifierLoginENT(TAppelDeclare& a, const TypeLoginChiffre& ALogin) const {
    const uint32_t n = AuthentifiantRequis(a.Base, Lu(a).NumeroAuthentifiantENT);
    if (const uint32_t c = AuthentifiantExistant(a.Base, Lu(a).NumeroAuthentifiantCAS))
      ServiceAuthentifiants(a.Base)->Supprimer(c);
    ServiceAuthentifiants(a.Base)->ModifierLogin(n, ALogin);
  }
  void ModifierLoginCAS(TAppelDeclare& a, const TypeLoginChiffre& ALogin) const {
    R p = Lu(a);
    if (const uint32_t n = AuthentifiantExistant(a.Base, p.NumeroAuthentifiantCAS)) {
      ServiceAuthentifiants(a.Base)->ModifierLogin(n, ALogin);
      return;
    }
    TypeAuthentifiant r;
    a.Base->XiAuthentifiant()->InitialiserArticle(&r);
    r = DuGenre(r, GAut_CAS);
    r.Login = ALogin;
    ServiceAuthentifiants(a.Base)->Creer(r, p.NumeroAuthentifiantCAS);
    Ecrire(a, p);
  }
  // A new web or workspace login replaces the number held, whose record is
  // left; single sign-on becomes none; another kind changes nothing.
  void AffecterAuthentifiantInitialDeGenre(TAppelDeclare& a, TypeGenreAuthentifiant AGenre) const {
    R p = Lu(a);
    if (AGenre == GAut_CAS) {
      p.NumeroAuthentifiantCAS = 0;
    } else if (AGenre == GAut_Nebrix || AGenre == GAut_ENT) {
      const uint32_t n = service_professeur::CreerAuthentifiantInitial(a.Base, p.Nom, p.Prenom,
                                                                       AGenre, G.Connexion);
      (AGenre == GAut_Nebrix ? p.NumeroAuthentifiant : p.NumeroAuthentifiantENT) = n;
    } else {
      return;
    }
    Ecrire(a, p);
  }
  // The web login recomputed by the mode; none: "Modification impossible".
  void ModifierLoginSelonMode(TAppelDeclare& a, TypeModeCalculLogin AMode) const {
    TRequetesAuthentifiant* q = G.Requetes(a.Base);
    TypeAuthentifiant r = q->LireAuthentifiant(a.Numero, GAut_Nebrix);
    q->GenererLogin(a.Numero, AMode, GAut_Nebrix, r.Login);
    ModifierAuthentifiant(a, r, false);
  }
  // A random web password of the options' length, its digest cleared.
  void AffecterMotDePasseAleatoire(TAppelDeclare& a) const {
    TRequetesAuthentifiant* q = G.Requetes(a.Base);
    TypeAuthentifiant r = q->LireAuthentifiant(a.Numero, GAut_Nebrix);
    q->GenererChaineAleatoire(0, r.MotDePasse);
    r.MD5MotDePasse = {};
    ModifierAuthentifiant(a, r, true);
  }
  // A random workspace login, through ModifierLoginENT.
  void ModifierLoginENTAleatoire(TAppelDeclare& a) const {
    TypeLoginChiffre LLogin;
    G.Requetes(a.Base)->GenererLogin(a.Numero, MCL_Aleatoire, GAut_ENT, LLogin);
    ModifierLoginENT(a, LLogin);
  }

 private:
  TGenrePersonne<R> G;
};

// The login methods of both interfaces, by name (ModifierLoginInternet the
// staff's only), each with whether it is an array form and whether that
// form counts no successes.
// The operations whose unknown member is "Modification impossible" rather
// than "Article inexistant": the workspace login's change and its array.
inline bool MembreInconnuImpossible(UStringView AMethode) {
  return AMethode == u"ModifierLoginENT" || AMethode == u"ModifierLoginENTTableau";
}

// The member ANumero of ATable exists, else the refusal its operation gives.
inline void VerifierMembre(TXiClientServeur_* ATable, uint32_t ANumero, bool AImpossible) {
  if (AImpossible && !ATable->ArticleExiste(ANumero))
    throw EResultat(Nouveau<TResultatBaseModificationImpossible>());
  TCustomXi::VerifierArticleExiste(ATable, ANumero, false);
}

struct TMethodeLoginPersonne {
  const char16_t* Methode;
  bool Tableau;
  bool SansSucces;
};

template <class R>
std::array<std::pair<TMethodeLoginPersonne, THookDeclare>, 10> HooksLoginsPersonne(
    const TAuthentifiantsPersonne<R>* L) {
  using service_professeur::Valeur;
  return {{
      {{u"ModifierAuthentifiant", false, false},
       [L](TAppelDeclare& a) {
         L->ModifierAuthentifiant(a, Valeur<TypeAuthentifiant>(a, u"AAuthentifiant"),
                                  Valeur<bool>(a, u"AActualiserDate"));
       }},
      {{u"ModifierAuthentifiantCAS", false, false},
       [L](TAppelDeclare& a) {
         L->ModifierAuthentifiantCAS(a, Valeur<TypeAuthentifiant>(a, u"AAuthentifiantCAS"),
                                     Valeur<bool>(a, u"AActualiserDate"));
       }},
      {{u"ModifierAuthentifiantImportENT", false, false},
       [L](TAppelDeclare& a) {
         L->ModifierAuthentifiantImportENT(a,
                                           Valeur<TypeAuthentifiant>(a, u"AAuthentifiantImportENT"),
                                           Valeur<bool>(a, u"AActualiserDate"));
       }},
      {{u"ModifierLoginENT", false, false},
       [L](TAppelDeclare& a) {
         L->ModifierLoginENT(a, Valeur<TypeLoginChiffre>(a, u"ALoginENT"));
       }},
      {{u"ModifierLoginCAS", false, false},
       [L](TAppelDeclare& a) {
         L->ModifierLoginCAS(a, Valeur<TypeLoginChiffre>(a, u"ALoginCAS"));
       }},
      {{u"AffecterAuthentifiantInitialDeGenre", false, false},
       [L](TAppelDeclare& a) {
         L->AffecterAuthentifiantInitialDeGenre(
             a, Valeur<TypeGenreAuthentifiant>(a, u"AGenreAuthentifiant"));
       }},
      {{u"ModifierLoginSelonModeTableau", true, false},
       [L](TAppelDeclare& a) {
         L->ModifierLoginSelonMode(a, Valeur<TypeModeCalculLogin>(a, u"AMode"));
       }},
      {{u"AffecterMotDePasseAleatoireTableau", true, false},
       [L](TAppelDeclare& a) { L->AffecterMotDePasseAleatoire(a); }},
      {{u"ModifierLoginENTTableau", true, true},
       [L](TAppelDeclare& a) { L->ModifierLoginENTAleatoire(a); }},
      {{u"ModifierLoginInternet", false, false},
       [L](TAppelDeclare& a) {
         L->ModifierLoginInternet(a, Valeur<TypeLoginChiffre>(a, u"ALogin"));
       }},
  }};
}

}  // namespace service_personne
}  // namespace tessaron
