// The verifiers of punishments over a small school whose punishment and
// scheduling services write their tables (or refuse): missing and
// multiple schedulings, dates and places of the request.
#include <gtest/gtest.h>

#include "school/interfaces/life/ServiceSco_ProgrammationPunition.h"
#include "school/interfaces/life/ServiceSco_Punition.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_NaturePunition.h"
#include "school/model/life/TableSco_ProgrammationPunition.h"
#include "school/model/life/TableSco_Punition.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_LibelleHoraire.h"
#include "school/queries/core/RequetesPlaces.h"
#include "school/structure/tests/EcoleEssai.h"
#include "school/verification/DeclarationVerificateur.h"

namespace tessaron {
namespace {

using essai_structure::TEcoleEssai;

// Schedulings written in the table. "Programmation.Refus" in the
// journal's failures makes the batch deletion delete nothing, as a
// continuing batch whose every element fails.
class TProgrammationsEssai : public essai_structure::TDouble,
                             public TNonApplicable_IServiceProgrammationPunition {
 public:
  TS_CLASSE(TProgrammationsEssai, essai_structure::TDouble)
  TS_INTERFACES(IServiceProgrammationPunition)
  using TDouble::TDouble;
  // Writes a copy, since the model is const, and hands the new row's number back through
  // ANumeroCree.
  void CreerSurModele(const TypeProgrammationPunition& p, uint32_t& ANumeroCree) override {
    J->Noter("Programmation.CreerSurModele " + N(p.NumeroPunition));
    TypeProgrammationPunition c = p;
    ANumeroCree = B->XiProgrammationPunition()->CreerArticle(c);
  }
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> t,
                                   const TypeOptionOperationTableau&) override {
    // The call is noted with its numbers before the refusal is looked at, so refused batches can
    // be counted too. Both outcomes return nullptr: a caller sees the refusal only by reading the
    // table again.
    std::string s = "Programmation.SupprimerTableau";
    for (uint32_t n : t) s += " " + N(n);
    J->Noter(s);
    if (!J->Echecs.contains("Programmation.Refus"))
      for (uint32_t n : t) B->XiProgrammationPunition()->DoSupprimer(n);
    return nullptr;
  }
};
// Stands in for the punishment service: a modification is noted in the journal, then written
// straight to the table, so tests can check both the call and its effect.
class TPunitionsEssai : public essai_structure::TDouble, public TNonApplicable_IServicePunition {
 public:
  TS_CLASSE(TPunitionsEssai, essai_structure::TDouble)
  TS_INTERFACES(IServicePunition)
  using TDouble::TDouble;
  void Modifier(uint32_t n, TypePunition& p) override {
    J->Noter("Punition.Modifier " + N(n));
    B->XiPunition()->Modifier(n, p);
  }
};

// Holds the school, one pupil and the helpers that build punishments and run the verifier. Helpers
// write to the tables directly and not through the doubles, so the journal holds only what the
// verifier asked for.
class VerificateursPunitions : public ::testing::Test {
 protected:
  VerificateursPunitions() {
    // Both doubles share the journal of E, which lets one test make the scheduling service refuse
    // and read the calls of either.
    essai_structure::SubstituerDouble<IServiceProgrammationPunition, TProgrammationsEssai>(
        &E.Proxies, B(), &E.Journal);
    essai_structure::SubstituerDouble<IServicePunition, TPunitionsEssai>(&E.Proxies, B(),
                                                                         &E.Journal);
    TypeEleve e;
    B()->XiEleve()->InitialiserArticle(&e);
    e.Nom = u"MARTIN";
    Eleve = E.Refs.Creer(B()->XiEleve(), e);
    // First day of the year as a number of days; the tests add fractions to it for a time of day
    // and whole numbers for later days.
    Premiere = B()->ParametresAnnee()->GetPremiereDate().Valeur;
    // Places of half an hour from 08:00: a time of day has its place.
    for (uint32_t p = 0; p <= B()->ParametresGrille()->GetPlacesParJour(); ++p)
      for (TypePositionPlage g : {H_Debut, H_Fin}) {
        TypeLibelleHoraire l;
        l.PlaceDansJour = p;
        l.PositionPlage = g;
        // Horaire is a fraction of a day of 1440 minutes. Place 2 starts at 480 + 60 = 540
        // minutes, stored as 0.375 (09:00), and ends at 570, which is also the start of place 3.
        l.Horaire = (8 * 60 + 30 * (p + (g == H_Fin ? 1 : 0))) / 1440.0;
        B()->XiLibelleHoraire()->CreerArticle(l);
      }
  }
  TBaseXiSco* B() { return &*E.Base; }
  TXiPunition* P() { return B()->XiPunition(); }
  // One nature of each kind.
  uint32_t Nature(bool AProgrammable) {
    // The bool indexes the array: 0 for not programmable, 1 for programmable. A zero entry means
    // the nature is not created yet; the reference lets the return below fill it, so later calls
    // reuse the same row.
    uint32_t& LNature = FNatures[AProgrammable];
    if (LNature) return LNature;
    TypeNaturePunition n;
    B()->XiNaturePunition()->ValeursParDefaut(n);
    n.Libelle = AProgrammable ? u"Retenue" : u"Devoir";
    n.GenrePunition = GP_Retenues;
    n.Programmable = AProgrammable;
    return LNature = B()->XiNaturePunition()->CreerArticle(n);
  }
  // A punishment asked for in lessons on the year's first day, placed.
  TypePunition Modele(bool AProgrammable) {
    // Faultless apart from a possibly missing scheduling: the date is a whole day and the place is
    // not 0. Tests then change just the fields they want to break.
    TypePunition p;
    P()->InitialiserArticle(&p);
    p.NumeroEleve = Eleve;
    p.NumeroNaturePunition = Nature(AProgrammable);
    p.DateDemande = Premiere;
    p.PlaceDemandee = 3;
    return p;
  }
  // Creates the punishment and its schedulings on consecutive days from the first: 3 gives
  // Premiere, Premiere + 1 and Premiere + 2. With 0 a programmable punishment is left with the
  // missing-scheduling fault.
  uint32_t Punition(const TypePunition& p, int ANombreProgrammations) {
    TypePunition c = p;
    const uint32_t n = P()->CreerArticle(c);
    for (int k = 0; k < ANombreProgrammations; ++k) {
      TypeProgrammationPunition s;
      B()->XiProgrammationPunition()->ValeursParDefaut(s);
      s.NumeroPunition = n;
      s.DateExecution = Premiere + k;
      B()->XiProgrammationPunition()->CreerArticle(s);
    }
    return n;
  }
  // Runs the verifier as declared, references first and specific rules second, and joins both
  // texts; an empty result means neither part reported anything.
  UString Passer(uint8_t AOptions) {
    const TDeclarationVerificateur* d = VerificateurDeclare(u"TVerificateurPunition");
    // ASSERT cannot be used in a function that returns a value, so the failure is recorded here
    // and the next line leaves before d is read.
    EXPECT_NE(d, nullptr);
    if (!d) return u"";
    auto v = Nouveau<TVerificateurTableSco>(B(), TableDeclaree(B(), d->Table), *d);
    auto o = CreerOptionsVerification(AOptions);
    const UString r = TexteCompletErreur(v->VerifierReferencements(o, nullptr));
    return r + TexteCompletErreur(v->VerifierSpecifiques(o, nullptr));
  }
  // The correcting and the check-only pass differ by their options alone; both go through Passer,
  // so their texts can be compared.
  UString Corriger() { return Passer(COptVerifCorriger | COptVerifExplicite | COptVerifManuelle); }
  UString Verifier() { return Passer(COptVerifExplicite); }
  // Sorted, so that front() is the smallest number whatever order the table lists them in.
  std::vector<uint32_t> Programmations(uint32_t n) {
    std::vector<uint32_t> r = B()->XiProgrammationPunition()->ListerProgrammations(n);
    std::sort(r.begin(), r.end());
    return r;
  }
  // Counts the places where the text occurs, resuming one character after each match.
  static size_t Occurrences(const UString& ATexte, UStringView AMot) {
    size_t n = 0;
    for (size_t p = ATexte.find(AMot); p != UString::npos; p = ATexte.find(AMot, p + 1)) ++n;
    return n;
  }
  TEcoleEssai E;
  uint32_t Eleve = 0;
  double Premiere = 0;
  uint32_t FNatures[2] = {};
};

// A programmable punishment without scheduling gets one; a multiple
// scheduling keeps the smallest number unless the punishment is a
// multiple detention.
TEST_F(VerificateursPunitions, Programmations) {
  // Each case gives the punishment, the number of schedulings it starts with, the expected fault
  // text and how many schedulings are left after correction. Case three goes from 3 to 1; the
  // multiple detention keeps its 3 without a line.
  const struct {
    const char* Nom;
    bool Programmable, RetenueMultiple;
    int Programmations;
    const char16_t* Faute;  // nullptr: none
    size_t Restantes;
  } KCas[] = {
      {"programmable sans programmation", true, false, 0,
       u"Vérification Punition : programmationPunition manquante numéro ", 1},
      {"non programmable sans programmation", false, false, 0, nullptr, 0},
      {"programmée trois fois", true, false, 3,
       u"La punition possède plusieurs programmations sans être une retenue multiple", 1},
      {"retenue multiple programmée trois fois", true, true, 3, nullptr, 3},
      {"programmée une fois", true, false, 1, nullptr, 1},
  };
  for (const auto& c : KCas) {
    SCOPED_TRACE(c.Nom);
    TypePunition m = Modele(c.Programmable);
    m.RetenueMultiple = c.RetenueMultiple;
    const uint32_t n = Punition(m, c.Programmations);
    const std::vector<uint32_t> LAvant = Programmations(n);
    const UString r = Corriger();
    if (c.Faute) {
      EXPECT_NE(r.find(c.Faute), UString::npos) << VersUtf8(r);
    } else {
      EXPECT_EQ(r, u"");
    }
    const std::vector<uint32_t> LApres = Programmations(n);
    EXPECT_EQ(LApres.size(), c.Restantes);
    // front() needs a non-empty vector, and a punishment that started without scheduling has no
    // earlier number to compare.
    if (!LAvant.empty() && !LApres.empty()) {
      EXPECT_EQ(LApres.front(), LAvant.front());
    }
    // The corrected state must satisfy the verifier: a check right after the correction reports
    // nothing.
    EXPECT_EQ(Verifier(), u"");
    // The cases share one base, so the punishment and its schedulings are removed; leftovers would
    // otherwise be verified again with the next case.
    P()->DoSupprimer(n);
    for (uint32_t s : LApres) B()->XiProgrammationPunition()->DoSupprimer(s);
  }
}

// Schedulings that cannot be deleted: the framework's cap ends the loop
// with its line, and the punishment keeps them.
TEST_F(VerificateursPunitions, SuppressionRefuseeFinitAuPlafond) {
  E.Journal.Echecs = {"Programmation.Refus"};
  // Two schedulings on an ordinary detention: one is too many, and the double deletes nothing, so
  // the fault is still there after each attempt.
  const uint32_t n = Punition(Modele(true), 2);
  const UString r = Corriger();
  // The fault line is expected once more than the cap, while the deletion was asked for exactly as
  // many times as the cap. A loop without the cap would not end here.
  EXPECT_EQ(Occurrences(r, u"La punition possède plusieurs programmations"),
            CNbMaxCorrectionsVerification + 1)
      << VersUtf8(r);
  EXPECT_NE(r.find(U(std::to_string(CNbMaxCorrectionsVerification))), UString::npos);
  EXPECT_EQ(E.Journal.De("Programmation.SupprimerTableau").size(), CNbMaxCorrectionsVerification);
  EXPECT_EQ(Programmations(n).size(), 2u);
}

// A check-only pass over every kind of fault reports them and changes
// nothing.
TEST_F(VerificateursPunitions, SansCorrectionRienNeChange) {
  // Three punishments, each with its own fault: no scheduling, three schedulings, and a date with
  // a time of day. The last is not programmable, so its lack of scheduling is no fault.
  Punition(Modele(true), 0);
  Punition(Modele(true), 3);
  TypePunition m = Modele(false);
  m.DateDemande = Premiere + 0.5;
  m.PlaceDemandee = 0;
  const uint32_t n = Punition(m, 0);
  // Taken before the pass: the count would rise if the missing scheduling were created and fall if
  // the extra ones were deleted.
  const size_t LProgrammations = B()->XiProgrammationPunition()->NbArticles();
  const UString r = Verifier();
  EXPECT_NE(r.find(u"programmationPunition manquante"), UString::npos) << VersUtf8(r);
  EXPECT_NE(r.find(u"plusieurs programmations"), UString::npos);
  EXPECT_NE(r.find(u"partie fractionnaire"), UString::npos);
  EXPECT_EQ(B()->XiProgrammationPunition()->NbArticles(), LProgrammations);
  EXPECT_EQ(P()->Article(n).DateDemande.Valeur, Premiere + 0.5);
  // Rows could be rewritten with the same values, so the journal is checked as well: neither
  // service was called.
  EXPECT_TRUE(E.Journal.De("Programmation.").empty());
  EXPECT_TRUE(E.Journal.De("Punition.").empty());
}

// Date and place complete each other. A fraction is cut from the date; a missing place comes from
// the date, unless the request is outside lessons; a missing date comes from the place. With
// neither, nothing can be derived and both stay 0.
TEST_F(VerificateursPunitions, DateEtPlaceDemandees) {
  TRequetesPlaces* q = B()->RequetesPlaces();
  // Places of a request are counted across days here, not within one day: LPlaceDuJour is the
  // first place of the first day, so LPlaceDuJour + 2 still leads back to Premiere.
  const uint32_t LPlaceDuJour = uint32_t(q->PremierePlaceAbsolueDeDate(Premiere));
  const struct {
    const char* Nom;
    bool HorsCours;
    double Date;
    uint32_t Place;
    const char16_t* Faute;  // nullptr: none
    double DateFinale;
    uint32_t PlaceFinale;
    const char16_t* Reponse;  // nullptr: none
  } KCas[] = {
      {"hors cours sans date", true, 0, 0, nullptr, 0, 0, nullptr},
      // The place of the truncated date (00:00, the day's first place),
      // not of 18:00.
      {"date avec une heure, sans place", false, Premiere + 0.75, 0,
       u"la date ne doit pas contenir de partie fractionnaire", Premiere, LPlaceDuJour, nullptr},
      {"date avec une heure, placée", false, Premiere + 0.75, 7,
       u"la date ne doit pas contenir de partie fractionnaire", Premiere, 7, nullptr},
      {"hors cours, date avec une heure", true, Premiere + 0.5, 0,
       u"la date ne doit pas contenir de partie fractionnaire", Premiere, 0, nullptr},
      {"placée sans date", false, 0, LPlaceDuJour + 2, u"date demandée ne doit pas être 0",
       Premiere, LPlaceDuJour + 2, nullptr},
      {"ni date ni place", false, 0, 0, u"date demandée ne doit pas être 0", 0, 0,
       u"La punition a une date et une place = 0"},
  };
  for (const auto& c : KCas) {
    SCOPED_TRACE(c.Nom);
    // Not programmable, so that no missing scheduling is reported: the first case expects an
    // entirely empty text.
    TypePunition m = Modele(false);
    m.HorsCours = c.HorsCours;
    m.DateDemande = c.Date;
    m.PlaceDemandee = c.Place;
    const uint32_t n = Punition(m, 0);
    const UString r = Corriger();
    if (c.Faute) {
      EXPECT_NE(r.find(c.Faute), UString::npos) << VersUtf8(r);
    } else {
      EXPECT_EQ(r, u"");
    }
    // Reponse is a second line, expected only where the correction has nothing to work from.
    if (c.Reponse) {
      EXPECT_NE(r.find(c.Reponse), UString::npos) << VersUtf8(r);
    }
    // Read back from the table, not from m, which keeps the broken values. For example Premiere +
    // 0.75 without place must be stored as Premiere with LPlaceDuJour.
    EXPECT_EQ(P()->Article(n).DateDemande.Valeur, c.DateFinale);
    EXPECT_EQ(P()->Article(n).PlaceDemandee, c.PlaceFinale);
    // Removed before the next case, since Corriger goes over the whole table and a punishment left
    // without date and place would be reported again.
    P()->DoSupprimer(n);
  }
}

}  // namespace
}  // namespace tessaron
