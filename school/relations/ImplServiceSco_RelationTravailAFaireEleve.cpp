// The pupils who did a homework (IServiceRelationTravailAFaireEleve), with
// the date they did it. Main thread only.
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_RelationTravailAFaireEleve.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/model/life/TableSco_Eleve.h"

namespace tessaron {

namespace relation_travail_a_faire_eleve {

constexpr auto& Relations = TableSco<&TBaseXiSco::XiRelationTravailAFaireEleve>;
constexpr auto& Eleves = TableSco<&TBaseXiSco::XiEleve>;
constexpr auto& Travaux = TableSco<&TBaseXiSco::XiTravailAFaire>;

}  // namespace relation_travail_a_faire_eleve

const TDeclarationService& DeclarationServiceRelationTravailAFaireEleve() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  using namespace relation_travail_a_faire_eleve;
  static const TDeclarationService d{
      .Nom = u"TServiceRelationTravailAFaireEleve",
      .Interface = IServiceRelationTravailAFaireEleve::IID,
      .Table = &Relations,
      .Operations = {{.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"ModifierDateRealisation", .Genre = Modification},
                     {.Methode = u"Supprimer", .Genre = Suppression, .ControlerParDefaut = false},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .ControlerParDefaut = false}},
      .Liens = {{.Methode = u"Creer",
                 .Parametre = u"ANumeroEleve",
                 .Table = &Eleves,
                 .Controle = Existant},
                {.Methode = u"Creer",
                 .Parametre = u"ANumeroTravailAFaire",
                 .Table = &Travaux,
                 .Controle = Existant}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationTravailAFaireEleve);

}  // namespace tessaron
