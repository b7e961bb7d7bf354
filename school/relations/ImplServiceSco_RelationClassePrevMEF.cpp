// The MEFs of the forecast classes with their head counts. A new MEF of a
// class gets the services of its subjects there; a head count's change
// recomputes the automatic head counts of the class's services and gives
// the new class total to the fathers that held the old one; a MEF's
// deletion takes the class's top services that served it alone and
// unlinks the shared ones. Each in a level of its own; arrays count no
// success. Main thread only.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/forecast/ServiceSco_RelationClassePrevMEF.h"
#include "school/interfaces/forecast/ServiceSco_RelationServicePrevisionnelMatiereMEF.h"
#include "school/interfaces/forecast/ServiceSco_ServicePrevisionnel.h"
#include "school/model/forecast/TableSco_ClassePrev.h"
#include "school/model/forecast/TableSco_RelationClassePrevMEF.h"
#include "school/model/forecast/TableSco_RelationServicePrevisionnelMatiereMEF.h"
#include "school/model/forecast/TableSco_ServicePrevisionnel.h"
#include "school/model/structure/TableSco_MEF.h"
#include "school/model/structure/TableSco_RelationMatiereMEF.h"
#include "school/queries/forecast/RequetesPrevisionnels.h"

namespace tessaron {

namespace relation_classe_prev_mef {

// Asks the forecast-service service to compute the automatic head count.
constexpr uint32_t KEffectifARecalculer = 4294967195u;  // -101

constexpr auto& Relations = TableSco<&TBaseXiSco::XiRelationClassePrevMEF>;
constexpr auto& Classes = TableSco<&TBaseXiSco::XiClassePrev>;
constexpr auto& MEFs = TableSco<&TBaseXiSco::XiMEF>;

// Adds up the head counts of the class's MEF rows as the table holds them now: rows of 18 and 12
// give 30, a class with no row gives 0. Call it after a row is written to get the new total.
uint32_t EffectifTotal(TBaseXiSco* B, uint32_t C) {
  uint32_t r = 0;
  for (uint32_t n : B->XiRelationClassePrevMEF()->ListerParClassePrev(C))
    r += B->XiRelationClassePrevMEF()->Article(n).Effectif;
  return r;
}

// AEffectif is either a real head count or KEffectifARecalculer. An empty list returns without
// asking for the service.
void ModifierEffectifs(TBaseXiSco* B, const std::vector<uint32_t>& AServices, uint32_t AEffectif) {
  if (!AServices.empty())
    ServiceRequis<IServiceServicePrevisionnel>(B)->ModifierEffectifTableau(AServices, AEffectif,
                                                                           OOT_AnnulerSiErreur);
}

// Runs once the frame has made the row, and reads the class and the MEF from the record just
// created.
void ApresCreation(TAppelDeclare& a) {
  const auto& r = *static_cast<const TypeRelationClassePrevMEF*>(a.Enregistrement);
  ServiceRequis<IServiceServicePrevisionnel>(a.Base)->CreerDeMEFPourClassePrev(r.NumeroMEF,
                                                                               r.NumeroClassePrev);
}

// Stands in for the frame's own modification, so it writes the row itself. Both lists of services
// are taken before that write, because the fathers are recognised by the old class total. With
// MEFs of 18 and 12, raising 18 to 20 moves the total from 30 to 32: the fathers found at 30
// receive 32.
void ModifierEffectif(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  TypeRelationClassePrevMEF l;
  B->XiRelationClassePrevMEF()->LireExistant(a.Numero, l);
  const uint32_t C = l.NumeroClassePrev;
  const std::vector<uint32_t> LAuto = B->RequetesPrevisionnels()->ServicesAEffectifCoherent(C);
  std::vector<uint32_t> LPeres = B->RequetesPrevisionnels()->ServicesPeresAEffectifDeClasse(C);
  // A service found by both queries stays with the automatic ones; otherwise the second call below
  // would overwrite its recomputed head count with the class total.
  std::erase_if(
      LPeres, [&](uint32_t s) { return std::find(LAuto.begin(), LAuto.end(), s) != LAuto.end(); });
  l.Effectif = Parametre<uint32_t>(a, u"AEffectif");
  // Written straight to the table, as the service's method would lead back to this function. It
  // precedes both calls below, which depend on the new head count.
  B->XiRelationClassePrevMEF()->Modifier(a.Numero, l);
  ModifierEffectifs(B, LAuto, KEffectifARecalculer);
  ModifierEffectifs(B, LPeres, EffectifTotal(B, C));
}

// Replaces the frame's deletion: it settles the class's top services, deletes the row, then
// recomputes the automatic head counts that remain. The class and MEF numbers are copied first,
// since they are still needed while rows disappear.
void Supprimer(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  TypeRelationClassePrevMEF l;
  B->XiRelationClassePrevMEF()->LireExistant(a.Numero, l);
  const uint32_t C = l.NumeroClassePrev, M = l.NumeroMEF;
  // Taken while the MEF's row still exists, so the list reflects the head counts from before the
  // deletion; it may name services that the loop below deletes.
  const std::vector<uint32_t> LAuto = B->RequetesPrevisionnels()->ServicesAEffectifCoherent(C);
  TXiServicePrevisionnel* s = B->XiServicePrevisionnel();
  TXiRelationServicePrevisionnelMatiereMEF* t = B->XiRelationServicePrevisionnelMatiereMEF();
  for (uint32_t P : s->ListerParClassePrev(C)) {
    // The list was made before the loop, so a number may no longer have an article; such a service
    // is skipped, as are the sons.
    const TypeServicePrevisionnel* p = s->TrouverArticle(P);
    // A top service is its own father (0 in rows made before that rule).
    if (!p || (p->NumeroServicePere != P && p->NumeroServicePere != 0)) continue;
    // Sorts the service's links: those of the deleted MEF are collected, and one link to another
    // MEF, or one whose subject row is not found, is enough to keep the service. For MEF 4, a
    // service linked to 4 and 6 loses its link to 4 and stays; one linked to 4 alone loses the
    // link and is then deleted.
    std::vector<uint32_t> LLiens;
    bool LTousDuMEF = true;
    for (uint32_t L : t->ListerParService(P)) {
      const TypeRelationMatiereMEF* r =
          B->XiRelationMatiereMEF()->TrouverArticle(t->Article(L).NumeroRelationMatiereMEF);
      if (r && r->NumeroMEF == M)
        LLiens.push_back(L);
      else
        LTousDuMEF = false;
    }
    // The links go before the service they belong to, and a failure here cancels instead of being
    // skipped.
    if (!LLiens.empty())
      ServiceRequis<IServiceRelationServicePrevisionnelMatiereMEF>(B)->SupprimerTableau(
          LLiens, OOT_AnnulerSiErreur);
    if (LTousDuMEF) ServiceRequis<IServiceServicePrevisionnel>(B)->Supprimer(P);
  }
  // Deleted directly in the table: the service's Supprimer is this very function. It has to happen
  // before the recomputation, so that the MEF's head count no longer weighs in it.
  B->XiRelationClassePrevMEF()->Supprimer(a.Numero);
  // Keeps the automatic services that survived the loop; a deleted number would otherwise reach an
  // array call that cancels on error.
  std::vector<uint32_t> LRestants;
  for (uint32_t P : LAuto)
    if (s->ArticleExiste(P)) LRestants.push_back(P);
  ModifierEffectifs(B, LRestants, KEffectifARecalculer);
}

}  // namespace relation_classe_prev_mef

const TDeclarationService& DeclarationServiceRelationClassePrevMEF() {
  using enum TypeOperationDeclaree;
  using namespace relation_classe_prev_mef;
  // Creer lets the frame make the row and adds ApresCreation, whereas the modifications and
  // deletions hand the whole work to Remplacer. The single and array forms share one function,
  // which handles the one row in a.Numero. CreerSurModele has no Apres, so it does not create the
  // subjects' services through this declaration.
  static const TDeclarationService d{
      .Nom = u"TServiceRelationClassePrevMEF",
      .Interface = IServiceRelationClassePrevMEF::IID,
      .Table = &Relations,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation, .Apres = &ApresCreation},
                     {.Methode = u"ModifierEffectif",
                      .Genre = Modification,
                      .ControlerParDefaut = false,
                      .Remplacer = &ModifierEffectif},
                     {.Methode = u"ModifierEffectifTableau",
                      .Genre = Modification,
                      .Tableau = true,
                      .SansSucces = true,
                      .ControlerParDefaut = false,
                      .Remplacer = &ModifierEffectif},
                     {.Methode = u"Supprimer",
                      .Genre = Suppression,
                      .ControlerParDefaut = false,
                      .Remplacer = &Supprimer},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .SansSucces = true,
                      .ControlerParDefaut = false,
                      .Remplacer = &Supprimer}},
      .Liens = {{u"Creer", u"ANumeroClassePrev", &Classes}, {u"Creer", u"ANumeroMEF", &MEFs}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationClassePrevMEF);

}  // namespace tessaron
