// The display texts of pupils' absences.
#include "school/queries/life/RequetesVisuAbsenceEleve.h"

#include <cmath>

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/FormatDate.h"
#include "foundation/serialisation/UtilitaireFormatage.h"
#include "school/model/life/TableSco_AbsenceEleve.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_LibelleHoraire.h"
#include "school/queries/life/RequetesAbsenceEleve.h"
#include "school/queries/life/RequetesVisuEleve.h"
#include "school/queries/people/RequetesVisuProfesseur.h"

namespace tessaron {

TS_RESOURCESTRING(RS_TitreDateAbsence, u"date_absence");
TS_RESOURCESTRING(RS_TitreEleveAbsence, u"élève");
TS_RESOURCESTRING(RS_TitreProfesseurAbsence, u"professeur");
TS_RESOURCESTRING(RS_AucunProfesseurAbsence, u"aucun");
TS_RESOURCESTRING(RS_AbsenceDepuisLe, u"depuis le %s");
TS_RESOURCESTRING(RS_AbsenceLe, u"le %s");
// TextePeriode fills the markers in order, so a reworded text must keep their number and sequence.
// This one follows RS_AbsenceLe for a single day; the next two are joined by a space, as in "du
// 02/09 à 10h00 au 04/09 à 12h00".
TS_RESOURCESTRING(RS_AbsenceDeA, u"de %s à %s");
TS_RESOURCESTRING(RS_AbsenceDuA, u"du %s à %s");
TS_RESOURCESTRING(RS_AbsenceAuA, u"au %s à %s");
TS_RESOURCESTRING(RS_AbsenceDuAu, u"du %s au %s");

namespace {

// The French settings, whatever the process's locale.
const TParametresDate& ParametresDateAbsence() {
  // Built on the first call and shared by the later ones.
  static const TParametresDate KFrancais = ParametresDatePourLocale("fr_FR");
  return KFrancais;
}

UString TexteJourAbsence(TDateTime ADateHeure, bool AAvecAnnee) {
  // The whole part of the value is the day and the fraction the time, so 45000.75 becomes 45000. A
  // day of 0 or less gives an empty text instead of a formatted date.
  const double LJour = std::floor(ADateHeure.Valeur);
  if (LJour <= 0) return {};
  return FormaterDate(TUtilitaireDate::GetFormatDateCourt(true, AAvecAnnee), LJour,
                      ParametresDateAbsence());
}

}  // namespace

// The order must stay that of the texts returned by TextesAbsence: period, pupil, teacher.
std::array<UString, 3> TRequetesVisuAbsenceEleve::TitresColonnes() {
  return {MajusculesLocale(Charger(RS_TitreDateAbsence)),
          MajusculesLocale(Charger(RS_TitreEleveAbsence)),
          MajusculesLocale(Charger(RS_TitreProfesseurAbsence))};
}

std::vector<UString> TRequetesVisuAbsenceEleve::TextesAbsence(uint32_t ANumero) {
  const TypeAbsenceEleve* r = F.Absences ? F.Absences->TrouverArticle(ANumero) : nullptr;
  if (!r) return {};
  // "aucun" is the starting value and stays when the absence has no teacher number or the
  // teachers' display queries are absent.
  UString LEleve, LProfesseur = Charger(RS_AucunProfesseurAbsence);
  if (F.VisuEleve) LEleve = F.VisuEleve->NomEleve(r->NumeroEleve, MNP_Nom_Prenom);
  if (r->NumeroProfesseur != 0 && F.VisuProfesseur) {
    // Emptied before the call so that "aucun" cannot remain in the text of an absence that does
    // have a teacher.
    LProfesseur.clear();
    F.VisuProfesseur->GetNomProfesseur(r->NumeroProfesseur, MNP_Civ_Nom_Prenom, LProfesseur);
  }
  return {TextePeriode(ANumero, true, true), LEleve, LProfesseur};
}

// Picks one of three shapes, tested in this order: an open absence, an absence on one day, an
// absence over several days. Any missing table or query object gives an empty text.
UString TRequetesVisuAbsenceEleve::TextePeriode(uint32_t ANumero, bool AAvecHeures,
                                                bool AAvecAnnee) {
  if (!F.Absences || !F.Absences->ArticleExiste(ANumero) || !F.RequetesAbsence) return {};
  const UString DD = TexteDateDebut(ANumero, AAvecAnnee);
  // Tested first because an open absence is shown by its start alone; neither its end nor its
  // hours are asked for, even with AAvecHeures.
  if (F.Absences->EstOuverte(ANumero)) return Format(Charger(RS_AbsenceDepuisLe), {DD});
  if (F.RequetesAbsence->EstSurUnJour(ANumero)) {
    UString t = Format(Charger(RS_AbsenceLe), {DD});
    // The hours follow the day after a space: "le 02/09" becomes "le 02/09 de 10h00 à 14h00".
    if (AAvecHeures)
      t +=
          u" " + Format(Charger(RS_AbsenceDeA), {TexteHeureDebut(ANumero), TexteHeureFin(ANumero)});
    return t;
  }
  const UString DF = TexteDateFin(ANumero, AAvecAnnee);
  if (AAvecHeures)
    return Format(Charger(RS_AbsenceDuA), {DD, TexteHeureDebut(ANumero)}) + u" " +
           Format(Charger(RS_AbsenceAuA), {DF, TexteHeureFin(ANumero)});
  return Format(Charger(RS_AbsenceDuAu), {DD, DF});
}

// The date comes from RequetesAbsence rather than from the record, which holds places in the
// timetable grid, so both objects are needed.
UString TRequetesVisuAbsenceEleve::TexteDateDebut(uint32_t ANumero, bool AAvecAnnee) {
  if (!F.Absences || !F.Absences->ArticleExiste(ANumero) || !F.RequetesAbsence) return {};
  return TexteJourAbsence(F.RequetesAbsence->GetDateHeureDebut(ANumero), AAvecAnnee);
}

UString TRequetesVisuAbsenceEleve::TexteDateFin(uint32_t ANumero, bool AAvecAnnee) {
  if (!F.Absences || !F.Absences->ArticleExiste(ANumero) || !F.RequetesAbsence) return {};
  return TexteJourAbsence(F.RequetesAbsence->GetDateHeureFin(ANumero), AAvecAnnee);
}

UString TRequetesVisuAbsenceEleve::TexteHeureDebut(uint32_t ANumero) {
  const TypeAbsenceEleve* r = F.Absences ? F.Absences->TrouverArticle(ANumero) : nullptr;
  const uint32_t ppj = F.Grille ? F.Grille->Derivees().PlacesParJour : 0;
  UString t;
  // Places are numbered through the days, and the remainder gives the place within its day: with
  // 20 places per day, place 45 is place 5. Testing ppj first avoids a division by zero when there
  // is no grid.
  if (r && ppj != 0 && F.LibellesHoraires)
    F.LibellesHoraires->StrHeureDebutPlace(r->PlaceDebut % ppj, t);
  return t;
}

UString TRequetesVisuAbsenceEleve::TexteHeureFin(uint32_t ANumero) {
  const uint32_t ppj = F.Grille ? F.Grille->Derivees().PlacesParJour : 0;
  UString t;
  if (!F.Absences || !F.Absences->ArticleExiste(ANumero) || ppj == 0 || !F.LibellesHoraires ||
      !F.RequetesAbsence)
    return t;
  // The effective last place is used, not a field of the record, then reduced to its place within
  // the day as in TexteHeureDebut.
  const uint32_t s = F.RequetesAbsence->GetPlaceFinEffective(ANumero) % ppj;
  // The end of a place is shown as the start label of the next, except for the day's last place,
  // which has no next one. With 20 places per day, place 44 gives 4 and shows the start of 5;
  // place 59 gives 19 and shows the end label of 19.
  if (s + 1 < ppj)
    F.LibellesHoraires->StrHeureDebutPlace(s + 1, t);
  else
    F.LibellesHoraires->StrHeureFinPlace(s, t);
  return t;
}

}  // namespace tessaron
