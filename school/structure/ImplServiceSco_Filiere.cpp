// The streams service of a base (IServiceFiliere), called by the clients,
// by the initial-record creator of the streams table (the predefined
// national streams) and by the base's patchers. The whole-record Modifier
// and the deletion refuse the predefined streams (the table's article
// check); the label setters check existence alone. A deletion first takes
// the stream from its classes (through the classes service, so that their
// pupils follow) and deletes its report-book teachings. Rights are checked
// at dispatch. Main thread only.
#include <cstdint>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_EnseignementLivretScolaire.h"
#include "school/interfaces/structure/ServiceSco_Classe.h"
#include "school/interfaces/structure/ServiceSco_Filiere.h"
#include "school/model/grading/TablesScoLivretScolaire.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Filiere.h"

namespace tessaron {

namespace service_filiere {

void LibererFiliere(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const std::vector<uint32_t> LClasses =
      ArticlesDontChampVaut(B->XiClasse(), u"NumeroFiliere", a.Numero);
  for (uint32_t k : LClasses) ServiceRequis<IServiceClasse>(B)->ModifierFiliere(k, 0);
  const std::vector<uint32_t> LEnseignements =
      ArticlesDontChampVaut(B->XiEnseignementLivretScolaire(), u"NumeroFiliere", a.Numero);
  for (uint32_t e : LEnseignements)
    ServiceRequis<IServiceEnseignementLivretScolaire>(B)->Supprimer(e);
}

constexpr auto& Filieres = TableSco<&TBaseXiSco::XiFiliere>;

}  // namespace service_filiere

const TDeclarationService& DeclarationServiceFiliere() {
  using enum TypeOperationDeclaree;
  using namespace service_filiere;
  static const TDeclarationService d{
      .Nom = u"TServiceFiliere",
      .Interface = IServiceFiliere::IID,
      .Table = &Filieres,
      .Operations =
          {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
           {.Methode = u"Creer", .Genre = Creation},
           {.Methode = u"Modifier", .Genre = ModificationSurModele},
           {.Methode = u"ModifierLibelleCourt", .Genre = Modification, .ControlerParDefaut = false},
           {.Methode = u"ModifierLibelleLong", .Genre = Modification, .ControlerParDefaut = false},
           {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &LibererFiliere},
           {.Methode = u"SupprimerTableau",
            .Genre = Suppression,
            .Tableau = true,
            .Avant = &LibererFiliere}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceFiliere);

}  // namespace tessaron
