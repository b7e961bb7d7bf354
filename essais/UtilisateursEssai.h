// Groups and users of a users base as the protocol tests log them in.
#pragma once

#include <cstdint>

#include "database/BaseXiUTI.h"

namespace tessaron::essai {

// A group allowed to connect to this product, with AAutorisations.
inline uint32_t CreerGroupeEssai(TBaseXiUTI* ABase, const char16_t* ANom,
                                 TypeGenreAutorisation AAutorisations) {
  TypeGroupeUtilisateurs g;
  ABase->Groupes()->ValeursParDefaut(g);
  g.Nom = ANom;
  g.Autorisations = AAutorisations;
  g.ConnexionAutorisee[GCM_KIV] = true;
  return ABase->Groupes()->CreerArticle(g);
}

// A user named ANom (its login when nil) assigned to AGroupe on the data
// server AServeur (not assigned when AGroupe is 0); answers its number.
inline uint32_t CreerUtilisateurEssai(TBaseXiUTI* ABase, uint32_t AServeur, const char16_t* ALogin,
                                      const char16_t* AMotDePasse, uint32_t AGroupe,
                                      const char16_t* ANom = nullptr) {
  TypeUtilisateur u;
  ABase->Utilisateurs()->ValeursParDefaut(u);
  u.LoginUtilisateur.SetEnClair(ALogin);
  u.MotDePasse.SetEnClair(AMotDePasse);
  u.Nom = ANom ? ANom : ALogin;
  const uint32_t n = ABase->Utilisateurs()->CreerArticle(u);
  if (AGroupe) {
    TypeAffectationUtilisateur f;
    f.NumeroServeurDonnees = AServeur;
    f.NumeroUtilisateur = n;
    f.NumeroGroupeUtilisateurs = AGroupe;
    ABase->Affectations()->CreerArticle(f);
  }
  return n;
}

}  // namespace tessaron::essai
