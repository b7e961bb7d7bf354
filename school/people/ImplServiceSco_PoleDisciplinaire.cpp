// The disciplinary poles service of a base (IServicePoleDisciplinaire),
// called by the clients and by the initial-record creator of the poles
// table. The predefined poles refuse changes and deletion (the table's
// article check). A coordinator is a teacher or 0 ("Article inexistant"
// for another number, before anything changes). A deletion first deletes
// the pole's teacher relations through their service, under
// OOT_AnnulerSiErreur; the teachers stay. Rights are checked at dispatch.
// Main thread only.
#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/people/ServiceSco_PoleDisciplinaire.h"
#include "school/interfaces/people/ServiceSco_RelationProfPoleDisciplinaire.h"
#include "school/model/people/TableSco_PoleDisciplinaire.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TableSco_RelationProfPoleDisciplinaire.h"

namespace tessaron {

namespace service_pole_disciplinaire {

constexpr auto& Poles = TableSco<&TBaseXiSco::XiPoleDisciplinaire>;
constexpr auto& Professeurs = TableSco<&TBaseXiSco::XiProfesseur>;

void SupprimerRelations(TAppelDeclare& a) {
  if (auto l =
          ArticlesDontChampVaut(a.Base->XiRelationProfPoleDisciplinaire(), u"NumeroPole", a.Numero);
      !l.empty())
    ServiceRequis<IServiceRelationProfPoleDisciplinaire>(a.Base)->SupprimerTableau(
        l, OOT_AnnulerSiErreur);
}

}  // namespace service_pole_disciplinaire

const TDeclarationService& DeclarationServicePoleDisciplinaire() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  using namespace service_pole_disciplinaire;
  static const TDeclarationService d{
      .Nom = u"TServicePoleDisciplinaire",
      .Interface = IServicePoleDisciplinaire::IID,
      .Table = &Poles,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"ModifierLibelle", .Genre = Modification},
                     {.Methode = u"ModifierCoordinateur",
                      .Genre = Modification,
                      .Champ = u"NumeroCoordinateur"},
                     {.Methode = u"ModifierCoordinateurTableau",
                      .Genre = Modification,
                      .Champ = u"NumeroCoordinateur",
                      .Tableau = true,
                      .SansSucces = true},
                     {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &SupprimerRelations}},
      .Liens = {{.Methode = u"ModifierCoordinateur",
                 .Parametre = u"ANumeroCoordinateur",
                 .Table = &Professeurs,
                 .Controle = ZeroOuExistant},
                {.Methode = u"ModifierCoordinateurTableau",
                 .Parametre = u"ANumeroCoordinateur",
                 .Table = &Professeurs,
                 .Controle = ZeroOuExistant}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServicePoleDisciplinaire);

}  // namespace tessaron
