// The school list's routines of text books, pupils' relations, absences and
// their motives, punishments and their schedulings, internships, letter
// templates and signatures' logos. Like the other school-life routines,
// they change the base through its services, asked for only when there is
// something to do; an array operation's counts come from its
// IResultatOperationTableau when it gives one.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <span>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "foundation/systeme/PhotoReduction.h"
#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/forms/life/FormesScoMotifsPersonnels.h"
#include "school/interfaces/grading/ServiceSco_CahierDeTexte.h"
#include "school/interfaces/grading/ServiceSco_RelationMatiereEleve.h"
#include "school/interfaces/life/ServiceSco_AbsenceEleve.h"
#include "school/interfaces/life/ServiceSco_AbsenceRepas.h"
#include "school/interfaces/life/ServiceSco_LettreType.h"
#include "school/interfaces/life/ServiceSco_MotifAbsenceEleve.h"
#include "school/interfaces/life/ServiceSco_MotifRetard.h"
#include "school/interfaces/life/ServiceSco_NaturePunition.h"
#include "school/interfaces/life/ServiceSco_ProgrammationPunition.h"
#include "school/interfaces/life/ServiceSco_Punition.h"
#include "school/interfaces/life/ServiceSco_RelationEtablissementLV1.h"
#include "school/interfaces/life/ServiceSco_RelationOrientationEtablissement.h"
#include "school/interfaces/life/ServiceSco_RelationSpecialiteOption.h"
#include "school/interfaces/life/ServiceSco_RelationStagePeriodeNotation.h"
#include "school/interfaces/life/ServiceSco_Signature.h"
#include "school/interfaces/life/ServiceSco_SuiviAbsenceRetard.h"
#include "school/patchers/ListePatcheursNetBaseNebrix.h"
#include "school/queries/core/RequetesPlaces.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {

// This text is data as well as wording: CorrigerPunitionsDeGenreExclusion compares it with the
// labels stored in the base. Changing or translating it changes which kinds of punishment are
// deleted.
TS_RESOURCESTRING(RS_PatchLibelleExclusionCours, u"Exclusion de cours");
// A prefix completed with the names of the corrected types, for instance "TMotifAbsenceEleve +
// TMotifRetard" when both motives were changed.
TS_RESOURCESTRING(RS_PatchMotifNonEncoreConnu, u"Reinitialisation \"Motif Non Encore Connu\" : ");

namespace {

// The service, asked for once on first use.
template <class I>
class TServiceDiffereVieScolaire2 {
 public:
  // Building the object asks for nothing, so a routine can declare it before knowing whether there
  // is any work.
  explicit TServiceDiffereVieScolaire2(const TBaseXiSco* ABase) : FBase(ABase) {}
  // Callers use this inside a guarded call, so an exception from the request is handled like a
  // failure of the operation itself. FService then stays empty and the next element asks again.
  I* operator->() {
    if (!FService) FService = ServiceRequis<I>(FBase);
    return FService.get();
  }

 private:
  // Borrowed, so the base must outlive this object. The service, by contrast, is held by reference
  // count until the routine ends.
  const TBaseXiSco* FBase;
  IPtr<I> FService;
};

// The numbers of a table's articles, in creation order.
std::vector<uint32_t> NumerosVieScolaire2(const TXiClientServeur_* AXi) {
  // The result is a snapshot. Callers loop over it while they create, change or delete articles,
  // which would be unreliable if they walked the live ranks.
  std::vector<uint32_t> r;
  // A negative count is brought to 0 first; cast directly to size_t it would ask for an enormous
  // reservation.
  r.reserve(static_cast<size_t>(std::max(AXi->NbArticles(), 0)));
  // Ranks start at 1 and run up to the count. They are positions, not article numbers, hence the
  // conversion.
  for (int32_t i = 1; i <= AXi->NbArticles(); ++i) r.push_back(AXi->NumeroDeRang(i));
  return r;
}

// The numbers of AXi's articles whose record satisfies APredicat.
template <class X, class P>
std::vector<uint32_t> FiltrerVieScolaire2(X* AXi, P&& APredicat) {
  // The selection is finished before the caller changes anything, so the predicate does not see
  // the effects of the repair.
  std::vector<uint32_t> r;
  for (uint32_t n : NumerosVieScolaire2(AXi))
    if (APredicat(AXi->Article(n))) r.push_back(n);
  return r;
}

// The record of article ANumero of AXi when it exists.
template <class X, class T>
bool LireVieScolaire2(X* AXi, uint32_t ANumero, T& ARecord) {
  // Number 0 stands for "no reference" and is refused before the table is asked. On false, ARecord
  // is left as it was, so callers test the result before reading it.
  if (ANumero == 0 || !AXi->ArticleExiste(ANumero)) return false;
  ARecord = AXi->Article(ANumero);
  return true;
}

// One call counts for one element. The success is added after the call has returned, so an element
// is never counted on both sides, and a failure does not stop the caller's loop.
template <class F>
void CompterAppelVieScolaire2(TListePatcheursNetBase& AListe, F&& AAppel) {
  try {
    AAppel();
    ++AListe.NbCorriges;
  } catch (const std::exception&) {
    ++AListe.NbNonCorriges;
  }
}

// For repairs that report nothing. An exception abandons the rest of the current call, and the
// caller goes on with its next step. As in the other helpers, what does not derive from
// std::exception gets through.
template <class F>
void AppelSilencieuxVieScolaire2(F&& AAppel) {
  try {
    AAppel();
  } catch (const std::exception&) {
  }
}

// The counts of an array operation over ANombre elements: its result's when
// it is an IResultatOperationTableau, else every element corrected; a call
// that raises counts every element not corrected.
template <class F>
void AppelTableauVieScolaire2(TListePatcheursNetBase& AListe, size_t ANombre, F&& AAppel) {
  // Declared outside the try block because the counts are read after it.
  IPtr<IResultat> LResultat;
  try {
    LResultat = AAppel();
  } catch (const std::exception&) {
    AListe.NbNonCorriges += static_cast<uint32_t>(ANombre);
    return;
  }
  if (IPtr<IResultatOperationTableau> r = Supports<IResultatOperationTableau>(LResultat)) {
    // Negative counts are brought to 0, since -1 cast to uint32_t would add 4294967295. With 5
    // elements, of which 4 succeed and 1 fails, this adds 4 and 1; a result without this interface
    // would add 5 corrected.
    AListe.NbCorriges += static_cast<uint32_t>(std::max(r->GetNbSucces(), 0));
    AListe.NbNonCorriges += static_cast<uint32_t>(std::max(r->GetNbErreurs(), 0));
    return;
  }
  AListe.NbCorriges += static_cast<uint32_t>(ANombre);
}

// Deletes AListe in one call of the relation service I, counted, then
// writes the summary ATitre.
template <class I>
void SupprimerRelationsVieScolaire2(TCustomListePatcheursNetBaseNebrix& AListe,
                                    const std::vector<uint32_t>& ARelations,
                                    const char16_t* ATitre) {
  // With nothing to delete, neither the service nor the summary is called for.
  if (ARelations.empty()) return;
  // The service is requested inside the guarded call, so if the request raises, all the relations
  // are counted as not corrected and the summary is still written.
  AppelTableauVieScolaire2(AListe, ARelations.size(), [&] {
    return ServiceRequis<I>(AListe.BaseSco())->SupprimerTableau(ARelations, OOT_ContinuerSiErreur);
  });
  AListe.AjouterBilan(ATitre);
}

// The schedulings of each punishment, in creation order.
std::vector<std::vector<uint32_t>> ProgrammationsParPunitionVieScolaire2(TBaseXiSco* ABase) {
  // The result is indexed by punishment number, not by rank. With punishments 3 and 7 it has 8
  // slots, and slot 0 stays empty.
  TXiPunition* LPunitions = ABase->XiPunition();
  std::vector<std::vector<uint32_t>> r;
  std::vector<uint32_t> LNumeros = NumerosVieScolaire2(LPunitions);
  // Without punishments the result has no slot at all. Callers index it with numbers of existing
  // punishments, so they do not read it in that case.
  if (LNumeros.empty()) return r;
  const uint32_t LMax = *std::max_element(LNumeros.begin(), LNumeros.end());
  r.resize(size_t(LMax) + 1);
  TXiProgrammationPunition* LXi = ABase->XiProgrammationPunition();
  for (uint32_t n : NumerosVieScolaire2(LXi)) {
    const uint32_t p = LXi->Article(n).NumeroPunition;
    // Drops a scheduling with no punishment or one beyond the highest number, which would write
    // outside the vector. With punishments 3 and 7, a scheduling for 9 is dropped, while one for 5
    // goes to a slot that callers do not visit.
    if (p != 0 && p <= LMax) r[p].push_back(n);
  }
  return r;
}

// The logos a signature may keep: larger ones are shrunk to fit.
constexpr TypeCadrePhoto KCadreLogoSignature{800, 400, 40960};

}  // namespace

// --- Signatures

void TCustomListePatcheursNetBaseNebrix::ReduireLogosSignatures() {
  TXiSignature* LXi = BaseSco()->XiSignature();
  TServiceDiffereVieScolaire2<IServiceSignature> LService(BaseSco());
  // The guard is inside the loop, so one logo that fails does not keep the next ones from being
  // treated.
  for (uint32_t n : NumerosVieScolaire2(LXi)) {
    // A logo that does not decode (or is beyond the photo caps) is left.
    AppelSilencieuxVieScolaire2([&] {
      const std::vector<uint8_t>& LLogo = LXi->Article(n).Logo;
      if (LLogo.empty()) return;
      std::vector<uint8_t> LReduit;
      // The service is reached when a reduced image has been produced, so logos left as they are
      // cause no write.
      if (!ReduirePhotoSiNecessaire(LLogo.data(), LLogo.size(), KCadreLogoSignature, LReduit))
        return;
      LService->ModifierLogo(n, LReduit);
    });
  }
}

// --- Text books and relations with a missing side

void TCustomListePatcheursNetBaseNebrix::SupprimerCahiersDeTexteSansCours() {
  // Both numbers must be 0. A text book attached to a detachment but to no course is still in use
  // and stays.
  const std::vector<uint32_t> LListe = FiltrerVieScolaire2(
      BaseSco()->XiCahierDeTexte(),
      [](const TypeCahierDeTexte& r) { return r.NumeroCours == 0 && r.NumeroDetachementCDT == 0; });
  if (LListe.empty()) return;
  AppelTableauVieScolaire2(*this, LListe.size(), [&] {
    return ServiceRequis<IServiceCahierDeTexte>(BaseSco())->SupprimerTableau(LListe, true,
                                                                             OOT_ContinuerSiErreur);
  });
  AjouterBilan(u"cahiers de texte sans numero de cours ou numero de détachement");
}

// Tests for number 0 and nothing else; whether a non-zero number still names an existing
// establishment is not looked at.
void TCustomListePatcheursNetBaseNebrix::NettoyerLesRelationsOrientationEtablissement() {
  SupprimerRelationsVieScolaire2<IServiceRelationOrientationEtablissement>(
      *this,
      FiltrerVieScolaire2(
          BaseSco()->XiRelationOrientationEtablissement(),
          [](const TypeRelationOrientationEtablissement& r) { return r.NumeroEtablissement == 0; }),
      u"NettoyerLesRelationsOrientationEtablissement");
}

void TCustomListePatcheursNetBaseNebrix::NettoyerLesRelationsMatiereEleve() {
  // The subject table has an article that stands for "no subject". A relation to it is as empty as
  // one whose number is 0.
  const uint32_t LVide = BaseSco()->XiMatiere()->NumeroMatiereVide();
  SupprimerRelationsVieScolaire2<IServiceRelationMatiereEleve>(
      *this,
      FiltrerVieScolaire2(BaseSco()->XiRelationMatiereEleve(),
                          [&](const TypeRelationMatiereEleve& r) {
                            // One condition is enough. If the empty subject were number 12, a
                            // relation with subject 0, with subject 12 or with pupil 0 would be
                            // deleted.
                            return r.NumeroMatiere == 0 || r.NumeroMatiere == LVide ||
                                   r.NumeroEleve == 0;
                          }),
      u"NettoyerLesRelationsMatiereEleve");
}

void TCustomListePatcheursNetBaseNebrix::NettoyerLesRelationsEtablissementLV1() {
  SupprimerRelationsVieScolaire2<IServiceRelationEtablissementLV1>(
      *this,
      FiltrerVieScolaire2(BaseSco()->XiRelationEtablissementLV1(),
                          [](const TypeRelationEtablissementLV1& r) {
                            // The relation needs both sides, so a single missing number condemns
                            // it.
                            return r.NumeroLV1 == 0 || r.NumeroEtablissement == 0;
                          }),
      u"NettoyerLesRelationsEtablissementLV1");
}

void TCustomListePatcheursNetBaseNebrix::SupprimerRelationsSpecialiteOptionIncoherentes() {
  const std::vector<uint32_t> LListe = FiltrerVieScolaire2(
      BaseSco()->XiRelationSpecialiteOption(), [](const TypeRelationSpecialiteOption& r) {
        return r.NumeroSpecialite == 0 || r.NumeroOption == 0;
      });
  TServiceDiffereVieScolaire2<IServiceRelationSpecialiteOption> LService(BaseSco());
  // Deleted one at a time, so that the counters follow each relation and a refusal leaves the
  // others to be tried.
  for (uint32_t n : LListe) CompterAppelVieScolaire2(*this, [&] { LService->Supprimer(n); });
  AjouterBilan(u"RelationsSpecialiteOption incohérente");
}

// --- Absences and their motives

void TCustomListePatcheursNetBaseNebrix::ReinitialiserDJBulletinsMotifDispense() {
  TXiMotifAbsenceEleve* LMotifs = BaseSco()->XiMotifAbsenceEleve();
  const std::vector<uint32_t> LListe =
      FiltrerVieScolaire2(BaseSco()->XiAbsenceEleve(), [&](const TypeAbsenceEleve& r) {
        TypeMotifAbsenceEleve m;
        // The tests depend on their order: m has a meaning once the motive has been read. An
        // absence whose motive is 0 or no longer exists is not selected.
        return r.DemiJourneesBulletin > 0 && LireVieScolaire2(LMotifs, r.NumeroMotif, m) &&
               m.Dispense;
      });
  TServiceDiffereVieScolaire2<ICalculDJBulletinAbsenceEleve> LGrille(BaseSco());
  TServiceDiffereVieScolaire2<IServiceAbsenceEleve> LService(BaseSco());
  for (uint32_t n : LListe)
    CompterAppelVieScolaire2(*this, [&] {
      // Both variables are filled by the calculation and handed on to the service. If the
      // calculation raises, the stored value is not touched and the absence counts as not
      // corrected.
      int32_t LDemiJournees = 0;
      TypeModeCalculDJBulletin LMode = DJBrute;
      LGrille->CalculerSurGrille(n, LDemiJournees, LMode);
      LService->ModifierDJBulletin(n, LDemiJournees, LMode);
    });
  AjouterBilan(u"Réinitialisations de DJBulletinsAbsencesMotifDispense");
}

void TCustomListePatcheursNetBaseNebrix::SupprimerSuivisAbsencesRetardIncoherents() {
  // A follow-up whose element number is 0 is attached to nothing.
  const std::vector<uint32_t> LListe =
      FiltrerVieScolaire2(BaseSco()->XiSuiviAbsenceRetard(),
                          [](const TypeSuiviAbsenceRetard& r) { return r.NumeroElement == 0; });
  TServiceDiffereVieScolaire2<IServiceSuiviAbsenceRetard> LService(BaseSco());
  for (uint32_t n : LListe) CompterAppelVieScolaire2(*this, [&] { LService->Supprimer(n); });
  AjouterBilan(u"SuivisAbsencesRetard incohérentes");
}

void TCustomListePatcheursNetBaseNebrix::SupprimerAbsencesRepasHorsJoursTravailles() {
  const TRequetesPlaces* LPlaces = BaseSco()->RequetesPlaces();
  // A date read from a file may be anything: outside the year, or not a
  // number, it is no working day.
  const std::vector<uint32_t> LListe = FiltrerVieScolaire2(
      BaseSco()->XiAbsenceRepas(),
      [&](const TypeAbsenceRepas& r) { return !LPlaces->EstJourTravaille(true, r.DateRepas); });
  // Avoids asking for the service when every date is a working day.
  if (LListe.empty()) return;
  AppelSilencieuxVieScolaire2([&] {
    ServiceRequis<IServiceAbsenceRepas>(BaseSco())->SupprimerTableau(LListe, OOT_ContinuerSiErreur);
  });
}

void TCustomListePatcheursNetBaseNebrix::ReinitialiserMotifsNonEncoreConnus() {
  // The standard values are those the motives' creator gives the "not yet
  // known" motives.
  const TMotifAbsencePredefini& LAbsence = *std::find_if(
      std::begin(KMotifsAbsencePredefinis), std::end(KMotifsAbsencePredefinis),
      [](const TMotifAbsencePredefini& m) { return m.Origine == OCMAE_Expl_MotifNonEncoreConnu; });
  // The search result is dereferenced directly, so the predefined tables must keep an entry of
  // this origin for late arrivals, and likewise for absences above.
  const TMotifRetardPredefini& LRetard = *std::find_if(
      std::begin(KMotifsRetardPredefinis), std::end(KMotifsRetardPredefinis),
      [](const TMotifRetardPredefini& m) {
        return m.Origine == TypeOrigineCreationMotifRetard::OCMR_Expl_MotifNonEncoreConnu;
      });
  // Serves as a flag too: it stays empty as long as no motive has been changed.
  UString LTexte;

  TXiMotifAbsenceEleve* LXiAbsence = BaseSco()->XiMotifAbsenceEleve();
  const std::vector<uint32_t> LMotifsAbsence = FiltrerVieScolaire2(
      LXiAbsence,
      [&](const TypeMotifAbsenceEleve& r) { return r.OrigineCreation == LAbsence.Origine; });
  if (!LMotifsAbsence.empty()) {
    // If several motives have this origin, the first in creation order is the one put back; the
    // others stay as they are.
    const uint32_t n = LMotifsAbsence.front();
    // Works on a copy, with a second copy to compare against, so the stored article changes
    // through the service alone. The fields not reset below keep their values.
    TypeMotifAbsenceEleve r = LXiAbsence->Article(n);
    const TypeMotifAbsenceEleve LAvant = r;
    r.Sante = LAbsence.Sante;
    r.Recevable = LAbsence.Recevable;
    r.HorsEtablissement = LAbsence.HorsEtablissement;
    // Set to a fixed value, unlike the other four fields, which are taken from the predefined
    // entry.
    r.Dispense = false;
    r.ADispositionParents = LAbsence.ADispositionParents;
    // Compares exactly the fields reset above. A motive already at its standard values causes no
    // write, so running the routine again changes nothing. A field added to the reset must be
    // added here too.
    if (r.Sante != LAvant.Sante || r.Recevable != LAvant.Recevable ||
        r.HorsEtablissement != LAvant.HorsEtablissement || r.Dispense != LAvant.Dispense ||
        r.ADispositionParents != LAvant.ADispositionParents) {
      // The counter and the text follow the change inside the same guarded call, so a refused
      // change leaves both as they were.
      AppelSilencieuxVieScolaire2([&] {
        ServiceRequis<IServiceMotifAbsenceEleve>(BaseSco())->ForcerModifier(n, r);
        ++NbCorriges;
        LTexte = Charger(RS_PatchMotifNonEncoreConnu) + u"TMotifAbsenceEleve";
      });
    }
  }

  TXiMotifRetard* LXiRetard = BaseSco()->XiMotifRetard();
  const std::vector<uint32_t> LMotifsRetard = FiltrerVieScolaire2(
      LXiRetard, [&](const TypeMotifRetard& r) { return r.OrigineCreation == LRetard.Origine; });
  if (!LMotifsRetard.empty()) {
    const uint32_t n = LMotifsRetard.front();
    TypeMotifRetard r = LXiRetard->Article(n);
    const TypeMotifRetard LAvant = r;
    // Two fields are reset for late arrivals, against five for absences.
    r.Dispense = false;
    r.ADispositionParents = LRetard.ADispositionParents;
    if (r.Dispense != LAvant.Dispense || r.ADispositionParents != LAvant.ADispositionParents) {
      AppelSilencieuxVieScolaire2([&] {
        ServiceRequis<IServiceMotifRetard>(BaseSco())->ForcerModifier(n, r);
        ++NbCorriges;
        // The prefix is added once. If the absence motive was not changed, or its change failed,
        // the text starts here; otherwise the type is appended with " + ".
        LTexte = LTexte.empty() ? Charger(RS_PatchMotifNonEncoreConnu) + u"TMotifRetard"
                                : LTexte + u" + TMotifRetard";
      });
    }
  }
  if (!LTexte.empty()) AjouterBilan(LTexte);
}

// --- Punishments

void TCustomListePatcheursNetBaseNebrix::CreerProgrammationsPunitionsManquantes() {
  TXiPunition* LPunitions = BaseSco()->XiPunition();
  TXiNaturePunition* LNatures = BaseSco()->XiNaturePunition();
  TXiProgrammationPunition* LXi = BaseSco()->XiProgrammationPunition();
  // Read once before any creation. It is not refreshed, which is enough because the loop visits a
  // punishment once.
  const std::vector<std::vector<uint32_t>> LProgrammations =
      ProgrammationsParPunitionVieScolaire2(BaseSco());
  TServiceDiffereVieScolaire2<IServiceProgrammationPunition> LService(BaseSco());
  for (uint32_t p : NumerosVieScolaire2(LPunitions)) {
    TypeNaturePunition LNature;
    // Skips a punishment that already has a scheduling, one whose kind cannot be read, and one
    // whose kind is not programmable. LNature is filled by the second test, so the third must stay
    // last.
    if (!LProgrammations[p].empty() ||
        !LireVieScolaire2(LNatures, LPunitions->Article(p).NumeroNaturePunition, LNature) ||
        !LNature.Programmable)
      continue;
    TypeProgrammationPunition r;
    // The defaults come first, so that they cannot overwrite the punishment number set next.
    LXi->ValeursParDefaut(r);
    r.NumeroPunition = p;
    CompterAppelVieScolaire2(*this, [&] {
      // The service returns the new number here; nothing below needs it.
      uint32_t LCree = 0;
      LService->CreerSurModele(r, LCree);
    });
  }
  AjouterBilan(u"ExistenceProgrammationDePunition incohérentes");
}

void TCustomListePatcheursNetBaseNebrix::CorrigerRetenuesMultiples() {
  TXiPunition* LPunitions = BaseSco()->XiPunition();
  const std::vector<std::vector<uint32_t>> LProgrammations =
      ProgrammationsParPunitionVieScolaire2(BaseSco());
  TServiceDiffereVieScolaire2<IServiceProgrammationPunition> LService(BaseSco());
  TServiceDiffereVieScolaire2<IServicePunition> LPunition(BaseSco());
  for (uint32_t p : NumerosVieScolaire2(LPunitions)) {
    const TypePunition& r = LPunitions->Article(p);
    const std::vector<uint32_t>& LListe = LProgrammations[p];
    // Several schedulings are normal for a multiple detention. For the others, none or one is
    // already correct.
    if (r.RetenueMultiple || LListe.size() <= 1) continue;
    // The stored duration is unsigned. It is capped before the cast because a value such as
    // 3000000000 would turn negative as an int32_t; it becomes 2147483647 instead.
    const TypeDuree LDuree = TypeDuree::DepuisUnitesEntieres(
        1440, static_cast<int32_t>(std::min<uint32_t>(r.DureePunition, INT32_MAX)));
    // The earliest created scheduling is kept and takes the punishment's duration. With
    // schedulings 4, 9 and 12, number 4 is changed and 9 and 12 are deleted. The steps are guarded
    // separately, so a failure in one does not prevent the next.
    AppelSilencieuxVieScolaire2([&] { LService->ModifierDureeExecution(LListe.front(), LDuree); });
    const std::vector<uint32_t> LAutres(LListe.begin() + 1, LListe.end());
    AppelSilencieuxVieScolaire2(
        [&] { LService->SupprimerTableau(LAutres, OOT_ContinuerSiErreur); });
    AppelSilencieuxVieScolaire2([&] { LPunition->ModifierRetenueMultiple(p, false); });
  }
}

// Works in two passes that depend on their order: punishments are first moved to the predefined
// kind and the other exclusion kinds deleted, then schedulings are removed from whatever is an
// exclusion after that.
void TCustomListePatcheursNetBaseNebrix::CorrigerPunitionsDeGenreExclusion() {
  TXiPunition* LPunitions = BaseSco()->XiPunition();
  TXiNaturePunition* LNatures = BaseSco()->XiNaturePunition();
  const UString LLibelle = Charger(RS_PatchLibelleExclusionCours);
  const std::vector<uint32_t> LPredefinies = FiltrerVieScolaire2(
      LNatures,
      [](const TypeNaturePunition& r) { return r.OrigineCreation == OCNP_Pre_ExclusionCours; });
  // 0 means that the base has no predefined kind. If it has several, the first in creation order
  // is the reference.
  const uint32_t LPredefinie = LPredefinies.empty() ? 0 : LPredefinies.front();
  // A kind of exclusion under another label than the predefined one's; the
  // predefined kind itself is never one, whatever its label.
  auto EstIncoherente = [&](uint32_t ANature) {
    TypeNaturePunition n;
    // Suppose kind 5 is the predefined one. Kind 8, also an exclusion but labelled differently, is
    // inconsistent; kind 9, an exclusion with the expected label, is not. Number 0 or a missing
    // kind fails the read and is not inconsistent either.
    return ANature != LPredefinie && LireVieScolaire2(LNatures, ANature, n) &&
           n.GenrePunition == GP_ExclusionCours && n.Libelle != LLibelle;
  };

  // A set, because several punishments can share a kind and the sweep over the kinds below meets
  // the same ones again.
  std::set<uint32_t> LASupprimer;
  TServiceDiffereVieScolaire2<IServicePunition> LService(BaseSco());
  for (uint32_t p : NumerosVieScolaire2(LPunitions)) {
    const TypePunition r = LPunitions->Article(p);
    // A punishment is moved if its kind is inconsistent and it has a requested place or a subject.
    if (!EstIncoherente(r.NumeroNaturePunition) || (r.PlaceDemandee == 0 && r.NumeroMatiere == 0))
      continue;
    LASupprimer.insert(r.NumeroNaturePunition);
    // Without the predefined kind, the punishment has nowhere to go.
    if (LPredefinie == 0) {
      ++NbNonCorriges;
      continue;
    }
    try {
      // Must come before the deletion of the kinds, so that this punishment no longer refers to
      // one of them. A failure is counted and the loop goes on.
      LService->ModifierNature(p, LPredefinie);
    } catch (const std::exception&) {
      ++NbNonCorriges;
    }
  }
  // Adds the inconsistent kinds that the loop above did not gather, such as those used by no
  // punishment.
  for (uint32_t n : NumerosVieScolaire2(LNatures))
    if (EstIncoherente(n)) LASupprimer.insert(n);
  if (!LASupprimer.empty()) {
    const std::vector<uint32_t> LListe(LASupprimer.begin(), LASupprimer.end());
    AppelSilencieuxVieScolaire2([&] {
      ServiceRequis<IServiceNaturePunition>(BaseSco())->SupprimerTableau(LListe,
                                                                         OOT_ContinuerSiErreur);
    });
    NbCorriges += static_cast<uint32_t>(LListe.size());
  }
  AjouterBilan(u"PunitionsDeGenreExclusion incohérentes");

  // Exclusions are not scheduled. The counters go on from the first part's.
  const std::vector<std::vector<uint32_t>> LProgrammations =
      ProgrammationsParPunitionVieScolaire2(BaseSco());
  // The kinds are read again from the punishments, so those moved above are now seen under the
  // predefined kind. A kind that has been deleted can no longer be read and is passed over.
  std::vector<uint32_t> LListe;
  for (uint32_t p : NumerosVieScolaire2(LPunitions)) {
    TypeNaturePunition n;
    if (LireVieScolaire2(LNatures, LPunitions->Article(p).NumeroNaturePunition, n) &&
        n.GenrePunition == GP_ExclusionCours)
      LListe.insert(LListe.end(), LProgrammations[p].begin(), LProgrammations[p].end());
  }
  if (!LListe.empty()) {
    // Counted as a whole: the schedulings all go to the corrected side if the call returns, and
    // all to the other side if it raises.
    try {
      ServiceRequis<IServiceProgrammationPunition>(BaseSco())->SupprimerTableau(
          LListe, OOT_ContinuerSiErreur);
      NbCorriges += static_cast<uint32_t>(LListe.size());
    } catch (const std::exception&) {
      NbNonCorriges += static_cast<uint32_t>(LListe.size());
    }
  }
  AjouterBilan(u"PunitionsNonProgrammables avec programmation");
}

// --- Internships and letter templates

void TCustomListePatcheursNetBaseNebrix::SupprimerPeriodesStagesHistoriques() {
  std::vector<uint32_t> LHistoriques =
      FiltrerVieScolaire2(BaseSco()->XiStage(), [](const TypeStage& r) {
        // An internship qualifies when it has a historical session and no current one.
        return r.NumeroSessionStageHistorique != 0 && r.NumeroSessionDeStage == 0;
      });
  if (LHistoriques.empty()) return;
  // Needed by the binary search below, and it fixes the position that links an internship to its
  // slot in LRelations.
  std::sort(LHistoriques.begin(), LHistoriques.end());
  TXiRelationStagePeriodeNotation* LXi = BaseSco()->XiRelationStagePeriodeNotation();
  // Parallel to LHistoriques: slot i collects the relations of internship LHistoriques[i].
  std::vector<std::vector<uint32_t>> LRelations(LHistoriques.size());
  for (uint32_t n : NumerosVieScolaire2(LXi)) {
    const auto it =
        std::lower_bound(LHistoriques.begin(), LHistoriques.end(), LXi->Article(n).NumeroStage);
    // lower_bound gives the first number not below the one sought, so equality must be checked.
    // With internships 4 and 9, a relation to 9 goes to slot 1, one to 7 stops on 9 and is
    // ignored, and one to 12 reaches the end.
    if (it != LHistoriques.end() && *it == LXi->Article(n).NumeroStage)
      LRelations[size_t(it - LHistoriques.begin())].push_back(n);
  }
  TServiceDiffereVieScolaire2<IServiceRelationStagePeriodeNotation> LService(BaseSco());
  // One call for each internship that has relations, so a failure on one leaves the others to be
  // treated.
  for (const std::vector<uint32_t>& l : LRelations)
    if (!l.empty())
      AppelSilencieuxVieScolaire2([&] { LService->SupprimerTableau(l, OOT_ContinuerSiErreur); });
}

void TCustomListePatcheursNetBaseNebrix::MarquerFichiersLettresTypesPresents() {
  // Templates already marked are left out, so a second run finds only those whose change had
  // failed or that are new.
  const std::vector<uint32_t> LListe = FiltrerVieScolaire2(
      BaseSco()->XiLettreType(), [](const TypeLettreType& r) { return !r.FichierPresent; });
  TServiceDiffereVieScolaire2<IServiceLettreType> LService(BaseSco());
  // Sets the flag alone; the file itself is not looked up here.
  for (uint32_t n : LListe)
    AppelSilencieuxVieScolaire2([&] { LService->ModifierFichierPresent(n, true); });
}

}  // namespace tessaron
