// The service of the relations of alternations, calendar periods and
// calendars. A calendar is made of the periods related to it, each through
// the empty alternation at least; an alternation's weeks are the union of
// its periods' weeks in every calendar. The creation and the setters are the
// frame's; a deletion gives the alternation the weeks of the periods it keeps
// (none for the empty alternation) through the alternations service. The
// hand-written operations (the annual rows of a calendar, a period leaving a
// calendar or replaced in it, the copy of a period's alternations) each run
// in a level of their own: a failure leaves the tables as they were. A
// period leaving its last calendar is deleted through the periods service.
// Rights are checked at dispatch. Main thread only.
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/structure/ServiceSco_Alternance.h"
#include "school/interfaces/structure/ServiceSco_PeriodeCalendrier.h"
#include "school/interfaces/structure/ServiceSco_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/model/structure/TableSco_Alternance.h"
#include "school/model/structure/TableSco_Calendrier.h"
#include "school/model/structure/TableSco_PeriodeCalendrier.h"
#include "school/model/structure/TableSco_RelationAlternancePeriodeCalendrierCalendrier.h"

namespace tessaron {

namespace relation_alternance_periode_calendrier {

using TRelation = TypeRelationAlternancePeriodeCalendrierCalendrier;
using IServiceRelations = IServiceRelationAlternancePeriodeCalendrierCalendrier;

constexpr auto& Relations = TableSco<&TBaseXiSco::XiRelationAlternancePeriodeCalendrierCalendrier>;
constexpr auto& Alternances = TableSco<&TBaseXiSco::XiAlternance>;
constexpr auto& Periodes = TableSco<&TBaseXiSco::XiPeriodeCalendrier>;
constexpr auto& Calendriers = TableSco<&TBaseXiSco::XiCalendrier>;

TypeDomaine AnneeComplete() {
  return TypeDomaine::DepuisValeur(TypeDomaine::Masque);
}

// After a deletion: the alternation's weeks become those of the periods it
// keeps, the empty alternation's none. An alternation already at those
// weeks is not written (nor is the alternations service asked).
void RecalculerDomaineAlternance(TAppelDeclare& AAppel) {
  TBaseXiSco* B = AAppel.Base;
  const uint32_t a = static_cast<const TRelation*>(AAppel.Enregistrement)->NumeroAlternance;
  TXiAlternance* LAlternances = B->XiAlternance();
  if (!LAlternances->ArticleExiste(a)) return;
  const TypeDomaine LDomaine =
      a == LAlternances->GetNumeroStd(OCA_Vide)
          ? TypeDomaine()
          : B->XiRelationAlternancePeriodeCalendrierCalendrier()->DomaineDesPeriodesDeLAlternance(
                a);
  if (LAlternances->Article(a).DomaineAlternance == LDomaine) return;
  ServiceRequis<IServiceAlternance>(B)->ModifierDomaineAlternance(a, LDomaine);
}

class TMethodesRelationAlternancePeriodeCalendrier
    : public TObjetInterfacable,
      public TNonApplicable_IServiceRelationAlternancePeriodeCalendrierCalendrier {
 public:
  TS_CLASSE(TMethodesRelationAlternancePeriodeCalendrier, TObjetInterfacable)
  TS_INTERFACES(IServiceRelationAlternancePeriodeCalendrierCalendrier)
  explicit TMethodesRelationAlternancePeriodeCalendrier(TBaseXiSco* ABase)
      : TObjetInterfacable(true), B(ABase) {}

  // The calendar may be 0 (the rows without calendar).
  void CreerAnnuellesCalendrier(uint32_t ANumeroCalendrier) override {
    TCustomXi::VerifierArticleExiste(B->XiCalendrier(), ANumeroCalendrier, true);
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    const uint32_t LAnnee = B->XiPeriodeCalendrier()->NumeroAnneeComplete();
    CreerSiAbsente(ANumeroCalendrier == 0 ? OCRAPCC_Vide : OCRAPCC_Pre_AltVidePeAnnuelle,
                   B->XiAlternance()->GetNumeroStd(OCA_Vide), LAnnee, ANumeroCalendrier);
    for (TypeOrigineCreationAlternance o : {OCA_Pre_H, OCA_Pre_Q, OCA_Pre_Q1, OCA_Pre_Q2}) {
      const uint32_t a = B->XiAlternance()->GetNumeroStd(o);
      if (a == 0 || !B->XiAlternance()->ArticleExiste(a)) continue;
      const TypeDomaine d = Table()->DomaineDesPeriodesDeLAlternance(a);
      if (d == TypeDomaine() || d == AnneeComplete())
        CreerSiAbsente(OCRAPCC_Expl_AltAnnuellesPeAnnuelle, a, LAnnee, ANumeroCalendrier);
    }
    LPortee.Valider();
  }

  void DetacherPeriodeCalendrierDuCalendrier(uint32_t ANumeroPeriodeCalendrier,
                                             uint32_t ANumeroCalendrier) override {
    TCustomXi::VerifierArticleExiste(B->XiCalendrier(), ANumeroCalendrier, false);
    TCustomXi::VerifierArticleExiste(B->XiPeriodeCalendrier(), ANumeroPeriodeCalendrier, false);
    TXiRelationAlternancePeriodeCalendrierCalendrier* t = Table();
    if (!t->ExisteRelationPeriodeCalendrier(ANumeroPeriodeCalendrier, ANumeroCalendrier)) return;
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    if (t->CalendriersDeLaPeriode(ANumeroPeriodeCalendrier) ==
        std::vector<uint32_t>{ANumeroCalendrier})
      ServiceRequis<IServicePeriodeCalendrier>(B)->Supprimer(ANumeroPeriodeCalendrier);
    else
      Service()->SupprimerTableau(
          t->ListerRelationsDePeriodeEtCalendrier(ANumeroPeriodeCalendrier, ANumeroCalendrier),
          OOT_ContinuerSiErreur);
    LPortee.Valider();
  }

  // The three numbers are checked before anything changes (the calendar
  // not 0).
  void RemplacerPeriodeCalendrierDuCalendrierParPeriodeCalendrier(
      uint32_t ANumeroPeriodeARemplacer, uint32_t ANumeroCalendrier,
      uint32_t ANumeroPeriodeRemplacante, bool AGarderDansCalendrier) override {
    TCustomXi::VerifierArticleExiste(B->XiCalendrier(), ANumeroCalendrier, false);
    TCustomXi::VerifierArticleExiste(B->XiPeriodeCalendrier(), ANumeroPeriodeARemplacer, false);
    TCustomXi::VerifierArticleExiste(B->XiPeriodeCalendrier(), ANumeroPeriodeRemplacante, false);
    TXiRelationAlternancePeriodeCalendrierCalendrier* t = Table();
    const uint32_t LVide = B->XiAlternance()->GetNumeroStd(OCA_Vide);
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    const std::vector<uint32_t> LLignes =
        t->ListerRelationsDePeriodeEtCalendrier(ANumeroPeriodeARemplacer, ANumeroCalendrier);
    // A row whose alternation has the new period in the calendar already
    // stays on the old one.
    if (!LLignes.empty())
      Service()->ModifierPeriodeCalendrierTableau(LLignes, ANumeroPeriodeRemplacante,
                                                  OOT_ContinuerSiErreur);
    // Kept: the old period stays in the calendar through the default
    // alternation's row, and is not detached (which would delete that row).
    if (AGarderDansCalendrier)
      CreerSiAbsente(OCRAPCC_Pre_AltVidePeriode, LVide, ANumeroPeriodeARemplacer,
                     ANumeroCalendrier);
    else
      Service()->DetacherPeriodeCalendrierDuCalendrier(ANumeroPeriodeARemplacer, ANumeroCalendrier);
    CreerSiAbsente(OCRAPCC_Pre_AltVidePeriode, LVide, ANumeroPeriodeRemplacante, ANumeroCalendrier);
    LPortee.Valider();
  }

  // In a level of its own, so that a refused row leaves no copy.
  void Copier(uint32_t ANumeroCalendrier, uint32_t ANumeroDepuisPeriode,
              uint32_t ANumeroVersPeriode) override {
    TXiRelationAlternancePeriodeCalendrierCalendrier* t = Table();
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    for (uint32_t n :
         t->ListerRelationsDePeriodeEtCalendrier(ANumeroDepuisPeriode, ANumeroCalendrier)) {
      TRelation r = t->Article(n);
      if (t->ChercherRelation(r.NumeroAlternance, ANumeroCalendrier, ANumeroVersPeriode)) continue;
      r.OrigineCreation = OCRAPCC_Utilisateur;
      r.NumeroPeriodeCalendrier = ANumeroVersPeriode;
      uint32_t LCree = 0;
      Service()->CreerSurModele(r, LCree);
    }
    LPortee.Valider();
  }

 private:
  TXiRelationAlternancePeriodeCalendrierCalendrier* Table() const {
    return B->XiRelationAlternancePeriodeCalendrierCalendrier();
  }
  // The service the base serves, so that its hooks run.
  IPtr<IServiceRelations> Service() const { return ServiceRequis<IServiceRelations>(B); }
  // The row (A, P, C) of that origin, unless it exists.
  void CreerSiAbsente(TypeOrigineCreationRAPCC AOrigine, uint32_t AAlternance, uint32_t APeriode,
                      uint32_t ACalendrier) {
    if (Table()->ChercherRelation(AAlternance, ACalendrier, APeriode)) return;
    uint32_t LCree = 0;
    Service()->Creer(AOrigine, AAlternance, APeriode, ACalendrier, LCree);
  }

  TBaseXiSco* B;
};

}  // namespace relation_alternance_periode_calendrier

const TDeclarationService& DeclarationServiceRelationAlternancePeriodeCalendrierCalendrier() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  using namespace relation_alternance_periode_calendrier;
  static const TDeclarationService d{
      .Nom = u"TServiceRelationAlternancePeriodeCalendrierCalendrier",
      .Interface = IServiceRelationAlternancePeriodeCalendrierCalendrier::IID,
      .Table = &Relations,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"ModifierPeriodeCalendrier",
                      .Genre = Modification,
                      .Champ = u"NumeroPeriodeCalendrier"},
                     {.Methode = u"ModifierPeriodeCalendrierTableau",
                      .Genre = Modification,
                      .Champ = u"NumeroPeriodeCalendrier",
                      .Tableau = true},
                     {.Methode = u"Supprimer",
                      .Genre = Suppression,
                      .Apres = &RecalculerDomaineAlternance},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .Apres = &RecalculerDomaineAlternance}},
      .Liens = {{.Methode = u"Creer", .Parametre = u"ANumeroAlternance", .Table = &Alternances},
                {.Methode = u"Creer", .Parametre = u"ANumeroPeriodeCalendrier", .Table = &Periodes},
                {.Methode = u"Creer", .Parametre = u"ANumeroCalendrier", .Table = &Calendriers},
                {.Methode = u"ModifierPeriodeCalendrier",
                 .Parametre = u"ANumeroPeriodeCalendrier",
                 .Table = &Periodes,
                 .Controle = Existant},
                {.Methode = u"ModifierPeriodeCalendrierTableau",
                 .Parametre = u"ANumeroPeriodeCalendrier",
                 .Table = &Periodes,
                 .Controle = Existant},
                {.Methode = u"CreerAnnuellesCalendrier",
                 .Parametre = u"ANumeroCalendrier",
                 .Table = &Calendriers},
                {.Methode = u"DetacherPeriodeCalendrierDuCalendrier",
                 .Parametre = u"ANumeroPeriodeCalendrier",
                 .Table = &Periodes},
                {.Methode = u"DetacherPeriodeCalendrierDuCalendrier",
                 .Parametre = u"ANumeroCalendrier",
                 .Table = &Calendriers},
                {.Methode = u"RemplacerPeriodeCalendrierDuCalendrierParPeriodeCalendrier",
                 .Parametre = u"ANumeroPeriodeARemplacer",
                 .Table = &Periodes},
                {.Methode = u"RemplacerPeriodeCalendrierDuCalendrierParPeriodeCalendrier",
                 .Parametre = u"ANumeroCalendrier",
                 .Table = &Calendriers},
                {.Methode = u"RemplacerPeriodeCalendrierDuCalendrierParPeriodeCalendrier",
                 .Parametre = u"ANumeroPeriodeRemplacante",
                 .Table = &Periodes},
                {.Methode = u"Copier", .Parametre = u"ANumeroCalendrier", .Table = &Calendriers},
                {.Methode = u"Copier", .Parametre = u"ANumeroDepuisPeriode", .Table = &Periodes},
                {.Methode = u"Copier", .Parametre = u"ANumeroVersPeriode", .Table = &Periodes}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return Nouveau<TMethodesRelationAlternancePeriodeCalendrier>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationAlternancePeriodeCalendrierCalendrier);

}  // namespace tessaron
