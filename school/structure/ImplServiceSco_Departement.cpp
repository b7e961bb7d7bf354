// The departments service of a base (IServiceDepartement). A code is
// normalised when a department is created (TXiDepartement::NormaliserCode),
// stored as given by ModifierCode. A deleted department's towns each join
// the town of the same name without department, when there is one (its
// addresses, pupils' and national pupils' birthplaces and in-memory
// addresses move to it, through their services, then the town goes), or
// else lose their department; the addresses naming the department lose it.
// A service is needed only when something is handed to it ("Service non
// recensé" otherwise, the operation undone). Rights are checked at
// dispatch. Main thread only.
#include <cstdint>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/LeverSiErreur.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_CoordonneesMemoire.h"
#include "school/interfaces/life/ServiceSco_Eleve.h"
#include "school/interfaces/life/ServiceSco_EleveGEPDirect.h"
#include "school/interfaces/people/ServiceSco_Coordonnees.h"
#include "school/interfaces/structure/ServiceSco_Departement.h"
#include "school/interfaces/structure/ServiceSco_Ville.h"
#include "school/model/life/TableSco_CoordonneesMemoire.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_EleveGEP.h"
#include "school/model/people/TableSco_Coordonnees.h"
#include "school/model/structure/TableSco_Departement.h"
#include "school/model/structure/TableSco_Ville.h"

namespace tessaron {

namespace service_departement {

constexpr auto& Departements = TableSco<&TBaseXiSco::XiDepartement>;

TypeDepartement& Departement(TAppelDeclare& a) {
  return *static_cast<TypeDepartement*>(a.Enregistrement);
}

void NormaliserCode(TAppelDeclare& a) {
  Departement(a).Code = TXiDepartement::NormaliserCode(Departement(a).Code);
}

// Town V's references moved to its namesake W, then V deleted.
void FondreVille(TBaseXiSco* B, uint32_t V, uint32_t W) {
  constexpr auto A = OOT_AnnulerSiErreur;
  if (auto l = ArticlesDontChampVaut(B->XiCoordonnees(), u"NumeroVille", V); !l.empty())
    LeverSiErreur(ServiceRequis<IServiceCoordonnees>(B)->ModifierNumeroVilleTableau(l, W, A));
  if (auto l = B->XiEleve()->ListerParVilleNaissance(V); !l.empty())
    LeverSiErreur(ServiceRequis<IServiceEleve>(B)->ModifierVilleNaissanceTableau(l, W, A));
  if (auto l = ArticlesDontChampVaut(B->XiEleveGEP(), u"InfoNaissance.NumeroVilleNaissance", V);
      !l.empty()) {
    IPtr<IServiceEleveGEPDirect> s = ServiceRequis<IServiceEleveGEPDirect>(B);
    for (uint32_t n : l) {
      TypeEleveGEP e = B->XiEleveGEP()->Article(n);
      e.InfoNaissance.NumeroVilleNaissance = W;
      s->ModifierSurModele(n, e);
    }
  }
  if (auto l = ArticlesDontChampVaut(B->XiCoordonneesMemoire(), u"NumeroVille", V); !l.empty())
    LeverSiErreur(
        ServiceRequis<IServiceCoordonneesMemoire>(B)->ModifierVilleTableauMemoire(l, W, A));
  ServiceRequis<IServiceVille>(B)->Supprimer(V);
}

void LibererDepartement(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const uint32_t P = a.Numero;
  TXiVille* tv = B->XiVille();
  for (uint32_t V : tv->ListerParDepartement(P)) {
    const uint32_t W = tv->TrouverParLibelleEtDepartement(tv->Article(V).Libelle, 0);
    if (W != 0)
      FondreVille(B, V, W);
    else
      ServiceRequis<IServiceVille>(B)->ModifierDepartement(V, 0);
  }
  if (auto l = ArticlesDontChampVaut(B->XiCoordonnees(), u"NumeroDepartement", P); !l.empty())
    ServiceRequis<IServiceCoordonnees>(B)->ModifierNumeroDepartementTableau(l, 0,
                                                                            OOT_AnnulerSiErreur);
}

}  // namespace service_departement

const TDeclarationService& DeclarationServiceDepartement() {
  using enum TypeOperationDeclaree;
  using namespace service_departement;
  static const TDeclarationService d{
      .Nom = u"TServiceDepartement",
      .Interface = IServiceDepartement::IID,
      .Table = &Departements,
      .Operations = {{.Methode = u"CreerSurModele",
                      .Genre = CreationSurModele,
                      .Avant = &NormaliserCode},
                     {.Methode = u"Creer", .Genre = Creation, .Avant = &NormaliserCode},
                     {.Methode = u"Modifier", .Genre = ModificationSurModele},
                     {.Methode = u"ModifierCode", .Genre = Modification},
                     {.Methode = u"ModifierLibelle", .Genre = Modification},
                     {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &LibererDepartement},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .Avant = &LibererDepartement}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceDepartement);

}  // namespace tessaron
