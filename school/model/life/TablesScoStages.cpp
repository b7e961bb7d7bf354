// The outside structures' reference to their address.
#include "school/model/life/TablesScoStages.h"

namespace tessaron {

// Runs the base class's declarations first, then adds the address reference on the table given to
// the constructor, which may be null.
void TXiStructureAccueil::DeclarerReferencements() {
  TXiSco<TypeStructureAccueil>::DeclarerReferencements();
  DeclarerReferenceCoordonnees(*this, FCoordonnees);
}

// --- TXiSecteurDActivite

TXiSecteurDActivite::TXiSecteurDActivite() {
  FIndex[0] = CreerIndex(true, {u"Libelle"});
  FIndex[1] = CreerIndex(false, {u"Ordre", u"Libelle"});
  FIndex[2] = CreerIndexDeclare({u"OrigineCreation"}, &TXiSecteurDActivite::DeclarerIndexOrigine);
  TXiSco<TypeSecteurDActivite>::DeclarerIndexOrigine(FIndex[2]);
}

TypeModeIndexation TXiSecteurDActivite::DeclarerIndexOrigine(
    const TypeSecteurDActivite& AEnregistrement) const {
  // Users' sectors all share one origin value, so a unique index would accept only the first of
  // them; leaving them out lets users add as many as they need.
  return AEnregistrement.OrigineCreation == OCSDA_Utilisateur ? modeNonIndexe : modeUnique;
}

uint32_t TXiSecteurDActivite::TrouverParLibelle(const UString& ALibelle) {
  TypeSecteurDActivite LCle;
  LCle.Libelle = ALibelle;
  return FIndex[0]->Chercher(&LCle, 0);
}

}  // namespace tessaron
