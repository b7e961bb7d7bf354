// The services of the kinship links (IServiceLienParente) and of the
// responsibles' professions (IServiceProfession). Their labels and codes
// are set with no modifiable check; a deletion checks existence alone. A
// deleted link is cleared from the pupil-responsible relations of both
// kinds, which stay; a deleted profession takes its links to social
// situations and is cleared from the responsibles of both kinds. Each
// cascade goes through the service of the rows it changes, inside the
// deletion's transaction: a refusal refuses the deletion. Main thread only.
#include <cstdint>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/LeverSiErreur.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/people/ServiceSco_LienParente.h"
#include "school/interfaces/people/ServiceSco_Profession.h"
#include "school/interfaces/people/ServiceSco_RelationEleveGEPResponsableGEP.h"
#include "school/interfaces/people/ServiceSco_RelationEleveResponsable.h"
#include "school/interfaces/people/ServiceSco_RelationProfessionSituation.h"
#include "school/interfaces/people/ServiceSco_Responsable.h"
#include "school/interfaces/people/ServiceSco_ResponsableGEP.h"
#include "school/model/people/TableSco_LienParente.h"
#include "school/model/people/TableSco_Profession.h"
#include "school/model/people/TableSco_RelationEleveGEPResponsableGEP.h"
#include "school/model/people/TableSco_RelationEleveResponsable.h"
#include "school/model/people/TableSco_RelationProfessionSituation.h"
#include "school/model/people/TableSco_Responsable.h"
#include "school/model/people/TableSco_ResponsableGEP.h"

namespace tessaron {

namespace service_profession {

// Two services are described here as data, and the only code of their own is one hook for each
// Supprimer. Each hook lists the rows that still hold the number being deleted, then passes the
// whole list to the service that owns those rows, one dependent table after another. The deletion
// goes on only when no step has raised. The two declarations have the same shape and differ in
// name, interface, table, record parameter and hook.
constexpr auto& Liens = TableSco<&TBaseXiSco::XiLienParente>;
constexpr auto& Professions = TableSco<&TBaseXiSco::XiProfession>;

// Runs as the Avant hook of Supprimer, before the link itself goes, so that no relation is left
// with the number of a deleted row. With link 4 held by relations 10 and 12, the list is {10, 12}
// and both are set to 0, meaning no link.
void AvantSuppressionLien(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  // The field is named by a string, so renaming NumeroLienParente in a table calls for the same
  // change here; the compiler cannot notice a miss.
  const std::vector<uint32_t> LGEP =
      ArticlesDontChampVaut(B->XiRelationEleveGEPResponsableGEP(), u"NumeroLienParente", a.Numero);
  // An unused link gives an empty list and skips the call. LeverSiErreur acts on the result the
  // service returns: without it a failed change would let the deletion go on with the relations
  // still pointing at the link.
  if (!LGEP.empty())
    LeverSiErreur(
        ServiceRequis<IServiceRelationEleveGEPResponsableGEP>(B)->ModifierLienParenteTableau(
            LGEP, 0, OOT_AnnulerSiErreur));
  const std::vector<uint32_t> L =
      ArticlesDontChampVaut(B->XiRelationEleveResponsable(), u"NumeroLienParente", a.Numero);
  if (!L.empty())
    LeverSiErreur(ServiceRequis<IServiceRelationEleveResponsable>(B)->ModifierLienParenteTableau(
        L, 0, OOT_AnnulerSiErreur));
}

void AvantSuppressionProfession(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  // These rows are deleted rather than set to 0, since a pairing of a profession with a situation
  // has no meaning once the profession is gone. A responsible, further down, remains valid without
  // a profession.
  const std::vector<uint32_t> LSituations =
      ArticlesDontChampVaut(B->XiRelationProfessionSituation(), u"NumeroProfession", a.Numero);
  if (!LSituations.empty())
    LeverSiErreur(ServiceRequis<IServiceRelationProfessionSituation>(B)->SupprimerTableau(
        LSituations, OOT_AnnulerSiErreur));
  const std::vector<uint32_t> L =
      ArticlesDontChampVaut(B->XiResponsable(), u"NumeroProfession", a.Numero);
  // The two kinds of responsible have separate tables and services, hence two similar blocks.
  // Another table that refers to professions would need a block of its own here.
  if (!L.empty())
    LeverSiErreur(ServiceRequis<IServiceResponsable>(B)->ModifierProfessionTableau(
        L, 0, OOT_AnnulerSiErreur));
  const std::vector<uint32_t> LGEP =
      ArticlesDontChampVaut(B->XiResponsableGEP(), u"NumeroProfession", a.Numero);
  if (!LGEP.empty())
    LeverSiErreur(ServiceRequis<IServiceResponsableGEP>(B)->ModifierProfessionTableau(
        LGEP, 0, OOT_AnnulerSiErreur));
}

}  // namespace service_profession

const TDeclarationService& DeclarationServiceLienParente() {
  using enum TypeOperationDeclaree;
  using namespace service_profession;
  // Built at the first call and kept until the program ends, so the returned reference stays valid
  // for whoever holds it.
  static const TDeclarationService d{
      .Nom = u"TServiceLienParente",
      .Interface = IServiceLienParente::IID,
      .Table = &Liens,
      .Operations =
          {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
           {.Methode = u"Creer", .Genre = Creation},
           {.Methode = u"ModifierLibelleLong", .Genre = Modification, .ControlerParDefaut = false},
           {.Methode = u"ModifierLibelleCourt", .Genre = Modification, .ControlerParDefaut = false},
           {.Methode = u"ModifierCodeSconet", .Genre = Modification, .ControlerParDefaut = false},
           {.Methode = u"Supprimer",
            .Genre = Suppression,
            .ControlerParDefaut = false,
            .Avant = &AvantSuppressionLien}},
      .Liens = {{.Methode = u"CreerSurModele",
                 .Parametre = u"ALienParente",
                 .Table = &Liens,
                 .Enregistrement = true}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceLienParente);

const TDeclarationService& DeclarationServiceProfession() {
  using enum TypeOperationDeclaree;
  using namespace service_profession;
  // The hook is attached to Supprimer alone; adding another deleting method here means giving it
  // the same Avant, or its deletions would leave the dependent rows untouched.
  static const TDeclarationService d{
      .Nom = u"TServiceProfession",
      .Interface = IServiceProfession::IID,
      .Table = &Professions,
      .Operations =
          {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
           {.Methode = u"Creer", .Genre = Creation},
           {.Methode = u"ModifierLibelleLong", .Genre = Modification, .ControlerParDefaut = false},
           {.Methode = u"ModifierLibelleCourt", .Genre = Modification, .ControlerParDefaut = false},
           {.Methode = u"ModifierCodeSconet", .Genre = Modification, .ControlerParDefaut = false},
           {.Methode = u"Supprimer",
            .Genre = Suppression,
            .ControlerParDefaut = false,
            .Avant = &AvantSuppressionProfession}},
      .Liens = {{.Methode = u"CreerSurModele",
                 .Parametre = u"AProfession",
                 .Table = &Professions,
                 .Enregistrement = true}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceProfession);

}  // namespace tessaron
