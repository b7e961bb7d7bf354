// The exit motives' service of a base (IServiceMotifDeSortie). A deletion
// first clears the motive on the pupils (through the pupil service, all or
// nothing) and on the mirrored national pupils, then deletes it; the array
// deletion under OOT_AnnulerSiErreur is undone whole. Main thread only.
#include <cstdint>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/LeverSiErreur.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_Eleve.h"
#include "school/interfaces/life/ServiceSco_EleveGEPDirect.h"
#include "school/interfaces/life/ServiceSco_MotifDeSortie.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_EleveGEP.h"
#include "school/model/life/TableSco_MotifDeSortie.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {

namespace service_motif_de_sortie {

// Pairs a declarative description of the service with one hook that detaches a motive before it
// disappears. Creations and label or code changes are plain declared operations on the motive
// table, while both deletions name LibererMotifDeSortie as their Avant step. The hook receives the
// motive in a.Numero and reaches the pupils, then the mirrored records, through services asked of
// the same base.
constexpr auto& MotifsDeSortie = TableSco<&TBaseXiSco::XiMotifDeSortie>;

void LibererMotifDeSortie(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  // The numbers are held in a local list before the field they were searched by is changed.
  const std::vector<uint32_t> LEleves =
      ArticlesDontChampVaut(B->XiEleve(), u"NumeroMotifDeSortie", a.Numero);
  // When no pupil holds the motive, the pupil service is not even asked for. Otherwise an error in
  // the array's result is raised here, before the mirrored records are touched.
  if (!LEleves.empty()) {
    LeverSiErreur(ServiceRequis<IServiceEleve>(B)->ModifierMotifDeSortieTableau(
        LEleves, 0, OOT_AnnulerSiErreur));
  }
  TXiEleveGEP* g = B->XiEleveGEP();
  for (uint32_t n : ArticlesDontChampVaut(g, u"NumeroMotifDeSortie", a.Numero)) {
    // Works on a copy of the whole record with one field zeroed, since ModifierSurModele takes a
    // complete record; the other fields go back as they were read.
    TypeEleveGEP e = g->Article(n);
    e.NumeroMotifDeSortie = 0;
    ServiceRequis<IServiceEleveGEPDirect>(B)->ModifierSurModele(n, e);
  }
}

}  // namespace service_motif_de_sortie

const TDeclarationService& DeclarationServiceMotifDeSortie() {
  using enum TypeOperationDeclaree;
  using namespace service_motif_de_sortie;
  static const TDeclarationService d{
      .Nom = u"TServiceMotifDeSortie",
      .Interface = IServiceMotifDeSortie::IID,
      .Table = &MotifsDeSortie,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"ModifierLibelleLong", .Genre = Modification},
                     {.Methode = u"ModifierLibelleCourt", .Genre = Modification},
                     {.Methode = u"ModifierCodeSconet", .Genre = Modification},
                     {.Methode = u"Supprimer",
                      .Genre = Suppression,
                      .ControlerParDefaut = false,
                      .Avant = &LibererMotifDeSortie},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .ControlerParDefaut = false,
                      .Avant = &LibererMotifDeSortie}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceMotifDeSortie);

}  // namespace tessaron
