#include "school/base/GestionUtilisateurConnecteNebrix.h"

#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/queries/people/RequetesVisuPersonnel.h"
#include "school/queries/people/RequetesVisuProfesseur.h"

namespace tessaron {

UString TGestionUtilisateurConnecteNebrix::Description(IInterface* ABase) {
  constexpr TypeModeNomEtPrenom KMode = MNP_Nom_Prenom;
  switch (GetGenreUtilisateur()) {
    case 0: {
      TypeLoginChiffre LLogin;
      GetLogin(LLogin);
      UString LClair;
      return LLogin.TryGetEnClair(LClair) ? LClair : UString();
    }
    case 1: {
      auto* LBase = dynamic_cast<TBaseXiSco*>(ABase);
      UString LNom;
      if (LBase && LBase->RequetesVisuProfesseur())
        LBase->RequetesVisuProfesseur()->GetNomProfesseur(GetNumeroRessource(), KMode, LNom);
      return LNom;
    }
    case 2: {
      auto* LBase = dynamic_cast<TBaseXiSco*>(ABase);
      return LBase && LBase->RequetesVisuPersonnel()
                 ? LBase->RequetesVisuPersonnel()->NomPersonnel(GetNumeroRessource(), KMode)
                 : UString();
    }
    default:
      return {};
  }
}

}  // namespace tessaron
