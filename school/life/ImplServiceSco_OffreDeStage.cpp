// The internship offers' service of a base (IServiceOffreDeStage) and the
// contracts' (IServiceContrat). A new offer has one place; the number of
// places takes any value. An offer's new subject goes to the internships
// made from it in the same transaction, and a deleted offer's internships
// stay without an offer; both go through the internships' service, whose
// refusal refuses the whole call. A deleted contract's groups, national
// groups and national divisions fall back to the default contract (empty
// code), which is never deleted. Main thread only.
#include <cstdint>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/LeverSiErreur.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_OffreDeStage.h"
#include "school/interfaces/life/ServiceSco_Stage.h"
#include "school/interfaces/structure/ServiceSco_Contrat.h"
#include "school/interfaces/structure/ServiceSco_DivisionGEP.h"
#include "school/interfaces/structure/ServiceSco_Groupe.h"
#include "school/interfaces/structure/ServiceSco_GroupeGEP.h"
#include "school/model/life/TableSco_Entreprise.h"
#include "school/model/life/TableSco_OffreDeStage.h"
#include "school/model/life/TableSco_Stage.h"
#include "school/model/life/TableSco_TypeDeStage.h"
#include "school/model/life/TablesScoStages.h"
#include "school/model/structure/TableSco_Contrat.h"
#include "school/model/structure/TableSco_DivisionGEP.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_GroupeGEP.h"

namespace tessaron {

namespace service_offre_de_stage {

// Two static declarations describe the offers' and the contracts' operations as data: a method
// name, a kind, sometimes a field, and hooks that run before or after the write. A hook receives
// the call with its base and the number of the row concerned. It lists the rows that depend on
// that number and changes them through the service that owns them, not by writing to their tables.
// The contracts' hook does this three times with one template.
constexpr auto& Offres = TableSco<&TBaseXiSco::XiOffreDeStage>;
constexpr auto& Contrats = TableSco<&TBaseXiSco::XiContrat>;

// Named only by Creer: CreerSurModele has no hook, so an offer made from a model is not set to one
// place here. The cast needs Enregistrement to point to an offer's record, so the hook must stay
// in a declaration whose table is Offres.
void UnePlace(TAppelDeclare& a) {
  static_cast<TypeOffreDeStage*>(a.Enregistrement)->Nombre = 1;
}

// The offer's internships take its new subject, through their service.
void SujetAuxStages(TAppelDeclare& a) {
  // The link used here is the offer's number, which the change of subject leaves as it is, so the
  // list is the same before and after the offer's own write.
  const std::vector<uint32_t> L = a.Base->XiStage()->ListerParOffreDeStage(a.Numero);
  // An offer without internships ends here and does not need the internships' service at all.
  if (L.empty()) return;
  // The subject comes from the call's parameter, looked up by name: renaming ANumeroSujetDeStage
  // in the interface means renaming it here and in the links below. The batch reports failure in
  // its result, and LeverSiErreur carries that failure to the offer's own change; a dropped result
  // would let the two subjects differ.
  LeverSiErreur(ServiceRequis<IServiceStage>(a.Base)->ModifierSujetDeStageTableau(
      L, Parametre<uint32_t>(a, u"ANumeroSujetDeStage"), OOT_AnnulerSiErreur));
}

// The offer's internships stay, without an offer.
void DetacherStages(TAppelDeclare& a) {
  // The list must be complete before the first change, since each change takes an internship out
  // of the set being listed.
  const std::vector<uint32_t> L = a.Base->XiStage()->ListerParOffreDeStage(a.Numero);
  if (L.empty()) return;
  IPtr<IServiceStage> s = ServiceRequis<IServiceStage>(a.Base);
  // Zero means no offer. If offer 12 has internships 40 and 41, both are set to 0 before row 12
  // goes.
  for (uint32_t n : L) s->ModifierOffreDeStage(n, 0);
}

template <class I>
void VersContratParDefaut(TAppelDeclare& a, TXiClientServeur_* ATable, uint32_t ADefaut) {
  // The field is found by name, so each table passed here needs a NumeroContrat field.
  const std::vector<uint32_t> L = ArticlesDontChampVaut(ATable, u"NumeroContrat", a.Numero);
  if (L.empty()) return;
  LeverSiErreur(ServiceRequis<I>(a.Base)->ModifierContratTableau(L, ADefaut, OOT_AnnulerSiErreur));
}

// Runs before the deletion, while the rows still name the contract. A new table that refers to
// contracts needs its own line here.
void AvantSuppressionContrat(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const uint32_t LDefaut = B->XiContrat()->NumeroContratParDefaut();
  VersContratParDefaut<IServiceGroupe>(a, B->XiGroupe(), LDefaut);
  VersContratParDefaut<IServiceGroupeGEP>(a, B->XiGroupeGEP(), LDefaut);
  VersContratParDefaut<IServiceDivisionGEP>(a, B->XiDivisionGEP(), LDefaut);
}

}  // namespace service_offre_de_stage

const TDeclarationService& DeclarationServiceOffreDeStage() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  using namespace service_offre_de_stage;
  auto Entreprises = &TableSco<&TBaseXiSco::XiEntreprise>;
  auto Types = &TableSco<&TBaseXiSco::XiTypeDeStage>;
  auto Sujets = &TableSco<&TBaseXiSco::XiSujetDeStage>;
  // Built at the first call and kept until the program ends, so the returned reference stays
  // valid. The subject's hook runs after the offer's write, the internships' detachment before the
  // deletion. Both deletions share one hook, which handles the single offer in a.Numero.
  static const TDeclarationService d{
      .Nom = u"TServiceOffreDeStage",
      .Interface = IServiceOffreDeStage::IID,
      .Table = &Offres,
      .Operations =
          {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
           {.Methode = u"Creer", .Genre = Creation, .Avant = &UnePlace},
           {.Methode = u"ModifierSujetDeStage",
            .Genre = Modification,
            .Champ = u"NumeroSujetDeStage",
            .ControlerParDefaut = false,
            .Apres = &SujetAuxStages},
           {.Methode = u"ModifierSujetDetaille",
            .Genre = Modification,
            .ControlerParDefaut = false},
           {.Methode = u"ModifierCommentaire", .Genre = Modification, .ControlerParDefaut = false},
           {.Methode = u"ModifierTypeDeStage",
            .Genre = Modification,
            .Champ = u"NumeroTypeDeStage",
            .ControlerParDefaut = false},
           {.Methode = u"ModifierNombre", .Genre = Modification, .ControlerParDefaut = false},
           {.Methode = u"Supprimer",
            .Genre = Suppression,
            .ControlerParDefaut = false,
            .Avant = &DetacherStages},
           {.Methode = u"SupprimerTableau",
            .Genre = Suppression,
            .Tableau = true,
            .ControlerParDefaut = false,
            .Avant = &DetacherStages}},
      .Liens = {{u"Creer", u"ANumeroEntreprise", Entreprises, Existant},
                {u"Creer", u"ANumeroTypeDeStage", Types, Existant},
                {u"Creer", u"ANumeroSujetDeStage", Sujets, Existant},
                {u"ModifierSujetDeStage", u"ANumeroSujetDeStage", Sujets, Existant},
                {u"ModifierTypeDeStage", u"ANumeroTypeDeStage", Types, Existant},
                {.Methode = u"CreerSurModele",
                 .Parametre = u"AOffreDeStage",
                 .Table = &Offres,
                 .Enregistrement = true}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceOffreDeStage);

const TDeclarationService& DeclarationServiceContrat() {
  using enum TypeOperationDeclaree;
  using namespace service_offre_de_stage;
  // Supprimer leaves ControlerParDefaut at its default, whereas the offers' deletions set it to
  // false; keep that difference when copying entries between the two declarations.
  static const TDeclarationService d{
      .Nom = u"TServiceContrat",
      .Interface = IServiceContrat::IID,
      .Table = &Contrats,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"ModifierLabelLong", .Genre = Modification},
                     {.Methode = u"ModifierLabelCourt", .Genre = Modification},
                     {.Methode = u"Supprimer",
                      .Genre = Suppression,
                      .Avant = &AvantSuppressionContrat}},
      .Liens = {{.Methode = u"CreerSurModele",
                 .Parametre = u"AContrat",
                 .Table = &Contrats,
                 .Enregistrement = true}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceContrat);

}  // namespace tessaron
