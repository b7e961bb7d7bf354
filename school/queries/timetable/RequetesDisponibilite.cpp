// The resource that carries a resource's availabilities.
#include "school/queries/timetable/RequetesDisponibilite.h"

#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_RelationSalles.h"

namespace tessaron {

// Maps a resource's kind and number to the number that its availabilities are filed under, without
// reading any availability itself. Each call asks the tables anew, through pointers set once here.
TRequetesDisponibilite::TRequetesDisponibilite(
    TXiProfesseur* AProfesseurs, TXiClasse* AClasses, TXiSalle* ASalles, TXiCours* ACours,
    TXiDisponibilite* ADisponibilites, TXiPartieDeClasse* AParties,
    TXiRelationSalles* ARelationsSalles, TParametresAnnee* AAnnee, TRequetesDomaines* ADomaines,
    TRequetesRessource* ARessources)
    : FProfesseurs(AProfesseurs),
      FClasses(AClasses),
      FSalles(ASalles),
      FCours(ACours),
      FDisponibilites(ADisponibilites),
      FParties(AParties),
      FRelationsSalles(ARelationsSalles),
      FAnnee(AAnnee),
      FDomaines(ADomaines),
      FRessources(ARessources) {}

// Only a number comes back, so the caller must adapt the kind itself: part 12 of class 5 gives 5,
// which is a class number and no longer a part number.
uint32_t TRequetesDisponibilite::RessourceDeDisponibilites(TypeGenreRessource AGenre,
                                                           uint32_t ANumero) {
  switch (AGenre) {
    case TypeGenreRessource::PartieDivision:
      return FParties->GetNumeroClasse(ANumero);
    case TypeGenreRessource::Salle:
      return FRelationsSalles->SalleRacine(ANumero);
    default:
      // Returned as received, with no check that the resource exists.
      return ANumero;
  }
}

}  // namespace tessaron
