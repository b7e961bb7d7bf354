// The constraint record of a resource from the teachers' and classes'
// constraint rows.
#include "school/queries/people/RequetesContraintes.h"

#include "school/model/people/TableSco_ContraintesProfesseur.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_ContraintesClasse.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_Salle.h"

namespace tessaron {

namespace {

// The fields shared by the teachers' and the classes' rows.
template <class T>
void CopierLimitesContraintes(const T& ASource, TypeContraintesRessource& AResultat) {
  AResultat.TravailEnDemiJournee = ASource.TravailEnDemiJournee;
  AResultat.MaxHeuresParJour = ASource.MaxHeuresParJour;
  AResultat.MaxHeuresMatin = ASource.MaxHeuresMatin;
  AResultat.MaxHeuresApresMidi = ASource.MaxHeuresApresMidi;
  AResultat.MaxMatinsTravailles = ASource.MaxMatinsTravailles;
  AResultat.MaxApresMidisTravailles = ASource.MaxApresMidisTravailles;
  AResultat.JoursEcourtesAuPlusTotGarantis = ASource.JoursEcourtesAuPlusTotGarantis;
  AResultat.NombreHeuresEcourteesAuPlusTot = ASource.NombreHeuresEcourteesAuPlusTot;
  AResultat.JoursEcourtesAuPlusTardGarantis = ASource.JoursEcourtesAuPlusTardGarantis;
  AResultat.NombreHeuresEcourteesAuPlusTard = ASource.NombreHeuresEcourteesAuPlusTard;
  AResultat.JoursConcernesDemiPension = ASource.JoursConcernesDemiPension;
}

// The row, or the table's defaults when it cannot be read.
template <class T, class TTable>
T LireOuDefautContraintes(TTable* ATable, uint32_t ANumero) {
  T r;
  if (const T* x = ATable->TrouverArticle(ANumero))
    r = *x;
  else
    ATable->ValeursParDefaut(r);
  return r;
}

}  // namespace

TRequetesContraintes::TRequetesContraintes(TXiProfesseur* AProfesseurs,
                                           TXiContraintesProfesseur* AContraintesProfesseur,
                                           TXiClasse* AClasses,
                                           TXiContraintesClasse* AContraintesClasse,
                                           TXiPartieDeClasse* AParties, TXiGroupe* AGroupes,
                                           TXiSalle* ASalles)
    : FContraintesProfesseur(AContraintesProfesseur),
      FContraintesClasse(AContraintesClasse),
      FProfesseurs(AProfesseurs),
      FClasses(AClasses),
      FParties(AParties),
      FGroupes(AGroupes),
      FSalles(ASalles) {}

void TRequetesContraintes::ContraintesDeRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                                  TypeContraintesRessource& AResultat) {
  using G = TypeGenreRessource;
  AResultat = TypeContraintesRessource{};
  switch (AGenre) {
    case G::Professeur: {
      const TypeProfesseur* p = FProfesseurs->TrouverArticle(ANumero);
      if (!p) return;
      const auto c = LireOuDefautContraintes<TypeContraintesProfesseur>(FContraintesProfesseur,
                                                                        p->NumeroContraintes);
      AResultat.Genre = G::Professeur;
      AResultat.Numero = ANumero;
      AResultat.NombreDOccurences = uint32_t(p->NombreDOccurences);
      CopierLimitesContraintes(c, AResultat);
      AResultat.JoursLibresGarantis = c.JoursLibresGarantis;
      AResultat.DemiJoursLibresGarantis = c.DemiJoursLibresGarantis;
      return;
    }
    case G::Classe: {
      const TypeClasse* k = FClasses->TrouverArticle(ANumero);
      if (!k) return;
      const auto c =
          LireOuDefautContraintes<TypeContraintesClasse>(FContraintesClasse, k->NumeroContraintes);
      AResultat.Genre = G::Classe;
      AResultat.Numero = ANumero;
      AResultat.NombreDOccurences = 1;
      CopierLimitesContraintes(c, AResultat);
      return;
    }
    case G::PartieDivision: {
      const TypePartieDeClasse* p = FParties->TrouverArticle(ANumero);
      if (!p) return;
      ContraintesDeRessource(G::Classe, p->NumeroClasse, AResultat);
      AResultat.Genre = G::Classe;
      AResultat.Numero = ANumero;
      AResultat.NombreDOccurences = 1;
      return;
    }
    case G::Groupe:
      if (!FGroupes->TrouverArticle(ANumero)) return;
      AResultat.Genre = G::Groupe;
      AResultat.Numero = ANumero;
      AResultat.NombreDOccurences = 1;
      return;
    case G::Salle: {
      const TypeSalle* s = FSalles->TrouverArticle(ANumero);
      if (!s) return;
      AResultat.Genre = G::Salle;
      AResultat.Numero = ANumero;
      AResultat.NombreDOccurences = uint32_t(s->NombreDOccurences);
      return;
    }
  }
}

TypeContraintesRessource TRequetesContraintes::Contraintes(TypeGenreRessource AGenre,
                                                           uint32_t ANumero) {
  TypeContraintesRessource r;
  ContraintesDeRessource(AGenre, ANumero, r);
  return r;
}

uint32_t TRequetesContraintes::GetJoursLibresGarantis(TypeGenreRessource AGenre, uint32_t ANumero) {
  return Contraintes(AGenre, ANumero).JoursLibresGarantis;
}
uint32_t TRequetesContraintes::GetDemiJoursLibresGarantis(TypeGenreRessource AGenre,
                                                          uint32_t ANumero) {
  return Contraintes(AGenre, ANumero).DemiJoursLibresGarantis;
}
uint32_t TRequetesContraintes::GetJoursEcourtesAuPlusTotGarantis(TypeGenreRessource AGenre,
                                                                 uint32_t ANumero) {
  return Contraintes(AGenre, ANumero).JoursEcourtesAuPlusTotGarantis;
}
uint32_t TRequetesContraintes::GetNombreHeuresEcourteesAuPlusTot(TypeGenreRessource AGenre,
                                                                 uint32_t ANumero) {
  return Contraintes(AGenre, ANumero).NombreHeuresEcourteesAuPlusTot;
}
uint32_t TRequetesContraintes::GetJoursEcourtesAuPlusTardGarantis(TypeGenreRessource AGenre,
                                                                  uint32_t ANumero) {
  return Contraintes(AGenre, ANumero).JoursEcourtesAuPlusTardGarantis;
}
uint32_t TRequetesContraintes::GetNombreHeuresEcourteesAuPlusTard(TypeGenreRessource AGenre,
                                                                  uint32_t ANumero) {
  return Contraintes(AGenre, ANumero).NombreHeuresEcourteesAuPlusTard;
}
TypeJoursSemaine TRequetesContraintes::GetJoursConcernesDemiPension(TypeGenreRessource AGenre,
                                                                    uint32_t ANumero) {
  return Contraintes(AGenre, ANumero).JoursConcernesDemiPension;
}

}  // namespace tessaron
