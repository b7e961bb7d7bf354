// The subject constraints of classes: creation with its symmetric and its
// value checks, the deletion of the incoherent constraints (one case per
// kind), the modifiers kept equal on both constraints of a pair, the
// initialisation of every class from the general rules, and the deletions
// with their violations and symmetrics.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/courses/ImplServiceSco_ContrainteMatiereClasse.h"
#include "school/courses/ImplServiceSco_Violation.h"
#include "school/courses/tests/BaseServicesRelationsEssai.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/timetable/TableSco_ContrainteMatiereClasse.h"
#include "school/model/timetable/TableSco_Violation.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {
namespace essai_contrainte_matiere_classe {
namespace {

using TContrainte = TypeContrainteMatiereClasse;

// Runs the service that creates, edits, initialises and deletes the subject constraints of classes
// against an in-test base, and reads the results back from the table. The fixture prepares three
// subjects and two classes, plus the empty subject and empty class that the service must leave
// out. Rows arrive by two routes: Ligne writes exactly one row with no checks, to set up a
// starting state, while Creer goes through the service with its checks, symmetrics and clean-up.
// The tests then compare row counts and contents, and several confirm that no transaction is left
// open, even after an exception.
class ContrainteMatiereClasse : public ::testing::Test, public TBaseServicesRelationsEssai {
 protected:
  ContrainteMatiereClasse() {
    TXiMatiere* tm = Base->XiMatiere();
    // The blank subject is registered as the table's empty one. Reinitialiser must skip it, and
    // Initialiser must write nothing when given it.
    tm->SetNumeroMatiereVide(Matiere(u""));
    M1 = Matiere(u"MATH");
    M2 = Matiere(u"FRAN");
    M3 = Matiere(u"HIST");
    TXiClasse* tc = Base->XiClasse();
    // The blank class plays the same part for classes: the initialisations give it no constraint,
    // and InitialiserDeLaClasse refuses it.
    tc->SetNumeroClasseVide(Classe(u""));
    C1 = Classe(u"6A");
    C2 = Classe(u"6B");
  }
  uint32_t Matiere(const UString& ACode) {
    TypeMatiere m;
    Base->XiMatiere()->ValeursParDefaut(m);
    m.Code = ACode;
    m.Libelle = ACode;
    return Refs.Creer(Base->XiMatiere(), m);
  }
  uint32_t Classe(const UString& ANom) {
    TypeClasse c;
    Base->XiClasse()->ValeursParDefaut(c);
    c.Nom = ANom;
    return Refs.Creer(Base->XiClasse(), c);
  }
  // A row written straight into the table.
  uint32_t Ligne(uint32_t AClasse, uint32_t AM1, uint32_t AM2,
                 TypeIncompatibiliteMatiereClasse AType, uint32_t AMax = 0) {
    // Because this bypasses the service, no symmetric row appears and nothing incoherent is
    // removed. A test that wants a full pair must call it twice with the subjects swapped.
    TContrainte r;
    T()->ValeursParDefaut(r);
    r.NumeroClasse = AClasse;
    r.NumeroMatiere1 = AM1;
    r.NumeroMatiere2 = AM2;
    r.Incompatibilite = AType;
    r.MaxHeures = AMax;
    // An imposed succession gets gsiJplus1 so that the row holds a value other than gsiAucune; the
    // copy test later looks for that value in the class's row.
    r.GenreSuccessionImposee = AType == SuccessionImposee ? gsiJplus1 : gsiAucune;
    return T()->CreerArticle(r);
  }
  uint32_t Creer(uint32_t AClasse, uint32_t AM1, uint32_t AM2,
                 TypeIncompatibiliteMatiereClasse AType, bool AIncoherences = false,
                 bool ASiPossible = false, uint32_t AMax = 0,
                 TypeGenreSuccessionImposee AGenre = gsiAucune) {
    // Starting from 77 means that a 0 handed back was written by the service and is not just the
    // initial value.
    uint32_t n = 77;
    Service->Creer(AClasse, AM1, AM2, AType, AMax, AGenre, AIncoherences, ASiPossible, n);
    return n;
  }
  // A violation of the constraint.
  uint32_t Violation(uint32_t AContrainte) {
    // The link that matters is FNumeroContrainteMatiere: deleting that constraint must delete this
    // row too. The resource is C1 whatever the class of the constraint.
    TypeViolation v;
    Base->XiViolation()->ValeursParDefaut(v);
    v.FIdentite.FGenreRessource = TypeGenreRessource::Classe;
    v.FIdentite.FNumeroRessource = C1;
    v.FIdentite.FNumeroContrainteMatiere = AContrainte;
    return Refs.Creer(Base->XiViolation(), v);
  }
  bool Existe(uint32_t AClasse, uint32_t AM1, uint32_t AM2,
              TypeIncompatibiliteMatiereClasse AType) {
    // The order of the subjects counts: (M1, M2) and (M2, M1) are two different rows, which is how
    // the tests tell a constraint from its symmetric.
    return T()->ExisteContrainte(AClasse, AM1, AM2, AType);
  }
  TXiContrainteMatiereClasse* T() const { return Base->XiContrainteMatiereClasse(); }
  int32_t Nb() const { return T()->NbArticles(); }

  TReferencesRequisesEssai Refs;
  uint32_t M1 = 0, M2 = 0, M3 = 0, C1 = 0, C2 = 0;
  // Proxies and Base belong to the base class, so they already exist when these member
  // initialisers run, before the constructor body fills the tables.
  IPtr<TServiceContrainteMatiereClasse> Service =
      Nouveau<TServiceContrainteMatiereClasse>(&Proxies, nullptr, &*Base);
  IPtr<TServiceViolation> Violations = Nouveau<TServiceViolation>(&Proxies, nullptr, &*Base);
};

TEST_F(ContrainteMatiereClasse, CreerFaitLeSymetriqueDesTypesNonOrientes) {
  // Two rows are expected when the kind has no direction and the subjects differ, otherwise one.
  // The last entry must stay last: the row it leaves behind is the one that the repeated creation
  // after the loop runs into.
  struct TCas {
    TypeIncompatibiliteMatiereClasse Type;
    bool MemeMatiere;
    int32_t Lignes;
  } const LCas[] = {
      {MemeJournee, false, 2}, {MemeDemiJournee, false, 2},     {MaxHJournee, false, 2},
      {OrdreHebdo, false, 1},  {SuccessionInterdite, false, 1}, {SuccessionImposee, true, 1},
      {MemeJournee, true, 1},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(int(c.Type));
    // Emptying the table first makes Nb() count this case's rows alone.
    for (uint32_t n : T()->GetNumerosArticles()) T()->Supprimer(n);
    const uint32_t m2 = c.MemeMatiere ? M1 : M2;
    const uint32_t n = Creer(C1, M1, m2, c.Type);
    ASSERT_NE(n, 0u);
    EXPECT_EQ(Nb(), c.Lignes);
    const TContrainte& r = T()->Article(n);
    EXPECT_EQ(r.NumeroMatiere1, M1);
    EXPECT_EQ(r.NumeroMatiere2, m2);
    // The returned number is that of the row in the order asked for; the second row carries the
    // swapped subjects.
    if (c.Lignes == 2) {
      EXPECT_TRUE(Existe(C1, M2, M1, c.Type));
    }
  }
  // Created again: nothing inserted, no number.
  EXPECT_EQ(Creer(C1, M1, M1, MemeJournee), 0u);
  EXPECT_EQ(Nb(), 1);
  // A creation that inserts nothing must still close the transaction it may have opened.
  EXPECT_EQ(Transactions->GetTransactionCourante(), nullptr);
}

TEST_F(ContrainteMatiereClasse, ValeursEtTypesRefusesAvantToutEcriture) {
  const UString KValeur = u"Valeur de la contrainte incompatible avec le type de contrainte";
  struct TCas {
    // The M2 column is a selector, not a subject number: 1 means the same subject twice, 2 means
    // the pair M1 and M2.
    const char* Nom;
    uint32_t M2;
    TypeIncompatibiliteMatiereClasse Type;
    uint32_t Max;
    TypeGenreSuccessionImposee Genre;
    UString Texte;
  } const LCas[] = {
      {"MaxHeures sur MemeJournee", 2, MemeJournee, 2, gsiAucune, KValeur},
      {"succession sur MaxHJournee", 2, MaxHJournee, 3, gsiDemiJournee, KValeur},
      {"type inconnu", 2, static_cast<TypeIncompatibiliteMatiereClasse>(9), 0, gsiAucune, KValeur},
      {"succession inconnue", 1, SuccessionImposee, 0, static_cast<TypeGenreSuccessionImposee>(3),
       KValeur},
      {"OrdreHebdo sur une matière", 1, OrdreHebdo, 0, gsiAucune,
       u"OrdreHebdo ne peut s'appliquer qu'à deux matières distinctes"},
      {"SuccessionImposee sur deux matières", 2, SuccessionImposee, 0, gsiJplus1,
       u"SuccessionImposee s'applique nécessairement à des matières identiques"},
  };
  // This row is one that a MemeJournee creation would remove as incoherent. Since the calls below
  // ask for that removal, its survival shows that the checks come before any deletion.
  Ligne(C1, M1, M2, MemeDemiJournee);
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t m2 = c.M2 == 1 ? M1 : M2;
    // The service has to reset the number to 0 before it throws, hence a start value other than 0.
    uint32_t n = 5;
    try {
      Service->Creer(C1, M1, m2, c.Type, c.Max, c.Genre, true, false, n);
      ADD_FAILURE() << "accepté";
    } catch (const EArgumentInvalide& e) {
      EXPECT_EQ(e.Message(), c.Texte);
    }
    EXPECT_EQ(n, 0u);
    // The incoherent row is still there: nothing was written.
    EXPECT_EQ(Nb(), 1);
    // The two remaining texts concern the number of subjects, and are checked through Creer alone.
    // The value errors must also be refused when a whole record is supplied.
    if (c.Texte != KValeur) continue;
    TContrainte r;
    T()->ValeursParDefaut(r);
    r.NumeroClasse = C1;
    r.NumeroMatiere1 = M1;
    r.NumeroMatiere2 = m2;
    r.Incompatibilite = c.Type;
    r.MaxHeures = c.Max;
    r.GenreSuccessionImposee = c.Genre;
    n = 5;
    EXPECT_THROW(Service->CreerSurModele(r, n), EArgumentInvalide);
    EXPECT_EQ(n, 0u);
    EXPECT_EQ(Nb(), 1);
  }
  EXPECT_EQ(Transactions->GetTransactionCourante(), nullptr);
}

// MaxHDemiJournee between two subjects would get a symmetric through Creer. Here the count stays
// at 1, because the record is inserted as given.
TEST_F(ContrainteMatiereClasse, CreerSurModeleInsereTelQuel) {
  TContrainte r;
  T()->ValeursParDefaut(r);
  r.NumeroClasse = C2;
  r.NumeroMatiere1 = M1;
  r.NumeroMatiere2 = M2;
  r.Incompatibilite = MaxHDemiJournee;
  r.MaxHeures = 3;
  uint32_t n = 0;
  Service->CreerSurModele(r, n);
  ASSERT_NE(n, 0u);
  EXPECT_EQ(Nb(), 1);
  EXPECT_EQ(T()->Article(n).MaxHeures, 3u);
}

// For each new kind, with one row of every kind on the same class and
// subjects: the rows the kind excludes go, the others stay.
TEST_F(ContrainteMatiereClasse, IncoherencesSupprimeesUneLigneParType) {
  using T9 = TypeIncompatibiliteMatiereClasse;
  // Column order: MDJ MJ 2J SI MHDJ MHJ OH SImp Rien.
  struct TLigne {
    // Character k of the string is '1' when the existing row of kind k must go. For
    // MemeDemiJournee, "011110001" removes kinds 1, 2, 3, 4 and 8 and keeps 0, 5, 6 and 7. The
    // columns therefore depend on the numeric order of the enumeration.
    T9 Nouveau;
    const char* Supprimes;
  } const LMatrice[] = {
      {MemeDemiJournee, "011110001"},
      {MemeJournee, "101111001"},
      {DeuxJours, "110111011"},
      {SuccessionInterdite, "111000001"},
      {MaxHDemiJournee, "111000001"},
      {MaxHJournee, "011000001"},
      {OrdreHebdo, "000000010"},
      {SuccessionImposee, "001000100"},
      {Rien, "000000000"},
  };
  for (const TLigne& l : LMatrice) {
    SCOPED_TRACE(int(l.Nouveau));
    for (uint32_t n : T()->GetNumerosArticles()) T()->Supprimer(n);
    // OrdreHebdo needs two subjects, SuccessionImposee one.
    const uint32_t m2 = l.Nouveau == OrdreHebdo ? M2 : M1;
    // Kinds 4 and 5 are the two that take a maximum, so they get 2 hours and the others 0.
    for (int k = 0; k < 9; ++k) Ligne(C1, M1, m2, T9(k), k == 4 || k == 5 ? 2 : 0);
    // The same kinds in another class stay.
    Ligne(C2, M1, m2, MemeJournee);
    Creer(C1, M1, m2, l.Nouveau, true);
    for (int k = 0; k < 9; ++k)
      EXPECT_EQ(Existe(C1, M1, m2, T9(k)), l.Supprimes[k] == '0') << "existing kind " << k;
    EXPECT_TRUE(Existe(C2, M1, m2, MemeJournee));
    // Nine rows plus the one of C2 make 10. The new kind is already among them, so the creation
    // inserts nothing and only the removals change the count: for MemeDemiJournee, 10 - 5 = 5.
    EXPECT_EQ(Nb(), 10 - int32_t(std::count(l.Supprimes, l.Supprimes + 9, '1')));
  }
}

TEST_F(ContrainteMatiereClasse, IncoherencesAvecLeursSymetriquesEtViolations) {
  // Numbers of deleted rows are given again: rows are told by content.
  Ligne(C1, M1, M2, MemeDemiJournee);
  // The violation hangs on the swapped row, so its disappearance shows that the clean-up reaches
  // the symmetric and what depends on it.
  const uint32_t v = Violation(Ligne(C1, M2, M1, MemeDemiJournee));
  Ligne(C1, M1, M2, OrdreHebdo);
  Creer(C1, M1, M2, MemeJournee, true);
  EXPECT_FALSE(Existe(C1, M1, M2, MemeDemiJournee));
  EXPECT_FALSE(Existe(C1, M2, M1, MemeDemiJournee));
  EXPECT_FALSE(Base->XiViolation()->ArticleExiste(v));
  EXPECT_TRUE(Existe(C1, M1, M2, OrdreHebdo));
  EXPECT_TRUE(Existe(C1, M1, M2, MemeJournee));
  EXPECT_TRUE(Existe(C1, M2, M1, MemeJournee));
  // The three rows are the weekly order, which MemeJournee does not exclude, and the new pair.
  EXPECT_EQ(Nb(), 3);

  // A weekly order replaces the one of the swapped subjects.
  Ligne(C1, M2, M3, OrdreHebdo);
  Creer(C1, M3, M2, OrdreHebdo, true);
  EXPECT_FALSE(Existe(C1, M2, M3, OrdreHebdo));
  EXPECT_TRUE(Existe(C1, M3, M2, OrdreHebdo));
  // Without the option nothing goes.
  Creer(C1, M1, M2, MemeDemiJournee, false);
  EXPECT_TRUE(Existe(C1, M1, M2, MemeJournee));
  EXPECT_TRUE(Existe(C1, M1, M2, MemeDemiJournee));
}

TEST_F(ContrainteMatiereClasse, UniquementSiPossibleCedeALaSuccessionInterdite) {
  Ligne(C1, M1, M2, SuccessionInterdite);
  // With both options on, the ban wins: it is not deleted as incoherent, although a plain
  // MemeJournee creation with clean-up removes it, as the matrix above shows.
  EXPECT_EQ(Creer(C1, M1, M2, MemeJournee, true, true), 0u);
  EXPECT_EQ(Nb(), 1);
  EXPECT_NE(Creer(C2, M1, M2, MemeJournee, true, true), 0u);
  // The ban of C1 plus the pair created in C2, where nothing stood in the way.
  EXPECT_EQ(Nb(), 3);
}

TEST_F(ContrainteMatiereClasse, ModificateursGardentLaPaireEgale) {
  const uint32_t n = Creer(C1, M1, M2, MaxHJournee, false, false, 2);
  uint32_t s = 0;
  // Creer returns one number only, so the symmetric's is looked up by content to check both rows
  // after the change.
  ASSERT_TRUE(T()->ChercherContrainte(C1, M2, M1, MaxHJournee, s));
  Service->ModifierMaxHeures(n, 5);
  EXPECT_EQ(T()->Article(n).MaxHeures, 5u);
  EXPECT_EQ(T()->Article(s).MaxHeures, 5u);

  // A value the kind does not take is refused, on either field.
  const uint32_t j = Creer(C1, M1, M2, MemeJournee);
  // MemeJournee accepts neither a maximum nor a succession, so both modifiers must refuse and
  // leave the row at 0.
  EXPECT_THROW(Service->ModifierMaxHeures(j, 2), EArgumentInvalide);
  EXPECT_THROW(Service->ModifierGenreSuccessionImposee(j, gsiJplus1), EArgumentInvalide);
  EXPECT_EQ(T()->Article(j).MaxHeures, 0u);

  const uint32_t i = Creer(C1, M3, M3, SuccessionImposee, false, false, 0, gsiDemiJournee);
  Service->ModifierGenreSuccessionImposee(i, gsiJplus1);
  EXPECT_EQ(T()->Article(i).GenreSuccessionImposee, gsiJplus1);

  // An unknown number raises a different exception from a refused value, so callers can tell the
  // two apart.
  EXPECT_THROW(Service->ModifierMaxHeures(999, 1), EExceptionArticleInexistant);
  EXPECT_EQ(Transactions->GetTransactionCourante(), nullptr);
}

TEST_F(ContrainteMatiereClasse, InitialiserPourToutesLesClasses) {
  const uint32_t LVide = Base->XiMatiere()->NumeroMatiereVide();
  // With the empty subject on both sides, not even the general rule is written.
  Service->Initialiser(LVide, LVide, MemeJournee);
  EXPECT_EQ(Nb(), 0);

  // A class with a succession ban on the subjects keeps it.
  Ligne(C2, M1, M2, SuccessionInterdite);
  // This row is incoherent with MemeJournee, so it must give way, unlike the ban in C2.
  Ligne(C1, M1, M2, MemeDemiJournee);
  Service->Initialiser(M1, M2, MemeJournee);
  // Class number 0 holds the general rules, and they are stored with their symmetric like those of
  // a class.
  EXPECT_TRUE(Existe(0, M1, M2, MemeJournee));
  EXPECT_TRUE(Existe(0, M2, M1, MemeJournee));
  EXPECT_TRUE(Existe(C1, M1, M2, MemeJournee));
  EXPECT_TRUE(Existe(C1, M2, M1, MemeJournee));
  EXPECT_FALSE(Existe(C1, M1, M2, MemeDemiJournee));
  EXPECT_FALSE(Existe(C2, M1, M2, MemeJournee));
  EXPECT_TRUE(Existe(C2, M1, M2, SuccessionInterdite));
  EXPECT_TRUE(T()->ListerContraintesDeClasse(Base->XiClasse()->NumeroClasseVide()).empty());
}

TEST_F(ContrainteMatiereClasse, ReinitialiserLaisseUneMemeJourneeParMatiere) {
  // Existing constraints go first, along with their violations, whether they belong to a class or
  // to the general rules.
  const uint32_t v = Violation(Ligne(C1, M1, M2, DeuxJours));
  Ligne(0, M2, M3, MaxHDemiJournee, 1);
  Service->Reinitialiser();
  EXPECT_FALSE(Base->XiViolation()->ArticleExiste(v));
  const uint32_t LClasseVide = Base->XiClasse()->NumeroClasseVide();
  for (uint32_t c : {0u, C1, C2, LClasseVide}) {
    SCOPED_TRACE(c);
    std::vector<uint32_t> LMatieres;
    for (uint32_t n : T()->ListerContraintesDeClasse(c)) {
      const TContrainte& r = T()->Article(n);
      EXPECT_EQ(r.Incompatibilite, MemeJournee);
      EXPECT_EQ(r.NumeroMatiere1, r.NumeroMatiere2);
      LMatieres.push_back(r.NumeroMatiere1);
    }
    // Sorting removes any dependence on the listing order. The expected list then relies on M1, M2
    // and M3 having increasing numbers.
    std::sort(LMatieres.begin(), LMatieres.end());
    EXPECT_EQ(LMatieres,
              c == LClasseVide ? std::vector<uint32_t>{} : std::vector<uint32_t>({M1, M2, M3}));
  }
  // Three subjects for each of three holders: the general rules, C1 and C2.
  EXPECT_EQ(Nb(), 9);
}

TEST_F(ContrainteMatiereClasse, InitialiserDeLaClasseCopieLesReglesGenerales) {
  // Both directions are written by hand because Ligne makes no symmetric; the copy must bring over
  // each of them with its maximum of 4.
  Ligne(0, M1, M2, MaxHJournee, 4);
  Ligne(0, M2, M1, MaxHJournee, 4);
  Ligne(0, M3, M3, SuccessionImposee);
  Ligne(0, M1, M3, SuccessionInterdite);
  Ligne(C1, M1, M2, DeuxJours);
  Service->InitialiserDeLaClasse(C1);
  uint32_t n = 0;
  ASSERT_TRUE(T()->ChercherContrainte(C1, M2, M1, MaxHJournee, n));
  EXPECT_EQ(T()->Article(n).MaxHeures, 4u);
  ASSERT_TRUE(T()->ChercherContrainte(C1, M3, M3, SuccessionImposee, n));
  EXPECT_EQ(T()->Article(n).GenreSuccessionImposee, gsiJplus1);
  EXPECT_TRUE(Existe(C1, M1, M3, SuccessionInterdite));
  EXPECT_FALSE(Existe(C1, M1, M2, DeuxJours));
  // Exactly the four general rows: the former DeuxJours of C1 is replaced rather than merged, and
  // C2 is untouched.
  EXPECT_EQ(T()->ListerContraintesDeClasse(C1).size(), 4u);
  EXPECT_TRUE(T()->ListerContraintesDeClasse(C2).empty());

  // Taken before the two refused calls, to show that neither of them deletes or adds a row.
  const int32_t LAvant = Nb();
  try {
    Service->InitialiserDeLaClasse(Base->XiClasse()->NumeroClasseVide());
    ADD_FAILURE() << "classe par défaut acceptée";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Le traitement n'est pas autorisé sur un article par défaut");
  }
  EXPECT_THROW(Service->InitialiserDeLaClasse(999), EExceptionArticleInexistant);
  EXPECT_EQ(Nb(), LAvant);
}

TEST_F(ContrainteMatiereClasse, SupprimerAvecOuSansSymetrique) {
  const uint32_t a = Creer(C1, M1, M2, MemeJournee);
  uint32_t b = 0;
  ASSERT_TRUE(T()->ChercherContrainte(C1, M2, M1, MemeJournee, b));
  const uint32_t v = Violation(a);
  // Without the option, the other half of the pair stays, while the violation of the deleted row
  // still goes.
  Service->Supprimer(a, false);
  EXPECT_FALSE(T()->ArticleExiste(a));
  EXPECT_TRUE(T()->ArticleExiste(b));
  EXPECT_FALSE(Base->XiViolation()->ArticleExiste(v));
  // Only the (M1, M2) half is missing here, so this completes the pair; deleting b with its
  // symmetric then empties the table.
  Creer(C1, M1, M2, MemeJournee);
  Service->Supprimer(b, true);
  EXPECT_EQ(Nb(), 0);
  EXPECT_THROW(Service->Supprimer(b, true), EExceptionArticleInexistant);
}

TEST_F(ContrainteMatiereClasse, SupprimerTableauSelonLOption) {
  const uint32_t a = Creer(C1, M1, M2, MemeJournee);
  uint32_t b = 0;
  ASSERT_TRUE(T()->ChercherContrainte(C1, M2, M1, MemeJournee, b));
  const uint32_t c = Creer(C2, M3, M3, MemeJournee);
  // Both constraints of a pair with their symmetrics, and an unknown number.
  const std::vector<uint32_t> LTableau{a, b, 999, c};
  // Deleting a already takes b away, so b no longer exists when its turn comes. It must not be
  // reported as an error, and c must still be handled after the failure on 999.
  IPtr<IResultat> r = Service->SupprimerTableau(LTableau, true, OOT_ContinuerSiErreur);
  EXPECT_EQ(Nb(), 0);
  IPtr<IResultatOperationTableau> o = As<IResultatOperationTableau>(r);
  ASSERT_TRUE(o);
  std::vector<uint32_t> LErreurs;
  o->GetNumerosEnErreur(LErreurs);
  EXPECT_EQ(LErreurs, std::vector<uint32_t>{999});

  // Cancelled as a whole at the first failure.
  const uint32_t d = Creer(C1, M1, M1, MemeJournee);
  // The valid number comes first, so its deletion has been done when 999 fails and has to be
  // rolled back.
  const std::vector<uint32_t> LAnnule{d, 999};
  EXPECT_ANY_THROW(Service->SupprimerTableau(LAnnule, false, OOT_AnnulerSiErreur));
  EXPECT_TRUE(T()->ArticleExiste(d));
  EXPECT_EQ(Transactions->GetTransactionCourante(), nullptr);

  Creer(C2, M1, M2, DeuxJours);
  // Three rows are present at this point: d and the DeuxJours pair.
  Service->SupprimerToutes(OOT_AnnulerSiErreur);
  EXPECT_EQ(Nb(), 0);
}

TEST(ContrainteMatiereClasseRegles, FonctionsDesTypes) {
  // The nine values are the kinds of the matrix above, in the same numeric order.
  for (int k = 0; k < 9; ++k) {
    const auto t = static_cast<TypeIncompatibiliteMatiereClasse>(k);
    SCOPED_TRACE(k);
    EXPECT_EQ(IncompatibiliteAvecMaximum(t), t == MaxHDemiJournee || t == MaxHJournee);
    EXPECT_EQ(IncompatibiliteOrientee(t),
              t == SuccessionInterdite || t == OrdreHebdo || t == SuccessionImposee);
    EXPECT_EQ(AvecSymetrique(1, 2, t), !IncompatibiliteOrientee(t));
    // With a single subject the swapped row would be the row itself, so no kind has a symmetric.
    EXPECT_FALSE(AvecSymetrique(1, 1, t));
    EXPECT_TRUE(ValeurCompatible(t, 0, gsiAucune));
    EXPECT_EQ(ValeurCompatible(t, 1, gsiAucune), IncompatibiliteAvecMaximum(t));
    EXPECT_EQ(ValeurCompatible(t, 0, gsiDemiJournee), t == SuccessionImposee);
  }
  // A kind outside the enumeration is refused even with neutral values, which no known kind
  // refuses.
  EXPECT_FALSE(ValeurCompatible(static_cast<TypeIncompatibiliteMatiereClasse>(9), 0, gsiAucune));
}

}  // namespace
}  // namespace essai_contrainte_matiere_classe
}  // namespace tessaron
