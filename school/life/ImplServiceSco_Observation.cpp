// The observation labels (IServiceObservation). The two predefined labels
// are refused change and deletion; a label's deletion takes its pupils'
// observations (with their convocation events) and the lists that hold
// it, all or nothing. Main thread only.
#include <cstdint>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_Observation.h"
#include "school/interfaces/life/ServiceSco_ObservationIndividuEleve.h"
#include "school/interfaces/life/ServiceSco_RelationObservationIndividu.h"
#include "school/model/life/TableSco_Observation.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {

namespace service_observation {

// Declares the label service and adds one hook, shared by the single and the array deletion. The
// hook looks up what refers to the label in two tables, first the pupils' observations, then the
// relations, and has the service of each remove what was found. The other operations rest on the
// declaration alone.
constexpr auto& Observations = TableSco<&TBaseXiSco::XiObservation>;

// Works for one label at a time, the one in a.Numero, also when it is declared for the array
// deletion.
void SupprimerObservationsDuLibelle(TAppelDeclare& a) {
  const std::vector<uint32_t> l =
      a.Base->XiObservationIndividuEleve()->ListerParObservation(a.Numero);
  // Goes through the observations' service, not the table, because that service's own deletion
  // hook removes the convocation events.
  if (!l.empty())
    ServiceRequis<IServiceObservationIndividuEleve>(a.Base)->SupprimerTableauObsProfEleve(
        l, OOT_AnnulerSiErreur);
  // The second search is made after the observations are dealt with, and does not depend on
  // whether there were any.
  if (auto r = a.Base->XiRelationObservationIndividu()->ListerParObservation(a.Numero); !r.empty())
    ServiceRequis<IServiceRelationObservationIndividu>(a.Base)->SupprimerTableau(
        r, OOT_AnnulerSiErreur);
}

}  // namespace service_observation

const TDeclarationService& DeclarationServiceObservation() {
  using enum TypeOperationDeclaree;
  using namespace service_observation;
  // Modifier names its field, Libelle, explicitly, since the method's name does not carry it.
  static const TDeclarationService d{
      .Nom = u"TServiceObservation",
      .Interface = IServiceObservation::IID,
      .Table = &Observations,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"ModifierSurModele", .Genre = ModificationSurModele},
                     {.Methode = u"Modifier", .Genre = Modification, .Champ = u"Libelle"},
                     {.Methode = u"Supprimer",
                      .Genre = Suppression,
                      .Avant = &SupprimerObservationsDuLibelle},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .Avant = &SupprimerObservationsDuLibelle}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceObservation);

}  // namespace tessaron
