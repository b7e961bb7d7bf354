// The service of the grading periods of grading services: creation (the
// period 0 or an existing one), the one-field setters, the whole-record
// rewrite. Switching a period's activity for a service with its connected
// services also switches the service's other periods (those of the
// service's own rhythm decide: a trimester-graded class's annual and
// semester rows follow its trimesters), never a closed one, and the same
// period of its sub-services. A deletion first deletes the row's pupils' bonuses, going on past
// those that refuse; the pupils' ECTS rows belong to a service this base
// does not serve yet, and a row that has some is refused.
#include <vector>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "invocation/Ressources.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/grading/ServiceSco_RelationEleveService.h"
#include "school/interfaces/grading/ServiceSco_RelationPeriodeNotationService.h"
#include "school/model/grading/TableSco_PeriodeNotation.h"
#include "school/model/grading/TableSco_RelationPeriodeNotationClasse.h"
#include "school/model/grading/TableSco_Service.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/grading/TablesScoLivretScolaire.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/queries/grading/ClotureServices.h"

namespace tessaron {

namespace service_relation_periode_notation_service {

void SupprimerBonusEtECTS(TAppelDeclare& AAppel) {
  TBaseXiSco* B = AAppel.Base;
  const std::vector<uint32_t> LBonus = ArticlesDontChampVaut(
      B->XiRelationEleveService(), u"NumeroRelationPeriodeNotationService", AAppel.Numero);
  if (!LBonus.empty())
    ServiceRequis<IServiceRelationEleveService>(B)->SupprimerTableau(LBonus, OOT_ContinuerSiErreur);
  if (!ArticlesDontChampVaut(B->XiECTSEleve(), u"NumeroRelationPeriodeNotationService",
                             AAppel.Numero)
           .empty())
    throw EOperationNonApplicable(
        Format(Charger(RS_ServiceNonRecense), {UString(u"IServiceECTSEleve")}));
}

// The propagation of a row's new activity through the service's serving
// twin, so that each write is ModifierPeriodeActive's.
class TPropagation {
 public:
  explicit TPropagation(TBaseXiSco* ABase)
      : B(ABase), S(ServiceRequis<IServiceRelationPeriodeNotationService>(ABase)) {}

  void Propager(uint32_t ARelation) {
    const TypeRelationPeriodeNotationService r = Rangee(ARelation);
    const TypeGenreNotation g = GenrePeriode(r.NumeroPeriodeNotation);
    Ajuster(ARelation, g);
    const TypeService* LService = B->XiService()->TrouverArticle(r.NumeroService);
    if (!LService || LService->GenreService != GS_Matiere) return;
    for (uint32_t x : ArticlesDontChampVaut(B->XiService(), u"IdentServicePere", LService->Ident)) {
      if (x == r.NumeroService || B->XiService()->Article(x).GenreService != GS_SousMatiere)
        continue;
      const uint32_t LSous = RangeeDe(x, r.NumeroPeriodeNotation);
      if (LSous == 0) continue;
      S->ModifierPeriodeActive(LSous, r.PeriodeActive);
      Ajuster(LSous, g);
    }
  }

 private:
  TypeRelationPeriodeNotationService Rangee(uint32_t n) {
    return B->XiRelationPeriodeNotationService()->Article(n);
  }
  std::vector<uint32_t> RangeesDe(uint32_t AService) {
    return ArticlesDontChampVaut(B->XiRelationPeriodeNotationService(), u"NumeroService", AService);
  }
  uint32_t RangeeDe(uint32_t AService, uint32_t APeriode) {
    for (uint32_t n : RangeesDe(AService))
      if (Rangee(n).NumeroPeriodeNotation == APeriode) return n;
    return 0;
  }
  TypeGenreNotation GenrePeriode(uint32_t APeriode) {
    return B->XiPeriodeNotation()->GetGenreNotation(APeriode);
  }
  // Of its group when it has one, else of its class.
  TypeGenreNotation GenreService(const TypeService& AService) {
    if (AService.NumeroGroupe != 0) {
      const TypeGroupe* g = B->XiGroupe()->TrouverArticle(AService.NumeroGroupe);
      return g ? g->GenreNotation : TypeGenreNotation::Aucun;
    }
    return B->XiClasse()->GetGenreNotation(AService.NumeroClasse);
  }
  bool Clos(uint32_t AService, uint32_t APeriode) {
    return EstServiceCloturePourPeriode(B->XiService(), B->XiRelationPeriodeNotationClasse(),
                                        AService, APeriode);
  }
  static bool EstTrimestreOuSemestre(TypeGenreNotation g) {
    return g == TypeGenreNotation::Trimestrielle || g == TypeGenreNotation::Semestrielle;
  }
  // The rows of trimesters or semesters of neither genre.
  void BasculerLesAutres(uint32_t AService, TypeGenreNotation c, TypeGenreNotation g, bool v) {
    for (uint32_t x : RangeesDe(AService)) {
      const uint32_t p = Rangee(x).NumeroPeriodeNotation;
      const TypeGenreNotation LGenre = GenrePeriode(p);
      if (EstTrimestreOuSemestre(LGenre) && LGenre != c && LGenre != g && !Clos(AService, p))
        S->ModifierPeriodeActive(x, v);
    }
  }
  void BasculerLAnnuelle(uint32_t AService, bool v) {
    const uint32_t p =
        B->XiPeriodeNotation()->GetNumeroStd(TypePeriodeNotationOfficielle::PeriodeContinue);
    const uint32_t x = p ? RangeeDe(AService, p) : 0;
    if (x != 0 && !Clos(AService, p)) S->ModifierPeriodeActive(x, v);
  }
  bool UneActiveDuGenre(uint32_t AService, TypeGenreNotation AGenre) {
    for (uint32_t x : RangeesDe(AService)) {
      const TypeRelationPeriodeNotationService r = Rangee(x);
      if (r.PeriodeActive && GenrePeriode(r.NumeroPeriodeNotation) == AGenre) return true;
    }
    return false;
  }
  // The other periods of the row's service follow when the period is of
  // the service's own rhythm.
  void Ajuster(uint32_t ARelation, TypeGenreNotation g) {
    const TypeRelationPeriodeNotationService r = Rangee(ARelation);
    const TypeService* LService = B->XiService()->TrouverArticle(r.NumeroService);
    if (!LService) return;
    const TypeGenreNotation c = GenreService(*LService);
    if (c != g || c == TypeGenreNotation::Multiple) return;
    const uint32_t s = r.NumeroService;
    if (g == TypeGenreNotation::Annuelle) {
      BasculerLesAutres(s, c, g, r.PeriodeActive);
      return;
    }
    if (!EstTrimestreOuSemestre(g)) return;
    if (!r.PeriodeActive && UneActiveDuGenre(s, c)) return;
    BasculerLAnnuelle(s, r.PeriodeActive);
    BasculerLesAutres(s, c, g, r.PeriodeActive);
  }

  TBaseXiSco* B;
  IPtr<IServiceRelationPeriodeNotationService> S;
};

void Propager(TAppelDeclare& AAppel) {
  TPropagation(AAppel.Base).Propager(AAppel.Numero);
}

void InverserEtPropager(TAppelDeclare& AAppel) {
  TXiRelationPeriodeNotationService* t = AAppel.Base->XiRelationPeriodeNotationService();
  TypeRelationPeriodeNotationService r = t->Article(AAppel.Numero);
  r.PeriodeActive = !r.PeriodeActive;
  t->Modifier(AAppel.Numero, r);
  Propager(AAppel);
}

}  // namespace service_relation_periode_notation_service

const TDeclarationService& DeclarationServiceRelationPeriodeNotationService() {
  using namespace service_relation_periode_notation_service;
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  auto Periodes = [](TBaseXiSco* b) -> TXiClientServeur_* { return b->XiPeriodeNotation(); };
  auto Services = [](TBaseXiSco* b) -> TXiClientServeur_* { return b->XiService(); };
  std::vector<TOperationDeclaree> LOperations = {
      {.Methode = u"CreerSurModele", .Genre = CreationSurModele},
      {.Methode = u"Creer", .Genre = Creation},
      {.Methode = u"Modifier", .Genre = ModificationSurModele, .ControlerParDefaut = false}};
  for (const char16_t* m :
       {u"ModifierPeriodeActive", u"ModifierMoyenneParSousMatiere",
        u"ModifierRefBulletinSurLaClasse", u"ModifierAvecBonus", u"ModifierUniquementNotesSupA10",
        u"ModifierCoefficientService", u"ModifierCoefficientNoteHaute",
        u"ModifierCoefficientNoteBasse", u"ModifierArrondi", u"ModifierArrondiMoyClasseGroupe"})
    LOperations.push_back({.Methode = m, .Genre = Modification, .ControlerParDefaut = false});
  LOperations.push_back({.Methode = u"InverserActivitePeriode",
                         .Genre = Modification,
                         .ControlerParDefaut = false,
                         .Remplacer = &InverserEtPropager});
  LOperations.push_back({.Methode = u"ModifierActivitePeriodeEtServicesConnexes",
                         .Genre = Modification,
                         .Champ = u"PeriodeActive",
                         .Apres = &Propager});
  LOperations.push_back({.Methode = u"ModifierActiviteServiceConnexesPourTableau",
                         .Genre = Modification,
                         .Champ = u"PeriodeActive",
                         .Tableau = true,
                         .Apres = &Propager});
  LOperations.push_back({.Methode = u"ModifierNombreECTS", .Genre = Modification});
  LOperations.push_back(
      {.Methode = u"ModifierSeuilECTS", .Genre = Modification, .Champ = u"SeuilAcquisitionECTS"});
  LOperations.push_back(
      {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &SupprimerBonusEtECTS});
  LOperations.push_back({.Methode = u"SupprimerTableau",
                         .Genre = Suppression,
                         .Tableau = true,
                         .Avant = &SupprimerBonusEtECTS});
  static const TDeclarationService d{
      .Nom = u"TServiceRelationPeriodeNotationService",
      .Interface = IServiceRelationPeriodeNotationService::IID,
      .Table = [](TBaseXiSco* b) -> TXiClientServeur_* {
        return b->XiRelationPeriodeNotationService();
      },
      .Operations = LOperations,
      .Liens = {{u"Creer", u"ANumeroPeriodeNotation", Periodes, ZeroOuExistant},
                {u"Creer", u"ANumeroService", Services, Existant}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationPeriodeNotationService);

}  // namespace tessaron
