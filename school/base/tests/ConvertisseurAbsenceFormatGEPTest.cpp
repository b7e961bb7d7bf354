// The converter of the absences of older bases, against services of the
// tests' own that change the grid and the absences table directly and
// journal each call.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "invocation/ProxyServiceInvocable.h"
#include "school/base/ConvertisseurAbsenceFormatGEP.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/interfaces/life/ServiceSco_AbsenceEleve.h"
#include "school/interfaces/life/ServiceSco_Retard.h"
#include "school/interfaces/settings/ServiceSco_ParametresGrille.h"
#include "school/interfaces/structure/ServiceSco_LibelleHoraire.h"
#include "school/interfaces/structure/ServiceSco_SequenceHoraire.h"
#include "school/interfaces/timetable/ServiceSco_ReplacementCours.h"

namespace tessaron {
namespace absences_gep_essai {

// An exception outside the standard hierarchy: nothing may swallow it.
struct TPanne {};

// What the services were asked, the calls told to fail, and what the
// school-life tables would answer.
struct TJournal {
  // Holds one line per call in call order, the method and its arguments separated by spaces, so a
  // test can compare whole lines or prefixes.
  std::vector<std::string> Appels;
  // Whole journal lines, arguments included: "Absence.Creer 5 112 115 7 statut" fails that one
  // absence and lets the others through.
  std::set<std::string> Echecs;
  std::set<std::string> Pannes;
  // Pairs of pupil number and absolute place at which RetardExiste answers true; they are not
  // linked to what Retard.Creer was asked.
  std::set<std::pair<uint32_t, int32_t>> Retards;
  int32_t DJStocke = 0;
  int32_t DJCalcule = 0;
  TypeModeCalculDJBulletin ModeCalcule = DJCalculee;
  // The line is stored before the sets are consulted, so a call told to fail still appears in
  // Appels. The services call Noter before they touch the base, which means a failed call leaves
  // no change of its own.
  void Noter(const std::string& AAppel) {
    Appels.push_back(AAppel);
    if (Echecs.contains(AAppel)) throw Exception(u"refusé");
    // TPanne does not derive from Exception, so a handler for Exception lets it through, whereas
    // the "refusé" above can be turned into an error line.
    if (Pannes.contains(AAppel)) throw TPanne();
  }
};

std::string N(uint32_t ANumero) {
  return std::to_string(ANumero);
}

class TServiceGEPEssai : public TObjetInterfacable {
 public:
  TS_CLASSE(TServiceGEPEssai, TObjetInterfacable)
  TServiceGEPEssai(TBaseXiSco* ABase, TJournal* AJournal)
      : TObjetInterfacable(true), B(ABase), J(AJournal) {}

 protected:
  // Neither pointer is owned. Both lead into the bench that registered the service, so a service
  // must not be called once that bench is gone.
  TBaseXiSco* B;
  TJournal* J;
};

class TServiceGrilleGEPEssai : public TServiceGEPEssai,
                               public virtual TNonApplicable_IServiceParametresGrille {
 public:
  TS_CLASSE(TServiceGrilleGEPEssai, TServiceGEPEssai)
  TS_INTERFACES(IServiceParametresGrille)
  using TServiceGEPEssai::TServiceGEPEssai;
  // The value goes straight into the grid parameters, so the converter's later steps and the
  // checks after it read the new grid. The rollback test relies on this, as it needs a real change
  // to see undone.
  void ModifierPlacesParSequence(uint32_t v) override {
    J->Noter("Grille.PlacesParSequence " + N(v));
    B->ParametresGrille()->SetPlacesParSequence(v);
  }
  void ModifierSequencesParJour(uint32_t v) override {
    J->Noter("Grille.SequencesParJour " + N(v));
    B->ParametresGrille()->SetSequencesParJour(v);
  }
  void ModifierPlaceDemiJourneeAbsence(uint32_t v) override {
    J->Noter("Grille.PlaceDemiJourneeAbsence " + N(v));
    B->ParametresGrille()->SetPlaceDemiJourneeAbsence(v);
  }
  void ModifierGrilleImposeeparKIV(bool v) override {
    J->Noter(std::string("Grille.Imposee ") + (v ? "1" : "0"));
    B->ParametresGrille()->SetGrilleImposeeparKIV(v);
  }
  void ModifierDureeSequence(const TypeDuree&) override {}
};
class TServiceCoursGEPEssai : public TServiceGEPEssai, public virtual IServiceReplacementCours {
 public:
  TS_CLASSE(TServiceCoursGEPEssai, TServiceGEPEssai)
  TS_INTERFACES(IServiceReplacementCours)
  using TServiceGEPEssai::TServiceGEPEssai;
  // No course is moved. The line keeps the number of courses and the mode, so two courses with
  // mode 3 give "Cours.Replacer 2 3", and the null result carries no error.
  IPtr<IResultat> ReplacerSurGrilleTableau(TDateTime, std::span<const uint32_t> ACours,
                                           int32_t AMode) override {
    J->Noter("Cours.Replacer " + N(static_cast<uint32_t>(ACours.size())) + " " +
             std::to_string(AMode));
    return nullptr;
  }
};
class TServiceSequencesGEPEssai : public TServiceGEPEssai,
                                  public TNonApplicable_IServiceSequenceHoraire {
 public:
  TS_CLASSE(TServiceSequencesGEPEssai, TServiceGEPEssai)
  TS_INTERFACES(IServiceSequenceHoraire)
  using TServiceGEPEssai::TServiceGEPEssai;
  void InitialiserSequencesDepuis(std::span<const TypeSequenceHoraire> s) override {
    J->Noter("Sequences.Initialiser " + N(static_cast<uint32_t>(s.size())));
  }
};
class TServiceLibellesGEPEssai : public TServiceGEPEssai,
                                 public TNonApplicable_IServiceLibelleHoraire {
 public:
  TS_CLASSE(TServiceLibellesGEPEssai, TServiceGEPEssai)
  TS_INTERFACES(IServiceLibelleHoraire)
  using TServiceGEPEssai::TServiceGEPEssai;
  // The time arrives as a fraction of a day and is journaled in whole minutes: 08:00 is 1/3, times
  // 24 x 60 gives 480. Rounding absorbs the inexact fraction, which truncation could turn into
  // 479.
  void InitialiserParDefaut(TDateTime AHoraire) override {
    J->Noter("Libelles.InitialiserParDefaut " +
             std::to_string(std::lround(AHoraire.Valeur * 24 * 60)));
  }
};
class TServiceRetardGEPEssai : public TServiceGEPEssai, public TNonApplicable_IServiceRetard {
 public:
  TS_CLASSE(TServiceRetardGEPEssai, TServiceGEPEssai)
  TS_INTERFACES(IServiceRetard)
  using TServiceGEPEssai::TServiceGEPEssai;
  // The arguments are journaled in the order received: pupil, place, reason, then the minutes. No
  // record is written, so ACree gets the same number at each call.
  void Creer(uint32_t e, uint32_t p, uint32_t m, uint32_t d, uint32_t r, uint32_t& ACree) override {
    J->Noter("Retard.Creer " + N(e) + " " + N(p) + " " + N(m) + " " + N(d) + " " + N(r));
    ACree = 1;
  }
  void ConvertirSuivantJoursOuvresEtFeries() override { J->Noter("Retard.Convertir"); }
};
// One object answers for three interfaces, so the creation, the stored count and the computed
// count come from the same journal. ModifierPlaceFin is empty and would leave no trace if called.
class TServiceAbsenceGEPEssai : public TServiceGEPEssai,
                                public TNonApplicable_IServiceAbsenceEleve,
                                public virtual ICalculDJBulletinAbsenceEleve,
                                public virtual IDonneesAbsencesAvant24 {
 public:
  TS_CLASSE(TServiceAbsenceGEPEssai, TServiceGEPEssai)
  TS_INTERFACES(IServiceAbsenceEleve, ICalculDJBulletinAbsenceEleve, IDonneesAbsencesAvant24)
  using TServiceGEPEssai::TServiceGEPEssai;
  // The record written is a valid one from the fixture with just the two places taken over. Pupil,
  // reason and status are therefore to be checked in the journal, not in the table. A failing
  // Noter comes before CreerArticle, so a refused absence adds no record.
  void Creer(TypeAbsenceEleve& r, bool s, uint32_t& ACree) override {
    J->Noter("Absence.Creer " + N(r.NumeroEleve) + " " + N(r.PlaceDebut) + " " + N(r.PlaceFin) +
             " " + N(r.NumeroMotif) + (s ? " statut" : ""));
    TypeAbsenceEleve a = AbsenceValideEssai(B);
    a.PlaceDebut = r.PlaceDebut;
    a.PlaceFin = r.PlaceFin;
    ACree = B->XiAbsenceEleve()->CreerArticle(a);
  }
  void ConvertirSuivantJoursOuvresEtFeries(bool AActualiser) override {
    J->Noter(std::string("Absence.Convertir ") + (AActualiser ? "1" : "0"));
  }
  void ModifierPlaceFin(uint32_t, uint32_t) override {}
  void ModifierDJBulletin(uint32_t n, int32_t ADJ, const TypeModeCalculDJBulletin& AMode) override {
    J->Noter("Absence.ModifierDJBulletin " + N(n) + " " + std::to_string(ADJ) + " " + N(AMode));
  }
  // The answer is the same whatever the absence number: the test sets it in the journal before the
  // conversion starts.
  void CalculerSurGrille(uint32_t, int32_t& ADJ, TypeModeCalculDJBulletin& AMode) override {
    ADJ = J->DJCalcule;
    AMode = J->ModeCalcule;
  }
  // The two default reasons differ, so the journal shows which one was taken: an absence without a
  // reason gives 7, a lateness 8.
  uint32_t MotifAbsenceParDefaut() override { return 7; }
  uint32_t MotifRetardParDefaut() override { return 8; }
  bool RetardExiste(uint32_t e, int32_t p) override { return J->Retards.contains({e, p}); }
  int32_t DJBulletinStocke(uint32_t) override { return J->DJStocke; }
};

// Only carries a service under its identifier. Invoquer does nothing, so these tests work through
// direct calls on the object given to SetService.
class TProxyGEPEssai : public TProxyServiceInvocable {
 public:
  TS_CLASSE(TProxyGEPEssai, TProxyServiceInvocable)
  explicit TProxyGEPEssai(const TGUID& AGuid)
      : TProxyServiceInvocable(AGuid, false, KTousTypesDeClient) {}
  bool AucunParametreEnSortie() override { return true; }
  void Invoquer(int32_t, const IPtr<IContexteSerialisation>&, TypeOctets&,
                const TypeOctets&) override {}
};

// Walks the results depth first, each child in braces after its parent's message: a root with one
// failed record gives "C_Cvt_AbsenceFormatGEPAvant24{Absence 9 : refusé}".
std::string ArbreGEP(IResultat* AResultat) {
  std::string s = VersUtf8(AResultat->GetMessage());
  for (const auto& r : AResultat->GetResultats()) s += "{" + ArbreGEP(r.get()) + "}";
  return s;
}

// A time of day in days.
double H(int32_t AHeure, int32_t AMinute = 0) {
  // For 08:15, (8 x 60 + 15) / 1440.0 = 0.34375. The floating divisor matters, as an integer one
  // would give 0 for the times of a day.
  return (AHeure * 60 + AMinute) / 1440.0;
}

// A base with the tests' services registered, and the fixture's sequences.
class TBancGEP {
 public:
  TBancGEP() {
    Inscrire<IServiceParametresGrille, TServiceGrilleGEPEssai>();
    Inscrire<IServiceReplacementCours, TServiceCoursGEPEssai>();
    Inscrire<IServiceSequenceHoraire, TServiceSequencesGEPEssai>();
    Inscrire<IServiceLibelleHoraire, TServiceLibellesGEPEssai>();
    Inscrire<IServiceRetard, TServiceRetardGEPEssai>();
    // A single instance is registered under the three identifiers. Inscrire would build one
    // service per interface, hence the direct calls to InscrireObjet.
    auto a = Nouveau<TServiceAbsenceGEPEssai>(&*Base, &Journal);
    for (const TGUID& g : {IServiceAbsenceEleve::IID, ICalculDJBulletinAbsenceEleve::IID,
                           IDonneesAbsencesAvant24::IID})
      InscrireObjet(g, IPtr<IInterface>(a));
    TSetupBaseXi::SetListeProxies(&*Base, &Proxies);
    // The time of day is cut off, so that adding 1 + H(9) means nine o'clock on the day after the
    // year's first.
    Jour = std::floor(Base->ParametresAnnee()->GetPremiereDate().Valeur);
    // Morning 08:00-11:50, lunch, afternoon to 16:30: 9 hours, 4 of them in
    // the morning.
    Sequences = {{1, u"M1", H(8), H(9), u"", u"", GSG_Matin},
                 {2, u"M2", H(9), H(11, 50), u"", u"", GSG_Matin},
                 {3, u"R", H(12), H(13), u"", u"", GSG_Midi},
                 {4, u"S1", H(13), H(16, 30), u"", u"", GSG_ApresMidi}};
  }
  // Members are destroyed in reverse order, Proxies before Base. Detaching the list first keeps
  // the base from holding the address of a destroyed list.
  ~TBancGEP() { TSetupBaseXi::SetListeProxies(&*Base, nullptr); }
  // The base holds the address of this bench's Proxies, and the services hold pointers to its Base
  // and Journal, so a copy would still lead back into the bench it was made from.
  TBancGEP(const TBancGEP&) = delete;
  TBancGEP& operator=(const TBancGEP&) = delete;

  template <class I, class S>
  void Inscrire() {
    InscrireObjet(I::IID, IPtr<IInterface>(Nouveau<S>(&*Base, &Journal)));
  }
  void InscrireObjet(const TGUID& AGuid, const IPtr<IInterface>& AService) {
    IPtr<IProxyServiceInvocable> p = Nouveau<TProxyGEPEssai>(AGuid);
    p->SetService(AService);
    Proxies.AjouterProxy(p);
  }

  // An absence of pupil 5 from ADebut to AFin, days from the year's first.
  TypeAbsenceFormatGEPAvant24 Absence(uint32_t AIdent, double ADebut, double AFin,
                                      TypeGenreAbsenceGEP AGenre = GAG_Absence) const {
    // Reason and adjusted half-days are left as the type initialises them; a test that needs them
    // sets them on the returned value.
    TypeAbsenceFormatGEPAvant24 a;
    a.Ident = AIdent;
    a.NumeroEleve = 5;
    a.DateHeureDebut = Jour + ADebut;
    a.DateHeureFin = Jour + AFin;
    a.Genre = AGenre;
    return a;
  }
  // Runs a converter fed with the sequences and AAbsences; its out error as
  // a tree.
  std::string Convertir(const std::vector<TypeAbsenceFormatGEPAvant24>& AAbsences) {
    TConvertisseurAbsenceFormatGEPAvant24 c(&*Base);
    for (const auto& s : Sequences) c.AjouterSequence(s);
    for (const auto& a : AAbsences) c.AjouterAbsence(a);
    // The error passed in is already filled. An empty string on return thus proves that the
    // converter cleared it, not merely that it added nothing.
    IPtr<IErreur> e = Nouveau<TErreur>(u"précédente");
    c.Convertir(e);
    return e ? ArbreGEP(e.get()) : std::string();
  }
  // The calls whose journal line starts with APrefixe.
  std::vector<std::string> Appels(const std::string& APrefixe) const {
    std::vector<std::string> r;
    for (const auto& a : Journal.Appels)
      if (a.starts_with(APrefixe)) r.push_back(a);
    return r;
  }

  // Declared before Proxies and Journal, and so destroyed after both. The constructor hands out
  // the addresses of all three.
  TBaseScoEssai Base;
  TListeProxiesServicesInvocables Proxies;
  TJournal Journal;
  double Jour = 0;
  // Read by Convertir at each run, so a test may clear or replace the sequences after the bench is
  // built.
  std::vector<TypeSequenceAbsenceAvant24> Sequences;
};

// --- Grid adaptation.

TEST(ConvertisseurAbsenceGEP, AdapteLaGrilleAuxSequences) {
  struct TCas {
    const char* Nom;
    std::vector<int32_t> Minutes;  // of the absences' starts
    bool AvecSequences;
    std::vector<TypeSequenceAbsenceAvant24> Sequences;  // the fixture's when empty
    bool Imposee;
    std::vector<std::string> Attendus;
  };
  // From 08:00 to 18:00 there are 10 hours. At 2 places each, the morning's 4 hours put the
  // half-day limit at 8.
  const std::vector<TypeSequenceAbsenceAvant24> LJournee10H = {
      {1, u"M", H(8), H(12), u"", u"", GSG_Matin},
      {2, u"S", H(13), H(18), u"", u"", GSG_ApresMidi}};
  // The day has 9 hours of 2 places, 18 in all, numbered 0 to 17. A morning of 9 hours would put
  // the limit at 18, outside the day, so 17 is expected.
  const std::vector<TypeSequenceAbsenceAvant24> LMatinLong = {
      {1, u"M", H(8), H(17), u"", u"", GSG_Matin},
      {2, u"S", H(13), H(17), u"", u"", GSG_ApresMidi}};
  // The base starts with 10 sequences of 2 places, 20 a day. Quarters give 9 x 4 = 36 and a
  // morning limit of 4 x 4 = 16; ten minutes give 9 x 6 = 54 and 4 x 6 = 24. When the total
  // differs from 20, the courses are placed again and the labels reset. When it stays at 20, those
  // calls are absent even though the grid was imposed.
  const TCas LCas[] = {
      {"quart d'heure",
       {0, 15, 30},
       true,
       {},
       false,
       {"Grille.PlacesParSequence 4", "Grille.SequencesParJour 9",
        "Grille.PlaceDemiJourneeAbsence 16", "Cours.Replacer 2 3", "Grille.Imposee 0",
        "Sequences.Initialiser", "Libelles.InitialiserParDefaut 480"}},
      // Six places stop the search: the later quarter is not looked at.
      {"dix minutes",
       {10, 15},
       true,
       {},
       false,
       {"Grille.PlacesParSequence 6", "Grille.SequencesParJour 9",
        "Grille.PlaceDemiJourneeAbsence 24", "Cours.Replacer 2 3", "Grille.Imposee 0",
        "Sequences.Initialiser", "Libelles.InitialiserParDefaut 480"}},
      // 10 sequences of 2 places: the places per day do not change.
      {"places inchangées",
       {0, 30},
       true,
       LJournee10H,
       true,
       {"Grille.SequencesParJour 10", "Grille.PlaceDemiJourneeAbsence 8"}},
      {"sans séquences",
       {0},
       false,
       {},
       true,
       {"Grille.SequencesParJour 10", "Grille.PlaceDemiJourneeAbsence 10"}},
      // The morning reaches the end of the day: the day's last place.
      {"limite au bout du jour",
       {0},
       true,
       LMatinLong,
       true,
       {"Grille.SequencesParJour 9", "Grille.PlaceDemiJourneeAbsence 17", "Cours.Replacer 2 3",
        "Grille.Imposee 0", "Sequences.Initialiser", "Libelles.InitialiserParDefaut 480"}},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // A new bench for each case, because a conversion changes the grid the next one would start
    // from.
    TBancGEP b;
    // Two courses in the table account for the 2 in "Cours.Replacer 2 3".
    for (int i = 0; i < 2; ++i) {
      TypeCours LCours = b.Base.CoursValide();
      b.Base->XiCours()->CreerArticle(LCours);
    }
    b.Base->ParametresGrille()->SetGrilleImposeeparKIV(c.Imposee);
    if (!c.AvecSequences)
      b.Sequences.clear();
    else if (!c.Sequences.empty())
      b.Sequences = c.Sequences;
    std::vector<TypeAbsenceFormatGEPAvant24> LAbsences;
    // Only the minute of the start varies, since that is what decides the number of places. For
    // example, 0, 15 and 30 give starts at 09:00, 09:15 and 09:30.
    for (int32_t m : c.Minutes)
      LAbsences.push_back(b.Absence(1, 1 + H(9, m), 1 + H(10), GAG_Retard));
    EXPECT_EQ(b.Convertir(LAbsences), "");
    std::vector<std::string> LGrille;
    // Record calls are filtered out and the count of sequences is dropped from its line, as it
    // varies with the case. The order of the remaining grid calls is still compared.
    for (const auto& a : b.Journal.Appels)
      if (!a.starts_with("Retard") && !a.starts_with("Absence"))
        LGrille.push_back(a.starts_with("Sequences") ? "Sequences.Initialiser" : a);
    EXPECT_EQ(LGrille, c.Attendus);
  }
}

// --- Records.

TEST(ConvertisseurAbsenceGEP, ConvertitLesEnregistrementsDansLAnnee) {
  TBancGEP b;
  // With 9 hours of 4 places a day has 36 places. Day 1 at 10:00 is 36 + 2 x 4 = 44, the place of
  // absence 5, which must therefore not be created.
  b.Journal.Retards = {{5, 44}};
  // Absence 9 on day 3 from 09:00 to 10:00: 3 x 36 + 4 = 112 up to 115, the last place before
  // 10:00.
  b.Journal.Echecs = {"Absence.Creer 5 112 115 7 statut"};
  // Spans two days: 36 + 4 = 40 for the start, and 2 x 36 + 10 - 1 = 81 for the last place before
  // 10:30.
  auto LAbsence = b.Absence(2, 1 + H(9), 2 + H(10, 30));
  LAbsence.NumeroMotif = 3;
  auto LAvecMotif = b.Absence(3, 1 + H(7, 30), 1 + H(7, 45), GAG_Retard);
  LAvecMotif.NumeroMotif = 4;
  const std::string LErreur = b.Convertir({
      b.Absence(1, 1 + H(8, 15), 1 + H(8, 40), GAG_Retard),  // a quarter: 4 places of 15 minutes
      LAbsence,
      LAvecMotif,  // before the day: its first place
      b.Absence(4, 1 + H(17, 30), 1 + H(17, 10),
                GAG_Retard),                              // after the day, ending before it starts
      b.Absence(5, 1 + H(10), 1 + H(10, 5), GAG_Retard),  // already late at that place
      b.Absence(6, -1 + H(9), -1 + H(10)),                // before the year
      b.Absence(7, 1 + H(9), 365 + H(9)),                 // ends past 364 days
      b.Absence(8, 364 + H(9), 364 + H(10)),              // ends on the 364th day
      b.Absence(9, 3 + H(9), 3 + H(10)),                  // refused by the service
      b.Absence(10, 2 + H(8), 2 + H(8, 30), GAG_Retard),
  });
  EXPECT_EQ(LErreur, "C_Cvt_AbsenceFormatGEPAvant24{Absence 9 : refusé}");
  // Place 37 is day 1 at 08:15 and 25 its minutes. The start at 17:30 lies past the 36 places of
  // day 1 and moves to 72, the first of day 2; as it ends before it starts, it counts 1 minute.
  // Absence 10 comes after the refused one and is still created.
  EXPECT_EQ(b.Appels("Retard."),
            (std::vector<std::string>{"Retard.Creer 5 37 8 25 0", "Retard.Creer 5 36 4 15 0",
                                      "Retard.Creer 5 72 8 1 0", "Retard.Creer 5 72 8 30 0",
                                      "Retard.Convertir"}));
  const std::vector<std::string> LAbsences = b.Appels("Absence.");
  // Two creations that succeed, the refused one, and the final conversion. Absences 6 and 7 lie
  // outside the year and cause no call.
  ASSERT_EQ(LAbsences.size(), 4u);
  EXPECT_EQ(LAbsences[0], "Absence.Creer 5 40 81 3 statut");
  EXPECT_TRUE(LAbsences[1].starts_with("Absence.Creer 5 ")) << LAbsences[1];
  EXPECT_EQ(LAbsences[2], "Absence.Creer 5 112 115 7 statut");
  EXPECT_EQ(LAbsences[3], "Absence.Convertir 1");
  EXPECT_EQ(b.Base->XiAbsenceEleve()->NbArticles(), 2);
}

// t = DjAjustees x 100 rounded half to even, set with mode 2 when it
// differs from both the stored and the computed half-days.
TEST(ConvertisseurAbsenceGEP, DemiJourneesAjustees) {
  struct TCas {
    float DjAjustees;
    int32_t Stocke;
    int32_t Calcule;
    TypeModeCalculDJBulletin Mode;
    std::vector<std::string> Attendus;
  };
  // The line reads record number, hundredths of half-days, mode. 1.5 gives 150, written unless the
  // stored or the computed count is already 150. The values 0.125 and 0.375 are exact in binary,
  // so 12.5 and 37.5 are true ties, going to the even 12 and 38.
  const TCas LCas[] = {
      {1.5f, 100, 200, DJBrute, {"Absence.ModifierDJBulletin 1 150 2"}},
      {1.5f, 150, 0, DJCalculee, {}},
      {1.5f, 0, 150, DJCalculee, {}},
      {1.5f, 0, 100, DJBrute, {"Absence.ModifierDJBulletin 1 150 2"}},
      // The raw count comes in hundredths as it is stored.
      {2.0f, 0, 200, DJBrute, {}},
      {0.125f, 0, 0, DJCalculee, {"Absence.ModifierDJBulletin 1 12 2"}},
      {0.375f, 0, 0, DJCalculee, {"Absence.ModifierDJBulletin 1 38 2"}},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.DjAjustees);
    SCOPED_TRACE(c.Stocke);
    TBancGEP b;
    b.Journal.DJStocke = c.Stocke;
    b.Journal.DJCalcule = c.Calcule;
    b.Journal.ModeCalcule = c.Mode;
    auto a = b.Absence(1, 1 + H(9), 1 + H(12));
    a.DjAjustees = c.DjAjustees;
    EXPECT_EQ(b.Convertir({a}), "");
    EXPECT_EQ(b.Appels("Absence.ModifierDJBulletin"), c.Attendus);
  }
}

// --- The transaction.

TEST(ConvertisseurAbsenceGEP, UnePanneAnnuleToutEtSePropage) {
  TBancGEP b;
  // Aimed at the second absence, so that the grid has changed and one record exists by the time
  // the failure comes.
  b.Journal.Pannes = {"Absence.Creer 5 112 115 7 statut"};
  EXPECT_THROW(
      b.Convertir({b.Absence(1, 1 + H(9, 15), 1 + H(10)), b.Absence(2, 3 + H(9), 3 + H(10))}),
      TPanne);
  // The journal lies outside the base and is not rolled back, so it still shows both attempts.
  EXPECT_EQ(b.Appels("Absence.Creer").size(), 2u);
  const TParametresGrille* g = b.Base->ParametresGrille();
  // The start at 09:15 had asked for 4 places and 9 sequences; the values from before the
  // conversion must be back, and the first absence gone from the table.
  EXPECT_EQ(g->GetPlacesParSequence(), 2u);
  EXPECT_EQ(g->GetSequencesParJour(), 10u);
  EXPECT_EQ(b.Base->XiAbsenceEleve()->NbArticles(), 0);
}

TEST(ConvertisseurAbsenceGEP, RienSansAbsenceOuSurTableNonVide) {
  {
    TBancGEP b;
    EXPECT_EQ(b.Convertir({}), "");
    EXPECT_TRUE(b.Journal.Appels.empty());
  }
  TBancGEP b;
  TypeAbsenceEleve a = AbsenceValideEssai(&*b.Base);
  b.Base->XiAbsenceEleve()->CreerArticle(a);
  // The start at 09:15 would change the grid if the conversion ran, so the untouched grid and the
  // empty journal show that it stopped before its first step.
  EXPECT_EQ(b.Convertir({b.Absence(1, 1 + H(9, 15), 1 + H(10))}), "");
  EXPECT_TRUE(b.Journal.Appels.empty());
  EXPECT_EQ(b.Base->ParametresGrille()->GetPlacesParSequence(), 2u);
  EXPECT_EQ(b.Base->XiAbsenceEleve()->NbArticles(), 1);
}

}  // namespace absences_gep_essai
}  // namespace tessaron
