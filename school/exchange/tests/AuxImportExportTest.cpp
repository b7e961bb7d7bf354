// The export names of the groups: the name rules and the suffix letters as a
// table, exhaustion, and the names given over a base (components, the
// national name, national groups and divisions in the way).
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "school/base/CompactageCours.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/engine/AssociationCardinalString.h"
#include "school/exchange/AuxImportExport.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/structure/TableSco_Calendrier.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_DivisionGEP.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_GroupeGEP.h"
#include "school/model/structure/TableSco_Ponderation.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"

namespace tessaron {
namespace {

// Checks three stages of an export. Wished names are turned into unique names of at most eight
// characters, a course's weeks are cut into sets that share the same resources, and courses are
// then split along those sets. The first two stages run on plain tables: callbacks stand in for
// the name lookups, and week sets are written as text. The fixture then repeats them over a test
// base, where groups, classes and courses must exist before the relations that carry their
// numbers. For the last stage a test engine receives the split requests, journals them and, unless
// told to refuse, applies them to the stored courses.
TEST(NomExportGroupe, ReglesEtLettres) {
  struct TCas {
    const char16_t* Nom;
    // The group's national name. When it is filled it wins over the wished name and keeps its own
    // case, even if already given: "Nat G1" comes out unchanged although Pris holds it.
    const char16_t* National;
    // The names the three callbacks will report as in use: given to another group, borne by a
    // national group, borne by a national division.
    std::set<UString> Pris, Nationaux, Divisions;
    const char16_t* Attendu;
    // Expected flag: true when the result is the wished name apart from case ("abc" gives "ABC")
    // or the national name. A cut, a suffix or a prefix makes it false. In the rows below a suffix
    // letter is added while there is room ("ABC" to "ABCA", then "ABCAB"). At eight characters it
    // replaces the last one instead ("ABCDEFGH" to "ABCDEFGA", then "ABCDEFGB").
    bool Identique;
  } LCas[] = {
      {u"abc", u"", {}, {}, {}, u"ABC", true},
      {u"Abc", u"", {u"ABC"}, {}, {}, u"ABCA", false},
      {u"ABC", u"", {u"ABC", u"ABCA"}, {}, {}, u"ABCAB", false},
      {u"ABCDEFGHIJ", u"", {}, {}, {}, u"ABCDEFGH", false},
      {u"ABCDEFGH", u"", {u"ABCDEFGH"}, {}, {}, u"ABCDEFGA", false},
      {u"ABCDEFGH", u"", {u"ABCDEFGH", u"ABCDEFGA"}, {}, {}, u"ABCDEFGB", false},
      {u"Maths 1ère (G2)", u"", {}, {}, {}, u"MATHS 1E", false},
      {u"  a   b-c_d! ", u"", {}, {}, {}, u"A B-C_D", false},
      {u"G1", u"Nat G1", {u"Nat G1"}, {u"NAT G1"}, {}, u"Nat G1", true},
      {u"G1", u"", {}, {u"G1"}, {}, u"_G1", false},
      {u"G1", u"", {}, {}, {u"G1"}, u"-G1", false},
      {u"G1", u"", {}, {u"G1"}, {u"_G1"}, u"-_G1", false},
  };
  for (const TCas& c : LCas) {
    TContraintesNomExportGroupe k;
    // The callbacks capture c by reference, so k must not outlive this turn of the loop.
    k.NomDejaDonne = [&](const UString& n) { return c.Pris.contains(n); };
    k.GroupeNationalPorteNom = [&](const UString& n) { return c.Nationaux.contains(n); };
    k.DivisionNationalePorteNom = [&](const UString& n) { return c.Divisions.contains(n); };
    // Starts at the opposite of the expected value, so a function that forgot to write the flag
    // would fail the check below.
    bool LIdentique = !c.Identique;
    EXPECT_EQ(TAuxImportExport::NomExportGroupe(c.Nom, c.National, k, LIdentique), c.Attendu)
        << VersUtf8(c.Nom);
    EXPECT_EQ(LIdentique, c.Identique) << VersUtf8(c.Nom);
  }
}

TEST(NomExportGroupe, LesDeuxLettresEpuiseesDonnentUneErreur) {
  TContraintesNomExportGroupe k;
  int LEssais = 0;
  // Reports every name as taken until the millionth call, far beyond the 729 names the search may
  // try. A search without an end of its own would then receive a free name, return normally and
  // reach ADD_FAILURE instead of hanging.
  k.NomDejaDonne = [&](const UString&) { return ++LEssais < 1000000; };
  bool LIdentique = false;
  try {
    TAuxImportExport::NomExportGroupe(u"Groupe sans fin", u"", k, LIdentique);
    ADD_FAILURE() << "no error";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Aucun nom d'export libre pour le groupe Groupe sans fin.");
  }
  // 26 single letters, then 26 x 27 with the second: every name was tried.
  EXPECT_EQ(LEssais, 1 + 26 + 26 * 27);

  // The last free name is found.
  LEssais = 0;
  // Refuses the first 728 names and frees the 729th, the last one tried before the error. The
  // result has eight characters although the wished name has one, so the suffix letters fill the
  // name up to its limit.
  k.NomDejaDonne = [&](const UString&) { return ++LEssais < 1 + 26 + 26 * 27; };
  EXPECT_EQ(TAuxImportExport::NomExportGroupe(u"G", u"", k, LIdentique).size(), 8u);
}

// Uses EXPECT and not ASSERT, because an ASSERT cannot leave a function that returns a value. A
// text that cannot be read is therefore reported and the domain is still returned.
TypeDomaine DomaineEssai(const char16_t* ATexte) {
  TypeDomaine d;
  EXPECT_TRUE(d.FromString(ATexte)) << VersUtf8(ATexte);
  return d;
}

TEST(PartitionSemaines, EnTable) {
  struct TCas {
    // P is the set of weeks to cut up and Y the weeks of the year, passed as the first and second
    // arguments.
    const char16_t *P, *Y;
    // The weeks of each resource linked to the course, one entry per resource. Two weeks belong to
    // the same set when the same entries cover them.
    std::vector<const char16_t*> Relations;
    // The sets in the order they must come out. With P [1..6] and relations [1..6] and [3..4],
    // weeks 3 and 4 have both resources while 1, 2, 5 and 6 have the first alone, hence two sets.
    std::vector<const char16_t*> Attendu;
  } LCas[] = {
      // Every resource on every week: one interval of P.
      {u"[1..10]", u"[1..52]", {u"[1..10]", u"[1..10]"}, {u"[1..10]"}},
      // A teacher on the first half, another on the second.
      {u"[1..10]", u"[1..52]", {u"[1..5]", u"[6..10]"}, {u"[1..5]", u"[6..10]"}},
      // A group on all weeks, a teacher on weeks 3..4 only: 3..4 and the
      // rest, in the list's order (the lower 64-bit value first).
      {u"[1..6]", u"[1..52]", {u"[1..6]", u"[3..4]"}, {u"[3..4]", u"[1..2,5..6]"}},
      // Weeks no relation covers drop out.
      {u"[1..6]", u"[1..52]", {u"[1..2]", u"[5..6]"}, {u"[1..2]", u"[5..6]"}},
      // Alike on every week of the year: the whole of P, out of the year too.
      {u"[1..10]", u"[3..52]", {u"[1..10]"}, {u"[1..10]"}},
      // A single resource on half the weeks: only its weeks remain.
      {u"[1..6]", u"[1..52]", {u"[1..3]"}, {u"[1..3]"}},
  };
  for (const TCas& c : LCas) {
    std::vector<TypeDomaine> r;
    for (const char16_t* d : c.Relations) r.push_back(DomaineEssai(d));
    std::vector<std::string> LObtenu, LAttendu;
    for (const TypeDomaine& d :
         TAuxImportExport::PartitionSemaines(DomaineEssai(c.P), DomaineEssai(c.Y), r))
      LObtenu.push_back(VersUtf8(d.ToString()));
    // The expected text is read and written back by the same code as the result, so a difference
    // in spelling alone cannot fail the comparison.
    for (const char16_t* d : c.Attendu) LAttendu.push_back(VersUtf8(DomaineEssai(d).ToString()));
    EXPECT_EQ(LObtenu, LAttendu) << VersUtf8(c.P) << " " << c.Relations.size();
  }
}

class PreparationGroupes : public ::testing::Test {
 protected:
  // A course of the group: exported unless AExclu.
  void Cours(uint32_t AGroupe, bool AExclu = false) {
    // The weighting of 3/2 is created by the first call and shared by the later courses; 0 means
    // it does not exist yet.
    if (!FPonderation) {
      TypePonderation p;
      B->XiPonderation()->ValeursParDefaut(p);
      p.Numerateur = 3;
      p.Denominateur = 2;
      FPonderation = B->XiPonderation()->CreerArticle(p);
    }
    TypeCours c = B.CoursValide();
    c.NumeroPonderation = FPonderation;
    // Marks the course as not to be exported by hand. A group with no other course must then get
    // no name.
    if (AExclu) c.StatutExportationSTSWEB = SESTS_ManuelNonExporter;
    TypeRelationCoursRessource r;
    B->XiRelationCoursRessource()->ValeursParDefaut(r);
    // The course is created first because the relation needs its number.
    r.NumeroCours = B->XiCours()->CreerArticle(c);
    r.GenreRessource = TypeGenreRessource::Groupe;
    r.NumeroRessource = AGroupe;
    r.DomaineRelation = B->ParametresAnnee()->GetDomaineAnneeScolaire();
    // The rows the course already uses serve the relation's references.
    Refs.Utiliser(B->XiMatiere(), c.NumeroMatiere);
    Refs.Utiliser(B->XiAlternance(), c.NumeroAlternance);
    Refs.Utiliser(B->XiPonderation(), c.NumeroPonderation);
    Refs.Creer(B->XiRelationCoursRessource(), r);
  }
  // Creates a group and returns its number. With AComposante it also gets a new class as its
  // component. AGEP is the number of its national group, 0 for none.
  uint32_t Groupe(const char16_t* ANom, bool AComposante, uint32_t AGEP = 0) {
    TypeGroupe g;
    B->XiGroupe()->ValeursParDefaut(g);
    g.NomKIV = ANom;
    // Both name fields hold the same text, so the expected names do not depend on which of the two
    // is read.
    g.NomMALVERO = ANom;
    g.NumeroGroupeGEP = AGEP;
    const uint32_t n = Refs.Creer(B->XiGroupe(), g);
    if (AComposante) {
      TypeClasse k;
      B->XiClasse()->ValeursParDefaut(k);
      // The counter gives each component class a name of its own: C1, C2 and so on.
      k.Nom = u"C" + DepuisUtf8(std::to_string(++FClasses));
      TypeRelationGroupeComposante r;
      B->XiRelationGroupeComposante()->ValeursParDefaut(r);
      r.NumeroGroupe = n;
      r.NumeroComposante = Refs.Creer(B->XiClasse(), k);
      r.GenreComposante = TypeGenreRessource::Classe;
      Refs.Creer(B->XiRelationGroupeComposante(), r);
    }
    return n;
  }
  uint32_t GroupeGEP(const char16_t* ANom) {
    TypeGroupeGEP g;
    B->XiGroupeGEP()->ValeursParDefaut(g);
    g.Nom = ANom;
    return Refs.Creer(B->XiGroupeGEP(), g);
  }
  TBaseScoEssai B;
  TReferencesRequisesEssai Refs;
  int FClasses = 0;
  uint32_t FPonderation = 0;
};

TEST_F(PreparationGroupes, NomsUniquesDesGroupesAvecComposantes) {
  const uint32_t LNatUtilise = GroupeGEP(u"MAT2");
  // No group is linked to this national group, so its name can only stand in the way: "ang" must
  // not be exported as ANG.
  GroupeGEP(u"ANG");
  TypeDivisionGEP d;
  B->XiDivisionGEP()->ValeursParDefaut(d);
  d.Nom = u"ESP";
  Refs.Creer(B->XiDivisionGEP(), d);

  // One group per case. "Anglais!" loses its sign and collides with "Anglais", c has no component,
  // e is linked to a national group, f and g meet a national group and a national division, h has
  // an excluded course and i has none.
  const uint32_t a = Groupe(u"Anglais", true), b = Groupe(u"Anglais!", true),
                 c = Groupe(u"Sans composante", false), e = Groupe(u"Maths", true, LNatUtilise),
                 f = Groupe(u"ang", true), g = Groupe(u"esp", true), h = Groupe(u"Exclu", true),
                 i = Groupe(u"Sans cours", true);
  // i is left out on purpose, and h gets its excluded course just below.
  for (uint32_t x : {a, b, c, e, f, g}) Cours(x);
  Cours(h, true);
  auto LNoms = Nouveau<TAssociationCardinalString>(UString(), false);
  TAuxImportExport::PreparerLesGroupes(&*B, 0, *LNoms, false);
  EXPECT_EQ(LNoms->GetValeur(a), u"ANGLAIS");
  // ANGLAIS is already given and has seven characters, so the letter A still fits as the eighth.
  EXPECT_EQ(LNoms->GetValeur(b), u"ANGLAISA");
  EXPECT_FALSE(LNoms->Existe(c));
  EXPECT_EQ(LNoms->GetValeur(e), u"MAT2");  // the national name
  // The underscore marks a clash with a national group, the hyphen below a clash with a national
  // division.
  EXPECT_EQ(LNoms->GetValeur(f), u"_ANG");
  EXPECT_EQ(LNoms->GetValeur(g), u"-ESP");
  EXPECT_FALSE(LNoms->Existe(h));
  EXPECT_FALSE(LNoms->Existe(i));
}

// The course's own domain and calendar are read (the relations' part is
// the table above).
TEST_F(PreparationGroupes, PartitionDUnCoursDeLaBase) {
  TypeCours c = B.CoursValide();
  c.DomainePotentiel = DomaineEssai(u"[2..6]");
  // Stored before the calendar is set in c, so the two courses differ by their calendar alone.
  const uint32_t LSansCalendrier = B->XiCours()->CreerArticle(c);
  TypeCalendrier k;
  B->XiCalendrier()->ValeursParDefaut(k);
  k.Libelle = u"Essai";
  k.Rang = 99;
  c.NumeroCalendrier = Refs.Creer(B->XiCalendrier(), k);
  const uint32_t LCours = B->XiCours()->CreerArticle(c);
  // Joins the sets without a separator, so a result of exactly "[2..6]" also proves that there is
  // a single set.
  auto Texte = [&](uint32_t ACours) {
    TypeListeDomaine p;
    TAuxImportExport::PartitionSemainesCours(&*B, ACours, true, p);
    std::string r;
    for (const TypeDomaine& d : p.Items()) r += VersUtf8(d.ToString());
    return r;
  };
  // The potential weeks [2..6] are not used here: they count once the course has a calendar, as
  // the next line shows.
  EXPECT_EQ(Texte(LSansCalendrier), "[1..52]");
  EXPECT_EQ(Texte(LCours), "[2..6]");
}

// The engine's split as the engine does it to the potential weeks: the
// course keeps D, a copy takes the rest; each call noted. ARefus: refused.
class TAppelsMoteurEssai : public TAppelsMoteurCours {
 public:
  // Keeps a plain pointer to the base, which must outlive this object.
  TAppelsMoteurEssai(TBaseXiSco* ABase, bool ARefus)
      : TAppelsMoteurCours(ABase), FBase(ABase), FRefus(ARefus) {}
  // ADomaine is what the course keeps. ANouveau receives the number of the copy holding the other
  // weeks, or 0 when no copy is made.
  TypeRefus FractionnerCours(uint32_t ACours, const TypeDomaine& ADomaine, TypeModeAuto,
                             uint32_t& ANouveau) override {
    // Noted before the refusal is decided, so refused calls appear in the journal too.
    Appels.push_back(std::to_string(ACours) + VersUtf8(ADomaine.ToString()));
    ANouveau = 0;
    if (FRefus) return TypeRefus{CODE_REFUS_FRACTIONNEMENT};
    TypeCours c = FBase->XiCours()->Article(ACours), d = c;
    // The course has no week outside ADomaine: nothing to split off, and the call succeeds with
    // ANouveau at 0.
    if ((c.DomainePotentiel - ADomaine).EstVide()) return {};
    // From [1..6] with ADomaine [4..6], the course keeps [4..6] and the copy d gets [1..3].
    c.DomainePotentiel.Intersecter(ADomaine);
    d.DomainePotentiel.EnleverDomaine(ADomaine);
    FBase->XiCours()->Modifier(ACours, c);
    ANouveau = FBase->XiCours()->CreerArticle(d);
    return {};
  }
  std::vector<std::string> Appels;

 private:
  TBaseXiSco* FBase;
  bool FRefus;
};

// A course whose second group comes on weeks 1..3 of its 1..6 splits in
// two, the last set first; a refused split is a failure.
TEST_F(PreparationGroupes, FractionnementParSemaines) {
  TypeCalendrier k;
  B->XiCalendrier()->ValeursParDefaut(k);
  k.Libelle = u"Essai";
  k.Rang = 99;
  const uint32_t LCalendrier = Refs.Creer(B->XiCalendrier(), k);
  // Makes a course with group G on weeks 1 to 6 and group H on 1 to 3. Weeks 1 to 3 have both
  // groups and 4 to 6 have G alone, which gives two sets.
  auto CoursDeuxParties = [&] {
    TypeCours c = B.CoursValide();
    c.NumeroCalendrier = LCalendrier;
    c.DomainePotentiel = DomaineEssai(u"[1..6]");
    c.DomaineCours = c.DomainePotentiel;
    const uint32_t n = B->XiCours()->CreerArticle(c);
    // The course's number goes into the group names, so a second call does not repeat them.
    const uint32_t g = Groupe((u"G" + DepuisUtf8(std::to_string(n))).c_str(), false);
    for (auto [LGenre, LRessource, LDomaine] :
         {std::tuple{TypeGenreRessource::Groupe, g, u"[1..6]"},
          std::tuple{TypeGenreRessource::Groupe,
                     Groupe((u"H" + DepuisUtf8(std::to_string(n))).c_str(), false), u"[1..3]"}}) {
      TypeRelationCoursRessource r;
      B->XiRelationCoursRessource()->ValeursParDefaut(r);
      r.NumeroCours = n;
      r.GenreRessource = LGenre;
      r.NumeroRessource = LRessource;
      r.DomaineRelation = DomaineEssai(LDomaine);
      Refs.Utiliser(B->XiMatiere(), c.NumeroMatiere);
      Refs.Utiliser(B->XiAlternance(), c.NumeroAlternance);
      Refs.Utiliser(B->XiPonderation(), c.NumeroPonderation);
      Refs.Creer(B->XiRelationCoursRessource(), r);
    }
    return n;
  };
  // A course without relations has a single set of weeks, so the engine must not be asked anything
  // for it.
  TypeCours LSeul = B.CoursValide();
  LSeul.NumeroCalendrier = LCalendrier;
  LSeul.DomainePotentiel = DomaineEssai(u"[1..6]");
  const uint32_t LUnSeulSet = B->XiCours()->CreerArticle(LSeul);
  const uint32_t a = CoursDeuxParties();
  // The engine is never handed to the function under test: building it over the base is enough for
  // the calls to reach it.
  auto* LRefus = CreerNonCompte<TAppelsMoteurEssai>(&*B, true);
  std::vector<uint32_t> LEchecs, LCrees;
  // 999999 is a number this test creates no course for; it must be passed over, neither asked of
  // the engine nor counted as a failure.
  TAuxImportExport::FractionnerCoursParSemaines(&*B, {LUnSeulSet, a, 999999}, false, LEchecs,
                                                LCrees);
  EXPECT_EQ(LEchecs, std::vector<uint32_t>{a});
  EXPECT_TRUE(LCrees.empty());
  // A single entry: after the refusal of [4..6] the second set is no longer asked for.
  EXPECT_EQ(LRefus->Appels, std::vector<std::string>{std::to_string(a) + "[4..6]"});

  // Built later over the same base, this engine receives the following calls in place of the
  // refusing one.
  auto* LMoteur = CreerNonCompte<TAppelsMoteurEssai>(&*B, false);
  const uint32_t b = CoursDeuxParties();
  LEchecs.clear();
  TAuxImportExport::FractionnerCoursParSemaines(&*B, {b}, false, LEchecs, LCrees);
  EXPECT_TRUE(LEchecs.empty());
  // ASSERT, because LCrees[0] is read below.
  ASSERT_EQ(LCrees.size(), 1u);
  // [4..6] split off the course, then [1..3] asked of the copy that holds it.
  EXPECT_EQ(LMoteur->Appels, (std::vector<std::string>{std::to_string(b) + "[4..6]",
                                                       std::to_string(LCrees[0]) + "[1..3]"}));
  EXPECT_EQ(VersUtf8(B->XiCours()->Article(b).DomainePotentiel.ToString()), "[4..6]");
  EXPECT_EQ(VersUtf8(B->XiCours()->Article(LCrees[0]).DomainePotentiel.ToString()), "[1..3]");
}

}  // namespace
}  // namespace tessaron
