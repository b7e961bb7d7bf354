// The forecast teacher tree (IServiceRelationProfesseurPrevisionnel), in
// process only: a father line and one of its children. Deleting a link
// gives the father left with children their summed duration and sends it
// back to the undistributed state without proposal; a father left without
// any is deleted when asked. Main thread only.
#include <cstdint>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/forecast/ServiceSco_ProfesseurPrevisionnel.h"
#include "school/interfaces/forecast/ServiceSco_RelationProfesseurPrevisionnel.h"
#include "school/model/forecast/TableSco_ProfesseurPrevisionnel.h"
#include "school/model/forecast/TableSco_RelationProfesseurPrevisionnel.h"

namespace tessaron {

namespace relation_professeur_previsionnel {

// Keeps a father line consistent with its children when a link between them is deleted. Both
// deletions share one hook, which reads the father from the deleted link, then either recomputes
// him from the children left or, when none is left, deletes him on request. Changes to the father
// go through the service of the lines, not straight to their table.
constexpr auto& Relations = TableSco<&TBaseXiSco::XiRelationProfesseurPrevisionnel>;
constexpr auto& Lignes = TableSco<&TBaseXiSco::XiProfesseurPrevisionnel>;

// Runs after the deletion, so the links listed here are the father's remaining ones. The deleted
// link is known only from the record carried by the call.
void ApresSuppression(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const uint32_t F =
      static_cast<const TypeRelationProfesseurPrevisionnel*>(a.Enregistrement)->NumeroPere;
  TXiProfesseurPrevisionnel* lp = B->XiProfesseurPrevisionnel();
  // The father may already be gone; this test comes before LireExistant, which needs a row.
  if (!lp->ArticleExiste(F)) return;
  TXiRelationProfesseurPrevisionnel* rel = B->XiRelationProfesseurPrevisionnel();
  const std::vector<uint32_t> LFils = rel->RelationsDuPere(F);
  // Without children there is nothing to sum: the father keeps his duration and state unless the
  // caller asked for his deletion.
  if (LFils.empty()) {
    if (Parametre<bool>(a, u"ASupprimerProfPereSiBesoin"))
      ServiceRequis<IServiceProfesseurPrevisionnel>(B)->Supprimer(F);
    return;
  }
  TypeProfesseurPrevisionnel r;
  lp->LireExistant(F, r);
  // Starts from an empty duration, so the father's former value does not count: children of 2 h
  // and 3 h left give 5 h. A link whose child has no row adds nothing.
  r.Duree = TypeDuree();
  for (uint32_t LRelation : LFils)
    if (const TypeProfesseurPrevisionnel* f =
            lp->TrouverArticle(rel->Article(LRelation).NumeroFils))
      r.Duree.Inc(f->Duree);
  r.EtatService = NonAttribue;
  r.CauseEchec = ceInconnu;
  r.EstRattache = false;
  r.NumeroProfPropose = 0;
  ServiceRequis<IServiceProfesseurPrevisionnel>(B)->ModifierSurModele(F, r);
}

}  // namespace relation_professeur_previsionnel

const TDeclarationService& DeclarationServiceRelationProfesseurPrevisionnel() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  using namespace relation_professeur_previsionnel;
  // Creer carries no hook: only the two deletions recompute the father. Both ends of a new link
  // must exist.
  static const TDeclarationService d{
      .Nom = u"TServiceRelationProfesseurPrevisionnel",
      .Interface = IServiceRelationProfesseurPrevisionnel::IID,
      .Table = &Relations,
      .Operations = {{.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"Supprimer",
                      .Genre = Suppression,
                      .ControlerParDefaut = false,
                      .Apres = &ApresSuppression},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .SansSucces = true,
                      .ControlerParDefaut = false,
                      .Apres = &ApresSuppression}},
      .Liens = {{u"Creer", u"ANumeroPere", &Lignes, Existant},
                {u"Creer", u"ANumeroFils", &Lignes, Existant}},
      .Locale = true,
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationProfesseurPrevisionnel);

}  // namespace tessaron
