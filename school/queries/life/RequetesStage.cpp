// The internships' query object.
#include "school/queries/life/RequetesStage.h"

#include <algorithm>
#include <cmath>

#include "school/model/settings/HorlogeModele.h"

namespace tessaron {

namespace {

// (ADebut, AFin) and (BDebut, BFin) share a moment, bounds included.
bool SeChevauchent(TDateTime ADebut, TDateTime AFin, TDateTime BDebut, TDateTime BFin) {
  // Ranges 10 to 12 and 12 to 15 overlap, since 10 <= 15 and 12 >= 12; 10 to 11 and 12 to 15 do
  // not, since 11 < 12.
  return ADebut.Valeur <= BFin.Valeur && AFin.Valeur >= BDebut.Valeur;
}

}  // namespace

// Returns null when the table is absent or the number unknown, so callers must test the pointer
// before reading a field.
const TypeStage* TRequetesStage::LireStage(uint32_t AStage) const {
  return F.Stages && F.Stages->ArticleExiste(AStage) ? F.Stages->TrouverArticle(AStage) : nullptr;
}

// Sorts a copy of the range numbers, not the ranges. EtatStage relies on this order: it treats the
// first number as the earliest range to end and the last as the latest.
std::vector<uint32_t> TRequetesStage::IntervallesParFinCroissante(uint32_t AStage) {
  if (!F.Dates || AStage == 0) return {};
  std::vector<uint32_t> r = F.Dates->ListerParStage(AStage);
  std::sort(r.begin(), r.end(), [this](uint32_t a, uint32_t b) {
    const double fa = F.Dates->Article(a).DateFin.Valeur, fb = F.Dates->Article(b).DateFin.Valeur;
    // Comparing the numbers on equal ends makes the order fully determined, whatever order
    // ListerParStage gave.
    return fa < fb || (fa == fb && a < b);
  });
  return r;
}

TIntervalDatetimeDynArray TRequetesStage::PeriodeValiditeStage(uint32_t AStage,
                                                               bool ADansAnneeScolaire) {
  TIntervalDatetimeDynArray r;
  // Without year settings both bounds are 0, so a range with positive dates is dropped when
  // ADansAnneeScolaire is set; without that flag the bounds play no part.
  const double LPremiere = F.Annee ? F.Annee->GetPremiereDate().Valeur : 0;
  const double LDerniere = F.Annee ? F.Annee->GetDerniereDate().Valeur : 0;
  auto DansAnnee = [&](TDateTime d) { return LPremiere <= d.Valeur && d.Valeur <= LDerniere; };
  for (uint32_t n : IntervallesParFinCroissante(AStage)) {
    const TypeDatesStage& d = F.Dates->Article(n);
    // Both ends must lie within the year, bounds included. For a year from 100 to 200, a range
    // from 95 to 110 is left out and one from 100 to 200 is kept.
    if (ADansAnneeScolaire && !(DansAnnee(d.DateDebut) && DansAnnee(d.DateFin))) continue;
    r.push_back(CreerIntervalDateTime(d.DateDebut, d.DateFin));
  }
  return r;
}

// Tries the interruption first, then walks the ranges by increasing end. For ranges on days 1 to 5
// and 10 to 15, day 0 gives ES_AVenir, day 3 ES_EnCours, day 7 ES_EnCours, and day 20 ES_Termine.
TypeEtatStage TRequetesStage::EtatStage(uint32_t AStage, TDateTime ADate) {
  // A positive interruption date wins over the ranges, and ADate is not compared with it: the
  // state is ES_Interrompu even for an earlier ADate.
  if (const TypeStage* s = LireStage(AStage); s && s->DateInterruption.Valeur > 0)
    return ES_Interrompu;
  const std::vector<uint32_t> LIntervalles = IntervallesParFinCroissante(AStage);
  if (LIntervalles.empty()) return ES_AVenir;
  // ES_Termine doubles as "not decided yet": the loop goes on while it holds, and it is the answer
  // if no range changes it.
  TypeEtatStage r = ES_Termine;
  const size_t LNombre = LIntervalles.size();
  for (size_t k = 0; k < LNombre && r == ES_Termine; ++k) {
    const TypeDatesStage& d = F.Dates->Article(LIntervalles[k]);
    const int LDebut = ComparerParJour(ADate, d.DateDebut),
              LFin = ComparerParJour(ADate, d.DateFin);
    // Both bounds count as days in internship, whatever the hour, since ComparerParJour works by
    // calendar day.
    if (LDebut >= 0 && LFin <= 0)
      r = ES_EnCours;
    else if (LNombre >= 2 && k + 1 == LNombre && LDebut < 0 && LFin < 0)
      r = ES_EnCours;  // between two ranges
    else if (k == 0 && LDebut < 0)
      r = ES_AVenir;
  }
  return r;
}

// AEtats is matched against the state computed by EtatStage for each internship of the session, so
// nothing stored has to be kept up to date when the day changes.
TypeEnsembleCardinal TRequetesStage::StagesDeSessionParEtat(uint32_t ASession,
                                                            TypeEnsembleEtatsStage AEtats) {
  TypeEnsembleCardinal r;
  if (!F.Stages) return r;
  // Read once before the loop so that all the internships are judged on the same day, even if
  // midnight passes meanwhile. The time of day is cut off.
  const TDateTime LAujourdhui(std::trunc(AujourdhuiModele().Valeur));
  for (uint32_t n : F.Stages->ListerParSessionDeStage(ASession))
    if (AEtats.Contient(EtatStage(n, LAujourdhui))) r.Add(n);
  return r;
}

// These are the states EtatStage can return other than ES_Interrompu. A state added there must be
// added here too if it is to count as uninterrupted.
TypeEnsembleCardinal TRequetesStage::StagesNonInterrompusDeSession(uint32_t ASession) {
  return StagesDeSessionParEtat(ASession, {ES_AVenir, ES_EnCours, ES_Termine});
}

// Collects pupil numbers, not internship numbers. Membership is looked up over the whole school
// year rather than over the internship's own dates, which is why the year settings are required.
TypeEnsembleCardinal TRequetesStage::ElevesDeSessionDansClasse(uint32_t ASession,
                                                               uint32_t AClasse) {
  TypeEnsembleCardinal r;
  if (!F.Eleves || !F.Annee) return r;
  for (uint32_t n : StagesNonInterrompusDeSession(ASession).GetItems()) {
    const TypeStage* s = LireStage(n);
    if (!s) continue;
    // Declared inside the loop so that one pupil's classes cannot carry over to the next.
    TypeTableauNumeros LClasses;
    F.Eleves->RessourcesDEleve(TypeGenreRessource::Classe, s->NumeroEleve,
                               F.Annee->GetPremiereDate(), F.Annee->GetDerniereDate(),
                               TypeModeGAEV::mgTous, LClasses);
    if (std::find(LClasses.begin(), LClasses.end(), AClasse) != LClasses.end())
      r.Add(s->NumeroEleve);
  }
  return r;
}

// Looks at the ranges of all the pupil's internships and stops at the first that holds ADate. The
// interruption date is not consulted here, unlike in EtatStage.
bool TRequetesStage::EleveEstEnStage(uint32_t AEleve, TDateTime ADate) {
  if (!F.Stages || !F.Dates) return false;
  for (uint32_t n : F.Stages->ListerParEleve(AEleve))
    for (uint32_t i : F.Dates->ListerParStage(n)) {
      const TypeDatesStage& d = F.Dates->Article(i);
      if (EstDansIntervalleDateHeure(ADate, d.DateDebut, d.DateFin)) return true;
    }
  return false;
}

// Ranges are taken with ADansAnneeScolaire false, so those outside the school year count as well.
// Without the dates table the ranges are empty and so is the result.
std::vector<uint32_t> TRequetesStage::StagesDEleveSurPeriode(uint32_t AEleve, TDateTime ADebut,
                                                             TDateTime AFin) {
  std::vector<uint32_t> r;
  if (!F.Stages) return r;
  for (uint32_t n : F.Stages->ListerParEleve(AEleve))
    for (const TypeIntervalDateTime& d : PeriodeValiditeStage(n, false))
      if (SeChevauchent(d.DateDebut, d.DateFin, ADebut, AFin)) {
        // Leaving the inner loop at the first overlap keeps an internship with several matching
        // ranges from being listed repeatedly.
        r.push_back(n);
        break;
      }
  return r;
}

bool TRequetesStage::EleveAStageSurPeriode(uint32_t AEleve, TDateTime ADebut, TDateTime AFin) {
  return !StagesDEleveSurPeriode(AEleve, ADebut, AFin).empty();
}

// A session is kept when one of the pupil's internships in it passes two tests: a range of the
// internship overlaps one of AIntervalles, and a resource of genre AGenre linked to the session is
// among ARessources. An empty AIntervalles or ARessources therefore gives an empty result.
TypeEnsembleCardinal TRequetesStage::SessionsDEleveAvecRessources(
    uint32_t AEleve, TypeGenreRessource AGenre, std::span<const uint32_t> ARessources,
    const TIntervalDatetimeDynArray& AIntervalles) {
  TypeEnsembleCardinal r;
  if (!F.Stages || !F.Dates || !F.Ressources) return r;
  for (uint32_t n : F.Stages->ListerParEleve(AEleve)) {
    const uint32_t LSession = F.Stages->Article(n).NumeroSessionDeStage;
    // Session 0 means the internship belongs to no session, so there is nothing to add.
    if (LSession == 0) continue;
    const auto LChevauche = [&](uint32_t i) {
      const TypeDatesStage& d = F.Dates->Article(i);
      return std::any_of(AIntervalles.begin(), AIntervalles.end(),
                         [&](const TypeIntervalDateTime& x) {
                           return SeChevauchent(d.DateDebut, d.DateFin, x.DateDebut, x.DateFin);
                         });
    };
    const std::vector<uint32_t> LDates = F.Dates->ListerParStage(n);
    // The dates are tested before the session's resources are listed. An internship without ranges
    // is skipped here, as none_of is true on an empty list.
    if (std::none_of(LDates.begin(), LDates.end(), LChevauche)) continue;
    for (uint32_t q : F.Ressources->ListerRessourcesDeSession(LSession, AGenre))
      if (std::find(ARessources.begin(), ARessources.end(), q) != ARessources.end()) {
        r.Add(LSession);
        break;
      }
  }
  return r;
}

// Each range of each internship serves as the period over which the pupil's membership of the
// resource is asked. An internship without ranges thus never makes the answer true.
bool TRequetesStage::SessionAEleveDansRessource(uint32_t ASession, uint32_t ARessource,
                                                TypeGenreRessource AGenre) {
  if (!F.Stages || !F.Dates || !F.Eleves) return false;
  for (uint32_t n : F.Stages->ListerParSessionDeStage(ASession)) {
    const uint32_t LEleve = F.Stages->Article(n).NumeroEleve;
    for (uint32_t i : F.Dates->ListerParStage(n)) {
      const TypeDatesStage& d = F.Dates->Article(i);
      if (F.Eleves->EstEleveDansRessource(LEleve, AGenre, ARessource, d.DateDebut, d.DateFin,
                                          TypeModeGAEV::mgTous))
        return true;
    }
  }
  return false;
}

// Resolves the link to its session, resource and genre, then leaves the decision to
// SessionAEleveDansRessource. An unknown link counts as unused.
bool TRequetesStage::RelationSessionRessourceUtilisee(uint32_t ARelation) {
  if (!F.Ressources || !F.Ressources->ArticleExiste(ARelation)) return false;
  const TypeRelationSessionDeStageRessource& l = F.Ressources->Article(ARelation);
  return SessionAEleveDansRessource(l.NumeroSessionDeStage, l.NumeroRessource, l.GenreRessource);
}

// Goes through the internship's pupil: the result is that pupil's layout for the period, or 0 when
// the internship or the report-card queries are absent.
uint32_t TRequetesStage::BulletinDeStage(uint32_t AStage, uint32_t APeriode) {
  const TypeStage* s = LireStage(AStage);
  return s && F.Bulletins ? F.Bulletins->BulletinDEleve(s->NumeroEleve, APeriode) : 0;
}

// Goes the opposite way to BulletinDeStage: from the layout to its pupils, then to their
// uninterrupted internships, gathered in one set.
TypeEnsembleCardinal TRequetesStage::StagesDeBulletin(uint32_t ABulletin, uint32_t APeriode) {
  TypeEnsembleCardinal r;
  if (!F.Bulletins || !F.Stages) return r;
  for (uint32_t e : F.Bulletins->ElevesDeBulletin(ABulletin, APeriode))
    r.Add(F.Stages->ListerStagesNonInterrompusDEleve(e, false));
  return r;
}

// Walks the ranges by increasing start and stops early. With a first date of 100 and ADate 110,
// the range 90 to 100 is skipped, 95 to 105 adds its internship, and 110 to 120 ends the walk.
TypeEnsembleCardinal TRequetesStage::StagesDebutantAvant(TDateTime ADate) {
  TypeEnsembleCardinal r;
  if (!F.Dates) return r;
  const double LPremiere = F.Annee ? F.Annee->GetPremiereDate().Valeur : 0;
  TIndexComparaison_* LIndex = F.Dates->IndexDebut();
  for (int32_t i = 1;; ++i) {
    const uint32_t n = LIndex->NumeroDeRang(i);
    // Number 0 marks a rank past the last range; it is the loop's end when no start reaches ADate.
    if (n == 0) break;
    const TypeDatesStage& d = F.Dates->Article(n);
    if (LPremiere >= d.DateFin.Valeur) continue;
    // Stopping here is right only while IndexDebut delivers the starts in increasing order; with
    // another index this would have to skip instead of break.
    if (d.DateDebut.Valeur >= ADate.Valeur) break;
    r.Add(d.NumeroStage);
  }
  return r;
}

// Tests all the ranges, with no early exit. With a last date of 200 and ADate 190, the range 185
// to 195 adds its internship, while 180 to 190 and 200 to 205 do not, both comparisons being
// strict.
TypeEnsembleCardinal TRequetesStage::StagesFinissantApres(TDateTime ADate) {
  TypeEnsembleCardinal r;
  if (!F.Dates) return r;
  // Without year settings the bound is 0, so a range with a positive start does not qualify.
  const double LDerniere = F.Annee ? F.Annee->GetDerniereDate().Valeur : 0;
  for (uint32_t n : F.Dates->IndexStageFin()->ListeNumeros()) {
    const TypeDatesStage& d = F.Dates->Article(n);
    if (d.DateDebut.Valeur < LDerniere && d.DateFin.Valeur > ADate.Valeur) r.Add(d.NumeroStage);
  }
  return r;
}

}  // namespace tessaron
