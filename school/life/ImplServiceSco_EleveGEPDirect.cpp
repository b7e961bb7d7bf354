// The national pupil copies' plain service (IServiceEleveGEPDirect), called
// remotely by the import screens and in process by the national import:
// creation and rewrite of whole records, and the deletion that first takes
// the copy away from the school's pupils pointing to it, then its grant,
// group and subject relations through their services. A copy's contact
// details (NumeroCoordonneesMemoire) belong to it alone: a record naming
// those of another copy is refused, remote callers included. Main thread
// only.
#include <cstdint>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/life/ServiceSco_Eleve.h"
#include "school/interfaces/life/ServiceSco_EleveGEPDirect.h"
#include "school/interfaces/life/ServiceSco_RelationBourseEleveGEP.h"
#include "school/interfaces/life/ServiceSco_RelationGroupeEleveGEP.h"
#include "school/interfaces/life/ServiceSco_RelationMatiereEleveGEP.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_EleveGEP.h"
#include "school/model/life/TableSco_RelationBourseEleveGEP.h"
#include "school/model/life/TableSco_RelationGroupeEleveGEP.h"
#include "school/model/life/TableSco_RelationMatiereEleveGEP.h"

namespace tessaron {

namespace service_eleve_gep_direct {

TS_RESOURCESTRING(RS_AdresseGEPDejaReferencee,
                  u"Modification impossible : adresse déjà référencée");

constexpr auto& ElevesGEP = TableSco<&TBaseXiSco::XiEleveGEP>;

// Contact details another copy points to are refused.
void RefuserCoordonneesDUneAutreCopie(TAppelDeclare& a) {
  const uint32_t c = static_cast<const TypeEleveGEP*>(a.Enregistrement)->NumeroCoordonneesMemoire;
  if (c == 0) return;
  for (uint32_t n : ArticlesDontChampVaut(a.Table, u"NumeroCoordonneesMemoire", c))
    if (n != a.Numero) throw EArgumentInvalide(Charger(RS_AdresseGEPDejaReferencee));
}

// The copy's relations of that table, through their owner in one call.
template <class I, class TXi>
void SupprimerRelations(TBaseXiSco* B, TXi* ATable, uint32_t ACopie) {
  const std::vector<uint32_t> v = ATable->ListerParEleveGEP(ACopie);
  if (!v.empty()) ServiceRequis<I>(B)->SupprimerTableau(v, OOT_AnnulerSiErreur);
}

void DetacherEleves(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const std::vector<uint32_t> LEleves = B->XiEleve()->ListerParEleveGEP(a.Numero);
  if (!LEleves.empty())
    ServiceRequis<IServiceEleve>(B)->ModifierEleveGEPTableau(LEleves, 0, OOT_AnnulerSiErreur);
  SupprimerRelations<IServiceRelationBourseEleveGEP>(B, B->XiRelationBourseEleveGEP(), a.Numero);
  SupprimerRelations<IServiceRelationGroupeEleveGEP>(B, B->XiRelationGroupeEleveGEP(), a.Numero);
  SupprimerRelations<IServiceRelationMatiereEleveGEP>(B, B->XiRelationMatiereEleveGEP(), a.Numero);
}

}  // namespace service_eleve_gep_direct

const TDeclarationService& DeclarationServiceEleveGEPDirect() {
  using enum TypeOperationDeclaree;
  using namespace service_eleve_gep_direct;
  static const TDeclarationService d{
      .Nom = u"TServiceEleveGEPDirect",
      .Interface = IServiceEleveGEPDirect::IID,
      .Table = &ElevesGEP,
      .Operations = {{.Methode = u"CreerSurModele",
                      .Genre = CreationSurModele,
                      .Avant = &RefuserCoordonneesDUneAutreCopie},
                     {.Methode = u"ModifierSurModele",
                      .Genre = ModificationSurModele,
                      .ControlerParDefaut = false,
                      .Avant = &RefuserCoordonneesDUneAutreCopie},
                     {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &DetacherEleves},
                     {.Methode = u"SupprimerTableau", .Genre = Suppression, .Tableau = true}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceEleveGEPDirect);

}  // namespace tessaron
