// The service of the teachers' statuses (IServiceStatut). The predefined
// provisional and permanent statuses are refused change and deletion by
// their table; a predefined origin given by a remote caller needs an
// administrator, so that no one else mints statuses nobody may change. A
// deletion first moves the status's teachers to the predefined permanent
// status through the teachers' service (needed only when teachers hold
// it), in the deletion's level. Main thread only.
#include <cstdint>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/people/ServiceSco_Professeur.h"
#include "school/interfaces/people/ServiceSco_Statut.h"
#include "school/interfaces/timetable/DroitsArgumentsCours.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TableSco_Statut.h"

namespace tessaron {

namespace service_statut {

TXiClientServeur_* Statuts(TBaseXiSco* b) {
  return b->XiStatut();
}

void OriginePermise(TAppelDeclare& a) {
  const auto& s = *static_cast<const TypeStatut*>(a.Enregistrement);
  if (s.OrigineCreation != OCST_Utilisateur && !RequeteAutoriseeAArgumentsReserves())
    LeverDroitsInsuffisants();
}

void DeplacerProfesseurs(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  if (auto l = B->XiProfesseur()->ListerProfesseursAvecNumeroStatut(a.Numero); !l.empty())
    ServiceRequis<IServiceProfesseur>(B)->ModifierStatutTableau(
        l, B->XiStatut()->GetNumeroStatutDefinitif(), OOT_AnnulerSiErreur);
}

}  // namespace service_statut

const TDeclarationService& DeclarationServiceStatut() {
  using enum TypeOperationDeclaree;
  using namespace service_statut;
  static const TDeclarationService d{
      .Nom = u"TServiceStatut",
      .Interface = IServiceStatut::IID,
      .Table = &Statuts,
      .Operations =
          {{.Methode = u"CreerSurModele", .Genre = CreationSurModele, .Avant = &OriginePermise},
           {.Methode = u"Creer",
            .Genre = Creation,
            .ChampsDesParametres = {{u"AStatut", u"Statut"}},
            .Avant = &OriginePermise},
           {.Methode = u"ModifierLibelle", .Genre = Modification},
           {.Methode = u"ModifierStatut", .Genre = Modification},
           {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &DeplacerProfesseurs}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceStatut);

}  // namespace tessaron
