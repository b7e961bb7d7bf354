// The staff's rights profiles.
#include "school/model/people/TableSco_AutorisationPersonnel.h"

namespace tessaron {

namespace {

// The delay of a new profile, handed to the client that disconnects.
constexpr uint32_t CDelaiDeconnexionNouveauProfil = 7200;

}  // namespace

TXiAutorisationPersonnel::TXiAutorisationPersonnel() : TXiSco<TypeAutorisationPersonnel>(1) {
  FIndexLibelle = CreerIndex(true, {u"Libelle"});
  FIndexOrigineCreation = CreerIndexDeclare({u"OrigineCreation"},
                                            &TXiAutorisationPersonnel::FiltreIndexOrigineCreation);
  DeclarerIndexOrigine(FIndexOrigineCreation);
}

void TXiAutorisationPersonnel::InitialiserRubrique(TypeRubriqueAutorisation& ARubrique,
                                                   TypeModeConnectionPersonnel AMode) {
  ARubrique.AutAbsence = {};
  ARubrique.AutVieEtablissement = {};
  ARubrique.AutCompetence = {};
  ARubrique.AutAbsence.AutoriserSaisie_AncienAppel = true;
  ARubrique.AutVieEtablissement.ConsulterActualites = true;
  if (AMode == MCP_Malvero) {
    ARubrique.AutAbsence.AutoriserSaisie_Absence = true;
    ARubrique.AutAbsence.AutoriserSaisie_AbsenceRepas = true;
  }
}

void TXiAutorisationPersonnel::ValeursParDefaut(TypeAutorisationPersonnel& AEnregistrement) {
  TXiSco<TypeAutorisationPersonnel>::ValeursParDefaut(AEnregistrement);
  AEnregistrement.OrigineCreation = OCAPe_Utilisateur;
  AEnregistrement.DeconnexionAuto = false;
  AEnregistrement.DelaiDeconnexion = CDelaiDeconnexionNouveauProfil;
  for (TypeModeConnectionPersonnel m : {MCP_Malvero, MCP_Net}) {
    TypeRubriqueAutorisation& r = AEnregistrement.Autorisations[m];
    r = {};
    r.SaisieAutorisee = true;
    InitialiserRubrique(r, m);
  }
}

TypeModeIndexation TXiAutorisationPersonnel::FiltreIndexOrigineCreation(
    const TypeAutorisationPersonnel& AEnregistrement) const {
  return AEnregistrement.OrigineCreation == OCAPe_Utilisateur ? modeNonIndexe : modeUnique;
}

}  // namespace tessaron
