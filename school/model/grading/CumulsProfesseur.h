// A teacher's aggregate per subject group and level (the sums of
// TypeRelationProfMetaMatiere) and the share an assessment holds in it: its
// average and deviations times its coefficient, and its coefficient. An
// assessment holds a share while its average is a value.
#pragma once

#include <cstdint>

#include "school/model/grading/ArithmetiqueNotes.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"

namespace tessaron {
class TXiClasse;
class TXiGroupe;
}  // namespace tessaron

namespace tessaron::note {

// Who an assessment's aggregate row belongs to: the teacher of its first
// service, that service's subject group and level.
struct TCleAgregat {
  uint32_t Professeur = 0;
  uint32_t MetaMatiere = 0;
  uint32_t Niveau = 0;
};
// The level of a class service is its class's, of a group service its
// group's; 0 for a missing service.
uint32_t NiveauDuService(TXiService* AServices, TXiClasse* AClasses, TXiGroupe* AGroupes,
                         uint32_t AService);
TCleAgregat CleAgregatDuService(TXiService* AServices, TXiClasse* AClasses, TXiGroupe* AGroupes,
                                uint32_t AService);
// The row of that key; 0 when none.
uint32_t ChercherAgregat(TXiRelationProfMetaMatiere* AAgregats, const TCleAgregat& ACle);

// An assessment's stored statistics.
struct TStatistiquesDevoir {
  uint16_t Moyenne = KNoteSansValeur;
  uint16_t EcartSup = 0;
  uint16_t EcartInf = 0;
  bool operator==(const TStatistiquesDevoir&) const = default;
};

// The share of coefficient K added (nothing for an average that is a code).
void AjouterPartDevoir(TypeRelationProfMetaMatiere& AAgregat, const TStatistiquesDevoir& ADevoir,
                       uint16_t K);
// The share of coefficient K taken off; the aggregate is zeroed when K is
// all its coefficients (the assessment was its only contributor).
void RetirerPartDevoir(TypeRelationProfMetaMatiere& AAgregat, const TStatistiquesDevoir& ADevoir,
                       uint16_t K);
// The statistics of an assessment of coefficient K changed from AAvant to
// AApres: its share moves with them. False when nothing changes (neither is
// a value, or the three values are the same).
bool DeplacerPartDevoir(TypeRelationProfMetaMatiere& AAgregat, const TStatistiquesDevoir& AAvant,
                        const TStatistiquesDevoir& AApres, uint16_t K);
// The coefficient of an assessment of statistics ADevoir changed from K to
// KNouveau: its share is weighted anew.
void ChangerCoefficientDevoir(TypeRelationProfMetaMatiere& AAgregat,
                              const TStatistiquesDevoir& ADevoir, uint16_t K, uint16_t KNouveau);

}  // namespace tessaron::note
