// The verifiers of school discipline: punishments with their schedulings
// and postponements, natures, sanctions and the links to previous ones,
// school-life summonses. A programmable punishment has a scheduling; a
// punishment asked for in lessons has a whole-day date and a place; one
// that is not a multiple detention keeps one scheduling only. A sanction
// whose author is gone gets the administration.
#include <algorithm>
#include <cmath>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "school/base/BaseXiSco.h"
#include "school/interfaces/life/ServiceSco_ProgrammationPunition.h"
#include "school/interfaces/life/ServiceSco_Punition.h"
#include "school/model/life/TableSco_ProgrammationPunition.h"
#include "school/model/life/TableSco_Punition.h"
#include "school/queries/core/RequetesPlaces.h"
#include "school/verification/CorrecteurValeurIndividu.h"
#include "school/verification/DeclarationVerificateur.h"
#include "school/verification/VerificationArticleSco.h"

namespace tessaron {

// Checks discipline records and repairs punishments whose schedulings, date or place do not fit
// together. For a punishment, three record checks run beside the field correctors: a missing
// scheduling is created, the date and place are completed from each other, and surplus schedulings
// are deleted. The last check keeps its list from Tester to Corriger, so the two must follow each
// other on the same object. The other tables have field correctors alone, declared at the end. The
// message ending in a blank has the number appended to it, so that blank must stay.
TS_RESOURCESTRING(RS_ProgrammationPunitionManquante,
                  u"Vérification Punition : programmationPunition manquante numéro ");
TS_RESOURCESTRING(RS_PunitionDateDemandeeZero,
                  u"Vérification Punition : date demandée ne doit pas être 0 pour la punition %d");
TS_RESOURCESTRING(
    RS_PunitionDateFractionnaire,
    u"Vérification Punition : la date ne doit pas contenir de partie fractionnaire pour la "
    u"punition %d");
TS_RESOURCESTRING(RS_PunitionDateEtPlaceZero, u"La punition a une date et une place = 0");
TS_RESOURCESTRING(RS_PunitionProgrammationsMultiples,
                  u"La punition possède plusieurs programmations sans être une retenue multiple");
TS_RESOURCESTRING(RS_ModificationSanctionEffectuee, u"Modification article Sanction effectuée");
TS_RESOURCESTRING(RS_ModificationSanctionImpossible, u"Modification article Sanction impossible");

namespace verification_punitions {

// Unchecked cast: it is valid for checks attached to the punishments' table, as the three below
// are.
inline TXiPunition* Punitions(TXiClientServeur_* AXi) {
  return static_cast<TXiPunition*>(AXi);
}

// A punishment of a programmable nature has at least one scheduling; one
// is created from the schedulings' default record.
class TVerificateurProgrammationPunitionDePunition : public TVerificationArticleSco {
 public:
  TS_CLASSE(TVerificateurProgrammationPunitionDePunition, TVerificationArticleSco)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    // Without a school base, or with a nature that takes no scheduling, there is nothing to
    // require. The base is tested first because the listing below dereferences it.
    if (!FBaseSco || !Punitions(FXiObj)->NatureEstProgrammable(n)) return;
    if (FBaseSco->XiProgrammationPunition()->ListerProgrammations(n).empty())
      AErreur = GenerationErreurStandard(
          Charger(RS_ProgrammationPunitionManquante) + U(std::to_string(n)), n);
  }
  void Corriger(uint32_t n, TOptionsVerificationArticle& AOptions,
                IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    // One attempt is made. The flag is set before the creation, so it stands even if the service
    // throws.
    AOptions.SetInterrompu(true);
    TypeProgrammationPunition p;
    // The defaults are loaded first and the punishment's number is set after them; in the reverse
    // order the defaults could overwrite the link and leave the new scheduling without its
    // punishment.
    FBaseSco->XiProgrammationPunition()->ValeursParDefaut(p);
    p.NumeroPunition = n;
    // Receives the number of the created record, as the service's signature asks; it is not used
    // afterwards.
    uint32_t LCree = 0;
    ServiceRequis<IServiceProgrammationPunition>(FBaseXi)->CreerSurModele(p, LCree);
  }
};

// A punishment asked for in lessons has a date; a date is a whole day.
// The correction truncates the date, then gives the place of the (now
// whole) date to a punishment without place, or the day of its place to
// one without date.
class TVerificateurDateDemandeeDePunition : public TVerificationArticleSco {
 public:
  TS_CLASSE(TVerificateurDateDemandeeDePunition, TVerificationArticleSco)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const TypePunition* p = Punitions(FXiObj)->TrouverArticle(n);
    if (!p) return;
    const int32_t LNumero = static_cast<int32_t>(n);
    // A missing date is an error for a punishment given in lessons, while HorsCours allows it. The
    // second test applies to both kinds, and a date of 0 passes it, being whole.
    if (p->DateDemande.Valeur == 0 && !p->HorsCours)
      AErreur = GenerationErreurStandard(Format(RS_PunitionDateDemandeeZero, {LNumero}), n);
    else if (Fractionnaire(p->DateDemande))
      AErreur = GenerationErreurStandard(Format(RS_PunitionDateFractionnaire, {LNumero}), n);
  }
  void Corriger(uint32_t n, TOptionsVerificationArticle& AOptions,
                IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    AOptions.SetInterrompu(true);
    TypePunition p = Punitions(FXiObj)->Article(n);
    IPtr<IServicePunition> s = ServiceRequis<IServicePunition>(FBaseXi);
    TRequetesPlaces* q = FBaseSco->RequetesPlaces();
    // Dates count days, with the time as a fraction: 45000.75 becomes 45000. This comes first
    // because the branches below compare the date with 0: a bare time such as 0.75 becomes 0 and
    // is then treated as a missing date.
    if (Fractionnaire(p.DateDemande)) {
      p.DateDemande = std::trunc(p.DateDemande.Valeur);
      s->Modifier(n, p);
    }
    // With date 45000.75 and place 0, the truncated date is saved above, then the place is
    // computed from 45000 and saved in a second write. A punishment outside lessons keeps its
    // place at 0.
    if (p.PlaceDemandee == 0 && !p.HorsCours && p.DateDemande.Valeur > 0) {
      p.PlaceDemandee = static_cast<uint32_t>(q->PlaceAbsolueDeDateHeure(p.DateDemande));
      // The place yields a moment within a day, so its time is cut off; otherwise the repaired
      // date would fail the whole-day test.
      s->Modifier(n, p);
    } else if (p.PlaceDemandee != 0 && p.DateDemande.Valeur == 0) {
      p.DateDemande =
          std::trunc(q->DateDePlaceAbsolue(static_cast<int32_t>(p.PlaceDemandee)).Valeur);
      // With neither date nor place there is nothing to derive the other from, so the record is
      // left as it is and the report says so. A record having both needs no more than the
      // truncation.
      s->Modifier(n, p);
    } else if (p.PlaceDemandee == 0 && p.DateDemande.Valeur == 0) {
      AErreur = Nouveau<TErreur>(Charger(RS_PunitionDateEtPlaceZero));
    }
  }

 private:
  // Exact comparison is right here: whole day numbers are represented exactly in floating point,
  // so no tolerance is needed.
  static bool Fractionnaire(TDateTime ADate) { return ADate.Valeur != std::trunc(ADate.Valeur); }
};

// A punishment that is not a multiple detention keeps its scheduling of
// smallest number. The others go in one call that continues past errors:
// a scheduling that cannot go is tried again up to the framework's cap.
class TVerificateurProgrammationMultipleDePunition : public TVerificationArticleSco {
 public:
  TS_CLASSE(TVerificateurProgrammationMultipleDePunition, TVerificationArticleSco)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    // Cleared before the early returns, so that the schedulings of the previous punishment cannot
    // be deleted on behalf of this one.
    FProgrammationsASupprimer.clear();
    if (!FBaseSco || !Punitions(FXiObj)->ArticleExiste(n) ||
        Punitions(FXiObj)->EstRetenueMultiple(n))
      return;
    FProgrammationsASupprimer = FBaseSco->XiProgrammationPunition()->ListerProgrammations(n);
    if (FProgrammationsASupprimer.empty()) return;
    // Schedulings 12, 5 and 9 are sorted to 5, 9, 12; removing the first keeps 5 and leaves 9 and
    // 12 to delete. A single scheduling leaves an empty list and no error. The emptiness test
    // above is needed because erasing from an empty vector is undefined.
    std::sort(FProgrammationsASupprimer.begin(), FProgrammationsASupprimer.end());
    FProgrammationsASupprimer.erase(FProgrammationsASupprimer.begin());
    if (!FProgrammationsASupprimer.empty())
      AErreur = GenerationErreurStandard(Charger(RS_PunitionProgrammationsMultiples), n);
  }
  // Works on the list left by the last Tester call and ignores the number it receives. Interrompu
  // is not set, which leaves room for another attempt.
  void Corriger(uint32_t, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    ServiceRequis<IServiceProgrammationPunition>(FBaseXi)->SupprimerTableau(
        FProgrammationsASupprimer, OOT_ContinuerSiErreur);
  }

 private:
  // Surplus schedulings of the punishment last tested, without the one that is kept.
  std::vector<uint32_t> FProgrammationsASupprimer;
};

}  // namespace verification_punitions

namespace {

using namespace verification_punitions;

// Passed below as a template argument by reference, so it needs static storage and cannot become a
// local variable.
const TTextesCorrecteurValeurIndividu KTextesSanction{&RS_ModificationSanctionEffectuee,
                                                      &RS_ModificationSanctionImpossible};

using TCorrecteurs = std::vector<TCorrecteurDeclare>;

// The parentheses around the list are required: the preprocessor does not treat braces as
// grouping, so the commas inside would split it into several macro arguments. The creating and
// deleting checks do not undo each other, since the first acts on a punishment with no scheduling
// and adds one, and the other keeps one.
TS_VERIFICATEUR(Punition,
                (TCorrecteurs{Suppression(u"NumeroEleve"), Suppression(u"NumeroNaturePunition"),
                              Modification(u"NumeroPersonnelDemandeur"),
                              Modification(u"NumeroProfesseurDemandeur"),
                              Modification(u"NumeroObjetDossier"),
                              Modification(u"NumeroLettreType"), Modification(u"NumeroSMSType"),
                              Modification(u"NumeroMatiere")}),
                &FabriquerVerification<TVerificateurProgrammationPunitionDePunition>,
                &FabriquerVerification<TVerificateurDateDemandeeDePunition>,
                &FabriquerVerification<TVerificateurProgrammationMultipleDePunition>);
// A scheduling depends on its punishment, hence Suppression for that reference; place, supervisors
// and postponement are optional and use Modification.
TS_VERIFICATEUR(ProgrammationPunition,
                (TCorrecteurs{Suppression(u"NumeroPunition"), Modification(u"NumeroLieuDossier"),
                              Modification(u"NumeroPersonnelSurveillant"),
                              Modification(u"NumeroProfesseurSurveillant"),
                              Modification(u"NumeroReportPunition")}));
TS_VERIFICATEUR(ReportPunition, (TCorrecteurs{Modification(u"NumeroLieuDossier"),
                                              Modification(u"NumeroPersonnelSurveillant"),
                                              Modification(u"NumeroProfesseurSurveillant")}));
TS_VERIFICATEUR(NaturePunition,
                (TCorrecteurs{Modification(u"NumeroLettreType"), Modification(u"NumeroSMSType")}));
TS_VERIFICATEUR(NatureSanction,
                (TCorrecteurs{Modification(u"NumeroLettreType"), Modification(u"NumeroSMSType")}));
// NumeroIndividu has its own corrector, which supplies a replacement author together with the two
// sanction texts above, where a plain Modification is used for the optional references.
TS_VERIFICATEUR(Sanction,
                (TCorrecteurs{
                    CorrecteurPropre(u"NumeroIndividu", &CorrecteurValeurIndividu<KTextesSanction>),
                    Suppression(u"NumeroObjetDossier"), Suppression(u"NumeroNatureSanction"),
                    Suppression(u"NumeroEleve"), Modification(u"NumeroPersonnel"),
                    Modification(u"NumeroLettreType"), Modification(u"NumeroSMSType"),
                    Modification(u"NumeroStructureAccueil")}));
// The link needs both sanctions, so the loss of either one is handled by Suppression.
TS_VERIFICATEUR(RelationSanctionSanctionsPrecedentes,
                (TCorrecteurs{Suppression(u"NumeroSanction"),
                              Suppression(u"NumeroSanctionPrecedente")}));
// Unlike the sanction's, NumeroIndividu is here an ordinary Modification, with no replacement
// author.
TS_VERIFICATEUR(ConvocationVieScolaire,
                (TCorrecteurs{Suppression(u"NumeroEleve"), Suppression(u"NumeroObjetDossier"),
                              Modification(u"NumeroIndividu")}));
TS_VERIFICATEUR(ConvocationVieScolaireEvenement,
                (TCorrecteurs{Suppression(u"NumeroConvocationVS"), Suppression(u"NumeroGenreVS")}));

}  // namespace

}  // namespace tessaron
