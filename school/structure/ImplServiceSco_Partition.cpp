// The service of the partitions: so far the two creations, which the
// pupil-group converter and the complex courses call in process: a record
// inserted with the table's checks only (an absent class refused), and the
// table's default record with a name, a class and the automatic generation.
// No operation carries a right yet, so a remote caller is refused them all;
// the others raise EOperationNonApplicable.
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/structure/ServiceSco_Partition.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Partition.h"

namespace tessaron {

namespace {

TXiClientServeur_* Partitions(TBaseXiSco* b) { return b->XiPartition(); }
TXiClientServeur_* Classes(TBaseXiSco* b) { return b->XiClasse(); }

}  // namespace

const TDeclarationService& DeclarationServicePartition() {
  using enum TypeOperationDeclaree;
  static const TDeclarationService d{
      .Nom = u"TServicePartition",
      .Interface = IServicePartition::IID,
      .Table = &Partitions,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation}},
      // The numbers of the methods not carried out yet, bound all the same.
      .Liens = {{u"Creer", u"ANumeroClasse", &Classes},
                {u"CreerDedoublement", u"ANumeroClasse", &Classes},
                {u"CreerDedoublement", u"ANumeroCree", &Partitions},
                {u"CreerDedoublementTableau", u"ATableauClasses.Elements", &Classes},
                {u"MettreAJourCouleurDeClasse", u"ANumeroClasse", &Classes},
                {u"ModifierNom", u"ANumeroPartition", &Partitions},
                {u"ModifierCouleurParties", u"ANumeroPartition", &Partitions},
                {u"ModifierGenerationAutomatique", u"ANumeroPartition", &Partitions},
                {u"ModifierGAEV", u"ANumeroPartition", &Partitions},
                {u"Supprimer", u"ANumeroPartition", &Partitions},
                {u"SupprimerTableau", u"ATableauPartitions.Elements", &Partitions}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServicePartition);

}  // namespace tessaron
