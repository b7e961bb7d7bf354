// The school-life and grading parameter services: the half-day
// recomputations, the permission to enter open absences (all or nothing
// with the profiles and the absences it closes), the general average
// copied into every report, the page threshold, the meeting permissions
// and the dialling code rewrite. The absences' and contact details'
// services are doubles that note their calls and write through the tables
// as theirs would; the profiles' service is the base's own.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "school/interfaces/grading/ServiceSco_Bulletin.h"
#include "school/interfaces/life/ServiceSco_AbsenceEleve.h"
#include "school/interfaces/people/ServiceSco_AutorisationProfesseur.h"
#include "school/interfaces/people/ServiceSco_Coordonnees.h"
#include "school/interfaces/settings/ServiceSco_ParametresAbsence.h"
#include "school/interfaces/settings/ServiceSco_ParametresContact.h"
#include "school/interfaces/settings/ServiceSco_ParametresImpression.h"
#include "school/interfaces/settings/ServiceSco_ParametresNotation.h"
#include "school/interfaces/settings/ServiceSco_ParametresRencontres.h"
#include "school/model/grading/TablesScoBulletins.h"
#include "school/model/life/TableSco_AbsenceEleve.h"
#include "school/model/people/TableSco_AutorisationProfesseur.h"
#include "school/model/settings/ParametresAbsenceEleve.h"
#include "school/model/settings/ParametresContact.h"
#include "school/model/settings/ParametresImpression.h"
#include "school/model/settings/ParametresNotation.h"
#include "school/model/settings/ParametresRencontres.h"
#include "school/settings/ServicesParametres.h"
#include "school/settings/tests/TransactionsEcoleEssai.h"
#include "school/structure/tests/EcoleEssai.h"

namespace tessaron {
namespace test_parametres_vie_scolaire {

using essai_structure::TDouble;
using essai_structure::TEcoleEssai;

// Stands in for the absences' service. Each override notes its call before it touches a table, so
// a failure planted under that exact text in the journal's Echecs is raised with nothing yet
// written by that call.
class TAbsencesEssai : public TDouble, public TNonApplicable_IServiceAbsenceEleve {
 public:
  TS_CLASSE(TAbsencesEssai, TDouble)
  TS_INTERFACES(IServiceAbsenceEleve)
  using TDouble::TDouble;
  // The flags print as 0 or 1, and the two settings are read at the moment of the call.
  // "Recalculer 11 reglage 00" therefore means both arguments true while both settings are still
  // false, which is how a test sees whether the recomputation ran before or after the write.
  void RecalculerDJBulletinDesAbsences(bool ABrute, bool APersonnalise,
                                       const TypeOptionOperationTableau&) override {
    J->Noter("Recalculer " + std::to_string(ABrute) + std::to_string(APersonnalise) + " reglage " +
             std::to_string(B->ParametresAbsenceEleve()->GetDemiJourneeBruteBulletin()) +
             std::to_string(B->ParametresAbsenceEleve()->GetPriseEnCompteCoursCalculDansDJ()));
  }
  void Fermer(uint32_t ANumero, uint32_t APlace) override {
    J->Noter("Fermer " + N(ANumero) + " " + N(APlace));
    TypeAbsenceEleve r;
    B->XiAbsenceEleve()->LireExistant(ANumero, r);
    // The end comes from the row's own start, while APlace is only noted. An absence starting at
    // 10 ends at 11, a value that differs from the open marker and from the start + 2 of a closed
    // one, so a closing shows in the table.
    r.PlaceFin = r.PlaceDebut + 1;
    B->XiAbsenceEleve()->Modifier(ANumero, r);
  }
};

class TCoordonneesEssai : public TDouble, public TNonApplicable_IServiceCoordonnees {
 public:
  TS_CLASSE(TCoordonneesEssai, TDouble)
  TS_INTERFACES(IServiceCoordonnees)
  using TDouble::TDouble;
  // Reads the stored dialling code during the call, so the journal line tells which code was in
  // force while the numbers were being rewritten.
  IPtr<IResultat> MettreAJourIndicatifsTelephonique(const UString& AAncien, const UString& ANouvel,
                                                    const TypeOptionOperationTableau&) override {
    J->Noter("Indicatifs " + VersUtf8(AAncien) + " " + VersUtf8(ANouvel) + " reglage " +
             VersUtf8(B->ParametresContact()->GetIndicatifTelephonique()));
    return nullptr;
  }
};

class ParametresVieScolaire : public ::testing::Test {
 protected:
  // The doubles and the parameter services are registered with the same proxies and base, so a
  // call that a parameter service makes to the absences' or contact details' service lands in
  // E.Journal.
  ParametresVieScolaire() {
    using essai_structure::InscrireDouble;
    InscrireDouble<IServiceAbsenceEleve, TAbsencesEssai>(&E.Proxies, &*E.Base, &E.Journal);
    InscrireDouble<IServiceCoordonnees, TCoordonneesEssai>(&E.Proxies, &*E.Base, &E.Journal);
    CreerServicesParametres(&E.Proxies, nullptr, &*E.Base);
  }
  TParametresAbsenceEleve& P() { return *E.Base->ParametresAbsenceEleve(); }
  IPtr<IServiceParametresAbsence> S() { return E.Service<IServiceParametresAbsence>(); }
  // Starts run 10, 20, 30 in order of creation. A closed absence created second spans 20 to 22,
  // and the tests rely on that value.
  uint32_t Absence(bool AOuverte) {
    TypeAbsenceEleve r;
    E.Base->XiAbsenceEleve()->ValeursParDefaut(r);
    r.PlaceDebut = 10 * ++FAbsences;  // (pupil, start) is unique
    r.PlaceFin = AOuverte ? CPlaceFinAbsenceOuverte : r.PlaceDebut + 2;
    return E.Refs.Creer(E.Base->XiAbsenceEleve(), r);
  }
  // Gives the permission the same value on the teacher-mode and Internet sides, so a test that
  // later finds them different knows one side was missed. The counter keeps the labels distinct:
  // P1, P2.
  uint32_t Profil(bool AOuverte,
                  TypeOrigineCreationAutorisationProfesseur AOrigine = OCAPr_Utilisateur) {
    TypeAutorisationProfesseur r;
    E.Base->XiAutorisationProfesseur()->ValeursParDefaut(r);
    r.OrigineCreation = AOrigine;
    r.Libelle = u"P" + U(std::to_string(++FProfils));
    r.AutModeEnseignant.AutAbsence.SaisieAbsenceOuverte = AOuverte;
    r.AutInternet.AutAbsence.SaisieAbsenceOuverte = AOuverte;
    return E.Refs.Creer(E.Base->XiAutorisationProfesseur(), r);
  }
  // Reads one side at a time, teacher mode by default and Internet on request. A full check of a
  // profile needs two calls.
  bool PeutOuvrir(uint32_t AProfil, bool AInternet = false) {
    const TypeAutorisationProfesseur r = E.Base->XiAutorisationProfesseur()->Article(AProfil);
    return (AInternet ? r.AutInternet : r.AutModeEnseignant).AutAbsence.SaisieAbsenceOuverte;
  }
  uint32_t Fin(uint32_t AAbsence) { return E.Base->XiAbsenceEleve()->Article(AAbsence).PlaceFin; }
  std::vector<std::string> Appels(const char* APrefixe) { return E.Journal.De(APrefixe); }

  // GoogleTest builds a new fixture for each test, so the base, the journal and both counters
  // start afresh and the places and labels above are predictable.
  TEcoleEssai E;
  uint32_t FAbsences = 0;
  uint32_t FProfils = 0;
};

// The raw rule recomputes before it is written, the courses' rule after,
// and only for a new value.
TEST_F(ParametresVieScolaire, LesRecalculsDesDemiJournees) {
  // Brute and Cours are the settings before the action, BruteApres and CoursApres those expected
  // after it, and Attendus the exact recomputation lines, empty when none may run.
  struct Cas {
    const char* Nom;
    bool Brute, Cours;
    std::function<void(IServiceParametresAbsence&)> Agir;
    std::vector<std::string> Attendus;
    bool BruteApres, CoursApres;
  };
  // In "Recalculer 10 reglage 11" the first digit is the raw rule, on in that case, and the second
  // is the false passed last. The final 11 shows the courses' setting already written. For the raw
  // rule the line ends in 00, the old settings. The last case passes false as its second argument
  // and so changes the setting without recomputing.
  const Cas cas[] = {
      {"brute inchangée",
       false,
       false,
       [](auto& s) { s.ModifierDemiJourneeBruteBulletin(false, true); },
       {},
       false,
       false},
      {"brute changée, recalcul avant",
       false,
       false,
       [](auto& s) { s.ModifierDemiJourneeBruteBulletin(true, true); },
       {"Recalculer 11 reglage 00"},
       true,
       false},
      {"cours inchangés",
       false,
       true,
       [](auto& s) { s.ModifierPriseEnCompteCoursCalculDansDJ(true, true, false); },
       {},
       false,
       true},
      {"cours changés, recalcul après sous la règle brute",
       true,
       false,
       [](auto& s) { s.ModifierPriseEnCompteCoursCalculDansDJ(true, true, false); },
       {"Recalculer 10 reglage 11"},
       true,
       true},
      {"cours changés sans recalcul",
       false,
       false,
       [](auto& s) { s.ModifierPriseEnCompteCoursCalculDansDJ(true, false, true); },
       {},
       false,
       true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // Set directly on the parameters, not through the service, so preparing a case triggers no
    // recomputation. Both are set each time because the cases share one base.
    P().SetDemiJourneeBruteBulletin(c.Brute);
    P().SetPriseEnCompteCoursCalculDansDJ(c.Cours);
    // Without this, the line noted by one case would still be there for the next, and a case that
    // expects no recomputation would fail.
    E.Journal.Appels.clear();
    c.Agir(*S());
    EXPECT_EQ(Appels("Recalculer"), c.Attendus);
    EXPECT_EQ(P().GetDemiJourneeBruteBulletin(), c.BruteApres);
    EXPECT_EQ(P().GetPriseEnCompteCoursCalculDansDJ(), c.CoursApres);
  }
}

// Forbidden: every profile loses the permission on both sides, the open
// absences are closed at the place the absences' service gives, the closed
// one is left; allowed: every profile gains it, no absence is touched.
TEST_F(ParametresVieScolaire, LesAbsencesOuvertes) {
  // The profiles' own service writes them, the predefined one too.
  const uint32_t p1 = Profil(true), p2 = Profil(false, OCAPr_Pre_Profil1);
  // The closed absence is created between the two open ones, so the closing has to pick by the
  // open marker and not by position.
  const uint32_t o1 = Absence(true), f = Absence(false), o2 = Absence(true);
  // The setting must start as allowed for the next call to be a real change from allowed to
  // forbidden.
  P().SetSaisieAbsOuverteAutorisee(true);
  S()->ModifierSaisieAbsOuverteAutorisee(false);
  EXPECT_FALSE(P().GetSaisieAbsOuverteAutorisee());
  // p1 starts with the permission and p2 without it, and both must end without it on both sides.
  for (uint32_t p : {p1, p2}) {
    EXPECT_FALSE(PeutOuvrir(p)) << p;
    EXPECT_FALSE(PeutOuvrir(p, true)) << p;
  }
  // Pins the order of the closings as well as their number: o1 then o2, each with 0 as the place,
  // and no line for f.
  EXPECT_EQ(Appels("Fermer"), (std::vector<std::string>{"Fermer " + std::to_string(o1) + " 0",
                                                        "Fermer " + std::to_string(o2) + " 0"}));
  // f starts at 20 and was made to end at 22. Had it been closed too, the double would have left
  // 21.
  EXPECT_EQ(Fin(f), 22u);

  // Drops the two closings noted above, so the empty check below speaks of the second call alone.
  E.Journal.Appels.clear();
  S()->ModifierSaisieAbsOuverteAutorisee(true);
  EXPECT_TRUE(PeutOuvrir(p1));
  EXPECT_TRUE(PeutOuvrir(p2, true));
  EXPECT_TRUE(Appels("Fermer").empty());
}

// A failure half-way (the second absence's closing) leaves the setting,
// every profile and every absence as they were.
TEST_F(ParametresVieScolaire, UnEchecEnCoursDeRouteNeLaisseRien) {
  const uint32_t p1 = Profil(true), p2 = Profil(true);
  const uint32_t o1 = Absence(true), o2 = Absence(true);
  P().SetSaisieAbsOuverteAutorisee(true);
  // Must outlive the service's call, since the checks below need the writes made before the
  // failure to be undone.
  essai_parametres::TTransactionsEcoleEssai LTransactions(E);
  // The text has to match what the double notes, character for character, number and place
  // included. Naming o2 lets the closing of o1 go through first, so there is something to undo.
  E.Journal.Echecs.insert("Fermer " + std::to_string(o2) + " 0");
  EXPECT_ANY_THROW(S()->ModifierSaisieAbsOuverteAutorisee(false));
  EXPECT_EQ(Appels("Fermer").size(), 2u);  // the first closed, then the failure
  EXPECT_TRUE(P().GetSaisieAbsOuverteAutorisee());
  EXPECT_TRUE(PeutOuvrir(p1));
  EXPECT_TRUE(PeutOuvrir(p2, true));
  // The double had already written 11 as the end of o1, its start 10 plus one. Finding the open
  // marker again proves that write was undone.
  EXPECT_EQ(Fin(o1), CPlaceFinAbsenceOuverte);
  EXPECT_EQ(Fin(o2), CPlaceFinAbsenceOuverte);
}

// Every report takes the switch, those made with it on included.
TEST_F(ParametresVieScolaire, LaMoyenneGeneraleDansChaqueBulletin) {
  auto LBulletins = E.Service<IServiceBulletin>();
  uint32_t a = 0, b = 0;
  LBulletins->Creer(u"A", a);
  LBulletins->Creer(u"B", b);
  for (uint32_t n : {a, b}) {
    TypeBulletin r = E.Base->XiBulletin()->Article(n);
    // Report a starts with the average shown and b without it, so whichever value the service
    // copies, at least one report would betray a missed write.
    r.AfficherMoyenneGenerale = n == a;
    E.Base->XiBulletin()->Modifier(n, r);
  }
  auto s = E.Service<IServiceParametresNotation>();
  s->ModifierAfficherMoyenneGenerale(false);
  EXPECT_FALSE(E.Base->ParametresNotation()->GetAfficherMoyenneGenerale());
  for (uint32_t n : {a, b}) EXPECT_FALSE(E.Base->XiBulletin()->Article(n).AfficherMoyenneGenerale);
  s->ModifierAfficherMoyenneGenerale(true);
  for (uint32_t n : {a, b}) EXPECT_TRUE(E.Base->XiBulletin()->Article(n).AfficherMoyenneGenerale);
}

// Two small services share this test. The inputs are chosen so that a value written to the wrong
// place, or one that should be ignored, shows up in the settings.
TEST_F(ParametresVieScolaire, LImpressionEtLesRencontres) {
  auto i = E.Service<IServiceParametresImpression>();
  i->ModifierSeuilAlarmeSurNombrePages(6);
  i->ModifierSeuilAlarmeSurNombrePages(0);  // ignored
  EXPECT_EQ(E.Base->ParametresImpression()->GetSeuilAlarmeNombrePages(), 6u);
  // The first set belongs to the services and the second to the sub-services. Two different
  // options are used so that a swap would be caught.
  i->ModifierOptionsImpressionServiceReleve(TypeOptionsImpressionServiceReleve{OISR_Absent},
                                            TypeOptionsImpressionServiceReleve{OISR_CoeffNul});
  EXPECT_EQ(E.Base->ParametresImpression()->GetOptionsImpressionServiceReleve(
                TypeGenreServiceReleve::ServiceReleve),
            TypeOptionsImpressionServiceReleve{OISR_Absent});
  EXPECT_EQ(E.Base->ParametresImpression()->GetOptionsImpressionServiceReleve(
                TypeGenreServiceReleve::SousServiceReleve),
            TypeOptionsImpressionServiceReleve{OISR_CoeffNul});

  auto r = E.Service<IServiceParametresRencontres>();
  TParametresRencontres& p = *E.Base->ParametresRencontres();
  // Keeps the parents' value as found, so the checks hold whatever the default is.
  const bool LParent = p.GetAutoriserPasDeRencontreParent();
  r->ModifierAutoriserPasDeRencontre(TypeParametresRencontre::Professeur, true);
  EXPECT_TRUE(p.GetAutoriserPasDeRencontreProf());
  EXPECT_EQ(p.GetAutoriserPasDeRencontreParent(), LParent);
  // A value that is neither the teachers' nor the parents' choice must not fall through to the
  // parents. The opposite of the present value is passed, so any write there would show.
  r->ModifierAutoriserPasDeRencontre(static_cast<TypeParametresRencontre>(2), !LParent);
  EXPECT_EQ(p.GetAutoriserPasDeRencontreParent(), LParent);
  r->ModifierLegendePourVoeu(TypeParametresRencontre::Parent, TypeVoeuRencontre::Souhaite, u"S");
  EXPECT_EQ(p.GetLegendesParent(TypeVoeuRencontre::Souhaite), u"S");
}

// "+32" without the rewrite changes the setting alone; with it the stored
// numbers go from the old code to the new one first.
TEST_F(ParametresVieScolaire, LIndicatifTelephonique) {
  auto s = E.Service<IServiceParametresContact>();
  E.Base->ParametresContact()->SetIndicatifTelephonique(u"+33");
  s->ModifierIndicatifTelephonique(u"+32", false);
  EXPECT_EQ(E.Base->ParametresContact()->GetIndicatifTelephonique(), u"+32");
  // With false as second argument the stored numbers are left alone, so the contact details'
  // service is not called at all.
  EXPECT_TRUE(Appels("Indicatifs").empty());
  s->ModifierIndicatifTelephonique(u"+41", true);
  EXPECT_EQ(E.Base->ParametresContact()->GetIndicatifTelephonique(), u"+41");
  // The trailing +32 is the setting as read during the rewrite: the new code is stored only once
  // the numbers have been converted.
  EXPECT_EQ(Appels("Indicatifs"), std::vector<std::string>{"Indicatifs +32 +41 reglage +32"});
  // The rewrite refused: the code stays.
  E.Journal.Echecs.insert("Indicatifs +41 +1 reglage +41");
  // The rewrite raises before the setting is written, so +41 remains, and the caller gets the
  // exception.
  EXPECT_ANY_THROW(s->ModifierIndicatifTelephonique(u"+1", true));
  EXPECT_EQ(E.Base->ParametresContact()->GetIndicatifTelephonique(), u"+41");
}

}  // namespace test_parametres_vie_scolaire
}  // namespace tessaron
