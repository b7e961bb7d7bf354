// The verifiers of the pupils' absences over a small school whose absence
// and follow-up services write their tables: overlaps merged, absences out
// of the year deleted, follow-ups created.
#include <gtest/gtest.h>

#include "foundation/noyau/FormatDate.h"
#include "school/interfaces/life/ServiceSco_AbsenceEleve.h"
#include "school/interfaces/life/ServiceSco_SuiviAbsenceRetard.h"
#include "school/model/life/TableSco_AbsenceEleve.h"
#include "school/model/life/TableSco_AbsenceRepas.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_MotifAbsenceEleve.h"
#include "school/model/life/TableSco_SuiviAbsenceRetard.h"
#include "school/model/people/TableSco_Authentifiant.h"
#include "school/patchers/ListePatcheursNetBaseNebrixRegles.h"
#include "school/queries/core/RequetesPlaces.h"
#include "school/structure/tests/EcoleEssai.h"
#include "school/verification/DeclarationVerificateur.h"

namespace tessaron {
namespace {

using essai_structure::TEcoleEssai;

// Stands in for the absence service: a call is noted first and then applied straight to the
// absence table, so a test can check both which call the verifier made and what became of the
// record.
class TAbsencesEssai : public essai_structure::TDouble, public TNonApplicable_IServiceAbsenceEleve {
 public:
  TS_CLASSE(TAbsencesEssai, essai_structure::TDouble)
  TS_INTERFACES(IServiceAbsenceEleve)
  using TDouble::TDouble;
  void ModifierPlaceFin(uint32_t n, uint32_t APlaceFin) override {
    J->Noter("Absence.ModifierPlaceFin " + N(n) + " " + N(APlaceFin));
    // The record is read as a copy, its end place changed and the whole written back, so the
    // pupil, the start place and the reason stay as they were.
    TypeAbsenceEleve a = B->XiAbsenceEleve()->Article(n);
    a.PlaceFin = APlaceFin;
    B->XiAbsenceEleve()->Modifier(n, a);
  }
  void Supprimer(uint32_t n) override {
    J->Noter("Absence.Supprimer " + N(n));
    B->XiAbsenceEleve()->DoSupprimer(n);
  }
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> t,
                                   const TypeOptionOperationTableau&) override {
    // A batch gives one journal line, whatever its size: deleting 4 and 5 notes
    // "Absence.SupprimerTableau 4 5". The line is built and noted in full before the second loop
    // deletes anything.
    std::string s = "Absence.SupprimerTableau";
    for (uint32_t n : t) s += " " + N(n);
    J->Noter(s);
    for (uint32_t n : t) B->XiAbsenceEleve()->DoSupprimer(n);
    return nullptr;
  }
};
// Stands in for the follow-up service. It stores what the verifier asks for without completing or
// checking it, so the follow-up found in the table afterwards is the verifier's own work.
class TSuivisEssai : public essai_structure::TDouble,
                     public TNonApplicable_IServiceSuiviAbsenceRetard {
 public:
  TS_CLASSE(TSuivisEssai, essai_structure::TDouble)
  TS_INTERFACES(IServiceSuiviAbsenceRetard)
  using TDouble::TDouble;
  void Creer(TypeSuiviAbsenceRetard& s, uint32_t& ANumeroCree) override {
    // SuivisManquantsCrees compares this text word for word: the kind as an integer, a space, then
    // the number of the absence or meal absence concerned.
    J->Noter("Suivi.Creer " + std::to_string(int(s.GenreAbsenceRetard)) + " " + N(s.NumeroElement));
    // The caller gets the number of the new record through the reference, as the method returns
    // nothing.
    ANumeroCree = B->XiSuiviAbsenceRetard()->CreerArticle(s);
  }
};

// Builds a school with two pupils, one absence reason and the year's place bounds. Tests create
// their absences with Absence(), run the verifier with Verifier() or Corriger(), and empty the
// tables with Vider() between cases.
class VerificateursAbsences : public ::testing::Test {
 protected:
  VerificateursAbsences() {
    // Both doubles receive the same journal, so calls to the two services are kept in one list, in
    // the order they were made.
    essai_structure::SubstituerDouble<IServiceAbsenceEleve, TAbsencesEssai>(&E.Proxies, B(),
                                                                            &E.Journal);
    essai_structure::SubstituerDouble<IServiceSuiviAbsenceRetard, TSuivisEssai>(&E.Proxies, B(),
                                                                                &E.Journal);
    TypeMotifAbsenceEleve m;
    B()->XiMotifAbsenceEleve()->ValeursParDefaut(m);
    m.OrigineCreation = OCMAE_Expl_MotifNonEncoreConnu;
    m.Libelle = u"Non encore connu";
    Motif = B()->XiMotifAbsenceEleve()->CreerArticle(m);
    // Places are absolute numbers, so the tests count from this one: a start of 10 means Premiere
    // + 10.
    Premiere = uint32_t(B()->RequetesPlaces()->PremierePlaceAbsolueDeDate(
        B()->ParametresAnnee()->GetPremiereDate()));
    // This is the first place of the last date, not its last place. AbsencesHorsAnneeSupprimees
    // accepts an absence ending exactly here and expects one that ends a place later to be
    // deleted.
    Derniere = uint32_t(B()->RequetesPlaces()->PremierePlaceAbsolueDeDate(
        B()->ParametresAnnee()->GetDerniereDate()));
    Eleve1 = Eleve(u"UN");
    Eleve2 = Eleve(u"DEUX");
  }
  TBaseXiSco* B() { return &*E.Base; }
  TXiAbsenceEleve* T() { return B()->XiAbsenceEleve(); }
  uint32_t Login() {
    TypeAuthentifiant a;
    B()->XiAuthentifiant()->InitialiserArticle(&a);
    return B()->XiAuthentifiant()->CreerArticle(a);
  }
  // The pupil's first name is fixed and the family name varies; the expected message "L'élève UN
  // Élève" in AbsencesHorsAnneeSupprimees depends on both. Two logins are created per pupil, one
  // for each login field, so that neither is shared.
  uint32_t Eleve(const char16_t* ANom) {
    TypeEleve e;
    B()->XiEleve()->InitialiserArticle(&e);
    e.Nom = ANom;
    e.Prenom = u"Élève";
    e.NumeroAuthentifiant = Login();
    e.NumeroAuthentifiantENT = Login();
    return B()->XiEleve()->CreerArticle(e);
  }
  // An absence of the pupil over places relative to the year's first place
  // (APlaceFin CPlaceFinAbsenceOuverte kept as it is), with its follow-up.
  uint32_t Absence(uint32_t AEleve, int64_t ADebut, int64_t AFin, bool AAvecSuivi = true) {
    TypeAbsenceEleve a;
    T()->InitialiserArticle(&a);
    a.NumeroEleve = AEleve;
    a.NumeroMotif = a.NumeroMotifParent = Motif;
    // The sum is made in int64_t because ADebut may be negative: the case "commence avant" passes
    // -1 to get the place just before the year.
    a.PlaceDebut = uint32_t(Premiere + ADebut);
    // The open end is a marker and not a place, so it must not be shifted by Premiere like the
    // other ends; the verifier would then see an ordinary end.
    a.PlaceFin =
        AFin == CPlaceFinAbsenceOuverte ? CPlaceFinAbsenceOuverte : uint32_t(Premiere + AFin);
    const uint32_t n = T()->CreerArticle(a);
    // The follow-up points to the absence by its kind and number together. Tests about overlaps or
    // dates keep it, so that the report of a missing follow-up does not mix with theirs;
    // SuivisManquantsCrees leaves it out on purpose.
    if (AAvecSuivi) {
      TypeSuiviAbsenceRetard s;
      B()->XiSuiviAbsenceRetard()->ValeursParDefaut(s);
      s.GenreAbsenceRetard = GAR_Absence;
      s.NumeroElement = n;
      B()->XiSuiviAbsenceRetard()->CreerArticle(s);
    }
    return n;
  }
  // No absence, no follow-up left.
  void Vider() {
    // Deletion goes directly to the tables and not through the doubles, so emptying leaves no line
    // in the journal.
    for (uint32_t n : B()->XiSuiviAbsenceRetard()->GetNumerosArticles())
      B()->XiSuiviAbsenceRetard()->DoSupprimer(n);
    for (uint32_t n : T()->GetNumerosArticles()) T()->DoSupprimer(n);
  }
  // Finds the declared verifier by name, builds a new one over its table, and joins the text of
  // the reference checks to that of the specific checks, in that order. An empty text means that
  // neither had anything to report.
  UString Passer(const char16_t* AVerificateur, uint8_t AOptions) {
    const TDeclarationVerificateur* d = VerificateurDeclare(AVerificateur);
    EXPECT_NE(d, nullptr);
    // A fatal gtest assertion needs a function returning void, so the null case is marked as a
    // failure above and left here before d is dereferenced.
    if (!d) return u"";
    auto v = Nouveau<TVerificateurTableSco>(B(), TableDeclaree(B(), d->Table), *d);
    auto o = CreerOptionsVerification(AOptions);
    const UString r = TexteCompletErreur(v->VerifierReferencements(o, nullptr));
    return r + TexteCompletErreur(v->VerifierSpecifiques(o, nullptr));
  }
  // Without the correcting option the pass reports and leaves the table as it was, which the
  // overlap test checks by counting the records afterwards.
  UString Verifier() { return Passer(u"TVerificateurAbsenceEleve", COptVerifExplicite); }
  UString Corriger() {
    return Passer(u"TVerificateurAbsenceEleve",
                  COptVerifCorriger | COptVerifExplicite | COptVerifManuelle);
  }
  // The search resumes one character after the last match, so overlapping matches count too: "aa"
  // in "aaa" is found at 0 and at 1, giving 2.
  static size_t Occurrences(const UString& ATexte, UStringView AMot) {
    size_t n = 0;
    for (size_t p = ATexte.find(AMot); p != UString::npos; p = ATexte.find(AMot, p + 1)) ++n;
    return n;
  }
  TEcoleEssai E;
  uint32_t Motif = 0, Premiere = 0, Derniere = 0, Eleve1 = 0, Eleve2 = 0;
};

// Places are relative to the year's first place, as Absence() takes them.
struct TCasChevauchement {
  const char* Nom;
  // The absences of the first pupil, (start, end) from the year's first
  // place, the first being the one that absorbs the others.
  std::vector<std::pair<int64_t, int64_t>> Absences;
  // The absences of the second pupil, which never overlap the first's.
  std::vector<std::pair<int64_t, int64_t>> Autres;
  // How many absences the first one takes in. Zero marks a clean case: the test then expects an
  // empty report and stops there, without reading FinAttendue.
  size_t Absorbees;
  int64_t FinAttendue;
};

TEST_F(VerificateursAbsences, ChevauchementsFondusDansLaPremiere) {
  const int64_t KOuverte = CPlaceFinAbsenceOuverte;
  // In the chain, 10-20 reaches 15-30 and grows to 30, which then reaches 25-40 and grows to 40;
  // 25 lies beyond the original end of 20, so the growing end has to be used. Ends are inclusive:
  // a start at 20 overlaps an end at 20, a start at 21 does not. The second pupil's 12-18 lies
  // within the same places but must stay untouched.
  const TCasChevauchement KCas[] = {
      {"trois en chaîne", {{10, 20}, {15, 30}, {25, 40}}, {{12, 18}}, 2, 40},
      {"la suivante commence où finit la première", {{10, 20}, {20, 25}}, {}, 1, 25},
      {"sans fin: toutes les suivantes",
       {{10, KOuverte}, {100, 110}, {500, 600}},
       {{5, 8}},
       2,
       KOuverte},
      {"disjointes", {{10, 20}, {21, 30}}, {{10, 20}}, 0, 20},
  };
  for (const TCasChevauchement& c : KCas) {
    SCOPED_TRACE(c.Nom);
    Vider();
    std::vector<uint32_t> LNumeros;
    // The order of creation is kept, so LNumeros[0] is the absence expected to survive and the
    // following numbers are those it absorbs.
    for (auto [d, f] : c.Absences) LNumeros.push_back(Absence(Eleve1, d, f));
    for (auto [d, f] : c.Autres) Absence(Eleve2, d, f);
    const UString LVerifie = Verifier();
    if (c.Absorbees == 0) {
      EXPECT_EQ(LVerifie, u"");
      continue;
    }
    // One report, on the first; the absorbed ones are not reported again.
    EXPECT_EQ(Occurrences(LVerifie, u"chevauche(nt) l'absence courante."), 1u)
        << VersUtf8(LVerifie);
    EXPECT_NE(LVerifie.find(U(std::to_string(LNumeros[0])) + u"> " +
                            U(std::to_string(c.Absorbees)) + u" absence(s) chevauche(nt)"),
              UString::npos)
        << VersUtf8(LVerifie);
    EXPECT_EQ(Verifier(), LVerifie) << "a second pass reports the same";
    // The two checking passes must not have deleted anything, or the correction below would start
    // from another state than the one reported.
    EXPECT_EQ(T()->NbArticles(), int32_t(c.Absences.size() + c.Autres.size()));

    const UString r = Corriger();
    EXPECT_NE(r.find(U(std::to_string(c.Absorbees)) + u" absence(s) a/ont été supprimée(s)."),
              UString::npos)
        << VersUtf8(r);
    // The second pupil's absences are part of the count. In the chain case 3 + 1 - 2 leaves 2
    // records.
    EXPECT_EQ(T()->NbArticles(), int32_t(c.Absences.size() + c.Autres.size() - c.Absorbees));
    ASSERT_TRUE(T()->ArticleExiste(LNumeros[0]));
    // The expected end is turned back into an absolute place, except for the open end, which is
    // compared as it is.
    EXPECT_EQ(T()->Article(LNumeros[0]).PlaceFin, c.FinAttendue == KOuverte
                                                      ? CPlaceFinAbsenceOuverte
                                                      : uint32_t(Premiere + c.FinAttendue));
    for (size_t k = 1; k < LNumeros.size(); ++k) EXPECT_FALSE(T()->ArticleExiste(LNumeros[k]));
  }
}

// An absence of lower number placed after one that reaches it: the same
// verifier, run twice, would take it for one already found without a clean
// start.
TEST_F(VerificateursAbsences, DeuxPassesDonnentLeMemeRapport) {
  // These are the three absences of the chain case in another order of creation: the one starting
  // at 15 now has a lower number than the one starting at 10. Two reports are expected here where
  // the chain created in order of start gives one.
  Absence(Eleve1, 15, 30);
  Absence(Eleve1, 10, 20);
  Absence(Eleve1, 25, 40);
  const TDeclarationVerificateur* d = VerificateurDeclare(u"TVerificateurAbsenceEleve");
  ASSERT_NE(d, nullptr);
  // One verifier object serves both passes, unlike Passer(), which builds a new one for each call.
  // What the first pass leaves in the object would therefore show as a difference in the second
  // report.
  auto v = Nouveau<TVerificateurTableSco>(B(), T(), *d);
  auto Passe = [&] {
    return TexteCompletErreur(
        v->VerifierSpecifiques(CreerOptionsVerification(COptVerifExplicite), nullptr));
  };
  const UString r = Passe();
  EXPECT_EQ(Occurrences(r, u"chevauche(nt) l'absence courante."), 2u) << VersUtf8(r);
  EXPECT_EQ(Passe(), r);
}

// Through the patchers' registry: the overlap check alone, correcting.
TEST_F(VerificateursAbsences, VerifierChevauchementAbsenceInscrite) {
  const uint32_t a = Absence(Eleve1, 10, 20);
  const uint32_t b = Absence(Eleve1, 15, 30);
  IPtr<IErreur> e;
  // The rule is called by the names of its verifier and method, and what it reports comes back
  // through e.
  ExecuterRegleVerification(B(), u"TVerificateurAbsenceEleve", u"VerifierChevauchementAbsence", e);
  const UString t = TexteCompletErreur(e);
  EXPECT_EQ(t.find(u"non disponible"), UString::npos) << VersUtf8(t);
  EXPECT_NE(t.find(u"1 absence(s) a/ont été supprimée(s)."), UString::npos) << VersUtf8(t);
  EXPECT_FALSE(T()->ArticleExiste(b));
  // The absences 10-20 and 15-30 become 10-30 under the first one's number.
  EXPECT_EQ(T()->Article(a).PlaceFin, Premiere + 30);
}

TEST_F(VerificateursAbsences, AbsencesHorsAnneeSupprimees) {
  // The cast makes the subtraction signed, so the offsets built from it can be mixed with the
  // negative start of the third case.
  const int64_t LAnnee = int64_t(Derniere) - Premiere;
  struct {
    const char* Nom;
    int64_t Debut, Fin;
    bool Faute;
    // Tell whether the place falls on a date the report can show. The place before the first one
    // and the place after Derniere have none, so "?" is expected in their stead.
    bool DebutConnu, FinConnue;
  } KCas[] = {
      {"dans l'année", 0, LAnnee, false, true, true},
      {"sans fin", 5, CPlaceFinAbsenceOuverte, false, true, false},
      {"commence avant", -1, 5, true, false, true},
      {"finit après", 5, LAnnee + 1, true, true, false},
  };
  for (const auto& c : KCas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t n = Absence(Eleve1, c.Debut, c.Fin);
    const UString r = Verifier();
    if (!c.Faute) {
      EXPECT_EQ(r, u"");
      Vider();
      continue;
    }
    // A copy is taken before the correction deletes the record, as its places are needed for the
    // expected text.
    const TypeAbsenceEleve a = T()->Article(n);
    auto Date = [&](bool AConnue, uint32_t APlace) -> UString {
      return AConnue
                 ? FormaterDate(u"dd/mm/yyyy",
                                B()->RequetesPlaces()->DateDePlaceAbsolue(int32_t(APlace)).Valeur)
                 : u"?";
    };
    const UString LTexte = u"L'élève UN Élève possède une absence éronée (Début : " +
                           Date(c.DebutConnu, a.PlaceDebut) + u" - Fin : " +
                           Date(c.FinConnue, a.PlaceFin) + u")";
    EXPECT_NE(r.find(LTexte), UString::npos) << VersUtf8(r) << "\n" << VersUtf8(LTexte);
    Corriger();
    EXPECT_FALSE(T()->ArticleExiste(n));
    // The deletion must come through the service, for this number and once; a record removed
    // straight from the table would pass the check above but not this one.
    EXPECT_EQ(E.Journal.De("Absence.Supprimer " + std::to_string(n)).size(), 1u);
    Vider();
    // The journal is emptied along with the tables, so the count of one in the next case cannot
    // include calls made in this one.
    E.Journal.Appels.clear();
  }
}

TEST_F(VerificateursAbsences, SuivisManquantsCrees) {
  const uint32_t a = Absence(Eleve1, 10, 20, false);
  TypeAbsenceRepas LRepas;
  B()->XiAbsenceRepas()->InitialiserArticle(&LRepas);
  LRepas.NumeroEleve = Eleve1;
  LRepas.DateRepas = B()->ParametresAnnee()->GetPremiereDate();
  // A midday meal absence that is merely expected. No follow-up is to be created for it.
  LRepas.GenreAbsenceRepas[RepasMidi] = {EAR_Prevue};
  const uint32_t LPrevue = B()->XiAbsenceRepas()->CreerArticle(LRepas);
  // The same structure is used for a second record, so the identifier is reset first. The expected
  // midday absence set above is still in it, and the validated evening one is added; that one
  // alone calls for a follow-up.
  LRepas.Ident = 0;
  LRepas.NumeroEleve = Eleve2;
  LRepas.GenreAbsenceRepas[RepasSoir] = {EAR_Validee};
  const uint32_t LValidee = B()->XiAbsenceRepas()->CreerArticle(LRepas);

  const UString r = Corriger();
  EXPECT_NE(r.find(u"Suivi Absence manquant"), UString::npos) << VersUtf8(r);
  const UString LRepasTexte = Passer(u"TVerificateurAbsenceRepas",
                                     COptVerifCorriger | COptVerifExplicite | COptVerifManuelle);
  EXPECT_EQ(Occurrences(LRepasTexte, u"Suivi AbsenceRepas manquant"), 1u) << VersUtf8(LRepasTexte);
  // The exact list is compared, order included: the absence's follow-up from the first pass, then
  // the validated meal's from the second. A call made for LPrevue would lengthen the list and fail
  // here.
  EXPECT_EQ(E.Journal.De("Suivi.Creer"),
            (std::vector<std::string>{
                "Suivi.Creer " + std::to_string(int(GAR_Absence)) + " " + std::to_string(a),
                "Suivi.Creer " + std::to_string(int(GAR_AbsenceRepas)) + " " +
                    std::to_string(LValidee)}));
  // With its follow-up created, the absence has nothing left to correct.
  EXPECT_EQ(Corriger(), u"");
  (void)LPrevue;
}

}  // namespace
}  // namespace tessaron
