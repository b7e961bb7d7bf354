// The host structures' service of a base (IServiceStructureAccueil). A
// deletion first clears the structure from its sanctions, through the
// sanctions' service, in the deletion's level; the structure's contact
// details stay. A whole-record change checks only that the structure
// exists. The array deletion keeps the elements done before a failure.
// Main thread only.
#include <cstdint>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_Sanction.h"
#include "school/interfaces/life/ServiceSco_StructureAccueil.h"
#include "school/model/life/TableSco_Sanction.h"
#include "school/model/life/TablesScoStages.h"
#include "school/model/people/TableSco_Coordonnees.h"

namespace tessaron {

namespace service_structure_accueil {

constexpr auto& Structures = TableSco<&TBaseXiSco::XiStructureAccueil>;
constexpr auto& Coordonnees = TableSco<&TBaseXiSco::XiCoordonnees>;

void LibererSanctions(TAppelDeclare& a) {
  for (uint32_t n : a.Base->XiSanction()->ListerParStructureAccueil(a.Numero))
    ServiceRequis<IServiceSanction>(a.Base)->ModifierStructureAccueil(n, 0);
}

}  // namespace service_structure_accueil

const TDeclarationService& DeclarationServiceStructureAccueil() {
  using enum TypeOperationDeclaree;
  using namespace service_structure_accueil;
  static const TDeclarationService d{
      .Nom = u"TServiceStructureAccueil",
      .Interface = IServiceStructureAccueil::IID,
      .Table = &Structures,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"ModifierSurModele",
                      .Genre = ModificationSurModele,
                      .ControlerParDefaut = false},
                     {.Methode = u"ModiferNom", .Genre = Modification, .Champ = u"Nom"},
                     {.Methode = u"ModiferCoordonnees",
                      .Genre = Modification,
                      .Champ = u"NumeroCoordonnees"},
                     {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &LibererSanctions},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .GarderPrecedents = true,
                      .Avant = &LibererSanctions}},
      .Liens = {{u"ModiferCoordonnees", u"ANumeroCoordonnes", &Coordonnees},
                {.Methode = u"CreerSurModele",
                 .Parametre = u"AStructureAccueil",
                 .Table = &Structures,
                 .Enregistrement = true},
                {.Methode = u"ModifierSurModele",
                 .Parametre = u"AStructureAccueil",
                 .Table = &Structures,
                 .Enregistrement = true}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceStructureAccueil);

}  // namespace tessaron
