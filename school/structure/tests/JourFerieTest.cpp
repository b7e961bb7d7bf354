// The public holidays service over a small school (1 September 2025 to
// 3 July 2026) with recording doubles of the substitutes, frequencies,
// absences and year services (the real establishments service): the date changes as a table,
// the merge, the clipping to the year, the locked weeks, the flags of each
// caller, a failure that rolls back before the make-room lock is released,
// and the academy operation with its right.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "essais/RefusEssai.h"
#include "foundation/noyau/FormatDate.h"
#include "school/interfaces/life/ServiceSco_AbsenceEleve.h"
#include "school/interfaces/life/ServiceSco_AbsenceInternat.h"
#include "school/interfaces/life/ServiceSco_Retard.h"
#include "school/interfaces/settings/ServiceSco_ParametresAnnee.h"
#include "school/interfaces/structure/ServiceSco_GestionFrequences.h"
#include "school/interfaces/structure/ServiceSco_JourFerie.h"
#include "school/interfaces/timetable/ServiceSco_AbsenceRessource.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresConfiguration.h"
#include "school/model/structure/TableSco_Etablissement.h"
#include "school/model/structure/TableSco_JourFerie.h"
#include "school/queries/core/RequetesDomaines.h"
#include "school/structure/ChangementJoursFeries.h"
#include "school/structure/tests/EcoleEssai.h"

namespace tessaron {

// The academy test hands this declaration to TAppelantDistant, to call the holidays service
// through a connection that holds the modification right and no more.
const TDeclarationService& DeclarationServiceJourFerie();

namespace jour_ferie_test {

using essai_structure::InscrireDouble;
using essai_structure::TDouble;

// A day of the school year 2025-2026.
TDateTime J(int32_t AMois, int32_t AJour) {
  // Months 8 to 12 fall in 2025 and months 1 to 7 in 2026. So J(8, 20) lies before the school
  // year, which starts on J(9, 1), and J(7, 20) lies after its end on J(7, 3). A day of August
  // 2026 cannot be written this way.
  return EncoderDate(AMois >= 8 ? 2025 : 2026, AMois, AJour);
}
// Day and month are enough for the comparisons, since J gives each month a single year. Neither
// the year nor an hour inside the date appears in the text.
std::string Texte(TDateTime ADate) {
  return VersUtf8(FormaterDate(u"dd/mm", ADate.Valeur));
}
std::string Texte(const TypeDomaine& ADomaine) {
  return VersUtf8(ADomaine.ToString());
}

// In the doubles J is the inherited journal, which hides the date function J of this namespace.
// Each overridden call leaves one line there, and the tests compare those lines and their order.
class TSubstitutsEssai : public TDouble, public TNonApplicable_IServiceSubstitut {
 public:
  TS_CLASSE(TSubstitutsEssai, TDouble)
  TS_INTERFACES(IServiceSubstitut)
  using TDouble::TDouble;
  void VerrouillerMajAnnulationsPourFairePlace() override { J->Noter("Verrouiller"); }
  // The holidays as the lock's release finds them: after the rollback.
  void DeverrouillerMajAnnulationsPourFairePlace() override {
    // The count is read from the table at the moment of the call, so the line tells which state
    // the release saw. In the failure test "Deverrouiller 1" means Pont is whole again. Released
    // before the rollback, it would see Pont cut in two plus week 12, so 3.
    J->Noter("Deverrouiller " + std::to_string(B->XiJourFerie()->NbArticles()));
  }
  void TransformerCoursDeSubstitutionEnExceptionnels(const TAssociationCardinalDomaine*&) override {
    J->Noter("Transformer");
  }
  void SupprimerCoursDeSubstitutionEtAnnulationsEntreLesDates(
      TDateTime x, TDateTime y, const TypeCausesAnnulationCours& c) override {
    // A bool turned to text gives 1 or 0, so the line ends with three digits for absence, manual
    // and temporary, in that order. " 110" means the set holds the first two causes and not the
    // temporary one.
    J->Noter("SupprimerSubstituts " + Texte(x) + "-" + Texte(y) + " " +
             std::to_string(c.Contient(cacAbsence)) + std::to_string(c.Contient(cacManuelle)) +
             std::to_string(c.Contient(cacTemporaire)));
  }
};

class TFrequencesEssai : public TDouble, public TNonApplicable_IServiceGestionFrequences {
 public:
  TS_CLASSE(TFrequencesEssai, TDouble)
  TS_INTERFACES(IServiceGestionFrequences)
  using TDouble::TDouble;
  void MajDomainesFrequencesApresModifSemainesFeriees(const TypeDomaine& a, const TypeDomaine& n,
                                                      bool r, bool d, bool& ADeposes) override {
    // The line holds the holiday weeks before, the holiday weeks after, then two digits for r and
    // d. " 01" thus reads as r false and d true.
    J->Noter("Frequences " + Texte(a) + " " + Texte(n) + " " + std::to_string(r) +
             std::to_string(d));
    // Set on every call, so a test can check that this output travels back through the holidays
    // service to its own caller.
    ADeposes = true;
  }
};

// A single object stands behind four interfaces, so their calls land in one journal and their
// relative order can be checked.
class TAbsencesEssai : public TDouble,
                       public TNonApplicable_IServiceAbsenceEleve,
                       public TNonApplicable_IServiceRetard,
                       public TNonApplicable_IServiceAbsenceInternat,
                       public TNonApplicable_IServiceAbsenceRessource {
 public:
  TS_CLASSE(TAbsencesEssai, TDouble)
  TS_INTERFACES(IServiceAbsenceEleve, IServiceRetard, IServiceAbsenceInternat,
                IServiceAbsenceRessource)
  using TDouble::TDouble;
  void ConvertirSuivantJoursOuvresEtFeries(bool ABulletin) override {
    J->Noter("AbsencesEleves " + std::to_string(ABulletin));
  }
  // Lateness and boarding absences share this version without a parameter, and one override
  // answers for both. A complete repercussion therefore notes "RetardsEtInternat" twice in a row.
  void ConvertirSuivantJoursOuvresEtFeries() override { J->Noter("RetardsEtInternat"); }
  void CreerLesAnnulationsCoursManquantesDues() override { J->Noter("AnnulationsDues"); }
};

class TAnneeEssai : public TDouble, public TNonApplicable_IServiceParametresAnnee {
 public:
  TS_CLASSE(TAnneeEssai, TDouble)
  TS_INTERFACES(IServiceParametresAnnee)
  using TDouble::TDouble;
  // The dates are noted but not written to the base: after this call ParametresAnnee still starts
  // on 1 September. The four digits are f, c, s and n, in that order.
  void AffecterPremiereDateEtDerniere(TDateTime p, TDateTime d, bool f, bool c, bool s, bool n,
                                      std::vector<TypePartiesAvecDatesDEleve>& AErreurs) override {
    J->Noter("Dates " + Texte(p) + "-" + Texte(d) + " " + std::to_string(f) + std::to_string(c) +
             std::to_string(s) + std::to_string(n));
    // One entry with pupil number 0 is returned, enough for a test to see that the error list
    // reaches the caller of the holidays service.
    AErreurs = {{.NumeroEleve = 0, .ListeParties = {}}};
  }
};

class JoursFeries : public ::testing::Test {
 protected:
  JoursFeries() {
    TParametresAnnee* a = E.Base->ParametresAnnee();
    a->SetPremiereDate(J(9, 1));
    a->SetDerniereDate(J(7, 3));
    InscrireDouble<IServiceSubstitut, TSubstitutsEssai>(&E.Proxies, &*E.Base, &E.Journal);
    InscrireDouble<IServiceGestionFrequences, TFrequencesEssai>(&E.Proxies, &*E.Base, &E.Journal);
    // The cast chooses one of the four interfaces as the way to IInterface. InscrireDouble serves
    // one interface per double, so this object is registered by hand: the loop puts the same
    // pointer behind one proxy for each identifier.
    IPtr<IInterface> LAbsences(
        static_cast<IServiceAbsenceEleve*>(Nouveau<TAbsencesEssai>(&*E.Base, &E.Journal).get()));
    for (const TGUID& g : {IServiceAbsenceEleve::IID, IServiceRetard::IID,
                           IServiceAbsenceInternat::IID, IServiceAbsenceRessource::IID}) {
      IPtr<IProxyServiceInvocable> p = Nouveau<essai_structure::TProxyDouble>(g);
      p->SetService(LAbsences);
      E.Proxies.AjouterProxy(p);
    }
    InscrireDouble<IServiceParametresAnnee, TAnneeEssai>(&E.Proxies, &*E.Base, &E.Journal);
    S = E.Service<IServiceJourFerie>();
  }
  // The service is let go while E, which holds the base and the proxies, still stands. Declaring S
  // after E keeps the same order, so don't swap the two members.
  ~JoursFeries() override { S = nullptr; }

  // Writes straight to the table, past the service: nothing is merged, clipped or checked against
  // locks. That lets a test start from overlapping holidays or from days outside the year. Returns
  // the new record's number.
  uint32_t Ferie(TDateTime ADebut, TDateTime AFin, const UString& ALibelle = {}) {
    TypeJourFerie r;
    T()->ValeursParDefaut(r);
    r.DateDebut = ADebut;
    r.DateFin = AFin;
    r.Libelle = ALibelle;
    return T()->CreerArticle(r);
  }
  TXiJourFerie* T() { return E.Base->XiJourFerie(); }
  void Vider() {
    std::vector<uint32_t> v;
    // The numbers are copied first, because deleting while walking through the table would change
    // what the loop runs over.
    for (uint32_t n : *T()) v.push_back(n);
    for (uint32_t n : v) T()->Supprimer(n);
  }
  // "dd/mm-dd/mm label" by first day, "; " between.
  std::string Feries() {
    std::vector<TypeJourFerie> v;
    for (uint32_t n : *T()) v.push_back(T()->Article(n));
    // Sorting makes the text independent of the order of the records. Two holidays with the same
    // first day would come out in no fixed order, so expected texts should avoid that. An empty
    // table gives an empty text.
    std::sort(v.begin(), v.end(),
              [](const auto& x, const auto& y) { return x.DateDebut.Valeur < y.DateDebut.Valeur; });
    std::string r;
    for (const TypeJourFerie& f : v)
      r += (r.empty() ? "" : "; ") + Texte(f.DateDebut) + "-" + Texte(f.DateFin) +
           (f.Libelle.empty() ? "" : " " + VersUtf8(f.Libelle));
    return r;
  }
  // The dates of week ASemaine, Monday to Sunday.
  TypeIntervalDateTime Semaine(int32_t ASemaine) {
    // Dates count in days and both ends of an interval belong to it, so Monday plus 6 covers seven
    // days.
    const TDateTime d = E.Base->ParametresAnnee()->DateDebutSemaine(ASemaine);
    return {d, d + 6.0};
  }
  int32_t SemaineDe(TDateTime ADate) {
    // The call fills LDans but the helper doesn't look at it, so pass a date inside the school
    // year.
    bool LDans = false;
    return E.Base->ParametresAnnee()->NumeroSemaineDeDate(ADate, LDans);
  }
  void Verrouiller(int32_t ASemaine) {
    TypeDomaine d;
    // The domain is built from nothing and holds one week, so a second call would set a lock on
    // its own week and not on both.
    d.AjouterSemaine(ASemaine);
    E.Base->ParametresConfiguration()->SetDomaineVerrouSemaines(d);
  }
  bool ModifierLesDates(const TIntervalDatetimeDynArray& R, const TIntervalDatetimeDynArray& A,
                        bool AAccepter = false,
                        const std::vector<TypeVacanceScolaire>& ALibelles = {}) {
    bool LDeposes = false;
    // The three flags after AAccepter stay false here. Tests that need them call the service
    // directly. The result tells what the frequencies double answered through ADeposes.
    S->ModifierLesDatesFeriees(R, A, AAccepter, false, false, false, ALibelles, LDeposes);
    return LDeposes;
  }

  essai_structure::TEcoleEssai E;
  IPtr<IServiceJourFerie> S;
};

// Removals cut the holidays they meet, additions create the days no holiday
// starts or ends on, then touching holidays merge.
TEST_F(JoursFeries, LesChangementsDeDates) {
  struct TCas {
    const char* Nom;
    std::vector<std::tuple<TDateTime, TDateTime, UString>> Avant;
    TIntervalDatetimeDynArray Retraits, Ajouts;
    std::vector<TypeVacanceScolaire> Libelles;
    std::string Apres;
  };
  // Some results traced: 1-10 May without 3-5 May leaves 1-2 and 6-10, both with the label. 1-5
  // May followed by 6-8 becomes 1-8, which no longer equals the table's 6-8, so "Ascension" is not
  // used. 20 December to 4 January equals its entry whole and takes "Noël". A day both removed and
  // added stays a holiday.
  const TCas LCas[] = {
      {"3-5 mai retirés de 1-10 mai",
       {{J(5, 1), J(5, 10), u"Pont"}},
       {{J(5, 3), J(5, 5)}},
       {},
       {},
       "01/05-02/05 Pont; 06/05-10/05 Pont"},
      {"un férié dans les jours retirés disparaît",
       {{J(5, 4), J(5, 5), u""}},
       {{J(5, 1), J(5, 10)}},
       {},
       {},
       ""},
      {"le début retiré", {{J(5, 1), J(5, 10), u""}}, {{J(4, 28), J(5, 3)}}, {}, {}, "04/05-10/05"},
      {"la fin retirée", {{J(5, 1), J(5, 10), u""}}, {{J(5, 8), J(5, 12)}}, {}, {}, "01/05-07/05"},
      {"1-10 mai ajoutés entre un férié du 1er et un du 10: un seul",
       {{J(5, 1), J(5, 3), u"Fête"}, {J(5, 8), J(5, 10), u""}},
       {},
       {{J(5, 1), J(5, 10)}},
       {},
       "01/05-10/05 Fête"},
      {"contigus: fusionnés (le libellé d'une période qui n'est plus entière n'est pas pris)",
       {{J(5, 1), J(5, 5), u""}},
       {},
       {{J(5, 6), J(5, 8)}},
       {{{J(5, 6), J(5, 8)}, u"Ascension"}},
       "01/05-08/05"},
      {"un jour d'écart: deux",
       {{J(5, 1), J(5, 5), u"A"}},
       {},
       {{J(5, 7), J(5, 8)}},
       {},
       "01/05-05/05 A; 07/05-08/05"},
      {"hors de l'année: rien", {}, {}, {{J(7, 10), J(7, 20)}}, {}, ""},
      {"à cheval sur la fin de l'année: coupé", {}, {}, {{J(7, 1), J(7, 20)}}, {}, "01/07-03/07"},
      {"retirés et ajoutés à la fois: gardés",
       {{J(5, 1), J(5, 10), u"P"}},
       {{J(5, 1), J(5, 10)}},
       {{J(5, 1), J(5, 10)}},
       {},
       "01/05-10/05 P"},
      {"le libellé de la table des vacances, sans accents ni casse près",
       {{J(2, 14), J(2, 22), u"hiver"}},
       {},
       {{J(12, 20), J(1, 4)}},
       {{{J(12, 20), J(1, 4)}, u"Noël"}, {{J(2, 14), J(2, 22)}, u"Hiver"}},
       "20/12-04/01 Noël; 14/02-22/02 hiver"},
      {"une date qui n'est pas un nombre: l'intervalle ignoré",
       {{J(5, 1), J(5, 2), u""}},
       {{TDateTime(std::nan("")), J(5, 10)}},
       {{J(5, 4), TDateTime(std::nan(""))}},
       {},
       "01/05-02/05"},
      {"des dates hors de toute plage: bornées",
       {{J(5, 1), J(5, 2), u""}},
       {{TDateTime(-1e300), TDateTime(1e300)}},
       {},
       {},
       ""},
      {"des heures dans les dates: des jours entiers",
       {},
       {},
       {{J(5, 1) + 0.5, J(5, 2) + 0.25}},
       {},
       "01/05-02/05"},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // The rows share one base, so the holidays of the row before must go first. The journal may
    // keep growing, as only the table is compared here.
    Vider();
    for (const auto& [d, f, l] : c.Avant) Ferie(d, f, l);
    ModifierLesDates(c.Retraits, c.Ajouts, false, c.Libelles);
    EXPECT_EQ(Feries(), c.Apres);
  }
}

// 6 May follows 5 May and 7-12 overlaps 6-8, so the first three become 1-12 May. The first of them
// has no label, and the earliest one found, "Ascension", wins over "Autre". 13 May is free, which
// keeps 14-15 apart.
TEST_F(JoursFeries, RegrouperFusionneLesContigusEtGardeUnLibelle) {
  const uint32_t a = Ferie(J(5, 1), J(5, 5));
  Ferie(J(5, 6), J(5, 8), u"Ascension");
  Ferie(J(5, 7), J(5, 12), u"Autre");
  Ferie(J(5, 14), J(5, 15));
  S->Regrouper();
  EXPECT_EQ(Feries(), "01/05-12/05 Ascension; 14/05-15/05");
  // The merge extends the earliest record instead of creating a new one, so its number stays
  // valid.
  EXPECT_TRUE(T()->ArticleExiste(a));
}

// Both ends are clipped, also for a holiday that spans the whole year.
TEST_F(JoursFeries, VerifierPourAnneeSupprimeEtCoupe) {
  // 20-25 August and 20-25 July lie wholly outside the year and are deleted. 28 August to 3
  // September keeps 1-3 September, and 1-10 July keeps 1-3 July.
  Ferie(J(8, 20), J(8, 25), u"avant");
  Ferie(J(8, 28), J(9, 3), u"début");
  Ferie(J(7, 1), J(7, 10), u"fin");
  Ferie(J(7, 20), J(7, 25), u"après");
  S->VerifierPourAnnee(false, false, {});
  EXPECT_EQ(Feries(), "01/09-03/09 début; 01/07-03/07 fin");
  EXPECT_TRUE(E.Journal.De("Frequences").empty());

  Vider();
  // Read before the holiday is written: it is the "before" side that the service compares with the
  // weeks it finds afterwards. Read later, both sides would be equal and no change would be seen.
  const TypeDomaine LAnciennes = E.Base->RequetesDomaines()->DomaineSemainesChomees();
  Ferie(J(8, 20), J(7, 31), u"tout");
  S->VerifierPourAnnee(true, true, LAnciennes);
  EXPECT_EQ(Feries(), "01/09-03/07 tout");
  // Every week is a holiday now: the frequencies follow, without repercussion.
  ASSERT_EQ(E.Journal.De("Frequences").size(), 1u);
  EXPECT_TRUE(E.Journal.De("Frequences")[0].ends_with(" 01")) << E.Journal.De("Frequences")[0];
}

// The repercussion stage, in its order, once the complete holiday weeks
// change; a holiday that fills no week leaves the frequencies alone.
TEST_F(JoursFeries, LaRepercussionSuitLesSemainesCompletes) {
  // A full week, Monday to Sunday, is needed for the set of holiday weeks to change. The expected
  // "after" domain is the one before plus week 10.
  const TypeIntervalDateTime w = Semaine(10);
  const TypeDomaine LAvant = E.Base->RequetesDomaines()->DomaineSemainesChomees();
  TypeDomaine LApres = LAvant;
  LApres.AjouterSemaine(10);
  bool LDeposes = false;
  S->ModifierLesDatesFeriees({}, {w}, false, true, true, false, {}, LDeposes);
  EXPECT_TRUE(LDeposes);
  const std::string x = Texte(w.DateDebut) + "-" + Texte(w.DateFin);
  // The exact count matters as much as the lines: an extra call would fail here. The lock opens
  // the list and its release closes it, with one holiday in the table.
  ASSERT_EQ(E.Journal.Appels.size(), 7u);
  EXPECT_EQ(E.Journal.Appels[0], "Verrouiller");
  EXPECT_EQ(E.Journal.Appels[1], "SupprimerSubstituts " + x + " 110");
  EXPECT_EQ(E.Journal.Appels[2], "Frequences " + Texte(LAvant) + " " + Texte(LApres) + " 11");
  EXPECT_EQ(E.Journal.Appels[3], "AbsencesEleves 1");
  EXPECT_EQ(E.Journal.Appels[4], "RetardsEtInternat");
  EXPECT_EQ(E.Journal.Appels[5], "RetardsEtInternat");
  EXPECT_EQ(E.Journal.Appels[6], "Deverrouiller 1");

  E.Journal.Appels.clear();
  // Taking the Monday out leaves week 10 incomplete, so the holiday weeks change again and the
  // frequencies are called. Of this test's three calls, this is the one that gives a day back, and
  // the one that notes "AnnulationsDues".
  S->ModifierLesDatesFeriees({{w.DateDebut, w.DateDebut}}, {{J(5, 1), J(5, 1)}}, false, false,
                             false, false, {}, LDeposes);
  EXPECT_EQ(E.Journal.De("Frequences").size(), 1u);  // week 10 given back
  EXPECT_EQ(E.Journal.De("AnnulationsDues").size(), 1u);
  E.Journal.Appels.clear();
  S->ModifierLesDatesFeriees({}, {{J(5, 4), J(5, 4)}}, false, false, false, false, {}, LDeposes);
  EXPECT_TRUE(E.Journal.De("Frequences").empty());
  EXPECT_TRUE(E.Journal.De("AnnulationsDues").empty());
}

// The flags each caller passes, one row of the callers' table each: every
// given flag set, what the doubles see.
TEST_F(JoursFeries, ChaqueAppelantPasseSesDrapeaux) {
  struct TCas {
    const char* Nom;
    std::function<void(IServiceJourFerie*, const TypeIntervalDateTime&)> Appel;
    std::string Frequences;  // the flags the frequencies receive; "" when not called
    bool Transformer, Absences;
  };
  // Each lambda sets every flag its method takes, so what is absent from the journal was held back
  // by the service. AjouterUnFerie, for example, passes 11 to the frequencies but never reaches
  // Transformer.
  const TCas LCas[] = {
      {"ModifierLesDatesFeriees",
       [](IServiceJourFerie* s, const TypeIntervalDateTime& i) {
         bool d = false;
         s->ModifierLesDatesFeriees({}, {i}, true, true, true, true, {}, d);
       },
       "11", true, true},
      {"ModifierLesDatesFerieesSansRepercutionBase",
       [](IServiceJourFerie* s, const TypeIntervalDateTime& i) {
         bool p = false, m = false;
         s->ModifierLesDatesFerieesSansRepercutionBase({}, {i}, true, p, m);
         EXPECT_TRUE(m);
       },
       "", false, false},
      {"AjouterUnFerie",
       [](IServiceJourFerie* s, const TypeIntervalDateTime& i) {
         bool d = false;
         s->AjouterUnFerie(i.DateDebut, i.DateFin, true, true, d);
       },
       "11", false, true},
      {"AjouterUnFerieAvecModifAlternanceFrequencesSansRepercutionCours",
       [](IServiceJourFerie* s, const TypeIntervalDateTime& i) {
         s->AjouterUnFerieAvecModifAlternanceFrequencesSansRepercutionCours(i.DateDebut, i.DateFin,
                                                                            true);
       },
       "", false, false},
  };
  // The rows use weeks 7, 9, 11 and 13. The table is not emptied between them, so neighbouring
  // weeks would merge.
  int32_t w = 5;
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    E.Journal.Appels.clear();
    w += 2;  // apart: no merge with the week before
    const TypeIntervalDateTime i = Semaine(w);
    c.Appel(&*S, i);
    // The search is by first day: it would find nothing if the week had been joined to an earlier
    // holiday.
    EXPECT_EQ(T()->ChercherParDateDebut(i.DateDebut) != 0, true);
    const std::vector<std::string> f = E.Journal.De("Frequences ");
    if (c.Frequences.empty()) {
      EXPECT_TRUE(f.empty());
    } else {
      ASSERT_EQ(f.size(), 1u);
      EXPECT_TRUE(f[0].ends_with(" " + c.Frequences)) << f[0];
    }
    EXPECT_EQ(E.Journal.De("Transformer").size(), c.Transformer ? 1u : 0u);
    EXPECT_EQ(E.Journal.De("SupprimerSubstituts").size(), c.Absences ? 1u : 0u);
    EXPECT_EQ(E.Journal.De("AbsencesEleves").size(), c.Absences ? 1u : 0u);
    // The make-room lock is taken once by each of the four callers, also by the two that have no
    // repercussion.
    EXPECT_EQ(E.Journal.De("Verrouiller").size(), 1u);
  }
  // The table itself, as data: only the given flags follow the caller.
  const TypeDrapeauxFeries LTous{true, true, true, true, true, true};
  const TypeDrapeauxFeries a = DrapeauxDeLAppelant(TypeAppelantFeries::SansRepercutionBase, LTous);
  EXPECT_FALSE(a.Conserver || a.SupprimerCours || a.Repercuter || a.Repercution);
  EXPECT_TRUE(a.Accepter && a.Forcer);
  // No flag is given here, so the Repercution that comes out true is set by the caller's own row.
  const TypeDrapeauxFeries b = DrapeauxDeLAppelant(TypeAppelantFeries::AjouterUnFerie, {});
  EXPECT_TRUE(b.Repercution);
  EXPECT_FALSE(b.Accepter || b.Forcer || b.Conserver);
}

// A locked week: the two additions drop the whole change (only traced);
// the change of the records alone leaves the week out and says so, or adds
// it when forced; the general change, accepted in part, keeps the rest.
TEST_F(JoursFeries, LesSemainesVerrouillees) {
  // 6 May 2026 is a Wednesday, so the locked week runs from 4 to 10 May and LLundi is 4 May.
  const int32_t v = SemaineDe(J(5, 6));
  Verrouiller(v);
  const TDateTime LLundi = Semaine(v).DateDebut;
  bool d = false, p = false, m = false;
  S->AjouterUnFerie(LLundi, LLundi + 1.0, true, false, d);
  // 1-4 May touches the locked week by its last day alone, and still nothing is added. The empty
  // journal shows that the change is dropped before the make-room lock is taken.
  S->AjouterUnFerieAvecModifAlternanceFrequencesSansRepercutionCours(LLundi - 3.0, LLundi, false);
  EXPECT_EQ(Feries(), "");
  EXPECT_TRUE(E.Journal.Appels.empty());

  // Asked for 2-5 May: 4 and 5 May are locked and left out, 2 and 3 May are added, and p reports
  // it.
  S->ModifierLesDatesFerieesSansRepercutionBase({}, {{LLundi - 2.0, LLundi + 1.0}}, false, p, m);
  EXPECT_TRUE(p);
  EXPECT_EQ(Feries(), Texte(LLundi - 2.0) + "-" + Texte(LLundi - 1.0));
  S->ModifierLesDatesFerieesSansRepercutionBase({}, {{LLundi + 3.0, LLundi + 3.0}}, true, p, m);
  EXPECT_TRUE(p);
  EXPECT_NE(T()->ChercherParDateDebut(LLundi + 3.0), 0u);

  // The removal covers 2-7 May while the table holds 2-3 May and 7 May. Not accepted in part, it
  // removes nothing. Accepted, it takes 2-3 May away and leaves 7 May.
  ModifierLesDates({{LLundi - 2.0, LLundi + 3.0}}, {}, false);
  EXPECT_EQ(T()->NbArticles(), 2);  // dropped whole
  ModifierLesDates({{LLundi - 2.0, LLundi + 3.0}}, {}, true);
  EXPECT_EQ(Feries(), Texte(LLundi + 3.0) + "-" + Texte(LLundi + 3.0));  // the locked day kept
}

// A failure in the repercussion stage: the holidays as before, the
// make-room lock released after the rollback, the cached weeks as before.
TEST_F(JoursFeries, UnEchecLaisseLesFeriesEtLibereLeVerrou) {
  Ferie(J(5, 1), J(5, 10), u"Pont");
  const std::string LAvant = Feries();
  const TypeDomaine LSemaines = E.Base->RequetesDomaines()->DomaineSemainesChomees();
  // Naming a call here makes the double fail on it. This one comes after the holidays, the
  // substitutes and the frequencies, so there is work to undo.
  E.Journal.Echecs = {"RetardsEtInternat"};
  // Week 12 is added whole so that the holiday weeks really change before the failure. With the
  // May days alone, the last comparison would prove nothing.
  EXPECT_ANY_THROW(ModifierLesDates({{J(5, 3), J(5, 5)}}, {Semaine(12)}));
  EXPECT_EQ(Feries(), LAvant);
  EXPECT_EQ(E.Journal.Appels.back(), "Deverrouiller 1");
  EXPECT_EQ(E.Base->RequetesDomaines()->DomaineSemainesChomees(), LSemaines);
}

TEST_F(JoursFeries, LeLibelleEtLeFerieInexistant) {
  const uint32_t n = Ferie(J(5, 1), J(5, 1));
  S->ModifierLibelle(n, u"Fête du travail");
  EXPECT_EQ(T()->Article(n).Libelle, u"Fête du travail");
  // The table holds one record, so n + 100 is a number no holiday has.
  EXPECT_EQ(essai::MessageLeve([&] { S->ModifierLibelle(n + 100, u"x"); }), "Article inexistant");
}

// The academy of each establishment, the year's dates when they change,
// then the holidays; refused to a user who may only modify the base.
TEST_F(JoursFeries, LAcademieLesDatesEtLesFeries) {
  bool d = false;
  std::vector<TypePartiesAvecDatesDEleve> LErreurs;
  S->ModifierAnneeScolaireEtFeriesDeLAcademie(u"Lyon", J(9, 2), J(7, 3), {}, {{J(5, 1), J(5, 1)}},
                                              false, false, false, false, {}, d, LErreurs);
  const uint32_t LEtablissement =
      E.Base->XiEtablissementBase()
          ->Article(E.Base->XiEtablissementBase()->GetNumeroEtablissementPrincipal())
          .NumeroEtablissement;
  ASSERT_NE(LEtablissement, 0u);
  EXPECT_EQ(E.Base->XiEtablissement()->Article(LEtablissement).Academie, u"Lyon");
  ASSERT_GE(E.Journal.Appels.size(), 2u);
  // The start moves from 1 to 2 September, so the year service is called, before the lock and the
  // holidays. Of its four digits, n alone is set.
  EXPECT_EQ(E.Journal.Appels[0], "Dates 02/09-03/07 0001");
  EXPECT_EQ(E.Journal.Appels[1], "Verrouiller");
  EXPECT_EQ(LErreurs.size(), 1u);
  EXPECT_EQ(Feries(), "01/05-01/05");

  E.Journal.Appels.clear();
  // The double did not store 2 September, so 1 September equals the stored start and the year
  // service is not called. LErreurs still held the entry of the first call: finding it empty shows
  // that the service clears it.
  S->ModifierAnneeScolaireEtFeriesDeLAcademie(u"", J(9, 1), J(7, 3), {}, {}, false, false, false,
                                              false, {}, d, LErreurs);
  EXPECT_TRUE(E.Journal.De("Dates").empty());
  EXPECT_TRUE(LErreurs.empty());

  essai_structure::TAppelantDistant<IServiceJourFerie> c(E, DeclarationServiceJourFerie(),
                                                         essai_structure::TConnexion::Modification);
  EXPECT_ANY_THROW(c->ModifierAnneeScolaireEtFeriesDeLAcademie(
      u"Paris", J(9, 1), J(7, 3), {}, {}, false, false, false, false, {}, d, LErreurs));
  EXPECT_EQ(E.Base->XiEtablissement()->Article(LEtablissement).Academie, u"Lyon");
  bool p = false, m = false;
  // The same connection may change the holidays alone, so the refusal above comes from the academy
  // operation and not from the connection.
  c->ModifierLesDatesFerieesSansRepercutionBase({}, {{J(6, 1), J(6, 1)}}, false, p, m);
  EXPECT_NE(T()->ChercherParDateDebut(J(6, 1)), 0u);
}

}  // namespace jour_ferie_test
}  // namespace tessaron
