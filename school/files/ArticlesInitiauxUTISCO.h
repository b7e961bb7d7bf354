// The school's managers of a users base's initial records: beside the
// common ones (service/hosting/ArticlesInitiauxUTI.h), the default rights
// of the school's rights extension, the groups "Modification" and
// "Consultation" of a server's base (not protected), and, when asked, the
// school-life staff groups (protected), users and assignments.
#pragma once

#include "service/hosting/ArticlesInitiauxUTI.h"

namespace tessaron {

class TGestionnaireUtilisateursInitiauxSCO : public TGestionnaireUtilisateursInitiaux {
 public:
  TS_CLASSE(TGestionnaireUtilisateursInitiauxSCO, TGestionnaireUtilisateursInitiaux)
  TGestionnaireUtilisateursInitiauxSCO(TBaseXiUTI* ABase, bool AAvecArticlesVieScolaire)
      : TGestionnaireUtilisateursInitiaux(ABase),
        FAvecArticlesVieScolaire(AAvecArticlesVieScolaire) {}
  void CompleterTableVide(int32_t ANbArticlesAvant) override;

 private:
  bool FAvecArticlesVieScolaire;
};

class TGestionnaireGroupesUtilisateursInitiauxSCO
    : public TGestionnaireGroupesUtilisateursInitiaux {
 public:
  TS_CLASSE(TGestionnaireGroupesUtilisateursInitiauxSCO, TGestionnaireGroupesUtilisateursInitiaux)
  // AModeServeur: the base is a server's, which adds "Modification" and
  // "Consultation" to a new base.
  TGestionnaireGroupesUtilisateursInitiauxSCO(TBaseXiUTI* ABase, bool AAvecArticlesVieScolaire,
                                              bool AModeServeur)
      : TGestionnaireGroupesUtilisateursInitiaux(ABase),
        FAvecArticlesVieScolaire(AAvecArticlesVieScolaire),
        FModeServeur(AModeServeur) {}
  void CreerArticlesInitiaux(bool AVerifierSeulement) override;
  void CompleterTableVide(int32_t ANbArticlesAvant) override;
  // The school's rights extension's defaults; none without it.
  TypeDroitsGenreClientMetier DroitsParDefaut(TypeGenreAutorisation AAutorisation) override;

 private:
  TypeDroitsGenreClientMetier DroitsGroupe(TypeGenreAutorisation AAutorisation,
                                           const UString& ANom);
  bool FAvecArticlesVieScolaire;
  bool FModeServeur;
};

class TGestionnaireAffectationsUtilisateursInitiauxSCO
    : public TGestionnaireAffectationsUtilisateursInitiauxMonoProfil {
 public:
  TS_CLASSE(TGestionnaireAffectationsUtilisateursInitiauxSCO,
            TGestionnaireAffectationsUtilisateursInitiauxMonoProfil)
  TGestionnaireAffectationsUtilisateursInitiauxSCO(TBaseXiUTI* ABase, bool AAvecArticlesVieScolaire)
      : TGestionnaireAffectationsUtilisateursInitiauxMonoProfil(ABase),
        FAvecArticlesVieScolaire(AAvecArticlesVieScolaire) {}
  void CompleterTableVide(int32_t ANbArticlesAvant) override;

 private:
  bool FAvecArticlesVieScolaire;
};

// Declares on ABase the common managers, the three above replacing theirs.
void DeclarerArticlesInitiauxUTISCO(TBaseXiUTI* ABase, bool AAvecArticlesVieScolaire,
                                    bool AModeServeur);

}  // namespace tessaron
