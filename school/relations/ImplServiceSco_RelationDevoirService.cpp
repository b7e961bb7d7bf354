// The attachments of assessments to grading services
// (IServiceRelationDevoirService): the secondary period never equals the
// main one, the periods of one assessment change in several services at
// once, and taking an assessment out of a class service deletes the grades
// of the pupils who were in that class on its date, then recomputes its
// statistics. Main thread only.
#include <span>

#include "database/NetResultat.h"
#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_Devoir.h"
#include "school/interfaces/grading/ServiceSco_NoteDEleve.h"
#include "school/interfaces/grading/ServiceSco_RelationDevoirService.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/queries/life/RequetesEleve.h"
#include "service/base/ResultatBase.h"

namespace tessaron {

namespace relation_devoir_service {

using TRelation = TypeRelationDevoirService;

// Describes a service as data: a list of operations, some with a hook, and a list of links that
// tie number parameters to their tables. The hooks work on the call's record and may change it,
// set Ignorer or act on other services. The one operation written by hand, in a class, calls the
// declared ones through the service so that their hooks still run.
constexpr auto& Relations = TableSco<&TBaseXiSco::XiRelationDevoirService>;
constexpr auto& Devoirs = TableSco<&TBaseXiSco::XiDevoir>;
constexpr auto& Services = TableSco<&TBaseXiSco::XiService>;
constexpr auto& Periodes = TableSco<&TBaseXiSco::XiPeriodeNotation>;

// The cast is unchecked: it holds only for hooks declared on the table Relations. It returns a
// reference, so a hook that writes to it changes the call's own record.
TRelation& Relation(TAppelDeclare& AAppel) {
  return *static_cast<TRelation*>(AAppel.Enregistrement);
}

// The main period moved onto the secondary one clears it.
void SeparerDeLaPrincipale(TAppelDeclare& AAppel) {
  TRelation& r = Relation(AAppel);
  // The test needs the new main period to be in the record already. Example: a row (main 3,
  // secondary 5) whose main becomes 5 arrives as (5, 5) and leaves as (5, 0).
  if (r.NumeroPeriodeNotationSecondaire == r.NumeroPeriodeNotationPrincipale)
    r.NumeroPeriodeNotationSecondaire = 0;
}

// A secondary period equal to the main one is not written.
void RefuserLaPrincipale(TAppelDeclare& AAppel) {
  const TRelation& r = Relation(AAppel);
  // Ignorer drops the write without an exception. With main 5, a secondary of 5 is skipped, while
  // 0 or 6 goes through.
  if (r.NumeroPeriodeNotationSecondaire == r.NumeroPeriodeNotationPrincipale) AAppel.Ignorer = true;
}

// A class service's attachment takes with it the grades of the class's
// pupils on the assessment's date.
void SupprimerNotesDeLaClasse(TAppelDeclare& AAppel) {
  TBaseXiSco* B = AAppel.Base;
  const TRelation& r = Relation(AAppel);
  const TypeService* s = B->XiService()->TrouverArticle(r.NumeroService);
  const TypeDevoir* d = B->XiDevoir()->TrouverArticle(r.NumeroDevoir);
  // With no class on the service, or no service or assessment found, no grade is touched and no
  // statistic recomputed. Ignorer stays unset, so the attachment's own deletion is not stopped
  // here.
  if (!s || !s->NumeroClasse || !d) return;
  const TDateTime LDate = d->DateDevoir;
  IPtr<IServiceNoteDEleve> sn = ServiceRequis<IServiceNoteDEleve>(B);
  for (uint32_t g : B->XiNoteDEleve()->NotesDuDevoir(r.NumeroDevoir)) {
    const uint32_t e = B->XiNoteDEleve()->Article(g).NumeroEleve;
    // The class is the one held on the assessment's date, not today's. Example: for a service of
    // class 12, a pupil who was in 12 that day and is now in 14 loses the grade; one who joined 12
    // later keeps it.
    if (B->RequetesEleve()->PremiereClasseDEleveALaDate(e, LDate) == s->NumeroClasse)
      sn->Supprimer(g, false);
  }
  ServiceRequis<IServiceDevoir>(B)->CalculerMoyenneEtEcartType(r.NumeroDevoir);
}

class TMethodesRelationDevoirService : public TObjetInterfacable,
                                       public TNonApplicable_IServiceRelationDevoirService {
 public:
  TS_CLASSE(TMethodesRelationDevoirService, TObjetInterfacable)
  TS_INTERFACES(IServiceRelationDevoirService)
  explicit TMethodesRelationDevoirService(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}

  // The rows of (assessment, service i) given their periods i; a service
  // without a row is passed over; only the failures are reported. Arrays of
  // unequal lengths are refused ("Modification impossible") before anything
  // is written: a remote caller sends what it likes.
  IPtr<IResultat> ModifierPeriodesDuDevoirNumeroPourTableau(
      std::span<const uint32_t> AServices, uint32_t ANumeroDevoir,
      std::span<const uint32_t> APeriodes1, std::span<const uint32_t> APeriodes2,
      const TypeOptionOperationTableau& AOption) override {
    // The loop below reads both period arrays at the service's index, and a span does not check
    // its bounds: 3 services with 2 periods would read past the end.
    if (APeriodes1.size() != AServices.size() || APeriodes2.size() != AServices.size())
      throw EResultat(Nouveau<TResultatBaseModificationImpossible>());
    TXiRelationDevoirService* t = B->XiRelationDevoirService();
    // The two vectors stay in step: entry k of LPeriodes belongs to entry k of LRelations.
    // Example: services {4, 7, 9} where 7 has no row give two relations, with the periods of
    // positions 0 and 2 stored at 0 and 1.
    std::vector<uint32_t> LRelations;
    std::vector<std::pair<uint32_t, uint32_t>> LPeriodes;
    for (size_t i = 0; i < AServices.size(); ++i) {
      if (const uint32_t n = t->ChercherRelation(ANumeroDevoir, AServices[i])) {
        LRelations.push_back(n);
        LPeriodes.emplace_back(APeriodes1[i], APeriodes2[i]);
      }
    }
    IPtr<IServiceRelationDevoirService> s = ServiceRequis<IServiceRelationDevoirService>(B);
    // The callback receives a row number and no position, so this counter finds its periods. It
    // relies on one call per relation, in the order of LRelations.
    size_t i = 0;
    return ExecuterSurTableauEnNiveaux(
        B, CreerResultatModificationTableauPartielle(0), t, LRelations, AOption,
        [&](uint32_t n) {
          // The counter moves on before either write, so an element that throws does not shift the
          // periods of those after it.
          const auto [p1, p2] = LPeriodes[i++];
          // Main first, since each write is compared with the other period. Example: (3, 5)
          // changed to (5, 3) becomes (5, 0), then (5, 3); the other way round, secondary 3 would
          // be ignored against main 3 and the row would end as (5, 0).
          s->ModifierPeriodePrincipale(n, p1);
          s->ModifierPeriodeSecondaire(n, p2);
        },
        false);
  }

 private:
  TBaseXiSco* B;
};

}  // namespace relation_devoir_service

const TDeclarationService& DeclarationServiceRelationDevoirService() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  using namespace relation_devoir_service;
  // Detruire and Supprimer are both deletions, but only Supprimer and SupprimerTableau carry the
  // hook that deletes grades. A main period must exist, while a secondary may be 0, which stands
  // for none. Links name their method as text, so a renaming must reach both lists.
  static const TDeclarationService d{
      .Nom = u"TServiceRelationDevoirService",
      .Interface = IServiceRelationDevoirService::IID,
      .Table = &Relations,
      .Operations =
          {{.Methode = u"AffecterDevoirAuService",
            .Genre = Creation,
            .ChampsDesParametres =
                {{u"ANumeroPeriodePrincipale", u"NumeroPeriodeNotationPrincipale"},
                 {u"ANumeroPeriodeSecondaire", u"NumeroPeriodeNotationSecondaire"}}},
           {.Methode = u"Modifier", .Genre = ModificationSurModele},
           {.Methode = u"ModifierPeriodePrincipale",
            .Genre = Modification,
            .Champ = u"NumeroPeriodeNotationPrincipale",
            .Avant = &SeparerDeLaPrincipale},
           {.Methode = u"ModifierPeriodeSecondaire",
            .Genre = Modification,
            .Champ = u"NumeroPeriodeNotationSecondaire",
            .Avant = &RefuserLaPrincipale},
           {.Methode = u"ModifierService", .Genre = Modification, .Champ = u"NumeroService"},
           {.Methode = u"Detruire", .Genre = Suppression},
           {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &SupprimerNotesDeLaClasse},
           {.Methode = u"SupprimerTableau",
            .Genre = Suppression,
            .Tableau = true,
            .Avant = &SupprimerNotesDeLaClasse}},
      .Liens = {{.Methode = u"AffecterDevoirAuService",
                 .Parametre = u"ANumeroDevoir",
                 .Table = &Devoirs,
                 .Controle = Existant},
                {.Methode = u"AffecterDevoirAuService",
                 .Parametre = u"ANumeroService",
                 .Table = &Services,
                 .Controle = Existant},
                {.Methode = u"AffecterDevoirAuService",
                 .Parametre = u"ANumeroPeriodePrincipale",
                 .Table = &Periodes,
                 .Controle = Existant},
                {.Methode = u"AffecterDevoirAuService",
                 .Parametre = u"ANumeroPeriodeSecondaire",
                 .Table = &Periodes,
                 .Controle = ZeroOuExistant},
                {.Methode = u"ModifierPeriodePrincipale",
                 .Parametre = u"ANumeroPeriodeNotation",
                 .Table = &Periodes,
                 .Controle = Existant},
                {.Methode = u"ModifierPeriodeSecondaire",
                 .Parametre = u"ANumeroPeriodeNotation",
                 .Table = &Periodes,
                 .Controle = ZeroOuExistant},
                {.Methode = u"ModifierService",
                 .Parametre = u"ANumeroService",
                 .Table = &Services,
                 .Controle = Existant},
                {.Methode = u"ModifierPeriodesDuDevoirNumeroPourTableau",
                 .Parametre = u"ATableauServices.Elements",
                 .Table = &Services},
                {.Methode = u"ModifierPeriodesDuDevoirNumeroPourTableau",
                 .Parametre = u"ANumeroDevoir",
                 .Table = &Devoirs},
                {.Methode = u"ModifierPeriodesDuDevoirNumeroPourTableau",
                 .Parametre = u"ATableauPeriodesNotation1.Elements",
                 .Table = &Periodes},
                {.Methode = u"ModifierPeriodesDuDevoirNumeroPourTableau",
                 .Parametre = u"ATableauPeriodesNotation2.Elements",
                 .Table = &Periodes}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return Nouveau<TMethodesRelationDevoirService>(b);
      }};
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationDevoirService);

}  // namespace tessaron
