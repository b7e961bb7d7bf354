// The service of competence sub-items (IServiceSousItem), whose orders
// within their competence stay unique and dense. EchangerOrdre swaps two
// orders through a temporary one, so that no write meets the competence's
// unique (competence, order) look-up. A deletion first deletes the
// sub-item's pupil results (unlocked) and its evaluation links (a refusal
// the evaluation service reports undoes the deletion), then renumbers the
// competence's other sub-items from 1 in their order. Main thread only.
#include <cstdint>
#include <limits>
#include <vector>

#include "school/base/BaseXiSco.h"
#include "school/frame/ListesReference.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_RelationEleveSousItem.h"
#include "school/interfaces/grading/ServiceSco_RelationEvaluationSousItem.h"
#include "school/interfaces/grading/ServiceSco_SousItem.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "service/base/ServiceBase.h"

namespace tessaron {

namespace service_sous_item {

constexpr auto& SousItems = TableSco<&TBaseXiSco::XiSousItem>;

// The order no sub-item holds while two are swapped.
constexpr int32_t KOrdreTemporaire = std::numeric_limits<int32_t>::min();

void EchangerOrdre(TAppelDeclare& a) {
  TXiSousItem* t = a.Base->XiSousItem();
  const uint32_t A = a.Numero;
  const uint32_t B = Parametre<uint32_t>(a, u"ANumeroSousItemB");
  TServiceBase::ControlerArticleModifiable(t, A);
  TServiceBase::ControlerArticleModifiable(t, B);
  TypeSousItem LA = t->Article(A);
  TypeSousItem LB = t->Article(B);
  const int32_t T = LA.Ordre;
  LA.Ordre = LB.Ordre;
  LB.Ordre = KOrdreTemporaire;
  t->Modifier(B, LB);
  t->Modifier(A, LA);
  LB.Ordre = T;
  t->Modifier(B, LB);
}

void SupprimerEvaluations(TBaseXiSco* B, TXiClientServeur_*, UStringView,
                          const std::vector<uint32_t>& ARelations, uint32_t) {
  const IPtr<IResultat> r =
      ServiceRequis<IServiceRelationEvaluationSousItem>(B)->SupprimerRelationsEtNettoyerEvaluations(
          ARelations);
  if (r && r->EstErreur()) r->CreerException()->Relancer();
}

const std::vector<TReferenceLiberee>& Relations() {
  static const std::vector<TReferenceLiberee> r{
      {&TableSco<&TBaseXiSco::XiRelationEleveSousItem>, u"NumeroSousItem",
       ParSuppressionTableau<IServiceRelationEleveSousItem,
                             &IServiceRelationEleveSousItem::SupprimerTableau, true>()},
      {&TableSco<&TBaseXiSco::XiRelationEvaluationSousItem>, u"NumeroSousItem",
       &SupprimerEvaluations},
  };
  return r;
}

void SupprimerRelations(TAppelDeclare& a) {
  LibererReferencesDe(a.Base, Relations(), a.Numero, 0);
}

// Orders 1, 2, 3... in the competence's order. The sub-items whose order
// goes down are written first, from the lowest, then those whose order goes
// up, from the highest: no write takes an order another still holds.
void Renumeroter(TAppelDeclare& a) {
  TXiSousItem* t = a.Base->XiSousItem();
  const uint32_t c = static_cast<const TypeSousItem*>(a.Enregistrement)->NumeroCompetence;
  const std::vector<uint32_t> L = t->ListerSousItemsDeLaCompetence(c);
  auto Ecrire = [&](size_t i) {
    TypeSousItem s = t->Article(L[i]);
    s.Ordre = static_cast<int32_t>(i + 1);
    t->Modifier(L[i], s);
  };
  for (size_t i = 0; i < L.size(); ++i)
    if (t->Article(L[i]).Ordre > static_cast<int64_t>(i + 1)) Ecrire(i);
  for (size_t i = L.size(); i-- > 0;)
    if (t->Article(L[i]).Ordre < static_cast<int64_t>(i + 1)) Ecrire(i);
}

}  // namespace service_sous_item

const TDeclarationService& DeclarationServiceSousItem() {
  using enum TypeOperationDeclaree;
  using namespace service_sous_item;
  static const TDeclarationService d{
      .Nom = u"TServiceSousItem",
      .Interface = IServiceSousItem::IID,
      .Table = &SousItems,
      .Operations =
          {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
           {.Methode = u"Modifier", .Genre = ModificationSurModele, .ControlerParDefaut = false},
           {.Methode = u"ModifierLibelle", .Genre = Modification},
           {.Methode = u"ModifierCode", .Genre = Modification},
           {.Methode = u"EchangerOrdre", .Genre = Modification, .Remplacer = &EchangerOrdre},
           {.Methode = u"Supprimer",
            .Genre = Suppression,
            .Avant = &SupprimerRelations,
            .Apres = &Renumeroter}},
      .Liens = {{.Methode = u"EchangerOrdre",
                 .Parametre = u"ANumeroSousItemB",
                 .Table = &SousItems,
                 .Controle = TypeControleLien::Existant}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceSousItem);

}  // namespace tessaron
