// The service of orientations (IServiceOrientation): the reference list the
// pupils' orientation entries name. A deletion first deletes, through their
// services, the orientation's level links, its specialities and its
// establishment links (each service needed only when such rows exist, else
// "Service non recensé" undoes the deletion), then clears the orientation
// from the pupils' entries, which stay; all in the deletion's level.
// AForcerSiParDefaut is read by nothing. Main thread only.
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_Orientation.h"
#include "school/interfaces/life/ServiceSco_OrientationEleve.h"
#include "school/interfaces/life/ServiceSco_RelationOrientationEtablissement.h"
#include "school/interfaces/life/ServiceSco_RelationOrientationNiveau.h"
#include "school/interfaces/life/ServiceSco_Specialite.h"
#include "school/model/life/TablesScoOrientation.h"

namespace tessaron {

namespace service_orientation {

constexpr auto& Orientations = TableSco<&TBaseXiSco::XiOrientation>;

void SupprimerLiensNiveaux(TBaseXiSco* B, uint32_t AOrientation) {
  if (auto l = B->XiRelationOrientationNiveau()->ListerParOrientation(AOrientation); !l.empty())
    ServiceRequis<IServiceRelationOrientationNiveau>(B)->SupprimerTableau(l, OOT_AnnulerSiErreur);
}

void SupprimerSpecialites(TBaseXiSco* B, uint32_t AOrientation) {
  if (auto l = B->XiSpecialite()->ListerParOrientation(AOrientation); !l.empty())
    ServiceRequis<IServiceSpecialite>(B)->SupprimerTableau(l, OOT_AnnulerSiErreur);
}

void SupprimerLiensEtablissements(TBaseXiSco* B, uint32_t AOrientation) {
  if (auto l = B->XiRelationOrientationEtablissement()->ListerParOrientation(AOrientation);
      !l.empty())
    ServiceRequis<IServiceRelationOrientationEtablissement>(B)->SupprimerTableau(
        l, OOT_AnnulerSiErreur);
}

// The entries keep their other choices.
void DetacherEntreesEleves(TBaseXiSco* B, uint32_t AOrientation) {
  TXiOrientationEleve* t = B->XiOrientationEleve();
  for (uint32_t n : t->ListerParOrientation(AOrientation)) {
    TypeOrientationEleve e = t->Article(n);
    e.NumeroOrientation = 0;
    ServiceRequis<IServiceOrientationEleve>(B)->Modifier(n, e);
  }
}

void LibererOrientation(TAppelDeclare& a) {
  SupprimerLiensNiveaux(a.Base, a.Numero);
  SupprimerSpecialites(a.Base, a.Numero);
  SupprimerLiensEtablissements(a.Base, a.Numero);
  DetacherEntreesEleves(a.Base, a.Numero);
}

}  // namespace service_orientation

const TDeclarationService& DeclarationServiceOrientation() {
  using enum TypeOperationDeclaree;
  using namespace service_orientation;
  static const TDeclarationService d{
      .Nom = u"TServiceOrientation",
      .Interface = IServiceOrientation::IID,
      .Table = &Orientations,
      .Operations = {{.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"Modifier",
                      .Genre = ModificationSurModele,
                      .ControlerParDefaut = false},
                     {.Methode = u"Supprimer",
                      .Genre = Suppression,
                      .ControlerParDefaut = false,
                      .Avant = &LibererOrientation},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .ControlerParDefaut = false,
                      .Avant = &LibererOrientation}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceOrientation);

}  // namespace tessaron
