// Timetable calendars of a small school (one teacher, two classes, a part,
// a group, a room, a pupil, two courses, a holiday): one calendar per kind
// read back by python3-icalendar, a teacher's week byte for byte against
// its golden file, and the weeks, days and cancellations left out.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "essais/DossierEssai.h"
#include "essais/OutilsExternesEssai.h"
#include "essais/SystemeFichiersEssai.h"
#include "foundation/noyau/RessourcesNommees.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/exchange/IcalEmploi.h"
#include "school/exchange/tests/EcoleIcalEssai.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_RelationRessourceEleve.h"
#include "school/model/people/TableSco_Personnel.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TableSco_Responsable.h"
#include "school/model/settings/HorlogeModele.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_JourFerie.h"
#include "school/model/structure/TableSco_LibelleHoraire.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_Partition.h"
#include "school/model/structure/TableSco_Salle.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"

namespace tessaron {

namespace ical_emploi_test {

using namespace ecole_ical_essai;

// Fixture that pins what the calendar text depends on outside the school data: the time zone and
// the current time. Tests alter E, FTitre or FDescription, then call Calendrier, which builds a
// new exporter each time, so a change made between two calls shows in the next text. Evenements
// then reduces that text to the few lines a test compares.
class IcalEmploi : public essai::DossierEssai {
 protected:
  void SetUp() override {
    DossierEssai::SetUp();
    // TZ is set before the tzset call because the C library takes its zone rules from that
    // variable. Local to UTC results, such as 09:00 becoming 07:00Z in September, depend on it.
    FZone.emplace("TZ", "Europe/Paris");
    ::tzset();
    // A fixed clock keeps the date in file names and the DTSTAMP lines the same from run to run;
    // the byte comparison with the golden file needs that.
    FHeure.emplace([] { return TDateTime(KRentreeIcal - 3 + 0.75); });  // 30/08/2024 18:00
    // Clearing first means that just the four elements switched on below can reach the title.
    // FDescription is left as constructed, so a test that wants an exact DESCRIPTION clears it
    // itself.
    FTitre.Effacer();
    FTitre.FMatiere.Actif = true;
    FTitre.FSalle.Actif = true;
    FTitre.FProfesseur.Actif = true;
    FTitre.FClasseGroupePartie.Actif = true;
  }
  void TearDown() override {
    FHeure.reset();
    // The variable must be gone before tzset runs again, otherwise the C library would keep the
    // test's zone for the tests that follow in this process.
    FZone.reset();
    ::tzset();
    DossierEssai::TearDown();
  }

  // Defaults cover the 45 weeks of the school year in UTC, without cancelled lessons. Tests narrow
  // Domaine to a week or so to get a handful of events they can spell out.
  struct TOptions {
    TypeDomaine Domaine = Semaines(1, 45);
    bool Utc = true, AvecAnnules = false, IgnorerVide = false, SaufRecouvrement = false;
    TypeOptionsFiltreCours Filtre{impAvecClassePourClasse, impAvecPartiePourClasse};
  };
  // Produces the text in memory through GenererFluxICAL for one resource, with no call to
  // GenererICAL. The text is the return value, while the exporter's own answer goes to FEcrit, to
  // be read before the next call overwrites it.
  UString Calendrier(TypeGenreRessourceImp AGenre, uint32_t ANumero, const TOptions& o) {
    TExportIcalEmploi x(&*E.B, o.Domaine, FTitre, FDescription, U(Chemin("ics")), false, o.Utc,
                        o.AvecAnnules, o.IgnorerVide, nullptr, o.SaufRecouvrement);
    std::vector<UString> LFlux;
    FEcrit = x.GenererFluxICAL({ANumero, AGenre}, o.Filtre, LFlux);
    // at() raises if no stream was produced. Tests therefore also rely on a stream being there
    // when the exporter answers false, as with IgnorerVide.
    return LFlux.at(0);
  }
  UString Calendrier(TypeGenreRessourceImp AGenre, uint32_t ANumero) {
    return Calendrier(AGenre, ANumero, {});
  }
  // The events' lines holding AProprietes, one text per event.
  static std::vector<std::string> Evenements(const UString& ATexte,
                                             std::initializer_list<const char*> AProprietes = {
                                                 "DTSTART", "DTEND"}) {
    // Each result joins the matching lines of an event with "|", in the order of the text and not
    // of AProprietes. The default gives for instance
    // "DTSTART:20240903T090000|DTEND:20240904T000000".
    std::vector<std::string> r;
    std::istringstream s(VersUtf8(ATexte));
    std::string l, e;
    while (std::getline(s, l)) {
      // Calendar lines end in CR LF and getline removes the LF alone. A CR left in place would
      // defeat the comparisons with BEGIN:VEVENT and END:VEVENT, and no event would be found.
      if (!l.empty() && l.back() == '\r') l.pop_back();
      // Emptying here drops whatever matched in the calendar's header or between two events.
      if (l == "BEGIN:VEVENT") e.clear();
      // The match is on the start of the line, so "DT" gathers DTSTAMP, DTSTART and DTEND
      // together. Prefixes that overlap would add the same line twice.
      for (const char* p : AProprietes)
        if (l.rfind(p, 0) == 0) e += (e.empty() ? "" : "|") + l;
      // An event without a matching line still adds an empty text, so the size of the result is
      // the number of events whatever the properties asked for.
      if (l == "END:VEVENT") r.push_back(e);
    }
    return r;
  }
  // Binary mode keeps the CR LF pairs as they are on disk. A file that cannot be opened reads as
  // an empty text, which differs from both contents the failure test accepts.
  std::string Lire(const std::string& ANom) {
    std::ifstream f(Chemin(ANom), std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
  }

  TEcoleIcal E;
  TRenduCoursSCO FTitre;
  TRenduCoursSCO FDescription;
  // Answer of the last GenererFluxICAL call made through Calendrier: false when the calendar is
  // empty and IgnorerVide is set.
  bool FEcrit = false;
  std::optional<essai::TVariableEnvironnement> FZone;
  std::optional<TSourceHeureCouranteModele> FHeure;
};

// Reads every .ics of a folder with the icalendar package and checks what
// calendar programs need: PRODID and VERSION, DTSTART before DTEND, unique
// UIDs; prints one line per file: name and event count.
constexpr const char* KVerificateurIcal = R"(
import glob, os, sys, traceback
sys.stderr = sys.stdout
from icalendar import Calendar
for chemin in sorted(glob.glob(os.path.join(sys.argv[1], '*.ics'))):
    octets = open(chemin, 'rb').read()
    assert not octets.startswith(b'\xef\xbb\xbf'), 'BOM'
    assert b'\n' not in octets.replace(b'\r\n', b''), 'bare LF'
    cal = Calendar.from_ical(octets.decode('utf-8'))
    assert cal.get('PRODID') and str(cal.get('VERSION')) == '2.0', chemin
    uids = set()
    n = 0
    for ev in cal.walk('VEVENT'):
        a, b = ev.decoded('DTSTART'), ev.decoded('DTEND')
        assert a < b, (chemin, a, b)
        uid = str(ev.get('UID'))
        assert uid not in uids, uid
        uids.add(uid)
        n += 1
    print(os.path.basename(chemin), n)
)";

}  // namespace ical_emploi_test

using namespace ical_emploi_test;

// The pupil is enrolled in the class and in the part, so both courses reach that calendar. The
// exact list of names and counts also shows that no other .ics file was written.
TEST_F(IcalEmploi, UnCalendrierParGenreLuParIcalendar) {
  E.Inscrire(GR::Classe, E.Classe);
  E.Inscrire(GR::PartieDivision, E.Partie);
  // Falls on the weekday of Latin and not on that of Maths, so this single day takes a lesson from
  // one course only.
  E.Ferie(KRentreeIcal + 7 * 8 + 1, KRentreeIcal + 7 * 8 + 1);  // a Tuesday of week 9
  E.Ferie(KRentreeIcal + 7 * 15, KRentreeIcal + 7 * 16 + 6);    // weeks 16 and 17
  // The first true puts the date in the file names, here the fixture's 30-08-2024; the second asks
  // for UTC times.
  TExportIcalEmploi x(&*E.B, Semaines(1, 45), FTitre, FDescription, U(Chemin("ics")), true, true,
                      false, false, nullptr, false);
  TypeListeRessourceImp l;
  for (TypeRessourceImp r : {TypeRessourceImp{E.Professeur, ProfesseurImp},
                             {E.Classe, ClasseImp},
                             {E.Groupe, GroupeImp},
                             {E.Partie, PartieImp},
                             {E.Salle, SalleImp},
                             {E.Eleve, EleveImp}})
    l.Append(r);
  // The two filter options let the class calendar take in the courses of its parts, which is why
  // 5A counts Latin as well as Maths.
  ASSERT_TRUE(
      x.GenererICAL(TListeExportIcalSco(l), {impAvecClassePourClasse, impAvecPartiePourClasse}));
  // The script sends its errors to standard output, so a failed assertion arrives in Sortie and is
  // printed by the check on the exit code.
  const auto LSortie =
      essai::LancerOutil({"/usr/bin/python3", "-c", KVerificateurIcal, Chemin("ics")}, Chemin());
  // Counts include one event per holiday period, two here. Maths keeps 45 - 2 = 43 lessons, hence
  // 45 events; Latin keeps 45 - 1 - 2 = 42, hence 44; the class and the pupil have 43 + 42 + 2 =
  // 87.
  ASSERT_EQ(LSortie.Code, 0) << LSortie.Sortie;
  // Maths: 45 Mondays; Latin: 45 Tuesdays less the holiday and weeks 16, 17.
  EXPECT_EQ(LSortie.Sortie,
            "Emploi du Temps 5A Langues Latin_30-08-2024.ics 44\n"
            "Emploi du Temps 5A_30-08-2024.ics 87\n"
            "Emploi du Temps DUPONT Jean_30-08-2024.ics 45\n"
            "Emploi du Temps G1_30-08-2024.ics 44\n"
            "Emploi du Temps MARTIN Lea_30-08-2024.ics 87\n"
            "Emploi du Temps S1_30-08-2024.ics 45\n");
}

// Any change in property order, line ends, UIDs or stamps makes this fail, even one that calendar
// programs would accept. The golden resource has to change together with the format.
TEST_F(IcalEmploi, SemaineDUnProfesseurCommeLeFichierDeReference) {
  // Brings the room into DESCRIPTION, so the reference text covers that property too.
  FDescription.FSalle.Actif = true;
  TOptions o;
  o.Domaine = Semaines(1, 1);
  const UString LTexte = Calendrier(ProfesseurImp, E.Professeur, o);
  const auto& LReference = TRessourcesNommees::Obtenir(u"EssaiIcalProfesseur");
  EXPECT_EQ(VersUtf8(LTexte), LReference.Contenu());
}

TEST_F(IcalEmploi, HeuresEtJoursDesEvenements) {
  TOptions o;
  o.Domaine = Semaines(1, 1);
  // Latin ends at "00h00": the next day at midnight, local then UTC.
  o.Utc = false;
  // Paris is two hours ahead of UTC on this date: 09:00 becomes 07:00Z, and midnight starting 4
  // September becomes 22:00Z on the 3rd.
  EXPECT_EQ(Evenements(Calendrier(PartieImp, E.Partie, o)),
            std::vector<std::string>{"DTSTART:20240903T090000|DTEND:20240904T000000"});
  o.Utc = true;
  EXPECT_EQ(Evenements(Calendrier(PartieImp, E.Partie, o)),
            std::vector<std::string>{"DTSTART:20240903T070000Z|DTEND:20240903T220000Z"});
  // "8h" is no four-digit label: the place's own time.
  E.Libelle(0, H_Debut, u"8h", 8.25 / 24);
  // 8.25 / 24 of a day is 08:15, the start expected below; the "8h" label has no say in it.
  o.Utc = false;
  EXPECT_EQ(Evenements(Calendrier(ProfesseurImp, E.Professeur, o)),
            std::vector<std::string>{"DTSTART:20240902T081500|DTEND:20240902T093000"});
  E.Libelle(0, H_Debut, u"8h30", 8.5 / 24);
  EXPECT_EQ(Evenements(Calendrier(ProfesseurImp, E.Professeur, o)),
            std::vector<std::string>{"DTSTART:20240902T083000|DTEND:20240902T093000"});
  // Weeks out of the year (46 to 52) give no events; the holidays stay.
  E.Ferie(KRentreeIcal + 7 * 50, KRentreeIcal + 7 * 50);
  // The holiday added above is 350 days after Monday 2 September 2024, that is 18 August 2025,
  // inside week 51 and so inside this range.
  o.Domaine = Semaines(46, 52);
  const UString LHorsAnnee = Calendrier(ProfesseurImp, E.Professeur, o);
  EXPECT_EQ(Evenements(LHorsAnnee, {"SUMMARY"}),
            std::vector<std::string>{"SUMMARY;LANGUAGE=fr:Férié"});
  // An all-day event carries dates without times, and its DTEND is exclusive: a holiday of one day
  // ends on the 19th.
  EXPECT_EQ(Evenements(LHorsAnnee, {"DT"}), std::vector<std::string>{"DTSTAMP:20240830T180000Z|"
                                                                     "DTSTART;VALUE=DATE:20250818|"
                                                                     "DTEND;VALUE=DATE:20250819"});
  EXPECT_TRUE(FEcrit);
  // A calendar holding nothing but a holiday counts as empty: the exporter answers false although
  // the same range has just given an event.
  o.IgnorerVide = true;
  Calendrier(ProfesseurImp, E.Professeur, o);
  EXPECT_FALSE(FEcrit);
}

TEST_F(IcalEmploi, SpringForwardArreteLaGeneration) {
  // Week 31 holds Sunday 30 March 2025; a course at 02h30 that Sunday.
  E.Libelle(0, H_Debut, u"02h30", 2.5 / 24);
  const uint32_t LParJour = E.B->ParametresGrille()->GetPlacesParJour();
  TypeCours c = E.B->XiCours()->Article(E.Maths);
  // Days are counted from zero starting at Monday, so Sunday is 6.
  const int32_t LDimanche = 6;
  // Places exist for working days only. Sunday has to be opened before a course can be put there.
  if (!E.B->ParametresGrille()->GetJoursOuvres(LDimanche))
    E.B->ParametresGrille()->SetJoursOuvres(LDimanche, true);
  // Counts the working days before Sunday, since closed days take up no places. With six open days
  // the rank is 6 and the course goes to 6 times the places of a day, the first place of Sunday,
  // whose start label was set to 02h30 above.
  int32_t LRang = 0;
  for (int32_t i = 0; i < LDimanche; ++i) LRang += E.B->ParametresGrille()->GetJoursOuvres(i);
  c.Place = uint32_t(LRang) * E.B->ParametresGrille()->GetPlacesParJour();
  E.B->XiCours()->Modifier(E.Maths, c);
  (void)LParJour;
  TOptions o;
  // Counted from 2 September 2024, week 30 runs from Monday 24 to Sunday 30 March 2025.
  o.Domaine = Semaines(30, 30);
  // Clocks in Paris jump from 02:00 to 03:00 that night, so 02:30 has no UTC equivalent. The
  // conversion raises and no calendar comes back.
  EXPECT_THROW(Calendrier(ProfesseurImp, E.Professeur, o), EExceptionFuseauHoraire);
  // Local output writes the hour as it is, without conversion, so the same lesson gives a normal
  // event.
  o.Utc = false;
  EXPECT_EQ(Evenements(Calendrier(ProfesseurImp, E.Professeur, o)).size(), 1u);
}

TEST_F(IcalEmploi, CoursAnnulesEtRecouvrement) {
  // Cancels Maths in week 2 alone, the middle of the three weeks exported: two events remain, or
  // three when cancelled ones are kept.
  E.Annuler(E.Maths, 2);
  TOptions o;
  o.Domaine = Semaines(1, 3);
  EXPECT_EQ(Evenements(Calendrier(ProfesseurImp, E.Professeur, o), {"UID"}).size(), 2u);
  o.AvecAnnules = true;
  const auto LTitres = Evenements(Calendrier(ProfesseurImp, E.Professeur, o), {"SUMMARY"});
  ASSERT_EQ(LTitres.size(), 3u);
  // Index 1 is week 2, as events follow the weeks. The teacher is not repeated in the title of the
  // teacher's own calendar.
  EXPECT_EQ(LTitres[1], "SUMMARY;LANGUAGE=fr:ANNULE : MATHEMATIQUES - 5A");
  EXPECT_EQ(LTitres[0], "SUMMARY;LANGUAGE=fr:MATHEMATIQUES - 5A");

  // Another course of the calendar on the same place: cancelled one dropped.
  const uint32_t LAutre = E.CreerCours(0, 1, u"PHYSIQUE", u"PH");
  // Without this link the new course would not belong to the teacher's calendar and could not
  // cover the cancelled lesson.
  E.Relier(LAutre, GR::Professeur, E.Professeur);
  o.SaufRecouvrement = true;
  // Three Maths and three new lessons make 6. The cancelled one of week 2 shares its place with
  // another, so it is dropped and 5 remain.
  EXPECT_EQ(Evenements(Calendrier(ProfesseurImp, E.Professeur, o), {"UID"}).size(), 5u);
  o.SaufRecouvrement = false;
  EXPECT_EQ(Evenements(Calendrier(ProfesseurImp, E.Professeur, o), {"UID"}).size(), 6u);
}

TEST_F(IcalEmploi, EleveHorsDesGroupesDuCours) {
  TOptions o;
  o.Domaine = Semaines(1, 1);
  E.Inscrire(GR::Classe, E.Classe);
  // In the class, not in the Latin part: Maths only.
  EXPECT_EQ(Evenements(Calendrier(EleveImp, E.Eleve, o), {"SUMMARY"}),
            std::vector<std::string>{"SUMMARY;LANGUAGE=fr:MATHEMATIQUES - DUPONT"});
  // Enrolment in the part adds the Latin lesson of the same week to the Maths one.
  E.Inscrire(GR::PartieDivision, E.Partie);
  EXPECT_EQ(Evenements(Calendrier(EleveImp, E.Eleve, o), {"SUMMARY"}).size(), 2u);
}

TEST_F(IcalEmploi, SansTitreNiLieu) {
  // The title elements feed LOCATION as well as SUMMARY, so clearing them removes both lines; the
  // UID count proves that the event itself is still there.
  FTitre.Effacer();
  TOptions o;
  o.Domaine = Semaines(1, 1);
  const UString t = Calendrier(ProfesseurImp, E.Professeur, o);
  EXPECT_EQ(Evenements(t, {"UID"}).size(), 1u);
  EXPECT_EQ(VersUtf8(t).find("SUMMARY"), std::string::npos);
  EXPECT_EQ(VersUtf8(t).find("LOCATION"), std::string::npos);
}

}  // namespace tessaron

namespace tessaron {

namespace ical_emploi_test {

// The DESCRIPTION line of the only course event of week 1.
std::string DescriptionIcal(const std::vector<std::string>& AEvenements) {
  // Events without a DESCRIPTION come as empty texts and are passed over. The cut is at the first
  // colon, which drops the property name and its parameters but keeps later ones, as in "Salle :
  // S1". With no description at all the result is empty.
  for (const std::string& e : AEvenements)
    if (!e.empty()) return e.substr(e.find(':') + 1);
  return {};
}

}  // namespace ical_emploi_test

using namespace ical_emploi_test;

TEST_F(IcalEmploi, NomsDesRessources) {
  TExportIcalEmploi x(&*E.B, Semaines(1, 1), FTitre, FDescription, U(Chemin("ics")), false, false,
                      false, false, nullptr, false);
  TypeEleve e = E.B->XiEleve()->Article(E.Eleve);
  // Once set, the birth date follows the pupil's name, day first: 03/05/2012.
  e.InfoNaissance.Date = EncoderDate(2012, 5, 3);
  E.B->XiEleve()->Modifier(E.Eleve, e);
  TypeResponsable r;
  E.B->XiResponsable()->ValeursParDefaut(r);
  // The leading blanks are deliberate: the expected name starts straight at the surname.
  r.Nom = u"  BERNARD";
  r.Prenoms = u"Paul Marie";
  const uint32_t LResponsable = E.R.Creer(E.B->XiResponsable(), r);
  TypePersonnel p;
  E.B->XiPersonnel()->ValeursParDefaut(p);
  p.Nom = u"ROUX";
  p.Prenom = u"Anne";
  const uint32_t LPersonnel = E.R.Creer(E.B->XiPersonnel(), p);
  // Several kinds read the same record: a parent and a guardian, or a staff member and a
  // president, give the same name. An unknown number, or a kind for which the exporter has no
  // name, gives an empty text and not an error.
  struct {
    TypeRessourceImp Ressource;
    const char16_t* Nom;
  } LCas[] = {{{E.Professeur, ProfesseurImp}, u"DUPONT Jean"},
              {{E.Groupe, GroupeImp}, u"G1"},
              {{E.Classe, ClasseImp}, u"5A"},
              {{E.Partie, PartieImp}, u"<5A> <Langues> Latin"},
              {{E.Salle, SalleImp}, u"S1"},
              {{E.Eleve, EleveImp}, u"MARTIN Lea 03/05/2012"},
              {{LResponsable, ParentImp}, u"BERNARD Paul Marie"},
              {{LResponsable, ResponsableImp}, u"BERNARD Paul Marie"},
              {{LPersonnel, PersonnelImp}, u"ROUX Anne"},
              {{LPersonnel, PresidentImp}, u"ROUX Anne"},
              {{LPersonnel + 1000, PersonnelImp}, u""},
              {{E.Classe, TDImp}, u""},
              {{E.Classe, MatiereImp}, u""}};
  for (const auto& k : LCas) EXPECT_EQ(x.NomRessource(k.Ressource), k.Nom) << VersUtf8(k.Nom);
  // The calendar's name is the resource's name behind a fixed prefix; the .ics files carry it too.
  EXPECT_EQ(x.NomCalendrier({E.Salle, SalleImp}), u"Emploi du Temps S1");
}

TEST_F(IcalEmploi, RenduDesProfesseursSelonSesOptions) {
  TypeCivilite c;
  E.B->XiCivilite()->ValeursParDefaut(c);
  c.Nom = u"M.";
  TypeProfesseur p = E.B->XiProfesseur()->Article(E.Professeur);
  p.NumeroCivilite = E.R.Creer(E.B->XiCivilite(), c);
  p.AbreviationNom = u"JD";
  E.B->XiProfesseur()->Modifier(E.Professeur, p);
  // With the teacher as the sole active element, the whole DESCRIPTION can be compared at once.
  FDescription.Effacer();
  FDescription.FProfesseur.Actif = true;
  TOptions o;
  o.Domaine = Semaines(1, 1);
  // An abbreviation, when asked for and not blank, replaces the name. When blank, the plain
  // surname is used, even if the first name was asked for too. The initial option shortens the
  // first name to "J.", and the title comes in front.
  struct {
    TypeRenduProf Options;
    bool Abreviation;
    const char* Attendu;
  } LCas[] = {
      {{}, true, "Professeur : DUPONT"},
      {{impAffProfAbrev}, true, "Professeur : JD"},
      {{impAffProfAbrev, impAffProfPrenom}, false, "Professeur : DUPONT"},  // blank abbreviation
      {{impAffProfPrenom}, true, "Professeur : DUPONT Jean"},
      {{impAffProfPrenom, impAffProfQueInitiale}, true, "Professeur : DUPONT J."},
      {{impAffProfCivilite}, true, "Professeur : M. DUPONT"},
      {{impAffProfCivilite, impAffProfPrenom}, true, "Professeur : M. DUPONT Jean"},
      {{impAffProfCivilite, impAffProfPrenom, impAffProfQueInitiale},
       true,
       "Professeur : M. DUPONT J."},
  };
  for (const auto& k : LCas) {
    // The record is read again on each turn so that just the abbreviation changes. The blank case
    // is one space, not an empty string.
    p = E.B->XiProfesseur()->Article(E.Professeur);
    p.AbreviationNom = k.Abreviation ? u"JD" : u" ";
    E.B->XiProfesseur()->Modifier(E.Professeur, p);
    FDescription.FRenduProf = k.Options;
    // Each element ends with a space, a backslash, the letter n and a space. The backslash pair is
    // iCalendar's escape for a line break inside a value, not a real one.
    EXPECT_EQ(
        DescriptionIcal(Evenements(Calendrier(ProfesseurImp, E.Professeur, o), {"DESCRIPTION"})),
        std::string(k.Attendu) + " \\n ")
        << k.Attendu;
  }
}

TEST_F(IcalEmploi, LibellesSingulierPlurielEtParties) {
  // Created here but linked to Maths only further down, so the first check still sees one room and
  // the singular labels.
  const uint32_t LAutreSalle = [&] {
    TypeSalle s;
    E.B->XiSalle()->ValeursParDefaut(s);
    s.Nom = u"A2";
    return E.R.Creer(E.B->XiSalle(), s);
  }();
  FDescription.Effacer();
  FDescription.FSalle.Actif = true;
  FDescription.FClasseGroupePartie.Actif = true;
  TOptions o;
  o.Domaine = Semaines(1, 1);
  // Captures by reference, so it follows the changes made to FDescription and to the course links
  // between calls.
  const auto Description = [&](TypeGenreRessourceImp g, uint32_t n) {
    return DescriptionIcal(Evenements(Calendrier(g, n, o), {"DESCRIPTION"}));
  };
  EXPECT_EQ(Description(SalleImp, E.Salle), "Classe : 5A \\n Salle : S1 \\n ");
  // The second room and the second class turn both labels to the plural. A2 is linked last and yet
  // listed before S1.
  E.Relier(E.Maths, GR::Salle, LAutreSalle);
  E.Relier(E.Maths, GR::Classe, E.AutreClasse);
  // Rooms sorted by name, plural labels; a room's calendar shows classes.
  EXPECT_EQ(Description(SalleImp, E.Salle), "Classes : 5A, 5B \\n Salles : A2, S1 \\n ");
  // Latin: a group and a part; on the part's calendar groups stay, the part
  // by its own name, then complete, then with its partition.
  struct {
    // No option shows the group and the part's bare name. Each option then adds the class, adds
    // the partition, keeps the parts alone, or leaves them out. Groups stand in square brackets,
    // parts in angle ones.
    TypeRenduClasseGroupePartie Options;
    const char* Attendu;
  } LCas[] = {
      {{}, "Groupe : [G1] \\n Partie de classe : <Latin> \\n "},
      {{impAffNomCompletPartie}, "Groupe : [G1] \\n Partie de classe : <5A> Latin \\n "},
      {{impAffNomCompletPartie, impAffNomPartieAvecPartition},
       "Groupe : [G1] \\n Partie de classe : <5A> <Langues> Latin \\n "},
      {{impAffUniquementNomPartie}, "Partie de classe : <Latin> \\n "},
      {{impAffAucunePartie}, "Groupe : [G1] \\n "},
  };
  for (const auto& k : LCas) {
    FDescription.FRenduClasseGroupePartie = k.Options;
    EXPECT_EQ(Description(PartieImp, E.Partie), k.Attendu) << k.Attendu;
  }
  // A group's calendar shows its groups through element 5 only.
  FDescription.FRenduClasseGroupePartie = {};
  // A group's own calendar leaves the group out of the class, group and part element, so nothing
  // is left to write until FAutresClassesGroupes is switched on.
  EXPECT_EQ(Description(GroupeImp, E.Groupe), "");
  FDescription.FAutresClassesGroupes.Actif = true;
  EXPECT_EQ(Description(GroupeImp, E.Groupe), "Groupe : [G1] \\n ");
}

}  // namespace tessaron

namespace tessaron {

// Each call of the write failing in turn, then the power cut after each:
// the calendar on disk is the old one or the new one whole, never a part;
// a failure raises and leaves no temporary file.
TEST_F(IcalEmploi, FichierEntierMalgreLesPannes) {
  const std::string LDossier = Chemin("ics");
  // The folder exists before the first simulated failure, so the old file can be put in place.
  std::filesystem::create_directories(LDossier);
  const std::string LFichier = LDossier + "/Emploi du Temps DUPONT Jean.ics";
  TOptions o;
  o.Domaine = Semaines(1, 1);
  // Expected content, taken from memory before any failure is simulated. The fixed clock makes it
  // identical to what each later run should write.
  const std::string LNouveau = VersUtf8(Calendrier(ProfesseurImp, E.Professeur, o));
  TypeListeRessourceImp l;
  l.Append({E.Professeur, ProfesseurImp});
  // Simulated file system over this folder; ParcourirPannes uses it with a step that puts the old
  // file back, the write itself and a check of the outcome.
  essai::TSystemeFichiersEssai fs(LDossier);
  essai::ParcourirPannes(
      fs, [&] { std::ofstream(LFichier, std::ios::binary) << "ancien"; },
      [&] {
        // Success needs both no exception and a true answer, so a write that merely answers false
        // is not taken for a finished one.
        bool LEcrit = false;
        // A folder the file system cannot stat gives false, not a raise.
        return essai::Reussit([&] {
                 TExportIcalEmploi x(&*E.B, o.Domaine, FTitre, FDescription, U(LDossier), false,
                                     true, false, false, nullptr, false);
                 LEcrit = x.GenererICAL(TListeExportIcalSco(l), {});
               }) &&
               LEcrit;
      },
      [&](const essai::TPanne& p, bool ok) {
        const std::string LContenu = Lire("ics/Emploi du Temps DUPONT Jean.ics");
        // Without a failure, or when the write reports success in spite of one, the new content is
        // required. Otherwise the old file is accepted too, but nothing shorter or mixed.
        if (p.Aucune() || (ok && p.Echec())) {
          EXPECT_EQ(LContenu, LNouveau) << p.Texte();
        } else {
          EXPECT_TRUE(LContenu == "ancien" || LContenu == LNouveau)
              << p.Texte() << ": " << LContenu;
        }
        // The folder is checked for leftovers after a failed call only. After a power cut the
        // program had no chance to remove its temporary file, so one may remain.
        if (p.Echec()) {
          for (const auto& f : std::filesystem::directory_iterator(LDossier))
            EXPECT_EQ(f.path().extension(), ".ics") << p.Texte() << ": " << f.path();
        }
      });
}

}  // namespace tessaron

namespace tessaron {

namespace ical_emploi_test {

// A progress that notes its calls and says "cancelled" from the second
// resource on.
class TProgressionIcalEssai : public TObjetInterfacable, public virtual IProgression {
 public:
  TS_CLASSE(TProgressionIcalEssai, TObjetInterfacable)
  TS_INTERFACES(IProgression)
  TProgressionIcalEssai() : TObjetInterfacable(true) {}
  // Stays false until a first step is counted, which lets the export begin before it is told to
  // stop.
  bool EstInterrompu() override { return Interrompre && Valeur >= 1; }
  void SetChangeTitre(const UString&) override {}
  void SetTexteInfoProgression(const UString&) override {}
  uint32_t GetValeur() override { return Valeur; }
  void SetValeur(uint32_t v) override { Valeur = v; }
  uint32_t GetValeurMin() override { return 0; }
  void SetValeurMin(uint32_t) override {}
  uint32_t GetValeurMax() override { return Max; }
  void SetValeurMax(uint32_t v) override { Max = v; }
  void Progresser(uint32_t d) override { Valeur += d; }
  void SetOptions(TCvPatienceOptions) override {}
  TCvPatienceOptions GetOptions() override { return {}; }
  bool EstVisible() override { return Visible; }
  void Afficher() override { Visible = true; }
  // Counts the closings, so the test can tell one from none or several.
  void Masquer() override {
    Visible = false;
    ++Fermetures;
  }
  bool Interrompre = false, Visible = false;
  uint32_t Valeur = 0, Max = 0;
  int Fermetures = 0;
};

// Hands out the same Progression at each request and keeps it afterwards, so the test can set it
// up before the export and read its counters once the export is over.
class TInstanciateurIcalEssai : public IInstanciateurProgression {
 public:
  IPtr<IProgression> Creer(const UString& ATitre, int32_t AFlags) override {
    Titre = ATitre;
    Flags = AFlags;
    return IPtr<IProgression>(Progression);
  }
  IPtr<TProgressionIcalEssai> Progression = Nouveau<TProgressionIcalEssai>();
  UString Titre;
  int32_t Flags = 0;
};

}  // namespace ical_emploi_test

using namespace ical_emploi_test;

TEST_F(IcalEmploi, ProgressionInterrompueEtFermee) {
  TypeListeRessourceImp l;
  l.Append({{E.Professeur, ProfesseurImp}, {E.Salle, SalleImp}, {E.Classe, ClasseImp}});
  // Each run gets its own factory and progress, so values and closings start from zero.
  const auto Generer = [&](bool AInterdire, bool AInterrompre) {
    auto i = std::make_shared<TInstanciateurIcalEssai>();
    i->Progression->Interrompre = AInterrompre;
    TExportIcalEmploi x(&*E.B, Semaines(1, 1), FTitre, FDescription, U(Chemin("ics")), false, true,
                        false, false, i, false);
    x.SetInterdireInterruption(AInterdire);
    // Removing the folder makes the later file counts those of this run alone, and requires the
    // export to create it again.
    std::filesystem::remove_all(Chemin("ics"));
    // An interrupted export still answers true: stopping on request is not treated as a failure.
    EXPECT_TRUE(x.GenererICAL(TListeExportIcalSco(l), {}));
    return i;
  };
  // Cancelled once a step is counted: the second resource's file is the
  // last; the progress is closed.
  auto i = Generer(false, true);
  EXPECT_EQ(i->Titre, u"Génération ICAL en cours...");
  EXPECT_EQ(i->Flags, 33);
  // The maximum is the number of resources, one step for each.
  EXPECT_EQ(i->Progression->Max, 3u);
  EXPECT_EQ(i->Progression->Fermetures, 1);
  // Two of the three files exist: the stop takes effect between resources.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Chemin("ics")), {}), 2);
  // Interruption forbidden: every resource, flags 16.
  i = Generer(true, true);
  EXPECT_EQ(i->Flags, 16);
  // The progress still says "cancelled" from the first step on, yet all three steps are counted,
  // so its answer has no effect when interruption is forbidden.
  EXPECT_EQ(i->Progression->Valeur, 3u);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Chemin("ics")), {}), 3);
}

}  // namespace tessaron
