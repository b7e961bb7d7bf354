// Timetable calendars: which courses a resource's calendar takes, which
// weeks and days are left out (outside the year, public holidays,
// cancellations), how places become date-times, and what each event shows.
#include "school/exchange/IcalEmploi.h"

#include <algorithm>
#include <set>

#include "foundation/noyau/ComparaisonLocale.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/FormatDate.h"
#include "foundation/noyau/OutilsChaine.h"
#include "school/base/BaseXiSco.h"
#include "school/model/life/TableSco_RelationRessourceEleve.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/settings/HorlogeModele.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_Alternance.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_JourFerie.h"
#include "school/model/structure/TableSco_LibelleHoraire.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_Partition.h"
#include "school/model/structure/TableSco_Ponderation.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "school/model/structure/TableSco_Salle.h"
#include "school/model/structure/TableSco_Site.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_LibelleCours.h"
#include "school/model/timetable/TableSco_MemoCours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/queries/life/RequetesEffectif.h"
#include "school/queries/people/RequetesVisuProfesseur.h"
#include "school/queries/timetable/RequetesCours.h"
#include "school/queries/timetable/RequetesCoursDEleve.h"
#include "school/queries/timetable/RequetesGAEV.h"
#include "school/queries/timetable/RequetesRessource.h"
#include "school/queries/timetable/RequetesSubstituts.h"
#include "school/queries/timetable/RequetesVisuRessource.h"
#include "valeurs/MethodesDomaine.h"

namespace tessaron {

namespace {

using GR = TypeGenreRessource;

// Writes one resource's timetable as iCalendar events, one per course and week, followed by the
// public holidays. EcrireEvenements walks the weeks of FDomaine and puts each in FDomaineTravail,
// which CoursDeLaSemaine reads, so the field must be set before that call. EcrireEvenementCours
// then refuses or writes each course found. RessourcesAImprimer gathers the course's resources
// once per event, and RendreCours turns them into both the title and the description, under two
// separate rendering settings. FDomainesEffectifs keeps each course's effective weeks from one
// week of the walk to the next.
const TypeCausesAnnulationCours& ToutesCausesIcalEmploi() {
  // Built once, on the first call, from the causes of ordinals 0 to 9. A cause added with ordinal
  // 10 would not count as a cancellation here until the bound is raised.
  static const TypeCausesAnnulationCours LToutes = [] {
    TypeCausesAnnulationCours c;
    for (int i = 0; i <= 9; ++i) c.Inclure(static_cast<TypeCauseAnnulationCours>(i));
    return c;
  }();
  return LToutes;
}

// The cancelled status is in the set, so relations of that status are listed too; whether a
// cancelled course gets an event is decided later, in EcrireEvenementCours.
TypeStatutsCours StatutsIcalEmploi() {
  return {TypeStatutCours::EnseignementNormal, TypeStatutCours::EnseignementRemplacement,
          TypeStatutCours::EnseignementAnnule, TypeStatutCours::EnseignementPermanence,
          TypeStatutCours::EnseignementHistorique};
}

// A domain of a single week, the form in which the queries below and the intersection with a
// course's own domain take a week.
TypeDomaine SemaineIcalEmploi(int32_t ASemaine) {
  TypeDomaine d;
  d.AjouterSemaine(ASemaine);
  return d;
}

// " \n ": the description's own line separator.
constexpr char16_t KSautIcalEmploi[] = u" \\n ";

// A count of zero or less gives an empty label, which RendreCours reads as "no label".
UString LibelleIcalEmploi(int32_t ANombre, const char16_t* ASingulier, const char16_t* APluriel) {
  if (ANombre == 1) return ASingulier;
  if (ANombre >= 2) return APluriel;
  return {};
}

// Names sorted by the French collation without case, each once.
void TrierParNomIcalEmploi(std::vector<uint32_t>& ANumeros,
                           const std::function<UString(uint32_t)>& ANom) {
  // Duplicates are removed by number, not by name: two different resources with the same name both
  // stay, while a number listed twice is shown once.
  std::sort(ANumeros.begin(), ANumeros.end());
  ANumeros.erase(std::unique(ANumeros.begin(), ANumeros.end()), ANumeros.end());
  std::vector<std::pair<UString, uint32_t>> LCles;
  // Each name is fetched once, before the sort; asking for it in the comparator would repeat the
  // query at every comparison.
  for (uint32_t n : ANumeros) LCles.emplace_back(ANom(n), n);
  // Names equal but for case are ordered by number, so the same data give the same order: 7 and 3,
  // both named "Martin", come out as 3, 7.
  std::stable_sort(LCles.begin(), LCles.end(), [](const auto& a, const auto& b) {
    const int c = ComparerSelonLocale(a.first, b.first, NORM_IGNORECASE);
    return c != 0 ? c < 0 : a.second < b.second;
  });
  for (size_t i = 0; i < LCles.size(); ++i) ANumeros[i] = LCles[i].second;
}

// Hours and minutes in four digits without a separator, the seconds dropped: 8:05 gives "0805".
UString HeureChiffresIcalEmploi(TDateTime AHeure) {
  int32_t h, m, s;
  DecoderHeure(AHeure, h, m, s);
  return Format(u"%.2d%.2d", {h, m});
}

}  // namespace

// The two renderings have separate uses: ARenduTitre stays in this class and shapes SUMMARY, and
// decides on LOCATION, while ARenduCours goes to the base class and shapes DESCRIPTION.
TExportIcalEmploi::TExportIcalEmploi(
    TBaseXiSco* ABaseXiSco, const TypeDomaine& ADomaine, const TRenduCoursSCO& ARenduTitre,
    const TRenduCoursSCO& ARenduCours, const UString& ARepertoire, bool AAvecDateCreation,
    bool AGestionFuseauHoraire, bool AAvecCoursAnnules, bool AIgnorerCalendrierVide,
    std::shared_ptr<IInstanciateurProgression> AInstanciateurProgression,
    bool AAnnuleSaufRecouvrement)
    : TExportIcalSco(ABaseXiSco, ADomaine, ARenduCours, ARepertoire, AAvecDateCreation,
                     AGestionFuseauHoraire, AAvecCoursAnnules, std::move(AInstanciateurProgression),
                     AIgnorerCalendrierVide, false),
      FRenduTitre(ARenduTitre),
      FAnnuleSaufRecouvrement(AAnnuleSaufRecouvrement) {}

UString TExportIcalEmploi::NomCalendrier(const TypeRessourceImp& ARessource) {
  return u"Emploi du Temps " + NomRessource(ARessource);
}

void TExportIcalEmploi::EcrireEnTete() {
  const TParametresAnnee& a = *FBaseXiSco->ParametresAnnee();
  const TParametresGrille& g = *FBaseXiSco->ParametresGrille();
  const TDateTime LSemaine1 = a.GetDateDebutPremiereSemaine();
  // Both week numbers are held at 1 or more, as the offsets below subtract 1 and a smaller number
  // would give dates before the first week.
  const int32_t LPremiere = std::max<int32_t>(1, int32_t(FDomaine.PremiereSemaine()));
  const int32_t LDerniere = std::max<int32_t>(1, int32_t(FDomaine.DerniereSemaine()));
  const int32_t LDernierJour = std::max<int32_t>(0, g.DernierIndiceJourOuvre());
  AjouterLigne(UString(u"PRODID:") + KProduitIcal);
  AjouterLigne(u"VERSION:2.0");
  AjouterLigne(u"METHOD:PUBLISH");
  // Week numbers start at 1, so week 3 begins 7 * (3 - 1) = 14 days after the start of week 1.
  AjouterLigne(u"X-CALSTART:" + FormaterDateHeureIcal(LSemaine1 + 7.0 * (LPremiere - 1)));
  // The end is the last open day of the last week: with week 3 and a last open day of index 4, it
  // falls 14 + 4 = 18 days after the start of week 1.
  AjouterLigne(u"X-CALEND:" +
               FormaterDateHeureIcal(LSemaine1 + 7.0 * (LDerniere - 1) + LDernierJour));
  const UString LDates =
      TMethodesDomaine::ToStrDate(FDomaine, LSemaine1, a.GetPremiereDate(), a.GetDerniereDate(),
                                  uint32_t(std::max<int32_t>(0, g.IndiceNiemeJourOuvre(0))),
                                  uint32_t(LDernierJour), u"duau dd mm yyyy");
  AjouterProprieteTexte(u"X-WR-CALNAME",
                        u"Emploi du Temps - " +
                            NomRessource({FNumeroRessourcePrincipale, FGenreRessourcePrincipale}) +
                            u" - " + LDates);
}

// The whole course list of the week goes along with each course, because the overlap test for
// cancelled courses needs the others.
void TExportIcalEmploi::EcrireEvenements() {
  int32_t LEcrits = 0;
  for (int32_t w = KPremiereSemaineDomaine; w <= KDerniereSemaineDomaine; ++w) {
    if (!FDomaine.Contient(w)) continue;
    // Must precede CoursDeLaSemaine, which takes its date bounds and its relations from this field
    // and uses its week argument for a pupil's memberships only.
    FDomaineTravail = SemaineIcalEmploi(w);
    const std::vector<uint32_t> LCours = CoursDeLaSemaine(w);
    for (uint32_t c : LCours)
      if (EcrireEvenementCours(c, w, LCours)) ++LEcrits;
  }
  // Set before the holidays are written, and from the courses alone: a calendar holding nothing
  // but holidays still counts as having no event.
  FAucunEvenement = LEcrits == 0;
  EcrireJoursFeries();
}

// Works in two passes: the table walk collects start dates and record numbers, then each record is
// read again in date order. Holidays are not limited to the weeks of FDomaine; the whole table is
// written.
void TExportIcalEmploi::EcrireJoursFeries() {
  TXiJourFerie& t = *FBaseXiSco->XiJourFerie();
  std::vector<std::pair<double, uint32_t>> LFeries;
  TParcoursIndex LParcours = t.DebutParcours();
  for (const TypeJourFerie* j = nullptr; t.ParcoursSuivant(LParcours, j);)
    LFeries.emplace_back(j->DateDebut.Valeur, LParcours.NumeroCourant);
  // Pairs compare by start date first, then by number, so holidays that start together keep a
  // fixed order.
  std::sort(LFeries.begin(), LFeries.end());
  const UString LMaintenant = FormaterDateHeureIcal(HeureCouranteModele());
  const UString LStamp = InstantIcal(HeureCouranteModele());
  for (const auto& [LDebut, n] : LFeries) {
    TypeJourFerie j;
    if (!t.Lire(n, j)) continue;
    AjouterLigne(u"BEGIN:VEVENT");
    AjouterLigne(u"CATEGORIES:Kiv");
    AjouterLigne(u"DTSTAMP:" + LStamp);
    AjouterLigne(u"UID: ©Corvalis Férié - " + LMaintenant + u" - " + Format(u"%u", {j.Ident}));
    AjouterLigne(u"DTSTART;VALUE=DATE:" + FormaterDate(u"yyyymmdd", j.DateDebut));
    // In iCalendar an all-day DTEND is exclusive, hence the extra day: a holiday on 1 May alone
    // runs from 1 May to 2 May. Without it the last day would be missing. The floor drops any time
    // of day first.
    AjouterLigne(u"DTEND;VALUE=DATE:" +
                 FormaterDate(u"yyyymmdd", std::floor(j.DateFin.Valeur) + 1));
    // The days are compared without their times, so a holiday that starts and ends on the same day
    // is "Férié" whatever its hours, and one that spans several days is "Vacances".
    AjouterProprieteTexte(u"SUMMARY", std::floor(j.DateDebut.Valeur) != std::floor(j.DateFin.Valeur)
                                          ? u"Vacances"
                                          : u"Férié");
    AjouterLigne(u"END:VEVENT");
  }
}

// Works in two steps: the calendar's resource is widened, as FFiltreCours allows, into a list of
// related resources, then the courses linked to them in the week are gathered. The result is a
// broad list; EcrireEvenementCours applies the tests that depend on the course itself.
std::vector<uint32_t> TExportIcalEmploi::CoursDeLaSemaine(int32_t ASemaine) {
  TBaseXiSco& b = *FBaseXiSco;
  TDateTime LPremiere, LDerniere;
  b.ParametresAnnee()->GetBornesDatesDomaine(FDomaineTravail, LPremiere, LDerniere);
  // A first date after the last means that the week has no usable dates, so no course is looked
  // for.
  if (LPremiere.Valeur > LDerniere.Valeur) return {};
  const TypeOptionsFiltreCours& f = FFiltreCours;
  const uint32_t n = FNumeroRessourcePrincipale;
  std::vector<TypeGenreRessourceEtNumero> r;
  const auto Ajouter = [&](GR g, uint32_t x) { r.push_back({g, x}); };
  switch (FGenreRessourcePrincipale) {
    case ProfesseurImp:
      Ajouter(GR::Professeur, n);
      break;
    case GroupeImp:
      Ajouter(GR::Groupe, n);
      if (f.Contient(impAvecComposantePourGroupe))
        for (const auto& c : b.XiRelationGroupeComposante()->EnsembleComposantesDuGroupe(n))
          r.push_back(c);
      break;
    case ClasseImp:
      if (f.Contient(impAvecClassePourClasse)) Ajouter(GR::Classe, n);
      if (f.Contient(impAvecGroupePourClasse)) {
        // The relations are walked in full, because the match is on the component side: the groups
        // sought are those that have this class as a component.
        TParcoursIndex LParcours = b.XiRelationGroupeComposante()->DebutParcours();
        for (const TypeRelationGroupeComposante* x = nullptr;
             b.XiRelationGroupeComposante()->ParcoursSuivant(LParcours, x);)
          if (x->GenreComposante == GR::Classe && x->NumeroComposante == n)
            Ajouter(GR::Groupe, x->NumeroGroupe);
      }
      if (f.Contient(impAvecPartiePourClasse))
        for (uint32_t p : b.XiPartieDeClasse()->ListerPartiesDeClasse(n))
          Ajouter(GR::PartieDivision, p);
      break;
    case PartieImp: {
      Ajouter(GR::PartieDivision, n);
      if (f.Contient(impAvecPartiePourPartie)) {
        // Linked parts are asked for over the week's own dates, so the answer may change from one
        // week to the next.
        TypeDateEffet d{LPremiere, LDerniere};
        TypeEnsembleCardinal LLiees;
        b.RequetesRessource()->PartiesLiees(d, n, LLiees);
        for (uint32_t p : LLiees) Ajouter(GR::PartieDivision, p);
      }
      TypePartieDeClasse p;
      if (f.Contient(impAvecClassePourPartie) && b.XiPartieDeClasse()->Lire(n, p))
        Ajouter(GR::Classe, p.NumeroClasse);
      break;
    }
    case SalleImp:
      Ajouter(GR::Salle, n);
      break;
    // A pupil's resources come from dated memberships, taken between the start of the week and its
    // last open day; a pupil who changes class during the year therefore gets the courses of the
    // class held in that week.
    case EleveImp: {
      TXiRelationRessourceEleve& re = *b.XiRelationRessourceEleve();
      const TDateTime LFin = b.ParametresAnnee()->DateDernierJourOuvreSemaine(ASemaine);
      const TDateTime LDebut = b.ParametresAnnee()->DateDebutSemaine(ASemaine);
      TypeRelationRessourceEleve x;
      for (uint32_t k : re.ListerRelationsDEleveSurPeriode(n, GR::Classe, LDebut, LFin)) {
        if (!re.Lire(k, x)) continue;
        Ajouter(GR::Classe, x.NumeroRessource);
        // Adds the class's parts whose partition is marked Gaev, without checking that the pupil
        // belongs to them. The excess is removed by the EstEleveDansCoursSemaine test in
        // EcrireEvenementCours, so the two must be kept together.
        for (uint32_t p : b.XiPartieDeClasse()->ListerPartiesDeClasse(x.NumeroRessource)) {
          TypePartieDeClasse LPartie;
          TypePartition LPartition;
          if (b.XiPartieDeClasse()->Lire(p, LPartie) &&
              b.XiPartition()->Lire(LPartie.NumeroPartition, LPartition) && LPartition.Gaev)
            Ajouter(GR::PartieDivision, p);
        }
      }
      // Parts are taken whatever the filter says, whereas the pupil's groups depend on
      // impAvecGroupePourClasse, the same option that serves a class calendar.
      for (uint32_t k : re.ListerRelationsDEleveSurPeriode(n, GR::PartieDivision, LDebut, LFin))
        if (re.Lire(k, x)) Ajouter(GR::PartieDivision, x.NumeroRessource);
      if (f.Contient(impAvecGroupePourClasse))
        for (uint32_t k : re.ListerRelationsDEleveSurPeriode(n, GR::Groupe, LDebut, LFin))
          if (re.Lire(k, x)) Ajouter(GR::Groupe, x.NumeroRessource);
      break;
    }
    // Any other kind of resource leaves the list empty, so the week yields no course.
    default:
      break;
  }
  // A course is often reached through several resources, such as a class and one of its parts. The
  // set keeps it once, which avoids a double event, and returns the numbers in ascending order.
  std::set<uint32_t> LCours;
  TXiRelationCoursRessource& rc = *b.XiRelationCoursRessource();
  TypeRelationCoursRessource LRelation;
  TypeCours c;
  for (const auto& x : r)
    for (uint32_t k : rc.ListerRelationsDeRessource(x.Genre, x.Numero, false, FDomaineTravail,
                                                    StatutsIcalEmploi())) {
      if (!rc.Lire(k, LRelation) || !b.XiCours()->Lire(LRelation.NumeroCours, c)) continue;
      // Keeps courses in the states Impose or Pose and leaves out those that are a CoursPere; a
      // relation or course that cannot be read was skipped just before.
      if ((c.Etat == TypeEtatCours::Impose || c.Etat == TypeEtatCours::Pose) &&
          c.Parente != TypeParenteCours::CoursPere)
        LCours.insert(LRelation.NumeroCours);
    }
  return {LCours.begin(), LCours.end()};
}

// True when any of the ten causes cancels the course in that one week; the other weeks of the
// course have no influence.
bool TExportIcalEmploi::EstAnnule(uint32_t ACours, int32_t ASemaine) {
  return FBaseXiSco->RequetesSubstituts()->AAnnulationSurDomaine(
      ACours, SemaineIcalEmploi(ASemaine), ToutesCausesIcalEmploi());
}

// Tells whether another course of the week's list shares at least one place with this one. With
// FAnnuleSaufRecouvrement, a cancelled course covered in this way gets no event.
bool TExportIcalEmploi::PlacesPrisesAilleurs(uint32_t ACours, const TypeCours& ARecord,
                                             const std::vector<uint32_t>& ACoursSemaine) {
  TXiCours& t = *FBaseXiSco->XiCours();
  const uint32_t p = t.PlaceReelle(ARecord);
  for (uint32_t o : ACoursSemaine) {
    TypeCours c;
    // The list contains the course itself, which would otherwise overlap its own places.
    if (o == ACours || !t.Lire(o, c)) continue;
    const uint32_t q = t.PlaceReelle(c);
    // Each course fills the places from its start up to, but not including, start plus duration. A
    // course at 10 lasting 2 meets one at 11, but not one at 12, since 12 < 10 + 2 is false.
    if (q < p + ARecord.Duree && p < q + c.Duree) return true;
  }
  return false;
}

// Gives the date and time of the start or end of a place as "yyyymmddThhmm00". The time comes from
// the place's label when that can be read as hours and minutes, and from the grid's own time
// otherwise.
UString TExportIcalEmploi::DateHeureCours(TDateTime AJour, uint32_t APlaceDuJour, bool AFin) {
  TXiLibelleHoraire& h = *FBaseXiSco->XiLibelleHoraire();
  const TypePositionPlage LPosition = AFin ? H_Fin : H_Debut;
  UString LLibelle;
  h.GetStrHeure(LPosition, APlaceDuJour, LLibelle);
  // An end at midnight belongs to the following day; on the same date the event would end before
  // it starts. The test is made on the label as read, before its "h" is removed.
  const bool LMinuit = AFin && EstMinuit(LLibelle);
  std::erase(LLibelle, u'h');
  // Restores the leading zero: "8h30" has become "830" and now becomes "0830". Other lengths are
  // left for the check below to refuse.
  if (LLibelle.size() == 3) LLibelle.insert(LLibelle.begin(), u'0');
  const bool LChiffres =
      LLibelle.size() == 4 && std::all_of(LLibelle.begin(), LLibelle.end(),
                                          [](char16_t c) { return c >= u'0' && c <= u'9'; });
  // A label such as "8h" or none: the place's own time.
  if (!LChiffres) LLibelle = HeureChiffresIcalEmploi(h.GetHeure(LPosition, APlaceDuJour));
  // On 4 May, the label "8h30" gives a value ending in "0504T083000", and an end at midnight is
  // dated 5 May.
  const UString LValeur = FormaterDate(u"yyyymmdd", LMinuit ? AJour.Valeur + 1.0 : AJour.Valeur) +
                          u"T" + LLibelle + u"00";
  // The conversion comes last, as it takes the complete local value, including the day already
  // moved for midnight.
  return FGestionFuseauHoraire ? EnDateHeureUtc(LValeur) : LValeur;
}

// Returns true when an event was written, which is what EcrireEvenements counts. All the refusals
// come before BEGIN:VEVENT, so a refused course leaves no half-written event; a new test belongs
// above that line too.
bool TExportIcalEmploi::EcrireEvenementCours(uint32_t ACours, int32_t ASemaine,
                                             const std::vector<uint32_t>& ACoursSemaine) {
  TBaseXiSco& b = *FBaseXiSco;
  TypeCours c;
  if (!b.XiCours()->Lire(ACours, c)) return false;
  const bool LAnnule = EstAnnule(ACours, ASemaine);
  if (LAnnule && !FAvecCoursAnnules) return false;
  // Reached with cancelled courses allowed in the calendar: this drops those whose places are
  // taken by another course, when the export was created with that option.
  if (LAnnule && FAnnuleSaufRecouvrement && PlacesPrisesAilleurs(ACours, c, ACoursSemaine))
    return false;
  // Narrows the broad list made for a pupil: a course of the class or of a Gaev part is kept only
  // if the pupil attends it in this very week.
  if (FGenreRessourcePrincipale == EleveImp &&
      !b.RequetesCoursDEleve()->EstEleveDansCoursSemaine(FNumeroRessourcePrincipale, ACours,
                                                         ASemaine, TypeModeGAEV::mgTous))
    return false;
  const TParametresGrille& g = *b.ParametresGrille();
  const TParametresAnnee& a = *b.ParametresAnnee();
  // At least 1, as the number is the divisor just below.
  const uint32_t LParJour = std::max<uint32_t>(1, g.GetPlacesParJour());
  const uint32_t LPlace = b.XiCours()->PlaceReelle(c);
  // A place counts from the start of the week over the open days only. With 10 places a day, place
  // 23 is in open day 2 (the third), at place 3 of that day.
  const uint32_t LJourOuvre = LPlace / LParJour;
  const uint32_t LPlaceDuJour = LPlace % LParJour;
  // The rank among open days is turned into an index in the calendar week, because closed days are
  // not counted in places; adding the rank directly would give a wrong date after a closed day.
  const TDateTime LJour = a.GetDateDebutPremiereSemaine() + 7.0 * (ASemaine - 1) +
                          g.IndiceNiemeJourOuvre(int32_t(LJourOuvre));
  // Tests the course's own day, not the week: in a week with one holiday, the courses of the other
  // days still get their events. The first and last dates of the year are included.
  if (b.XiJourFerie()->EstFerie(LJour) || LJour.Valeur < a.GetPremiereDate().Valeur ||
      LJour.Valeur > a.GetDerniereDate().Valeur)
    return false;
  // The same course comes back in week after week, so its effective domain is computed at the
  // first meeting and kept. The kept value is not refreshed if the data change during the life of
  // this object.
  auto LEffectif = FDomainesEffectifs.find(ACours);
  if (LEffectif == FDomainesEffectifs.end()) {
    TypeDomaine d;
    b.RequetesSubstituts()->DomaineEffectifCours(ACours, d);
    LEffectif = FDomainesEffectifs.emplace(ACours, d).first;
  }
  if (!LEffectif->second.Contient(ASemaine)) return false;

  const UString LMaintenant = FormaterDateHeureIcal(HeureCouranteModele());
  AjouterLigne(u"BEGIN:VEVENT");
  AjouterLigne(u"CATEGORIES:Emploi du Temps");
  AjouterLigne(u"DTSTAMP:" + InstantIcal(HeureCouranteModele()));
  AjouterLigne(u"LAST-MODIFIED:" + InstantIcal(c.DerniereModif));
  AjouterLigne(u"UID: ©Corvalis Cours - " + LMaintenant +
               Format(u" - %u - %d", {c.Ident, ASemaine}));
  AjouterLigne(u"DTSTART:" + DateHeureCours(LJour, LPlaceDuJour, false));
  // The end is that of the last place filled: a course of duration 2 starting at place 3 ends with
  // place 4. A duration of 0 is treated as 1, which also keeps the unsigned subtraction from
  // wrapping round.
  AjouterLigne(u"DTEND:" +
               DateHeureCours(LJour, LPlaceDuJour + std::max<uint32_t>(1, c.Duree) - 1, true));
  EcrireTextesCours(ACours, c, ASemaine, LAnnule);
  AjouterLigne(u"END:VEVENT");
  return true;
}

// Title, place and description share one resource map, so they name the same resources in the same
// order. A text that is blank is not written at all.
void TExportIcalEmploi::EcrireTextesCours(uint32_t ACours, const TypeCours& ARecord,
                                          int32_t ASemaine, bool AAnnule) {
  TBaseXiSco& b = *FBaseXiSco;
  // The course's weeks are intersected with the current one, so the resources named are those of
  // this week and not of the course's whole life.
  const TypeDomaine d = ARecord.DomaineCours * SemaineIcalEmploi(ASemaine);
  const TRessourcesAImprimer LRessources = RessourcesAImprimer(ACours, d);
  UString LTitre = RendreCours(FRenduTitre, true, ACours, ARecord, ASemaine, LRessources);
  if (!Rogner(LTitre).empty()) {
    // The mark is added after the test for a blank title, so a cancelled course without a title
    // gets no SUMMARY rather than a bare "ANNULE".
    if (AAnnule) LTitre = u"ANNULE : " + LTitre;
    AjouterProprieteTexte(u"SUMMARY", LTitre);
  }
  // The title's room setting acts here: RendreCours leaves rooms out of the title text, and they
  // go to LOCATION instead.
  if (FRenduTitre.FSalle.Actif) {
    const auto i = LRessources.find(imprimerSalles);
    if (i != LRessources.end() && !i->second.empty()) {
      std::vector<UString> LNoms;
      for (uint32_t s : i->second) {
        UString n;
        b.RequetesVisuRessource()->GetNomSalle(s, n);
        LNoms.push_back(n);
      }
      const UString LLieu = Joindre(u", ", LNoms);
      if (!Rogner(LLieu).empty()) AjouterProprieteTexte(u"LOCATION", LLieu);
    }
  }
  UString LDescription = RendreCours(FRenduCours, false, ACours, ARecord, ASemaine, LRessources);
  if (!Rogner(LDescription).empty()) {
    // The cancellation mark stands on a line of its own, ahead of the description.
    if (AAnnule) LDescription = u"ANNULE" + UString(KSautIcalEmploi) + LDescription;
    AjouterProprieteTexte(u"DESCRIPTION", LDescription);
  }
}

// Collects, by kind, the numbers of the course's resources over ADomaine, each list without
// duplicates and in name order. RendreCours and its helpers rely on that order and do not sort
// again.
TExportIcalEmploi::TRessourcesAImprimer TExportIcalEmploi::RessourcesAImprimer(
    uint32_t ACours, const TypeDomaine& ADomaine) {
  TBaseXiSco& b = *FBaseXiSco;
  TXiRelationCoursRessource& rc = *b.XiRelationCoursRessource();
  TRequetesVisuRessource& v = *b.RequetesVisuRessource();
  TRessourcesAImprimer r;
  // The vector v inside this lambda hides the outer v, the resource queries; the name functions
  // further down use the outer one.
  const auto Ensemble = [&](GR g) {
    TypeEnsembleCardinal e;
    rc.EnsembleRessourcesDuCours(ACours, g, ADomaine, e);
    std::vector<uint32_t> v;
    for (uint32_t x : e) v.push_back(x);
    return v;
  };
  r[imprimerProfs] = Ensemble(GR::Professeur);
  TrierParNomIcalEmploi(r[imprimerProfs], [&](uint32_t n) {
    UString t;
    b.RequetesVisuProfesseur()->GetNomProfesseur(n, MNP_Nom_Prenom, t);
    return t;
  });
  r[imprimerClasses] = Ensemble(GR::Classe);
  TrierParNomIcalEmploi(r[imprimerClasses], [&](uint32_t n) {
    UString t;
    v.GetNomClasse(n, t);
    return t;
  });
  r[imprimerGroupes] = Ensemble(GR::Groupe);
  TrierParNomIcalEmploi(r[imprimerGroupes], [&](uint32_t n) {
    UString t;
    v.GetNomGroupe(n, false, t);
    return t;
  });
  r[imprimerSalles] = Ensemble(GR::Salle);
  TrierParNomIcalEmploi(r[imprimerSalles], [&](uint32_t n) {
    UString t;
    v.GetNomSalle(n, t);
    return t;
  });
  std::vector<uint32_t> LSites;
  b.RequetesCours()->SitesDuCours(ACours, ADomaine, true, LSites);
  r[imprimerSites] = LSites;
  TrierParNomIcalEmploi(r[imprimerSites], [&](uint32_t n) {
    TypeSite s;
    b.XiSite()->Lire(n, s);
    return s.Nom;
  });
  std::vector<uint32_t> LParties;
  TDateTime LPremiere, LDerniere;
  b.ParametresAnnee()->GetBornesDatesDomaine(ADomaine, LPremiere, LDerniere);
  for (uint32_t p : Ensemble(GR::PartieDivision)) {
    TypePartieDeClasse LPartie;
    if (!b.XiPartieDeClasse()->Lire(p, LPartie)) continue;
    // In a class calendar, parts of the other classes that share the course are left out.
    if (FGenreRessourcePrincipale == ClasseImp &&
        LPartie.NumeroClasse != FNumeroRessourcePrincipale)
      continue;
    // In a part's calendar, the parts kept are those linked to it during the dates of ADomaine.
    if (FGenreRessourcePrincipale == PartieImp &&
        !b.RequetesRessource()->SontRessourcesLiees(TypeDateEffet{LPremiere, LDerniere},
                                                    GR::PartieDivision, FNumeroRessourcePrincipale,
                                                    GR::PartieDivision, p))
      continue;
    LParties.push_back(p);
  }
  r[imprimerParties] = LParties;
  TrierParNomIcalEmploi(r[imprimerParties], [&](uint32_t n) {
    UString t;
    v.GetNomPartie(n, 1, false, t);
    return t;
  });
  return r;
}

// With code "MA" and label "Maths", both options give "MA Maths", the code alone "MA" and the
// label alone "Maths". With neither option, or with a code asked for but empty, the label is used,
// so a subject that has one is not left blank.
UString TExportIcalEmploi::RenduMatiere(const TRenduCoursSCO& ARendu, const TypeCours& ARecord) {
  TypeMatiere m;
  FBaseXiSco->XiMatiere()->Lire(ARecord.NumeroMatiere, m);
  UString t;
  if (ARendu.FRenduMatiere.Contient(impAffCode)) t = m.Code;
  if (ARendu.FRenduMatiere.Contient(impAffLibelle) || t.empty())
    t = UString(Rogner(t + u" " + m.Libelle));
  return t;
}

UString TExportIcalEmploi::RenduProf(const TRenduCoursSCO& ARendu, uint32_t AProfesseur) {
  TRequetesVisuProfesseur& v = *FBaseXiSco->RequetesVisuProfesseur();
  const TypeRenduProf& r = ARendu.FRenduProf;
  // The abbreviation wins over the other options when it is not blank. When it is blank, the mode
  // below stays MNP_Nom: the plain name is used, whatever is set for title and first name.
  if (r.Contient(impAffProfAbrev)) {
    UString a;
    v.GetAbreviationNom(AProfesseur, a);
    if (!Rogner(a).empty()) return a;
  }
  const bool LPrenom = r.Contient(impAffProfPrenom);
  // The initial replaces the first name, so its option has no effect unless the first name is
  // asked for as well.
  const bool LInitiale = LPrenom && r.Contient(impAffProfQueInitiale);
  TypeModeNomEtPrenom m = MNP_Nom;
  if (!r.Contient(impAffProfAbrev)) {
    if (r.Contient(impAffProfCivilite))
      m = LInitiale ? MNP_Civ_Nom_IPrenom : (LPrenom ? MNP_Civ_Nom_Prenom : MNP_Civ_Nom);
    else if (LPrenom)
      m = LInitiale ? MNP_Nom_IPrenom : MNP_Nom_Prenom;
  }
  UString t;
  v.GetNomProfesseur(AProfesseur, m, t);
  return t;
}

// Parts normally appear either as "<name>" or under their complete name, depending on
// impAffNomCompletPartie.
UString TExportIcalEmploi::NomPartie(const TRenduCoursSCO& ARendu, uint32_t ACours,
                                     uint32_t APartie) {
  TRequetesVisuRessource& v = *FBaseXiSco->RequetesVisuRessource();
  UString t;
  // For a teacher whose course is printed by classes, this form comes before the rendering
  // options, and the angle brackets that mark a part are removed from the name.
  if (FGenreRessourcePrincipale == ProfesseurImp &&
      FBaseXiSco->XiCours()->GetImpressionSeancesProfs(ACours) == TISP_Classes) {
    v.GetNomPartie(APartie, 4, false, t);
    std::erase(t, u'<');
    std::erase(t, u'>');
    return t;
  }
  const auto& r = ARendu.FRenduClasseGroupePartie;
  if (!r.Contient(impAffNomCompletPartie)) {
    v.GetNomPartie(APartie, 0, false, t);
    return u"<" + t + u">";
  }
  v.GetNomPartie(APartie, r.Contient(impAffNomPartieAvecPartition) ? 3 : 2, false, t);
  return t;
}

// Returns up to three texts, each with the number of its names and an index: 0 for groups, 1 for
// classes, 2 for parts. RendreCours uses that index to pick the label, so the two must stay in
// step. AAutres tells the "other classes and groups" element from the main one.
std::vector<std::pair<TExportIcalEmploi::TElementRendu, int>>
TExportIcalEmploi::RenduClasseGroupePartie(const TRenduCoursSCO& ARendu, bool AAutres,
                                           uint32_t ACours,
                                           const TRessourcesAImprimer& ARessources) {
  TRequetesVisuRessource& v = *FBaseXiSco->RequetesVisuRessource();
  const auto& r = ARendu.FRenduClasseGroupePartie;
  const bool LAucunePartie = r.Contient(impAffAucunePartie);
  const TypeImpsMonoBloc LMonoBloc = FBaseXiSco->XiCours()->GetImpressionMonoBloc(ACours);
  const TypeImpSeancesProfs LSeances = FBaseXiSco->XiCours()->GetImpressionSeancesProfs(ACours);
  // g, c and p say whether groups, classes and parts are listed. The starting values hold for
  // kinds not treated below; the cases then change them, so that a calendar's own name goes to one
  // element at most.
  bool g = true, c = true, p = !AAutres;
  switch (FGenreRessourcePrincipale) {
    case ProfesseurImp:
      // In these printing modes a teacher's groups are hidden, unless parts are hidden too, in
      // which case the groups are shown.
      if (LSeances == TISP_Classes || LSeances == TISP_Parties ||
          (LSeances == TISP_Groupes && r.Contient(impAffUniquementNomPartie)))
        g = LAucunePartie;
      break;
    case GroupeImp:
      // A group's calendar lists groups in the "others" element alone, and neither classes nor
      // parts in either element.
      g = AAutres;
      c = p = false;
      break;
    case ClasseImp:
      // For a class, groups depend on the course's single-block setting, and classes move to the
      // "others" element. With TISC_Regroupement set, parts also need TISC_Parties.
      g = LMonoBloc.Contient(TISC_Groupes);
      c = AAutres;
      if (LMonoBloc.Contient(TISC_Regroupement)) p = p && LMonoBloc.Contient(TISC_Parties);
      break;
    case PartieImp:
    case EleveImp:
      // Parts and pupils show groups in both elements unless part names alone are wanted; classes
      // go to the "others" element.
      g = !r.Contient(impAffUniquementNomPartie);
      c = AAutres;
      break;
    default:
      break;
  }
  // Comes after the cases so that hiding the parts prevails over whatever they chose.
  if (LAucunePartie) p = false;
  const auto Liste = [&](TypeGenreAImprimer k) -> const std::vector<uint32_t>& {
    // Static because the lambda returns a reference: a local empty list would be gone before the
    // caller's loop reads it.
    static const std::vector<uint32_t> LVide;
    const auto i = ARessources.find(k);
    return i == ARessources.end() ? LVide : i->second;
  };
  std::vector<std::pair<TElementRendu, int>> LTextes;
  if (g) {
    std::vector<UString> n;
    for (uint32_t x : Liste(imprimerGroupes)) {
      UString t;
      v.GetNomGroupe(x, false, t);
      n.push_back(u"[" + t + u"]");
    }
    // An empty list is added as well, with a count of 0; RendreCours drops it by that count.
    LTextes.push_back({{Joindre(u", ", n), int32_t(n.size())}, 0});
  }
  if (c) {
    std::vector<UString> n;
    for (uint32_t x : Liste(imprimerClasses)) {
      UString t;
      v.GetNomClasse(x, t);
      n.push_back(t);
    }
    // With parts hidden, their classes are still named, in angle brackets and once each: whole
    // class 6A with two parts of 6B gives "6A, <6B>". This is done only when the course has at
    // least one whole class.
    if (LAucunePartie && !Liste(imprimerClasses).empty()) {
      std::set<uint32_t> LVues;
      for (uint32_t x : Liste(imprimerParties)) {
        TypePartieDeClasse LPartie;
        if (!FBaseXiSco->XiPartieDeClasse()->Lire(x, LPartie) ||
            !LVues.insert(LPartie.NumeroClasse).second)
          continue;
        UString t;
        v.GetNomClasse(LPartie.NumeroClasse, t);
        n.push_back(u"<" + t + u">");
      }
    }
    LTextes.push_back({{Joindre(u", ", n), int32_t(n.size())}, 1});
  }
  if (p) {
    std::vector<UString> n;
    for (uint32_t x : Liste(imprimerParties)) n.push_back(NomPartie(ARendu, ACours, x));
    LTextes.push_back({{Joindre(u", ", n), int32_t(n.size())}, 2});
  }
  return LTextes;
}

// Counts the pupils over the whole export domain FDomaine, not the week being written, so a course
// shows the same number in each of its events. An empty element means that there is no number to
// show.
TExportIcalEmploi::TElementRendu TExportIcalEmploi::RenduEffectif(uint32_t ACours) {
  TBaseXiSco& b = *FBaseXiSco;
  int32_t LEffectif = -1;
  if (b.RequetesGAEV()->EstCoursGAEV(ACours, false)) {
    // The pupils of a GAEV course are counted from a list between two dates, and only when the
    // export covers exactly one week; over several weeks no number is given.
    if (FDomaine.NombreSemaines() != 1) return {};
    TDateTime LPremiere, LDerniere;
    b.ParametresAnnee()->GetBornesDatesDomaine(FDomaine, LPremiere, LDerniere);
    TypeTableauNumeros LEleves;
    b.RequetesCoursDEleve()->ElevesDuCours(ACours, TypeModeGAEV::mgTous, LPremiere, LDerniere,
                                           LEleves);
    LEffectif = int32_t(LEleves.size());
  } else {
    LEffectif = b.RequetesEffectif()->EffectifDuCoursSurDomaine(ACours, FDomaine);
  }
  // A negative number stands for "not known" and is not shown, whereas 0 is a real result and is
  // shown.
  if (LEffectif < 0) return {};
  return {Format(u"%d", {LEffectif}), LEffectif};
}

// Builds the text from the elements of ARendu in their configured order. In title mode the pieces
// are joined by " - " without labels; otherwise each piece has its label and ends with the
// description's separator, so the text ends with one too.
UString TExportIcalEmploi::RendreCours(const TRenduCoursSCO& ARendu, bool AModeTitre,
                                       uint32_t ACours, const TypeCours& ARecord, int32_t ASemaine,
                                       const TRessourcesAImprimer& ARessources) {
  TBaseXiSco& b = *FBaseXiSco;
  UString r;
  const auto Ajouter = [&](const UString& ATexte, const UString& ALibelle) {
    // For label "Salle :" and text "12", the description gains "Salle : 12 \n ", while the title
    // gains "12" after " - ". A piece with neither text nor label adds nothing to a description.
    if (AModeTitre)
      r = Concatener(r, ATexte, u" - ");
    else if (!Rogner(ATexte).empty() || !ALibelle.empty())
      r += ALibelle + u" " + ATexte + KSautIcalEmploi;
  };
  const auto Liste = [&](TypeGenreAImprimer k) -> const std::vector<uint32_t>& {
    static const std::vector<uint32_t> LVide;
    const auto i = ARessources.find(k);
    return i == ARessources.end() ? LVide : i->second;
  };
  static const char16_t* const LLibelles[3][2] = {{u"Groupe :", u"Groupes :"},
                                                  {u"Classe :", u"Classes :"},
                                                  {u"Partie de classe :", u"Parties de classe :"}};
  for (int32_t LPosition = 0; LPosition < ARendu.FOrdreContenu.Count(); ++LPosition) {
    const int32_t e = ARendu.FOrdreContenu.GetElement(LPosition);
    // An element unknown to the rendering, or switched off in it, is passed over; the order list
    // alone does not make it appear.
    const TypeRenduInfoCours* LInfo = ARendu.InfoElement(e);
    if (!LInfo || !LInfo->Actif) continue;
    switch (e) {
      case eccMatiere:
        // In a description the subject line is written directly, so it is there even when the
        // subject's name is blank.
        if (AModeTitre)
          Ajouter(RenduMatiere(ARendu, ARecord), {});
        else
          r += u"Matière : " + RenduMatiere(ARendu, ARecord) + KSautIcalEmploi;
        break;
      case eccProfesseur: {
        std::vector<UString> n;
        for (uint32_t p : Liste(imprimerProfs)) {
          // The title in a teacher's own calendar omits that teacher and keeps the colleagues; the
          // description names them all.
          if (AModeTitre && FGenreRessourcePrincipale == ProfesseurImp &&
              p == FNumeroRessourcePrincipale)
            continue;
          n.push_back(RenduProf(ARendu, p));
        }
        if (!n.empty())
          Ajouter(Joindre(u", ", n),
                  LibelleIcalEmploi(int32_t(n.size()), u"Professeur :", u"Professeurs :"));
        break;
      }
      case eccClasseGroupePartie:
      case eccAutresClassesGroupes: {
        // The "others" element also needs the main class element to be active; its own setting is
        // not enough.
        if (e == eccAutresClassesGroupes && !ARendu.FClasseGroupePartie.Actif) break;
        for (const auto& [t, k] :
             RenduClasseGroupePartie(ARendu, e == eccAutresClassesGroupes, ACours, ARessources))
          if (t.Nombre > 0)
            Ajouter(t.Texte, LibelleIcalEmploi(t.Nombre, LLibelles[k][0], LLibelles[k][1]));
        break;
      }
      case eccSalle:
      case eccSite: {
        // Rooms and sites belong to the description only; EcrireTextesCours gives the rooms as
        // LOCATION.
        if (AModeTitre) break;
        const bool LSalle = e == eccSalle;
        std::vector<UString> n;
        for (uint32_t x : Liste(LSalle ? imprimerSalles : imprimerSites)) {
          UString t;
          if (LSalle) {
            b.RequetesVisuRessource()->GetNomSalle(x, t);
          } else {
            TypeSite s;
            b.XiSite()->Lire(x, s);
            t = s.Nom;
          }
          n.push_back(t);
        }
        if (!n.empty())
          Ajouter(Joindre(u", ", n),
                  LSalle ? LibelleIcalEmploi(int32_t(n.size()), u"Salle :", u"Salles :")
                         : LibelleIcalEmploi(int32_t(n.size()), u"Site :", u"Sites :"));
        break;
      }
      case eccPonderation: {
        const UString t = b.XiPonderation()->GetTexte(ARecord.NumeroPonderation);
        if (!Rogner(t).empty()) Ajouter(t, u"Ponderation :");
        break;
      }
      case eccAlternance: {
        // A course on this standard alternation shows no alternation line, in the title or in the
        // description.
        if (ARecord.NumeroAlternance ==
            b.XiAlternance()->GetNumeroStd(static_cast<TypeOrigineCreationAlternance>(2)))
          break;
        TypeAlternance a;
        if (!b.XiAlternance()->Lire(ARecord.NumeroAlternance, a)) break;
        // The fraction sets the alternation's numerator against the number of weeks in the year: a
        // code "Q1" with 18 out of 36 gives "Q1 (18/36)".
        Ajouter(
            a.Code + Format(u" (%u/%u)", {a.Numerateur, b.ParametresAnnee()->GetNombreSemaines()}),
            u"Alternance :");
        break;
      }
      case eccLibelleCours: {
        TypeLibelleCours l;
        if (b.XiLibelleCours()->Lire(ARecord.NumeroLibelle, l) && !Rogner(l.Libelle).empty())
          Ajouter(l.Libelle, u"Libellé de cours :");
        break;
      }
      case eccEffectif: {
        const TElementRendu t = RenduEffectif(ACours);
        if (t.Texte.empty() || t.Texte == u"-" || t.Texte == u"-1") break;
        // The label follows the text: "1" takes the singular and any other number, 0 included, the
        // plural.
        Ajouter(t.Texte, t.Texte == u"1" ? u"Eleve :" : u"Eleves :");
        break;
      }
      case eccMemo: {
        if (AModeTitre) break;
        const auto LMemos =
            b.XiMemoCours()->ListerMemosDuCoursSurDomaine(ACours, SemaineIcalEmploi(ASemaine));
        TypeMemoCours m;
        // Of the memos of the week, the first in the list is used and the others are not shown.
        if (LMemos.empty() || !b.XiMemoCours()->Lire(LMemos.front(), m)) break;
        UString t = m.Libelle;
        // Line breaks in the memo become the description's separator, since a raw break would cut
        // the property's line. The loop ends because the replacement contains no "\r\n" itself.
        for (size_t i; (i = t.find(u"\r\n")) != UString::npos;) t.replace(i, 2, KSautIcalEmploi);
        r += UString(u"Mémo :") + KSautIcalEmploi + t + KSautIcalEmploi;
        break;
      }
      default:
        break;
    }
  }
  return r;
}

}  // namespace tessaron
