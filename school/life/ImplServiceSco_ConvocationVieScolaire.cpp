// The school-life convocations of pupils (IServiceConvocationVieScolaire)
// and the events they name (IServiceConvocationVieScolaireEvenement).
// Deleting a convocation deletes its events and the dossier elements that
// show it, all or nothing. The array variants run in one transaction, rolled
// back when the loop raises. Main thread only.
#include <cstdint>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_ConvocationVieScolaire.h"
#include "school/interfaces/life/ServiceSco_ConvocationVieScolaireEvenement.h"
#include "school/life/SuppressionEvenementVS.h"
#include "school/model/life/TablesScoDossiersEleves.h"
#include "school/model/life/TablesScoPunitions.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {

namespace service_convocation_vs {

// Describes two services as data: a table, an interface and a list of named operations, with a
// single hand-written step, a hook that both deletions of a convocation carry. That hook reaches
// the events through their own service, the second one declared here, so the first declaration
// relies on the second at run time. The base carried by the call is all that the two have in
// common.
constexpr auto& ConvocationsVS = TableSco<&TBaseXiSco::XiConvocationVieScolaire>;
constexpr auto& EvenementsConvocationVS = TableSco<&TBaseXiSco::XiConvocationVieScolaireEvenement>;

// Runs once the convocation's number is known, while its record is still there to be looked up by
// ListerParConvocation.
void SupprimerEvenementsEtElements(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  // The numbers are held in a local list, so deleting the events cannot disturb the list being
  // deleted from.
  const std::vector<uint32_t> LEvenements =
      B->XiConvocationVieScolaireEvenement()->ListerParConvocation(a.Numero);
  // The events' service is asked for only when there is something to delete. OOT_AnnulerSiErreur
  // keeps a failing event from leaving the others half deleted.
  if (!LEvenements.empty())
    ServiceRequis<IServiceConvocationVieScolaireEvenement>(B)->SupprimerTableauEvenementVS(
        LEvenements, OOT_AnnulerSiErreur);
  // The kind goes with the number, since a number alone could belong to a record of another table.
  SupprimerElementsDossierDeLEvenement(B, GE_ConvocationVS, a.Numero);
}

}  // namespace service_convocation_vs

// The two EstReglee operations name their field through Champ, because the method names do not
// spell it.
const TDeclarationService& DeclarationServiceConvocationVieScolaire() {
  using enum TypeOperationDeclaree;
  using namespace service_convocation_vs;
  // Built at the first call and kept for the life of the program, so the returned reference stays
  // valid. Designated initialisers must follow the order in which the members are declared.
  static const TDeclarationService d{
      .Nom = u"TServiceConvocationVieScolaire",
      .Interface = IServiceConvocationVieScolaire::IID,
      .Table = &ConvocationsVS,
      .Operations = {{.Methode = u"CreerVSSurModele", .Genre = CreationSurModele},
                     {.Methode = u"ModifierVSSurModele",
                      .Genre = ModificationSurModele,
                      .ControlerParDefaut = false},
                     {.Methode = u"ModifierReglerVS",
                      .Genre = Modification,
                      .Champ = u"EstReglee",
                      .ControlerParDefaut = false},
                     {.Methode = u"ModifierTableauReglerVS",
                      .Genre = Modification,
                      .Champ = u"EstReglee",
                      .Tableau = true,
                      .ControlerParDefaut = false},
                     {.Methode = u"SupprimerVS",
                      .Genre = Suppression,
                      .Avant = &SupprimerEvenementsEtElements},
                     {.Methode = u"SupprimerTableauVS",
                      .Genre = Suppression,
                      .Tableau = true,
                      .Avant = &SupprimerEvenementsEtElements}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceConvocationVieScolaire);

// No hook here: an event's deletion brings no other deletion with it. SupprimerTableauEvenementVS
// is the operation that the convocation's hook calls, so its name and interface must stay in step
// with that call.
const TDeclarationService& DeclarationServiceConvocationVieScolaireEvenement() {
  using enum TypeOperationDeclaree;
  using namespace service_convocation_vs;
  static const TDeclarationService d{
      .Nom = u"TServiceConvocationVieScolaireEvenement",
      .Interface = IServiceConvocationVieScolaireEvenement::IID,
      .Table = &EvenementsConvocationVS,
      .Operations = {{.Methode = u"CreerEvenementVSSurModele", .Genre = CreationSurModele},
                     {.Methode = u"ModifierEvenementVSSurModele", .Genre = ModificationSurModele},
                     {.Methode = u"SupprimerEvenementVS", .Genre = Suppression},
                     {.Methode = u"SupprimerTableauEvenementVS",
                      .Genre = Suppression,
                      .Tableau = true}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceConvocationVieScolaireEvenement);

}  // namespace tessaron
