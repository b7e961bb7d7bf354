// The holiday reader: walks the document's nodes (no text of the file ever
// goes into a query) and clips the periods to the year of interest.
#include "school/model/settings/VacancesScolaires.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cmath>
#include <map>

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Flux.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/FormatDate.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/serialisation/Ressources.h"
#include "foundation/systeme/CvPath.h"
#include "foundation/systeme/XMLUtils.h"

namespace tessaron {

// Loads the holidays of one zone from an XML file and derives a school year from them. The
// constructor settles the calculation year first, because the reader clips the periods to it. The
// reader gathers the labels by id, then walks the zone elements of the wanted name and fills
// FVacances, which the getters search for the period around a reference date. XML or dates that
// cannot be read raise an error carrying the path, while a missing file or another root element
// leaves the table empty.
TS_RESOURCESTRING(RS_FichierVacancesIncorrect, u"Fichier des vacances scolaires %s incorrect : %s");

namespace {

// Indexed by TypeZoneDeVacances, so the order must follow that enum: ZoneCorse is 4 and finds
// "Corse". The names are compared exactly, accents included, with the "libelle" attribute of the
// zone elements.
const char16_t* const CNomsZonesVacances[] = {u"",
                                              u"A",
                                              u"B",
                                              u"C",
                                              u"Corse",
                                              u"Guadeloupe",
                                              u"Martinique",
                                              u"Guyane",
                                              u"Réunion",
                                              u"Mayotte",
                                              u"Calédonie",
                                              u"Polynésie",
                                              u"StPierreMiquelon",
                                              u"WallisFutuna"};

struct TDateLueVacances {
  int32_t Annee, Mois, Jour;
};

int32_t EntierVacances(const UString& AChaine, size_t ADebut, size_t ALongueur) {
  const UString LPartie = AChaine.substr(ADebut, ALongueur);
  int32_t r = 0;
  if (LPartie.empty()) throw EConvertError(Format(RS_PasValeurEntiere, {LPartie}));
  for (char16_t c : LPartie) {
    // Only the digits 0 to 9 pass, so a sign or a blank raises instead of being skipped. The
    // callers ask for at most four characters, which keeps the sum far from overflow.
    if (c < u'0' || c > u'9') throw EConvertError(Format(RS_PasValeurEntiere, {LPartie}));
    r = r * 10 + (c - u'0');
  }
  return r;
}

// "yyyy-mm-dd": year in 1-4, month in 6-7, day in 9-10.
TDateLueVacances LireDateVacances(const UString& AChaine) {
  // Ten characters guarantee that each field below is complete. The separators are not compared
  // and what follows the tenth character is ignored: "2026-08-31T00" reads as 2026, 8, 31.
  if (AChaine.size() < 10) throw EConvertError(Format(RS_PasValeurEntiere, {AChaine}));
  return {EntierVacances(AChaine, 0, 4), EntierVacances(AChaine, 5, 2),
          EntierVacances(AChaine, 8, 2)};
}

TDateTime EncoderVacances(const TDateLueVacances& d) {
  return EncoderDate(d.Annee, d.Mois, d.Jour);
}

bool EstBlancVacances(char16_t c) {
  return c <= u' ';
}

UString RognerVacances(const UString& s) {
  size_t a = 0, b = s.size();
  while (a < b && EstBlancVacances(s[a])) ++a;
  while (b > a && EstBlancVacances(s[b - 1])) --b;
  return s.substr(a, b - a);
}

// Every element named ANom under ANoeud, in document order.
void ElementsVacances(const TNoeudXML& ANoeud, UStringView ANom,
                      std::vector<TNoeudXML>& AResultat) {
  for (const auto& f : ANoeud.Enfants()) {
    if (f.TypeNoeud() != ELEMENT_NODE) continue;
    if (f.Nom() == ANom) AResultat.push_back(f);
    // A match is searched too, so an element of the same name nested in it is also added, after
    // its parent.
    ElementsVacances(f, ANom, AResultat);
  }
}

}  // namespace

UString NomZoneDeVacances(TypeZoneDeVacances AZone) {
  // The enum has a fixed int32_t type and can hold any such number; this test keeps the index
  // inside the table.
  if (AZone < ZoneNulle || AZone > ZoneWallisFutuna) return {};
  return CNomsZonesVacances[AZone];
}

std::vector<TypeIntervalDateTime> TUtilitaireTableauVacancesScolaires::GetPeriodes(
    const TypeTableauVacancesScolaires& ATableau) {
  std::vector<TypeIntervalDateTime> r;
  for (const auto& v : ATableau) r.push_back(v.Periode);
  return r;
}

UString TUtilitaireTableauVacancesScolaires::GetLibelleDePeriode(
    const TypeTableauVacancesScolaires& ATableau, const TypeIntervalDateTime& AIntervalle) {
  // Both bounds must be exactly equal, time of day included. A period from GetVacancesFeries is
  // moved by a day at each end and so does not match its original in GetVacances.
  for (const auto& v : ATableau)
    if (v.Periode.DateDebut.Valeur == AIntervalle.DateDebut.Valeur &&
        v.Periode.DateFin.Valeur == AIntervalle.DateFin.Valeur)
      return v.Libelle;
  return {};
}

UString TRecuperateurDatesAnneeScolaireZone::CheminVacancesParDefaut() {
  return TPath::RepertoireExecutable() + u"/vacances.xml";
}

TRecuperateurDatesAnneeScolaireZone::TRecuperateurDatesAnneeScolaireZone(TypeZoneDeVacances AZone,
                                                                         TDateTime ADateLimite,
                                                                         TDateTime ADateDebut,
                                                                         const UString& AChemin)
    : FZone(AZone) {
  int32_t a = 0, m = 0, j = 0;
  DecoderDate(ADateDebut, a, m, j);
  FAnneePourCalcul = a;
  if (ZoneCalendaire()) {
    // Calendar-year zones take the year whose 1 January is nearest: 1 September 2026 is 243 days
    // after that of 2026 and 122 before that of 2027, so the year is 2027. A tie keeps the current
    // year.
    const double LCetteAnnee = std::abs(std::trunc(ADateDebut.Valeur) - EncoderDate(a, 1, 1));
    const double LSuivante = std::abs(std::trunc(ADateDebut.Valeur) - EncoderDate(a + 1, 1, 1));
    if (LSuivante < LCetteAnnee) ++FAnneePourCalcul;
  } else if (ADateLimite.Valeur > 0 && ADateLimite.Valeur <= EncoderDate(a, 8, 1)) {
    // With a start in February 2026 and a limit of 30 June 2026, the year becomes 2025. A limit of
    // 0 or less leaves the year as it is.
    --FAnneePourCalcul;
  }
  Lire(AChemin);
}

void TRecuperateurDatesAnneeScolaireZone::Lire(const UString& AChemin) {
  if (FZone == ZoneNulle) return;
  const std::string LChemin = VersUtf8(AChemin);
  struct stat LEtat {};
  // Looking for the file before opening it makes its absence a plain return; a failure to open it
  // after this is reported as EXMLDocError.
  if (SystemeFichiers().EtatChemin(LChemin, &LEtat) != 0) return;
  TDocumentXML LDocument;
  try {
    TFileStream LFlux(LChemin, fmOpenRead);
    LDocument.ChargerFlux(LFlux);
  } catch (const Exception& e) {
    throw EXMLDocError(Format(RS_FichierVacancesIncorrect, {AChemin, e.Message()}));
  }
  const TNoeudXML LRacine = LDocument.DocumentElement();
  if (!LRacine || LRacine.Nom() != u"calendrier") return;

  // Labels by id, the first of each id.
  std::map<UString, UString> LLibelles;
  std::vector<TNoeudXML> LNoeuds;
  ElementsVacances(LDocument.Document(), u"libelles", LNoeuds);
  for (const auto& l : LNoeuds)
    for (const auto& f : l.Enfants()) {
      if (f.TypeNoeud() != ELEMENT_NODE || f.Nom() != u"libelle") continue;
      UString LTexte;
      for (const auto& t : f.Enfants())
        if (t.TypeNoeud() == TEXT_NODE) {
          LTexte = RognerVacances(t.Valeur());
          break;
        }
      LLibelles.emplace(f.Attribut(u"id"), LTexte);
    }

  const UString LNomZone = NomZoneDeVacances(FZone);
  const int32_t Y = FAnneePourCalcul;
  bool LPremier = true, LCalendaire = false;
  // Appends the periods of one zone element; false once past the year.
  auto LireZone = [&](const TNoeudXML& z) {
    for (const auto& v : z.Enfants()) {
      if (v.TypeNoeud() != ELEMENT_NODE || v.Nom() != u"vacances") continue;
      TDateLueVacances LFin = LireDateVacances(v.Attribut(u"fin"));
      if (LPremier) {
        // The first holiday read fixes the layout for all matching zone elements: an end in
        // January means calendar years, one in September school years. This comes from the file's
        // data, not from ZoneCalendaire().
        LCalendaire = LFin.Mois < 7;
        LPremier = false;
      }
      // For Y = 2026, a calendar layout keeps periods ending from December 2025 on, a school
      // layout those ending from August 2026 on.
      if (LCalendaire ? (LFin.Annee < Y - 1 || (LFin.Annee == Y - 1 && LFin.Mois < 12))
                      : (LFin.Annee < Y || (LFin.Annee == Y && LFin.Mois < 8)))
        continue;
      TDateLueVacances LDebut = LireDateVacances(v.Attribut(u"debut"));
      // Stopping here relies on the periods being in date order, since later ones are not looked
      // at. For Y = 2026 a school layout stops at a start in September 2027.
      if (LDebut.Annee > Y + 1 || (LDebut.Annee == Y + 1 && LDebut.Mois > (LCalendaire ? 1 : 8)))
        return false;
      if (LCalendaire) {
        if (LDebut.Annee == Y - 1 && LDebut.Mois < 12) LDebut = {Y - 1, 12, 1};
        if (LFin.Annee == Y + 1 && LFin.Mois > 1) LFin = {Y + 1, 1, 31};
      } else {
        // The start is moved to 31 July, not 1 August, because GetDateDebutAnneeScolaire wants it
        // strictly before 1 August. For Y = 2026, 4 July to 1 September becomes 31 July to 1
        // September, and the year starts on 1 September.
        if (LDebut.Annee == Y && LDebut.Mois < 8) LDebut = {Y, 7, 31};
        if (LFin.Annee == Y + 1 && LFin.Mois > 8) LFin = {Y + 1, 8, 31};
      }
      const auto LLibelle = LLibelles.find(v.Attribut(u"libelle"));
      FVacances.push_back({{EncoderVacances(LDebut), EncoderVacances(LFin)},
                           LLibelle == LLibelles.end() ? UString() : LLibelle->second});
    }
    return true;
  };
  try {
    for (const auto& z : LRacine.Enfants())
      if (z.TypeNoeud() == ELEMENT_NODE && z.Nom() == u"zone" &&
          z.Attribut(u"libelle") == LNomZone && !LireZone(z))
        break;
  } catch (const Exception& e) {
    FVacances.clear();
    throw EConvertError(Format(RS_FichierVacancesIncorrect, {AChemin, e.Message()}));
  }
  // One or two periods count as none, so a table that is not empty has at least three.
  if (FVacances.size() <= 2) FVacances.clear();
}

TDateTime TRecuperateurDatesAnneeScolaireZone::GetDateDebutAnneeScolaire() const {
  const double LReference =
      ZoneCalendaire() ? EncoderDate(FAnneePourCalcul, 1, 1) : EncoderDate(FAnneePourCalcul, 8, 1);
  TDateTime r = 0.0;
  // If several periods surround the reference the last one wins; if none does, the result is 0.
  for (const auto& v : FVacances)
    if (v.Periode.DateDebut.Valeur < LReference && LReference < v.Periode.DateFin.Valeur)
      r = v.Periode.DateFin;
  return r;
}

TDateTime TRecuperateurDatesAnneeScolaireZone::GetDateFinAnneeScolaire() const {
  // For a school year 2026 the reference is 31 July 2027, and a period from 3 July to 31 August
  // 2027 gives 3 July, the last school day.
  const double LReference = ZoneCalendaire() ? EncoderDate(FAnneePourCalcul, 12, 31)
                                             : EncoderDate(FAnneePourCalcul + 1, 7, 31);
  TDateTime r = 0.0;
  for (const auto& v : FVacances)
    if (v.Periode.DateDebut.Valeur < LReference && LReference < v.Periode.DateFin.Valeur)
      r = v.Periode.DateDebut;
  return r;
}

TypeTableauVacancesScolaires TRecuperateurDatesAnneeScolaireZone::GetVacancesFeries() const {
  TypeTableauVacancesScolaires r = FVacances;
  for (auto& v : r) {
    // The bounds are school days, so each moves inwards by one: 16 October to 2 November becomes
    // 17 October to 1 November. The work is done on a copy and FVacances keeps its bounds.
    v.Periode.DateDebut = v.Periode.DateDebut + 1.0;
    v.Periode.DateFin = v.Periode.DateFin - 1.0;
  }
  return r;
}

}  // namespace tessaron
