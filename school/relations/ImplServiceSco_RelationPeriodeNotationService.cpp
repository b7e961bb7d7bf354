// The service of the grading periods of grading services: creation (the
// period 0 or an existing one), the one-field setters, the whole-record
// rewrite. Switching a period's activity for a service with its connected
// services also switches the service's other periods (those of the
// service's own rhythm decide: a trimester-graded class's annual and
// semester rows follow its trimesters; for a group of classes of several
// rhythms, those rhythms), never a closed one, and the same period of its
// sub-services. Switching one off also switches off the parents of the
// services attached to a service without group, and detaches the services
// whose attachment no longer holds in any period. A deletion first deletes
// the row's pupils' bonuses, going on past those that refuse; the pupils'
// ECTS rows belong to a service this base does not serve yet, and a row
// that has some is refused.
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
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/queries/grading/ClotureServices.h"
#include "school/queries/structure/RequetesGroupe.h"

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
// twin, so that each write is ModifierPeriodeActive's. A service with both
// a class and a group answers by its whole-group service's rows.
class TPropagation {
 public:
  explicit TPropagation(TBaseXiSco* ABase)
      : B(ABase), S(ServiceRequis<IServiceRelationPeriodeNotationService>(ABase)) {}

  void Propager(uint32_t ARelation) {
    const TypeRelationPeriodeNotationService r = Rangee(ARelation);
    const uint32_t P = r.NumeroPeriodeNotation;
    const TypeGenreNotation g = GenrePeriode(P);
    Ajuster(ARelation, g);
    const TypeService* LService = B->XiService()->TrouverArticle(r.NumeroService);
    if (!LService) return;
    const TypeService LCopie = *LService;
    if (LCopie.GenreService == GS_Matiere)
      BasculerSousServices(r.NumeroService, P, g, r.PeriodeActive);
    if (r.PeriodeActive) return;
    if (LCopie.NumeroGroupe != 0)
      VerifierRattachements(r.NumeroService);
    else
      DesactiverAutourDesRattaches(r.NumeroService, P, g);
  }

 private:
  TXiService* Services() { return B->XiService(); }
  TypeRelationPeriodeNotationService Rangee(uint32_t n) {
    return B->XiRelationPeriodeNotationService()->Article(n);
  }
  // The service whose rows stand for AService.
  uint32_t Porteur(uint32_t AService) {
    if (Services()->EstServiceDeGroupeDansClasse(AService))
      if (const uint32_t g = Services()->GetNumeroServiceEnGroupe(AService)) return g;
    return AService;
  }
  std::vector<uint32_t> RangeesDe(uint32_t AService) {
    return B->XiRelationPeriodeNotationService()->ListerRelationsDuService(Porteur(AService));
  }
  uint32_t RangeeDe(uint32_t AService, uint32_t APeriode) {
    return B->XiRelationPeriodeNotationService()->ChercherRelationDuService(APeriode, AService);
  }
  bool EstActif(uint32_t AService, uint32_t APeriode) {
    const uint32_t n = RangeeDe(AService, APeriode);
    return n != 0 && Rangee(n).PeriodeActive;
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
    return EstServiceCloturePourPeriode(Services(), B->XiRelationPeriodeNotationClasse(),
                                        Porteur(AService), APeriode);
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
  // the service's own rhythm, or for a group of classes of several rhythms
  // as those classes' rhythms allow.
  void Ajuster(uint32_t ARelation, TypeGenreNotation g) {
    const TypeRelationPeriodeNotationService r = Rangee(ARelation);
    const TypeService* LService = Services()->TrouverArticle(r.NumeroService);
    if (!LService) return;
    const TypeGenreNotation c = GenreService(*LService);
    const uint32_t s = r.NumeroService;
    if (c == TypeGenreNotation::Multiple && LService->NumeroGroupe != 0) {
      if (EstTrimestreOuSemestre(g) || g == TypeGenreNotation::Annuelle)
        AjusterGroupeMultiple(s, LService->NumeroGroupe, g, r.PeriodeActive);
      return;
    }
    if (c != g) return;
    if (g == TypeGenreNotation::Annuelle) {
      BasculerLesAutres(s, c, g, r.PeriodeActive);
      return;
    }
    if (!EstTrimestreOuSemestre(g)) return;
    if (!r.PeriodeActive && UneActiveDuGenre(s, c)) return;
    BasculerLAnnuelle(s, r.PeriodeActive);
    BasculerLesAutres(s, c, g, r.PeriodeActive);
  }
  // A trimester (semester) switched on leaves the semesters (trimesters)
  // alone while one of them is active and a class of the group is graded
  // so; switched off, the others follow once none of its rhythm is active.
  void AjusterGroupeMultiple(uint32_t s, uint32_t AGroupe, TypeGenreNotation g, bool v) {
    constexpr TypeGenreNotation c = TypeGenreNotation::Multiple;
    if (g == TypeGenreNotation::Annuelle) {
      BasculerLesAutres(s, c, g, v);
      return;
    }
    if (!v) {
      if (!UneActiveDuGenre(s, g)) BasculerLesAutres(s, c, g, false);
      return;
    }
    BasculerLAnnuelle(s, true);
    const TypeGenreNotation LAutre = g == TypeGenreNotation::Trimestrielle
                                         ? TypeGenreNotation::Semestrielle
                                         : TypeGenreNotation::Trimestrielle;
    if (GenresDesClasses(AGroupe).Contient(LAutre) && UneActiveDuGenre(s, LAutre)) return;
    BasculerLesAutres(s, c, g, true);
  }
  // The rhythms of the classes of the group's pupils over the school year.
  TypeGenresNotation GenresDesClasses(uint32_t AGroupe) {
    const TParametresAnnee* a = B->ParametresAnnee();
    return B->RequetesGroupe()->GenresNotationDesElevesDuGroupe(AGroupe, a->GetPremiereDate(),
                                                                a->GetDerniereDate());
  }

  // The sub-services of a subject service: those under it; for a class
  // part, those of its whole-group service's sub-services for its class.
  std::vector<uint32_t> SousServices(uint32_t AService) {
    std::vector<uint32_t> r;
    const TypeService LService = Services()->Article(AService);
    const auto Fils = [&](const TypeService& APere, TypeGenreService AGenre) {
      std::vector<uint32_t> f;
      for (uint32_t x : ArticlesDontChampVaut(Services(), u"IdentServicePere", APere.Ident))
        if (x != Services()->GetNumeroParIdent(APere.Ident) &&
            Services()->Article(x).GenreService == AGenre)
          f.push_back(x);
      return f;
    };
    if (LService.NumeroClasse == 0 || LService.NumeroGroupe == 0)
      return Fils(LService, GS_SousMatiere);
    const uint32_t g = Services()->GetNumeroServiceEnGroupe(AService);
    if (g == 0) return r;
    for (uint32_t x : Fils(Services()->Article(g), GS_SousMatiere)) {
      const TypeService LSous = Services()->Article(x);
      for (uint32_t y : Fils(LSous, LSous.GenreService))
        if (Services()->Article(y).NumeroClasse == LService.NumeroClasse) r.push_back(y);
    }
    return r;
  }
  // The same period of the sub-services, where they have a row.
  void BasculerSousServices(uint32_t AService, uint32_t P, TypeGenreNotation g, bool v) {
    for (uint32_t x : SousServices(AService)) {
      const uint32_t n = RangeeDe(x, P);
      if (n == 0) continue;
      S->ModifierPeriodeActive(n, v);
      Ajuster(n, g);
    }
  }

  // A service without group switched off: the parents of the subject
  // services attached to it are switched off too, with their
  // sub-services, each row being required.
  void DesactiverAutourDesRattaches(uint32_t AService, uint32_t P, TypeGenreNotation g) {
    for (uint32_t c : Services()->ListerServicesRattaches(AService)) {
      if (!Services()->ArticleExiste(c) || Services()->Article(c).GenreService != GS_Matiere)
        continue;
      const uint32_t LPere = Services()->GetNumeroServicePere(c);
      const uint32_t LParent = LPere != 0 ? LPere : c;
      DesactiverRequise(LParent, P, g);
      for (uint32_t x : SousServices(LParent)) DesactiverRequise(x, P, g);
      VerifierRattachements(LParent);
    }
  }
  // Without a row ModifierPeriodeActive refuses it ("Article inexistant").
  void DesactiverRequise(uint32_t AService, uint32_t P, TypeGenreNotation g) {
    const uint32_t n = RangeeDe(AService, P);
    S->ModifierPeriodeActive(n, false);
    Ajuster(n, g);
  }

  // The services below T still attached somewhere keep their attachment
  // while one period, of their class's rhythm first, then any other than
  // the predefined ones, has both the service attached to and their parent
  // active; otherwise they are detached.
  void VerifierRattachements(uint32_t T) {
    for (uint32_t u : ServicesSous(T)) {
      const TypeService LService = Services()->Article(u);
      if (LService.IdentServiceRattachement == 0) continue;
      const uint32_t LCible = Services()->ServiceDIdent(LService.IdentServiceRattachement);
      const uint32_t LParent = Services()->GetNumeroServicePere(u);
      if (!RattachementTient(LService, LCible, LParent)) Detacher(u);
    }
  }
  // The services of T's own kind under T, and the sub-services of T's
  // sub-services, each once.
  std::vector<uint32_t> ServicesSous(uint32_t T) {
    TypeEnsembleCardinal r;
    const TypeService LService = Services()->Article(T);
    for (uint32_t x : ArticlesDontChampVaut(Services(), u"IdentServicePere", LService.Ident)) {
      if (x == T) continue;
      const TypeService LFils = Services()->Article(x);
      if (LFils.GenreService == LService.GenreService) r.Add(x);
      if (LFils.GenreService != GS_SousMatiere) continue;
      for (uint32_t y : ArticlesDontChampVaut(Services(), u"IdentServicePere", LFils.Ident))
        if (y != x) r.Add(y);
    }
    return r.GetItems();
  }
  bool RattachementTient(const TypeService& AService, uint32_t ACible, uint32_t AParent) {
    const auto Tient = [&](uint32_t p) { return EstActif(ACible, p) && EstActif(AParent, p); };
    TypeEnsembleCardinal LPeriodes;
    B->XiPeriodeNotation()->EnsemblePeriodesStdDuGenre(
        B->XiClasse()->GetGenreNotation(AService.NumeroClasse), LPeriodes);
    for (uint32_t p : LPeriodes)
      if (Tient(p)) return true;
    LPeriodes.Clear();
    B->XiPeriodeNotation()->EnsemblePeriodesNonStd(LPeriodes);
    for (uint32_t p : LPeriodes)
      if (Tient(p)) return true;
    return false;
  }
  // Detaching with no target changes a class part only, and only its
  // attachment field: written on the table here, the services' service
  // not being served yet.
  void Detacher(uint32_t AService) {
    TypeService r = Services()->Article(AService);
    if (r.GenreService != GS_Matiere || r.NumeroClasse == 0 || r.NumeroGroupe == 0) return;
    r.IdentServiceRattachement = 0;
    Services()->Modifier(AService, r);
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
  auto Periodes = &TableSco<&TBaseXiSco::XiPeriodeNotation>;
  auto Services = &TableSco<&TBaseXiSco::XiService>;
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
      .Table = &TableSco<&TBaseXiSco::XiRelationPeriodeNotationService>,
      .Operations = LOperations,
      .Liens = {{u"Creer", u"ANumeroPeriodeNotation", Periodes, ZeroOuExistant},
                {u"Creer", u"ANumeroService", Services, Existant}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationPeriodeNotationService);

}  // namespace tessaron
