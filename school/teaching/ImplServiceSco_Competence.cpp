// The competence items (IServiceCompetence): creation; the whole-record
// change, which, when the item moves to an element of another pillar, moves
// each pupil's item result under his pillar result of the new pillar and
// stage (same grading service), creating that pillar result with the old
// one's acquisition level when he has none; the setters; the swap of two
// ranks through -1; the deletion, which takes the item's sub-items, pupils'
// results and evaluation entries, then gives the element's remaining items
// the ranks 1..n (0 and below stay) in two passes under the unique
// (element, rank) index. Rights: Base.Modifier. Main thread only.
#include <map>
#include <tuple>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_Competence.h"
#include "school/interfaces/grading/ServiceSco_RelationEleveCompetence.h"
#include "school/interfaces/grading/ServiceSco_RelationElevePilierDeCompetence.h"
#include "school/interfaces/grading/ServiceSco_RelationEvaluationSousItem.h"
#include "school/interfaces/grading/ServiceSco_SousItem.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/teaching/OrdresCompetences.h"
#include "service/base/ServiceBase.h"

namespace tessaron {

namespace service_competence {

constexpr auto& Competences = TableSco<&TBaseXiSco::XiCompetence>;
constexpr auto& ElementsCompetence = TableSco<&TBaseXiSco::XiElementPilierDeCompetence>;

void EchangerOrdre(TAppelDeclare& AAppel) {
  const uint32_t B = Parametre<uint32_t>(AAppel, u"ANumeroCompetenceB");
  TServiceBase::ControlerArticleModifiable(AAppel.Table, B);
  ordres_competences::Echanger(AAppel.Base->XiCompetence(), AAppel.Numero, B, -1);
}

// The move of the pupils' item results to the new element's pillar. Each
// pupil's pillar result of (pupil, pillar, service, stage) is looked up or
// made once per call.
class TDeplacementResultats {
 public:
  TDeplacementResultats(TBaseXiSco* ABase, const TypeElementPilierDeCompetence& ANouvel)
      : B(ABase), FNouvel(ANouvel) {}

  void Deplacer(uint32_t AItem) {
    TXiRelationEleveCompetence* t = B->XiRelationEleveCompetence();
    for (uint32_t r : t->ListerRelationsDeLaCompetence(AItem)) {
      TypeRelationEleveCompetence LResultat;
      t->LireExistant(r, LResultat);
      const uint32_t LPilier = PilierResultat(LResultat);
      ServiceResultats()->ModifierNumeroRelElevePilier(r, LPilier);
    }
  }

 private:
  using TCle = std::tuple<uint32_t, uint32_t, uint32_t, uint32_t>;

  uint32_t PilierResultat(const TypeRelationEleveCompetence& AResultat) {
    TXiRelationElevePilierDeCompetence* t = B->XiRelationElevePilierDeCompetence();
    TypeRelationElevePilierDeCompetence LAncien;
    t->LireExistant(AResultat.NumeroRelationElevePilier, LAncien);
    const TCle LCle{AResultat.NumeroEleve, FNouvel.NumeroPilierDeCompetence, LAncien.NumeroService,
                    FNouvel.NumeroPalier};
    if (auto i = FVus.find(LCle); i != FVus.end()) return i->second;
    uint32_t n = t->ChercherRelation(AResultat.NumeroEleve, FNouvel.NumeroPilierDeCompetence,
                                     FNouvel.NumeroPalier, LAncien.NumeroService);
    if (n == 0) {
      IPtr<IServiceRelationElevePilierDeCompetence> s =
          ServiceRequis<IServiceRelationElevePilierDeCompetence>(B);
      s->Creer(AResultat.NumeroEleve, FNouvel.NumeroPilierDeCompetence, FNouvel.NumeroPalier,
               LAncien.NumeroService, n);
      s->ModifierNiveauDAcquisition(n, LAncien.NumeroNiveauDAcquisition);
    }
    FVus.emplace(LCle, n);
    return n;
  }

  IPtr<IServiceRelationEleveCompetence> ServiceResultats() {
    if (!FResultats) FResultats = ServiceRequis<IServiceRelationEleveCompetence>(B);
    return FResultats;
  }

  TBaseXiSco* B;
  const TypeElementPilierDeCompetence& FNouvel;
  std::map<TCle, uint32_t> FVus;
  IPtr<IServiceRelationEleveCompetence> FResultats;
};

// Both elements must be records; a move to another pillar carries the
// pupils' results, a move within the pillar (even to another stage) none.
void DeplacerResultats(TAppelDeclare& AAppel) {
  TBaseXiSco* B = AAppel.Base;
  TXiElementPilierDeCompetence* e = B->XiElementPilierDeCompetence();
  const auto& LNouveau = *static_cast<const TypeCompetence*>(AAppel.Enregistrement);
  TypeCompetence LStocke;
  B->XiCompetence()->LireExistant(AAppel.Numero, LStocke);
  TypeElementPilierDeCompetence LAncienElement, LNouvelElement;
  e->LireExistant(LStocke.NumeroElementPilierDeCompetence, LAncienElement);
  e->LireExistant(LNouveau.NumeroElementPilierDeCompetence, LNouvelElement);
  if (LAncienElement.NumeroPilierDeCompetence == LNouvelElement.NumeroPilierDeCompetence) return;
  TDeplacementResultats(B, LNouvelElement).Deplacer(AAppel.Numero);
}

void SupprimerDependances(TAppelDeclare& AAppel) {
  TBaseXiSco* B = AAppel.Base;
  const uint32_t c = AAppel.Numero;
  for (uint32_t s : B->XiSousItem()->ListerSousItemsDeLaCompetence(c))
    ServiceRequis<IServiceSousItem>(B)->Supprimer(s);
  if (const auto l = B->XiRelationEleveCompetence()->ListerRelationsDeLaCompetence(c); !l.empty())
    ServiceRequis<IServiceRelationEleveCompetence>(B)->SupprimerTableau(l, true,
                                                                        OOT_AnnulerSiErreur);
  if (const auto l = B->XiRelationEvaluationSousItem()->ListerRelationsDeLaCompetence(c);
      !l.empty())
    ServiceRequis<IServiceRelationEvaluationSousItem>(B)->SupprimerRelationsEtNettoyerEvaluations(
        l);
}

void RenumeroterLesAutres(TAppelDeclare& AAppel) {
  TXiCompetence* t = AAppel.Base->XiCompetence();
  const auto& r = *static_cast<const TypeCompetence*>(AAppel.Enregistrement);
  ordres_competences::Renumeroter(t,
                                  t->ListerCompetencesDeLElement(r.NumeroElementPilierDeCompetence),
                                  ordres_competences::EcrireDansLaTable(t));
}

}  // namespace service_competence

const TDeclarationService& DeclarationServiceCompetence() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  using namespace service_competence;
  static const TDeclarationService d{
      .Nom = u"TServiceCompetence",
      .Interface = IServiceCompetence::IID,
      .Table = &Competences,
      .Operations =
          {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
           {.Methode = u"Creer", .Genre = Creation},
           {.Methode = u"ModifierSurModele",
            .Genre = ModificationSurModele,
            .ControlerParDefaut = false,
            .Avant = &DeplacerResultats},
           {.Methode = u"ModifierCode", .Genre = Modification, .Champ = u"CodeReference"},
           {.Methode = u"ModifierTexteLibelle", .Genre = Modification, .Champ = u"Libelle"},
           {.Methode = u"EchangerOrdre", .Genre = Modification, .Remplacer = &EchangerOrdre},
           {.Methode = u"Supprimer",
            .Genre = Suppression,
            .Avant = &SupprimerDependances,
            .Apres = &RenumeroterLesAutres},
           {.Methode = u"SupprimerTableau",
            .Genre = Suppression,
            .Tableau = true,
            .Avant = &SupprimerDependances,
            .Apres = &RenumeroterLesAutres}},
      .Liens = {{.Methode = u"EchangerOrdre",
                 .Parametre = u"ANumeroCompetenceB",
                 .Table = &Competences,
                 .Controle = Existant},
                {.Methode = u"Creer",
                 .Parametre = u"ANumeroElementPilierDeCompetence",
                 .Table = &ElementsCompetence}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceCompetence);

}  // namespace tessaron
