// The verifiers of the school-year calendar data: public holidays,
// alternations, calendars, calendar periods, their relations and the
// closed half-days of the absence-statistics declaration.
#include <cmath>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "school/base/BaseXiSco.h"
#include "school/interfaces/life/ServiceSco_GestionDEP.h"
#include "school/interfaces/settings/ServiceSco_ParametresConfiguration.h"
#include "school/interfaces/structure/ServiceSco_JourFerie.h"
#include "school/interfaces/structure/ServiceSco_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/model/life/TableSco_DemiJourneeFermeeDEP.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresConfiguration.h"
#include "school/model/structure/TableSco_Alternance.h"
#include "school/model/structure/TableSco_Calendrier.h"
#include "school/model/structure/TableSco_JourFerie.h"
#include "school/model/structure/TableSco_PeriodeCalendrier.h"
#include "school/model/structure/TableSco_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/queries/timetable/RequetesSubstituts.h"
#include "school/verification/DeclarationVerificateur.h"
#include "school/verification/OutilsVerificateursEDT.h"
#include "school/verification/VerificationArticleSco.h"
#include "valeurs/AssociationCardinalDomaine.h"

namespace tessaron {

// Checks the school-year calendar tables record by record, or in one pass for the closed
// half-days, and repairs what breaks a rule. A test clears AErreur, reads the data, works out what
// it should be and fills AErreur only on a mismatch, so a null AErreur means no fault. Some
// corrections reuse results that the test stored in fields, so they need the same instance to have
// tested the same article just before. Two-stage corrections look at NbCorrections: the first pass
// repairs and asks to continue, a later one interrupts and deletes or reports failure. The
// declarations at the end group the checks by table and register them by name.
TS_RESOURCESTRING(RS_FerieDateDebut, u"DateDebut incorrect pour le JourFerie numéro ");
TS_RESOURCESTRING(RS_FerieDateFin, u"DateFin incorrect pour le JourFerie numéro ");
TS_RESOURCESTRING(RS_FerieDebutApresFin,
                  u"DateDebut > DateFin incorrect pour le JourFerie numéro ");
TS_RESOURCESTRING(RS_FerieAmenagements, u"Amenagements à la semaine sous le jour férié numéro ");
TS_RESOURCESTRING(RS_FerieCorrectionAmenagements,
                  u"Supression cours de subsitution et annulations sous le jour férié numéro ");
TS_RESOURCESTRING(RS_FerieSuppression, u"Suppression du JourFerie numéro ");
TS_RESOURCESTRING(RS_FerieAvecDepositionnement, u" avec dépositionnement de cours.");
TS_RESOURCESTRING(RS_AlternanceNumerateur, u"Numérateur incorrect pour l'alternance numéro ");
// The placeholders are filled by position: article number, code, stored domain, then expected
// domain. A translation or a new argument must keep this order in step with the Format call in
// TVerificateurDomaineAlternance.
TS_RESOURCESTRING(
    RS_AlternanceDomaine,
    u"Domaine incorrect pour l'alternance %d\r\ncode : %s, dom : %s, domaine attendu : %s");
TS_RESOURCESTRING(RS_AlternanceFrequence,
                  u"Frequence incorrecte pour l'alternance %d\r\n  code : %s, choixfrequence : %s "
                  u"- choix calculé : %s");
TS_RESOURCESTRING(
    RS_CalendrierRelationsManquantes,
    u"Il manque des relation nécessaires entre l'année complète et le calendrier numéro ");
TS_RESOURCESTRING(RS_CalendrierCorrection,
                  u"Correction ajout periode annee complete dans calendrier numéro ");
TS_RESOURCESTRING(RS_CalendrierCreationImpossible, u"Creation impossible");
TS_RESOURCESTRING(RS_PeriodeSansCalendrier, u"Aucun calendrier n'existe pour le Periode numéro ");
TS_RESOURCESTRING(RS_PeriodeHorsAnnee, u"Domaine hors année scolaire pour la Periode numéro ");
// The first number is the period and the second the calendar, in the order in which the relation
// check passes them.
TS_RESOURCESTRING(
    RS_RelationSansAlternanceParDefaut,
    u"La période calendrier%dn'est pas liée au calendrier%dpar l'alternance par défaut ");
TS_RESOURCESTRING(RS_RelationCorrectionStandard,
                  u"Correction standard pour le RelationAlternancePeriodeCalendrier numéro ");
TS_RESOURCESTRING(RS_RelationSuppression,
                  u"Suppression de la RelationAlternancePeriodeCalendrier numéro ");
// The first count is the half-days before the year and the second those after it; swapping the
// arguments would still format without error.
TS_RESOURCESTRING(RS_DEPHorsAnnee,
                  u"%d demi journée(s) fermée(s) DEP avant et %d après l'année scolaire");
TS_RESOURCESTRING(RS_DEPSuppression,
                  u"Suppression des demi journée fermées DEP hors année scolaire");

namespace {

// Drops the time of day so that dates compare by whole days: 45000.75 and 45000.0 both give 45000.
// Without it, a date at noon on the last allowed day would fall outside the range.
double JourCalendrier(TDateTime ADate) {
  return std::floor(ADate.Valeur);
}

UString AvecNumero(const TChaineRessource& ATexte, uint32_t ANumero) {
  return Charger(ATexte) + NumeroTexte(ANumero);
}

// --- Holidays. P0 is the first day of the year; a holiday may start or
// end up to P0 + 364.

template <bool ADebut>
class TVerificationDateDeJourFerie : public TVerificationArticleScoCorrectionSuppression {
 public:
  // One body serves both ends of the holiday: ADebut picks the field to read and the message to
  // raise. An article that can't be read passes without a fault.
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TypeJourFerie f;
    if (!FBaseSco->XiJourFerie()->Lire(ANumeroArticle, f)) return;
    const double d = JourCalendrier(ADebut ? f.DateDebut : f.DateFin);
    const double p = JourCalendrier(FBaseSco->ParametresAnnee()->GetPremiereDate());
    // Both bounds are included. With a first day of 1000, days 1000 and 1364 pass, while 999 and
    // 1365 are faults.
    if (d >= p && d <= p + 364) return;
    AErreur = GenerationErreurStandard(
        AvecNumero(ADebut ? RS_FerieDateDebut : RS_FerieDateFin, ANumeroArticle), ANumeroArticle);
  }
};

// The two concrete classes exist so that start and end can be declared and run as separate checks;
// the template holds all their logic.
class TVerificateurDateDebutDeJourFerie : public TVerificationDateDeJourFerie<true> {
 public:
  TS_CLASSE(TVerificateurDateDebutDeJourFerie, TVerificationArticleScoCorrectionSuppression)
};
class TVerificateurDateFinDeJourFerie : public TVerificationDateDeJourFerie<false> {
 public:
  TS_CLASSE(TVerificateurDateFinDeJourFerie, TVerificationArticleScoCorrectionSuppression)
};

// Checks the order of the two ends, which the range checks can't see, since each of them looks at
// one date. Equal dates pass, so a one-day holiday is valid.
class TVerificateurDateDebutEtFinDeJourFerie : public TVerificationArticleScoCorrectionSuppression {
 public:
  TS_CLASSE(TVerificateurDateDebutEtFinDeJourFerie, TVerificationArticleScoCorrectionSuppression)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TypeJourFerie f;
    // The comparison keeps the time of day, unlike the range checks. A start at 1000.75 with an
    // end at 1000.25 is a fault here although both fall on day 1000.
    if (!FBaseSco->XiJourFerie()->Lire(ANumeroArticle, f) || f.DateDebut.Valeur <= f.DateFin.Valeur)
      return;
    AErreur =
        GenerationErreurStandard(AvecNumero(RS_FerieDebutApresFin, ANumeroArticle), ANumeroArticle);
  }
};

// No weekly cancellation, nor cancellation by a substitute course, under a
// holiday. The locked weeks are lifted for the correction and always put
// back, also when it raises.
class TVerificateurPasDAmenagementsALaSemaineSousJourFerie : public TVerificationArticleSco {
 public:
  TS_CLASSE(TVerificateurPasDAmenagementsALaSemaineSousJourFerie, TVerificationArticleSco)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    // Both sets are made anew for each test, before the record is read, so nothing is carried over
    // from the previous holiday and Corriger finds non-null sets even when the read failed.
    FAnnulationsSousFerie = Nouveau<TAssociationCardinalDomaine>();
    FAnnulationsParSubstitutSousFerie = Nouveau<TAssociationCardinalDomaine>();
    TypeJourFerie f;
    if (!FBaseSco->XiJourFerie()->Lire(ANumeroArticle, f)) return;
    TRequetesSubstituts* q = FBaseSco->RequetesSubstituts();
    // Two queries are needed because the manual filter applies to the plain cancellations only;
    // the second query has an empty filter and fills the set of cancellations by substitute. A
    // null argument stands for a result that isn't wanted from that call.
    q->CollecterSubstitutionsEtAnnulations(nullptr, nullptr, FAnnulationsSousFerie.get(),
                                           {cacManuelle}, f.DateDebut, f.DateFin);
    q->CollecterSubstitutionsEtAnnulations(nullptr, FAnnulationsParSubstitutSousFerie.get(),
                                           nullptr, {}, f.DateDebut, f.DateFin);
    // One entry in either set is enough for a fault; both must be empty for the holiday to pass.
    if (FAnnulationsSousFerie->Elements().empty() &&
        FAnnulationsParSubstitutSousFerie->Elements().empty())
      return;
    AErreur =
        GenerationErreurStandard(AvecNumero(RS_FerieAmenagements, ANumeroArticle), ANumeroArticle);
  }
  // Works in two stages. The first treats the cancellations collected by Tester and keeps the
  // holiday; a pass with any other correction count gives up on that and removes the holiday
  // itself. The first stage reads both sets, so Tester must have run on this instance for this
  // holiday.
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                IPtr<IErreur>& AErreur) override {
    IPtr<IServiceParametresConfiguration> LConfiguration =
        ServiceRequis<IServiceParametresConfiguration>(FBaseXi);
    // The locked weeks are copied before the next call empties them; read any later, the value to
    // restore would already be lost.
    const TypeDomaine LVerrou = FBaseSco->ParametresConfiguration()->GetDomaineVerrouSemaines();
    LConfiguration->ModifierDomaineVerrouillageSemaines(TypeDomaine());
    // The guard captures the service and the saved domain by reference. Both are declared before
    // it and so outlive it, which must stay true for the restoration to work on the early return
    // as well as at the end.
    TGardeRestauration LGarde(
        [&] { LConfiguration->ModifierDomaineVerrouillageSemaines(LVerrou); });
    if (AOptions.NbCorrections == 1) {
      IPtr<IServiceSubstitut> LSubstituts = ServiceRequis<IServiceSubstitut>(FBaseXi);
      // The deletion call takes courses and cancellations; the empty set in the first place means
      // that only cancellations are handed over for deletion. The substitute courses are treated
      // by the separate transformation call below.
      auto LVide = Nouveau<TAssociationCardinalDomaine>();
      const TAssociationCardinalDomaine* LCours = LVide.get();
      const TAssociationCardinalDomaine* LAnnulations = FAnnulationsSousFerie.get();
      LSubstituts->SupprimerCoursDeSubstitutionEtAnnulations(LCours, LAnnulations);
      const TAssociationCardinalDomaine* LParSubstitut = FAnnulationsParSubstitutSousFerie.get();
      LSubstituts->TransformerCoursDeSubstitutionEnExceptionnels(LParSubstitut);
      // AErreur carries the report of what was done here, not a failure, and Continuer asks for
      // the process to go on after this first stage.
      AErreur = Nouveau<TErreur>(AvecNumero(RS_FerieCorrectionAmenagements, ANumeroArticle));
      AOptions.Continuer = true;
      return;
    }
    AOptions.SetInterrompu(true);
    TypeJourFerie f;
    // The holiday is read again because Tester keeps only the sets of cancellations, not the dates
    // needed to build the interval.
    FBaseSco->XiJourFerie()->LireExistant(ANumeroArticle, f);
    TypeIntervalDateTime i;
    i.DateDebut = f.DateDebut;
    i.DateFin = f.DateFin;
    // Starts false, so the suffix about courses losing their place is added to the report only if
    // the service sets it.
    bool LDepositionnes = false;
    ServiceRequis<IServiceJourFerie>(FBaseXi)->ModifierLesDatesFeriees({i}, {}, false, false, false,
                                                                       false, {}, LDepositionnes);
    AErreur =
        Nouveau<TErreur>(AvecNumero(RS_FerieSuppression, ANumeroArticle) +
                         (LDepositionnes ? Charger(RS_FerieAvecDepositionnement) : UString()));
  }

 private:
  IPtr<TAssociationCardinalDomaine> FAnnulationsSousFerie;
  IPtr<TAssociationCardinalDomaine> FAnnulationsParSubstitutSousFerie;
};

// --- Alternations.

TXiRelationAlternancePeriodeCalendrierCalendrier* Relations(TBaseXiSco* ABase) {
  return ABase->XiRelationAlternancePeriodeCalendrierCalendrier();
}

// The weeks of the periods the alternation's relations name.
TypeDomaine DomaineDesPeriodes(TBaseXiSco* ABase, uint32_t AAlternance) {
  // Starts empty and gathers the periods one by one, so overlaps count once: weeks 1 to 10 and 8
  // to 20 give 1 to 20. Relations or periods that can't be read are skipped, and an alternation
  // without relations gives an empty domain.
  TypeDomaine d;
  for (uint32_t n : Relations(ABase)->ListerRelationsDAlternance(AAlternance)) {
    TypeRelationAlternancePeriodeCalendrierCalendrier r;
    TypePeriodeCalendrier p;
    if (Relations(ABase)->Lire(n, r) &&
        ABase->XiPeriodeCalendrier()->Lire(r.NumeroPeriodeCalendrier, p))
      d.AjouterDomaine(p.DomainePeriode);
  }
  return d;
}

// Stops at the first relation that names the whole-year period, whatever its calendar. Without any
// relation the answer is false.
bool LieeAAnneeComplete(TBaseXiSco* ABase, uint32_t AAlternance) {
  const uint32_t y = ABase->XiPeriodeCalendrier()->NumeroAnneeComplete();
  for (uint32_t n : Relations(ABase)->ListerRelationsDAlternance(AAlternance)) {
    TypeRelationAlternancePeriodeCalendrierCalendrier r;
    if (Relations(ABase)->Lire(n, r) && r.NumeroPeriodeCalendrier == y) return true;
  }
  return false;
}

// The numerator may not exceed the number of weeks in the year; equality passes. In a year of 52
// weeks, 53 is a fault and is brought down to 52, while 52 is left alone.
class TVerificateurNumerateurAlternance : public TVerificationArticleScoCorrectionModification {
 public:
  TS_CLASSE(TVerificateurNumerateurAlternance, TVerificationArticleScoCorrectionModification)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TypeAlternance a;
    if (!FBaseSco->XiAlternance()->Lire(ANumeroArticle, a) ||
        a.Numerateur <= FBaseSco->ParametresAnnee()->GetNombreSemaines())
      return;
    AErreur = GenerationErreurStandard(AvecNumero(RS_AlternanceNumerateur, ANumeroArticle),
                                       ANumeroArticle);
  }
  // The untyped pointer must point to a TypeAlternance, which holds as long as this class is
  // declared for the alternation table only. The cap is read again from the year's settings, so
  // this correction needs nothing kept by Tester.
  void CorrigerArticle(void* AArticle) override {
    static_cast<TypeAlternance*>(AArticle)->Numerateur =
        FBaseSco->ParametresAnnee()->GetNombreSemaines();
  }
};

// The stored domain of an alternation must equal the union of the weeks of its periods, neither
// more nor less. Tester keeps the expected domain in a field and the correction writes that field,
// so correcting an article without testing it first would write the domain of another one or an
// empty one.
class TVerificateurDomaineAlternance : public TVerificationArticleScoCorrectionModification {
 public:
  TS_CLASSE(TVerificateurDomaineAlternance, TVerificationArticleScoCorrectionModification)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TypeAlternance a;
    if (!FBaseSco->XiAlternance()->Lire(ANumeroArticle, a)) return;
    // An alternation with no code is expected to have an empty domain, even if relations link it
    // to periods.
    FDomaineAlternance =
        a.Code.empty() ? TypeDomaine() : DomaineDesPeriodes(FBaseSco, ANumeroArticle);
    if (a.DomaineAlternance == FDomaineAlternance) return;
    AErreur = GenerationErreurStandard(
        Format(RS_AlternanceDomaine, {ANumeroArticle, a.Code, a.DomaineAlternance.ToString(),
                                      FDomaineAlternance.ToString()}),
        ANumeroArticle);
  }
  void CorrigerArticle(void* AArticle) override {
    static_cast<TypeAlternance*>(AArticle)->DomaineAlternance = FDomaineAlternance;
  }

 private:
  TypeDomaine FDomaineAlternance;
};

// Writes the choice for the fault message, in place order: places 0 and 2 give [H,Qz2], and an
// empty choice gives []. The names are indexed by place, so the array and the loop bound must
// change together.
UString TexteChoixFrequence(const TypeChoixFrequencePlace& AChoix) {
  static const char16_t* const KNoms[] = {u"H", u"Qz1", u"Qz2"};
  UString t = u"[";
  bool LPremier = true;
  for (uint8_t i = 0; i < 3; ++i) {
    if (!AChoix.Contient(i)) continue;
    if (!LPremier) t += u",";
    t += KNoms[i];
    LPremier = false;
  }
  return t + u"]";
}

// Compares the stored frequency choice with the one derived from the alternation's origin and
// relations. It uses the base class that also passes the article number, because the relations
// can't be looked up from the record alone.
class TVerificateurChoixFrequenceAlternance
    : public TVerificationArticleScoCorrectionModificationAvecNumero {
 public:
  TS_CLASSE(TVerificateurChoixFrequenceAlternance,
            TVerificationArticleScoCorrectionModificationAvecNumero)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TypeAlternance a;
    if (!FBaseSco->XiAlternance()->Lire(ANumeroArticle, a)) return;
    const TypeChoixFrequencePlace e = Attendu(a, ANumeroArticle);
    if (a.ChoixFrequence == e) return;
    AErreur = GenerationErreurStandard(
        Format(RS_AlternanceFrequence,
               {ANumeroArticle, a.Code, TexteChoixFrequence(a.ChoixFrequence),
                TexteChoixFrequence(e)}),
        ANumeroArticle);
  }
  bool CorrigerArticleNumero(void* AArticle, uint32_t ANumeroArticle) override {
    auto* a = static_cast<TypeAlternance*>(AArticle);
    // The expected choice is worked out again from the record in hand, so unlike the domain
    // correction this one doesn't depend on a previous test.
    a->ChoixFrequence = Attendu(*a, ANumeroArticle);
    return true;
  }

 private:
  // Only the three Q origins can expect something other than H, and only while a relation ties the
  // alternation to the whole-year period. For example, OCA_Pre_Q1 gives CChoixFrequenceQZ1 when
  // tied and CChoixFrequenceH when not. The origin is tested first, which spares the other
  // alternations the walk through their relations.
  TypeChoixFrequencePlace Attendu(const TypeAlternance& a, uint32_t n) {
    FAlternanceLieeAAnnee = true;
    if (a.OrigineCreation != OCA_Pre_Q && a.OrigineCreation != OCA_Pre_Q1 &&
        a.OrigineCreation != OCA_Pre_Q2)
      return CChoixFrequenceH;
    FAlternanceLieeAAnnee = LieeAAnneeComplete(FBaseSco, n);
    if (!FAlternanceLieeAAnnee) return CChoixFrequenceH;
    if (a.OrigineCreation == OCA_Pre_Q) return CChoixFrequenceQZ;
    return a.OrigineCreation == OCA_Pre_Q1 ? CChoixFrequenceQZ1 : CChoixFrequenceQZ2;
  }
  bool FAlternanceLieeAAnnee = true;
};

// --- Calendars and periods (Y the whole-year period, V the default
// alternation).

uint32_t AlternanceParDefaut(TBaseXiSco* ABase) {
  return ABase->XiAlternance()->GetNumeroStd(OCA_Vide);
}

// A calendar is complete when the whole-year period is linked to it by the default alternation and
// by the standard ones that qualify below. The test and the last stage of the correction share
// this function, so both judge by the same rule.
bool CalendrierComplet(TBaseXiSco* ABase, uint32_t ACalendrier) {
  const uint32_t y = ABase->XiPeriodeCalendrier()->NumeroAnneeComplete();
  TXiRelationAlternancePeriodeCalendrierCalendrier* r = Relations(ABase);
  if (r->ChercherRelationParAlternancePeriodeCalendrier(AlternanceParDefaut(ABase), y,
                                                        ACalendrier) == 0)
    return false;
  // Full means the domain built from 64 set bits, not the weeks of the current school year.
  const TypeDomaine LPlein = TypeDomaine::DepuisValeur(~uint64_t(0));
  for (TypeOrigineCreationAlternance o : {OCA_Pre_H, OCA_Pre_Q, OCA_Pre_Q1, OCA_Pre_Q2}) {
    const uint32_t a = ABase->XiAlternance()->GetNumeroStd(o);
    // A number of 0 means there is no standard alternation of this origin, so no relation can be
    // asked of it.
    if (a == 0) continue;
    const TypeDomaine d = DomaineDesPeriodes(ABase, a);
    // Only an alternation whose periods give an empty or a full domain must be linked. One limited
    // to weeks 1 to 10, for example, is passed over and its missing relation is no fault.
    if (!d.EstVide() && !(d == LPlein)) continue;
    if (r->ChercherRelationParAlternancePeriodeCalendrier(a, y, ACalendrier) == 0) return false;
  }
  return true;
}

class TVerificateurPresenceToutesRelationsAnneeCompleteAvecCalendrier
    : public TVerificationArticleSco {
 public:
  TS_CLASSE(TVerificateurPresenceToutesRelationsAnneeCompleteAvecCalendrier,
            TVerificationArticleSco)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    if (CalendrierComplet(FBaseSco, ANumeroArticle)) return;
    AErreur = GenerationErreurStandard(AvecNumero(RS_CalendrierRelationsManquantes, ANumeroArticle),
                                       ANumeroArticle);
  }
  // The first stage has the service create the yearly relations of the calendar and continues. A
  // later pass creates nothing: it checks the result again and reports an error only if the
  // calendar is still incomplete, otherwise AErreur stays null.
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    if (AOptions.NbCorrections == 1) {
      ServiceRequis<IServiceRelationAlternancePeriodeCalendrierCalendrier>(FBaseXi)
          ->CreerAnnuellesCalendrier(ANumeroArticle);
      AErreur = Nouveau<TErreur>(AvecNumero(RS_CalendrierCorrection, ANumeroArticle));
      AOptions.Continuer = true;
      return;
    }
    AOptions.SetInterrompu(true);
    if (!CalendrierComplet(FBaseSco, ANumeroArticle))
      AErreur = Nouveau<TErreur>(Charger(RS_CalendrierCreationImpossible));
  }
};

class TVerificateurQueLaPeriodeCalendrierEstDansAuMoinsUnCalendrier
    : public TVerificationArticleScoCorrectionSuppression {
 public:
  TS_CLASSE(TVerificateurQueLaPeriodeCalendrierEstDansAuMoinsUnCalendrier,
            TVerificationArticleScoCorrectionSuppression)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    // The whole-year period leaves before any fault can be raised, so this check never offers it
    // for correction.
    if (ANumeroArticle == FBaseSco->XiPeriodeCalendrier()->NumeroAnneeComplete()) return;
    for (uint32_t n : Relations(FBaseSco)->ListerRelationsDePeriode(ANumeroArticle)) {
      TypeRelationAlternancePeriodeCalendrierCalendrier r;
      // A relation with calendar number 0 doesn't count as belonging to a calendar. A period whose
      // relations all carry 0 is therefore at fault, just like one with no relation.
      if (Relations(FBaseSco)->Lire(n, r) && r.NumeroCalendrier != 0) return;
    }
    AErreur = GenerationErreurStandard(AvecNumero(RS_PeriodeSansCalendrier, ANumeroArticle),
                                       ANumeroArticle);
  }
};

class TVerificateurQueLeDomainePeriodeCalendrierEstDansLAnneeScolaire
    : public TVerificationArticleScoCorrectionSuppression {
 public:
  TS_CLASSE(TVerificateurQueLeDomainePeriodeCalendrierEstDansLAnneeScolaire,
            TVerificationArticleScoCorrectionSuppression)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TypePeriodeCalendrier p;
    if (ANumeroArticle == FBaseSco->XiPeriodeCalendrier()->NumeroAnneeComplete() ||
        !FBaseSco->XiPeriodeCalendrier()->Lire(ANumeroArticle, p))
      return;
    // The comparison is one of inclusion between sets of weeks. With a school year of weeks 1 to
    // 44, a period of weeks 40 to 44 passes and one of weeks 40 to 46 is a fault.
    if (p.DomainePeriode <= FBaseSco->ParametresAnnee()->GetDomaineAnneeScolaire()) return;
    AErreur =
        GenerationErreurStandard(AvecNumero(RS_PeriodeHorsAnnee, ANumeroArticle), ANumeroArticle);
  }
};

// If any alternation links a period to a calendar, the default alternation must link the same
// pair. A relation of alternation 5, period 3 and calendar 2 thus requires one of V, 3 and 2. A
// relation that already uses the default alternation satisfies the rule by itself, as the search
// finds it.
class TVerificateurQueLaPeriodeEtLeCalendrierSontAussiLiesParLAlternanceParDefaut
    : public TVerificationArticleSco {
 public:
  TS_CLASSE(TVerificateurQueLaPeriodeEtLeCalendrierSontAussiLiesParLAlternanceParDefaut,
            TVerificationArticleSco)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TypeRelationAlternancePeriodeCalendrierCalendrier r;
    if (!Relations(FBaseSco)->Lire(ANumeroArticle, r)) return;
    if (Relations(FBaseSco)->ChercherRelationParAlternancePeriodeCalendrier(
            AlternanceParDefaut(FBaseSco), r.NumeroPeriodeCalendrier, r.NumeroCalendrier) != 0)
      return;
    AErreur = GenerationErreurStandard(
        Format(RS_RelationSansAlternanceParDefaut, {r.NumeroPeriodeCalendrier, r.NumeroCalendrier}),
        ANumeroArticle);
  }
  // The first stage adds the missing default relation and keeps the one under test; a pass with
  // any other correction count deletes the relation under test instead, which also ends the
  // mismatch.
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                IPtr<IErreur>& AErreur) override {
    IPtr<IServiceRelationAlternancePeriodeCalendrierCalendrier> LService =
        ServiceRequis<IServiceRelationAlternancePeriodeCalendrierCalendrier>(FBaseXi);
    if (AOptions.NbCorrections == 1) {
      TypeRelationAlternancePeriodeCalendrierCalendrier r;
      Relations(FBaseSco)->LireExistant(ANumeroArticle, r);
      const uint32_t y = FBaseSco->XiPeriodeCalendrier()->NumeroAnneeComplete();
      // The origin depends on the pair: an ordinary period gives OCRAPCC_Pre_AltVidePeriode, the
      // whole-year period with a calendar gives OCRAPCC_Pre_AltVidePeAnnuelle, and the whole-year
      // period with calendar 0 gives OCRAPCC_Vide. The period is tested first, so calendar 0
      // changes nothing for an ordinary period.
      const TypeOrigineCreationRAPCC o = r.NumeroPeriodeCalendrier != y ? OCRAPCC_Pre_AltVidePeriode
                                         : r.NumeroCalendrier != 0 ? OCRAPCC_Pre_AltVidePeAnnuelle
                                                                   : OCRAPCC_Vide;
      uint32_t LCree = 0;
      LService->Creer(o, AlternanceParDefaut(FBaseSco), r.NumeroPeriodeCalendrier,
                      r.NumeroCalendrier, LCree);
      AErreur = Nouveau<TErreur>(AvecNumero(RS_RelationCorrectionStandard, ANumeroArticle));
      AOptions.Continuer = true;
      return;
    }
    AOptions.SetInterrompu(true);
    LService->Supprimer(ANumeroArticle);
    AErreur = Nouveau<TErreur>(AvecNumero(RS_RelationSuppression, ANumeroArticle));
  }
};

// --- Closed half-days. The fault gives both counts in the family's form
// of a count of records out of the year.

class TVerificateurDemiJourneeFermeeDansAnneeScolaire : public TVerificationTable {
 public:
  // This check covers the whole table at once and raises a single fault with two totals, so its
  // methods take no article number.
  TS_CLASSE(TVerificateurDemiJourneeFermeeDansAnneeScolaire, TVerificationTable)
  void Tester(TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    auto* LBase = static_cast<TBaseXiSco*>(FBaseXi);
    const double LPremier = JourCalendrier(LBase->ParametresAnnee()->GetPremiereDate());
    const double LDernier = JourCalendrier(LBase->ParametresAnnee()->GetDerniereDate());
    int64_t LAvant = 0, LApres = 0;
    for (uint32_t n : LBase->XiDemiJourneeFermeeDEP()->GetNumerosArticles()) {
      TypeDemiJourneeFermeeDEP d;
      if (!LBase->XiDemiJourneeFermeeDEP()->Lire(n, d)) continue;
      // Whole days are compared, so the first and last days of the year are inside at any hour.
      // For a year from day 100 to day 400, 99.5 counts as before, 401.0 as after, and 400.75 as
      // neither.
      const double j = JourCalendrier(d.Date);
      if (j < LPremier) ++LAvant;
      if (j > LDernier) ++LApres;
    }
    if (LAvant + LApres == 0) return;
    AErreur = Nouveau<TErreur>(Format(RS_DEPHorsAnnee, {LAvant, LApres}));
  }
  // There is one stage only: the service gets the bounds of the year and removes the half-days
  // outside them in one call. Continuer is set to false first, and the report is filled whatever
  // the number removed.
  void Corriger(TOptionsVerificationArticle& AOptions, IPtr<IErreur>& AErreur) override {
    AOptions.Continuer = false;
    auto* LBase = static_cast<TBaseXiSco*>(FBaseXi);
    ServiceRequis<IServiceGestionDEP>(FBaseXi)->SupprimerDemiJourneesFermeesHorsDates(
        LBase->ParametresAnnee()->GetPremiereDate(), LBase->ParametresAnnee()->GetDerniereDate(),
        OOT_ContinuerSiErreur);
    AErreur = Nouveau<TErreur>(Charger(RS_DEPSuppression));
  }
};

// --- Declarations.

template <class T>
constexpr TFabriqueVerification FC = &FabriquerVerification<T>;

// The static is built on the first call and lives until the program ends, so the returned
// reference stays valid. The other declaration functions below follow the same pattern. A new
// check on holidays must be added to this list to be part of the table's verification.
const TDeclarationVerificateur& VerificateurJourFerie() {
  static const TDeclarationVerificateur d{
      u"TVerificateurJourFerie",
      u"TXiJourFerie",
      {},
      {FC<TVerificateurDateDebutDeJourFerie>, FC<TVerificateurDateFinDeJourFerie>,
       FC<TVerificateurDateDebutEtFinDeJourFerie>,
       FC<TVerificateurPasDAmenagementsALaSemaineSousJourFerie>}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurJourFerie);

// The domain and frequency checks both depend on the alternation's relations, but neither uses
// what the other corrects, so their results don't depend on their order in the list.
const TDeclarationVerificateur& VerificateurAlternance() {
  static const TDeclarationVerificateur d{
      u"TVerificateurAlternance",
      u"TXiAlternance",
      {},
      {FC<TVerificateurNumerateurAlternance>, FC<TVerificateurDomaineAlternance>,
       FC<TVerificateurChoixFrequenceAlternance>}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurAlternance);

const TDeclarationVerificateur& VerificateurCalendrier() {
  static const TDeclarationVerificateur d{
      u"TVerificateurCalendrier",
      u"TXiCalendrier",
      {},
      {FC<TVerificateurPresenceToutesRelationsAnneeCompleteAvecCalendrier>}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurCalendrier);

const TDeclarationVerificateur& VerificateurPeriodeCalendrier() {
  static const TDeclarationVerificateur d{
      u"TVerificateurPeriodeCalendrier",
      u"TXiPeriodeCalendrier",
      {},
      {FC<TVerificateurQueLaPeriodeCalendrierEstDansAuMoinsUnCalendrier>,
       FC<TVerificateurQueLeDomainePeriodeCalendrierEstDansLAnneeScolaire>}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurPeriodeCalendrier);

// Alone among these declarations, this one fills the third list, naming the three numbers that tie
// a relation to its alternation, period and calendar.
const TDeclarationVerificateur& VerificateurRelationAlternancePeriodeCalendrierCalendrier() {
  static const TDeclarationVerificateur d{
      u"TVerificateurRelationAlternancePeriodeCalendrierCalendrier",
      u"TXiRelationAlternancePeriodeCalendrierCalendrier",
      {Suppression(u"NumeroAlternance"), Suppression(u"NumeroPeriodeCalendrier"),
       Suppression(u"NumeroCalendrier")},
      {FC<TVerificateurQueLaPeriodeEtLeCalendrierSontAussiLiesParLAlternanceParDefaut>}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurRelationAlternancePeriodeCalendrierCalendrier);

const TDeclarationVerificateur& VerificateurDemiJourneeFermeeDEP() {
  static const TDeclarationVerificateur d{u"TVerificateurDemiJourneeFermeeDEP",
                                          u"TXiDemiJourneeFermeeDEP",
                                          {},
                                          {FC<TVerificateurDemiJourneeFermeeDansAnneeScolaire>}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurDemiJourneeFermeeDEP);

// Makes one check of the holiday verifier available by its own name, without the date checks
// declared beside it. The two registrations that follow do the same for the calendar and closed
// half-day checks.
TS_DECLARER_VERIFICATION_SEULE(TVerificateurJourFerie, VerifierAnnulationsSousFerie,
                               TVerificateurPasDAmenagementsALaSemaineSousJourFerie);
TS_DECLARER_VERIFICATION_SEULE(TVerificateurCalendrier, VerifierRelationsOKAvecAnneeComplete,
                               TVerificateurPresenceToutesRelationsAnneeCompleteAvecCalendrier);
TS_DECLARER_VERIFICATION_SEULE(TVerificateurDemiJourneeFermeeDEP,
                               VerifierDemiJourneeFermeeHorsAnneeScolaire,
                               TVerificateurDemiJourneeFermeeDansAnneeScolaire);

// Both date checks in one run, as the class method does.
[[maybe_unused]] const TInscriptionRegleVerification
    TS_VerificationSeule_JourFerie_DansAnneeScolaire{
        u"TVerificateurJourFerie", u"VerifierJoursFeriesDansAnneeScolaire",
        [](TBaseXiSco* ABase, IPtr<IErreur>& AErreurs) {
          TVerificateurTable::CorrigerUnitaireAvec(
              Nouveau<TVerificateurTableSco>(ABase, ABase->XiJourFerie(),
                                             *VerificateurDeclare(u"TVerificateurJourFerie"),
                                             false),
              {CreerNonCompte<TVerificateurDateDebutDeJourFerie>(),
               CreerNonCompte<TVerificateurDateFinDeJourFerie>()},
              AErreurs);
        }};

}  // namespace

}  // namespace tessaron
