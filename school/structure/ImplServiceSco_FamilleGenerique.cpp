// The families of ready-made appraisal texts (IServiceFamilleGenerique),
// by kind, shared (teacher 0) or a teacher's. A deletion first deletes the
// family's texts through their service (needed only when it has some), in
// the deletion's level. Main thread only.
#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_AppreciationGenerique.h"
#include "school/interfaces/grading/ServiceSco_FamilleGenerique.h"
#include "school/model/grading/TablesScoBulletins.h"
#include "school/model/people/TableSco_Professeur.h"

namespace tessaron {

namespace service_famille_generique {

void SupprimerTextes(TAppelDeclare& a) {
  if (auto l = a.Base->XiAppreciationGenerique()->AppreciationsDeFamille(a.Numero); !l.empty())
    ServiceRequis<IServiceAppreciationGenerique>(a.Base)->SupprimerTableau(l, OOT_AnnulerSiErreur);
}

}  // namespace service_famille_generique

const TDeclarationService& DeclarationServiceFamilleGenerique() {
  using enum TypeOperationDeclaree;
  using namespace service_famille_generique;
  static const TDeclarationService d{
      .Nom = u"TServiceFamilleGenerique",
      .Interface = IServiceFamilleGenerique::IID,
      .Table = &TableSco<&TBaseXiSco::XiFamilleGenerique>,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"ModifierLibelle",
                      .Genre = Modification,
                      .ControlerParDefaut = false},
                     {.Methode = u"Supprimer",
                      .Genre = Suppression,
                      .ControlerParDefaut = false,
                      .Avant = &SupprimerTextes}},
      .Liens = {{u"Creer", u"ANumeroProfesseur", &TableSco<&TBaseXiSco::XiProfesseur>,
                 TypeControleLien::ZeroOuExistant}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceFamilleGenerique);

}  // namespace tessaron
