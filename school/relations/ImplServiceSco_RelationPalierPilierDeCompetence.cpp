// The service of the pillars of a stage: a link made as given, its flags
// set (leaving the sub-items deletes those of the pillar's items at the
// stage, one by one), two links' ranks swapped in three writes so that the
// (stage, rank) key never holds a rank twice, the computing pillar's
// sub-items reloaded from the framework file through the stored forms' tool
// (IOutilsImportCompetences), and a deletion that takes the class links of
// the same pillar and stage (those that fail are skipped) and the pillar's
// elements at the stage. Changes need "Base.Modifier", the reload an
// administrator or supervisor. Main thread only.
#include <cstdint>
#include <limits>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "school/base/BaseXiSco.h"
#include "school/base/OutilsImportCompetences.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/grading/ServiceSco_ElementPilierDeCompetence.h"
#include "school/interfaces/grading/ServiceSco_RelationClassePilierDeCompetence.h"
#include "school/interfaces/grading/ServiceSco_RelationPalierPilierDeCompetence.h"
#include "school/interfaces/grading/ServiceSco_SousItem.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "service/base/ServiceBase.h"

namespace tessaron {

TS_RESOURCESTRING(RS_OutilsImportCompetencesAbsents,
                  u"L'import du référentiel de compétences n'est pas disponible sur cette base");
TS_RESOURCESTRING(RS_ReferentielCompetencesIntrouvable,
                  u"Le référentiel de compétences est introuvable ou illisible");

namespace relation_palier_pilier {

using TRel = TypeRelationPalierPilierDeCompetence;

constexpr auto& Relations = TableSco<&TBaseXiSco::XiRelationPalierPilierDeCompetence>;
constexpr auto& Paliers = TableSco<&TBaseXiSco::XiPalier>;
constexpr auto& Piliers = TableSco<&TBaseXiSco::XiPilierDeCompetence>;

// The flag about to be written; off, the pillar's sub-items at the stage go.
void SupprimerSousItemsSiSans(TAppelDeclare& AAppel) {
  const TRel& r = *static_cast<const TRel*>(AAppel.Enregistrement);
  if (r.AvecSousItems) return;
  TBaseXiSco* B = AAppel.Base;
  const std::vector<uint32_t> l =
      B->XiSousItem()->ListerSousItemsDuPilierEtPalier(r.NumeroPilierDeCompetence, r.NumeroPalier);
  if (l.empty()) return;
  IPtr<IServiceSousItem> s = ServiceRequis<IServiceSousItem>(B);
  for (uint32_t n : l) s->Supprimer(n);
}

// B first to the smallest rank, then A to B's, then B to A's: the two rows
// never share a rank of their stage.
void EchangerOrdres(TAppelDeclare& AAppel) {
  TXiRelationPalierPilierDeCompetence* t = AAppel.Base->XiRelationPalierPilierDeCompetence();
  const uint32_t a = AAppel.Numero;
  const uint32_t b = Parametre<uint32_t>(AAppel, u"ANumeroRelationB");
  TServiceBase::ControlerArticleModifiable(t, a);
  TServiceBase::ControlerArticleModifiable(t, b);
  TRel ra, rb;
  t->LireExistant(a, ra);
  t->LireExistant(b, rb);
  const int32_t LOrdreA = ra.OrdreDansPalier, LOrdreB = rb.OrdreDansPalier;
  rb.OrdreDansPalier = std::numeric_limits<int32_t>::min();
  t->Modifier(b, rb);
  t->LireExistant(a, ra);
  ra.OrdreDansPalier = LOrdreB;
  t->Modifier(a, ra);
  t->LireExistant(b, rb);
  rb.OrdreDansPalier = LOrdreA;
  t->Modifier(b, rb);
}

void SupprimerDependances(TAppelDeclare& AAppel) {
  const TRel r = *static_cast<const TRel*>(AAppel.Enregistrement);
  TBaseXiSco* B = AAppel.Base;
  const std::vector<uint32_t> LClasses =
      B->XiRelationClassePilierDeCompetence()->ListerRelationsDuPilierEtPalier(
          r.NumeroPilierDeCompetence, r.NumeroPalier);
  if (!LClasses.empty())
    ServiceRequis<IServiceRelationClassePilierDeCompetence>(B)->SupprimerTableau(
        LClasses, OOT_ContinuerSiErreur);
  const std::vector<uint32_t> LElements =
      B->XiElementPilierDeCompetence()->ListerElementsDuPilierEtPalier(r.NumeroPilierDeCompetence,
                                                                       r.NumeroPalier);
  if (!LElements.empty())
    ServiceRequis<IServiceElementPilierDeCompetence>(B)->SupprimerTableau(LElements,
                                                                          OOT_AnnulerSiErreur);
}

class TPropresRelationPalierPilier
    : public TObjetInterfacable,
      public TNonApplicable_IServiceRelationPalierPilierDeCompetence {
 public:
  TS_CLASSE(TPropresRelationPalierPilier, TObjetInterfacable)
  TS_INTERFACES(IServiceRelationPalierPilierDeCompetence)
  explicit TPropresRelationPalierPilier(TBaseXiSco* ABase)
      : TObjetInterfacable(true), FBase(ABase) {}

  // The computing pillar ("Article inexistant" without one) by the code it
  // holds; no transaction of its own.
  void RechargerSousItemsDepuisXML() override {
    TXiPilierDeCompetence* t = FBase->XiPilierDeCompetence();
    TypePilierDeCompetence p;
    t->LireExistant(t->GetNumeroPilierINFCOM(), p);
    IPtr<IOutilsImportCompetences> o = ServiceRecense<IOutilsImportCompetences>(FBase);
    if (!o) throw EOperationNonApplicable(Charger(RS_OutilsImportCompetencesAbsents));
    if (!o->ImporterPilier(p.Code))
      throw EOperationNonApplicable(Charger(RS_ReferentielCompetencesIntrouvable));
  }

 private:
  TBaseXiSco* FBase;
};

IPtr<IInterface> Propres(TBaseXiSco* ABase) {
  return IPtr<IInterface>(Nouveau<TPropresRelationPalierPilier>(ABase));
}

}  // namespace relation_palier_pilier

const TDeclarationService& DeclarationServiceRelationPalierPilierDeCompetence() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  using namespace relation_palier_pilier;
  static const TDeclarationService d{
      .Nom = u"TServiceRelationPalierPilierDeCompetence",
      .Interface = IServiceRelationPalierPilierDeCompetence::IID,
      .Table = &Relations,
      .Operations = {{.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"ModifierAvecSousItems",
                      .Genre = Modification,
                      .Avant = &SupprimerSousItemsSiSans},
                     {.Methode = u"ModifierAvecValidationDomaine", .Genre = Modification},
                     {.Methode = u"ModifierLectureSeule", .Genre = Modification},
                     {.Methode = u"EchangerOrdreDansPalier",
                      .Genre = Modification,
                      .Remplacer = &EchangerOrdres},
                     {.Methode = u"Supprimer",
                      .Genre = Suppression,
                      .Avant = &SupprimerDependances},
                     {.Methode = u"Modifier", .Genre = ModificationSurModele}},
      .Liens = {{u"Creer", u"ANumeroPalier", &Paliers},
                {u"Creer", u"ANumeroPilierDeCompetence", &Piliers},
                {u"EchangerOrdreDansPalier", u"ANumeroRelationB", &Relations, Existant}},
      .MethodesPropres = &Propres,
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationPalierPilierDeCompetence);

}  // namespace tessaron
