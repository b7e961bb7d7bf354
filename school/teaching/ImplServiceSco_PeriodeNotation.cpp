// The grading periods (IServicePeriodeNotation). A creation binds the new
// period to every grading service, then to every class, in the creation's
// level: a failed binding leaves no period. The six predefined periods
// refuse their renaming and deletion; their dates may be written. A
// deletion runs in one level: what hangs on the period is deleted or
// re-pointed through its owners' services, each list read just before its
// step; an empty list calls nothing, and a list whose owner this base does
// not serve yet stops the deletion. Main thread only.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "invocation/Ressources.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/grading/ServiceSco_Appreciation.h"
#include "school/interfaces/grading/ServiceSco_CoefficientGeneral.h"
#include "school/interfaces/grading/ServiceSco_JeuCoefficient.h"
#include "school/interfaces/grading/ServiceSco_PeriodeNotation.h"
#include "school/interfaces/grading/ServiceSco_RelationDevoirService.h"
#include "school/interfaces/grading/ServiceSco_RelationEleveJeuCoefficient.h"
#include "school/interfaces/grading/ServiceSco_RelationNiveauPeriodeNotation.h"
#include "school/interfaces/grading/ServiceSco_RelationPeriodeNotationClasse.h"
#include "school/interfaces/grading/ServiceSco_RelationPeriodeNotationEleve.h"
#include "school/interfaces/grading/ServiceSco_RelationPeriodeNotationService.h"
#include "school/interfaces/grading/ServiceSco_SessionConseil.h"
#include "school/interfaces/life/ServiceSco_RelationStagePeriodeNotation.h"
#include "school/model/grading/TableSco_PeriodeNotation.h"
#include "school/model/grading/TableSco_RelationPeriodeNotationClasse.h"
#include "school/model/grading/TableSco_Service.h"
#include "school/model/grading/TablesScoBulletins.h"
#include "school/model/grading/TablesScoConseils.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/life/TableSco_RelationStagePeriodeNotation.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/structure/LierPeriodeNotationEtService.h"

namespace tessaron {

namespace service_periode_notation {

using TArticles = std::vector<uint32_t>;

constexpr auto& Periodes = TableSco<&TBaseXiSco::XiPeriodeNotation>;

TypePeriodeNotation& Periode(TAppelDeclare& AAppel) {
  return *static_cast<TypePeriodeNotation*>(AAppel.Enregistrement);
}

// The genre, and the trimester or semester that genre reads.
void FixerLaNotation(TAppelDeclare& AAppel) {
  TypePeriodeDeNotation& i = Periode(AAppel).InfosPeriodeNotation;
  i.GenreNotation = Parametre<TypeGenreNotation>(AAppel, u"AGenreNotation");
  if (i.GenreNotation == TypeGenreNotation::Trimestrielle)
    i.NotationTrimestrielle =
        Parametre<TypeNotationTrimestrielle>(AAppel, u"ANotationTrimestrielle");
  if (i.GenreNotation == TypeGenreNotation::Semestrielle)
    i.NotationSemestrielle = Parametre<TypeNotationSemestrielle>(AAppel, u"ANotationSemestrielle");
}

// The services first: a new period has no class relation yet, so that no
// service finds it closed.
void LierAuxServicesEtAuxClasses(TAppelDeclare& AAppel) {
  TBaseXiSco* B = AAppel.Base;
  const uint32_t P = AAppel.Numero;
  for (uint32_t s : B->XiService()->GetNumerosArticles()) LierPeriodeNotationEtService(B, P, s);
  const TArticles LClasses = B->XiClasse()->GetNumerosArticles();
  if (LClasses.empty()) return;
  IPtr<IServiceRelationPeriodeNotationClasse> c =
      ServiceRequis<IServiceRelationPeriodeNotationClasse>(B);
  for (uint32_t k : LClasses) {
    if (B->XiRelationPeriodeNotationClasse()->ChercherRelation(k, P) != 0) continue;
    uint32_t LCree = 0;
    c->Creer(P, k, LCree);
  }
}

void ModifierDateDebutEtFin(TAppelDeclare& AAppel) {
  TXiPeriodeNotation* t = AAppel.Base->XiPeriodeNotation();
  TypePeriodeNotation p = t->Article(AAppel.Numero);
  p.DateDebut = Parametre<TDateTime>(AAppel, u"ADateDebut");
  p.DateFin = std::max(Parametre<TDateTime>(AAppel, u"ADateFin"), p.DateDebut);
  t->Modifier(AAppel.Numero, p);
}

// One step of a deletion: the owner of the records, their list, and what
// its service does with them (nil: the owner is not served yet).
struct TEtapeSuppression {
  const char16_t* Proprietaire;
  std::function<TArticles(TBaseXiSco*, uint32_t)> Articles;
  std::function<void(TBaseXiSco*, const TArticles&)> Traiter;
};

[[noreturn]] void LeverNonRecense(const char16_t* AProprietaire) {
  throw EOperationNonApplicable(Format(Charger(RS_ServiceNonRecense), {UString(AProprietaire)}));
}

template <class TXi>
std::function<TArticles(TBaseXiSco*, uint32_t)> Dont(TXi* (TBaseXiSco::*ATable)() const,
                                                     const char16_t* AChamp) {
  return [ATable, AChamp](TBaseXiSco* B, uint32_t P) {
    return ArticlesDontChampVaut((B->*ATable)(), AChamp, P);
  };
}

template <class I>
std::function<void(TBaseXiSco*, const TArticles&)> ParTableau() {
  return [](TBaseXiSco* B, const TArticles& v) {
    ServiceRequis<I>(B)->SupprimerTableau(v, OOT_AnnulerSiErreur);
  };
}

template <class I>
std::function<void(TBaseXiSco*, const TArticles&)> UnParUn() {
  return [](TBaseXiSco* B, const TArticles& v) {
    IPtr<I> s = ServiceRequis<I>(B);
    for (uint32_t n : v) s->Supprimer(n);
  };
}

// The assessments' attachments whose secondary period it was keep their
// main one alone.
void SansPeriodeSecondaire(TBaseXiSco* B, const TArticles& v) {
  IPtr<IServiceRelationDevoirService> s = ServiceRequis<IServiceRelationDevoirService>(B);
  for (uint32_t n : v) s->ModifierPeriodeSecondaire(n, 0);
}

// The predefined periods' slot of the continuous year.
constexpr int32_t KSlotAnneeContinue = 5;

// The council sessions go to the continuous year.
void VersLAnneeContinue(TBaseXiSco* B, const TArticles& v) {
  ServiceRequis<IServiceSessionConseil>(B)->ModifierPeriodeNotationTableau(
      v, B->XiPeriodeNotation()->GetNumeroStd(KSlotAnneeContinue), OOT_AnnulerSiErreur);
}

const std::vector<TEtapeSuppression>& EtapesSuppression() {
  using B_ = TBaseXiSco;
  static const std::vector<TEtapeSuppression> r = {
      {u"IServiceAppreciation", Dont(&B_::XiAppreciation, u"NumeroPeriodeNotation"),
       ParTableau<IServiceAppreciation>()},
      {u"IServiceRelationDevoirService",
       Dont(&B_::XiRelationDevoirService, u"NumeroPeriodeNotationPrincipale"),
       ParTableau<IServiceRelationDevoirService>()},
      {u"IServiceRelationDevoirService",
       Dont(&B_::XiRelationDevoirService, u"NumeroPeriodeNotationSecondaire"),
       &SansPeriodeSecondaire},
      {u"IServiceRelationPeriodeNotationService",
       Dont(&B_::XiRelationPeriodeNotationService, u"NumeroPeriodeNotation"),
       ParTableau<IServiceRelationPeriodeNotationService>()},
      {u"IServiceRelationPeriodeNotationClasse",
       Dont(&B_::XiRelationPeriodeNotationClasse, u"NumeroPeriodeNotation"),
       UnParUn<IServiceRelationPeriodeNotationClasse>()},
      {u"IServiceJeuCoefficient", Dont(&B_::XiJeuCoefficient, u"NumeroPeriodeNotation"),
       UnParUn<IServiceJeuCoefficient>()},
      {u"IServiceRelationNiveauPeriodeNotation",
       Dont(&B_::XiRelationNiveauPeriodeNotation, u"NumeroPeriodeNotation"),
       UnParUn<IServiceRelationNiveauPeriodeNotation>()},
      {u"IServiceCoefficientGeneral", Dont(&B_::XiCoefficientGeneral, u"NumeroPeriodeNotation"),
       UnParUn<IServiceCoefficientGeneral>()},
      {u"IServiceRelationEleveJeuCoefficient",
       Dont(&B_::XiRelationEleveJeuCoefficient, u"NumeroPeriodeNotation"),
       ParTableau<IServiceRelationEleveJeuCoefficient>()},
      {u"IServiceRelationPeriodeNotationEleve",
       Dont(&B_::XiRelationPeriodeNotationEleve, u"NumeroPeriodeNotation"),
       ParTableau<IServiceRelationPeriodeNotationEleve>()},
      {u"IServiceSessionConseil", Dont(&B_::XiSessionConseil, u"NumeroPeriodeNotation"),
       &VersLAnneeContinue},
      {u"IServiceRelationStagePeriodeNotation",
       Dont(&B_::XiRelationStagePeriodeNotation, u"NumeroPeriodeNotation"),
       ParTableau<IServiceRelationStagePeriodeNotation>()},
  };
  return r;
}

void SupprimerCeQuiEnDepend(TAppelDeclare& AAppel) {
  for (const TEtapeSuppression& e : EtapesSuppression()) {
    const TArticles v = e.Articles(AAppel.Base, AAppel.Numero);
    if (v.empty()) continue;
    if (!e.Traiter) LeverNonRecense(e.Proprietaire);
    e.Traiter(AAppel.Base, v);
  }
}

}  // namespace service_periode_notation

const TDeclarationService& DeclarationServicePeriodeNotation() {
  using namespace service_periode_notation;
  using enum TypeOperationDeclaree;
  const std::vector<UString> LNotation = {u"AGenreNotation", u"ANotationTrimestrielle",
                                          u"ANotationSemestrielle"};
  static const TDeclarationService d{
      .Nom = u"TServicePeriodeNotation",
      .Interface = IServicePeriodeNotation::IID,
      .Table = &Periodes,
      .Operations =
          {{.Methode = u"Creer",
            .Genre = Creation,
            .ParametresHorsChamps = LNotation,
            .Avant = &FixerLaNotation,
            .Apres = &LierAuxServicesEtAuxClasses},
           {.Methode = u"CreerAvecDates",
            .Genre = Creation,
            .ParametresHorsChamps = LNotation,
            .Avant = &FixerLaNotation,
            .Apres = &LierAuxServicesEtAuxClasses},
           {.Methode = u"Modifier", .Genre = ModificationSurModele, .ControlerParDefaut = false},
           {.Methode = u"ModifierLibelle", .Genre = Modification},
           {.Methode = u"ModifierAbreviation", .Genre = Modification},
           {.Methode = u"ModifierDateDebut",
            .Genre = Modification,
            .Champ = u"DateDebut",
            .ControlerParDefaut = false},
           {.Methode = u"ModifierDateDebutTableau",
            .Genre = Modification,
            .Champ = u"DateDebut",
            .Tableau = true,
            .SansSucces = true,
            .ControlerParDefaut = false},
           {.Methode = u"ModifierDateFin",
            .Genre = Modification,
            .Champ = u"DateFin",
            .ControlerParDefaut = false},
           {.Methode = u"ModifierDateFinTableau",
            .Genre = Modification,
            .Champ = u"DateFin",
            .Tableau = true,
            .SansSucces = true,
            .ControlerParDefaut = false},
           {.Methode = u"ModifierDateDebutEtFin",
            .Genre = Modification,
            .ControlerParDefaut = false,
            .Remplacer = &ModifierDateDebutEtFin},
           {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &SupprimerCeQuiEnDepend}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServicePeriodeNotation);

}  // namespace tessaron
