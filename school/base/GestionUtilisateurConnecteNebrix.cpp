/*
 * Turns the user of the current request into a display text, chosen by the kind of user. Kind 0
 * reads the login and needs no base; kinds 1 and 2 convert the resource's Ident to a record
 * number, then ask the base's queries for the name.
 */
#include "school/base/GestionUtilisateurConnecteNebrix.h"

#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/model/people/TableSco_Personnel.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/queries/people/RequetesVisuPersonnel.h"
#include "school/queries/people/RequetesVisuProfesseur.h"

namespace tessaron {

namespace {

// A connection names its teacher or staff member by Ident: the record of
// that Ident, 0 when none.
uint32_t NumeroDIdent(TXiClientServeur_* ATable, uint32_t AIdent) {
  return ATable && AIdent != 0 ? ATable->GetNumeroParIdent(AIdent) : 0;
}

}  // namespace

UString TGestionUtilisateurConnecteNebrix::Description(IInterface* ABase) {
  constexpr TypeModeNomEtPrenom KMode = MNP_Nom_Prenom;
  switch (GetGenreUtilisateur()) {
    case 0: {
      // A login that cannot be given in clear yields an empty text.
      TypeLoginChiffre LLogin;
      GetLogin(LLogin);
      UString LClair;
      return LLogin.TryGetEnClair(LClair) ? LClair : UString();
    }
    case 1: {
      // The cast of a null or foreign object gives null, so LNom stays empty.
      auto* LBase = dynamic_cast<TBaseXiSco*>(ABase);
      UString LNom;
      if (LBase && LBase->RequetesVisuProfesseur())
        LBase->RequetesVisuProfesseur()->GetNomProfesseur(
            NumeroDIdent(LBase->XiProfesseur(), GetNumeroRessource()), KMode, LNom);
      return LNom;
    }
    case 2: {
      auto* LBase = dynamic_cast<TBaseXiSco*>(ABase);
      return LBase && LBase->RequetesVisuPersonnel()
                 ? LBase->RequetesVisuPersonnel()->NomPersonnel(
                       NumeroDIdent(LBase->XiPersonnel(), GetNumeroRessource()), KMode)
                 : UString();
    }
    default:
      return {};
  }
}

}  // namespace tessaron
